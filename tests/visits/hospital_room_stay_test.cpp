// The first hospital's room stay, wheelchair trips and X-ray room.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hospital_visit_scene.h"
#include "shell/sound_handler.h"

namespace game::testing {
namespace {

using Names = std::vector<std::string>;

// Drives the room stay by hand: a helper puts a patient in a room or on the wheelchair, stay()
// starts the holder's routine, and step() or run() moves time on before the checks. The rooms,
// doctors and walker only record what they are told, so each test calls the next hand-over itself.
// Order matters within a test, since the route, the bar and the room's state carry over from one
// call to the next.
class HospitalRoomStayTest : public HospitalVisitScene {
protected:
    static engine::Sprite* sprite_at(engine::Object* o, const std::string& path) {
        // A missing child gives null instead of a failed check, while the tests use the result at
        // once, so the path must exist in the patient template.
        engine::Object* c = o->find_child(path);
        return c ? c->get_component<engine::Sprite>() : nullptr;
    }
    // A kind-4 patient sent to the wheelchair room with its real disease kept apart.
    engine::Object* wheelchair_patient(const std::string& name, const std::string& disease) {
        // The allotted room is set before move_cust_to_room, which builds the route from it, and
        // the wheelchair flag only afterwards: with the flag already up, the same call asks for a
        // push instead of building a route. The disease shown is "7" until the stay in room7 puts
        // the kept one back.
        engine::Object* p = spawn(name, PatientRecord::KIND_4);
        record(p)->cust_disease = "7";
        record(p)->cust_disease_temp = disease;
        record(p)->food_req_list = {"Food2"};
        record(p)->food_counter_list = {2};
        holder(p)->move_to_reception = false;
        record(p)->alloted_room_name = "room7";
        holder(p)->move_cust_to_room();
        record(p)->is_on_wheel_chair = true;  // the wheelchair room's tap
        return p;
    }
};

TEST_F(HospitalRoomStayTest, APatientSitsByRoomAndTheRoomDoctorGoesToTheBedInRooms16And18) {
    struct Case {
        const char* room;
        bool on_bed;
        bool doctor;
    };
    // The three rows cover bed with doctor, seat with doctor, and seat without doctor, so being on
    // the bed and calling the doctor are checked as separate choices.
    const std::vector<Case> cases = {{"room16", true, true}, {"room18", false, true}, {"room11", false, false}};
    int n = 0;
    for (const Case& c : cases) {
        // Earlier patients stay in the world, so each case gets its own name and its own room.
        engine::Object* p = in_room("cust" + std::to_string(++n), c.room);
        stay(p, c.room);
        step(4);  // 0.05 s
        if (c.on_bed) {
            EXPECT_FALSE(shown(p, "img")) << c.room;
            ASSERT_TRUE(shown(p, "Bedchar")) << c.room;
            EXPECT_EQ(sprite_at(p, "Bedchar")->sorting_layer(), "room16");
            EXPECT_EQ(sprite_at(p, "Bedchar")->sorting_order(), -7651);
            EXPECT_NEAR(p->find_child("Bedchar")->local_scale().x, 1.43f, 1e-6);
            // Room16 stands at x 0 and its bed place 1 to the right, so the figure has to land at
            // x 1.
            EXPECT_NEAR(p->find_child("Bedchar")->position().x, world->find("rooms/room16/upgrade1/bedchar")->position().x, 1e-5);
            EXPECT_TRUE(world->find("rooms/room16/upgrade1/blanket") != nullptr);
        } else {
            EXPECT_FALSE(shown(p, "img")) << c.room;
            EXPECT_TRUE(shown(p, "sitting_anim")) << c.room;
            // The template holds the seated figure 0.3 from the patient, so it has to be moved
            // onto the seat: x 3.5 in room18 and 12.5 in room11.
            EXPECT_NEAR(p->find_child("sitting_anim")->position().x,
                        world->find("rooms/" + std::string(c.room) + "/sitting_place")->position().x, 1e-5);
            EXPECT_EQ(sprite_at(p, "sitting_anim/sitting_anim/body")->sorting_layer(), c.room);
        }
        // The walking picture is hidden by now but must already carry the room's layer for when it
        // is shown again.
        EXPECT_EQ(sprite_at(p, "img")->sorting_layer(), c.room);
        EXPECT_EQ(doctor(c.room)->move_chair_to_bed, c.doctor) << c.room;
        EXPECT_EQ(doctor(c.room)->asked("Move_Chair_to_Bed"), c.doctor) << c.room;
    }
}

TEST_F(HospitalRoomStayTest, ACompanionSitsBesideItsPatientMirroredOutsideTheDoctorsRooms) {
    struct Case {
        const char* room;
        float scale_x;
    };
    int n = 0;
    for (const Case& c : std::vector<Case>{{"room18", 0.7f}, {"room11", -0.7f}, {"room16", 0.7f}}) {
        // The kind marks the record as a couple, while the last argument is what gives the holder
        // a companion to bring; both are needed here.
        engine::Object* p = in_room("cust" + std::to_string(++n), c.room, 1, PatientRecord::COUPLE, true);
        engine::Object* child = companion_of(p);
        ASSERT_NE(child, nullptr);
        // Only the patient's stay is started; the companion has to be seated by it.
        stay(p, c.room);
        step(4);
        EXPECT_FALSE(walker(child)->customer_StartMoving) << c.room;
        EXPECT_FALSE(shown(child, "img")) << c.room;
        EXPECT_TRUE(shown(child, "sitting_anim")) << c.room;
        // The sign carries the mirroring and the size stays 0.7.
        EXPECT_NEAR(child->local_scale().x, c.scale_x, 1e-6) << c.room;
        EXPECT_LE(child->find_child("sitting_anim")->local_position().x, 0) << c.room;
        EXPECT_EQ(sprite_at(child, "sitting_anim/sitting_anim/body")->sorting_layer(), c.room);
    }
}

TEST_F(HospitalRoomStayTest, TheFirstRequestComesAfterTheCallOutExceptInTheWheelchairAndXrayRooms) {
    for (const char* room : {"room18", "room7", "room19"}) {
        engine::Object* p = in_room(std::string("cust_") + room, room);
        stay(p, room);
        // Room18 is followed through its whole call-out: nothing asked at 0.1 s, the call-out up
        // at 1.1 s, and at 6.35 s the call-out gone and the first request open. The other two
        // rooms have their request counted at 0.1 s already.
        const bool call_out_room = std::string(room) == "room18";
        run(0.1);
        EXPECT_EQ(holder(p)->onsecond_request, call_out_room ? 0 : 1) << room;
        if (!call_out_room) continue;
        run(1.0);
        EXPECT_TRUE(call_out(room)->active_self());
        run(5.25);
        EXPECT_FALSE(call_out(room)->active_self());
        EXPECT_EQ(holder(p)->onsecond_request, 1);
        EXPECT_TRUE(record(p)->requesting_item);
    }
}

TEST_F(HospitalRoomStayTest, AnXrayPatientOwesTheXrayAtOnceAndWalksToPayFiveSecondsLater) {
    world->prefs().set_int("Hospitalroom6_upgrade", 1);
    engine::Object* p = in_room("cust1", "room19");
    // Replaces the request in_room added; the name list and the counter list must stay the same
    // length.
    record(p)->food_req_list = {"Food10"};
    record(p)->food_counter_list = {10};
    stay(p, "room19");
    step(4);
    EXPECT_EQ(holder(p)->total_money_given, 30);
    EXPECT_EQ(holder(p)->fillbar.get(), xray_bar());
    EXPECT_TRUE(xray_bar()->active_self());
    EXPECT_FALSE(shown(p, "img"));
    EXPECT_FALSE(shown(p, "request_bg"));
    EXPECT_EQ(xray_door_clip(), "Xray_Door_Close");
    run(2.5);
    // With the first four steps, 2.55 of the 5 seconds have passed, which is within 0.02 of half
    // whether the fill grows or shrinks.
    EXPECT_NEAR(xray_bar()->find_child("fill")->get_component<engine::Sprite>()->fill_amount(), 0.5f, 0.02f);
    EXPECT_FALSE(holder(p)->exit_customer);
    run(2.6);
    EXPECT_TRUE(holder(p)->exit_customer);
    EXPECT_FALSE(xray_bar()->active_self());
    // The bar belongs to the room, so it is switched off and let go by the holder, not destroyed
    // with the patient.
    EXPECT_EQ(holder(p)->fillbar.get(), nullptr);
    EXPECT_EQ(route_names(p), (Names{"way 19", "way 1_1", "way Exit"}));
    EXPECT_EQ(p->tag(), "customer") << "on its way to pay it is one of the patients inside";
    EXPECT_TRUE(shown(p, "img"));
    EXPECT_TRUE(record(p)->isready_to_exit);
    EXPECT_TRUE(room_fake("room19")->isroom_empty);
    EXPECT_EQ(holder(p)->total_money_given, 30) << "the countdown is no patience bar: no tip is taken";
    EXPECT_FALSE(screen()->asked("patient_left")) << "it pays before it leaves";
}

TEST_F(HospitalRoomStayTest, AWheelchairPatientRidesToItsRoomAndIsFetchedAtItsDoorInTheOrderAsked) {
    engine::Object* a = wheelchair_patient("custA", "16");
    EXPECT_EQ(route_names(a), (Names{"way 0", "way 0_2"}));
    stay(a, "room7");
    step(4);
    // Seated on the wheelchair with its bar and its real disease.
    ASSERT_NE(bar_of(a), nullptr);
    EXPECT_NEAR(bar_of(a)->local_position().x, -1.74f, 1e-5);
    EXPECT_EQ(record(a)->cust_disease, "16");
    EXPECT_EQ(bubble_picture(a), "16");
    EXPECT_TRUE(SoundHandler::is_reception);
    EXPECT_EQ(play_state()->Cust_on_wheelchair.get(), a);
    EXPECT_NEAR(a->get_component<engine::BoxCollider2D>()->center.x, -0.99f, 1e-6);
    EXPECT_FALSE(world->find("rooms/room7")->get_component<engine::BoxCollider2D>()->enabled());
    EXPECT_EQ(holder(a)->onsecond_request, 0) << "no request while it waits for the nurse";

    // The player picks its room: the nurse will push it there.
    holder(a)->reception_bar_bool = true;
    record(a)->alloted_room_name = "room16";
    // While the patient is on the wheelchair this call only asks the chosen room for the nurse and
    // leaves the old route alone; the new route comes with Wheelchair_to_room below.
    holder(a)->move_cust_to_room();
    EXPECT_TRUE(room_fake("room16")->asked("Player_Move_to_WheelChair"));
    EXPECT_EQ(route_names(a), (Names{"way 0", "way 0_2"}));
    holder(a)->Wheelchair_to_room();
    EXPECT_EQ(route_names(a), (Names{"way 16", "way 116"}));
    EXPECT_NEAR(walker(a)->targetPosition.x, point("way 16").x, 1e-6);
    EXPECT_FALSE(record(a)->is_on_wheel_chair);
    EXPECT_TRUE(room_fake("room7")->asked("Towords_WheelChair")) << "nobody else waits";
    EXPECT_TRUE(route_builder()->asked("Wheel_chair_return"));

    // A second one, in room 18; both are served their one request and wait at their doors.
    engine::Object* b = wheelchair_patient("custB", "18");
    record(b)->alloted_room_name = "room18";
    // With the flag down, move_cust_to_room builds the route to room18 directly, so this patient
    // skips the push that the first one needed.
    record(b)->is_on_wheel_chair = false;
    holder(b)->move_cust_to_room();
    // The patient of room18 goes first although it came second, so the waiting list must follow
    // the order of asking: 18, then 16.
    for (engine::Object* p : {b, a}) {
        const std::string room = record(p)->alloted_room_name;
        serve(p, 10);
        // The way out is the way in reversed: for "room16", substr(4) gives "16", so the points
        // are "way 116" and then "way 16".
        EXPECT_EQ(route_names(p), (Names{"way 1" + room.substr(4), "way " + room.substr(4)}));
        // Once the only request is served, the wheelchair room itself becomes the next request,
        // which the bubble then shows as "7".
        EXPECT_EQ(record(p)->food_req_list, (Names{"room7"}));
        stay(p, room);
        step(4);
        EXPECT_EQ(bubble_picture(p), "7");
        EXPECT_TRUE(shown(p, "img"));
        EXPECT_FALSE(shown(p, "sitting_anim"));
        EXPECT_EQ(bar_of(p), nullptr);
        EXPECT_TRUE(doctor(room)->move_bed_to_chair);
        EXPECT_TRUE(doctor(room)->asked("Move_Bed_to_Chair"));
    }
    EXPECT_FALSE(shown(a, "Bedchar"));
    EXPECT_EQ(play_state()->wheelchair_needed, (std::vector<int>{18, 16}));
    // The first to ask is the one being fetched; the second only joins the list, though each
    // asking triggers a check.
    EXPECT_EQ(play_state()->wheelchair_Cust.get(), b);
    EXPECT_TRUE(play_state()->is_wheel_chair_req);
    EXPECT_EQ(play_state()->wheel_chair_checks, 2);

    // Pushed to the exit point, it walks to pay with its room freed.
    holder(b)->exit_customer = true;
    // Replaces the door route with the pay point alone and restarts the walker from its first
    // entry.
    holder(b)->Wheelchair_to_Exit();
    EXPECT_EQ(route_names(b), (Names{"way Exit"}));
    EXPECT_NEAR(walker(b)->targetPosition.x, point("way Exit").x, 1e-6);
    EXPECT_TRUE(record(b)->isready_to_exit);
    EXPECT_TRUE(room_fake("room18")->isroom_empty);
    EXPECT_FALSE(shown(b, "request_bg"));
    EXPECT_TRUE(walker(b)->restarted());
}

}  // namespace
}  // namespace game::testing

// The first hospital's patient walker on the small hall of the visit tests, walking for real
// with the real visit holder: the desk arrival (its own bubble, the wheelchair picture), the
// taps at the desk and in the wheelchair, the chairs, the end of each route, the pay queue and
// the walk out of rooms 16 and 18.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/animator.h"
#include "engine/collider.h"
#include "engine/sprite.h"
#include "hospital_visit_scene.h"
#include "visits/hospital_waymover.h"

namespace game::testing {
namespace {

// Patients walk with the real walker and holder while simulated time runs, and the tests look at
// what happens when they arrive, are tapped or reach the end of a route. Control passes between
// the two classes through flags: the holder's flags tell the walker which stage a finished route
// starts. The helpers bring a patient to the desk, send it on, or end a route on a chosen point.
// Other tests set currentWaypoint and call a single walker method directly. Tables that need a
// clean hall call fresh_world for each row and look their objects up afterwards.
class HospitalWalkerScene : public HospitalVisitScene {
protected:
    // The base scene calls this to give a patient its walker. The real one is added disabled, so
    // it does not move the patient before it is switched on.
    void add_walker(engine::Object& patient) override { patient.add_component<Hospital_waymover>()->set_enabled(false); }

    void prepare_world() override {
        // The base scene has to come first: the way points and the patient template looked up
        // further down are created there.
        HospitalVisitScene::prepare_world();
        engine::Object* desk = world->create_object("receptionist");
        desk->add_component<engine::Animator>();
        engine::Object* chairs = world->create_object("chairs");
        engine::Object* carpet = world->create_object("carpet", world->create_object("decorations"));
        // Chair k gets a way point at x = 2 + k and a sitting place half a unit below it, so chair
        // 1 has them at (3, -2) and (3, -2.5). The numbers in the names start at 1, while the
        // manager's chair list starts at 0.
        for (int k = 1; k <= 5; ++k) {
            engine::Object* p = world->create_object("way R_" + std::to_string(k), chairs);
            p->set_position({2.0f + k, -2, 0});
            p->add_component<wayPoint>()->callFunction = "Reception_Chair";
            world->create_object("Sitting_pos_" + std::to_string(k), carpet)->set_position({2.0f + k, -2.5f, 0});
        }
        engine::Object* cash_desk = world->create_object("Exit_reception", world->create_object("floor_Counters"));
        world->create_object("Exitreceptionist", cash_desk)->add_component<engine::Animator>();
        // The cash desk's bubble starts hidden, so finding it shown later proves that the pay
        // queue switched it on.
        world->create_object("request_bg", cash_desk)->set_active(false);
        world->find("way Exit")->get_component<wayPoint>()->callFunction = "way_Exit_fn";
        // "way 0" is the last point of the way in, and its call is what turns an arrival into
        // waiting at the desk.
        world->find("way 0")->get_component<wayPoint>()->callFunction = "waiting";
        // The patient needs the pictures the walker shows and hides.
        engine::Object* tpl = world->find_any("templates/patient");
        world->create_object("back_sitting_anim", tpl)->add_component<engine::Sprite>();
        tpl->find_child("back_sitting_anim")->set_active(false);
        tpl->add_component<engine::Animator>()->set_enabled(false);
        // Characters are drawn at 0.7.
        tpl->set_local_scale({PatientRecord::CHARACTER_SCALE, PatientRecord::CHARACTER_SCALE, 1});
    }

    // Hides the base scene's helper of the same name, so the tests here get the real walker with
    // its tap, chair and lift members.
    static Hospital_waymover* walker(engine::Object* p) { return p->get_component<Hospital_waymover>(); }
    std::string receptionist_state() const {
        return world->find("receptionist")->get_component<engine::Animator>()->current_state();
    }
    static bool tappable(engine::Object* p) { return p->get_component<engine::BoxCollider2D>()->enabled(); }
    // Two conditions must hold: the name is on the desk list and the tap box is on. A patient that
    // has just been tapped loses its tap box and no longer counts, even if its name were still
    // listed.
    bool at_desk(engine::Object* p) const {
        const auto& standing = cm->on_recption;
        return std::find(standing.begin(), standing.end(), p->name()) != standing.end() && tappable(p);
    }
    // A patient of disease room `room` walked in and standing at the desk.
    engine::Object* at_the_desk(const std::string& name, const std::string& room = "16",
                                int kind = PatientRecord::WALK_IN) {
        engine::Object* p = spawn(name, kind);
        // The record is filled in while the patient is still walking, because the bubble and the
        // room check on arrival read it.
        record(p)->cust_disease = room;
        // A fatal assertion cannot be used in a function that returns a value, so a failure here
        // is reported and the test goes on with a patient that is not at the desk.
        EXPECT_TRUE(run_until([&] { return at_desk(p); }, 3)) << name << " never reached the desk";
        return p;
    }
    // Sent on from the desk as the holder does: its reception bar stops.
    void leave_desk(engine::Object* p) {
        holder(p)->reception_bar_bool = true;
        holder(p)->move_to_reception = false;
        // The bar sees its stop flag only when a frame runs; without this step it would still be
        // there for the next check.
        step();
    }
    // The route replaced by the point the patient stands on, walked at once: the route ends in
    // the next frame with the holder's flags as they are.
    void end_route_here(engine::Object* p, const std::string& point_name) {
        p->set_position(point(point_name));
        // A new list must be started before the point is appended, or the point would only
        // lengthen the old route.
        holder(p)->new_route();
        PatientRoutes::append(*world, *holder(p)->waypoints, point_name);
        // Target and position are the same point, so there is no distance to cover and the arrival
        // follows as soon as moving starts.
        walker(p)->targetPosition = point(point_name);
        holder(p)->moving();
        step(2);
    }
    engine::Object* sprite_child(engine::Object* p, const std::string& path) const { return p->find_child(path); }
};

TEST_F(HospitalWalkerScene, WalksInJoinsTheQueueAndStandsAtTheDeskWithItsBubble) {
    engine::Object* p = at_the_desk("anna");
    EXPECT_EQ(cm->customer_onreception, std::vector<std::string>{"anna"});
    EXPECT_TRUE(cm->on_recption_standing);
    // The receptionist's state shows the stage at the desk: this one while a patient is served,
    // "Reception_wait_text" after one is sent to a chair, and "rec_ideal" at rest.
    EXPECT_EQ(receptionist_state(), "receptionist_anim");
    engine::Object* bubble = p->find_child("request_bg");
    engine::Object* item = p->find_child("request_item");
    ASSERT_TRUE(bubble->active_self() && item->active_self());
    // The desk has a placement of its own: the bubble stands to the right of the patient at x
    // 0.61, while in room16 it stands to the left at -0.27.
    EXPECT_EQ(bubble->local_position(), (engine::Vec3{0.61f, 2.47f, 0}));
    EXPECT_EQ(bubble->local_scale(), (engine::Vec3{0.8f, 1, 1}));
    EXPECT_EQ(item->local_position(), (engine::Vec3{0.6f, 2.57f, 0}));
    // The picture carries the number of the room the patient needs, taken from cust_disease.
    EXPECT_EQ(bubble_picture(p), "16");
    auto* collider = p->get_component<engine::BoxCollider2D>();
    EXPECT_EQ(collider->center, (engine::Vec3{0.62f, 1.76f, 0}));
    EXPECT_FLOAT_EQ(collider->size.x, 1.43f);
    EXPECT_FLOAT_EQ(collider->size.y, 2.98f);
    EXPECT_NE(bar_of(p), nullptr) << "the reception patience bar runs";
}

// A wheelchair patient shows the wheelchair, and the wheelchair room lights up for the tap
// only while it can take the patient.
TEST_F(HospitalWalkerScene, WheelchairPatientShowsTheWheelchairAndLightsTheFreeWheelchairRoom) {
    struct Case {
        const char* label;
        bool room7_busy;
        bool room7_tappable;
    };
    for (const Case& c : {Case{"room 7 free", false, true}, Case{"room 7 busy", true, false}}) {
        SCOPED_TRACE(c.label);
        fresh_world();
        // Looked up after fresh_world, because a pointer into the previous world would no longer
        // be valid.
        engine::Object* room7 = world->find("rooms/room7");
        // Switched off by hand, so a lit room can only come from the patient's arrival.
        room7->get_component<engine::BoxCollider2D>()->set_enabled(false);
        if (c.room7_busy) room_fake("room7")->isroom_empty = false;
        engine::Object* p = spawn("walt", PatientRecord::KIND_4);
        record(p)->cust_disease = "7";
        // A wheelchair patient has two rooms in its record: "7", where it gets the wheelchair, and
        // here the room where it will be treated. The bubble shows the first.
        record(p)->cust_disease_temp = "16";
        ASSERT_TRUE(run_until([&] { return at_desk(p); }, 3));
        EXPECT_EQ(bubble_picture(p), "7");
        EXPECT_EQ(room7->get_component<engine::BoxCollider2D>()->enabled(), c.room7_tappable);
    }
}

TEST_F(HospitalWalkerScene, TapAtTheDeskSelectsAFreeRoomOrSeatsThePatient) {
    struct Case {
        const char* label;
        int kind;
        std::string disease;
        std::vector<std::string> busy_rooms;
        // Room16 still counts as empty in this row, but the patient in room7 will need it next, so
        // the tap must treat it as taken.
        bool rider_in_room7_for_16;
        bool selects;
    };
    const std::vector<Case> cases = {
        {"room free", PatientRecord::WALK_IN, "16", {}, false, true},
        {"room busy", PatientRecord::WALK_IN, "16", {"room16"}, false, false},
        {"a wheelchair rider is bound for the room", PatientRecord::WALK_IN, "16", {}, true, false},
        {"wheelchair room and treatment room free", PatientRecord::KIND_4, "7", {}, false, true},
        {"wheelchair room busy", PatientRecord::KIND_4, "7", {"room7"}, false, false},
        {"treatment room busy", PatientRecord::KIND_4, "7", {"room16"}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        fresh_world();
        for (const std::string& room : c.busy_rooms) room_fake(room)->isroom_empty = false;
        if (c.rider_in_room7_for_16) {
            engine::Object* rider = world->create_object("rider");
            // A bare object with a patient record is enough for the rider, since the check only
            // needs the room it is bound for.
            rider->add_component<Hospital_customer>()->cust_disease_temp = "16";
            room_fake("room7")->room_customer = rider->ref();
        }
        engine::Object* p = spawn("anna", c.kind);
        record(p)->cust_disease = c.disease;
        // Set for walk-in patients too, where it makes no difference; for KIND_4 it names the
        // treatment room, which must be free as well as room7.
        record(p)->cust_disease_temp = "16";
        ASSERT_TRUE(run_until([&] { return at_desk(p); }, 3));
        walker(p)->on_tap();
        FakePlayState* ps = play_state();
        // The tap box goes off in both outcomes, so a second tap cannot select or seat the same
        // patient again.
        EXPECT_FALSE(tappable(p));
        if (c.selects) {
            EXPECT_EQ(ps->Selected_Patient_Disease, std::stoi(c.disease));
            EXPECT_EQ(ps->room_req_customer, "anna");
            EXPECT_EQ(ps->rooms_checked, std::vector<std::string>{"room" + c.disease});
            // A selected patient is finished with the desk, so the flag is lowered. A seated one
            // keeps it, because it will come back to the desk from its chair.
            EXPECT_FALSE(holder(p)->move_to_reception);
            EXPECT_EQ(receptionist_state(), "receptionist_anim");
            // Just over the six seconds after which the receptionist goes back to rest.
            run(6.1);
            EXPECT_EQ(receptionist_state(), "rec_ideal") << "the desk rests 6 s after the selection";
        } else {
            // 0 means that no patient is selected.
            EXPECT_EQ(ps->Selected_Patient_Disease, 0);
            EXPECT_EQ(cm->customer_onreception_chair[0], "anna");
            EXPECT_EQ(cm->Empty_Chair, 4);
            // The patient takes the first free chair: slot 0 of the list is "way R_1", the last
            // but one point of its route. Empty_Chair drops from 5 to 4 with it.
            EXPECT_EQ(route_names(p).end()[-2], "way R_1");
            EXPECT_FALSE(shown(p, "request_bg") || shown(p, "request_item"));
            EXPECT_EQ(receptionist_state(), "Reception_wait_text");
            EXPECT_TRUE(holder(p)->move_to_reception);
        }
    }
}

TEST_F(HospitalWalkerScene, TapIsIgnoredWhileASelectionOrThePauseIsOpenOrAnotherPatientIsChosen) {
    for (const char* blocker : {"room_black_screen", "pause_panel", "selected"}) {
        SCOPED_TRACE(blocker);
        fresh_world();
        engine::Object* p = at_the_desk("anna");
        // A choice already made is recognised by a disease number other than 0, the two screens by
        // an object with their name being in the world.
        if (std::string(blocker) == "selected") play_state()->Selected_Patient_Disease = 18;
        else if (std::string(blocker) == "pause_panel") world->create_object("pause_panel", world->find("UI Root"));
        else world->create_object(blocker);
        walker(p)->on_tap();
        // An ignored tap must leave the tap box on, or the patient could not be tapped once the
        // screen is closed.
        EXPECT_TRUE(tappable(p));
        EXPECT_TRUE(holder(p)->move_to_reception);
        EXPECT_TRUE(play_state()->rooms_checked.empty());
        EXPECT_EQ(cm->Empty_Chair, 5);
    }
}

TEST_F(HospitalWalkerScene, APatientLostAtTheDeskTakesNoTapOnItsWayOut) {
    engine::Object* p = at_the_desk("anna");
    // Its patience runs out at the desk: it leaves by the entrance, still under the finger.
    ASSERT_TRUE(run_until([&] { return holder(p)->exit_customer; }, 10));
    // The tap is sent straight to the walker, past the tap box, so on_tap itself has to refuse a
    // patient that is leaving.
    walker(p)->on_tap();
    EXPECT_EQ(play_state()->Selected_Patient_Disease, 0);
    EXPECT_EQ(play_state()->room_req_customer, "");
    EXPECT_TRUE(play_state()->rooms_checked.empty());
    // The way out by the entrance must stay as it was; a tap that was taken would have replaced it
    // with a way to a chair.
    EXPECT_EQ(route_names(p), (std::vector<std::string>{"way 0", "way 0_3"}));
}

// Seated for a busy room, held on the chair; released, the patient walks back to the desk,
// where bubble, bar and tap box are set up again.
TEST_F(HospitalWalkerScene, SeatedPatientIsHeldOnItsChairAndReturnsToTheDeskWhenReleased) {
    // With the room busy, the tap below sends the patient to a chair instead of selecting it.
    room_fake("room16")->isroom_empty = false;
    engine::Object* p = at_the_desk("anna");
    walker(p)->on_tap();
    // The walker raises this flag once the patient has reached its chair, and it stays there until
    // it is released.
    ASSERT_TRUE(run_until([&] { return walker(p)->suspended; }, 3));
    EXPECT_TRUE(walker(p)->collisionPrevented) << "this hospital also holds a seated patient by its look-ahead flag";
    EXPECT_EQ(walker(p)->chair_no, 1);
    EXPECT_TRUE(shown(p, "sitting_anim"));
    EXPECT_FALSE(shown(p, "img"));
    EXPECT_EQ(bar_of(p), nullptr) << "the reception bar stopped when the patient went to sit";
    // The name leaves the desk list or the tap box goes off; either is enough for a seated patient
    // not to count as standing at the desk.
    EXPECT_FALSE(at_desk(p));

    // The same flag is raised when a patient is lost at the desk and the next one is called from
    // its chair.
    walker(p)->reset_check_wait_on_enter = true;
    ASSERT_TRUE(run_until([&] { return at_desk(p); }, 3));
    EXPECT_EQ(cm->Empty_Chair, 5);
    // The slot goes back to "Null" together with the count of free chairs; both must change, or
    // the chair could not be given out again.
    EXPECT_EQ(cm->customer_onreception_chair[0], "Null");
    EXPECT_TRUE(shown(p, "request_bg"));
    EXPECT_NE(bar_of(p), nullptr);
}

TEST_F(HospitalWalkerScene, TapOnAPatientInTheWheelchairSendsTheNurseForIt) {
    engine::Object* p = at_the_desk("walt", "16", PatientRecord::KIND_4);
    ASSERT_NE(bar_of(p), nullptr);
    // Lowered by hand to end the desk stage, as a tap with this flag still set is handled as a tap
    // at the desk.
    holder(p)->move_to_reception = false;
    record(p)->is_on_wheel_chair = false;
    walker(p)->on_tap();
    EXPECT_FALSE(room_fake("room7")->asked("Player_Move_to_WheelChair")) << "only a patient seated in the wheelchair";

    record(p)->is_on_wheel_chair = true;
    walker(p)->on_tap();
    // The call goes to room7, where the wheelchair is, although the disease selected for the
    // patient is 16.
    EXPECT_TRUE(room_fake("room7")->asked("Player_Move_to_WheelChair"));
    EXPECT_TRUE(play_state()->is_wheel_chair_req);
    EXPECT_EQ(play_state()->Selected_Patient_Disease, 16);
    EXPECT_EQ(play_state()->room_req_customer, "walt");
    // The tap only asks the patience bar to stop; it is gone after the next frame.
    step();
    EXPECT_EQ(bar_of(p), nullptr);
    run(6.1);
    EXPECT_EQ(receptionist_state(), "rec_ideal");
}

TEST_F(HospitalWalkerScene, EndOfRouteStartsTheStageTheHolderFlagsName) {
    // In its room: the holder's room stay seats the patient and draws it in the room.
    engine::Object* p = at_the_desk("anna");
    leave_desk(p);
    // The room has to be in the record before move_cust_to_room, which builds the route from it.
    record(p)->alloted_room_name = "room16";
    holder(p)->move_cust_to_room();
    // This routine is the holder's stay in the room. It starts when the walker reaches the end of
    // the route, so the limit has to cover the whole walk.
    ASSERT_TRUE(run_until([&] { return holder(p)->is_routine_running("customer_hold"); }, 10));
    run(0.2);
    EXPECT_EQ(p->find_child("img")->get_component<engine::Sprite>()->sorting_layer(), "room16");

    // Done with its requests: it pays (the holder waits for the cash-desk tap).
    record(p)->isready_to_exit = true;
    end_route_here(p, "way 116");
    // The flag is set by the holder's PayBill, so it shows that the walker handed the patient over
    // for payment and did not start another stay in the room.
    EXPECT_TRUE(holder(p)->customer_pay_wait);

    // A desk route with the desk flag cleared gets no desk handling.
    engine::Object* q = at_the_desk("bert", "18");
    leave_desk(q);
    // Desk handling would switch the tap box on again, so it is turned off first to make the
    // difference visible.
    q->get_component<engine::BoxCollider2D>()->set_enabled(false);
    end_route_here(q, "way 0");
    EXPECT_FALSE(tappable(q));

    // A released companion on its own way out goes at the end of it.
    holder(q)->end_customer = true;
    const engine::ObjectRef gone = q->ref();  // the object may be freed by the end of the frame
    end_route_here(q, "way Exit 1");
    // The reference gives null once the object is freed, so either a freed object or one marked
    // for destruction passes.
    EXPECT_TRUE(!gone.get() || gone.get()->is_being_destroyed());
}

TEST_F(HospitalWalkerScene, SofaRouteEndSeatsThePatientOnItsSofaFacingItsWay) {
    // The sitting place is a child of each sofa. Its local position is copied to the sitting
    // picture, so the two sofas get different values here.
    world->create_object("sittingPosition", world->find("sofa30"))->set_local_position({0.2f, 0.1f, 0});
    world->create_object("sittingPosition", world->find("sofa31"))->set_local_position({-0.2f, 0.3f, 0});
    struct Case {
        int sofa;
        // The horizontal scale after sitting down: 0.7 is the normal character scale, and the
        // minus sign mirrors the patient on the second sofa.
        float facing;
        engine::Vec3 sitting;
    };
    for (const Case& c : {Case{1, 0.7f, {0.2f, 0.1f, 0}}, Case{2, -0.7f, {-0.2f, 0.3f, 0}}}) {
        SCOPED_TRACE(c.sofa);
        engine::Object* p = at_the_desk("sofa_" + std::to_string(c.sofa));
        leave_desk(p);
        holder(p)->move_tosofa = true;
        // The end of the route reads the sofa from the field holding the patient's name, so this
        // must be set before the route ends.
        if (c.sofa == 1) play_state()->sofa1_request_customer = p->name();
        else play_state()->sofa2_request_customer = p->name();
        end_route_here(p, c.sofa == 1 ? "way 30" : "way 31");
        EXPECT_FALSE(shown(p, "img"));
        EXPECT_TRUE(shown(p, "sitting_anim"));
        EXPECT_EQ(p->find_child("sitting_anim")->local_position(), c.sitting);
        EXPECT_FLOAT_EQ(p->local_scale().x, c.facing);
    }
}

// The pay point puts patients in line; each slides to its slot and waits on the "Top" layer,
// and the cash desk shows its request. No cash-desk bar runs in this hospital.
TEST_F(HospitalWalkerScene, PatientsAtThePayPointSlideToTheirSlotsInOrder) {
    // The line runs down and to the right: the second slot is 1 unit right and 0.6 down from the
    // first, the third another 0.5 right and 0.3 down.
    const std::vector<engine::Vec3> slots = {{-4.21f, -4.46f, 0}, {-3.21f, -5.06f, 0}, {-2.71f, -5.36f, 0}};
    std::vector<engine::Object*> payers;
    for (int i = 0; i < 3; ++i) {
        engine::Object* p = at_the_desk("payer" + std::to_string(i));
        leave_desk(p);
        // With this flag set, the end of the route at "way Exit" leads to the pay queue.
        holder(p)->exit_customer = true;
        end_route_here(p, "way Exit");
        payers.push_back(p);
    }
    // Long enough for all three to slide to their places; the distance check below allows 0.05 for
    // where the slide stops.
    run(14);
    ASSERT_EQ(cm->customer_onExitreception.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cm->customer_onExitreception[i].get(), payers[i]);
        // Both lists must hold the payers in order of arrival, as the place in line decides the
        // slot.
        EXPECT_EQ(cm->customer_onExitreception_Queue[i].get(), payers[i]);
        EXPECT_LE(engine::distance(payers[i]->position(), slots[i]), 0.05f);
        EXPECT_EQ(payers[i]->find_child("img")->get_component<engine::Sprite>()->sorting_layer(), "Top");
        EXPECT_TRUE(holder(payers[i])->customer_pay_wait);
    }
    EXPECT_TRUE(world->find("floor_Counters/Exit_reception/request_bg"));
    // A second call for a patient already in line changes nothing.
    payers[0]->get_component<Hospital_waymover>()->start_routine("maintain_queue");
    EXPECT_EQ(cm->customer_onExitreception_Queue.size(), 3u);
}

TEST_F(HospitalWalkerScene, WalkingOutOfRooms16And18SendsTheDoctorBackToHisChair) {
    struct Case {
        const char* room;
        bool companion;
        bool blanket;
        bool doctor_called;
    };
    for (const Case& c : {Case{"room16", false, true, true}, Case{"room18", false, false, true},
                          Case{"room16", true, false, false}}) {
        SCOPED_TRACE(std::string(c.room) + (c.companion ? " companion" : ""));
        fresh_world();
        engine::Object* p = at_the_desk("anna");
        const std::string n = std::string(c.room).substr(4);
        record(p)->alloted_room_name = c.room;
        // Any object will do as the parent: a patient whose customer_parent is set is treated as a
        // companion, and its walk out must not call the doctor or touch the blanket.
        if (c.companion) holder(p)->customer_parent = world->find("Player")->ref();
        holder(p)->new_route();
        // The two points are in walking-out order, the inner one first: for room16 "way 116" and
        // then "way 16".
        PatientRoutes::append(*world, *holder(p)->waypoints, "way 1" + n);
        PatientRoutes::append(*world, *holder(p)->waypoints, "way " + n);
        // The patient stands on the inner point with the outer one next, which is how
        // cabin_to_outside recognises the way out.
        walker(p)->currentWaypoint = 0;
        // The pictures are set as if the patient were being treated, so the change back to the
        // standing one can be seen.
        p->find_child("img")->set_active(false);
        p->find_child("sitting_anim")->set_active(true);
        p->find_child("Bedchar")->set_active(true);
        walker(p)->cabin_to_outside();
        EXPECT_TRUE(shown(p, "img"));
        EXPECT_FALSE(shown(p, "sitting_anim") || shown(p, "Bedchar"));
        // Only a room16 patient brings up the blanket; in room18 the doctor is called but the
        // blanket stays hidden.
        EXPECT_EQ(shown(world->find("rooms/" + std::string(c.room)), "upgrade1/blanket"), c.blanket);
        EXPECT_EQ(doctor(c.room)->asked("Move_Bed_to_Chair"), c.doctor_called);
        EXPECT_EQ(doctor(c.room)->move_bed_to_chair, c.doctor_called);

        // Walking in rather than out changes nothing.
        p->find_child("img")->set_active(false);
        walker(p)->currentWaypoint = 1;
        walker(p)->cabin_to_outside();
        EXPECT_FALSE(shown(p, "img"));
    }
}

TEST_F(HospitalWalkerScene, LayerChangeDrawsThePatientInItsRoomOnlyOnTheWayIn) {
    engine::Object* p = at_the_desk("anna");
    record(p)->alloted_room_name = "room16";
    auto* picture = p->find_child("img")->get_component<engine::Sprite>();
    holder(p)->new_route();
    // One list covers three cases by moving the index: on the way in the next point is "way 116",
    // on the way out it is "way 16", and at the end there is none.
    PatientRoutes::append(*world, *holder(p)->waypoints, std::vector<std::string_view>{"way 16", "way 116", "way 16"});
    walker(p)->currentWaypoint = 0;
    walker(p)->layer_change();
    EXPECT_EQ(picture->sorting_layer(), "room16");
    walker(p)->currentWaypoint = 1;
    walker(p)->layer_change();
    EXPECT_EQ(picture->sorting_layer(), "Default");
    // Put back by hand, since the step before left it on "Default" and an unwanted change at the
    // last point would not show.
    picture->set_sorting_layer("room16");
    walker(p)->currentWaypoint = 2;
    walker(p)->layer_change();
    EXPECT_EQ(picture->sorting_layer(), "room16") << "at the route's last point there is no next point to test";
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// The lifts join this hospital's floors too: a ride up puts the left lift's cabins into the
// route, walks the patient hidden from cabin to cabin and shows it again on the upper floor.
TEST_F(HospitalWalkerScene, RidesTheLeftLiftUpHiddenBetweenItsCabins) {
    // The ride starts from this point's call, so the patient must arrive at "way 1_1" for the
    // cabins to be added.
    world->find("way 1_1")->get_component<wayPoint>()->callFunction = "way_1_1_fn";
    // The two cabins share x = 8 and differ in height, 1 for the lower and 3 for the upper.
    for (const auto& [name, call, y] : {std::tuple{"way 1_aaa", "way_1_aaa_fn", 1.0f}, {"way 1_bbb", "way_1_bbb_fn", 3.0f}}) {
        engine::Object* cabin = world->create_object(name);
        cabin->set_position({8, y, 0});
        cabin->add_component<wayPoint>()->callFunction = call;
    }
    engine::Object* p = at_the_desk("anna");
    leave_desk(p);
    // The lift is taken only by a patient that may change floors, so this is checked before the
    // ride as a precondition.
    ASSERT_TRUE(holder(p)->customer_move_up_down);
    holder(p)->new_route();
    // The route names only the two floors' points; the cabins between them are for the walker to
    // insert.
    PatientRoutes::append(*world, *holder(p)->waypoints, std::vector<std::string_view>{"way 1_1", "way 2_1"});
    p->set_position(point("way 1_1"));
    walker(p)->targetPosition = point("way 1_1");
    holder(p)->moving();
    int hidden_frames = 0;
    // An index of -1 marks a finished route. The limit of 600 frames keeps a patient stuck in the
    // lift from hanging the test.
    for (int i = 0; i < 600 && walker(p)->currentWaypoint != -1; ++i) {
        step();
        // Counted while riding, because the picture is shown again at the end and a check there
        // could not tell that it was ever hidden.
        if (!shown(p, "img")) ++hidden_frames;
    }
    EXPECT_EQ(route_names(p), (std::vector<std::string>{"way 1_1", "way 1_aaa", "way 1_bbb", "way 2_1"}));
    EXPECT_GT(hidden_frames, 0);
    // The picture may come back shortly after the route has ended, so a little time passes before
    // it is checked.
    run(0.3);
    EXPECT_TRUE(shown(p, "img"));
    EXPECT_FALSE(walker(p)->suspended);
    EXPECT_LT(engine::distance(p->position(), point("way 2_1")), 0.01f);
}

}  // namespace
}  // namespace game::testing

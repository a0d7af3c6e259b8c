// The stations inside a second-hospital room interior: the medicine shelves and the treatment
// spots, which queue the room's doctor or send the room's patient to a spot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation.h"
#include "level/hospital2_medicine.h"
#include "level/hospital2_treatment.h"
#include "rooms_scene.h"

namespace game::testing {
namespace {

// Gives each test an opened interior of room 11 with one seated patient, then leaves it to tap the
// shelf or a spot and read the result from the doctor's lists, the patient's record and the sound
// flags.
class InteriorStationsTest : public Hospital2RoomsScene {
protected:
    // The trailing 11 is the shelf's own name and counter number, not the room's, and it is not
    // the position the doctor walks to, which the tests below find to be 40.
    static constexpr const char* SHELF = "room_interior/room_interior_11/room_inside/upgrade_1/11";
    static std::string spot(int id) { return "room_interior/room_interior_11/room_inside/" + std::to_string(id); }

    // Loads the scene with room 11's interior open and its patient at `pos`, asking for its
    // next treatment spot with the picture `asked` (none when empty).
    void open_with_patient(int pos, std::vector<int> treatments, const std::string& asked) {
        // The scene must be loaded before the patient can be seated, and the treatment list is
        // filled in before the room is opened.
        load();
        seat_inside("cust1", 11, pos);
        record("cust1")->treatment_counter_list = std::move(treatments);
        tap("rooms/room11");
        run(0.3);  // the stations inside start once shown; the desk nurse is past her typing
        // An ASSERT returns from this helper only, so after a failure here the calling test still
        // runs on with an interior that is not shown.
        ASSERT_TRUE(shown("room_interior/room_interior_11/room_inside"));
        engine::Object* figure = world->find_any("patients/cust1/2D");
        // The bubble is set by hand so that a test can make it disagree with the treatment list.
        // An empty `asked` hides it.
        figure->find_child("resuest2D_bar")->set_active(!asked.empty());
        figure->find_child("resuest2D_bar/request_bg/request_item")->get_component<engine::Sprite>()->set_picture(asked);
        // Drops flags raised while loading and opening, so that a flag seen later comes from the
        // test's own taps.
        SoundHandler::reset_flags();
    }
    std::vector<int> doctor_positions() { return doctor(11)->destination_pos_list; }
};

TEST_F(InteriorStationsTest, AShelfShowsItsStockFromTheServiceData) {
    open_with_patient(10, {}, "");
    auto* shelf = world->find_any(SHELF)->get_component<Hospital2_medicine>();
    EXPECT_EQ(shelf->counter_number, 11);
    EXPECT_EQ(shelf->food_counter_name, "11");
    EXPECT_EQ(shelf->health, 4);
    EXPECT_EQ(shelf->max_health, 4);
    EXPECT_EQ(picture(std::string(SHELF) + "/available_item/amount"), "digit4");
    EXPECT_FALSE(shown(std::string(SHELF) + "/order_img"));
    EXPECT_EQ(world->prefs().get_int("Hospital2Food11_upgrade"), 1) << "its item level is written when missing";
}

TEST_F(InteriorStationsTest, AShelfTapQueuesTheDoctorToTheShelvesOnceWithItsPlaceOnTheBadge) {
    open_with_patient(10, {}, "");
    tap(spot(20));  // something queued before
    tap(SHELF);
    // Both lists hold counter names while destination_pos_list holds positions. For spot 20 the
    // two agree, but the shelf is named 11 and stands at 40.
    EXPECT_EQ(doctor(11)->Food_counter_filling_list, (std::vector<std::string>{"20", "11"}));
    EXPECT_EQ(doctor(11)->Food_counter_name_list, (std::vector<std::string>{"20", "11"}));
    EXPECT_EQ(doctor_positions(), (std::vector<int>{20, 40}));
    EXPECT_TRUE(shown(std::string(SHELF) + "/order_img"));
    EXPECT_EQ(picture(std::string(SHELF) + "/order_img/orderNumber"), "digit2");
    EXPECT_EQ(doctor_routes(11)->count("click_on_item"), 2);
    EXPECT_TRUE(SoundHandler::is_treatment_counter);

    // Without this reset the flag left by the first shelf tap would hide whether the repeated tap
    // raised it again.
    SoundHandler::reset_flags();
    tap(SHELF);
    EXPECT_EQ(doctor_positions(), (std::vector<int>{20, 40})) << "a queued shelf is not queued again";
    EXPECT_EQ(doctor_routes(11)->count("click_on_item"), 2);
    EXPECT_FALSE(SoundHandler::is_treatment_counter);
}

TEST_F(InteriorStationsTest, ASpotTapForThePatientsFirstTreatmentSendsThePatientAndQueuesNoDoctor) {
    // Both conditions for sending the patient hold here: 30 is the first entry of the treatment
    // list and also the picture in the bubble.
    open_with_patient(Hospital2_rooms::INTERIOR_DESK, {30, 20}, "30");
    // Puts the spot in the middle of its highlight, enlarged, so the test can see that the tap
    // stops the animation and brings the scale back to 1.
    world->find_any(spot(30))->get_component<engine::Animation>()->play("highlight");
    world->find_any(spot(30))->set_local_scale({1.2f, 1.2f, 1});

    tap(spot(30));

    EXPECT_EQ(record("cust1")->destination_pos, 30);
    EXPECT_TRUE(doctor_positions().empty());
    EXPECT_EQ(doctor_routes(11)->count("click_on_item"), 0);
    EXPECT_FALSE(shown(spot(30) + "/order_img"));
    EXPECT_TRUE(SoundHandler::is_treatment_counter);
    EXPECT_FALSE(world->find_any(spot(30))->get_component<engine::Animation>()->is_playing());
    EXPECT_EQ(world->find_any(spot(30))->local_scale().x, 1.0f);
    // It left the desk: the desk nurse looks up and is idle again 0.22 s later.
    const std::string nurse = "room_interior/room_interior_11/room_inside/nurse";
    EXPECT_EQ(animator_state(nurse), "typing_to_Nurse_Idle");
    // The checks at 0.2 s and 0.25 s stand on either side of the 0.22 s change, so a change that
    // came too early or too late would fail one of them.
    run(0.2);
    EXPECT_EQ(animator_state(nurse), "typing_to_Nurse_Idle");
    run(0.05);
    EXPECT_EQ(animator_state(nurse), "Nurse_Idle");
}

TEST_F(InteriorStationsTest, ASpotAskedForButNotAsTheFirstTreatmentTakesNoTap) {
    // The bubble asks for 30, but the list starts with 10. The picture alone is not enough to send
    // the patient, and it still keeps the doctor from being queued.
    open_with_patient(Hospital2_rooms::INTERIOR_DESK, {10, 30}, "30");
    tap(spot(30));
    EXPECT_EQ(record("cust1")->destination_pos, Hospital2_rooms::INTERIOR_DESK);
    EXPECT_TRUE(doctor_positions().empty()) << "nor is the doctor queued";
    EXPECT_FALSE(SoundHandler::is_treatment_counter);
}

TEST_F(InteriorStationsTest, OtherSpotTapsQueueTheDoctorOnceButNeverToTheIntensiveCareBed) {
    struct Case {
        const char* what;
        int spot;
        std::string asked;  // the patient's request picture; empty: no bubble shown
        std::vector<int> queued;
    };
    const Case cases[] = {
        {"a spot the patient does not ask for", 20, "30", {20}},
        {"the asked spot while the bubble is hidden", 30, "", {30}},
        {"the intensive-care bed", 40, "30", {}},
    };
    for (const Case& c : cases) {
        // A new world for each row keeps the doctor's queue and the badges of the row before out
        // of the counts.
        fresh_world();
        open_with_patient(10, {30}, c.asked);
        SCOPED_TRACE(c.what);
        tap(spot(c.spot));
        // The second tap must change nothing: spot 20 still gives {20} and not {20, 20}, and its
        // badge stays at digit1.
        tap(spot(c.spot));
        EXPECT_EQ(doctor_positions(), c.queued);
        EXPECT_EQ(record("cust1")->destination_pos, 10) << "the patient stays";
        if (!c.queued.empty()) {
            EXPECT_EQ(doctor(11)->Food_counter_name_list, std::vector<std::string>{std::to_string(c.spot)});
            EXPECT_EQ(picture(spot(c.spot) + "/order_img/orderNumber"), "digit1");
            EXPECT_TRUE(shown(spot(c.spot) + "/order_img"));
        }
    }
}

TEST_F(InteriorStationsTest, AfterTheLevelEveryTapIsRefusedAndDuringAMiniGameOnlyThePatientsOwn) {
    struct Case {
        bool game_over;
        bool mini_game;
        // What the three taps should lead to: the shelf adding 40 to the doctor's queue, spot 20
        // adding 20, and spot 30 sending the patient there.
        bool shelf_queues, other_spot_queues, asked_spot_sends;
    };
    for (const Case& c : {Case{false, false, true, true, true}, Case{true, false, false, false, false},
                          Case{false, true, false, false, true}}) {
        fresh_world();
        bool over = c.game_over;
        LevelOver::flag = &over;
        open_with_patient(Hospital2_rooms::INTERIOR_DESK, {30}, "30");
        manager().is_minigame = c.mini_game;
        SCOPED_TRACE(std::string(c.game_over ? "game over" : "") + (c.mini_game ? "mini-game" : ""));
        tap(SHELF);
        tap(spot(20));
        tap(spot(30));
        // Built in the order of the taps, shelf first, so normal play expects {40, 20}. Spot 30
        // has no entry because a tap on it moves the patient or does nothing, and never queues the
        // doctor.
        std::vector<int> expected;
        if (c.shelf_queues) expected.push_back(40);
        if (c.other_spot_queues) expected.push_back(20);
        EXPECT_EQ(doctor_positions(), expected);
        EXPECT_EQ(record("cust1")->destination_pos, c.asked_spot_sends ? 30 : Hospital2_rooms::INTERIOR_DESK);
    }
}

}  // namespace
}  // namespace game::testing

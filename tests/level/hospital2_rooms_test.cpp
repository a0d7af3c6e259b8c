// The second hospital's rooms: their looks by upgrade level, the rooms still to be bought, the
// assignment of the selected patient, and opening a room's interior.
#include "level/hospital2_rooms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animator.h"
#include "engine/sprite.h"
#include "rooms_scene.h"
#include "visits/hospital2_interior_visit.h"

namespace game::testing {
namespace {

// Drives the room component of the second hospital through a loaded scene: a test stores
// preferences and tutorial flags first, then calls load(), places patients and taps rooms, and
// finally reads back rooms, records, manager and play state. The order matters, because purchase
// and upgrade levels are stored before load() and looked at after it. Loops over several cases
// call fresh_world() at the top of the body, so that one case leaves nothing behind for the next.
// The two helpers here cover a bought room 12 and a patient waiting for it.
class Hospital2RoomsTest : public Hospital2RoomsScene {
protected:
    void buy_room12() { world->prefs().set_int("Hospital2room12_buy", 1); }
    // A patient of room 12 waits on a reception chair for its room to free.
    void seat_patient_for_room12() {
        // A disease is the number of the room that treats it, held as text, so "12" asks for the
        // room whose counter_number is 12.
        record("cust1")->cust_disease = "12";
        Hospital2_customer_manager& cm = manager();
        // The waiting patient has to appear in the reception list, on chair 0 and, at the same
        // index, in the chair diseases, so that the three agree.
        cm.customer_onreception = {"cust1"};
        cm.customer_onreception_chair[0] = "cust1";
        cm.customer_chair_disease = {"12"};
    }
};

// The level is stored under the list entry (room1) but read back under the room number (room11).
// With 2 stored, only the second look shows and both upgrade_value and the room11 key are 2. With
// 4 stored, the first look stays while the value 4 is still kept.
TEST_F(Hospital2RoomsTest, TheStoredRoomLevelPicksTheLookAndTheUpgradeValue) {
    struct Case {
        int stored;  // the upgrade screen's level of the room's list entry; 0: none stored
        bool look1, look2, look3;
    };
    // Levels outside 1 to 3 leave the looks as the scene has them.
    for (const Case& c : {Case{0, true, false, false}, Case{1, true, false, false}, Case{2, false, true, false},
                          Case{3, false, false, true}, Case{4, true, false, false}}) {
        fresh_world();
        // Case 0 writes no key, so it covers a player who has never upgraded rather than a stored
        // zero.
        if (c.stored) world->prefs().set_int("Hospital2room1_upgrade", c.stored);
        load();
        SCOPED_TRACE("stored level " + std::to_string(c.stored));
        EXPECT_EQ(shown("rooms/room11/upgrade1"), c.look1);
        EXPECT_EQ(shown("rooms/room11/upgrade2"), c.look2);
        EXPECT_EQ(shown("rooms/room11/upgrade3"), c.look3);
        EXPECT_EQ(rooms(11).upgrade_value, c.stored);
        EXPECT_EQ(world->prefs().get_int("Hospital2room11_upgrade"), c.stored) << "the key by room number mirrors it";
        EXPECT_EQ(rooms(11).counter_number, 11);
        EXPECT_EQ(rooms(11).room_counter_name, "room11");
    }
}

TEST_F(Hospital2RoomsTest, AtSceneStartTheBadgeAndAlertAreHiddenAndTheAlertFollowsTheTutorialClock) {
    for (bool tutorial : {false, true}) {
        fresh_world();
        set_first_level_tutorial(tutorial);
        load();
        EXPECT_FALSE(shown("rooms/room11/orderNumber"));
        EXPECT_FALSE(shown("rooms/room11/order_img"));
        EXPECT_FALSE(shown("rooms/room11/Alert"));
        // The alert was just found hidden, so it is looked up with find_any. An unscaled animator
        // keeps moving while time_scale is 0, a state in which the tutorial can hold the game.
        auto* alert = world->find_any("rooms/room11/Alert")->get_component<engine::Animator>();
        EXPECT_EQ(alert->update_mode(),
                  tutorial ? engine::AnimatorUpdateMode::Unscaled : engine::AnimatorUpdateMode::Normal);
    }
}

TEST_F(Hospital2RoomsTest, ARoomNotBoughtIsGreyTakesNoTapsAndCallsNoWaitingPatient) {
    for (bool bought : {false, true}) {
        fresh_world();
        if (bought) buy_room12();
        load();
        SCOPED_TRACE(bought ? "bought" : "not bought");
        EXPECT_EQ(shown("rooms/room12/room_grey"), !bought);
        EXPECT_EQ(rooms(12).is_bought(), bought);
        EXPECT_EQ(rooms(12).enabled(), bought);

        // Seating comes after load() because the record and the manager belong to the loaded
        // scene. The frames that follow give the room time to notice the patient.
        seat_patient_for_room12();
        step(3);
        EXPECT_EQ(walker("cust1")->reset_check_wait_on_enter, bought) << "the empty room calls its waiting patient";

        // Even with its collider on (as a selection switches it on), a grey room takes no tap.
        set_collider(world->find_any("rooms/room12"), true);
        manager().on_recption_standing = false;
        manager().on_recption.clear();
        select_room_for("cust1", 12);
        // The overlay is switched on by hand, so that an ignored tap is down to the room being
        // grey and not to a selection that never opened.
        world->find_any("room_black_screen")->set_active(true);
        tap("rooms/room12");
        // A bought room accepts the tap and stops being empty; the grey one stays empty and sends
        // nobody walking.
        EXPECT_EQ(rooms(12).isroom_empty, !bought);
        EXPECT_EQ(holder("cust1")->count("move_cust_to_room"), bought ? 1 : 0);
    }
}

TEST_F(Hospital2RoomsTest, AnEmptyRoomCallsThePatientOfTheNumberItHasNow) {
    buy_room12();
    load();
    seat_patient_for_room12();
    // Both places that hold the disease change from 12 to 13, the record and the chair list,
    // otherwise they would disagree about the wanted room.
    record("cust1")->cust_disease = "13";
    manager().customer_chair_disease = {"13"};
    step(3);
    EXPECT_FALSE(walker("cust1")->reset_check_wait_on_enter) << "no room 13 yet";
    // The number changes after the room has started, so the call passes only if the room compares
    // its present counter_number and not one remembered from the start or taken from its object
    // name.
    rooms(12).counter_number = 13;
    step(3);
    EXPECT_TRUE(walker("cust1")->reset_check_wait_on_enter) << "room 12 now numbered 13 calls it";
}

TEST_F(Hospital2RoomsTest, AssignmentTakesTheSelectedPatientAndItsCompanion) {
    load();
    Hospital2_customer_manager& cm = manager();
    // cust0 is a bystander: after the assignment the list must be {"cust0"}, which shows that the
    // assigned patient is removed and the list is not simply cleared.
    cm.customer_onreception = {"cust0", "cust1"};
    cm.on_recption = {"cust1"};
    cm.on_recption_standing = true;
    rooms(11).istest = true;
    // The companion is linked through the holder, and the assignment is expected to give it the
    // same room name and interior visit as the patient.
    holder("cust1")->customer_child = world->find("cust1_child")->ref();
    select_room_for("cust1", 11);
    // Without these two preconditions the later checks that the overlay and the room 12 screen are
    // gone could pass without the tap doing anything.
    ASSERT_TRUE(shown("room_black_screen"));
    ASSERT_TRUE(shown("rooms/room12/not_empty_screen"));

    tap("rooms/room11");

    Hospital2_rooms& room = rooms(11);
    EXPECT_FALSE(room.isroom_empty);
    EXPECT_FALSE(room.istest);
    EXPECT_EQ(room.room_customer.get(), world->find("cust1"));
    EXPECT_EQ(cm.customer_onreception, std::vector<std::string>{"cust0"});
    EXPECT_TRUE(cm.on_recption.empty());
    EXPECT_FALSE(cm.on_recption_standing);
    // Zero means that no selection is open, so a further tap cannot assign the same patient again.
    EXPECT_EQ(player().Selected_Patient_Disease, 0);
    EXPECT_EQ(player().room_no_allocate, 11);
    EXPECT_FALSE(shown("room_black_screen"));
    EXPECT_FALSE(shown("rooms/room12/not_empty_screen")) << "the selection look ends";
    EXPECT_EQ(record("cust1")->alloted_room_name, "room11");
    EXPECT_EQ(record("cust1_child")->alloted_room_name, "room11");
    EXPECT_EQ(holder("cust1")->count("move_cust_to_room"), 1);
    EXPECT_TRUE(SoundHandler::is_room_assign);
    // Both will walk into the room's interior.
    EXPECT_NE(Hospital2_interior_visit::of(*world->find("cust1")), nullptr);
    EXPECT_NE(Hospital2_interior_visit::of(*world->find("cust1_child")), nullptr);
}

TEST_F(Hospital2RoomsTest, TapsThatFitNeitherAnAssignmentNorAnOpeningChangeNothing) {
    struct Case {
        const char* what;
        int selected_room;  // 0: no selection open
        bool room11_taken;
    };
    // Each row breaks one condition: the patient's number differs from the room's (12 against 11),
    // the numbers match but the room is occupied, or the room is free with nobody selected.
    for (const Case& c : {Case{"another room's patient selected", 12, false}, Case{"the room taken", 11, true},
                          Case{"an empty room outside a selection", 0, false}}) {
        fresh_world();
        buy_room12();
        load();
        SCOPED_TRACE(c.what);
        // The companion acts as the occupant, which leaves cust1 free to be the selected patient.
        if (c.room11_taken) seat_inside("cust1_child", 11, 10);
        if (c.selected_room) select_room_for("cust1", c.selected_room);
        // A selection shows the overlay (the play-state record shows it only for a free room).
        if (c.selected_room) world->find_any("room_black_screen")->set_active(true);
        // With the collider forced on, the tap reaches the room, so the refusal tested is the
        // room's own and not a missed tap.
        set_collider(world->find_any("rooms/room11"), true);
        tap("rooms/room11");
        EXPECT_EQ(holder("cust1")->count("move_cust_to_room"), 0);
        EXPECT_EQ(rooms(11).isroom_empty, !c.room11_taken);
        // The selection must survive a refused tap: 12 and 11 stay as they were, and 0 stays 0.
        EXPECT_EQ(player().Selected_Patient_Disease, c.selected_room);
        EXPECT_FALSE(shown(interior_path(11) + "/room_inside")) << "nor does an interior open";
        EXPECT_FALSE(SoundHandler::is_room_assign);
    }
}

TEST_F(Hospital2RoomsTest, TheInteriorOpensOnlyOnceItsPatientIsInsideAndNoInteriorIsOpen) {
    struct Case {
        const char* what;
        bool patient_inside;
        bool another_open;
        bool opens;
    };
    for (const Case& c : {Case{"patient still on the floor", false, false, false},
                          Case{"another interior open", true, true, false}, Case{"patient inside", true, false, true}}) {
        fresh_world();
        load();
        SCOPED_TRACE(c.what);
        seat_inside("cust1", 11, 10);
        // This overrides whatever seat_inside() left in the record, so it has to follow that call.
        // The record's flag says that the patient is inside, while the manager's flag of the same
        // name says that some interior is open.
        record("cust1")->is_interior = c.patient_inside;
        manager().is_interior = c.another_open;
        tap("rooms/room11");
        EXPECT_EQ(shown(interior_path(11) + "/room_inside"), c.opens);
        // Comparing the result of the equality with c.opens also checks that a refused tap does
        // not make this interior the active one.
        EXPECT_EQ(manager().Active_Room_interior.get() == world->find_any(interior_path(11)), c.opens);
        EXPECT_EQ(screen()->count("set_counter_collider_false"), c.opens ? 1 : 0) << "the hall's taps go off";
        EXPECT_EQ(shown("patients/cust1/2D"), c.opens);
        EXPECT_EQ(SoundHandler::isButtonClick, c.opens);
        if (c.opens) {
            EXPECT_TRUE(manager().is_interior);
            EXPECT_FALSE(shown(interior_path(11) + "/room_inside/doctor/hand_full_anim/anim_1"));
            EXPECT_FALSE(shown(interior_path(11) + "/room_inside/doctor/hand_full_anim/anim_2"));
            // A second tap while it is open does nothing more.
            tap("rooms/room11");
            // The count stays at 1 because the open interior now blocks the tap, as in the second
            // row above.
            EXPECT_EQ(screen()->count("set_counter_collider_false"), 1);
        }
    }
}

// The position decides the nurse's state on opening: at the desk she starts the typing transition,
// at 10 she stays idle.
TEST_F(Hospital2RoomsTest, OpeningAtTheInteriorDeskPlaysTheNurseTypingThenHerActivity) {
    for (int pos : {Hospital2_rooms::INTERIOR_DESK, 10}) {
        fresh_world();
        load();
        SCOPED_TRACE("patient at " + std::to_string(pos));
        seat_inside("cust1", 11, pos);
        tap("rooms/room11");
        const std::string nurse = interior_path(11) + "/room_inside/nurse";
        if (pos != Hospital2_rooms::INTERIOR_DESK) {
            EXPECT_EQ(animator_state(nurse), "Nurse_Idle");
            continue;
        }
        EXPECT_EQ(animator_state(nurse), "Nurse_Idle_to_typing");
        // The two runs bracket the change: still typing after 0.2 seconds, in her activity by
        // 0.25.
        run(0.2);
        EXPECT_EQ(animator_state(nurse), "Nurse_Idle_to_typing");
        run(0.05);
        EXPECT_EQ(animator_state(nurse), "Nurse_Activity");
    }
}

TEST_F(Hospital2RoomsTest, OpeningShowsTheMedicineLevelTheBarsTheIntensiveCareDoorAndKeepsTheDoctorBusy) {
    // As with the room upgrade, the level is stored under list entry 1 and expected under room
    // number 11 once the interior is opened.
    world->prefs().set_int("Hospital2room1_medicine_upgrade", 2);
    load();
    seat_inside("cust1", 11, 10);
    // The bar and its front part start with their sprites disabled, so finding them enabled later
    // proves that the opening did it.
    engine::Object* bar = world->create_object("bar", world->find("cust1"));
    bar->add_component<engine::Sprite>()->set_enabled(false);
    world->create_object("FrontBar", bar)->add_component<engine::Sprite>()->set_enabled(false);
    holder("cust1")->fillbar = bar->ref();
    holder("cust1")->customer_child = world->find("cust1_child")->ref();
    doctor(11)->is_doctor_activity = true;
    // The door is moved off its place first; otherwise the position check at the end would hold
    // even if the opening never touched it.
    world->find_any(interior_path(11) + "/room_inside/Door")->set_position({-6, 2, 0});

    tap("rooms/room11");

    const std::string inside = interior_path(11) + "/room_inside";
    EXPECT_EQ(world->prefs().get_int("Hospital2room11_medicine_upgrade"), 2);
    EXPECT_FALSE(shown(inside + "/upgrade_1"));
    EXPECT_TRUE(shown(inside + "/upgrade_2"));
    EXPECT_FALSE(shown(inside + "/upgrade_3"));
    EXPECT_TRUE(bar->get_component<engine::Sprite>()->enabled());
    EXPECT_TRUE(bar->find_child("FrontBar")->get_component<engine::Sprite>()->enabled());
    EXPECT_EQ(holder("cust1")->count("check_pop_up"), 1);
    EXPECT_TRUE(collider_on(interior_path(11) + "/ICU_Enter"));
    for (const char* part : {"bar_base", "bar_base/FrontBar", "Alert"})
        EXPECT_TRUE(world->find_any(interior_path(11) + "/ICU_Enter/" + part)->get_component<engine::Sprite>()->enabled())
            << part;
    EXPECT_EQ(doctor(11)->count("Doctor_Activity"), 1);
    // The companion is not inside yet: the interior door goes back to its place.
    const engine::Vec3 door = world->find_any(inside + "/Door")->position();
    // The door is back from x -6, y 2 to its resting place, with a small tolerance for float
    // rounding.
    EXPECT_NEAR(door.x, -7.36f, 1e-4);
    EXPECT_NEAR(door.y, 2.393f, 1e-4);
}

TEST_F(Hospital2RoomsTest, FirstLevelTutorialOpeningPointsAtTheBedForTheSecondPatient) {
    set_first_level_tutorial(true);
    load();
    seat_inside("cust1", 11, Hospital2_rooms::INTERIOR_DESK);
    // The next treatment is at 30, so the bed named 30 must take taps while 10 and 20 must not.
    record("cust1")->treatment_counter_list = {30};
    world->find_any("tutorial/tut_5")->set_active(true);
    // Time stands still before the tap, so the opening has to work without scaled time passing,
    // and must leave the game held afterwards.
    world->time().time_scale = 0.0f;

    tap("rooms/room11");

    EXPECT_FALSE(shown("tutorial/tut_5"));
    EXPECT_FALSE(shown(interior_path(11) + "/room_inside/Exit_Btn"));
    EXPECT_TRUE(shown("tutorial/tut_7"));
    EXPECT_FALSE(shown("tutorial/tut_7/call_out"));
    EXPECT_TRUE(collider_on(interior_path(11) + "/room_inside/30"));
    EXPECT_FALSE(collider_on(interior_path(11) + "/room_inside/10"));
    EXPECT_FALSE(collider_on(interior_path(11) + "/room_inside/20"));
    EXPECT_FLOAT_EQ(world->time().time_scale, 0.0f);
}

}  // namespace
}  // namespace game::testing

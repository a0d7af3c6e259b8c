// The first hospital's level scene: it loads and runs headless, holds the stations, rooms and
// room doctors by the names and paths their components use, gives the patients' route points the
// call-backs their walker expects, and keeps the naming rules of the nurse's task queue.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "engine/animator.h"
#include "engine/button.h"
#include "engine/object.h"
#include "engine/settings_store.h"
#include "engine/world.h"
#include "level/hospital_brain_chair.h"
#include "level/hospital_callout_comm.h"
#include "level/hospital_dustbin.h"
#include "level/hospital_rooms.h"
#include "level/hospital_trolly_pickup.h"
#include "level/pending_components.h"
#include "shell/home_script.h"
#include "staff/hospital_dr_movement.h"
#include "visits/way_point.h"
#include "hospital2_scene_fixture.h"

namespace game::testing {
namespace {

// The rooms the tests below loop over. Room 7 is left out on purpose: it has a wheelchair instead
// of the looks and call-out checked for these six, so tests that care about it name it separately.
constexpr int TREATMENT_ROOMS[] = {11, 12, 14, 16, 18, 19};

// Each test sets up whatever the scene should read at its start (settings, level number) and only
// then calls load(), because prepare_world() builds the world without loading a scene.
class HospitalScene : public SceneFixture {
protected:
    // The base preparation runs first, then the settings are swapped for an in-memory store, so a
    // test starts without settings from a file. The fixed seed makes random choices the same on
    // every run.
    void prepare_world() override {
        SceneFixture::prepare_world();
        world->set_prefs(engine::SettingsStore::in_memory());
        world->set_scenes_dir(hospital2_source_root() / "scenes");
        world->random().seed(7);
    }
    // ASSERT_TRUE leaves only this helper when the load fails, not the calling test, so the
    // lookups after it would then run on a world without the scene.
    void load() {
        auto r = world->load_scene_now("lunvek_gameplay");
        ASSERT_TRUE(r.ok()) << r.error();
        step();
    }
    // Finds hidden objects as well as shown ones, as the call-out and luggage checks need, and
    // gives null for an unknown path. Check the result before using it when a path may be absent.
    engine::Object* at(const std::string& path) { return world->find_any(path); }
    std::string room_path(int room) { return "rooms/room" + std::to_string(room); }
};

TEST_F(HospitalScene, LoadsAndRunsHeadlessWithEveryComponentTypeKnown) {
    load();
    run(6.0);
    for (const std::string& name : stand_in_types_of(*world))
        EXPECT_NE(std::find(PendingComponents::names().begin(), PendingComponents::names().end(), name),
                  PendingComponents::names().end())
            << name;
    for (const char* path : {"Player", "WaypointsHolder", "tutorial", "rooms", "room_black_screen", "receptionist",
                             "trolly_on_carpet", "store"})
        EXPECT_NE(at(path), nullptr) << path;
}

TEST_F(HospitalScene, ThePatientsRoutePointsCarryTheCallBacksTheirWalkerExpects) {
    load();
    struct Case {
        const char* point;
        const char* first;
        const char* second;
    };
    // Both fields are compared for every point, so a call-back moved to the wrong field or put on
    // the wrong point fails just like a lost one. The names must match letter for letter, odd
    // spellings included, since they are compared as plain strings.
    const Case cases[] = {
        {"way 0_1", "", ""},
        {"way 00_1", "add_wait_for_chiar", ""},
        {"way 0", "waiting", "bring_luggage"},
        {"way 0_3", "Destroy_customer", ""},
        {"way 0_2", "", ""},
        {"way 4", "", ""},
        {"way 6", "way_19_fn", ""},
        {"way 19", "way_19_fn", ""},
        {"way 1_1", "way_1_1_fn", ""},
        {"way 1_aaa", "way_1_aaa_fn", ""},
        {"way 1_bbb", "way_1_bbb_fn", ""},
        {"way 2_1", "way_2_1_fn", "layer_change"},
        {"way 1_2", "way_1_2_fn", ""},
        {"way 1_ccc", "way_1_ccc_fn", ""},
        {"way 1_ddd", "way_1_ddd_fn", ""},
        {"way 2_2", "way_2_2_fn", ""},
        {"way 3", "", ""},
        {"way 2", "", ""},
        {"way 1", "", ""},
        {"way 00", "", ""},
        {"way 3_1", "", ""},
        {"way 30", "", ""},
        {"way 31", "", ""},
        {"way Exit", "way_Exit_fn", ""},
        {"way Exit 0", "", ""},
        {"way Exit 1", "Destroy_customer", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point);
        const wayPoint* p = wayPoint::named(*world, c.point).get();
        // This has to be an ASSERT because the next lines read through the pointer. A missing
        // point ends the whole test, and the trace names the point.
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->callFunction, c.first);
        EXPECT_EQ(p->callFunction_2, c.second);
    }
    // Seats are matched by number: point "way R_3" goes with the object Sitting_pos_3. A chair
    // added on one side only breaks that pairing.
    for (int k = 1; k <= 5; ++k) {
        const wayPoint* chair = wayPoint::named(*world, "way R_" + std::to_string(k)).get();
        ASSERT_NE(chair, nullptr) << k;
        EXPECT_EQ(chair->callFunction, "Reception_Chair") << k;
        EXPECT_NE(at("decorations/carpet/Sitting_pos_" + std::to_string(k)), nullptr) << k;
    }
    // The upper rooms: each door in the wing that begins at the lift's upper point, then the room's
    // inside; a route out of a room runs the wing back to that point and rides the lift down.
    for (int room : {11, 12, 14, 16, 18}) {
        SCOPED_TRACE(room);
        const wayPoint* door = wayPoint::named(*world, "way " + std::to_string(room)).get();
        // The inside point puts a 1 before the room number, so room 14 has its door at "way 14"
        // and its inside at "way 114".
        const wayPoint* inside = wayPoint::named(*world, "way 1" + std::to_string(room)).get();
        ASSERT_NE(door, nullptr);
        ASSERT_NE(inside, nullptr);
        EXPECT_EQ(door->callFunction, "layer_change");
        EXPECT_EQ(inside->callFunction, "layer_change_sitting");
        EXPECT_EQ(inside->callFunction_2, "cabin_to_outside");
        ASSERT_NE(door->object().parent(), nullptr);
        // The order of the children matters here, not just their presence: the wing's first child
        // has to be the lift's upper point.
        EXPECT_EQ(door->object().parent()->children().front()->name(), "way 2_1");
    }
    for (const char* door : {"left_down1", "left_up1", "right_down", "right_up2"}) EXPECT_NE(at(door), nullptr) << door;
}

TEST_F(HospitalScene, EveryRoomHasItsLooksMarksAndCallOut) {
    load();
    for (int room : TREATMENT_ROOMS) {
        const std::string path = room_path(room);
        SCOPED_TRACE(path);
        ASSERT_NE(at(path), nullptr);
        EXPECT_NE(at(path)->get_component<Hospital_rooms>(), nullptr);
        for (const char* child : {"upgrade1/Doctor", "upgrade2/Doctor", "upgrade3/Doctor", "orderNumber", "order_img",
                                  "not_empty_screen", "entry_arrow"})
            EXPECT_NE(at(path + "/" + child), nullptr) << child;
        // Rooms 11 and 12 always take part; the others are grey until bought.
        EXPECT_EQ(at(path + "/room_grey") != nullptr, room > 12) << "room_grey";
        // The call-out is a direct child of the room, and the lookup works although the object
        // starts hidden.
        engine::Object* callout = at(path + "/callout");
        ASSERT_NE(callout, nullptr);
        EXPECT_FALSE(callout->active_self()) << "hidden until a visit shows it";
        auto* comm = callout->get_component<Hospital_CallOut_comm>();
        ASSERT_NE(comm, nullptr);
        // The link is checked from both ends: the call-out's component points to this room, and
        // the room points back to this call-out. A copied room that still refers to its source
        // fails one of the two.
        EXPECT_EQ(&comm->Room->object(), at(path));
        EXPECT_EQ(at(path)->get_component<Hospital_rooms>()->Room_callouts.get(), callout);
    }
    ASSERT_NE(at("rooms/room7"), nullptr);
    EXPECT_TRUE(at("rooms/room7/wheel_chair")->active_self());
    EXPECT_NE(at("rooms/room19/Xray_Bar"), nullptr);
    EXPECT_FALSE(at("rooms/room19/Xray_Bar")->active_self());
}

TEST_F(HospitalScene, TheWalkingDoctorsOfRooms16And18StandByTheirOwnLooksBed) {
    load();
    for (int room : {16, 18})
        for (int level : {1, 2, 3}) {
            const std::string look = room_path(room) + "/upgrade" + std::to_string(level);
            SCOPED_TRACE(look);
            auto* doctor = at(look + "/Doctor")->get_component<Hospital_Dr_movement>();
            ASSERT_NE(doctor, nullptr);
            EXPECT_EQ(doctor->Dr_Room_no, room);
            // Each look has its own Standing_Dr beside its Doctor. Comparing object pointers
            // catches a doctor wired to the standing figure of another look, which would have the
            // same name.
            EXPECT_EQ(doctor->Standing_Dr.get(), at(look + "/Standing_Dr"));
        }
    for (int room : {11, 12, 14, 19})
        EXPECT_EQ(at(room_path(room) + "/upgrade1/Doctor")->get_component<Hospital_Dr_movement>(), nullptr) << room;
    EXPECT_NE(at("rooms/room18/Brain_chair")->get_component<Hospital_Brain_chair>(), nullptr);
}

TEST_F(HospitalScene, Room18sDoctorAtTheRoomsLevelWalksToTheBedAndLowersTheBrainChair) {
    // Room 18 is the fifth room of the upgrade list: its look follows that item's level.
    world->prefs().set_int("Hospitalroom5_upgrade", 2);
    // The setting is stored before the load so that the scene starts with it. Level 2 must then
    // make upgrade2 the active look, which the next assertion confirms before the doctor is moved.
    load();
    const std::string path = "rooms/room18/upgrade2/Doctor";
    ASSERT_TRUE(at(path)->active_in_hierarchy());
    auto* doctor = at(path)->get_component<Hospital_Dr_movement>();
    // The test raises the flag and makes the call itself, with no visit running, then allows two
    // seconds for both the walk and the chair's movement.
    doctor->move_chair_to_bed = true;
    doctor->Move_Chair_to_Bed();
    run(2.0);
    EXPECT_EQ(at(path)->get_component<engine::Animator>()->current_state(), "Dr.standing");
    // The chair hangs directly under the room, outside the three looks, so the doctor of whichever
    // look is active works the same chair.
    auto* chair = at("rooms/room18/Brain_chair")->get_component<engine::Animator>();
    EXPECT_TRUE(chair->enabled());
    EXPECT_EQ(chair->current_state(), "brainchair_down");
    doctor->move_bed_to_chair = true;
    doctor->Move_Bed_to_Chair();
    run(2.0);
    EXPECT_EQ(chair->current_state(), "brainchair_up");
    // rfind with start position 0 is a starts-with test: it gives 0 only if the state name begins
    // with this prefix. What follows the prefix is left open.
    EXPECT_EQ(at(path)->get_component<engine::Animator>()->current_state().rfind("breath_Animation_", 0), 0u);
}

TEST_F(HospitalScene, StationNamesGiveTheNurseStopsTheyQueueUnder) {
    load();
    // The nurse's route builder reads a stop from a queued name's characters after the fourth.
    const auto* bin = world->find_component<Hospital_dustbin>();
    ASSERT_NE(bin, nullptr);
    engine::Object* dustbin = &bin->object();
    EXPECT_EQ(bin->counter_name, dustbin->name());
    // The number is everything from index 4 on, so a bin with stop number 9 needs a name of four
    // characters followed by 9. Renaming the object without keeping that shape breaks the queue.
    EXPECT_EQ(dustbin->name().substr(4), std::to_string(bin->counter_number));
    auto* button = dustbin->get_component<engine::Button>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->method(), "DustbinRemove");
    EXPECT_EQ(button->target().get(), dustbin);

    // The set starts with the dustbin's stop. Each luggage piece then inserts its own, and
    // insert() reports false in second when that number is already taken.
    std::set<int> stops = {bin->counter_number};
    for (int room : TREATMENT_ROOMS) {
        engine::Object* piece = at("trolly_on_carpet/lugg" + std::to_string(room));
        ASSERT_NE(piece, nullptr) << room;
        EXPECT_FALSE(piece->active_self()) << "shown when its room puts luggage down";
        const auto* pickup = piece->get_component<Hospital_trolly_pickup>();
        ASSERT_NE(pickup, nullptr);
        // The digits in a piece's name give its room, not its stop: lugg14 belongs to room 14 but
        // needs a stop number of its own.
        EXPECT_EQ(pickup->room_no, room);
        // Its own stop: not a room's, the dustbin's or another piece's.
        EXPECT_TRUE(stops.insert(pickup->counter_number).second) << pickup->counter_number;
        EXPECT_EQ(std::count(std::begin(TREATMENT_ROOMS), std::end(TREATMENT_ROOMS), pickup->counter_number), 0);
        // Room 7 is not in TREATMENT_ROOMS, so the count above cannot rule it out.
        EXPECT_NE(pickup->counter_number, 7);
    }
}

TEST_F(HospitalScene, TheStoreWheelchairStandsFromLevel25) {
    for (const int level : {24, 25}) {
        SCOPED_TRACE(level);
        // Each pass needs its own world, or the scene loaded for level 24 would still be there
        // when level 25 is checked. The level number is set before load() so that the scene starts
        // with it.
        fresh_world();
        home_script::mode1_level_no = level;
        load();
        EXPECT_EQ(at("store/WheelChair")->active_self(), level >= 25);
    }
}

}  // namespace
}  // namespace game::testing

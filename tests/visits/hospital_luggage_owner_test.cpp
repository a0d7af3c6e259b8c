// Who brings luggage, on a small hall: the play-state record (a stand-in holding the room last
// assigned), the trolley carpet with room 12's piece (stop 42) and room 19's, the rooms as
// stand-ins that note the carpet placement asked of them, and one patient with its record, its
// visit holder and the luggage owner, on its way from the desk to the room it was given.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/settings_store.h"
#include "engine/world.h"
#include "level/hospital_customer.h"
#include "level/hospital_trolly_pickup.h"
#include "shell/home_script.h"
#include "support/scene_fixture.h"
#include "support/test_component.h"
#include "visits/hospital_luggage_owner.h"
#include "visits/hospital_way_holder.h"

namespace game::testing {
namespace {

// Registers under the name Hospital_player and declares its one field by string, so code that
// reaches the record by name finds this one. Those two strings are what must stay as they are.
class LastAssigned : public TestComponent<LastAssigned> {
public:
    static constexpr const char* TYPE_NAME = "Hospital_player";
    int room_no_allocate = 0;
    static void declare(engine::TypeBuilder<LastAssigned>& t) {
        t.field("room_no_allocate", &LastAssigned::room_no_allocate);
    }
};

class CarpetRoom : public TestComponent<CarpetRoom> {
public:
    static constexpr const char* TYPE_NAME = "Hospital_rooms";
    int placements = 0;
    static void declare(engine::TypeBuilder<CarpetRoom>& t) {
        t.method("gen_luggage_on_carpet", &CarpetRoom::gen_luggage_on_carpet);
    }
    void gen_luggage_on_carpet() { ++placements; }
};

// The defaults describe the one visit that brings luggage; a row then changes only what breaks a
// single condition, so a failing row points at the rule that slipped. Only brings defaults the
// other way, so a new row expects no luggage unless it says so.
struct Case {
    const char* what;
    std::string room = "room12";
    int last_assigned = 12;
    int kind = PatientRecord::WALK_IN;
    bool walking_to_room = true;
    bool companion = false;
    bool came_before = false;
    bool piece_shown = false;
    bool tutorial_patient = false;
    bool brings = false;
};

class HospitalLuggageOwnerHall : public SceneFixture {
protected:
    void prepare_world() override {
        world->set_prefs(engine::SettingsStore::in_memory());
        player = world->create_object("Player");
        last = static_cast<LastAssigned*>(player->add_component(std::make_unique<LastAssigned>()));
        engine::Object* carpet = world->create_object("trolly_on_carpet");
        // Each pair is a room number and its piece's stop, so room 12 gets lugg12 at stop 42 and
        // room 19 gets lugg19 at stop 46. Room 7 has no piece at all.
        for (auto [room, stop] : {std::pair{12, 42}, std::pair{19, 46}}) {
            engine::Object* piece = world->create_object("lugg" + std::to_string(room), carpet);
            auto* t = piece->add_component<Hospital_trolly_pickup>();
            t->room_no = room;
            t->counter_number = stop;
            piece->set_active(false);
        }
        engine::Object* rooms = world->create_object("rooms");
        for (const char* name : {"room12", "room19", "room7"})
            world->create_object(name, rooms)->add_component(std::make_unique<CarpetRoom>());
        patient = world->create_object("cust1");
        record = patient->add_component<Hospital_customer>();
        visit = patient->add_component<Hospital_wayHolder>();
        owner = patient->add_component<HospitalLuggageOwner>();
        companion = world->create_object("cust1_child");
        visit->ps_obj = player->ref();
        // The two lists run in parallel, request name and stop at the same index, and
        // cust_no_of_order is their length. Bringing luggage has to keep all three in step.
        record->food_req_list = {"Food3"};
        record->food_counter_list = {3};
        record->cust_no_of_order = 1;
    }
    // The piece starts inactive, so the lookup has to reach hidden objects too. The result is not
    // checked for null, so pass only 12 or 19.
    Hospital_trolly_pickup* piece(int room) {
        return world->find_any("trolly_on_carpet/lugg" + std::to_string(room))->get_component<Hospital_trolly_pickup>();
    }
    int placements(const std::string& room) { return world->find_any("rooms/" + room)->get_component<CarpetRoom>()->placements; }

    engine::Object* player = nullptr;
    LastAssigned* last = nullptr;
    engine::Object* patient = nullptr;
    engine::Object* companion = nullptr;
    Hospital_customer* record = nullptr;
    Hospital_wayHolder* visit = nullptr;
    HospitalLuggageOwner* owner = nullptr;
};

TEST_F(HospitalLuggageOwnerHall, OnlyTheFirstWalkInOnItsWayToATreatmentRoomJustGivenBringsLuggage) {
    // The rows for rooms 19 and 7 move last_assigned along with the room; left at 12 it would not
    // match, and the row would pass for the wrong reason.
    const Case cases[] = {
        {.what = "a walk-in leaving the desk for room 12", .brings = true},
        {.what = "the X-ray room", .room = "room19", .last_assigned = 19},
        {.what = "the wheelchair room", .room = "room7", .last_assigned = 7},
        {.what = "another room assigned since", .last_assigned = 14},
        {.what = "a sofa patient", .kind = PatientRecord::SOFA_PATIENT},
        {.what = "a couple", .kind = PatientRecord::COUPLE, .companion = true},
        {.what = "arriving at the desk, no room yet", .room = "", .walking_to_room = false},
        {.what = "room 12's luggage came already this level", .came_before = true},
        {.what = "room 12's piece still on the carpet", .piece_shown = true},
        {.what = "the first level's tutorial patient", .tutorial_patient = true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // bring_luggage changes the lists, the flags and the placement counts, so each row needs a
        // new world; record, visit and the other pointers must be read after this call.
        fresh_world();
        home_script::mode1_level_no = 1;
        // Both tutorial settings are on for every row, the one that brings luggage included. It is
        // therefore the patient's own is_tuto_cust that refuses the last row, not the level's
        // tutorial by itself.
        world->prefs().set_int("isHospitalTutorial", 1);
        world->prefs().set_int("is_tuto_Level_1", 1);
        record->alloted_room_name = c.room;
        record->cust_type = c.kind;
        record->is_tuto_cust = c.tutorial_patient;
        visit->move_to_room = c.walking_to_room;
        if (c.companion) visit->customer_child = companion->ref();
        last->room_no_allocate = c.last_assigned;
        piece(12)->luggage_came = c.came_before;
        piece(12)->object().set_active(c.piece_shown);

        owner->bring_luggage();

        if (c.brings) {
            // The bag goes on the end, after the medicine: {Food3} at {3} with count 1 becomes
            // {Food3, lugg12} at {3, 42} with count 2.
            EXPECT_EQ(record->food_req_list, (std::vector<std::string>{"Food3", "lugg12"}));
            EXPECT_EQ(record->food_counter_list, (std::vector<int>{3, 42}));
            EXPECT_EQ(record->cust_no_of_order, 2);
            EXPECT_EQ(placements("room12"), 1);
            EXPECT_TRUE(piece(12)->luggage_came);
        } else {
            EXPECT_EQ(record->food_req_list, (std::vector<std::string>{"Food3"}));
            EXPECT_EQ(record->cust_no_of_order, 1);
            // All three rooms are checked, since a placement asked of the wrong one would
            // otherwise go unseen.
            for (const char* room : {"room12", "room19", "room7"}) EXPECT_EQ(placements(room), 0) << room;
        }
    }
}

}  // namespace
}  // namespace game::testing

// A small second-hospital scene for the rooms and the interior stations, built in code: two
// rooms ("rooms/room11" bought, "rooms/room12" to be bought) with their looks, badges, alert
// mark and tap colliders, their interiors (desk nurse, doctor, door, exit button, the four
// treatment spots, shelf "11" or "21" at each medicine level, the intensive-care door), the
// play-state record on "Player", the customer manager, the tutorial steps and the selection
// overlay. The visit holders, walkers, doctors, route builders and the in-level screen are
// stand-ins (RoomFake) that record what reaches them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animator.h"
#include "engine/collider.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/settings_store.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "level/hospital2_customer.h"
#include "level/hospital2_customer_manager.h"
#include "level/hospital2_player.h"
#include "level/hospital2_rooms.h"
#include "level/level_over.h"
#include "level/tutorial_flags.h"
#include "room_fakes.h"
#include "shell/home_script.h"
#include "shell/sound_handler.h"
#include "support/json_scene.h"
#include "support/scene_fixture.h"

namespace game::testing {

// Builds a small hospital world out of JSON and gives the tests handles to drive it and read it
// back. The private builders each return one JSON fragment, which load() joins into a single
// object list, loads, fits with RoomFake components and then runs for one frame. After that a test
// acts through tap, select_room_for or seat_inside and reads the outcome through the lookups by
// path or room number. The accessors that return references do not check what they find, so load()
// has to come first. The fragments refer to each other by path strings, so a renamed object must
// be renamed in every path that mentions it.
class Hospital2RoomsScene : public SceneFixture {
protected:
    // These names are the keys under which load() attaches each RoomFake and under which the
    // accessors below find it again, so both sides must use the same constant.
    static constexpr const char* HOLDER = "Hospital2_wayHolder";
    static constexpr const char* WALKER = "Hospital2_waymover";
    static constexpr const char* DOCTOR = "Hospital2_doctor";
    static constexpr const char* DOCTOR_ROUTES = "Hospital2_DoctorwayPointHolder";
    static constexpr const char* SCREEN = "Hospital2_UIManager";

    void prepare_world() override {
        SceneFixture::prepare_world();
        // Each test gets its own settings in memory, so a tutorial flag set by one test cannot
        // reach the next one or the disk.
        world->set_prefs(engine::SettingsStore::in_memory());
        // The flag is static and outlives any one world, so it is cleared on both sides of a test:
        // here against a leftover from earlier code, and in finish_world for whoever runs next.
        LevelOver::flag = nullptr;
    }
    void finish_world() override {
        SceneFixture::finish_world();
        // Cleared after the base teardown, so that a value set while the world is being taken down
        // does not survive either.
        LevelOver::flag = nullptr;
    }

    // Sets both tutorial flags together, as 1 or 0. Starts run inside load(), so a test that wants
    // a start to see the flags has to call this before load().
    void set_first_level_tutorial(bool on) {
        world->prefs().set_int(TutorialFlags::IS_HOSPITAL_TUTORIAL, on ? 1 : 0);
        world->prefs().set_int(TutorialFlags::IS_TUTO_LEVEL_1, on ? 1 : 0);
    }

    // Builds the scene and runs its first frame, in which every start runs.
    void load() {
        engine::Json objects = engine::Json::array();
        // The two room paths must match what room_json names its objects under the "rooms" parent,
        // and "room_black_screen" is the inactive object added just below.
        objects.push_back({{"name", "Player"},
                           {"components",
                            {{{"type", "Hospital2_player"},
                              {"all_rooms", {"rooms/room11", "rooms/room12"}},
                              {"room_black_screen", "room_black_screen"}}}}});
        objects.push_back({{"name", "room_black_screen"}, {"active", false}});
        engine::Json counting = engine::Json::array();
        // Gives ten names in digit order, "digit0" to "digit9", so the index of an entry equals
        // the digit it names.
        for (int i = 0; i <= 9; ++i) counting.push_back("digit" + std::to_string(i));
        // The six entries of total_food_sprite are the numbers this scene uses: shelves 11 and 21,
        // then the treatment spots 10, 20, 30 and 40.
        objects.push_back({{"name", "customer_manager"},
                           {"components",
                            {{{"type", "Hospital2_customer_manager"},
                              {"counting", counting},
                              {"total_food_sprite", {"11", "21", "10", "20", "30", "40"}}}}}});
        objects.push_back({{"name", "UI Root"}});
        engine::Json steps = engine::Json::array();
        // The tutorial steps start inactive, so a test that finds one shown knows that the code
        // under test turned it on.
        for (const char* s : {"tut_5", "tut_6", "tut_15", "tut_24", "tut_9_1", "tut_9_2", "tut_9_3"})
            steps.push_back({{"name", s}, {"active", false}});
        // This step is added apart from the loop because it alone carries a child, "call_out".
        steps.push_back({{"name", "tut_7"}, {"active", false}, {"children", {{{"name", "call_out"}}}}});
        objects.push_back({{"name", "tutorial"}, {"children", steps}});
        // Room 11 gets store number 1 and stands at x = -3, room 12 gets store number 2 and stands
        // at x = 3, so taps on their positions land on different colliders, each 2 wide.
        objects.push_back({{"name", "rooms"}, {"children", {room_json(11, 1, -3), room_json(12, 2, 3)}}});
        objects.push_back({{"name", "room_interior"}, {"children", {interior_json(11), interior_json(12)}}});
        objects.push_back({{"name", "patients"}, {"children", {patient_json("cust1"), patient_json("cust1_child")}}});
        load_json_scene(*world, {{"objects", objects}}, "rooms");

        RoomFake::add_to(*world->find("UI Root"), SCREEN);
        for (int room : {11, 12}) {
            engine::Object* interior = world->find_any(interior_path(room));
            // The doctor sits below "room_inside", which starts inactive, so it is reached from
            // the interior object by its child path.
            RoomFake::add_to(*interior->find_child("room_inside/doctor"), DOCTOR);
            RoomFake::add_to(*interior->find_child("Doctor_WaypointHolder"), DOCTOR_ROUTES);
        }
        for (const char* name : {"cust1", "cust1_child"}) {
            engine::Object* p = world->find(name);
            RoomFake::add_to(*p, HOLDER);
            RoomFake::add_to(*p, WALKER);
        }
        step();
    }

    using SceneFixture::tap;
    // A touch on the object's position, delivered in the next frame.
    void tap(const std::string& path) {
        // A fatal assertion leaves only this helper. With a wrong path the test is marked failed
        // but its remaining lines still run, without a tap.
        engine::Object* o = world->find_any(path);
        ASSERT_NE(o, nullptr) << path;
        tap(*o);
    }

    // The room selection for a patient of room `room`, as the tap at the desk starts it.
    void select_room_for(const std::string& patient, int room) {
        // The wanted room is passed as the disease number, so 11 asks for room 11. Both fields are
        // filled before the call, whose own argument is an empty reference and names no patient.
        player().Selected_Patient_Disease = room;
        player().room_req_customer = patient;
        player().checking_rooms_empty(engine::ObjectRef{});
    }
    // The patient as it stands inside its room's interior, at the interior desk or elsewhere.
    void seat_inside(const std::string& patient, int room, int pos) {
        engine::Object* p = world->find(patient);
        Hospital2_customer* r = record(patient);
        // The record holds the bare name, such as "room11", not the path "rooms/room11" used for
        // lookups.
        r->alloted_room_name = "room" + std::to_string(room);
        r->is_interior = true;
        // Current and destination positions are made equal, so the patient counts as having
        // arrived and not as being on the way.
        r->current_pos = pos;
        r->destination_pos = pos;
        Hospital2_rooms& hr = rooms(room);
        // Patient and room point at each other: the record names the room, and the room is marked
        // taken and holds the patient. Setting only one side would give a state in which the two
        // disagree.
        hr.isroom_empty = false;
        hr.room_customer = p->ref();
        // room_json creates the room's collider disabled, so an occupied room has to have it
        // switched on here before a touch can reach it.
        set_collider(world->find_any("rooms/room" + std::to_string(room)), true);
    }

    // For room 11 this gives "room_interior/room_interior_11". The builders and the lookups both
    // append their child paths to it, which keeps them in step.
    static std::string interior_path(int room) { return "room_interior/room_interior_" + std::to_string(room); }

    // Dereferences the result unchecked, so calling it before load() is undefined behaviour and
    // not a test failure.
    Hospital2_player& player() { return *world->find("Player")->get_component<Hospital2_player>(); }
    Hospital2_customer_manager& manager() {
        return *world->find("customer_manager")->get_component<Hospital2_customer_manager>();
    }
    Hospital2_rooms& rooms(int room) {
        return *world->find_any("rooms/room" + std::to_string(room))->get_component<Hospital2_rooms>();
    }
    // Returns null when the patient's object no longer exists, which lets a test check that a
    // patient has gone; callers that expect a patient must check or be sure of it.
    Hospital2_customer* record(const std::string& patient) {
        engine::Object* p = world->find_any("patients/" + patient);
        return p ? p->get_component<Hospital2_customer>() : nullptr;
    }
    RoomFake* holder(const std::string& patient) { return RoomFake::on(world->find_any("patients/" + patient), HOLDER); }
    RoomFake* walker(const std::string& patient) { return RoomFake::on(world->find_any("patients/" + patient), WALKER); }
    RoomFake* doctor(int room) { return RoomFake::on(world->find_any(interior_path(room) + "/room_inside/doctor"), DOCTOR); }
    RoomFake* doctor_routes(int room) {
        return RoomFake::on(world->find_any(interior_path(room) + "/Doctor_WaypointHolder"), DOCTOR_ROUTES);
    }
    RoomFake* screen() { return RoomFake::on(world->find("UI Root"), SCREEN); }

    // Asks for the object's own active flag and does not look at its parents, so a switched-on
    // child inside a switched-off parent still counts as shown.
    bool shown(const std::string& path) {
        engine::Object* o = world->find_any(path);
        // A misspelt path fails the test here. Without this, the false returned below would look
        // just like a hidden object.
        EXPECT_NE(o, nullptr) << path;
        return o && o->active_self();
    }
    static void set_collider(engine::Object* o, bool on) {
        // Does nothing when the object or its collider is missing, so a wrong path passes
        // silently.
        if (auto* c = o ? o->get_component<engine::BoxCollider2D>() : nullptr) c->set_enabled(on);
    }
    bool collider_on(const std::string& path) {
        engine::Object* o = world->find_any(path);
        auto* c = o ? o->get_component<engine::BoxCollider2D>() : nullptr;
        // False covers three cases: no object, no collider, or a collider that is switched off. A
        // test expecting false should be sure the path exists.
        return c && c->enabled();
    }
    std::string picture(const std::string& path) {
        engine::Object* o = world->find_any(path);
        auto* s = o ? o->get_component<engine::Sprite>() : nullptr;
        // The text "(none)" marks a missing object or sprite and keeps it apart from a sprite
        // whose picture is the empty string, as the patient's request_item has at first.
        return s ? s->picture() : "(none)";
    }
    std::string animator_state(const std::string& path) {
        engine::Object* o = world->find_any(path);
        auto* a = o ? o->get_component<engine::Animator>() : nullptr;
        return a ? a->current_state() : "(none)";
    }

private:
    static engine::Json sprite(const std::string& picture = "") {
        return {{"type", "Sprite"}, {"picture", picture}};
    }
    static engine::Json collider(bool on = true, float w = 1, float h = 1) {
        return {{"type", "BoxCollider2D"}, {"enabled", on}, {"size", {w, h}}};
    }
    // The number badge shared by treatment spots and shelves. It starts inactive, with its digit
    // at "digit0".
    static engine::Json badge() {
        return {{"name", "order_img"},
                {"active", false},
                {"components", {sprite("order_img")}},
                {"children", {{{"name", "orderNumber"}, {"components", {sprite("digit0")}}}}}};
    }

    engine::Json room_json(int number, int store_number, float x) {
        const std::string name = "room" + std::to_string(number);
        // Only "upgrade1" is left on among the three looks, so the room starts at its first level.
        engine::Json children = {
            {{"name", "upgrade1"}},
            {{"name", "upgrade2"}, {"active", false}},
            {{"name", "upgrade3"}, {"active", false}},
            {{"name", "orderNumber"}},
            {{"name", "order_img"}},
            {{"name", "Alert"}, {"components", {{{"type", "Animator"}}}}},
            {{"name", "not_empty_screen"}, {"active", false}},
            {{"name", "entry_arrow"}, {"active", false}},
        };
        // Only the room still to be bought has the grey cover, so a lookup of "room_grey" under
        // room 11 finds nothing.
        if (number != 11) children.push_back({{"name", "room_grey"}, {"active", false}});
        return {{"name", name},
                {"position", {x, 2.5, 0}},
                {"children", children},
                {"components",
                 {collider(false, 2, 2),
                  {{"type", "Hospital2_rooms"},
                   {"store_counter_number", store_number},
                   {"Room_Interior", interior_path(number)},
                   {"room_alert", "rooms/" + name + "/Alert"}}}}};
    }

    // The id serves as both object name and counter number, so spot 10 is found at
    // ".../room_inside/10". The spot's room, doctor and route paths all come from the same room
    // number, which keeps one room's spots from moving the other room's doctor.
    engine::Json spot_json(int id, int room, float x) {
        const std::string base = interior_path(room);
        return {{"name", std::to_string(id)},
                {"position", {x, -2, 0}},
                {"children", {badge()}},
                {"components",
                 {sprite("spot"), collider(),
                  {{"type", "Animation"}, {"clips", {{{"name", "highlight"}, {"length", 0.6}, {"loop", true}}}}},
                  {{"type", "Hospital2_treatment"},
                   {"Treatment_counter_ID", id},
                   {"room", "rooms/room" + std::to_string(room)},
                   {"player_obj", base + "/room_inside/doctor"},
                   {"wphold", base + "/Doctor_WaypointHolder"}}}}};
    }

    // One number feeds every name: 11 gives the object "11", counter number 11, the food name
    // "Food11" and the item picture "Food11". The amount starts at the picture "digit9".
    engine::Json shelf_json(int number, int room) {
        const std::string base = interior_path(room);
        return {{"name", std::to_string(number)},
                {"position", {0, 3.5, 0}},
                {"children",
                 {{{"name", "item"}, {"components", {sprite("Food" + std::to_string(number)), {{"type", "Animation"}}}}},
                  {{"name", "available_item"}, {"children", {{{"name", "amount"}, {"components", {sprite("digit9")}}}}}},
                  badge()}},
                {"components",
                 {sprite("shelf"), collider(),
                  {{"type", "Hospital2_medicine"},
                   {"counter_number", number},
                   {"food_name", "Food" + std::to_string(number)},
                   {"player_obj", base + "/room_inside/doctor"},
                   {"wphold", base + "/Doctor_WaypointHolder"}}}}};
    }

    engine::Json interior_json(int room) {
        // Room 11 stocks shelf 11 and room 12 stocks shelf 21, so a test can tell from the shelf
        // number which interior it is in.
        const int shelf = room == 11 ? 11 : 21;
        // The same shelf number appears below "upgrade_1", "upgrade_2" and "upgrade_3", of which
        // only the first starts active. A lookup must therefore include the upgrade level to reach
        // the intended copy.
        engine::Json inside = {
            {{"name", "nurse"},
             {"components",
              {{{"type", "Animator"},
                {"default_state", "Nurse_Idle"},
                {"states",
                 {{{"name", "Nurse_Idle"}, {"length", 1}},
                  {{"name", "Nurse_Idle_to_typing"}, {"length", 1}},
                  {{"name", "Nurse_Activity"}, {"length", 1}},
                  {{"name", "typing_to_Nurse_Idle"}, {"length", 1}}}}}}}},
            {{"name", "doctor"},
             {"children",
              {{{"name", "hand_full_anim"}, {"children", {{{"name", "anim_1"}}, {{"name", "anim_2"}}}}}}}},
            {{"name", "Door"}, {"position", {-6, 2, 0}}},
            {{"name", "Exit_Btn"}, {"position", {-8, 4, 0}}, {"components", {collider()}}},
            {{"name", "1"}, {"position", {-1, 2, 0}}, {"components", {collider()}}},
            spot_json(10, room, -2),
            spot_json(20, room, 0),
            spot_json(30, room, 2),
            spot_json(40, room, 4),
            {{"name", "upgrade_1"}, {"children", {shelf_json(shelf, room)}}},
            {{"name", "upgrade_2"}, {"active", false}, {"children", {shelf_json(shelf, room)}}},
            {{"name", "upgrade_3"}, {"active", false}, {"children", {shelf_json(shelf, room)}}},
        };
        // The interior starts closed: its contents and the intensive-care door are inactive, and
        // the door's collider and sprites are disabled too. The route holder is a sibling of
        // "room_inside", so it does not go inactive with the contents.
        return {{"name", "room_interior_" + std::to_string(room)},
                {"children",
                 {{{"name", "room_inside"}, {"active", false}, {"children", inside}},
                  {{"name", "ICU_Enter"},
                   {"active", false},
                   {"components", {collider(false)}},
                   {"children",
                    {{{"name", "bar_base"},
                      {"components", {{{"type", "Sprite"}, {"enabled", false}}}},
                      {"children", {{{"name", "FrontBar"}, {"components", {{{"type", "Sprite"}, {"enabled", false}}}}}}}},
                     {{"name", "Alert"}, {"components", {{{"type", "Sprite"}, {"enabled", false}}}}}}}},
                  {{"name", "Doctor_WaypointHolder"}}}}};
    }

    // The object name and cust_name are the same string, so one name finds both the object and its
    // record. The "2D" branch with the request picture starts hidden, and the spelling
    // "resuest2D_bar" is part of the path to it.
    static engine::Json patient_json(const std::string& name) {
        return {{"name", name},
                {"position", {6, -3, 0}},
                {"components", {{{"type", "Hospital2_customer"}, {"cust_name", name}}}},
                {"children",
                 {{{"name", "img"}},
                  {{"name", "2D"},
                   {"active", false},
                   {"children",
                    {{{"name", "walk2D"}},
                     {{"name", "resuest2D_bar"},
                      {"children",
                       {{{"name", "request_bg"},
                         {"children", {{{"name", "request_item"}, {"components", {sprite()}}}}}}}}}}}}}}};
    }
};

}  // namespace game::testing

// The second hospital's level scene: it loads and runs headless, holds every object the level's
// components look up by name or path, and keeps the layout rules those lookups rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/collider.h"
#include "engine/component.h"
#include "engine/object.h"
#include "level/hospital2_customer_manager.h"
#include "level/hospital2_level_manager.h"
#include "level/hospital2_player.h"
#include "level/item_number.h"
#include "level/pending_components.h"
#include "visits/way_point.h"
#include "hospital2_scene_fixture.h"

namespace game::testing {
namespace {

using Hospital2Scene = Hospital2SceneFixture;

TEST_F(Hospital2Scene, LoadsAndRunsHeadlessWithEveryComponentTypeKnown) {
    load();
    EXPECT_EQ(world->scene_name(), "hospital2_gameplay");
    run(5.0);
    // Every component of the scene has a type the registry knows (stand-ins included).
    for (const std::string& name : stand_in_types_of(*world))
        EXPECT_NE(std::find(PendingComponents::names().begin(), PendingComponents::names().end(), name),
                  PendingComponents::names().end());
    // The play-state record and the customer manager are the real ones.
    ASSERT_NE(world->find("Player"), nullptr);
    EXPECT_NE(world->find("Player")->get_component<Hospital2_player>(), nullptr);
    EXPECT_NE(world->find("customer_manager")->get_component<Hospital2_customer_manager>(), nullptr);
}

TEST_F(Hospital2Scene, ThePatientsOfTheOpeningRunComeInAtTheEntrance) {
    load();
    // The first spawn waits 3 or 4 seconds; the patient is looked at as it appears, before it
    // walks on toward the desk.
    engine::Object* first = nullptr;
    for (int i = 0; i < static_cast<int>(4.1 / FRAME) && !first; ++i) {
        world->step(FRAME);
        first = world->find("cust1");
    }
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->tag(), "customer");
    EXPECT_NEAR(first->position().x, 8.3f, 1e-4);
    EXPECT_NEAR(first->position().y, -3.1f, 1e-4);
}

// Every object, child and route point that the second hospital's level components look up, by
// the path they use (its first name is found anywhere in the scene).
const char* const NAMED_PATHS[] = {
    // Roots found by name.
    "customer_manager", "Player", "WaypointsHolder", "UI Root", "tutorial", "room_black_screen", "rooms",
    "room_interior", "floor_Counters", "sofa", "receptionist", "player_cart_panel", "mini_games", "alert_sound",
    // Play-state record and nurse.
    "Player/p_img", "Player/p_img/cart", "Player/hand_full_anim/anim_1", "Player/hand_full_anim/anim_2",
    // Reception desk and chairs.
    "decorations/carpet/Sitting_pos_1", "decorations/carpet/Sitting_pos_2", "decorations/carpet/Sitting_pos_3",
    "decorations/carpet/Sitting_pos_4", "decorations/carpet/Sitting_pos_5",
    // Patients' route points of the hall.
    "way 0_1", "way 00_1", "way 0", "way 0_2", "way 0_3", "way 6", "way 5", "way 4", "way 3", "way 2", "way 1",
    "way 00", "way Exit", "way Exit 0", "way Exit 1", "way 3_1", "way 3_2", "way 30", "way 31",
    "way R_1", "way R_2", "way R_3", "way R_4", "way R_5",
    "way 1_1", "way 2_1", "way 1_aaa", "way 1_bbb", "way 1_2", "way 2_2", "way 1_ccc", "way 1_ddd",
    "way 11", "way 12", "way 16", "way 17", "way 111", "way 112", "way 116", "way 117",
    // Lift doors.
    "left_down1/l_r_side", "left_down1/l_l_side", "left_up1/lp_l_side", "left_up1/lp_r_side",
    "right_down/r_r_side", "right_down/r_l_side", "right_up2/rp_l_side", "right_up2/rp_r_side",
    // Rooms with their looks and selection marks.
    "rooms/room11", "rooms/room12", "rooms/room16", "rooms/room17",
    "rooms/room11/upgrade1/door/door_Close", "rooms/room11/upgrade2/door/door_Close",
    "rooms/room11/upgrade3/door/door_Close", "rooms/room12/upgrade1/door/door_Close",
    "rooms/room16/upgrade2/door/door_Close", "rooms/room17/upgrade3/door/door_Close",
    "rooms/room12/room_grey", "rooms/room16/room_grey", "rooms/room17/room_grey",
    "rooms/room11/orderNumber", "rooms/room11/order_img", "rooms/room11/Alert", "rooms/room11/not_empty_screen",
    "rooms/room11/entry_arrow", "rooms/room17/not_empty_screen", "rooms/room16/entry_arrow",
    // Counters, machines, cash desk and sofas.
    "floor_Counters/Food1", "floor_Counters/Food2", "floor_Counters/Food3", "floor_Counters/Food4",
    "floor_Counters/Food5", "floor_Counters/Food1/upgrade1/item", "floor_Counters/Food2/upgrade3/item",
    "floor_Counters/Food3/upgrade2/item", "floor_Counters/Food4/upgrade3/item", "floor_Counters/Food5/upgrade2/item",
    "floor_Counters/Food1/orderNumber", "floor_Counters/Food1/order_img", "floor_Counters/Food4/light",
    "floor_Counters/Food3/Shell4", "floor_Counters/Exit_reception", "floor_Counters/Exit_reception/request_bg",
    "floor_Counters/Exit_reception/Exitreceptionist", "floor_Counters/Exit_reception/coin_place",
    "sofa/sofa30", "sofa/sofa31", "sofa30/sittingPosition", "sofa31/sittingPosition", "sofa/sofa30/orderNumber",
    "sofa/sofa31/order_img", "sofa/sofa30/upgrade1", "sofa/sofa30/upgrade2", "sofa/sofa31/upgrade3",
    // The nurse's holder groups, hubs, stops and lift points.
    "waypoint_holder_bottom_Left", "waypoint_holder_bottom_Right", "waypoint_holder_bottom2",
    "waypoint 0", "waypoint 1_1", "waypoint 3_1", "waypoint 3_2", "waypoint 4", "waypoint 5", "waypoint 6",
    "waypoint 1", "waypoint 2", "waypoint 3", "waypoint 30", "waypoint 31",
    "waypoint 2_1", "waypoint 1_aaa", "waypoint 1_bbb", "waypoint 1_2", "waypoint 2_2", "waypoint 1_ccc",
    "waypoint 1_ddd",
    // Room interiors.
    "room_interior/room_interior_11", "room_interior/room_interior_12", "room_interior/room_interior_16",
    "room_interior/room_interior_17",
    "room_interior/room_interior_11/room_inside", "room_interior/room_interior_11/ICU_Enter",
    "room_interior/room_interior_12/ICU_Enter/bar_base", "room_interior/room_interior_16/ICU_Enter/bar_base/FrontBar",
    "room_interior/room_interior_17/ICU_Enter/Alert", "room_interior/room_interior_11/Doctor_WaypointHolder",
    "room_inside/Door", "room_inside/nurse", "room_inside/doctor", "room_inside/Table_Sitting",
    "room_inside/LeftChair_Sitting", "room_inside/RightChair_Sitting", "room_inside/BedChair",
    "room_inside/1", "room_inside/10", "room_inside/20", "room_inside/30", "room_inside/40",
    "room_inside/10/order_img/orderNumber", "room_inside/30/order_img", "room_inside/Exit_Btn",
    "room_inside/Exit_Btn/Alert", "room_inside/Doctor_cart_panel", "room_inside/Doctor_cart_panel/cart_item1/base1",
    "room_inside/Doctor_cart_panel/cart_item1/Cross", "room_inside/Doctor_cart_panel/cart_item2/base2",
    "room_inside/Doctor_cart_panel/cart_item2/Cross",
    "room_inside/doctor/walk", "room_inside/doctor/Side_idle", "room_inside/doctor/Side_idle/eye",
    "room_inside/doctor/Side_idle/glass", "room_inside/doctor/Back_idle", "room_inside/doctor/hand_full_anim/anim_1",
    "room_inside/doctor/hand_full_anim/anim_2",
    "room_interior/room_interior_11/room_inside/upgrade_1/11",
    "room_interior/room_interior_11/room_inside/upgrade_3/13/item",
    "room_interior/room_interior_12/room_inside/upgrade_2/24/available_item/amount",
    "room_interior/room_interior_17/room_inside/upgrade_1/35/order_img/orderNumber",
    "room_interior/room_interior_16/room_inside/upgrade_3/46/item",
    "room_interior/room_interior_16/room_inside/upgrade_1/41",
    // The shared interior points of patients and doctors.
    "way_room1 100", "way_room1 0", "way_room1 1", "way_room1 2", "way_room1 3", "way_room1 5", "way_room1 8",
    "way_room1 9", "way_room1 10", "way_room1 18", "way_room1 19", "way_room1 20", "way_room1 29",
    "way_room1 30", "way_room1 38", "way_room1 39", "way_room1 40",
    "waypoint_room1 1", "waypoint_room1 2", "waypoint_room1 3", "waypoint_room1 4", "waypoint_room1 8",
    "waypoint_room1 9", "waypoint_room1 10", "waypoint_room1 19", "waypoint_room1 20", "waypoint_room1 29",
    "waypoint_room1 30", "waypoint_room1 39", "waypoint_room1 40", "waypoint_room1 50",
    // Templates.
    "bar_templates/CustomerBar", "bar_templates/CustomerBar/FrontBar", "bar_templates/CustomerBar2D/FrontBar",
    "patient_kari/img", "patient_kari/img/shadow", "patient_kari/img/eye", "patient_kari/sitting_anim/sitting_anim",
    "patient_kari/back_sitting_anim", "patient_kari/resuest_bar/request_bg", "patient_kari/resuest_bar/request_item",
    "patient_kari/2D/walk2D", "patient_kari/2D/walk2D/shadow", "patient_kari/2D/Side_idle",
    "patient_kari/2D/Sitting2D/eye_blink", "patient_kari/2D/Bedchar2D",
    "patient_kari/2D/resuest2D_bar/request_bg/request_item", "patient_grant/2D/Sitting2D/glass",
    // In-level screen.
    "UI Root/pause_panel", "UI Root/money_bg/money_label", "UI Root/time_bg/time_label", "UI Root/pause_btn",
    "UI Root/brief_panel", "UI Root/Close_Stand", "UI Root/Hospital_Close_prompt", "UI Root/sprite_no_touch",
    "sprite_no_touch_top", "fail_prompt/no_touch", "comp_prompt1/no_touch", "comp_prompt2/no_touch",
    "comp_prompt3/no_touch", "excellent_particle/particle_show",
    "level_complete_panel/Panel/earning_value", "level_complete_panel/Panel/bonus_value",
    "level_complete_panel/Panel/lost_value", "level_complete_panel/Panel/served_value",
    "level_complete_panel/Panel/star1", "level_complete_panel/Panel/star2", "level_complete_panel/Panel/star3",
    "level_complete_panel/Panel/next_level", "level_fail_panel/Panel/earning_value", "level_fail_panel/Panel/star3",
    "rate_us_prompt_new/Panel", "rate_us_prompt_new/Panel/rate_yes/Label2", "brief_panel/Panel/target_value",
    "brief_panel/Panel/customer_value", "rate_us_submit_prompt/Panel/rate_submit/feedBackText", "rate_us_submit_prompt/Panel/mail_box/Label",
    "UI Root/coin_animation", "UI Root/ICUBonus_coin_animation",
    "player_cart_panel/cart_panel1/cart_item3/base3", "player_cart_panel/cart_panel2/cart_item4/Cross",
    "player_cart_panel/cart_panel3/cart_item5/base5", "player_cart_panel/cart_panel3/cart_item1/Cross",
    // Mini-games.
    "mini_games/mini_game11", "mini_games/mini_game16", "mini_games/mini_game17", "mini_game11/Game_name",
    "mini_game11/Base_2/bandage_1", "mini_game11/skin/single_1_wound", "mini_game11/skin/circle_2_wound",
    "mini_game11/skin/squre_3_wound", "mini_game11/skin/cross_4_wound/Pop_up_Paticle",
    "mini_game17/Hesder_Panel/Header/Game_name", "mini_game16/Game_name", "mini_game12/Base_2",
    "mini_game12/skin", "mini_game17/Hesder_Panel/Header", "Wire_1", "Wire_2", "Wire_3", "Bubbles_07",
    "Hearts_02", "Germ_3", "Star_particle", "Injection_Implode_particle",
    // Tutorial steps.
    "tutorial/tut_1", "tutorial/tut_2", "tutorial/tut_3", "tutorial/tut_4", "tutorial/tut_5", "tutorial/tut_6",
    "tutorial/tut_7", "tutorial/tut_7/call_out", "tutorial/tut_8", "tutorial/tut_9", "tutorial/tut_9_1",
    "tutorial/tut_9_2", "tutorial/tut_9_3", "tutorial/tut_10", "tutorial/tut_11", "tutorial/tut_12",
    "tutorial/tut_13", "tutorial/tut_14", "tutorial/tut_15", "tutorial/tut_16", "tutorial/tut_16_1",
    "tutorial/tut_17", "tutorial/tut_18", "tutorial/tut_19", "tutorial/tut_20", "tutorial/tut_21",
    "tutorial/tut_22", "tutorial/tut_23", "tutorial/tut_24", "tutorial/tut_collectMoney", "tutorial/tut_tapKey",
    "tutorial/tut_Tankyou_Panel/black_screen",
};

TEST_F(Hospital2Scene, HoldsEveryPathTheLevelLooksUp) {
    load();
    std::vector<std::string> missing;
    for (const char* path : NAMED_PATHS)
        if (!find_anywhere(path)) missing.push_back(path);
    EXPECT_TRUE(missing.empty()) << "missing: " << ::testing::PrintToString(missing);
}

TEST_F(Hospital2Scene, NamesFoundByAGlobalLookupAreUnique) {
    load();
    for (const char* name : {"room_black_screen", "Player", "customer_manager", "UI Root", "tutorial", "rooms",
                             "sofa30", "sofa31", "Food1", "Food2", "Food3", "Food4", "Food5", "room11", "room12",
                             "room16", "room17", "receptionist", "sprite_no_touch_top", "way 0", "way 1_1",
                             "way 2_1", "way Exit", "waypoint 1_1", "waypoint 4", "waypoint 30", "way 11"})
        EXPECT_EQ(count_named(name), 1) << name;
}

TEST_F(Hospital2Scene, InteriorPointsStayActiveWhileEveryInteriorIsClosed) {
    load();
    for (int n : {11, 12, 16, 17}) {
        engine::Object* inside = find_anywhere("room_interior_" + std::to_string(n) + "/room_inside");
        ASSERT_NE(inside, nullptr);
        EXPECT_FALSE(inside->active_self()) << n;
    }
    // Walkers find their points among the active objects only.
    for (const char* name : {"way_room1 100", "way_room1 3", "way_room1 40", "waypoint_room1 1", "waypoint_room1 50",
                             "waypoint_room1 39"})
        EXPECT_TRUE(wayPoint::named(*world, name)) << name;
}

// Inside a holder group every whole number between two stops is a stop of that group, and no
// station carries the number 19, which would block the nurse for the rest of the level.
TEST_F(Hospital2Scene, NurseStopsAreConsecutiveInEachGroupAndNoneIs19) {
    load();
    for (const char* group_name : {"waypoint_holder_bottom_Left", "waypoint_holder_bottom_Right", "waypoint_holder_bottom2"}) {
        engine::Object* group = world->find(group_name);
        ASSERT_NE(group, nullptr) << group_name;
        std::vector<int> stops;
        for (auto& child : group->children()) {
            const std::string& name = child->name();
            const std::string rest = name.substr(std::string("waypoint ").size());
            if (!rest.empty() && std::all_of(rest.begin(), rest.end(), ::isdigit)) stops.push_back(std::stoi(rest));
        }
        ASSERT_FALSE(stops.empty()) << group_name;
        const auto [lo, hi] = std::minmax_element(stops.begin(), stops.end());
        for (int n = *lo; n <= *hi; ++n)
            EXPECT_NE(std::find(stops.begin(), stops.end(), n), stops.end()) << group_name << " lacks waypoint " << n;
    }
    // Every station's nurse stop exists, and it lies in a holder group.
    for (const char* station : {"Food1", "Food2", "Food3", "Food4", "Food5", "sofa30", "sofa31"}) {
        engine::Object* stop = world->find("waypoint " + std::to_string(item_counter_number(station)));
        ASSERT_NE(stop, nullptr) << station;
        EXPECT_EQ(stop->parent()->name().rfind("waypoint_holder_", 0), 0u) << station;
    }
    for (const char* name : {"Food19", "sofa19", "room19", "waypoint 19"}) EXPECT_EQ(count_named(name), 0) << name;
}

// The downward lift ride starts at "way 2_1" only when the next point is "way 1_1": every route
// back from a room walks its wing down to the wing's first point, so that point is "way 2_1",
// and every room's door is in the same wing.
TEST_F(Hospital2Scene, TheUpperWingStartsAtTheLiftAndHoldsEveryDoor) {
    load();
    engine::Object* door = world->find("way 11");
    ASSERT_NE(door, nullptr);
    engine::Object* wing = door->parent();
    ASSERT_GT(wing->child_count(), 0u);
    EXPECT_EQ(wing->child(0)->name(), "way 2_1");
    for (int n : {11, 12, 16, 17}) {
        engine::Object* d = world->find("way " + std::to_string(n));
        ASSERT_NE(d, nullptr) << n;
        EXPECT_EQ(d->parent(), wing) << n;
        EXPECT_NE(world->find("way 1" + std::to_string(n)), nullptr) << n;
    }
}

// The nurse starts on the first point of her first route, and her route builder's first route
// holds that point.
TEST_F(Hospital2Scene, TheNurseStandsOnHerStartPoint) {
    load();
    engine::Object* start = world->find("waypoint 3_2");
    ASSERT_NE(start, nullptr);
    const engine::Vec3 nurse = world->find("Player")->position();
    EXPECT_NEAR(nurse.x, start->position().x, 1e-4);
    EXPECT_NEAR(nurse.y, start->position().y, 1e-4);
}

// Pictures are named by what they show: the request pictures by counter number or treatment
// spot (items first, in counter order, then the four spots), the digits by their number.
TEST_F(Hospital2Scene, PictureListsFollowTheirNamingRules) {
    home_script::mode1_level_no = 25;  // levels up to 24 drop a template of some kinds at the start
    load();
    auto* manager = world->find("customer_manager")->get_component<Hospital2_customer_manager>();
    ASSERT_NE(manager, nullptr);
    const std::vector<std::string>& pictures = manager->total_food_sprite;
    ASSERT_EQ(pictures.size(), 28u);
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(pictures[n - 1], std::to_string(n)) << "a station's picture is its number minus 1";
    const std::vector<std::string> spots(pictures.begin() + 24, pictures.end());
    EXPECT_EQ(spots, (std::vector<std::string>{"10", "20", "30", "40"}));
    // No item picture may be named like a spot, or a spot would show an item.
    for (int i = 0; i < 24; ++i) EXPECT_TRUE(std::find(spots.begin(), spots.end(), pictures[i]) == spots.end());
    for (const auto* list : {&manager->total_food_sprite2, &manager->total_food_sprite3, &manager->total_food_sprite4})
        EXPECT_EQ(*list, spots);
    ASSERT_GT(manager->counting.size(), 10u);
    for (std::size_t n = 0; n < manager->counting.size(); ++n) EXPECT_EQ(manager->counting[n], std::to_string(n));
    // Kinds 1 and 3 need two templates at least: levels up to 24 drop the last one.
    EXPECT_GE(manager->normal_customer.size(), 2u);
    EXPECT_GE(manager->couple_cutsomers.size(), 2u);
    EXPECT_GE(manager->normal_sofa.size(), 1u);
    EXPECT_GE(manager->old_patient.size(), 1u);
    // The level manager's disease pictures are the rooms in table order.
    auto* levels = world->find("customer_manager")->get_component<Hospital2_level_manager>();
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(levels->DiseaseType, (std::vector<std::string>{"11", "12", "17", "16"}));
}

// Every look stage of a counter holds one "item" per serving the service data gives at that
// item level, so the visible items and the counter's count agree.
TEST_F(Hospital2Scene, CounterStagesHoldTheirServings) {
    load();
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"Food1", {3, 6, 9}}, {"Food2", {3, 6, 9}}, {"Food3", {1, 2, 2}}, {"Food4", {1, 2, 2}}, {"Food5", {3, 6, 9}}};
    for (const auto& [name, servings] : cases) {
        engine::Object* counter = find_anywhere(std::string("floor_Counters/") + name);
        ASSERT_NE(counter, nullptr) << name;
        for (int level = 1; level <= 3; ++level) {
            engine::Object* stage = counter->find_child("upgrade" + std::to_string(level));
            ASSERT_NE(stage, nullptr) << name << " " << level;
            int items = 0;
            for (auto& c : stage->children()) items += c->name() == "item";
            EXPECT_EQ(items, servings[level - 1]) << name << " stage " << level;
        }
    }
}

}  // namespace
}  // namespace game::testing

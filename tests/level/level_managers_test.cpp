// The level managers as components: loading a level into the record and pools without any
// scene data (as the one on "Engine" does), the first level's tutorial order, the disease
// pictures, and level numbers that lie outside the tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/settings_store.h"
#include "engine/world.h"
#include "level/hospital2_level_manager.h"
#include "level/hospital_level_manager_lunvek.h"
#include "level/tutorial_flags.h"

namespace game {
namespace {

// Both managers sit on the one object named "Engine", so a test can load either hospital's levels
// in the same world. Each test gets a fresh fixture, and with it a new world and new managers.
class LevelManagers : public ::testing::Test {
protected:
    void SetUp() override {
        engine::set_log_to_stderr(false);
        // The settings live in memory, so tutorial flags set by one test are not there for the
        // next.
        world.set_prefs(engine::SettingsStore::in_memory());
        engine::Object* engine_object = world.create_object("Engine");
        second = engine_object->add_component<Hospital2_level_manager>();
        first = engine_object->add_component<Hospital_Level_manager_lunvek>();
    }
    engine::World world;
    Hospital2_level_manager* second = nullptr;
    Hospital_Level_manager_lunvek* first = nullptr;
};

TEST_F(LevelManagers, TheSecondHospitalsManagerLoadsALevelWithoutSceneData) {
    second->level_details(50);
    EXPECT_EQ(second->total_customer, 20);
    EXPECT_EQ(second->level_time, 430);
    EXPECT_EQ(second->max_money, 1981);
    EXPECT_EQ(second->level_target, 1386);
    EXPECT_EQ(second->DiseaseType, (std::vector<std::string>{"11", "12", "17", "16"}));
    // Room numbers count from 1, so room 3 reads the third of the four entries. Rooms 0 and 5 lie
    // on either side of the list and give an empty string.
    EXPECT_EQ(second->disease_of_room(3), "17");
    EXPECT_EQ(second->disease_of_room(0), "");
    EXPECT_EQ(second->disease_of_room(5), "");
    EXPECT_EQ(second->custType.size(), second->R_T_O.size());

    // A second load replaces the pools rather than adding to them.
    second->level_details(2);
    EXPECT_EQ(second->total_customer, 3);
    EXPECT_EQ(second->R_T_O.size(), 3u);
    EXPECT_EQ(second->room1_custItemNO.size(), 3u);
}

TEST_F(LevelManagers, TheFirstLevelsTutorialKeepsTheTablesPatientOrder) {
    world.prefs().set_int(TutorialFlags::IS_HOSPITAL_TUTORIAL, 1);
    world.prefs().set_int(TutorialFlags::IS_TUTO_LEVEL_1, 1);
    // Three entries have six orders, so a single load could show the table's order by luck. Five
    // equal loads make that very unlikely.
    for (int run = 0; run < 5; ++run) {
        second->level_details(1);
        EXPECT_EQ(second->R_T_O, (std::deque<std::string>{"1,1,1", "1,3,3", "1,4,2"}));
        // Each number here is the middle one of the R_T_O entry at the same index, so both pools
        // must keep the same order.
        EXPECT_EQ(second->custType, (std::deque<int>{1, 3, 4}));
    }
    // IS_HOSPITAL_TUTORIAL stays at 1, so clearing this flag alone must be enough for the order to
    // be drawn.
    world.prefs().set_int(TutorialFlags::IS_TUTO_LEVEL_1, 0);
    bool shuffled = false;
    // A draw may give the table's order again, so the loop loads up to twenty times and stops at
    // the first different order.
    for (int run = 0; run < 20 && !shuffled; ++run) {
        second->level_details(1);
        shuffled = second->R_T_O != std::deque<std::string>{"1,1,1", "1,3,3", "1,4,2"};
    }
    EXPECT_TRUE(shuffled) << "outside the tutorial the order is drawn";
}

TEST_F(LevelManagers, NoLevelNumberReadsPastATable) {
    for (int level : {0, -3, 51, 999}) {
        SCOPED_TRACE(level);
        second->level_details(level);
        EXPECT_GT(second->total_customer, 0) << "the nearest level of the table";
    }
    // Level 51 gives the 20 customers of level 50, the last level of this table.
    second->level_details(51);
    EXPECT_EQ(second->total_customer, 20);
    // This manager does not fall back to the nearest level: outside its range it leaves the pools
    // empty.
    for (int level : {0, 81, 1000}) {
        SCOPED_TRACE(level);
        first->level_details(level);
        EXPECT_EQ(first->total_customer, 0);
        EXPECT_TRUE(first->custType.empty());
        EXPECT_TRUE(first->DiseaseType.empty());
    }
    EXPECT_EQ(first->custItemNO_XRay, (std::vector<std::string>{"Food10"})) << "level 1000 still offers the X-ray";
}

TEST_F(LevelManagers, TheFirstHospitalsDiseasesArePicturesNamedByTheirRooms) {
    first->level_details(80);
    EXPECT_EQ(first->total_customer, 50);
    EXPECT_EQ(first->level_target, 4640);
    std::map<std::string, int> pictures;
    // Counting by name keeps the check independent of the order in which the diseases were drawn.
    for (const std::string& picture : first->DiseaseType) pictures[picture] += 1;
    // Level 80: teeth 7, lungs 7, kidney 7, brain 7, X-ray 15, heart 7.
    EXPECT_EQ(pictures, (std::map<std::string, int>{{"11", 7}, {"12", 7}, {"14", 7}, {"16", 7}, {"18", 7}, {"19", 15}}));
    // The counts add up to 5 x 7 + 15 = 50, one picture for each patient.
    EXPECT_EQ(first->custType.size(), 50u);
    EXPECT_EQ(first->custItemNO_Unlimited, (std::vector<std::string>{"Food4", "Food5"}));

    // The scene may name the pictures otherwise; the pools follow.
    first->brain_Disease = "brain";
    // The picture name is read while the level loads, so it has to be set before this call. Level
    // 12 has two brain patients.
    first->level_details(12);
    EXPECT_EQ(std::count(first->DiseaseType.begin(), first->DiseaseType.end(), "brain"), 2);
}

}  // namespace
}  // namespace game

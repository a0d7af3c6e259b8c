// Both hospitals' level scenes draw the carpet, the entry floor and the reception at the level
// the player has bought for them on the upgrade screen, and a new player's at level 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/draw_list.h"
#include "engine/settings_store.h"
#include "level/hospital2_scene_fixture.h"

namespace game::testing {
namespace {

// The helpers work as a pair: open builds a world whose scene is loaded at a stored level, and
// drawn_pictures turns what that world would draw into a list of names. The test then compares
// names, so open has to come first for a given case.
class LevelDecorationsScene : public SceneFixture {
protected:
    // A fresh world on the scene, as a test of its own would have it.
    void open(const std::string& scene, const std::string& key, int stored) {
        // The settings belong to the new world and must be filled in before the scene loads,
        // because the scene is expected to come up at the stored level.
        fresh_world();
        world->set_prefs(engine::SettingsStore::in_memory());
        world->set_scenes_dir(hospital2_source_root() / "scenes");
        world->prefs().set_int("isHospitalTutorial", 0);
        world->prefs().set_int("is_tuto_Level_1", 0);
        // A level of 0 leaves the key out altogether instead of storing a zero, which is the state
        // of a player who has bought nothing.
        if (stored > 0) world->prefs().set_int(key, stored);
        auto r = world->load_scene_now(scene);
        // A fatal assertion needs a function that returns void, so open cannot hand back a result.
        ASSERT_TRUE(r.ok()) << r.error();
        step();
    }
    std::vector<std::string> drawn_pictures() {
        engine::DrawList list;
        list.rebuild(*world);
        std::vector<std::string> names;
        // Repeated names are kept, so a picture drawn twice shows up as a count of 2.
        for (const auto& item : list.items())
            if (item.kind == engine::DrawKind::Sprite) names.push_back(item.name);
        return names;
    }
};

TEST_F(LevelDecorationsScene, BoughtStepsShowAtTheirLevelInBothHospitals) {
    struct Case {
        const char* scene;
        const char* key;
        int stored;  // 0: nothing bought yet, the key is missing
        const char* shown;
        std::vector<const char*> not_shown;
        // The level expected in the settings after loading. It equals the stored one, except that
        // a missing key is expected to read 1 afterwards.
        int key_after;
    } cases[] = {
        {"hospital2_gameplay", "Hospital2carpet_upgrade", 2, "Carpet (level 2)", {"Carpet (level 1)", "Carpet (level 3)"}, 2},
        {"hospital2_gameplay", "Hospital2carpet_upgrade", 3, "Carpet (level 3)", {"Carpet (level 1)", "Carpet (level 2)"}, 3},
        {"hospital2_gameplay", "Hospital2entry_floor_upgrade", 4, "Entry floor (level 4)",
         {"Entry floor (level 1)", "Entry floor (level 2)", "Entry floor (level 3)"}, 4},
        {"hospital2_gameplay", "Hospital2reception_upgrade", 2, "Reception (level 2)", {"Reception (level 1)", "Reception (level 3)"}, 2},
        {"hospital2_gameplay", "Hospital2reception_upgrade", 0, "Reception (level 1)", {"Reception (level 2)", "Reception (level 3)"}, 1},
        {"lunvek_gameplay", "Hospitalcarpet_upgrade", 3, "Carpet (level 3)", {"Carpet (level 1)", "Carpet (level 2)"}, 3},
        {"lunvek_gameplay", "Hospitalentry_floor_upgrade", 2, "Entry floor (level 2)", {"Entry floor (level 1)", "Entry floor (level 3)"}, 2},
        {"lunvek_gameplay", "Hospitalreception_upgrade", 3, "Reception (level 3)", {"Reception (level 1)", "Reception (level 2)"}, 3},
        {"lunvek_gameplay", "Hospitalcarpet_upgrade", 0, "Carpet (level 1)", {"Carpet (level 2)", "Carpet (level 3)"}, 1},
    };
    // Each row gets its own world and settings, so a level stored for one row cannot leak into the
    // next.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " with " + c.key + " = " + std::to_string(c.stored));
        open(c.scene, c.key, c.stored);
        const std::vector<std::string> drawn = drawn_pictures();
        const std::string where = std::string(c.scene) + " with " + c.key + " = " + std::to_string(c.stored);
        // The count must be exactly 1: 0 means the picture is missing, 2 that it is drawn twice.
        EXPECT_EQ(std::count(drawn.begin(), drawn.end(), c.shown), 1) << where << ": " << c.shown;
        for (const char* other : c.not_shown)
            EXPECT_EQ(std::find(drawn.begin(), drawn.end(), other), drawn.end()) << where << ": " << other;
        EXPECT_EQ(world->prefs().get_int(c.key), c.key_after) << where;
    }
}

}  // namespace
}  // namespace game::testing

// The result buttons with the real boot scene: the persistent loading bar takes the level
// through the transition scene to the upgrade screen or home.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/label.h"
#include "hud_scene.h"
#include "shell/boot_fixture.h"
#include "shell/home_script.h"

namespace game::testing {
namespace {

// Runs the result buttons through real scene changes instead of a single level scene. A temporary
// folder combines links to the shipped scenes with two generated levels, and each world is pointed
// at it before the test boots to home.
class ResultButtonsSwitch : public BootFixture {
protected:
    // The scenes folder with the test levels, made once per test before its first world.
    void SetUp() override {
        namespace fs = std::filesystem;
        // The process id keeps test processes that run side by side from sharing, and deleting,
        // one another's folder.
        m_dir = fs::temp_directory_path() / ("wardshift-hud-switch-" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
        for (const auto& entry : fs::directory_iterator(source_root() / "scenes"))
            if (entry.path().extension() == ".json" && !fs::exists(m_dir / entry.path().filename()))
                fs::create_symlink(entry.path(), m_dir / entry.path().filename());
        write_level("hud_level_h2", hud_scene_json("Hospital2_UIManager", "Hospital2_level_manager",
                                                   "Hospital2_customer_manager", HudHospital<Hospital2_UIManager>::stations(),
                                                   HudHospital<Hospital2_UIManager>::food_counters(), true));
        write_level("hud_level_h1", hud_scene_json("Hospital_UIManager", "Hospital_Level_manager_lunvek",
                                                   "Hospital_customer_manager", HudHospital<Hospital_UIManager>::stations(),
                                                   HudHospital<Hospital_UIManager>::food_counters(), false));
        // Runs last, because the base set-up prepares the first world and that world already needs
        // the folder filled.
        BootFixture::SetUp();
    }
    // Each world (a test's, or a table row's from fresh_world()) reads that folder, with fresh statics.
    void prepare_world() override {
        // The base call comes first, since the lines below work on the world it prepares.
        BootFixture::prepare_world();
        reset_hud_statics();
        world->set_scenes_dir(m_dir);
        world->prefs().set_int("isHospitalTutorial", 0);
        world->prefs().set_int("is_tuto_Level_1", 0);
    }
    void finish_world() override {
        BootFixture::finish_world();
        // The screens' statics outlive the world, so they are cleared here too and do not leak
        // into the next world or test.
        reset_hud_statics();
    }
    void TearDown() override {
        BootFixture::TearDown();
        // Removes the links themselves and not the scene files they point to.
        std::filesystem::remove_all(m_dir);
    }

    // The level scene without its own loading panel: the boot scene's persistent one serves.
    void write_level(const std::string& name, engine::Json scene) {
        auto& objects = scene["objects"];
        for (auto it = objects.begin(); it != objects.end(); ++it)
            if ((*it)["name"] == "Loading_root") {
                // Erasing invalidates the iterator, so the loop has to stop here instead of
                // advancing it.
                objects.erase(it);
                break;
            }
        // The stream is a temporary: it is flushed and closed at the end of this statement, so the
        // file is complete when the function returns.
        std::ofstream(m_dir / (name + ".json")) << scene.dump();
    }

    // From home into the level, then to its result panel with a three-star total.
    template <class Screen>
    Screen* play_level_to_its_panel(const std::string& scene) {
        // Going through home first brings up the persistent loading bar that the level relies on,
        // as its own panel was cut out of the scene.
        boot_to_home();
        // The level number is a static that the level reads when it starts, so it is set before
        // the scene loads.
        home_script::mode1_level_no = 12;
        EXPECT_TRUE(world->load_scene_now(scene).ok()) << world->last_scene_error();
        frame();
        auto* screen = find("UI Root")->get_component<Screen>();
        EXPECT_NE(screen, nullptr);
        // The function returns a value, so it cannot use ASSERT. It reports the missing screen
        // above and hands back null, which the callers assert on.
        if (!screen) return nullptr;
        EXPECT_FALSE(shown("Loading_root/LoadingPanel"));
        // Any total earns three stars.
        screen->one_star_amount = screen->two_star_amount = screen->three_star_amount = 0;
        // Opens the panel directly. No patient has to leave and no result image is waited for.
        screen->after_shown_stop_timer();
        return screen;
    }

    std::filesystem::path m_dir;
};

// One button press: the message sent to the UI root, the scene it must end in, and the level it
// must store.
struct SwitchCase {
    const char* button;
    const char* target;
    int level_stored;  // the hospital's current-level key afterwards; 0: not written
};

TEST_F(ResultButtonsSwitch, SecondHospitalButtonsOpenTheUpgradeScreenOrHomeThroughTheLoadingBar) {
    const SwitchCase cases[] = {{"next_level", "Hospital_Mode2_Store", 13},
                                {"restart", "Hospital_Mode2_Store", 12},
                                {"home", "home", 0}};
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.button);
        fresh_world();
        ASSERT_NE(play_level_to_its_panel<Hospital2_UIManager>("hud_level_h2"), nullptr);
        // The panel has already stored the next level by the time it is open. Without the key, a 0
        // afterwards means that the button wrote nothing, and a 12 or 13 can only come from the
        // button.
        world->prefs().delete_key("current_level_mode1");
        find("UI Root")->send_message(c.button);
        frame();
        // One frame after the press the transition scene is up and the bar is showing; the target
        // follows later.
        EXPECT_EQ(world->scene_name(), "blank_scene_switch");
        EXPECT_TRUE(shown("Loading_root/LoadingPanel"));
        // The 3 seconds are how long to wait before giving up; the test itself demands less than
        // 2.
        const double took = run_until_scene(c.target, 3.0);
        EXPECT_EQ(world->scene_name(), c.target);
        EXPECT_LT(took, 2.0);
        EXPECT_EQ(world->prefs().get_int("current_level_mode1"), c.level_stored);
        // The requested scene name must be used up, or a later pass through the transition scene
        // could find the old one.
        EXPECT_TRUE(tarvex_engine::scene_load_name.empty());
    }
}

TEST_F(ResultButtonsSwitch, FirstHospitalNextLevelOpensItsOwnUpgradeScreen) {
    ASSERT_NE(play_level_to_its_panel<Hospital_UIManager>("hud_level_h1"), nullptr);
    // Remembered after the panel opened, to show that the first hospital's button leaves the other
    // hospital's level key alone.
    const int second_hospitals_level = world->prefs().get_int("current_level_mode1");
    find("UI Root")->send_message("next_level");
    run_until_scene("lunvek_store", 3.0);
    EXPECT_EQ(world->scene_name(), "lunvek_store");
    EXPECT_EQ(world->prefs().get_int("current_level_mode3"), 13);
    EXPECT_EQ(world->prefs().get_int("current_level_mode1"), second_hospitals_level);
    EXPECT_EQ(home_script::mode1_level_no, 13);
}

TEST_F(ResultButtonsSwitch, FirstHospitalButtonsOpenItsOwnUpgradeScreenOrHome) {
    const SwitchCase cases[] = {{"next_level", "lunvek_store", 13}, {"restart", "lunvek_store", 12}, {"home", "home", 0}};
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.button);
        fresh_world();
        ASSERT_NE(play_level_to_its_panel<Hospital_UIManager>("hud_level_h1"), nullptr);
        const int second_hospitals_level = world->prefs().get_int("current_level_mode1");
        // Same reason as in the second hospital's test: the panel wrote this key already, and the
        // home button must leave it missing.
        world->prefs().delete_key("current_level_mode3");
        find("UI Root")->send_message(c.button);
        frame();
        EXPECT_EQ(world->scene_name(), "blank_scene_switch");
        run_until_scene(c.target, 3.0);
        EXPECT_EQ(world->scene_name(), c.target);
        EXPECT_EQ(world->prefs().get_int("current_level_mode3"), c.level_stored);
        EXPECT_EQ(world->prefs().get_int("current_level_mode1"), second_hospitals_level);
        // Home has no briefing to read, so that row ends here.
        if (std::string(c.target) != "lunvek_store") continue;
        // The upgrade screen briefs the level the button chose, from the first hospital's table:
        // level 13 has 6 patients, 110 seconds and a 352-coin target; level 12 7, 140 and 390.
        const bool next = std::string(c.button) == "next_level";
        EXPECT_EQ(home_script::mode1_level_no, next ? 13 : 12);
        const auto text = [&](const char* label) {
            engine::Object* o = find(std::string("UI Root/briefing/Panel/") + label);
            // A missing object or label yields a text that matches no expected value, so the test
            // fails with a readable message instead of using a null pointer.
            auto* l = o ? o->get_component<engine::Label>() : nullptr;
            return l ? l->text() : std::string("(missing)");
        };
        EXPECT_EQ(text("level_no"), next ? "13" : "12");
        EXPECT_EQ(text("customer_value"), next ? "6" : "7");
        // 110 seconds read as 1:50 and 140 as 2:20, with no leading zero, unlike the clock inside
        // the level.
        EXPECT_EQ(text("Time_value"), next ? "1:50" : "2:20");
        EXPECT_EQ(text("target_value"), next ? "352" : "390");
    }
}

}  // namespace
}  // namespace game::testing

// A small level scene for the in-level screens, built in code for either hospital: "UI Root"
// with the screen and the objects it drives (coin counter, clock, result images and panels,
// blockers, coin templates), "Player" with its play-state record, nurse walker and picture,
// "customer_manager" with the level and customer managers, the stations, the tutorial's
// thank-you panel and a loading panel. A headless presentation runs tweens and animations;
// fake game services and a fake plug-in stand for the platform; the level's statics start as
// a fresh run has them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/collider.h"
#include "engine/component.h"
#include "engine/label.h"
#include "engine/object.h"
#include "engine/presentation.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "hud/hospital2_ui_manager.h"
#include "hud/hospital_ui_manager.h"
#include "level/hospital2_customer_manager.h"
#include "level/hospital2_level_manager.h"
#include "level/hospital_customer_manager.h"
#include "level/hospital_level_manager_lunvek.h"
#include "platform/config.h"
#include "platform/fake_android_bridge.h"
#include "platform/fake_game_services.h"
#include "platform/main_thread_queue.h"
#include "platform/services.h"
#include "support/scene_fixture.h"

namespace game::testing {

// A stand-in under the type name of a class written in another folder, with the few fields
// the screen reads and writes there: a visit holder's link to its patient, the nurse walker's
// stop flag, and the first hospital's level total.
class HudFakePart : public engine::Component {
public:
    engine::ObjectRef customer_parent;
    bool suspended = false;
    int player_collect_money = 0;

    HudFakePart() : HudFakePart("HudFakePart") {}
    explicit HudFakePart(const std::string& type_name);
    const engine::ComponentType& type() const override { return *m_type; }
    static void declare(engine::TypeBuilder<HudFakePart>& t);
    static HudFakePart* add_to(engine::Object& object, const std::string& type_name);

private:
    const engine::ComponentType* m_type;
};

// What differs between the hospitals' scenes.
template <class Screen>
struct HudHospital;

template <>
struct HudHospital<Hospital2_UIManager> {
    using Traits = Hospital2UiTraits;
    using CustomerManager = Hospital2_customer_manager;
    using LevelManager = Hospital2_level_manager;
    static constexpr const char* SCREEN = "Hospital2_UIManager";
    static constexpr const char* LEVEL_MANAGER = "Hospital2_level_manager";
    static constexpr const char* CUSTOMER_MANAGER = "Hospital2_customer_manager";
    static constexpr const char* HOLDER = "Hospital2_wayHolder";
    static constexpr const char* STAR_KEY = "mode1_level_star_key";
    static constexpr const char* UNLOCK_KEY = "mode1_level_unlock_key";
    static std::vector<std::string> stations();
    static std::vector<std::string> food_counters();
};

template <>
struct HudHospital<Hospital_UIManager> {
    using Traits = HospitalUiTraits;
    using CustomerManager = Hospital_customer_manager;
    using LevelManager = Hospital_Level_manager_lunvek;
    static constexpr const char* SCREEN = "Hospital_UIManager";
    static constexpr const char* LEVEL_MANAGER = "Hospital_Level_manager_lunvek";
    static constexpr const char* CUSTOMER_MANAGER = "Hospital_customer_manager";
    static constexpr const char* HOLDER = "Hospital_wayHolder";
    static constexpr const char* STAR_KEY = "mode3_level_star_key";
    static constexpr const char* UNLOCK_KEY = "mode3_level_unlock_key";
    static std::vector<std::string> stations();
    static std::vector<std::string> food_counters();
};

// The level a test plays.
struct LevelSetup {
    int level = 12;  // marks 600 / 800 / 950 with the record below
    int level_target = 300;
    int max_money = 1000;
    int level_time = 75;
    int patients = 10;
    bool tutorial = false;  // the first level's tutorial flags
};

// The scene as JSON, with the screen's type named by `screen` (the fake parts are added after
// loading). Shared with the scene switching test, which writes it as a file.
engine::Json hud_scene_json(const char* screen, const char* level_manager, const char* customer_manager,
                            const std::vector<std::string>& stations, const std::vector<std::string>& food_counters,
                            bool with_bonus_effect);

// Resets every static the screens and their neighbours keep between levels.
void reset_hud_statics();

template <class Screen>
class HudScene : public SceneFixture {
public:
    using Names = HudHospital<Screen>;
    using Traits = typename Names::Traits;
    using CustomerManager = typename Names::CustomerManager;

protected:
    void SetUp() override;
    void TearDown() override;
    void prepare_world() override;
    void release_world() override;
    void finish_world() override;

    // Loads the level and runs its first frame, in which everything starts.
    void load(LevelSetup setup = {});

    Screen& screen() { return *m_screen; }
    engine::Object* find(const std::string& path) const { return world->find_any(path); }
    bool shown(const std::string& path) const {
        engine::Object* o = find(path);
        return o && o->active_self();
    }
    std::string text(const std::string& path) const;
    bool collider_on(const std::string& path) const;
    std::string picture(const std::string& path) const;

    int level_total() { return screen().level_total(); }
    void set_level_total(int total) { screen().set_level_total(total); }
    engine::SettingsStore& prefs() { return world->prefs(); }

    // A character inside the hospital: a patient, or the companion of `parent`.
    engine::Object* add_patient(const std::string& name, engine::Object* parent = nullptr);
    // A touch where the object stands, then one frame.
    void tap(const std::string& path);

    std::unique_ptr<engine::Presentation> looks;
    platform::MainThreadQueue queue;
    platform::FakeGameServices game_services{queue};
    platform::FakeAndroidBridge bridge{queue};
    platform::Config config;
    HudFakePart* walker = nullptr;

private:
    Screen* m_screen = nullptr;
    platform::Services m_saved_services;
};

extern template class HudScene<Hospital2_UIManager>;
extern template class HudScene<Hospital_UIManager>;

using BothScreens = ::testing::Types<Hospital2_UIManager, Hospital_UIManager>;

// What each hospital's screen is expected to do, written out here and never read from the
// screen's own traits, so that a change there fails the tests that pin it.
struct ExpectedScreen {
    bool clock_sounds;                // the last eleven seconds and the time-out ask for sounds
    bool saves_at_all_done_end;       // a successful level asks for a save at its all-done end
    bool saves_at_result_panel;       // the result panel asks for a save
    bool button_sounds;               // the result buttons ask for their click sounds
    bool leaderboard_through_plugin;  // the leaderboard is reached through the Android plug-in
    const char* lifetime_coins_key;
    const char* current_level_key;
    int last_level;
    const char* store_scene;          // where the result buttons go back to
};

template <class Screen>
inline constexpr ExpectedScreen EXPECTED = {};
template <>
inline constexpr ExpectedScreen EXPECTED<Hospital2_UIManager> = {
    .clock_sounds = true,
    .saves_at_all_done_end = false,
    .saves_at_result_panel = true,
    .button_sounds = true,
    .leaderboard_through_plugin = false,
    .lifetime_coins_key = "Hospital2_Total_Earn_Coin",
    .current_level_key = "current_level_mode1",
    .last_level = 50,
    .store_scene = "Hospital_Mode2_Store",
};
template <>
inline constexpr ExpectedScreen EXPECTED<Hospital_UIManager> = {
    .clock_sounds = false,
    .saves_at_all_done_end = true,
    .saves_at_result_panel = false,
    .button_sounds = false,
    .leaderboard_through_plugin = true,
    .lifetime_coins_key = "Hospital_Total_Earn_Coin",
    .current_level_key = "current_level_mode3",
    .last_level = 80,
    .store_scene = "lunvek_store",
};

// Names the typed tests by hospital.
struct ScreenName {
    template <class T>
    static std::string GetName(int) {
        return std::is_same_v<T, Hospital2_UIManager> ? "SecondHospital" : "FirstHospital";
    }
};

}  // namespace game::testing

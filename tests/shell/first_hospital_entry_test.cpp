// The home screen's way into the first hospital: which level its button opens, from the first
// hospital's own progress only, and the press that takes the player to its upgrade screen.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/encodings.h"
#include "home_fixture.h"
#include "shell/first_hospital_entry.h"

namespace game::testing {
namespace {

// Levels are numbered from 1, so up_to(3) gives 1, 2, 3 and up_to(0) gives an empty list.
std::vector<int> up_to(int last) {
    std::vector<int> levels;
    for (int n = 1; n <= last; ++n) levels.push_back(n);
    return levels;
}

// The first hospital's unlock flags (80 of them) with the given levels open.
std::vector<bool> open_up_to(int last) {
    // Level n sits at index n - 1. The writes are unchecked, so last must not exceed 80.
    std::vector<bool> flags(80, false);
    for (int n = 1; n <= last; ++n) flags[static_cast<std::size_t>(n - 1)] = true;
    return flags;
}

// One row of the rule's table: what is stored, which levels are open, and the level that must come
// out. Rows that leave out flags get the full array of 80.
struct NextLevelCase {
    const char* what;
    std::optional<int> stored;  // "current_level_mode3"
    std::vector<int> open;      // the levels whose unlock flag is set
    int expected;
    std::size_t flags = 80;     // the length of the unlock array
};

TEST(FirstHospitalEntryRule, TheStoredLevelWhenOpenElseTheHighestOpenLevel) {
    // The stored level wins only if its own flag is set. With 9 stored and 1 to 5 open, flag index
    // 8 is false and the answer falls back to 5. With 7 stored and 1 to 5 and 9 open, the fallback
    // is 9, the highest open level, not the end of the unbroken run. Level 1 comes out even when
    // no flag is set.
    const NextLevelCase cases[] = {
        {"first run: nothing stored", std::nullopt, {}, 1},
        {"level 1 is always open", 1, {}, 1},
        {"after level 6's success", 7, up_to(7), 7},
        {"a level past the level map's 50", 55, up_to(55), 55},
        {"the last level", 80, up_to(80), 80},
        {"a stored level past the last", 81, up_to(80), 80},
        {"a stored level not yet open", 9, up_to(5), 5},
        {"no stored level, levels 1 to 12 open", std::nullopt, up_to(12), 12},
        {"a gap: 1 to 5 and 9 open", 7, {1, 2, 3, 4, 5, 9}, 9},
        {"a stored level below 1", 0, up_to(3), 3},
        {"a negative stored level, nothing open", -4, {}, 1},
        {"an array shorter than the levels", 3, up_to(3), 3, 3},
        {"a level beyond a short array", 5, up_to(3), 3, 3},
    };
    // The flags are a plain bool array, cleared for each row, because a span cannot view the
    // packed bits of a vector<bool>. The span is cut to c.flags, so a row with 3 flags and 5
    // stored must give 3 without reading further.
    for (const NextLevelCase& c : cases) {
        SCOPED_TRACE(c.what);
        bool flags[80] = {};
        for (int n : c.open) flags[n - 1] = true;
        EXPECT_EQ(FirstHospitalEntry::next_level(c.stored, std::span<const bool>(flags, c.flags)), c.expected);
    }
}

class FirstHospitalEntryHome : public HomeFixture {
protected:
    // Passing nullopt leaves the stored level unwritten, which is how a test gets unlocks without
    // a current level.
    void given_first_hospital(std::optional<int> current, const std::vector<bool>& unlocks) {
        if (current) world->prefs().set_int("current_level_mode3", *current);
        world->prefs().set_string("mode3_level_unlock_key", engine::encode_bool_array(unlocks));
    }
    std::string entry_level_text() const { return label_text("UI Root/first_hospital_btn/level_text"); }
};

TEST_F(FirstHospitalEntryHome, TheStoreKeepsTheFirstHospitalsProgressApartFromTheSeconds) {
    // The second hospital far ahead: its keys say nothing about the first hospital.
    given_unlocked_up_to(30);
    world->prefs().set_int("current_level_mode1", 27);
    given_tutorial_done();
    EXPECT_EQ(FirstHospitalEntry::next_level(world->prefs()), 1);

    given_first_hospital(14, open_up_to(14));
    EXPECT_EQ(FirstHospitalEntry::next_level(world->prefs()), 14);
    // The stored level is still 14 here, so the answer 1 shows that a stored level does not count
    // without a readable flag to back it.
    world->prefs().set_string("mode3_level_unlock_key", "not an array");
    EXPECT_EQ(FirstHospitalEntry::next_level(world->prefs()), 1) << "an unreadable array opens nothing past level 1";
}

// Progress is written before the boot, and the label is read once home is open. Success at level
// 22 stands as 23 stored with 23 levels open.
TEST_F(FirstHospitalEntryHome, TheButtonShowsTheLevelItOpens) {
    given_tutorial_done();
    boot_to_home();
    EXPECT_EQ(entry_level_text(), "Level 1");

    fresh_world();  // a later run, after level 22's success
    given_first_hospital(23, open_up_to(23));
    given_tutorial_done();
    boot_to_home();
    EXPECT_EQ(entry_level_text(), "Level 23");
}

TEST_F(FirstHospitalEntryHome, APressOpensTheFirstHospitalsUpgradeScreenAtItsNextLevel) {
    given_unlocked_up_to(30);
    world->prefs().set_int("current_level_mode1", 27);
    // With nothing stored and levels 1 to 4 open, the fallback must choose 4, and the press must
    // also write that 4 as the first hospital's current level.
    given_first_hospital(std::nullopt, open_up_to(4));
    given_tutorial_done();
    boot_to_home();
    run(1);  // the top bar is in

    ASSERT_TRUE(tap("UI Root/first_hospital_btn"));
    // The chosen level travels to the next scene in this static, whichever hospital it belongs to,
    // so it is checked again after the scene has changed.
    EXPECT_EQ(home_script::mode1_level_no, 4);
    EXPECT_EQ(world->prefs().get_int("current_level_mode3"), 4);
    EXPECT_EQ(world->prefs().get_int("current_level_mode1"), 27) << "the second hospital's level stays";
    EXPECT_EQ(tarvex_engine::scene_load_name, "lunvek_store");
    for (const char* hidden : {"UI Root/money_bg", "UI Root/diamond_bg", "UI Root/energy_bg", "UI Root/setting_btn_go",
                               "UI Root/leader_btn", "UI Root/achivement_btn", "UI Root/language_btn"})
        EXPECT_FALSE(shown(hidden)) << hidden;
    // The press only names the scene to load. The loading panel is expected one frame later, and
    // the switch itself gets up to three seconds.
    frame();
    EXPECT_TRUE(shown("Loading_root/LoadingPanel"));
    run_until_scene("lunvek_store", 3.0);
    EXPECT_EQ(world->scene_name(), "lunvek_store");
    EXPECT_EQ(home_script::mode1_level_no, 4);
}

TEST_F(FirstHospitalEntryHome, DuringTheHomeTutorialThePressEndsItLikeALevelPress) {
    boot_to_home();  // a first home visit: the tutorial flags are set
    const std::string tut = "UI Root/Tutorial/";
    EXPECT_FALSE(tap("UI Root/first_hospital_btn")) << "the welcome steps cover the hall";
    // The steps are dismissed in order, 1 to 3, and each tap must succeed; only then can the
    // hospital button behind them be pressed.
    for (int step = 1; step <= 3; ++step)
        ASSERT_TRUE(tap(tut + "tut_welcome" + std::to_string(step) + "/call_out/ok_btn")) << step;
    ASSERT_TRUE(tap("UI Root/first_hospital_btn"));
    // The press clears the home tutorial's flag alone. The separate level tutorial flag has to
    // stay at 1.
    EXPECT_EQ(world->prefs().get_int("isHome_tuto"), 0);
    EXPECT_EQ(world->prefs().get_int("isHospitalTutorial"), 1) << "the level tutorials still run";
    EXPECT_EQ(tarvex_engine::scene_load_name, "lunvek_store");
}

}  // namespace
}  // namespace game::testing

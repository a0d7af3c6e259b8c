// The bot's hand: what it counts as tappable in a level, that its touch lands where a finger on
// the object's collider would, and that its random taps are repeatable and paced like a hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/auto_player.h"
#include "app/headless_session.h"
#include "engine/collider.h"
#include "engine/log.h"
#include "engine/world.h"

namespace {

using app::AutoPlayer;

constexpr double DT = 1.0 / 60.0;

engine::Object* with_collider(engine::World& w, const std::string& name, engine::Vec3 pos, engine::Vec3 size,
                              engine::Object* parent = nullptr) {
    engine::Object* o = w.create_object(name, parent);
    o->set_local_position(pos);
    o->add_component<engine::BoxCollider2D>()->size = size;
    return o;
}

// A small level: two stations side by side, a room with a door, things a player cannot tap,
// the in-level screen's button and a mini-game on it, and a persistent object's button.
void build_level(engine::World& w) {
    with_collider(w, "left", {-3, 0, 0}, {1, 1, 1});
    with_collider(w, "right", {3, 0, 0}, {1, 1, 1});
    engine::Object* room = w.create_object("room");
    with_collider(w, "door", {0, 2, 0}, {1, 1, 1}, room);
    with_collider(w, "hidden", {0, -2, 0}, {1, 1, 1})->set_active(false);
    with_collider(w, "switched_off", {0, -3, 0}, {1, 1, 1})->get_component<engine::BoxCollider2D>()->set_enabled(false);
    w.create_object("no_collider");
    engine::Object* screen = w.create_object("UI Root");
    with_collider(w, "pause", {7, 4, 0}, {1, 1, 1}, screen);
    engine::Object* games = w.create_object("mini_games", screen);
    with_collider(w, "wound", {5, -4, 0}, {1, 1, 1}, w.create_object("skin_game", games));
    engine::Object* keeper = w.create_object("Engine");
    keeper->dont_destroy_on_load();
    with_collider(w, "quit", {-7, 4, 0}, {1, 1, 1}, keeper);
}

std::vector<std::string> names(const std::vector<engine::Object*>& objects) {
    std::vector<std::string> out;
    for (const engine::Object* o : objects) out.push_back(o->name());
    return out;
}

class AutoPlayerTest : public ::testing::Test {
protected:
    void SetUp() override { engine::set_log_to_stderr(false); }
};

TEST_F(AutoPlayerTest, TappableIsWhatThePlayerCanTapInTheLevelItself) {
    engine::World w;
    build_level(w);
    EXPECT_EQ(names(AutoPlayer::tappable(w)), (std::vector<std::string>{"left", "right", "door", "wound"}));
}

TEST_F(AutoPlayerTest, TouchLandsOnTheCollidersCentreNotTheObjectsPosition) {
    engine::World w;
    // The collider sits off its object, over empty floor; a neighbour covers the object's point.
    engine::Object* bed = with_collider(w, "bed", {2, 1, 0}, {0.5f, 0.5f, 1});
    bed->get_component<engine::BoxCollider2D>()->center = {2, 0, 0};
    with_collider(w, "neighbour", {2, 1, 0}, {1, 1, 1});
    w.step(DT);
    ASSERT_TRUE(AutoPlayer::touch(w, *bed));
    w.step(DT);
    EXPECT_EQ(w.last_tapped(), bed);

    bed->get_component<engine::BoxCollider2D>()->set_enabled(false);
    EXPECT_FALSE(AutoPlayer::touch(w, *bed)) << "no enabled collider, nothing to touch";
    EXPECT_TRUE(w.input().touches().empty());
}

TEST_F(AutoPlayerTest, RandomTapsAreRepeatableByTheirSeedAndPacedLikeAHand) {
    auto play = [](uint64_t seed) {
        engine::World w;
        build_level(w);
        AutoPlayer bot(w, AutoPlayer::Policy::RandomTaps, seed);
        std::vector<std::string> landed;
        for (int i = 0; i < 60 * 20; ++i) {
            const size_t before = bot.taps().size();
            bot.step();
            w.step(DT);
            if (bot.taps().size() > before) landed.push_back(w.last_tapped() ? w.last_tapped()->name() : "nothing");
        }
        return std::pair{bot.taps(), landed};
    };
    const auto [taps, landed] = play(7);
    const auto [again, landed_again] = play(7);
    ASSERT_GE(taps.size(), 40u);
    ASSERT_EQ(taps.size(), again.size());
    for (size_t i = 0; i < taps.size(); ++i) EXPECT_EQ(taps[i].target, again[i].target) << "tap " << i;

    // Every tap lands on the level object it aimed at, and each of them gets some.
    auto last_name = [](const std::string& path) {
        const size_t slash = path.rfind('/');
        return slash == std::string::npos ? path : path.substr(slash + 1);
    };
    for (size_t i = 0; i < taps.size(); ++i) EXPECT_EQ(landed[i], last_name(taps[i].target)) << "tap " << i;
    for (const char* name : {"left", "right", "door", "wound"})
        EXPECT_TRUE(std::any_of(landed.begin(), landed.end(), [&](const std::string& n) { return n == name; })) << name;

    for (size_t i = 1; i < taps.size(); ++i) {
        const double gap = taps[i].time - taps[i - 1].time;
        EXPECT_GE(gap, AutoPlayer::MIN_PAUSE - 1e-9) << "tap " << i;
        EXPECT_LE(gap, AutoPlayer::MAX_PAUSE + DT + 1e-9) << "tap " << i;
    }
    const auto [other, landed_other] = play(8);
    EXPECT_NE(landed, landed_other) << "another seed taps another order";
}

// One bot through level after level in one run, as a long script's `autoplay` lines use it:
// what it remembers of its steps is about the objects of the level in play, not every patient
// of the run (before, the marks grew by about 25 a level for good).
TEST_F(AutoPlayerTest, ABotPlayingLevelAfterLevelForgetsTheStepsOfObjectsThatAreGone) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("wardshift-bot-marks-test-" + std::to_string(::getpid()));
    {
        app::HeadlessSession session(dir, 1);
        std::vector<std::string> start = app::returning_player_prefs();
        start.insert(start.end(), {"boot", "run 1.5", "expect scene home"});
        ASSERT_EQ(session.execute_all(start), "");
        AutoPlayer bot(session.world(), AutoPlayer::Policy::Smart, 7);
        size_t most = 0;
        for (int level : {2, 3, 4, 7, 8, 9, 10, 2}) {
            ASSERT_EQ(session.execute_all({"frames 1", "tap UI Root/map_btn",
                                           "tap UI Root/Level_prompt_mode1/mode1_panel/screen1/" + std::to_string(level),
                                           "run 1.6", "expect scene Hospital_Mode2_Store",
                                           "tap UI Root/briefing/Panel/close", "run 0.5", "tap UI Root/base_ui/start_btn",
                                           "run 0.7", "expect scene hospital2_gameplay"}),
                      "")
                << "level " << level;
            AutoPlayer::play(session.host(), bot, 600, DT);
            ASSERT_TRUE(bot.level_over()) << "level " << level;
            most = std::max(most, bot.marks());
            ASSERT_EQ(session.execute_all({"run 2", "load home", "run 1.5", "expect scene home"}), "");
        }
        EXPECT_LE(most, 100u);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace

// Three small parts of the second hospital's level scene, in the real scene: the dark layer over
// the hall while a room is chosen keeps its tint, a mini-game's star burst glints for half a
// second before its clone goes, and the hands-full texts of the nurse and of every room's doctor
// are the ones marked as such.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "engine/sprite.h"
#include "hospital2_scene_fixture.h"
#include "level/hospital2_handfull_text.h"
#include "level/hospital2_player.h"
#include "staff/hospital2_echo_minigame3.h"

namespace game::testing {
namespace {

class Hospital2SceneSmallParts : public Hospital2SceneFixture {};

TEST_F(Hospital2SceneSmallParts, TheRoomChoiceShadeKeepsItsTint) {
    load();
    engine::Object* shade = find_anywhere("room_black_screen");
    ASSERT_NE(shade, nullptr);
    shade->set_active(true);
    auto* sprite = shade->get_component<engine::Sprite>();
    sprite->set_color({1, 1, 1, 1});
    world->step(FRAME);
    const engine::Color tint = sprite->color();
    EXPECT_FLOAT_EQ(tint.r, 0);
    EXPECT_FLOAT_EQ(tint.g, 0);
    EXPECT_FLOAT_EQ(tint.b, 0);
    EXPECT_FLOAT_EQ(tint.a, 0.55f);
}

TEST_F(Hospital2SceneSmallParts, AStarBurstGlintsHalfASecondThenItsCloneGoes) {
    load();
    engine::Object* game_panel = find_anywhere("UI Root/mini_games/mini_game17");
    ASSERT_NE(game_panel, nullptr);
    auto* echo = game_panel->get_component<Hospital2_ECHO_minigame3>();
    ASSERT_NE(echo, nullptr);
    engine::Object* tick = find_anywhere("UI Root/mini_games/mini_game17/tick_1");
    ASSERT_NE(tick, nullptr);
    // The test's panel is open and its first step ticked.
    game_panel->set_active(true);
    tick->set_active(true);
    // As a ticked step bursts: a clone of the burst on the tick, removed after 0.8 s.
    echo->particle_instantiate(find_anywhere("UI Root/mini_games/Star_particle")->ref(), tick->ref(), 0.8f);
    engine::Object* burst = tick->find_child("Star_particle");
    ASSERT_NE(burst, nullptr);
    const engine::ObjectRef clone = burst->ref();
    EXPECT_TRUE(burst->active_self());
    run(0.45);
    ASSERT_TRUE(clone);
    EXPECT_TRUE(clone->active_self());
    run(0.1);
    ASSERT_TRUE(clone);
    EXPECT_FALSE(clone->active_self()) << "hidden half a second after it shows";
    run(0.3);
    EXPECT_FALSE(clone) << "and its clone is gone at 0.8 s";
}

TEST_F(Hospital2SceneSmallParts, TheHandsFullTextsAreTheMarkedOnes) {
    load();
    std::set<std::string> marked;
    std::function<void(engine::Object&)> visit = [&](engine::Object& o) {
        if (o.get_component<Hospital2_Handfull_text>()) marked.insert(o.path());
        for (auto& child : o.children()) visit(*child);
    };
    for (auto& root : world->roots()) visit(*root);
    std::set<std::string> expected = {"Player/hand_full_anim/anim_1", "Player/hand_full_anim/anim_2"};
    for (int room : {11, 12, 16, 17})
        for (const char* text : {"anim_1", "anim_2"})
            expected.insert("room_interior/room_interior_" + std::to_string(room) + "/room_inside/doctor/hand_full_anim/" + text);
    EXPECT_EQ(marked, expected);

    // The nurse's full cart shows exactly her two marked texts.
    find_anywhere("Player")->get_component<Hospital2_player>()->hand_full_anim_play();
    for (const char* text : {"Player/hand_full_anim/anim_1", "Player/hand_full_anim/anim_2"})
        EXPECT_TRUE(find_anywhere(text)->active_self()) << text;
}

}  // namespace
}  // namespace game::testing

/*
 * Each test builds a bare hierarchy by hand, adds one decorative component to it, advances the
 * world and reads the result off the objects themselves. Time moves either by counted frames with
 * step() or by seconds with run(), and the expected amounts come from a rate times that time at 60
 * frames a second. Effects that remove their own object are watched through an ObjectRef, which
 * turns false once the object is gone; the raw pointer must not be used after that.
 */
#include <gtest/gtest.h>

#include "engine/label.h"
#include "engine/sprite.h"
#include "shell/car.h"
#include "shell/car_handling.h"
#include "shell/coinanim_event.h"
#include "shell/font_layer.h"
#include "shell/new_coin_anim.h"
#include "shell/rotate.h"
#include "shell/tutorial_circle.h"
#include "tests/support/scene_fixture.h"

namespace game {
namespace {

using testing::SceneFixture;

class DecorativeEffects : public SceneFixture {};

// Repeated in eight new worlds, because a single draw could land on the right car by luck. Of the
// drawn slots 0 to 4, only 3 holds an inactive car that can still be reached.
TEST_F(DecorativeEffects, OnlyFreeCarInFirstFiveIsAlwaysPicked) {
    // Slot 3 is the only free one; slot 5 is free but outside the drawn slots.
    for (int trial = 0; trial < 8; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        fresh_world();
        auto* map = world->create_object("map");
        std::vector<engine::Object*> cars;
        for (int i = 0; i < 6; ++i) cars.push_back(world->create_object("car" + std::to_string(i), map));
        cars[5]->set_active(false);
        cars[3]->set_active(false);
        auto* handling = map->add_component<carHandling>();
        for (auto* c : cars) handling->cars.emplace_back(c);
        // An emptied reference inside the drawn slots must be passed over rather than followed,
        // even though its object still exists in the map.
        handling->cars[1].reset();
        step(2);
        EXPECT_TRUE(cars[3]->active_self());
        EXPECT_FALSE(cars[5]->active_self());
        // Nothing free now: the next draw starts no car and the routine keeps going.
        run(15.5);
        EXPECT_FALSE(cars[5]->active_self());
        cars[0]->set_active(false);
        // Car 0 was freed after a draw that found nothing, so its start within these 15 seconds
        // proves that the routine survived the empty draw.
        run(15);
        EXPECT_TRUE(cars[0]->active_self());
    }
}

TEST_F(DecorativeEffects, CarEventsMoveParentIntoMapAndBack) {
    auto* root = world->create_object("UI Root");
    auto* bg = world->create_object("BG_prompt", root);
    auto* screen = world->create_object("level_screen", bg);
    auto* scroll = world->create_object("Scroll View", screen);
    auto* grid = world->create_object("UIGrid", scroll);
    auto* item = world->create_object("Item 1", grid);
    auto* extra = world->create_object("ExtraItems", item);
    // The offsets differ so that a plain change of parent cannot pass: the holder would stay at
    // (-2, 1) if it kept its world position, or land at (1, 5) if it kept its local one. Only a
    // real move gives (3, 4).
    extra->set_local_position({3, 4, 0});
    auto* holder = world->create_object("holder", screen);
    holder->set_local_position({-2, 1, 0});
    auto* body = world->create_object("car", holder);
    auto* c = body->add_component<car>();
    step(2);

    c->Car_Enter();
    EXPECT_EQ(holder->parent(), extra);
    EXPECT_FLOAT_EQ(holder->position().x, extra->position().x);
    EXPECT_FLOAT_EQ(holder->position().y, extra->position().y);
    c->Car_Exit();
    EXPECT_EQ(holder->parent(), screen);
    c->StartCar();
    EXPECT_FALSE(body->active_self());
}

TEST_F(DecorativeEffects, RingFillsInTwentyFramesAndRestartsEmpty) {
    auto* ring = world->create_object("ring");
    auto* sprite = ring->add_component<engine::Sprite>();
    auto* circle = ring->add_component<tutorial_circle>();
    for (int pass = 0; pass < 2; ++pass) {
        // Fills already made when it shows (0 or the first one) plus the frames after make 20.
        int fills = static_cast<int>(circle->value / tutorial_circle::FILL_STEP + 0.5f);
        // The half added above rounds the quotient to the nearest whole fill, so one step already
        // made counts as 1 despite float error.
        EXPECT_LE(fills, 1);
        int frames = 0;
        // The limit of 40 frames ends the loop if the ring never fills, and the count below then
        // fails instead of hanging.
        while (circle->value < 1 && frames < 40) {
            step();
            ++frames;
        }
        EXPECT_EQ(fills + frames, 20) << "pass " << pass;
        EXPECT_FLOAT_EQ(sprite->fill_amount(), 1.0f);
        step(3);
        EXPECT_FLOAT_EQ(circle->value, 1.0f);
        // Hiding and showing the ring is what restarts it; the second pass fails if the value is
        // still 1 from the first.
        ring->set_active(false);
        ring->set_active(true);
    }
}

TEST_F(DecorativeEffects, CoinFliesToTargetAndIsRemoved) {
    auto* target = world->create_object("targetPos");
    target->set_position({5, 2, 0});
    auto* coin = world->create_object("coin");
    coin->set_position({5, 1, 0});
    coin->add_component<newCoinAnim>();
    engine::ObjectRef ref(coin);
    // The speed is measured only after the coin has started, so a start-up frame without movement
    // cannot spoil the one-frame distance.
    step(2);
    float y = coin->position().y;
    step(1);
    EXPECT_NEAR(coin->position().y - y, 0.2f, 1e-4);  // 12 units/s at 60 frames/s
    EXPECT_NEAR(coin->position().x, 5.0f, 1e-5);
    EXPECT_TRUE(run_until([&] { return !ref; }, 1.0));
}

TEST_F(DecorativeEffects, CoinStartingOnTargetGoesInItsFirstFrame) {
    auto* target = world->create_object("targetPos");
    target->set_position({1, 1, 0});
    auto* coin = world->create_object("coin");
    coin->set_position({1, 1, 0});
    auto* anim = coin->add_component<newCoinAnim>();
    engine::ObjectRef ref(coin);
    step(1);
    // Removal in the first or the second frame is accepted. The reference is tested before anim is
    // read, since the component goes with its coin.
    if (ref) {
        // Its start came in this frame; its first update comes in the next.
        EXPECT_TRUE(anim->isCoinMove);
        step(1);
    }
    EXPECT_FALSE(ref);
}

TEST_F(DecorativeEffects, CoinAnimationEndRemovesItsObject) {
    auto* coin = world->create_object("coin");
    engine::ObjectRef ref(coin);
    coin->add_component<coinanim_event>()->destroy_coin();
    step(1);
    EXPECT_FALSE(ref);
}

TEST_F(DecorativeEffects, TextDrawsJustAboveParentSprite) {
    auto* badge = world->create_object("badge");
    badge->add_component<engine::Sprite>()->set_sorting_order(7);
    auto* text = world->create_object("text", badge);
    auto* label = text->add_component<engine::Label>();
    auto* layer = text->add_component<FontLayer>();
    layer->mat = engine::ObjectRef(text);
    layer->sortingLayerName = "Prompt";
    step(2);
    EXPECT_EQ(layer->sorting_order, 7);
    EXPECT_EQ(label->sorting_order(), 8);
    EXPECT_EQ(label->sorting_layer(), "Prompt");
}

TEST_F(DecorativeEffects, TurnsHundredDegreesPerSecondAboutVertical) {
    auto* spinner = world->create_object("spinner");
    spinner->set_rotation({10, 20, 30});
    spinner->add_component<Rotate>();
    step(2);
    float y = spinner->rotation().y;
    EXPECT_GT(y, 20.0f);
    // Sixty frames make one second. The angle goes from a little over 20 to a little over 120
    // degrees, so no wrap at 360 disturbs the subtraction.
    step(60);
    EXPECT_NEAR(spinner->rotation().y - y, 100.0f, 0.01f);
    EXPECT_FLOAT_EQ(spinner->rotation().x, 10);
    EXPECT_FLOAT_EQ(spinner->rotation().z, 30);
}

}  // namespace
}  // namespace game

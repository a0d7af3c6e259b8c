// The loading-ad bar: its 15 seconds of game time, the percentage it writes, hiding itself, and
// a run that stops when someone else hides it and starts afresh when shown again.
#include <string>

#include "ads/loading_ad.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "support/scene_fixture.h"

namespace game::testing {
namespace {

class LoadingAdTest : public SceneFixture {
protected:
    // Quarter-second frames add up to whole seconds exactly.
    static constexpr double QUARTER = 0.25;

    void prepare_world() override {
        SceneFixture::prepare_world();
        prompt = world->create_object("LoadingPrompt");
        prompt->set_active(false);
        engine::Object* bar_object = world->create_object("bar", prompt);
        bar = bar_object->add_component<engine::Sprite>();
        label = world->create_object("percent", prompt)->add_component<engine::Label>();
        auto* loading_ad = prompt->add_component<LoadingAd>();
        loading_ad->loading = engine::CompRef<engine::Sprite>(bar);
        loading_ad->PERCENTAGE = engine::CompRef<engine::Label>(label);
        world->step(QUARTER);
    }
    void frames(int n, double dt = QUARTER) {
        for (int i = 0; i < n; ++i) world->step(dt);
    }
    // Shown between frames, as an event handler of the ad manager shows it.
    void show() { prompt->set_active(true); }

    engine::Object* prompt = nullptr;
    engine::Sprite* bar = nullptr;
    engine::Label* label = nullptr;
};

TEST_F(LoadingAdTest, LeftAloneItCountsUpToAHundredAndThenHidesItself) {
    world->time().advance(0);  // the frame before the show had no time: the run starts at 0%
    show();
    EXPECT_EQ(label->text(), "0%");
    frames(1);
    EXPECT_EQ(label->text(), "1%") << "0.25 of 15 seconds";
    frames(29);
    EXPECT_EQ(label->text(), "50%");
    EXPECT_FLOAT_EQ(bar->fill_amount(), 0.5f);
    frames(30);
    EXPECT_EQ(label->text(), "100%") << "the frame that reaches 15 seconds shows the full bar";
    EXPECT_FLOAT_EQ(bar->fill_amount(), 1.0f);
    EXPECT_TRUE(prompt->active_self());
    frames(1);
    EXPECT_FALSE(prompt->active_self()) << "hidden on the frame after";
}

TEST_F(LoadingAdTest, ALongLastFrameShowsMoreThanAHundred) {
    world->time().advance(0);
    show();
    frames(59);  // 14.75 s
    frames(1, 0.55);
    EXPECT_EQ(label->text(), "102%");
    EXPECT_FLOAT_EQ(bar->fill_amount(), 1.0f) << "the picture cannot fill past whole";
}

TEST_F(LoadingAdTest, HiddenByTheAdManagerItStopsAndShownAgainItStartsFromZero) {
    world->time().advance(0);
    show();
    frames(20);  // 5 s
    EXPECT_EQ(label->text(), "33%");
    prompt->set_active(false);
    label->set_text("untouched");
    frames(80);
    EXPECT_EQ(label->text(), "untouched") << "the stopped run writes nothing more";

    world->time().advance(0);
    show();
    EXPECT_EQ(label->text(), "0%");
    frames(59);
    EXPECT_TRUE(prompt->active_self()) << "a fresh 15 seconds, not what was left of the first";
    frames(2);
    EXPECT_FALSE(prompt->active_self());
}

TEST_F(LoadingAdTest, AtTimeScaleZeroTheBarStandsStill) {
    world->time().time_scale = 0;
    world->time().advance(0);
    show();
    frames(200);
    EXPECT_EQ(label->text(), "0%");
    EXPECT_TRUE(prompt->active_self());
    world->time().time_scale = 1;
    frames(61);
    EXPECT_FALSE(prompt->active_self());
}

}  // namespace
}  // namespace game::testing

/*
 * Drives tweens frame by frame and checks the values they pass, when they complete and what ends
 * them early. A tween is started on an object, waits out its delay, then reports an eased value on
 * each frame to named methods or a function, and finishes with one completion call. A LookProbe
 * records those calls, so the tests read back what was heard after stepping the world. Steps are
 * 1/60 s, so frame counts stand for times.
 */
#include "engine/tween.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "looks_fixture.h"

namespace engine {
namespace {

using testing::LookProbe;
using testing::LooksWorld;

class TweenTest : public ::testing::Test {
protected:
    // The world must stay declared before the two members below, since their initialisers use it
    // and members are set up in order of declaration.
    LooksWorld w;
    Object* panel = w.world.create_object("panel");
    LookProbe* probe = panel->add_component<LookProbe>();
};

TEST(EaseInOutCubic, FollowsTheCurveAndIsFlatAtBothEnds) {
    struct Case {
        float t, eased;
    };
    // The lower half follows 4t³, so 0.25 gives 4 × 0.015625 = 0.0625. The upper half mirrors it,
    // so 0.75 gives 1 - 0.0625 = 0.9375.
    for (Case c : {Case{0, 0}, Case{0.25f, 0.0625f}, Case{0.5f, 0.5f}, Case{0.75f, 0.9375f}, Case{1, 1}})
        EXPECT_NEAR(ease_in_out_cubic(c.t), c.eased, 1e-6) << "t=" << c.t;
    EXPECT_LT(ease_in_out_cubic(0.1f), 0.1f);
    EXPECT_GT(ease_in_out_cubic(0.9f), 0.9f);
}

// 0 -> 100 over 1 s after a 0.5 s delay, stepped at 1/60 s: the value at frame k is
// 100 * ease((k/60 - 0.5) / 1), starting on the frame the delay ends.
TEST_F(TweenTest, ValueTweenPassesStartMiddleAndEndOnTheCurve) {
    Tween::value(*panel, 0, 100, 1.0, 0.5, "on_step", "on_complete");
    // 29 frames are 0.483 s, just short of the delay. The 30th reaches 0.5 s and reports the start
    // value.
    w.frames(29);
    EXPECT_TRUE(probe->named("on_step").empty()) << "nothing during the delay";
    w.frames(1);
    ASSERT_EQ(probe->floats_of("on_step").size(), 1u);
    EXPECT_FLOAT_EQ(probe->floats_of("on_step").back(), 0.0f) << "start";
    w.frames(15);
    EXPECT_NEAR(probe->floats_of("on_step").back(), 6.25f, 1e-3) << "a quarter in";
    w.frames(15);
    EXPECT_NEAR(probe->floats_of("on_step").back(), 50.0f, 1e-3) << "middle";
    w.frames(15);
    EXPECT_NEAR(probe->floats_of("on_step").back(), 93.75f, 1e-3) << "three quarters in";
    EXPECT_TRUE(probe->named("on_complete").empty());
    // Frame 90 is 1.5 s, delay plus duration. The last step and the completion come in this same
    // frame.
    w.frames(15);
    EXPECT_FLOAT_EQ(probe->floats_of("on_step").back(), 100.0f) << "ends exactly on the target";
    EXPECT_EQ(probe->named("on_complete").size(), 1u);
}

TEST_F(TweenTest, CompletionIsCalledOnceAndTheTweenEnds) {
    TweenHandle h = Tween::value(*panel, 1, 2, 0.25, 0, "on_step", "on_complete");
    EXPECT_TRUE(Tween::is_running(w.world, h));
    // The tween needs 15 of these frames, as 15/60 = 0.25. The rest show that neither steps nor
    // completion are repeated.
    w.frames(120);
    EXPECT_EQ(probe->named("on_complete").size(), 1u);
    EXPECT_EQ(probe->named("on_step").size(), 15u) << "one step a frame for 0.25 s, the last one at the end";
    EXPECT_FALSE(Tween::is_running(w.world, h));
    EXPECT_EQ(Tween::count(*panel), 0);
}

TEST_F(TweenTest, FrozenAtTimeScaleZeroAndGoesOnAfter) {
    Tween::value(*panel, 0, 10, 1.0, 0, "on_step", "on_complete");
    w.frames(30);
    float middle = probe->floats_of("on_step").back();
    w.world.time().time_scale = 0;
    // Ten seconds of frames pass with time stopped, and none of it counts for the tween. The 30
    // frames before and the 30 after make up its full second.
    w.frames(600);
    EXPECT_FLOAT_EQ(probe->floats_of("on_step").back(), middle);
    EXPECT_TRUE(probe->named("on_complete").empty());
    w.world.time().time_scale = 1;
    w.frames(30);
    EXPECT_FLOAT_EQ(probe->floats_of("on_step").back(), 10.0f);
    EXPECT_EQ(probe->named("on_complete").size(), 1u);
}

TEST_F(TweenTest, TwoTweensOnOneObjectKeepTheirOwnContexts) {
    // As a mini-game moves two leads at once: each step and end acts on its own lead.
    Object* lead_a = w.world.create_object("lead_a");
    Object* lead_b = w.world.create_object("lead_b");
    auto* probe_a = lead_a->add_component<LookProbe>();
    auto* probe_b = lead_b->add_component<LookProbe>();
    std::vector<float> seen_a, seen_b;
    TweenSpec a;
    a.from = 0, a.to = 1, a.duration = 0.5;
    a.on_step = "on_step", a.on_complete = "on_complete";
    a.call_target = lead_a->ref();
    a.complete_arg = std::string("spot_a");
    a.step_fn = [&](float v) { seen_a.push_back(v); };
    // The copy keeps the method names, so both tweens call on_step and on_complete. What sets b
    // apart is replaced below: values, duration, target, argument and function.
    TweenSpec b = a;
    b.from = 100, b.to = 200, b.duration = 1.0;
    b.call_target = lead_b->ref();
    b.complete_arg = std::string("spot_b");
    b.step_fn = [&](float v) { seen_b.push_back(v); };
    Tween::start(*panel, a);
    Tween::start(*panel, b);
    EXPECT_EQ(Tween::count(*panel), 2);
    // Tween a ends after 30 frames while b goes on to 60, so a's end must not disturb b.
    w.frames(60);
    ASSERT_EQ(probe_a->named("on_complete").size(), 1u);
    ASSERT_EQ(probe_b->named("on_complete").size(), 1u);
    EXPECT_EQ(arg_as<std::string>(probe_a->named("on_complete")[0].arg), "spot_a");
    EXPECT_EQ(arg_as<std::string>(probe_b->named("on_complete")[0].arg), "spot_b");
    EXPECT_EQ(seen_a.size(), 30u);
    EXPECT_EQ(seen_b.size(), 60u);
    for (float v : seen_a) EXPECT_TRUE(v >= 0 && v <= 1);
    for (float v : seen_b) EXPECT_TRUE(v >= 100 && v <= 200);
    EXPECT_EQ(probe_a->floats_of("on_step").back(), 1.0f);
    EXPECT_EQ(probe_b->floats_of("on_step").back(), 200.0f);
    EXPECT_TRUE(probe->calls.empty()) << "the tweened object hears nothing when the calls go elsewhere";
}

TEST_F(TweenTest, ScaleAndPositionTweensMoveTheObjectSideBySide) {
    panel->set_local_scale({1, 1, 1});
    panel->set_position({-2, 0, 0});
    Tween::scale(*panel, {1.5f, 1.5f, 1}, 0.1, 0, "", "on_complete");
    // The delay of 0.06 s is 3.6 frames, so after 3 frames the object hasn't moved. The scale
    // tween takes 6 frames and is over by the ninth, while the move is still under way.
    Tween::move(*panel, {4, 2, 0}, 0.5, 0.06, "on_step", "on_complete");
    w.frames(3);
    EXPECT_EQ(panel->position(), (Vec3{-2, 0, 0})) << "the move waits for its delay";
    EXPECT_GT(panel->local_scale().x, 1.0f);
    w.frames(6);
    EXPECT_EQ(panel->local_scale(), (Vec3{1.5f, 1.5f, 1}));
    w.frames(60);
    EXPECT_EQ(panel->position(), (Vec3{4, 2, 0}));
    EXPECT_EQ(probe->named("on_complete").size(), 2u);
    EXPECT_FLOAT_EQ(probe->floats_of("on_step").back(), 1.0f) << "position steps report the eased fraction";
}

TEST_F(TweenTest, EndsQuietlyWithItsObject) {
    Object* child = w.world.create_object("child", panel);
    auto* child_probe = child->add_component<LookProbe>();
    Tween::value(*child, 0, 1, 1.0, 0, "on_step", "on_complete");
    w.frames(10);
    size_t steps = child_probe->named("on_step").size();
    // Shown again at once, with no frame between. The tween must still be gone, so hiding ends it
    // for good and doesn't pause it.
    panel->set_active(false);  // a parent hidden: the subtree's tweens end
    panel->set_active(true);
    w.frames(120);
    EXPECT_EQ(child_probe->named("on_step").size(), steps);
    EXPECT_TRUE(child_probe->named("on_complete").empty());
    EXPECT_EQ(Tween::count(*child), 0);

    Tween::value(*child, 0, 1, 1.0, 0, "on_step", "on_complete");
    w.world.destroy(child);
    w.frames(120);
    // The child may not be used after its destruction, so the count is asked of its parent.
    EXPECT_EQ(Tween::count(*panel), 0);
}

TEST_F(TweenTest, RefusedOnAHiddenObjectOrWithoutAPresentation) {
    panel->set_active(false);
    EXPECT_FALSE(Tween::value(*panel, 0, 1, 1.0).valid());
    World bare;
    Object* o = bare.create_object("o");
    // Drops earlier lines, so the message looked for below can only come from the start that
    // follows.
    clear_log();
    EXPECT_FALSE(Tween::value(*o, 0, 1, 1.0).valid());
    bool logged = false;
    for (auto& l : log_lines()) logged = logged || l.find("no presentation") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(TweenTest, ACallBackMayStopItsOwnTweenOrStartAnother) {
    TweenHandle first;
    int seconds_started = 0;
    TweenSpec s;
    s.duration = 1.0;
    s.step_fn = [&](float) {
        // The handle is captured by reference because it gets its value only when start() returns,
        // so the first step has to come in a later frame. Without this stop the first tween would
        // go on stepping and start another tween each time, where exactly one is expected.
        Tween::stop(w.world, first);
        TweenSpec next;
        next.duration = 0.1;
        next.on_complete = "on_complete";
        Tween::start(*panel, next);
        ++seconds_started;
    };
    first = Tween::start(*panel, s);
    w.frames(30);
    EXPECT_EQ(seconds_started, 1);
    EXPECT_EQ(probe->named("on_complete").size(), 1u);
}

}  // namespace
}  // namespace engine

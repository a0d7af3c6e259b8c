/*
 * Steps a small world frame by frame and checks when clips fire their timed events and how an
 * animator moves between its states. A LookProbe on the same object notes the events it receives,
 * with their frame and argument, and the tests read that record. Frames last 1/60 s unless a test
 * gives a length, so the expected frame numbers follow from the event times. The tests set up
 * clips or states first, then play or change them, run frames and look at the outcome. The last
 * test makes a new world for each case, so that one change can't affect the next.
 */
#include "engine/animation.h"

#include <functional>

#include <gtest/gtest.h>

#include "engine/animator.h"
#include "engine/log.h"
#include "looks_fixture.h"

namespace engine {
namespace {

using testing::LookProbe;
using testing::LooksWorld;

// Sets just the timing and the events and leaves the rest of the clip at its defaults, since these
// tests look at when things happen and not at how they look.
Clip make_clip(std::string name, Seconds length, bool loop, std::vector<ClipEvent> events = {}) {
    Clip c;
    c.name = std::move(name);
    c.length = length;
    c.loop = loop;
    c.events = std::move(events);
    return c;
}

// The world is declared first because the members after it are made from it, in this order. The
// probe shares the object with the animation, which is where the clip's events arrive.
class ClipTest : public ::testing::Test {
protected:
    LooksWorld w;
    Object* car = w.world.create_object("car");
    LookProbe* probe = car->add_component<LookProbe>();
    Animation* anim = car->add_component<Animation>();
};

TEST_F(ClipTest, EventFiresOncePerPassAtItsTime) {
    anim->add_clip(make_clip("drive", 1.0, true, {{0.5, "event", 7}}));
    ASSERT_TRUE(anim->play("drive"));  // between frames: counts from the next one
    // 200 frames are 3.33 s, so the event of the fourth pass, at 3.5 s, is still to come.
    w.frames(200);
    // 0.5 s, 1.5 s, 2.5 s of clip time, at 1/60 s a frame.
    EXPECT_EQ(probe->frames_of("event"), (std::vector<uint64_t>{30, 90, 150}));
    EXPECT_EQ(arg_as<int>(probe->named("event")[0].arg), 7);
}

TEST_F(ClipTest, EventsAtTheStartAndTheEndOfAPass) {
    // The two edges of a pass: an event at 0 fires on the first frame, and one at the clip's full
    // length fires on frame 30 (0.5 s × 60) even though the clip stops there.
    anim->add_clip(make_clip("coin", 0.5, false, {{0.0, "event", {}}, {0.5, "other_event", {}}}));
    anim->play("coin");
    w.frames(60);
    EXPECT_EQ(probe->frames_of("event"), (std::vector<uint64_t>{1}));
    EXPECT_EQ(probe->frames_of("other_event"), (std::vector<uint64_t>{30}));
    EXPECT_FALSE(anim->is_playing()) << "a clip that does not loop stops at its end";
}

TEST_F(ClipTest, NoEventAfterItsObjectIsHidden) {
    anim->add_clip(make_clip("drive", 1.0, false, {{0.5, "event", {}}}));
    anim->play("drive");
    // 20 frames are 0.33 s, short of the event at 0.5 s. The 60 frames after the object is shown
    // again would pass it if the clip went on, so their silence shows that hiding ended the clip
    // for good.
    w.frames(20);
    car->set_active(false);
    w.frames(20);
    car->set_active(true);
    w.frames(60);
    EXPECT_TRUE(probe->named("event").empty());
    EXPECT_FALSE(anim->is_playing());
}

TEST_F(ClipTest, AnEventThatHidesItsObjectStopsTheRestOfTheStep) {
    // Two events share the time 0.1 and are taken in the order of the list. The first hides the
    // object, so the second must not fire, nor the later one, though the long frame covers all of
    // them.
    anim->add_clip(make_clip("burst", 1.0, false, {{0.1, "hide_self", {}}, {0.1, "event", {}}, {0.5, "other_event", {}}}));
    anim->play("burst");
    w.frames(1);
    w.frames(1, 1.0);  // one long frame over all three events
    EXPECT_EQ(probe->named("hide_self").size(), 1u);
    EXPECT_TRUE(probe->named("event").empty());
    EXPECT_TRUE(probe->named("other_event").empty());
}

TEST_F(ClipTest, ALongFrameFiresEachPassItCovers) {
    anim->add_clip(make_clip("spin", 0.5, true, {{0.25, "event", {}}}));
    anim->play("spin");
    w.frames(1);
    // After the first frame the clip stands at 1/60 s, and this one takes it to about 2.02 s. That
    // passes 0.25, 0.75, 1.25 and 1.75, which makes four events.
    w.frames(1, 2.0);  // frame time is never capped
    EXPECT_EQ(probe->named("event").size(), 4u);
}

TEST_F(ClipTest, FollowsTheTimeScaleAndStopsByName) {
    anim->add_clip(make_clip("a", 1.0, true, {{0.5, "event", {}}}));
    anim->add_clip(make_clip("b", 1.0, true));
    anim->play("a");
    // With the scale at 0 two seconds of frames add nothing to the clip's time, so it is compared
    // with exactly 0.
    w.world.time().time_scale = 0;
    w.frames(120);
    EXPECT_TRUE(probe->named("event").empty());
    EXPECT_DOUBLE_EQ(anim->clip_time(), 0.0);
    w.world.time().time_scale = 1;
    anim->stop("b");
    EXPECT_TRUE(anim->is_playing("a")) << "stopping another clip leaves this one";
    anim->stop("a");
    // A full second would pass the event at 0.5 s if the clip were still playing.
    w.frames(60);
    EXPECT_TRUE(probe->named("event").empty());
    EXPECT_FALSE(anim->play("missing"));
}

TEST(ClipScene, ClipsAndTheirEventsComeFromTheSceneFile) {
    LooksWorld w;
    w.load(R"({"objects": [{"name": "star", "components": [
        {"type": "LookProbe"},
        {"type": "Animation", "clip": "pop", "play_automatically": true,
         "clips": [{"name": "pop", "length": 0.25, "effect": "scale", "from": 0, "to": 1,
                    "events": [{"time": 0.25, "name": "event", "arg": "star1"}]}]}]}]})");
    Object* star = w.find("star");
    ASSERT_NE(star, nullptr);
    auto* anim = star->get_component<Animation>();
    EXPECT_TRUE(anim->is_playing("pop")) << "plays its default clip when shown";
    // 15 frames are 0.25 s, both the length of the clip and the time of its event. The argument
    // written as text in the scene must arrive as a string.
    w.frames(15);
    auto* probe = star->get_component<LookProbe>();
    ASSERT_EQ(probe->named("event").size(), 1u);
    EXPECT_EQ(arg_as<std::string>(probe->named("event")[0].arg), "star1");
}

// Two animators for the state tests: "alert" runs on unscaled time, while "prompt" follows the
// game's time and goes from "open" to "idle", then to "close" once "exit" is set.
class AnimatorTest : public ::testing::Test {
protected:
    LooksWorld w;
    void SetUp() override {
        w.load(R"({"objects": [
          {"name": "alert", "components": [{"type": "LookProbe"}, {"type": "Animator", "update_mode": "unscaled",
            "states": [{"name": "blink", "length": 0.5, "next": "still"}, {"name": "still", "loop": true}]}]},
          {"name": "prompt", "components": [{"type": "LookProbe"}, {"type": "Animator", "default_state": "open",
            "states": [{"name": "open", "length": 0.25, "next": "idle"},
                       {"name": "idle", "loop": true, "transitions": [{"when": "exit", "to": "close"}]},
                       {"name": "close", "length": 0.3, "effect": "scale", "from": 1, "to": 0,
                        "events": [{"time": 0.3, "name": "event"}]}]}]}]})");
        // The objects exist only after the load, so the pointers are filled here and not where
        // they are declared.
        alert = w.find("alert")->get_component<Animator>();
        prompt = w.find("prompt")->get_component<Animator>();
    }
    Animator* alert = nullptr;
    Animator* prompt = nullptr;
};

TEST_F(AnimatorTest, UnscaledAnimatorAdvancesAtTimeScaleZero) {
    w.world.time().time_scale = 0;
    // One second of real time, enough to pass the 0.5 s of "blink", while the prompt must not move
    // at all.
    w.frames(60);
    EXPECT_EQ(alert->current_state(), "still") << "runs on real time";
    EXPECT_EQ(prompt->current_state(), "open") << "a normal animator waits";
    EXPECT_DOUBLE_EQ(prompt->state_time(), 0.0);
}

TEST_F(AnimatorTest, StatesGoOnAndABoolParameterLeadsToTheClosingState) {
    // 20 frames are 0.33 s, past the 0.25 s of "open", so its `next` has led to "idle". That state
    // loops and is left only through its transition.
    w.frames(20);
    EXPECT_EQ(prompt->current_state(), "idle");
    prompt->set_bool("exit", true);
    w.frames(1);
    EXPECT_EQ(prompt->current_state(), "close");
    // 18 frames are the 0.3 s of "close", whose event sits at its very end. The state names no
    // `next`, so the animator finishes there.
    w.frames(18);
    auto* probe = w.find("prompt")->get_component<LookProbe>();
    EXPECT_EQ(probe->named("event").size(), 1u) << "the closing state's event at its end";
    EXPECT_TRUE(prompt->is_finished());
    // The effect shrinks only the animator's `visual`, from 1 to 0; the object's own scale stays
    // at 1.
    EXPECT_EQ(prompt->visual().scale.x, 0.0f) << "holds its last look";
    EXPECT_EQ(w.find("prompt")->local_scale().x, 1.0f) << "looks never change the transform";
}

TEST_F(AnimatorTest, PlayIsRecordedWhileDisabledAndEnablingRestartsTheDefault) {
    prompt->set_enabled(false);
    // The name changes at once, but no time passes for it while the animator is disabled. Enabling
    // then drops the recorded state and begins again at "open".
    prompt->play("close");
    EXPECT_EQ(prompt->current_state(), "close");
    w.frames(60);
    EXPECT_EQ(prompt->current_state(), "close");
    EXPECT_DOUBLE_EQ(prompt->state_time(), 0.0) << "a disabled animator does not advance";
    prompt->set_enabled(true);
    EXPECT_EQ(prompt->current_state(), "open");
    w.find("prompt")->set_active(false);
    prompt->play("idle");
    w.find("prompt")->set_active(true);
    EXPECT_EQ(prompt->current_state(), "open") << "showing the object restarts the default state";
}

TEST_F(AnimatorTest, AnUnknownStateIsLoggedAndStillRecorded) {
    // Emptied first, so that a line logged earlier can't satisfy the search below.
    clear_log();
    prompt->play("Dr.standing");
    EXPECT_EQ(prompt->current_state(), "Dr.standing");
    bool logged = false;
    for (auto& l : log_lines()) logged = logged || l.find("Dr.standing") != std::string::npos;
    EXPECT_TRUE(logged);
    // Running frames must not make the animator fall back to a state it knows.
    w.frames(10);
    EXPECT_EQ(prompt->current_state(), "Dr.standing");
}

// Writes of fields by name in the tests below name no object.
struct NoRefs : RefContext {
    // The fields written here hold a state's name and a list of states, so no reference has to be
    // turned into JSON or back.
    Json encode(const ObjectRef&) const override { return nullptr; }
    bool decode(const Json&, ObjectRef&) const override { return false; }
};

// The animator keeps the state it found by name; every way the state or the list can change
// must make it look again. `prompt` has reached its looping "idle" state (the one kept) when
// the change comes; after it, `closes` tells whether the animator observed then plays a state
// that ends ("close" or another of length 0.1) rather than one that loops.
struct KeptStateCase {
    const char* change;
    // Makes the change and returns the animator to watch, which is the clone in the last case and
    // otherwise the one passed in.
    std::function<Animator*(LooksWorld&, Animator& prompt)> apply;
    bool closes;
};

TEST_F(AnimatorTest, TheStateFoundByNameFollowsEveryChange) {
    const std::vector<KeptStateCase> cases = {
        {"nothing", [](LooksWorld&, Animator& a) { return &a; }, false},
        {"played again", [](LooksWorld&, Animator& a) { a.play("idle"); return &a; }, false},
        {"another played", [](LooksWorld&, Animator& a) { a.play("close"); return &a; }, true},
        {"its state written by name",
         [](LooksWorld&, Animator& a) {
             // Goes through the field and not through play(), so the animator has to notice a name
             // that changed without a call to it.
             a.type().field("state")->set(a, Json("close"), NoRefs{});
             return &a;
         },
         true},
        {"its list written by name, a looping state where it found its own",
         [](LooksWorld&, Animator& a) {
             // "idle" was second in the old list and is first in this one, with the looping "spin"
             // now second. An animator that kept the old position would run "spin" and never
             // finish, whereas the new "idle" ends after 0.1 s.
             a.type().field("states")->set(
                 a, Json::parse(R"([{"name": "idle", "length": 0.1}, {"name": "spin", "loop": true}])"), NoRefs{});
             return &a;
         },
         true},
        {"an unknown state played, then added",
         [](LooksWorld&, Animator& a) {
             // At this point no state has the name, so the search fails. Adding the state must
             // make the animator search again and not keep that failure.
             a.play("later");
             AnimatorState later;
             later.clip.name = "later";
             later.clip.length = 0.1;
             a.add_state(later);
             return &a;
         },
         true},
        {"cloned while closing: the clone starts from its default state",
         [](LooksWorld& w, Animator& a) {
             // The clone plays "open" for 0.25 s and then loops in "idle". Had it taken over
             // "close", it would be finished after 0.3 s, within the 0.5 s that is watched.
             a.play("close");
             return w.world.instantiate(a.object())->get_component<Animator>();
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        LooksWorld fresh;
        fresh.load(R"({"objects": [{"name": "prompt", "components": [{"type": "LookProbe"}, {"type": "Animator",
            "default_state": "open",
            "states": [{"name": "open", "length": 0.25, "next": "idle"},
                       {"name": "idle", "loop": true},
                       {"name": "close", "length": 0.3}]}]}]})");
        Animator* prompt = fresh.find("prompt")->get_component<Animator>();
        // 20 frames bring the animator through "open" into "idle", so it has already found and
        // used that state before the change comes.
        fresh.frames(20);
        ASSERT_EQ(prompt->current_state(), "idle");
        ASSERT_FALSE(prompt->is_finished());
        Animator* observed = c.apply(fresh, *prompt);
        ASSERT_NE(observed, nullptr);
        // 30 frames are 0.5 s, longer than any of the ending states (0.3 s and 0.1 s), while a
        // looping state is never finished.
        fresh.frames(30);
        EXPECT_EQ(observed->is_finished(), c.closes);
    }
}

}  // namespace
}  // namespace engine

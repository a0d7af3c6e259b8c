// SceneFixture: the base of the tests that run a whole level's world. Each world (a test's, or a
// table row's from fresh_world()) has the level's statics (which survive between the tests of one
// binary) as a fresh run has them, before and after it; the world runs at a fixed step of a
// sixtieth of a second, and a tap is a touch where the object stands.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/input.h"
#include "engine/object.h"
#include "engine/world.h"
#include "level/hospital2_customer_manager.h"
#include "shell/home_script.h"
#include "shell/sound_handler.h"
#include "support/world_fixture.h"

namespace game::testing {

class SceneFixture : public WorldFixture {
protected:
    static constexpr double FRAME = 1.0 / 60;

    // The level's statics as a fresh run has them, for each new world and once it is gone.
    void prepare_world() override {
        WorldFixture::prepare_world();
        reset_statics();
    }
    void finish_world() override {
        WorldFixture::finish_world();
        reset_statics();
    }
    static void reset_statics() {
        home_script::reset_level_progress();
        Hospital2_customer_manager::reset_level_counters();
        SoundHandler::reset_flags();
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world->step(FRAME);
    }
    void run(double seconds) { step(static_cast<int>(seconds / FRAME + 0.5)); }
    // Frames run until `done` holds, for at most `seconds`; false when it never did.
    bool run_until(const std::function<bool()>& done, double seconds = 10) {
        for (int i = 0, n = static_cast<int>(seconds / FRAME); i < n; ++i) {
            if (done()) return true;
            world->step(FRAME);
        }
        return done();
    }
    // A touch on the screen where `target` stands, delivered in the next frame, which runs.
    void tap(engine::Object& target) {
        engine::Touch touch;
        world->input().world_to_screen(target.position(), touch.x, touch.y);
        world->input().add_touch(touch);
        step();
    }
};

}  // namespace game::testing

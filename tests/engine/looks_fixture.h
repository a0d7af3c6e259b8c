// Test support for the looks: a world with a headless presentation stepped at a fixed 1/60 s,
// and a probe component that records the calls by name it hears.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/headless_audio.h"
#include "engine/headless_renderer.h"
#include "engine/object.h"
#include "engine/presentation.h"
#include "engine/scene_loader.h"
#include "engine/world.h"

namespace engine::testing {

class LookProbe : public Component {
    WS_COMPONENT(LookProbe)
public:
    struct Call {
        std::string name;
        Arg arg;
        uint64_t frame = 0;
    };
    std::vector<Call> calls;

    static void declare(TypeBuilder<LookProbe>& t);
    // The calls of one name, in order.
    std::vector<Call> named(const std::string& name) const;
    std::vector<uint64_t> frames_of(const std::string& name) const;
    std::vector<float> floats_of(const std::string& name) const;

private:
    void record(const std::string& name, const Arg& a);
    void on_step(float v) { record("on_step", v); }
    void on_complete(Arg a) { record("on_complete", a); }
    void event(Arg a) { record("event", a); }
    void other_event(Arg a) { record("other_event", a); }
    void pressed(Arg a) { record("pressed", a); }
    // An event that hides its own object.
    void hide_self();
};

class LooksWorld {
public:
    static constexpr double STEP = 1.0 / 60.0;

    LooksWorld();
    World world;
    HeadlessRenderer* renderer;
    HeadlessAudio* audio;
    std::unique_ptr<Presentation> presentation;

    void frames(int n, double dt = STEP) {
        for (int i = 0; i < n; ++i) world.step(dt);
    }
    // Builds a scene from JSON text, adds and wakes it; fails the test on an error.
    void load(const std::string& json);
    Object* find(const std::string& path) { return world.find_any(path); }
    const std::vector<DrawItem>& draw() {
        presentation->draw();
        return renderer->last().items();
    }
};

}  // namespace engine::testing

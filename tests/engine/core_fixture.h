// The engine tests' shared fixture: a world stepped at a fixed 1/60 s, and a probe component
// (registered as "Probe", so scene files can name it) that notes its lifecycle calls and taps.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/world.h"

namespace engine::testing {

// Where the probes note what happens to them, while a CoreTest runs.
inline std::vector<std::string>* g_events = nullptr;
// Drops the entry when no CoreTest is running, so a probe in a plain TEST can still call it.
inline void note(const std::string& e) {
    if (g_events) g_events->push_back(e);
}

class Probe : public Component {
    WS_COMPONENT(Probe)
public:
    std::string label;
    int counter = 0;
    float value = 0;
    std::string text;
    ObjectRef target;
    ObjectRef got_object;
    int updates = 0;
    int taps = 0;
    int ticks = 0;

    static void declare(TypeBuilder<Probe>& t) {
        t.field("label", &Probe::label).field("counter", &Probe::counter).field("target", &Probe::target);
        t.method("bump", &Probe::bump).method("set_value", &Probe::set_value).method("set_text", &Probe::set_text);
        t.method("take", &Probe::take).method("tick", &Probe::tick);
        // direct_counter is left out of the table, so it can be started only by handing its
        // Routine over, which gives the tests a routine started without a name.
        t.routine("count_up", &Probe::count_up).routine("wait_then_note", &Probe::wait_then_note);
    }
    void awake() override { note(label + ".awake"); }
    void on_enable() override { note(label + ".enable"); }
    // The counter is noted here so that a test can tell whether a write made after waking came
    // before the start.
    void start() override { note(label + ".start counter=" + std::to_string(counter)); }
    void update() override { ++updates; }
    void on_tap() override { ++taps; note(label + ".tap"); }
    void on_disable() override { note(label + ".disable"); }
    void on_destroy() override { note(label + ".destroy"); }

    void bump() { ++counter; }
    void set_value(float v) { value = v; }
    void set_text(std::string s) { text = std::move(s); }
    void take(ObjectRef o) { got_object = o; }
    void tick() { ++ticks; }

    Routine count_up() {
        for (;;) {
            ++counter;
            co_await wait(1.0);
        }
    }
    Routine wait_then_note(float seconds) {
        co_await wait(seconds);
        note(label + ".waited");
    }
    Routine direct_counter() {
        for (;;) {
            ++counter;
            co_await next_frame();
        }
    }
};

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_events = &events;
        set_log_to_stderr(false);
    }
    // The world is destroyed after this, so anything its probes note by then is dropped.
    void TearDown() override { g_events = nullptr; }

    // On an active object, awake and enable have already run inside add_component, before the
    // label is set. They are noted as ".awake" and ".enable", so tests comparing events exactly
    // clear the list first or attach a probe labelled beforehand.
    Probe* probe(Object* o, const std::string& label) {
        auto* p = o->add_component<Probe>();
        p->label = label;
        return p;
    }
    void frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) world.step(dt);
    }

    // Declared before the world, so it is destroyed after it.
    std::vector<std::string> events;
    World world;
};

}  // namespace engine::testing

#include "visits/hospital_lift_anim.h"

#include "engine/object.h"
#include "engine/sprite.h"

namespace game {

void Hospital_lift_anim::declare(engine::TypeBuilder<Hospital_lift_anim>& t) {
    using L = Hospital_lift_anim;
    t.field("fill_value", &L::fill_value);
    t.method("open_door", &L::open_door);
    t.routine("door_open", &L::door_open).routine("close_door", &L::close_door).routine("door_close", &L::door_close);
}

void Hospital_lift_anim::start() { fill_value = CLOSED; }

void Hospital_lift_anim::open_door() {
    fill_value = CLOSED;
    start_routine("door_open");
}

namespace {

// Counts the door's runs for as long as each run's routine lives (it ends, is stopped, or goes
// with its object's deactivation).
class RunCount {
public:
    explicit RunCount(int& count) : m_count(count) { ++m_count; }
    ~RunCount() { --m_count; }
    RunCount(const RunCount&) = delete;
    RunCount& operator=(const RunCount&) = delete;

private:
    int& m_count;
};

}  // namespace

// Each step waits 0.02 s from the step before it. A run alone on the door goes on stepping in
// the same routine; beside another run each step starts a new routine by name, as every step
// used to, since the order in which the door's runs step within a frame follows when each was
// last started. The first run to find the door open stops every opening run by name, so only
// one hold follows.
engine::Routine Hospital_lift_anim::door_open() {
    const RunCount run(m_runs);
    for (;;) {
        co_await engine::wait(STEP_TIME);
        if (!(fill_value > OPEN)) break;
        fill_value -= STEP;
        write_fill(fill_value);
        if (m_runs > 1) {
            start_routine("door_open");
            co_return;
        }
    }
    write_fill(OPEN);
    stop_routine("door_open");
    start_routine("close_door");
}

engine::Routine Hospital_lift_anim::close_door() {
    const RunCount run(m_runs);
    co_await engine::wait(HOLD_TIME);
    // Also ends an opening started during the hold: the door goes on closing from open.
    fill_value = OPEN;
    start_routine("door_close");
}

engine::Routine Hospital_lift_anim::door_close() {
    const RunCount run(m_runs);
    for (;;) {
        co_await engine::wait(STEP_TIME);
        if (!(fill_value < CLOSED)) break;
        fill_value += STEP;
        write_fill(fill_value);
        if (m_runs > 1) {
            start_routine("door_close");
            co_return;
        }
    }
    write_fill(CLOSED);
    stop_routine("door_close");
}

void Hospital_lift_anim::write_fill(float v) {
    // The sprite is a component beside this one: it stays as long as this one does. Without one
    // it is looked for again, as one may be added later.
    if (!m_sprite) m_sprite = object().get_component<engine::Sprite>();
    if (m_sprite) m_sprite->set_fill_amount(v);
}

WS_REGISTER_COMPONENT(Hospital_lift_anim)

}  // namespace game

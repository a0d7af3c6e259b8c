/*
 * Advances tweens frame by frame and applies their eased progress to objects, messages and
 * functions. Each entry pairs a target reference with its spec and elapsed time; step() walks the
 * entries and step_one() moves one of them on. Stopping a tween only marks its entry dead, and the
 * list shrinks just at the end of step(), which keeps entries valid while call-backs run.
 */
#include "engine/tween_system.h"

#include <algorithm>

#include "engine/object.h"
#include "engine/world.h"

namespace engine {

namespace {
constexpr double TIME_EPSILON = 1e-9;

Vec3 lerp(Vec3 a, Vec3 b, float k) { return a + (b - a) * k; }

bool is_under(const Object& o, const Object& root) {
    for (const Object* p = &o; p; p = p->parent())
        if (p == &root) return true;
    return false;
}
}  // namespace

TweenHandle TweenSystem::add(Object& target, TweenSpec spec) {
    auto e = std::make_unique<Entry>();
    e->id = ++m_last_id;
    e->target = target.ref();
    if (!spec.call_target) spec.call_target = target.ref();
    e->spec = std::move(spec);
    e->created_frame = target.world().time().frame;
    TweenHandle h(e->id);
    m_entries.push_back(std::move(e));
    return h;
}

void TweenSystem::step(World& world) {
    // Index loop over the tweens present at the start: a call-back may start or stop tweens.
    size_t n = m_entries.size();
    for (size_t i = 0; i < n; ++i) {
        Entry* e = m_entries[i].get();
        if (!e->dead) step_one(world, *e);
    }
    std::erase_if(m_entries, [](const std::unique_ptr<Entry>& e) { return e->dead; });
}

void TweenSystem::step_one(World& world, Entry& e) {
    Object* o = e.target.get();
    if (!o || !o->active_in_hierarchy()) {
        e.dead = true;
        return;
    }
    // A tween gets none of the delta of the frame it was added in; its time starts with the next
    // step.
    if (world.time().frame == e.created_frame) return;
    const TweenSpec& s = e.spec;
    e.elapsed += world.time().delta;
    Seconds run = e.elapsed - s.delay;
    if (run + TIME_EPSILON < 0) return;
    if (!e.begun) {
        e.begun = true;
        // The start value is read when the delay has passed, not in add(), so a delayed tween sets
        // out from wherever the object is by then.
        if (s.kind == TweenKind::Scale) e.from_vec = s.from_vec.value_or(o->local_scale());
        if (s.kind == TweenKind::Position) e.from_vec = s.from_vec.value_or(o->position());
    }
    // The epsilon absorbs rounding: ten deltas of 0.1 sum to just under 1.0, yet a one-second
    // tween ends on the tenth.
    bool done = s.duration <= 0 || run + TIME_EPSILON >= s.duration;
    float t = done ? 1.0f : static_cast<float>(std::max<Seconds>(run, 0) / s.duration);
    float k = ease_in_out_cubic(t);
    // Scale and position tweens report the eased fraction to the call-backs; a Value tween
    // replaces it with its own number.
    float value = k;
    switch (s.kind) {
        case TweenKind::Value: value = done ? s.to : s.from + (s.to - s.from) * k; break;
        case TweenKind::Scale: o->set_local_scale(done ? s.to_vec : lerp(e.from_vec, s.to_vec, k)); break;
        case TweenKind::Position: o->set_position(done ? s.to_vec : lerp(e.from_vec, s.to_vec, k)); break;
    }
    // A call-back may stop this tween or start others: the entry only leaves the list at the
    // end of the step, so its spec stays readable.
    if (!s.on_step.empty())
        if (Object* t2 = s.call_target.get()) t2->send_message(s.on_step, value);
    if (e.dead) return;
    if (s.step_fn) s.step_fn(value);
    if (e.dead || !done) return;
    // Marked before the completion calls, so is_running() is already false inside them.
    e.dead = true;
    if (!s.on_complete.empty())
        if (Object* t2 = s.call_target.get()) t2->send_message(s.on_complete, s.complete_arg);
    if (s.complete_fn) s.complete_fn();
}

void TweenSystem::stop(TweenHandle tween) {
    for (auto& e : m_entries)
        if (e->id == tween.id()) e->dead = true;
}

void TweenSystem::stop_object(const Object& target) {
    for (auto& e : m_entries)
        if (e->target.get() == &target) e->dead = true;
}

void TweenSystem::stop_subtree(const Object& root) {
    for (auto& e : m_entries) {
        Object* o = e->target.get();
        // Entries whose target no longer exists are ended here too, whatever the root.
        if (!o || is_under(*o, root)) e->dead = true;
    }
}

bool TweenSystem::is_running(TweenHandle tween) const {
    for (auto& e : m_entries)
        if (e->id == tween.id() && !e->dead) return true;
    return false;
}

int TweenSystem::count(const Object& target) const {
    int n = 0;
    for (auto& e : m_entries)
        if (!e->dead && e->target.get() == &target) ++n;
    return n;
}

}  // namespace engine

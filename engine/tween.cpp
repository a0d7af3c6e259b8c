/*
 * Builds tween descriptions and hands them to the tween system of the world's presentation, which
 * keeps and runs them. The value, scale and move shortcuts fill in a spec and go through start(),
 * the one place that refuses a tween. The other calls look the system up again from the world, so
 * a handle is only an id and means nothing without its world.
 */
#include "engine/tween.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/presentation.h"
#include "engine/world.h"

namespace engine {

float ease_in_out_cubic(float t) {
    // A time past the end lands exactly on 1 instead of running beyond the target.
    t = std::clamp(t, 0.0f, 1.0f);
    if (t < 0.5f) return 4.0f * t * t * t;
    // The second half mirrors the first: 0.25 gives 0.0625 and 0.75 gives 0.9375.
    float u = -2.0f * t + 2.0f;
    return 1.0f - u * u * u / 2.0f;
}

namespace {
// Null for a world without a presentation; callers must check before use.
TweenSystem* tweens_of(World& world) {
    Presentation* p = Presentation::of(world);
    return p ? &p->tweens() : nullptr;
}


TweenSpec basic_spec(TweenKind kind, Seconds duration, Seconds delay, std::string on_step, std::string on_complete) {
    TweenSpec s;
    s.kind = kind;
    s.duration = duration;
    s.delay = delay;
    s.on_step = std::move(on_step);
    s.on_complete = std::move(on_complete);
    return s;
}

}  // namespace

TweenHandle Tween::value(Object& target, float from, float to, Seconds duration, Seconds delay, std::string on_step,
                         std::string on_complete) {
    TweenSpec s = basic_spec(TweenKind::Value, duration, delay, std::move(on_step), std::move(on_complete));
    s.from = from;
    s.to = to;
    return start(target, std::move(s));
}

TweenHandle Tween::scale(Object& target, Vec3 to, Seconds duration, Seconds delay, std::string on_step,
                         std::string on_complete) {
    TweenSpec s = basic_spec(TweenKind::Scale, duration, delay, std::move(on_step), std::move(on_complete));
    // from_vec stays empty, so the tween starts from the object's own scale when it begins.
    s.to_vec = to;
    return start(target, std::move(s));
}

TweenHandle Tween::move(Object& target, Vec3 to, Seconds duration, Seconds delay, std::string on_step,
                        std::string on_complete) {
    TweenSpec s = basic_spec(TweenKind::Position, duration, delay, std::move(on_step), std::move(on_complete));
    s.to_vec = to;
    return start(target, std::move(s));
}

TweenHandle Tween::start(Object& target, TweenSpec spec) {
    TweenSystem* sys = tweens_of(target.world());
    // A refused tween returns a handle with id 0 and makes no calls, not even the completion, so
    // code that waits for the completion must check valid().
    if (!sys) {
        log("tween on " + target.path() + " ignored: this world has no presentation");
        return {};
    }
    if (!target.active_in_hierarchy()) {
        log("tween on " + target.path() + " ignored: the object is hidden");
        return {};
    }
    return sys->add(target, std::move(spec));
}

void Tween::stop(World& world, TweenHandle tween) {
    if (TweenSystem* sys = tweens_of(world)) sys->stop(tween);
}

void Tween::stop_all(Object& target) {
    if (TweenSystem* sys = tweens_of(target.world())) sys->stop_object(target);
}

bool Tween::is_running(World& world, TweenHandle tween) {
    TweenSystem* sys = tweens_of(world);
    // Without a presentation nothing can be running, so the answer is false rather than an error.
    return sys && sys->is_running(tween);
}

int Tween::count(Object& target) {
    TweenSystem* sys = tweens_of(target.world());
    return sys ? sys->count(target) : 0;
}

}  // namespace engine

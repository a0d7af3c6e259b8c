// Tweens: a value, a scale or a position going from A to B over a time, after a delay, on the
// in-out cubic curve. Each step calls a named operation with the value (for scale and position
// tweens, the eased fraction 0..1, after the object has moved), and the end calls a named
// completion operation once. The calls go to the tweened object, or to `call_target`; a
// tween may carry closures instead, so each tween keeps its own context and two tweens on
// one object run side by side. Tweens follow the time scale, start counting on the frame
// after they are made, and end quietly with their object (hidden or removed).
//
//     engine::Tween::value(panel, 0, 250, 1.0, 0, "CoinsUpdate", "CoinUpdateComplete");
//     engine::Tween::move(icon, target_pos, 0.5, 0.06, "", "GameStart");
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/arg.h"
#include "engine/call_name.h"
#include "engine/object_ref.h"
#include "engine/types.h"

namespace engine {

class Object;
class World;

// The in-out cubic curve: 0 -> 0, 0.5 -> 0.5, 1 -> 1, flat at both ends.
float ease_in_out_cubic(float t);

enum class TweenKind { Value, Scale, Position };

struct TweenSpec {
    TweenKind kind = TweenKind::Value;
    float from = 0, to = 1;         // value tweens
    std::optional<Vec3> from_vec;   // scale (local) or position (world); default: the object's own when it begins
    Vec3 to_vec{};
    Seconds duration = 1;
    Seconds delay = 0;
    CallName on_step;               // operation called by name with the value each step
    CallName on_complete;           // operation called by name once at the end
    Arg complete_arg;               // what on_complete is called with
    ObjectRef call_target;          // who hears the calls (default: the tweened object)
    std::function<void(float)> step_fn;  // closures, called after the named operations
    std::function<void()> complete_fn;
};

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(uint64_t id) : m_id(id) {}
    uint64_t id() const { return m_id; }
    bool valid() const { return m_id != 0; }

private:
    uint64_t m_id = 0;
};

class Tween {
public:
    static TweenHandle value(Object& target, float from, float to, Seconds duration, Seconds delay = 0,
                             std::string on_step = {}, std::string on_complete = {});
    // Local scale from the current one to `to`.
    static TweenHandle scale(Object& target, Vec3 to, Seconds duration, Seconds delay = 0,
                             std::string on_step = {}, std::string on_complete = {});
    // World position from the current one to `to`.
    static TweenHandle move(Object& target, Vec3 to, Seconds duration, Seconds delay = 0,
                            std::string on_step = {}, std::string on_complete = {});
    // Any tween. Refused (and logged) on a hidden object or a world without a presentation.
    static TweenHandle start(Object& target, TweenSpec spec);

    static void stop(World& world, TweenHandle tween);
    static void stop_all(Object& target);
    static bool is_running(World& world, TweenHandle tween);
    // Tweens running on this object.
    static int count(Object& target);
};

}  // namespace engine

/*
 * Turns a named effect with two end values into the offset, scale and alpha to draw at a point of
 * a pass. from_json fills the kind and its ends, at() evaluates them without keeping any state,
 * and to_json writes them back. One name table serves both reading and writing, so a kind missing
 * from it can be neither loaded nor saved.
 */
#include "engine/look_effect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

struct KindName {
    EffectKind kind;
    const char* name;
};
constexpr KindName KIND_NAMES[] = {{EffectKind::Fade, "fade"}, {EffectKind::Scale, "scale"}, {EffectKind::Move, "move"},
                                   {EffectKind::Pulse, "pulse"}, {EffectKind::Blink, "blink"}};

Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

// A number means the same value on x and y ("scale": 0.5); a list is [x, y] or [x, y, z].
Vec3 read_vec(const Json& j, const char* key, Vec3 fallback, float z_default) {
    // The fallback is returned whole; z_default only fills the z of a value given without one.
    if (!j.contains(key)) return fallback;
    const Json& v = j[key];
    if (v.is_number()) {
        float f = v.get<float>();
        return {f, f, z_default};
    }
    if (!v.is_array() || v.size() < 2 || v.size() > 3) throw FieldError{std::string(key) + ": expected a number or [x, y]"};
    for (auto& e : v)
        if (!e.is_number()) throw FieldError{std::string(key) + ": expected numbers"};
    return {v[0].get<float>(), v[1].get<float>(), v.size() > 2 ? v[2].get<float>() : z_default};
}

}  // namespace

Visual LookEffect::at(float f) const {
    f = std::clamp(f, 0.0f, 1.0f);
    Visual v;
    switch (kind) {
        case EffectKind::None: break;
        // Alpha travels in x alone: from 1 to 0 at f = 0.25 gives 0.75.
        case EffectKind::Fade: v.alpha = std::clamp(from.x + (to.x - from.x) * f, 0.0f, 1.0f); break;
        case EffectKind::Scale: v.scale = lerp(from, to, f); break;
        case EffectKind::Move: v.offset = lerp(from, to, f); break;
        case EffectKind::Pulse: {
            // Half a sine wave: 0 at the start, 1 at f = 0.5, back to about 0 at the end. With
            // "to" at 1.15 the scale runs 1, 1.15, 1; "from" is not used.
            float s = std::sin(std::numbers::pi_v<float> * f);
            v.scale = lerp(Vec3{1, 1, 1}, to, s);
            break;
        }
        // Cuts the pass into eight slots and shows the even ones: f = 0.3 gives slot 2, shown. f =
        // 1 gives 8, also even, so a finished blink ends visible.
        case EffectKind::Blink: v.alpha = static_cast<int>(f * 8.0f) % 2 == 0 ? 1.0f : 0.0f; break;
    }
    return v;
}

LookEffect LookEffect::from_json(const Json& j) {
    LookEffect e;
    if (!j.contains("effect")) return e;
    if (!j["effect"].is_string()) throw FieldError{"effect: expected a text"};
    std::string name = j["effect"].get<std::string>();
    bool known = false;
    for (auto& k : KIND_NAMES)
        if (name == k.name) { e.kind = k.kind; known = true; }
    if (!known) throw FieldError{"effect: unknown effect \"" + name + "\" (fade, scale, move, pulse, blink)"};
    switch (e.kind) {
        case EffectKind::Fade: e.from = read_vec(j, "from", {1, 1, 1}, 1); e.to = read_vec(j, "to", {0, 0, 0}, 1); break;
        case EffectKind::Move: e.from = read_vec(j, "from", {0, 0, 0}, 0); e.to = read_vec(j, "to", {0, 0, 0}, 0); break;
        case EffectKind::Pulse: e.to = read_vec(j, "to", {1.15f, 1.15f, 1}, 1); break;
        default: e.from = read_vec(j, "from", {1, 1, 1}, 1); e.to = read_vec(j, "to", {1, 1, 1}, 1); break;
    }
    return e;
}

void LookEffect::to_json(Json& j) const {
    // None has no table entry, so an object without an effect leaves the JSON untouched.
    for (auto& k : KIND_NAMES)
        if (k.kind == kind) {
            j["effect"] = k.name;
            if (kind == EffectKind::Fade) {
                j["from"] = from.x;
                j["to"] = to.x;
            } else {
                j["from"] = {from.x, from.y, from.z};
                j["to"] = {to.x, to.y, to.z};
            }
        }
}

}  // namespace engine

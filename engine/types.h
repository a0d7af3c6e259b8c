// Small value types shared by the whole engine.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

namespace engine {

// Durations are seconds of game time unless a name says otherwise.
using Seconds = double;

struct Vec3 {
    float x = 0, y = 0, z = 0;

    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
    friend bool operator==(Vec3 a, Vec3 b) = default;
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    // Component-wise product (scales).
    Vec3 scaled(Vec3 s) const { return {x * s.x, y * s.y, z * s.z}; }
};

inline float distance(Vec3 a, Vec3 b) { return (a - b).length(); }

// Moves `from` toward `to` by at most `max_step`, landing exactly on `to` when within reach.
inline Vec3 move_towards(Vec3 from, Vec3 to, float max_step) {
    Vec3 d = to - from;
    float len = d.length();
    if (len <= max_step || len == 0.0f) return to;
    return from + d * (max_step / len);
}

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(Color, Color) = default;
};

}  // namespace engine

/*
 * Converts between steps, directions and Euler rotations for the walkers, with no state kept
 * between calls. Angles are in degrees outside and turn into radians only around the trigonometric
 * calls. The axis and look helpers rest on the turning order and signs of rotate_by_euler, so a
 * change there must be carried into unrotate_by_euler and look_rotation as well. Vectors of no
 * length get a defined answer instead of a division by zero.
 */
#include "visits/walk_geometry.h"

#include <algorithm>
#include <cmath>

namespace game {

using engine::Vec3;

namespace {

constexpr float RADIANS_PER_DEGREE = 1.0f / DEGREES_PER_RADIAN;

float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// A zero vector comes back unchanged, so slerp_direction can still recognise it by its length.
Vec3 normalised(Vec3 v) {
    const float len = v.length();
    return len > 0 ? v * (1.0f / len) : v;
}

}  // namespace

float heading_degrees(Vec3 before, Vec3 after) {
    const float dx = before.x - after.x;
    const float dy = before.y - after.y;
    // Straight steps land exactly on the band edges, whatever the rounding of atan2 would give.
    if (dy == 0) return dx < 0 ? 180.0f : 0.0f;
    if (dx == 0) return dy > 0 ? 90.0f : 270.0f;
    // A step from (0, 0) to (-1, -1) has dx = 1 and dy = 1, which gives 45.
    float h = std::atan2(dy, dx) * DEGREES_PER_RADIAN;
    if (h < 0) h += 360.0f;
    // A tiny negative angle rounds up to 360 in single precision; it belongs at 0.
    if (h >= 360.0f) h -= 360.0f;
    return h;
}

Vec3 rotate_by_euler(Vec3 e, Vec3 v) {
    const float cz = std::cos(e.z * RADIANS_PER_DEGREE), sz = std::sin(e.z * RADIANS_PER_DEGREE);
    const float cx = std::cos(e.x * RADIANS_PER_DEGREE), sx = std::sin(e.x * RADIANS_PER_DEGREE);
    const float cy = std::cos(e.y * RADIANS_PER_DEGREE), sy = std::sin(e.y * RADIANS_PER_DEGREE);
    Vec3 a{v.x * cz - v.y * sz, v.x * sz + v.y * cz, v.z};       // about z
    Vec3 b{a.x, a.y * cx - a.z * sx, a.y * sx + a.z * cx};       // about x
    return {b.x * cy + b.z * sy, b.y, -b.x * sy + b.z * cy};     // about y
}

// Each turn is the inverse of its counterpart, with the sine's sign flipped, and they run in
// reverse order because turns about different axes do not commute.
Vec3 unrotate_by_euler(Vec3 e, Vec3 v) {
    const float cz = std::cos(e.z * RADIANS_PER_DEGREE), sz = std::sin(e.z * RADIANS_PER_DEGREE);
    const float cx = std::cos(e.x * RADIANS_PER_DEGREE), sx = std::sin(e.x * RADIANS_PER_DEGREE);
    const float cy = std::cos(e.y * RADIANS_PER_DEGREE), sy = std::sin(e.y * RADIANS_PER_DEGREE);
    Vec3 a{v.x * cy - v.z * sy, v.y, v.x * sy + v.z * cy};       // back about y
    Vec3 b{a.x, a.y * cx + a.z * sx, -a.y * sx + a.z * cx};      // back about x
    return {b.x * cz + b.y * sz, -b.x * sz + b.y * cz, b.z};     // back about z
}

Vec3 forward_axis(Vec3 e) { return rotate_by_euler(e, {0, 0, 1}); }
Vec3 right_axis(Vec3 e) { return rotate_by_euler(e, {1, 0, 0}); }

Vec3 look_rotation(Vec3 direction, Vec3 fallback) {
    if (direction.length() == 0) return fallback;
    const float yaw = std::atan2(direction.x, direction.z) * DEGREES_PER_RADIAN;
    const float flat = std::sqrt(direction.x * direction.x + direction.z * direction.z);
    // Negated because a positive x turn tips the forward axis down: (0, 1, 0) gives yaw 0 and
    // pitch -90, which rotates forward to straight up.
    const float pitch = std::atan2(-direction.y, flat) * DEGREES_PER_RADIAN;
    return {pitch, yaw, 0};
}

float unsigned_angle(Vec3 a, Vec3 b) {
    const float la = a.length(), lb = b.length();
    if (la == 0 || lb == 0) return 0;
    // Rounding can push the quotient just past 1, where acos would return NaN.
    const float c = std::clamp(dot(a, b) / (la * lb), -1.0f, 1.0f);
    return std::acos(c) * DEGREES_PER_RADIAN;
}

float lerp_angle(float a, float b, float t) {
    // From 350 to 10, fmod gives -340, which becomes 20, so t = 0.5 yields 360; the result is not
    // wrapped into [0, 360).
    float delta = std::fmod(b - a, 360.0f);
    if (delta < 0) delta += 360.0f;
    if (delta > 180.0f) delta -= 360.0f;
    return a + delta * std::clamp(t, 0.0f, 1.0f);
}

Vec3 slerp_direction(Vec3 from, Vec3 to, float t) {
    const Vec3 a = normalised(from), b = normalised(to);
    if (a.length() == 0) return b;
    if (b.length() == 0) return a;
    t = std::clamp(t, 0.0f, 1.0f);
    const float c = std::clamp(dot(a, b), -1.0f, 1.0f);
    const float angle = std::acos(c);
    // Near 0 the sine used as divisor below vanishes, and the directions are as good as equal.
    if (angle < 1e-5f) return b;
    Vec3 axis_b = b;
    if (angle > 3.14159f) {
        // Opposite directions: turn through any perpendicular.
        axis_b = std::fabs(a.y) < 0.9f ? normalised(Vec3{-a.z, 0, a.x}) : normalised(Vec3{0, a.z, -a.y});
        const float half = angle * t;
        return normalised(a * std::cos(half) + axis_b * std::sin(half));
    }
    const float s = std::sin(angle);
    return normalised(a * (std::sin((1 - t) * angle) / s) + b * (std::sin(t * angle) / s));
}

}  // namespace game

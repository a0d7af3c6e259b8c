// Geometry of walking: the heading of a step, and the few rotations the walkers' turning modes
// need. Rotations are Euler angles in degrees (x, then y, then z as the engine stores them),
// applied z first, then x, then y; y is up, z points into the screen, and a positive z angle
// turns counter-clockwise on screen.
#pragma once

#include "engine/types.h"

namespace game {

// Degrees per radian, as the walkers have always used it.
inline constexpr float DEGREES_PER_RADIAN = 57.29578f;

// Angle of the vector from `after` back to `before`, in degrees in [0, 360): a step to the left
// gives 0, down 90, right 180, up 270. A step straight along an axis gives exactly that
// multiple of 90 (the pose tables treat those four values apart); no step at all gives 0.
float heading_degrees(engine::Vec3 before, engine::Vec3 after);

// `v` turned by the rotation `euler_degrees`, and back.
engine::Vec3 rotate_by_euler(engine::Vec3 euler_degrees, engine::Vec3 v);
engine::Vec3 unrotate_by_euler(engine::Vec3 euler_degrees, engine::Vec3 v);
// The object's forward (0, 0, 1) and right (1, 0, 0) axes under that rotation.
engine::Vec3 forward_axis(engine::Vec3 euler_degrees);
engine::Vec3 right_axis(engine::Vec3 euler_degrees);
// The rotation (no roll) whose forward axis points along `direction`; `fallback` when the
// direction has no length.
engine::Vec3 look_rotation(engine::Vec3 direction, engine::Vec3 fallback);
// Unsigned angle between two vectors in degrees; 0 when either has no length.
float unsigned_angle(engine::Vec3 a, engine::Vec3 b);
// From angle `a` toward angle `b` the shorter way round, by the fraction `t` (held in [0, 1]).
float lerp_angle(float a, float b, float t);
// Unit direction turned from `from` toward `to` by the fraction `t` (held in [0, 1]) of the
// angle between them.
engine::Vec3 slerp_direction(engine::Vec3 from, engine::Vec3 to, float t);

}  // namespace game

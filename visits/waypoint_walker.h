// WaypointWalker: the waypoint-walking core that every walking character shares (patients and
// their companions, the nurse, the second hospital's in-room doctor). It walks a body along a
// route of `wayPoint`s, calls the points' operation names on arrival and on leaving, applies
// their pauses and speed rules, and ends, cycles or turns back at the last point.
//
// A walker derives from it with itself as the template argument and gives it:
//   Route* walk_route()             required: the route to walk (nullptr reads as empty);
//   engine::Object& walk_body()     the object moved (default: the walker's own object);
//   void on_route_end()             the `Once` end of a route (default: nothing); a restart
//                                   made here heads for the new route's first point at once;
//   void on_heading(float h)        after each `Simple` step, the heading of the step
//                                   (heading_degrees; choose the pose here; default: nothing);
//   std::optional<float> look_ahead_hit(origin, direction, radius, distance)
//                                   the distance to the first 3D obstacle of the look-ahead
//                                   cast (default: none; the engine has no 3D physics world);
//   static constexpr SpeedRule SPEED_RULE
//                                   how a point's `newMoverSpeed` acts (default
//                                   SetWhenPositive; ResetAtEveryPoint also needs a float
//                                   `char_speed`, the start speed);
//   ChangeWaypointMoverSpeed(float) may be hidden by the walker's own version.
// Hooks must be reachable from this class (public, or befriend it). Every field is read through
// the walker's own class, so a walker may hide `currentWaypoint`, `previousWaypoint` or
// `targetPosition` with a static of the same name (one nurse per scene); it then declares its
// fields itself rather than through declare_walker_state.
//
// Its update() calls walk_step() each frame while its own walking flag is set
// (`customer_StartMoving`, `isStartMoving`), after any bookkeeping of its own; its start()
// calls init_walk() once the route's owner has built the first route.
//
// Restart contract (the route's owner): fill the route, then restart_route() (or write the
// same fields) and raise the walking flag. A restart leaves `targetPosition` alone, so a
// walker standing at its old target counts the new route's point 0 as reached in the first
// frame, runs its call-backs there and heads for point 1; one stopped elsewhere first walks to
// the old target. Routes should therefore begin where the character stands.
//
// Call-backs run synchronously inside walk_step(); they may change the route (insert points,
// replace the list) and the walker's fields, and the step reads both afresh after them. A route
// entry whose object is gone is passed as reached, with nothing called.
//
// For example, a patient walker of the second hospital:
//   class Hospital2_waymover : public WaypointWalker<Hospital2_waymover> {
//       WS_COMPONENT(Hospital2_waymover)
//   public:
//       static constexpr SpeedRule SPEED_RULE = SpeedRule::ResetAtEveryPoint;
//       float char_speed = 8;
//       bool customer_StartMoving = false;
//       Hospital2_waymover() { movementSpeed = 8; }
//       Route* walk_route();                 // the visit holder's `waypoints`
//       void on_route_end();                 // the end-of-route cases
//       void on_heading(float h);            // patient_walk_pose(h, true, is_interior, time scale)
//       void start() override { /* finds... */ char_speed = movementSpeed; init_walk(); }
//       void update() override {
//           if (!customer_StartMoving) return;
//           /* reception-queue bookkeeping */
//           walk_step();
//       }
//   };
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/world.h"
#include "visits/walk_geometry.h"
#include "visits/way_point.h"

namespace game {

// How a walker moves each frame. The game's characters walk `Simple`.
enum class FollowType { Simple, Facing, SmoothFacing, SmoothDamping, Simple2D, Facing2D, SmoothFacing2D };
// What happens past the last point. The game's characters walk `Once`.
enum class LoopType { Once, Cycled, PingPong, SeveralTimes };
// How a point's `newMoverSpeed` acts on arrival.
enum class SpeedRule {
    // Above 0: becomes the walker's speed; 0 or below changes nothing (first hospital's
    // patients, the nurse, the doctor).
    SetWhenPositive,
    // 0 or above: the speed becomes INTERIOR_WALK_SPEED after a point whose name contains
    // INTERIOR_POINT_MARK, otherwise the start speed `char_speed` (second hospital's patients).
    ResetAtEveryPoint,
};

}  // namespace game

namespace engine {

// Scene files and `show` name the walker's modes ("Simple", "Once"); numbers are read too.
namespace detail {
template <class E, size_t N>
struct EnumNames {
    const char* names[N];
};
template <class E, size_t N>
Json encode_enum(E v, const EnumNames<E, N>& t) {
    const auto i = static_cast<size_t>(v);
    return i < N ? Json(t.names[i]) : Json(static_cast<int>(v));
}
template <class E, size_t N>
void decode_enum(const Json& j, E& v, const EnumNames<E, N>& t) {
    if (j.is_number_integer()) {
        const int i = j.get<int>();
        if (i < 0 || static_cast<size_t>(i) >= N) throw FieldError{"no such mode number"};
        v = static_cast<E>(i);
        return;
    }
    if (j.is_string()) {
        for (size_t i = 0; i < N; ++i)
            if (j.get<std::string>() == t.names[i]) {
                v = static_cast<E>(i);
                return;
            }
    }
    throw FieldError{"expected one of the mode names, got " + j.dump()};
}
inline constexpr EnumNames<game::FollowType, 7> FOLLOW_TYPE_NAMES{
    {"Simple", "Facing", "SmoothFacing", "SmoothDamping", "Simple2D", "Facing2D", "SmoothFacing2D"}};
inline constexpr EnumNames<game::LoopType, 4> LOOP_TYPE_NAMES{{"Once", "Cycled", "PingPong", "SeveralTimes"}};
}  // namespace detail

template <>
struct FieldCodec<game::FollowType> {
    static Json encode(const game::FollowType& v, const RefContext&) { return detail::encode_enum(v, detail::FOLLOW_TYPE_NAMES); }
    static void decode(const Json& j, game::FollowType& v, const RefContext&) { detail::decode_enum(j, v, detail::FOLLOW_TYPE_NAMES); }
};
template <>
struct FieldCodec<game::LoopType> {
    static Json encode(const game::LoopType& v, const RefContext&) { return detail::encode_enum(v, detail::LOOP_TYPE_NAMES); }
    static void decode(const Json& j, game::LoopType& v, const RefContext&) { detail::decode_enum(j, v, detail::LOOP_TYPE_NAMES); }
};

}  // namespace engine

namespace game {

inline constexpr float INTERIOR_WALK_SPEED = 8.0f;
inline constexpr const char* INTERIOR_POINT_MARK = "way_room1";
inline constexpr float LOOK_AHEAD_RADIUS = 0.5f;

template <class Walker>
class WaypointWalker : public engine::Component {
public:
    // Settings a template or scene may give.
    bool ignorePositionAtAxis_X = false;  // keep the walker's own coordinate on that axis
    bool ignorePositionAtAxis_Y = false;
    bool ignorePositionAtAxis_Z = false;
    FollowType followingType = FollowType::Simple;
    LoopType loopingType = LoopType::Once;
    bool MoveOnWayImmediately = false;      // place the walker on its first target at start
    bool StartFromNearestWaypoint = false;  // begin at the nearest point instead of point 0
    float damping = 3;                      // turning rate of the 2D turning modes
    float movementSpeed = 5;                // units per second; walkers set their own default
    float waypointActivationDistance = 0.01f;
    int numberOfLoops = 0;                  // laps of SeveralTimes
    float preventCollisionDistance = 0;     // look-ahead length; 0: no look-ahead
    bool smoothCollisionPreventing = false; // slow down before an obstacle instead of stopping
    bool dynamicWaypointsUpdate = false;    // follow a point that moves

    // Walking state.
    int currentWaypoint = 0;           // index walked to; -1 once the route has ended
    int direction = 1;                 // +1 forward, -1 backward (PingPong)
    engine::Vec3 targetPosition{};     // where the walker is heading
    engine::Seconds delayTillTime = 0; // stands until the game clock passes this
    int loopNumber = 1;                // laps done under SeveralTimes
    bool inMove = false;               // free to move this frame
    bool suspended = false;            // held where it is, index and target kept
    int previousWaypoint = 0;          // index last arrived at
    float initialMovementSpeed = 0;    // the speed the look-ahead restores
    bool callExitFunction = false;     // the leave operation of previousWaypoint is still due
    float rotat = 0;                   // heading of the last Simple step, degrees in [0, 360)
    bool collisionPrevented = false;   // stopped by the look-ahead (or by its owner)

    static constexpr SpeedRule SPEED_RULE = SpeedRule::SetWhenPositive;

    // Field tables for the walker's declare(): what a template may set, and the walking state.
    template <class T>
    static void declare_walker_settings(engine::TypeBuilder<T>& t) {
        t.field("ignorePositionAtAxis_X", &WaypointWalker::ignorePositionAtAxis_X)
            .field("ignorePositionAtAxis_Y", &WaypointWalker::ignorePositionAtAxis_Y)
            .field("ignorePositionAtAxis_Z", &WaypointWalker::ignorePositionAtAxis_Z)
            .field("followingType", &WaypointWalker::followingType)
            .field("loopingType", &WaypointWalker::loopingType)
            .field("MoveOnWayImmediately", &WaypointWalker::MoveOnWayImmediately)
            .field("StartFromNearestWaypoint", &WaypointWalker::StartFromNearestWaypoint)
            .field("damping", &WaypointWalker::damping)
            .field("movementSpeed", &WaypointWalker::movementSpeed)
            .field("waypointActivationDistance", &WaypointWalker::waypointActivationDistance)
            .field("numberOfLoops", &WaypointWalker::numberOfLoops)
            .field("preventCollisionDistance", &WaypointWalker::preventCollisionDistance)
            .field("smoothCollisionPreventing", &WaypointWalker::smoothCollisionPreventing)
            .field("dynamicWaypointsUpdate", &WaypointWalker::dynamicWaypointsUpdate);
    }
    template <class T>
    static void declare_walker_state(engine::TypeBuilder<T>& t) {
        t.field("currentWaypoint", &WaypointWalker::currentWaypoint)
            .field("direction", &WaypointWalker::direction)
            .field("targetPosition", &WaypointWalker::targetPosition)
            .field("delayTillTime", &WaypointWalker::delayTillTime)
            .field("loopNumber", &WaypointWalker::loopNumber)
            .field("inMove", &WaypointWalker::inMove)
            .field("suspended", &WaypointWalker::suspended)
            .field("previousWaypoint", &WaypointWalker::previousWaypoint)
            .field("initialMovementSpeed", &WaypointWalker::initialMovementSpeed)
            .field("callExitFunction", &WaypointWalker::callExitFunction)
            .field("rotat", &WaypointWalker::rotat)
            .field("collisionPrevented", &WaypointWalker::collisionPrevented);
    }

    // Start of walking, once: keeps the speed as the initial speed, picks the start index (0,
    // or the nearest point), places the body there when asked and targets that point. With an
    // empty route the target stays as configured.
    void init_walk();
    // One frame of walking; see the top of this file for when to call it.
    void walk_step();
    // The owner's restart: indices back to 0 and the hold released; the target stays.
    void restart_route();

    // Moves the body from `currentPosition` toward `targetPosition` by at most the speed times
    // the smoothed frame time (nothing while the game stands still) and returns
    // `currentPosition`, the position before the step. `rotation` is not used.
    engine::Vec3 MoveOnPath(engine::Vec3 currentPosition, float rotation);
    // The position with each ignored axis replaced by the body's own coordinate.
    engine::Vec3 IgnorePositionByAxis(engine::Vec3 positionToUpdate);
    // Turns `objectTransform` about the view axis toward a 2D target, by frame time times
    // `smoothingValue` of the angle, the shorter way.
    void SmoothLookAt2D(engine::Object& objectTransform, engine::Vec3 targetPosition, float smoothingValue);
    // The speed rule's effect (see SpeedRule); the ResetAtEveryPoint form ignores the argument.
    void ChangeWaypointMoverSpeed(float newSpeed);
    bool isMoving() const { return self().inMove; }
    void Suspend(bool state) { self().suspended = state; }
    // Index of the nearest point (ignored axes left out); the first of equally near points
    // wins; 0 for an empty route.
    int nearest_waypoint_index();

    // Default hooks.
    engine::Object& walk_body() { return object(); }
    void on_route_end() {}
    void on_heading(float /*heading*/) {}
    std::optional<float> look_ahead_hit(engine::Vec3 /*origin*/, engine::Vec3 /*direction*/, float /*radius*/,
                                        float /*distance*/) {
        return std::nullopt;
    }

protected:
    Walker& self() { return static_cast<Walker&>(*this); }
    const Walker& self() const { return static_cast<const Walker&>(*this); }
    wayPoint* route_point(int index) {
        Route* r = self().walk_route();
        return r ? point_at(*r, index) : nullptr;
    }
    int route_size() {
        Route* r = self().walk_route();
        return r ? static_cast<int>(r->size()) : 0;
    }
    engine::Vec3 point_target(const wayPoint& p) { return IgnorePositionByAxis(p.object().position()); }

private:
    void look_ahead(engine::Vec3 origin);
    void follow_moving_point();
    void arrive();
    void end_of_route();
    // The leave operation when due and the body stands at `here` on the point left; whether
    // it was called.
    bool leave_point(engine::Vec3 here);
    // One frame's move; `here` is the body's place when known to be current.
    void move(std::optional<engine::Vec3> here);
    void apply_arrival_speed(const wayPoint& p);
    // Frame time of a step: none while the game stands still, whatever the smoothing holds.
    float step_time() const;
};

template <class Walker>
void WaypointWalker<Walker>::init_walk() {
    Walker& w = self();
    w.initialMovementSpeed = w.movementSpeed;
    w.currentWaypoint = w.StartFromNearestWaypoint ? nearest_waypoint_index() : 0;
    if (wayPoint* p = route_point(w.currentWaypoint)) {
        if (w.MoveOnWayImmediately) w.walk_body().set_position(p->object().position());
        w.targetPosition = point_target(*p);
    }
}

template <class Walker>
void WaypointWalker<Walker>::restart_route() {
    Walker& w = self();
    w.suspended = false;
    w.previousWaypoint = 0;
    w.currentWaypoint = 0;
}

template <class Walker>
void WaypointWalker<Walker>::walk_step() {
    Walker& w = self();
    if (w.preventCollisionDistance > 0) look_ahead(w.walk_body().position());
    if (w.dynamicWaypointsUpdate) follow_moving_point();

    // The game clock stands still while paused, so a pause holds a delay too.
    if (w.suspended || w.collisionPrevented || w.currentWaypoint < 0 || !(w.delayTillTime < world().time().time)) {
        w.inMove = false;
        return;
    }
    w.inMove = true;
    // Neither the look-ahead nor a moving point moves the body, so one read of its place serves
    // the step until a call-back has run (one may move it).
    const engine::Vec3 here = w.walk_body().position();
    if (engine::distance(here, w.targetPosition) < w.waypointActivationDistance) {
        arrive();
        move(std::nullopt);
    } else {
        move(leave_point(here) ? std::nullopt : std::optional<engine::Vec3>(here));
    }
}

template <class Walker>
void WaypointWalker<Walker>::look_ahead(engine::Vec3 origin) {
    Walker& w = self();
    const engine::Vec3 forward = forward_axis(w.walk_body().rotation());
    const std::optional<float> hit = w.look_ahead_hit(origin, forward, LOOK_AHEAD_RADIUS, w.preventCollisionDistance);
    if (!hit) {
        w.movementSpeed = w.initialMovementSpeed;
    } else if (w.smoothCollisionPreventing) {
        w.movementSpeed = w.initialMovementSpeed * *hit / w.preventCollisionDistance;
        if (w.movementSpeed < w.initialMovementSpeed / w.preventCollisionDistance) w.collisionPrevented = true;
    } else {
        w.collisionPrevented = true;
    }
}

template <class Walker>
void WaypointWalker<Walker>::follow_moving_point() {
    Walker& w = self();
    wayPoint* p = route_point(w.currentWaypoint);
    if (!p) return;
    const engine::Vec3 at = p->object().position();
    if (w.targetPosition == at) return;
    engine::Object& body = w.walk_body();
    w.targetPosition = at;
    body.set_rotation(look_rotation(at - body.position(), body.rotation()));
    w.targetPosition = IgnorePositionByAxis(w.targetPosition);
}

template <class Walker>
void WaypointWalker<Walker>::arrive() {
    Walker& w = self();
    // A route entry whose point is gone has nothing to call: it is passed as reached.
    if (wayPoint* p = route_point(w.currentWaypoint)) {
        if (p->delay > 0) w.delayTillTime = world().time().time + p->delay;
        // Names are copied: a call-back may rewrite the point's names while it runs.
        if (!p->callFunction.empty()) {
            const std::string name = p->callFunction;
            object().send_message(name);
        }
        if (!p->callFunction_2.empty()) {
            const std::string name = p->callFunction_2;
            object().send_message(name);
        }
        apply_arrival_speed(*p);
    }
    w.previousWaypoint = w.currentWaypoint;
    w.currentWaypoint += w.direction;
    if (w.currentWaypoint < 0 || w.currentWaypoint > route_size() - 1) end_of_route();
    // Checked again after the end of a route: its handling may have started a new one.
    if (wayPoint* next = route_point(w.currentWaypoint)) w.targetPosition = point_target(*next);
    w.callExitFunction = true;
}

template <class Walker>
void WaypointWalker<Walker>::end_of_route() {
    Walker& w = self();
    switch (w.loopingType) {
    case LoopType::Once:
        w.currentWaypoint = -1;
        w.on_route_end();
        break;
    case LoopType::Cycled:
        w.currentWaypoint = 0;
        break;
    case LoopType::PingPong:
        w.currentWaypoint = w.previousWaypoint;
        w.direction = -w.direction;
        break;
    case LoopType::SeveralTimes:
        if (w.loopNumber >= w.numberOfLoops) {
            w.currentWaypoint = -1;
        } else {
            w.currentWaypoint = 0;
            ++w.loopNumber;
        }
        break;
    }
}

template <class Walker>
bool WaypointWalker<Walker>::leave_point(engine::Vec3 here) {
    Walker& w = self();
    if (!w.callExitFunction) return false;
    wayPoint* p = route_point(w.previousWaypoint);
    if (!p || p->callExitFunction.empty()) return false;
    if (!(engine::distance(here, point_target(*p)) < w.waypointActivationDistance)) return false;
    const std::string name = p->callExitFunction;
    w.callExitFunction = false;
    object().send_message(name);
    return true;
}

template <class Walker>
void WaypointWalker<Walker>::move(std::optional<engine::Vec3> here) {
    Walker& w = self();
    engine::Object& body = w.walk_body();
    const float dt = static_cast<float>(world().time().delta);
    const float step = w.movementSpeed * dt;
    switch (w.followingType) {
    case FollowType::Simple: {
        if (w.currentWaypoint == -1) return;
        const engine::Vec3 before = w.MoveOnPath(here ? *here : body.position(), w.rotat);
        w.rotat = heading_degrees(before, body.position());
        w.on_heading(w.rotat);
        return;
    }
    case FollowType::Facing:
        body.set_rotation(look_rotation(w.targetPosition - body.position(), body.rotation()));
        body.set_position(body.position() + forward_axis(body.rotation()) * step);
        return;
    case FollowType::SmoothFacing: {
        const engine::Vec3 towards = w.targetPosition - body.position();
        if (towards.length() > 0) {
            const engine::Vec3 turned = slerp_direction(forward_axis(body.rotation()), towards, dt);
            body.set_rotation(look_rotation(turned, body.rotation()));
        }
        body.set_position(body.position() + forward_axis(body.rotation()) * step);
        return;
    }
    case FollowType::SmoothDamping:
        return;
    case FollowType::Simple2D:
        w.SmoothLookAt2D(body, {w.targetPosition.x, w.targetPosition.y, 0}, w.damping);
        body.set_position(body.position() + right_axis(body.rotation()) * step);
        return;
    case FollowType::Facing2D:
    case FollowType::SmoothFacing2D: {
        engine::Vec3 r = body.rotation();
        const float a = unsigned_angle(w.targetPosition - body.position(), right_axis(r));
        if (a > 3) {
            if (w.followingType == FollowType::Facing2D) {
                r.z += a;
            } else {
                // Turns by a fraction of the angle; adding the turned angle to the old one
                // instead would double the angle every frame and spin the walker without end.
                const float t = std::clamp(w.damping * dt, 0.0f, 1.0f);
                r.z = r.z + (r.z - a - r.z) * t;
            }
            body.set_rotation(r);
        }
        body.set_position(body.position() + right_axis(body.rotation()) * step);
        return;
    }
    }
}

template <class Walker>
engine::Vec3 WaypointWalker<Walker>::MoveOnPath(engine::Vec3 currentPosition, float /*rotation*/) {
    Walker& w = self();
    w.walk_body().set_position(engine::move_towards(currentPosition, w.targetPosition, w.movementSpeed * step_time()));
    return currentPosition;
}

template <class Walker>
engine::Vec3 WaypointWalker<Walker>::IgnorePositionByAxis(engine::Vec3 positionToUpdate) {
    Walker& w = self();
    if (!w.ignorePositionAtAxis_X && !w.ignorePositionAtAxis_Y && !w.ignorePositionAtAxis_Z) return positionToUpdate;
    const engine::Vec3 own = w.walk_body().position();
    if (w.ignorePositionAtAxis_X) positionToUpdate.x = own.x;
    if (w.ignorePositionAtAxis_Y) positionToUpdate.y = own.y;
    if (w.ignorePositionAtAxis_Z) positionToUpdate.z = own.z;
    return positionToUpdate;
}

template <class Walker>
void WaypointWalker<Walker>::SmoothLookAt2D(engine::Object& objectTransform, engine::Vec3 targetPosition,
                                            float smoothingValue) {
    engine::Vec3 rotation = objectTransform.rotation();
    const engine::Vec3 scale = objectTransform.world_scale();
    engine::Vec3 local = unrotate_by_euler(rotation, engine::Vec3{targetPosition.x, targetPosition.y, 0} -
                                                         objectTransform.position());
    if (scale.x != 0) local.x /= scale.x;
    if (scale.y != 0) local.y /= scale.y;
    const float angle = std::atan2(local.y, local.x) * DEGREES_PER_RADIAN;
    const float t = static_cast<float>(world().time().delta) * smoothingValue;
    rotation.z += lerp_angle(0.0f, angle, t);
    objectTransform.set_rotation(rotation);
}

template <class Walker>
void WaypointWalker<Walker>::ChangeWaypointMoverSpeed(float newSpeed) {
    Walker& w = self();
    if constexpr (Walker::SPEED_RULE == SpeedRule::ResetAtEveryPoint) {
        (void)newSpeed;
        const wayPoint* p = route_point(w.currentWaypoint);
        const bool interior = p && p->object().name().find(INTERIOR_POINT_MARK) != std::string::npos;
        w.movementSpeed = interior ? INTERIOR_WALK_SPEED : w.char_speed;
        w.initialMovementSpeed = w.movementSpeed;
    } else {
        w.movementSpeed = newSpeed;
        w.initialMovementSpeed = newSpeed;
    }
}

template <class Walker>
void WaypointWalker<Walker>::apply_arrival_speed(const wayPoint& p) {
    Walker& w = self();
    if constexpr (Walker::SPEED_RULE == SpeedRule::ResetAtEveryPoint) {
        if (p.newMoverSpeed >= 0) w.ChangeWaypointMoverSpeed(p.newMoverSpeed);
    } else if (p.newMoverSpeed > 0) {
        w.movementSpeed = p.newMoverSpeed;
        w.initialMovementSpeed = p.newMoverSpeed;
    }
}

template <class Walker>
int WaypointWalker<Walker>::nearest_waypoint_index() {
    const engine::Vec3 own = self().walk_body().position();
    int best = 0;
    float best_distance = 0;
    bool found = false;
    for (int i = 0; i < route_size(); ++i) {
        wayPoint* p = route_point(i);
        if (!p) continue;
        const float d = engine::distance(own, point_target(*p));
        if (!found || d < best_distance) {
            best = i;
            best_distance = d;
            found = true;
        }
    }
    return best;
}

template <class Walker>
float WaypointWalker<Walker>::step_time() const {
    const engine::GameTime& t = world().time();
    return t.delta > 0 ? static_cast<float>(t.smooth_delta) : 0.0f;
}

}  // namespace game

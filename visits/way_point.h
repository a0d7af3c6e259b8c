// wayPoint: a route point. A scene object carrying it is found by its name and listed in a
// walker's route; the walker reads its world position afresh whenever it targets it, and on
// arrival applies its pause and speed rule and calls its operation names on the walking object.
//
// Route: an ordered list of route points, walked from index 0. The list belongs to whoever
// builds it (the patient's visit holder, the nurse's or the doctor's route builder); a walker
// only reads it through its `walk_route()` hook, so two walkers may share one list object and
// see each other's insertions.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/types.h"

namespace engine {
class World;
}

namespace game {

class wayPoint : public engine::Component {
    WS_COMPONENT(wayPoint)
public:
    // Marker drawn in a scene editor only; no effect in play.
    engine::Color color{0, 0, 0, 0};
    float radius = 0.25f;
    std::string iconName;

    // Seconds of game time the walker stands after arriving, when above 0.
    float delay = 0;
    // Operations called, in this order, on every component of the walking object on arrival;
    // empty means none. The second is read after the first has run.
    std::string callFunction;
    std::string callFunction_2;
    // Operation called when the walker, on a later frame, is still within its arrival radius.
    std::string callExitFunction;
    // Speed rule on arrival; what the value means depends on the walker (see WaypointWalker).
    float newMoverSpeed = 0;

    static void declare(engine::TypeBuilder<wayPoint>& t);

    // The route point on the active object of that name (first in hierarchy order); empty when
    // there is none or the object carries no route point.
    static engine::CompRef<wayPoint> named(engine::World& world, const std::string& name);
};

using Route = std::vector<engine::CompRef<wayPoint>>;

// The point at `index`, or nullptr when the index is outside the route or the entry's object
// is gone (or never carried a route point).
wayPoint* point_at(const Route& route, int index);

}  // namespace game

/*
 * Exposes a route point's fields by name, finds a point by its object's name, and reads route
 * entries with bounds checked.
 */
#include "visits/way_point.h"

#include "engine/world.h"

namespace game {

void wayPoint::declare(engine::TypeBuilder<wayPoint>& t) {
    t.field("color", &wayPoint::color)
        .field("radius", &wayPoint::radius)
        .field("iconName", &wayPoint::iconName)
        .field("delay", &wayPoint::delay)
        .field("callFunction", &wayPoint::callFunction)
        .field("callFunction_2", &wayPoint::callFunction_2)
        .field("callExitFunction", &wayPoint::callExitFunction)
        .field("newMoverSpeed", &wayPoint::newMoverSpeed);
}

engine::CompRef<wayPoint> wayPoint::named(engine::World& world, const std::string& name) {
    engine::Object* o = world.find(name);
    // Only the object found is examined; another of the same name is not tried.
    if (!o || !o->get_component<wayPoint>()) return {};
    return engine::CompRef<wayPoint>(o->ref());
}

wayPoint* point_at(const Route& route, int index) {
    // Negative indices are refused before the cast to unsigned; a walker holds -1 once its route
    // has ended.
    if (index < 0 || static_cast<size_t>(index) >= route.size()) return nullptr;
    return route[static_cast<size_t>(index)].get();
}

WS_REGISTER_COMPONENT(wayPoint)

}  // namespace game

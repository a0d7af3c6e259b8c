/*
 * Builds the lists of route points that patients walk and answers questions about them, keeping no
 * state of its own. Names become points when a route is put together, and the points' objects give
 * the names back when a walker asks where its route leads. A room name is cut to its suffix, from
 * which the names of the room's points are made.
 */
#include "visits/patient_routes.h"

#include <functional>

#include "engine/object.h"
#include "engine/world.h"
#include "level/item_number.h"

namespace game {

namespace {

// "room" + number.
constexpr std::size_t ROOM_NUMBER_START = 4;

}  // namespace

void PatientRoutes::append(engine::World& world, Route& route, std::span<const std::string_view> names) {
    for (std::string_view name : names) append(world, route, std::string(name));
}

void PatientRoutes::append(engine::World& world, Route& route, const std::string& name) {
    route.push_back(point(world, name));
}

engine::CompRef<wayPoint> PatientRoutes::point(engine::World& world, const std::string& name) {
    return wayPoint::named(world, name);
}

Route PatientRoutes::wing_of(engine::World& world, const std::string& door_name) {
    Route wing;
    engine::Object* door = world.find(door_name);
    engine::Object* parent = door ? door->parent() : nullptr;
    if (!parent) return wing;
    std::function<void(engine::Object&)> visit = [&](engine::Object& o) {
        // An inactive object cuts off its whole branch, so active points below it are left out
        // too.
        if (!o.active_self()) return;
        if (o.get_component<wayPoint>()) wing.emplace_back(o.ref());
        for (const auto& child : o.children()) visit(*child);
    };
    visit(*parent);
    return wing;
}

int PatientRoutes::index_of(const Route& route, std::string_view name) {
    for (std::size_t i = 0; i < route.size(); ++i) {
        // An empty entry matches no name but still counts, so the index stays valid for the route
        // itself.
        const engine::Object* o = route[i].object().get();
        if (o && o->name() == name) return static_cast<int>(i);
    }
    return -1;
}

std::string PatientRoutes::name_at(const Route& route, int index) {
    // A caller passing `size() - 1` for an empty route arrives with -1 and gets "".
    if (index < 0 || static_cast<std::size_t>(index) >= route.size()) return {};
    const engine::Object* o = route[static_cast<std::size_t>(index)].object().get();
    return o ? o->name() : std::string{};
}

int PatientRoutes::room_number(std::string_view room_name) { return item_counter_number(room_name); }

std::string PatientRoutes::room_suffix(std::string_view room_name) {
    return room_name.size() > ROOM_NUMBER_START ? std::string(room_name.substr(ROOM_NUMBER_START)) : std::string{};
}

std::string PatientRoutes::door_point(std::string_view room_suffix) { return "way " + std::string(room_suffix); }

// The 1 is joined as text, not added: "12" gives "way 112".
std::string PatientRoutes::room_point(std::string_view room_suffix) { return "way 1" + std::string(room_suffix); }

}  // namespace game

// Patient routes: the route list a visit holder owns (shared with its companion's holder while
// both walk the same way), and the helpers every route builder uses: route points by name, the
// wing of a room (the route points grouped under the parent of the room's door point) and the
// room number that a room name carries.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/fields.h"
#include "visits/way_point.h"

namespace engine {
class World;
}

namespace game {

// One route list object. A holder replaces its route by pointing at a new list, so a companion
// that still holds the old one keeps walking it.
using SharedRoute = std::shared_ptr<Route>;

class PatientRoutes {
public:
    // Appends the route points of those names, in order; a name without a point is kept as an
    // empty entry, which a walker passes as reached.
    static void append(engine::World& world, Route& route, std::span<const std::string_view> names);
    static void append(engine::World& world, Route& route, const std::string& name);
    // The route point at `name` (empty when there is none).
    static engine::CompRef<wayPoint> point(engine::World& world, const std::string& name);

    // Every route point under the parent object of the point `door_name` (the parent's own
    // included), depth first in hierarchy order; empty when there is no such point.
    static Route wing_of(engine::World& world, const std::string& door_name);

    // Index of the first entry whose object is named `name`, or -1.
    static int index_of(const Route& route, std::string_view name);
    // Name of the entry's object; "" when the index is outside the route or the entry is gone.
    static std::string name_at(const Route& route, int index);

    // The room number in a room name ("room12" gives 12); 0 when the name carries none.
    static int room_number(std::string_view room_name);
    // The text after "room" ("room12" gives "12"); "" for a shorter name.
    static std::string room_suffix(std::string_view room_name);
    // The door point "way N" and the room point "way 1N" of room N.
    static std::string door_point(std::string_view room_suffix);
    static std::string room_point(std::string_view room_suffix);
};

}  // namespace game

namespace engine {

// A route list in scene files, clones and `show`: the points as paths. A clone gets a list of
// its own.
template <>
struct FieldCodec<game::SharedRoute> {
    static Json encode(const game::SharedRoute& v, const RefContext& ctx) {
        return v ? FieldCodec<game::Route>::encode(*v, ctx) : Json::array();
    }
    static void decode(const Json& j, game::SharedRoute& v, const RefContext& ctx) {
        auto route = std::make_shared<game::Route>();
        FieldCodec<game::Route>::decode(j, *route, ctx);
        v = std::move(route);
    }
};

}  // namespace engine

// Stand-ins for component classes that the level scenes name before those classes are written.
// Each name below is registered with an empty table (no fields, operations or routines), so a
// scene that carries the component by type loads and runs; a real class of that name always
// takes its place, whichever registers first. The scene generators write a stand-in's type
// only, and its fields once the real class is in.
#pragma once

#include <span>
#include <string_view>

namespace engine {
class ComponentType;
}

namespace game {

class PendingComponents {
public:
    // Every name that has a stand-in.
    static std::span<const std::string_view> names();
    // True when `type` is a stand-in (its real class is not in yet).
    static bool is_stand_in(const engine::ComponentType& type);
};

}  // namespace game

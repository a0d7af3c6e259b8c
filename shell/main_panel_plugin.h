// MainPanelPlugin: the game's own Android plug-in class as the shell calls it. Each call
// reaches the plug-in afresh (its class, the static "ctx", one method by name without
// arguments) and lets go of both afterwards. A plug-in that cannot be reached answers as a
// failed call: nothing happens and a question reads as "no".
#pragma once

#include <string>

#include "engine/object_ref.h"

namespace game {

class MainPanelPlugin {
public:
    // Calls a method that answers nothing; false when the call failed.
    static bool call(const std::string& method);
    // Calls a method that answers a bool; false when the call failed.
    static bool ask(const std::string& method);

    // The plug-in's call-backs ("onLoadGame", "onSaved", ...) become calls by name with their
    // text on `target`, while it exists. Replaces an earlier target.
    static void route_callbacks_to(engine::ObjectRef target);
    // Drops the routing set with `target` (a later target's routing stays).
    static void stop_routing(const engine::ObjectRef& target);
};

}  // namespace game

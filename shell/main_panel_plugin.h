// MainPanelPlugin: the game's own Android plug-in class as the shell calls it. Each call
// reaches the plug-in afresh (its class, the static "ctx", one method by name with at most one
// text argument) and lets go of both afterwards. A plug-in that cannot be reached answers as
// a failed call: nothing happens and a question reads as "no". (The plug-in's call-backs reach
// "Engine" by name through the program, which owns the bridge's call-back sink.)
#pragma once

#include <string>

namespace game {

class MainPanelPlugin {
public:
    // Calls a method that answers nothing; false when the call failed.
    static bool call(const std::string& method);
    // The same with one text argument.
    static bool call(const std::string& method, const std::string& text);
    // Calls a method that answers a bool; false when the call failed.
    static bool ask(const std::string& method);
};

}  // namespace game

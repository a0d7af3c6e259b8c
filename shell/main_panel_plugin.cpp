/*
 * Forwards calls by method name to a Java object that context() fetches through the Android
 * bridge, anew for each call. Without a bridge, or when the fetch fails, the public methods return
 * false.
 */
#include "shell/main_panel_plugin.h"

#include "platform/android_bridge.h"
#include "platform/services.h"

namespace game {

namespace {

engine::Result<platform::JavaObjectPtr> context() {
    platform::AndroidBridge* bridge = platform::services().android;
    if (!bridge) return engine::make_error("no Android bridge");
    return platform::plugin_context(*bridge);
}

}  // namespace

bool MainPanelPlugin::call(const std::string& method) {
    auto ctx = context();
    if (!ctx) return false;
    return static_cast<bool>((*ctx)->call_void(method));
}

bool MainPanelPlugin::call(const std::string& method, const std::string& text) {
    auto ctx = context();
    if (!ctx) return false;
    return static_cast<bool>((*ctx)->call_void(method, {text}));
}

bool MainPanelPlugin::ask(const std::string& method) {
    auto ctx = context();
    if (!ctx) return false;
    auto answer = (*ctx)->call_bool(method);
    // A failed call and an answer of false both come out as false; callers cannot tell them apart.
    return answer && *answer;
}

}  // namespace game

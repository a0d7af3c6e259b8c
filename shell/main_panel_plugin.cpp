#include "shell/main_panel_plugin.h"

#include "engine/log.h"
#include "engine/object.h"
#include "platform/android_bridge.h"
#include "platform/services.h"

namespace game {

namespace {

// The routed target lives here so that stop_routing() can tell whose routing it drops.
engine::ObjectRef& routed_target() {
    static engine::ObjectRef target;
    return target;
}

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

bool MainPanelPlugin::ask(const std::string& method) {
    auto ctx = context();
    if (!ctx) return false;
    auto answer = (*ctx)->call_bool(method);
    return answer && *answer;
}

void MainPanelPlugin::route_callbacks_to(engine::ObjectRef target) {
    routed_target() = target;
    platform::AndroidBridge* bridge = platform::services().android;
    if (!bridge) return;
    bridge->set_callback_sink([target](const std::string& method, const std::string& arg) {
        engine::Object* o = target.get();
        if (!o) {
            engine::log("plug-in call-back " + method + " dropped: no receiver");
            return;
        }
        o->send_message(method, arg);
    });
}

void MainPanelPlugin::stop_routing(const engine::ObjectRef& target) {
    if (routed_target().get() != target.get()) return;
    routed_target().reset();
    if (platform::AndroidBridge* bridge = platform::services().android) bridge->set_callback_sink({});
}

}  // namespace game

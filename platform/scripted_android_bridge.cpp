/*
 * Looks up scripted classes and the activity by hand-filled tables, and passes plug-in call-backs
 * to the game's sink through the main-thread queue. The sink is examined when the posted call
 * runs, not when it is posted, so a sink set in between still receives it.
 */
#include "platform/scripted_android_bridge.h"

#include "engine/log.h"

namespace platform {

void ScriptedAndroidBridge::CallbackSender::operator()(const std::string& method, const std::string& arg) const {
    m_queue->post([sink = m_sink, method, arg] {
        auto target = sink.lock();
        if (!target) return;
        if (!*target) {
            engine::log("android bridge: call-back " + method + " dropped, nobody receives it yet");
            return;
        }
        (*target)(method, arg);
    });
}

engine::Result<JavaObjectPtr> ScriptedAndroidBridge::find_class(const std::string& name) {
    auto it = m_classes.find(name);
    if (!m_reachable || it == m_classes.end()) return engine::make_error("java.lang.ClassNotFoundException: " + name);
    return JavaObjectPtr(it->second);
}

engine::Result<JavaObjectPtr> ScriptedAndroidBridge::current_activity() {
    if (!m_reachable || !m_activity) return engine::make_error("java.lang.IllegalStateException: no current activity");
    return JavaObjectPtr(m_activity);
}

void ScriptedAndroidBridge::add_class(std::shared_ptr<ScriptedJavaObject> cls) {
    auto name = cls->class_name();
    // Adding a second class with the same name replaces the first.
    m_classes[name] = std::move(cls);
}

}  // namespace platform

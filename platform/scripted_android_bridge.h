// An Android bridge made of scripted Java classes: look-ups by class name, the current
// activity, and the plug-in's call-backs posted to the main-thread queue for the game's sink.
// The desktop emulation and the test fake are both built on it.
#pragma once

#include <map>
#include <memory>

#include "platform/android_bridge.h"
#include "platform/main_thread_queue.h"
#include "platform/scripted_java_object.h"

namespace platform {

class ScriptedAndroidBridge : public AndroidBridge {
public:
    // Posts one plug-in call-back; copyable, so answers that arrive later can carry it. A
    // call-back posted after the bridge is gone is dropped.
    class CallbackSender {
    public:
        void operator()(const std::string& method, const std::string& arg) const;

    private:
        friend class ScriptedAndroidBridge;
        CallbackSender(MainThreadQueue& queue, std::weak_ptr<CallbackSink> sink) : m_queue(&queue), m_sink(std::move(sink)) {}
        MainThreadQueue* m_queue;
        std::weak_ptr<CallbackSink> m_sink;
    };

    explicit ScriptedAndroidBridge(MainThreadQueue& main_thread) : m_main_thread(main_thread) {}

    engine::Result<JavaObjectPtr> find_class(const std::string& name) override;
    engine::Result<JavaObjectPtr> current_activity() override;
    void set_callback_sink(CallbackSink sink) override { *m_sink = std::move(sink); }

    void add_class(std::shared_ptr<ScriptedJavaObject> cls);
    void set_activity(std::shared_ptr<ScriptedJavaObject> activity) { m_activity = std::move(activity); }
    // Unreachable: every look-up fails, as on a device where the bridge cannot be used.
    void set_reachable(bool reachable) { m_reachable = reachable; }
    CallbackSender callback_sender() const { return {m_main_thread, m_sink}; }
    void send_callback(const std::string& method, const std::string& arg) const { callback_sender()(method, arg); }

private:
    MainThreadQueue& m_main_thread;
    std::map<std::string, std::shared_ptr<ScriptedJavaObject>> m_classes;
    std::shared_ptr<ScriptedJavaObject> m_activity;
    std::shared_ptr<CallbackSink> m_sink = std::make_shared<CallbackSink>();
    bool m_reachable = true;
};

}  // namespace platform

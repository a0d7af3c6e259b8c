// A scriptable Android bridge for tests: the plug-in class with its "ctx", which answers
// "isOreo" true, "isLogin" false and the other plug-in methods with nothing, until a test gives
// a method another answer (context().answer(...), or context().methods[...] for behaviour).
// Calls are recorded on the context; send_callback() plays a plug-in call-back.
#pragma once

#include "platform/scripted_android_bridge.h"

namespace platform {

class FakeAndroidBridge : public ScriptedAndroidBridge {
public:
    explicit FakeAndroidBridge(MainThreadQueue& main_thread, PackageFacts package = {"com.example.wardshift", 1, "1.0"});

    ScriptedJavaObject& context() { return *m_context; }
    // The calls made on "ctx", e.g. "submitScoreOnGBoard(1200, \"Best Score\")".
    const std::vector<std::string>& calls() const { return m_context->calls; }

private:
    std::shared_ptr<ScriptedJavaObject> m_context;
};

}  // namespace platform

/*
 * Builds one scripted context object and exposes it by two routes, as the activity and as the
 * plug-in class's context field.
 */
#include "platform/fake_android_bridge.h"

namespace platform {

FakeAndroidBridge::FakeAndroidBridge(MainThreadQueue& main_thread, PackageFacts package)
    : ScriptedAndroidBridge(main_thread), m_context(std::make_shared<ScriptedJavaObject>(PLUGIN_CLASS)) {
    add_package_manager(*m_context, package);
    m_context->answer("isOreo", true);
    m_context->answer("isLogin", false);
    for (const char* method : {"onSignInButtonClicked", "hideSplashView", "submitScoreOnGBoard", "CallUnlockAchievements"})
        m_context->answer(method, JavaValue{});
    set_activity(m_context);
    auto plugin = std::make_shared<ScriptedJavaObject>(PLUGIN_CLASS);
    // Shares the object instead of copying it, so an answer changed later through context() holds
    // here too.
    plugin->fields[PLUGIN_CONTEXT_FIELD] = JavaObjectPtr(m_context);
    add_class(plugin);
}

}  // namespace platform

/*
 * Emulates the game's Android plug-in by giving scripted Java objects methods that call
 * GameServices. The constructor builds one activity object and exposes it both as the current
 * activity and through the plug-in class's static context field. Calls arrive as lists of variant
 * values, which are checked by type before use. Results that come later travel back as named
 * messages through callback_sender(), so sign_in() and unlock_by_text() return before their
 * outcome is known.
 */
#include "platform/desktop_android_bridge.h"

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

using engine::Result;

// The unsigned char parameter matters: std::tolower() is undefined for negative values other than
// EOF, which a plain char can hold.
std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Gives null both for a missing argument and for one of another type; std::get_if does not
// convert, so an int is not found as an int64_t.
template <class T>
const T* arg_at(const JavaArgs& args, size_t i) {
    return i < args.size() ? std::get_if<T>(&args[i]) : nullptr;
}

Result<JavaValue> wrong_arguments(const std::string& method) {
    return engine::make_error("java.lang.IllegalArgumentException: " + std::string(PLUGIN_CLASS) + "." + method);
}

}  // namespace

DesktopAndroidBridge::DesktopAndroidBridge(GameServices& services, MainThreadQueue& main_thread, PluginSettings settings)
    : ScriptedAndroidBridge(main_thread), m_services(services), m_settings(std::move(settings)) {
    auto activity = std::make_shared<ScriptedJavaObject>(PLUGIN_CLASS);
    add_package_manager(*activity, m_settings.package);
    activity->answer("isOreo", true);
    // Asks the services at each call instead of keeping a copy. Like the other handlers it
    // captures the bridge, so it must not be called after the bridge is gone.
    activity->methods["isLogin"] = [this](const JavaArgs&) -> Result<JavaValue> { return JavaValue(m_services.is_signed_in()); };
    activity->methods["onSignInButtonClicked"] = [this](const JavaArgs&) -> Result<JavaValue> {
        sign_in();
        return JavaValue{};
    };
    activity->methods["hideSplashView"] = [this](const JavaArgs&) -> Result<JavaValue> {
        m_splash_hidden = true;
        return JavaValue{};
    };
    activity->methods["submitScoreOnGBoard"] = [this](const JavaArgs& args) -> Result<JavaValue> {
        const std::string* board = arg_at<std::string>(args, 1);
        std::optional<int64_t> score;
        // The score may arrive as either integer width, so both are tried; other types leave it
        // unset and end in the argument error.
        if (auto* i = arg_at<int>(args, 0)) score = *i;
        if (auto* l = arg_at<int64_t>(args, 0)) score = *l;
        if (!board || !score) return wrong_arguments("submitScoreOnGBoard");
        auto it = m_settings.leaderboards.find(*board);
        // A name missing from the table is passed on as if it were the identifier itself.
        m_services.report_score(it == m_settings.leaderboards.end() ? *board : it->second, *score);
        return JavaValue{};
    };
    activity->methods["CallUnlockAchievements"] = [this](const JavaArgs& args) -> Result<JavaValue> {
        const std::string* text = arg_at<std::string>(args, 0);
        if (!text) return wrong_arguments("CallUnlockAchievements");
        unlock_by_text(*text);
        return JavaValue{};
    };
    set_activity(activity);

    auto plugin = std::make_shared<ScriptedJavaObject>(PLUGIN_CLASS);
    plugin->fields[PLUGIN_CONTEXT_FIELD] = JavaObjectPtr(activity);
    add_class(plugin);
}

void DesktopAndroidBridge::sign_in() {
    // The call-backs run later, so they hold copies of the sender and snapshot name, and a
    // reference to the services, but not the bridge.
    m_services.sign_in([send = callback_sender(), &services = m_services, snapshot = m_settings.cloud_snapshot](bool ok) {
        if (!ok) return;
        send("onGoogleConnected", "true");
        if (snapshot.empty()) return;
        // No resolver: a waiting conflict is left for the game's own choice.
        services.open_snapshot(snapshot, {}, [send, &services](bool opened, const Snapshot& s) {
            if (!opened) return;
            services.read_snapshot(s, [send](bool read, const std::optional<Bytes>& data) {
                if (!read) return;
                // A snapshot without data and one with zero bytes both send an empty text.
                send("onLoadGame", data ? std::string(data->begin(), data->end()) : std::string{});
            });
        });
    });
}

void DesktopAndroidBridge::unlock_by_text(const std::string& text) {
    std::string wanted = lower(text);
    const std::string prefix = "achievement ";
    // "Achievement Earn Coins I" is lowered, loses the 12 characters of the prefix and is compared
    // as "earn coins i". A text that matches no name ends without an unlock or a message.
    if (wanted.rfind(prefix, 0) == 0) wanted.erase(0, prefix.size());
    auto& list = m_settings.achievements;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& a) { return lower(a.name) == wanted; });
    if (it == list.end()) return;
    // Sends the name as spelled in the settings, not as the caller wrote it.
    m_services.unlock_achievement(it->id, [send = callback_sender(), name = it->name](bool ok) {
        if (ok) send("onAchievementLoaded", name);
    });
}

}  // namespace platform

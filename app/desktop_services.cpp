/*
 * Builds the desktop platform services, publishes raw pointers to them in the global
 * platform::services() record and resets that record on destruction. This object keeps the
 * ownership, so the published pointers hold just as long as it lives. Each frame() runs what the
 * queue holds and then moves due notifications into m_due, where they wait until someone collects
 * them.
 */
#include "app/desktop_services.h"

#include "engine/log.h"
#include "platform/curl_http_client.h"
#include "platform/desktop_android_bridge.h"
#include "platform/desktop_device_info.h"
#include "platform/desktop_game_services.h"
#include "platform/desktop_notifications.h"
#include "platform/desktop_purchase_store.h"
#include "platform/fake_http_client.h"
#include "platform/file_analytics.h"
#include "platform/services.h"
#include "platform/smtp_mail_sender.h"
#include "platform/xdg_url_opener.h"

namespace app {

// The order matters: the settings load first because the services below are built from them, and
// the Android bridge comes after the game services it takes by reference. Members are destroyed in
// reverse of their declaration, so the bridge goes before the game services, and the queue
// outlives both.
DesktopServices::DesktopServices(engine::World& world, const std::filesystem::path& config_file, bool headless)
    : m_world(world) {
    auto config = platform::Config::load(config_file);
    // When loading fails, m_config keeps its default-constructed values and every service is still
    // built.
    if (config) m_config = std::move(*config);
    else engine::log("settings file not read, running with defaults: " + config.error());

    const auto& data = world.data_dir();
    m_game_services = std::make_unique<platform::DesktopGameServices>(data, m_config.achievements, m_queue);
    if (headless) {
        auto offline = std::make_unique<platform::FakeHttpClient>(m_queue);
        offline->set_auto_answer(platform::HttpResult{platform::HttpOutcome::Failed, 0, {}, "no network in a headless run"});
        m_http = std::move(offline);
    } else {
        m_http = std::make_unique<platform::CurlHttpClient>(m_queue);
    }
    m_mail = std::make_unique<platform::SmtpMailSender>(m_config.mail, m_queue, world.clock());
    m_notifications = std::make_unique<platform::DesktopNotifications>(data);
    platform::PluginSettings plugin;
    plugin.package = {"com.games.apps.main", m_config.app.version_code, m_config.app.version_name};
    plugin.leaderboards = m_config.leaderboards;
    plugin.achievements = m_config.achievements;
    plugin.cloud_snapshot = CLOUD_SNAPSHOT;
    m_android = std::make_unique<platform::DesktopAndroidBridge>(*m_game_services, m_queue, plugin);
    // "Engine" is looked up at each call-back, so the object may appear, or be replaced, after
    // this constructor has run.
    m_android->set_callback_sink([this](const std::string& method, const std::string& arg) {
        // The plug-in's call-backs go to the persistent "Engine" object by name.
        if (engine::Object* engine_obj = m_world.find("Engine")) engine_obj->send_message(method, arg);
        else engine::log("plug-in call-back " + method + " dropped: no Engine object");
    });
    m_analytics = std::make_unique<platform::FileAnalytics>(data, world.clock());
    m_device = std::make_unique<platform::DesktopDeviceInfo>(data, m_config.app.product_name);
    m_url_opener = std::make_unique<platform::XdgUrlOpener>();
    m_store = std::make_unique<platform::DesktopPurchaseStore>(m_queue, platform::DesktopPurchaseStore::configured_answer(m_config));

    platform::Services& s = platform::services();
    s.main_queue = &m_queue;
    s.game_services = m_game_services.get();
    s.http = m_http.get();
    s.mail = m_mail.get();
    s.notifications = m_notifications.get();
    s.android = m_android.get();
    s.analytics = m_analytics.get();
    s.device = m_device.get();
    s.url_opener = m_url_opener.get();
    s.store = m_store.get();
    s.config = &m_config;
}

DesktopServices::~DesktopServices() {
    // Members are destroyed after this body ends, so by then the global record no longer points at
    // them.
    platform::services() = platform::Services{};
    // Answers still queued refer to the services; drop them before the services go.
    m_android->set_callback_sink({});
}

void DesktopServices::frame() {
    m_queue.run_pending();
    if (m_notifications->has_scheduled()) take_due_notifications();
}

void DesktopServices::take_due_notifications() {
    // Each notification is logged before it is moved, because the move may leave its strings
    // empty.
    for (auto& n : m_notifications->take_due(m_world.clock().now_utc())) {
        engine::log("notification: " + n.title + " - " + n.text);
        m_due.push_back(std::move(n));
    }
}

// The exchange leaves m_due empty, so a notification is handed out once.
std::vector<platform::LocalNotification> DesktopServices::take_shown_notifications() { return std::exchange(m_due, {}); }

}  // namespace app

// The platform services the shipped program runs with: desktop implementations kept in the
// data folder, installed into platform::services() for the game's components. Each frame the
// host hands worker answers back to the game, sends the plug-in's call-backs to "Engine" by
// name and takes the notifications that fell due.
//
// A headless run (the driver, tests) steps a fixed frame as fast as the machine goes, so no answer
// may come from real time there: its HTTP is the scripted client, which answers every request as
// a failed transfer at the next frame, as an unreachable ad server would, and never reaches the
// network. The window keeps the desktop HTTP client. Mail stays the desktop sender in both, so a
// headless run still sends the feedback form to the server its settings name.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/world.h"
#include "platform/config.h"
#include "platform/local_notifications.h"
#include "platform/main_thread_queue.h"

namespace platform {
class DesktopAndroidBridge;
class DesktopDeviceInfo;
class DesktopGameServices;
class DesktopNotifications;
class DesktopPurchaseStore;
class FileAnalytics;
class HttpClient;
class SmtpMailSender;
class XdgUrlOpener;
}  // namespace platform

namespace app {

class DesktopServices {
public:
    DesktopServices(engine::World& world, const std::filesystem::path& config_file, bool headless = false);
    ~DesktopServices();
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;

    // Once a frame, before the world steps.
    void frame();

    // Notifications that fell due and have not been shown in the window yet.
    std::vector<platform::LocalNotification> take_shown_notifications();
    platform::DesktopGameServices& game_services() { return *m_game_services; }
    platform::DesktopAndroidBridge& android() { return *m_android; }

    // The cloud snapshot the plug-in reads at sign-in.
    static constexpr const char* CLOUD_SNAPSHOT = "Merlowe";

private:
    void take_due_notifications();

    engine::World& m_world;
    platform::Config m_config;
    platform::MainThreadQueue m_queue;
    std::unique_ptr<platform::DesktopGameServices> m_game_services;
    std::unique_ptr<platform::HttpClient> m_http;
    std::unique_ptr<platform::SmtpMailSender> m_mail;
    std::unique_ptr<platform::DesktopNotifications> m_notifications;
    std::unique_ptr<platform::DesktopAndroidBridge> m_android;
    std::unique_ptr<platform::FileAnalytics> m_analytics;
    std::unique_ptr<platform::DesktopDeviceInfo> m_device;
    std::unique_ptr<platform::XdgUrlOpener> m_url_opener;
    std::unique_ptr<platform::DesktopPurchaseStore> m_store;
    std::vector<platform::LocalNotification> m_due;
};

}  // namespace app

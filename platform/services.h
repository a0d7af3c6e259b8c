// The platform services the game's components reach, beside the engine. The program installs
// the desktop implementations at start; tests install fakes. A component reads them through
// platform::services() when it needs one and treats a missing one (nullptr) as a failed call.
#pragma once

namespace platform {

class GameServices;
class HttpClient;
class MailSender;
class MainThreadQueue;
class LocalNotifications;
class AndroidBridge;
class Analytics;
class DeviceInfo;
class UrlOpener;
class ZoneAds;
class PlacementAds;
class FacadeAds;
class EngineAdService;
class PurchaseStore;
struct Config;

struct Services {
    MainThreadQueue* main_queue = nullptr;
    GameServices* game_services = nullptr;
    HttpClient* http = nullptr;
    MailSender* mail = nullptr;
    LocalNotifications* notifications = nullptr;
    AndroidBridge* android = nullptr;
    Analytics* analytics = nullptr;
    DeviceInfo* device = nullptr;
    UrlOpener* url_opener = nullptr;
    // The ad networks of the rewarded-video chain.
    ZoneAds* zone_ads = nullptr;
    PlacementAds* placement_ads = nullptr;
    FacadeAds* facade_ads = nullptr;
    EngineAdService* ad_service = nullptr;
    PurchaseStore* store = nullptr;  // in-app purchases with real money
    const Config* config = nullptr;
};

// The installed services (all nullptr until the program or a test installs them).
Services& services();

}  // namespace platform

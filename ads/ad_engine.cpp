#include "ads/ad_engine.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "ads/ad_co_video_ad_calling.h"
#include "ads/ad_network_host.h"
#include "ads/adapter_network.h"
#include "ads/facade_ad_adapter.h"
#include "ads/placement_ad_adapter.h"
#include "ads/reward_priority.h"
#include "ads/service_ad_adapter.h"
#include "ads/stand_in_reward_network.h"
#include "ads/zone_ad_adapter.h"
#include "platform/android_bridge.h"
#include "platform/config.h"
#include "platform/device_info.h"
#include "platform/game_services.h"
#include "platform/services.h"
#include "shell/application_control.h"

namespace game {

namespace {

constexpr int CHAIN_NETWORKS[] = {AdEngine::SERVICE_NETWORK, AdEngine::ZONE_NETWORK, AdEngine::PLACEMENT_NETWORK,
                                  AdEngine::FACADE_NETWORK};

bool holds(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// The network of `id`: its adapter over the platform's package, or a stand-in without one.
std::unique_ptr<RewardNetwork> make_network(int id) {
    const platform::Services& s = platform::services();
    AdNetworkHost& host = ad_manager_host();
    switch (id) {
        case AdEngine::SERVICE_NETWORK:
            if (s.ad_service) return std::make_unique<AdapterNetwork<ServiceAdAdapter>>();
            break;
        case AdEngine::ZONE_NETWORK:
            if (s.zone_ads) return std::make_unique<AdapterNetwork<ZoneAdAdapter>>(host);
            break;
        case AdEngine::PLACEMENT_NETWORK:
            if (s.placement_ads) return std::make_unique<AdapterNetwork<PlacementAdAdapter>>(host);
            break;
        case AdEngine::FACADE_NETWORK:
            if (s.facade_ads) return std::make_unique<AdapterNetwork<FacadeAdAdapter>>(host);
            break;
        default:
            break;
    }
    return std::make_unique<StandInRewardNetwork>();
}

}  // namespace

void AdEngine::declare(engine::TypeBuilder<AdEngine>& t) {
    t.field("RewardedsdkArray", &AdEngine::RewardedsdkArray)
        .field("videoadPriority", &AdEngine::videoadPriority)
        .field("videoAdPriorityIndex", &AdEngine::videoAdPriorityIndex)
        .field("rewardAdId", &AdEngine::rewardAdId)
        .field("rewardedAd", &AdEngine::rewardedAd)
        .field("serviceAd", &AdEngine::serviceAd)
        .field("zoneAd", &AdEngine::zoneAd)
        .field("placementAd", &AdEngine::placementAd)
        .field("facadeAd", &AdEngine::facadeAd)
        .field("is_login", &AdEngine::is_login)
        .method("videoAd", &AdEngine::videoAd)
        .method("Login", &AdEngine::Login)
        .method("fullAd", &AdEngine::fullAd)
        .method("UnHideAds", static_cast<void (AdEngine::*)()>(&AdEngine::UnHideAds))
        .method("HideAds", &AdEngine::HideAds)
        .method("onFacadeEventReceived", &AdEngine::onFacadeEventReceived)
        .routine("TestUrl", &AdEngine::TestUrl);
}

// ---- Life cycle ------------------------------------------------------------------------

void AdEngine::awake() {
    for (int id : CHAIN_NETWORKS) m_networks[id] = make_network(id);
    start_routine(TestUrl());
    if (!instance) instance = engine::CompRef<AdEngine>(this);
    if (const platform::Config* config = platform::services().config) appid = config->ad_app_id;
    getAndroidId();
}

void AdEngine::start() {
    // Sign-in waits for the boot scene's start, after the start-up component has asked the
    // plug-in whether the player is signed in: the desktop client signs in inside the call, and
    // an earlier sign-in would take from a new installation the plug-in's own sign-in and the
    // cloud-save check that follows it.
    Configure_play_service();
    videoadPriority = RewardedsdkArray;
    ApplicationControl::set_never_sleep(true);
    FetchVideoAddDetail();
}

void AdEngine::update() { AdCoVideoAdCalling::is_reward_btn = true; }

// ---- Server exchange -------------------------------------------------------------------

std::string AdEngine::server_address(const char* path) const {
    const platform::Config* config = platform::services().config;
    if (!config || config->ad_server.empty()) return {};
    std::string base = config->ad_server;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + path;
}

void AdEngine::getAndroidId() {
    const platform::Services& s = platform::services();
    // A failed step ends the gathering; what is not filled yet is posted empty.
    if (!s.android) return;
    auto version = platform::read_package_version(*s.android);
    if (!version) return;
    versionName = version->name;
    if (!s.device) return;
    language = s.device->system_language();
    osVersion = s.device->operating_system();
    model = s.device->model();
    deviceId = s.device->unique_id();
    appname = s.device->product_name();
}

engine::Routine AdEngine::TestUrl() {
    url = server_address(PROBE_PATH);
    platform::HttpClient* http = platform::services().http;
    if (!http || url.empty()) co_return;
    // The answer is not used; the routine only lives until the request is done.
    auto finished = std::make_shared<bool>(false);
    http->get(url, [finished](const platform::HttpResult&) { *finished = true; });
    while (!*finished) co_await engine::next_frame();
}

void AdEngine::FetchVideoAddDetail() {
    RewardRequest request{server_address(REWARD_PATH),
                          {{"id", deviceId},
                           {"AppId", appid},
                           {"appver", versionName},
                           {"osver", osVersion},
                           {"model", model},
                           {"appname", appname},
                           {"language", language}}};
    start_routine(WaitForRequestVideo(std::move(request)));
}

engine::Routine AdEngine::WaitForRequestVideo(RewardRequest request) {
    auto answer = std::make_shared<std::optional<platform::HttpResult>>();
    platform::HttpClient* http = platform::services().http;
    if (http && !request.url.empty())
        http->post_form(request.url, request.fields, [answer](const platform::HttpResult& result) { *answer = result; });
    else
        *answer = platform::HttpResult{};  // no client or no address: a failed transfer
    // (A lambda made inside a co_await expression is destroyed twice by GCC 12: wait by frames.)
    while (!answer->has_value()) co_await engine::next_frame();
    // Anything but a completed answer below 400 keeps the build's own list.
    if ((*answer)->is_success()) videoadPriority = parse_reward_priority((*answer)->body);
    initializevideoadSdk();
}

void AdEngine::removeExtraVideoId() { remove_unlisted_ids(videoadPriority, RewardedsdkArray); }

void AdEngine::initializevideoadSdk() {
    if (videoadPriority.empty()) return;
    removeExtraVideoId();
    zoneAd = holds(videoadPriority, ZONE_NETWORK);
    placementAd = holds(videoadPriority, PLACEMENT_NETWORK);
    facadeAd = holds(videoadPriority, FACADE_NETWORK);
    serviceAd = holds(videoadPriority, SERVICE_NETWORK);
    // Each network skips a set-up it has done or begun already.
    const std::pair<bool, int> order[] = {
        {zoneAd, ZONE_NETWORK}, {placementAd, PLACEMENT_NETWORK}, {facadeAd, FACADE_NETWORK}, {serviceAd, SERVICE_NETWORK}};
    for (auto [wanted, id] : order)
        if (RewardNetwork* n = wanted ? network(id) : nullptr) n->set_up();
}

// ---- The rewarded-video chain ----------------------------------------------------------

void AdEngine::videoAd() {
    const platform::DeviceInfo* device = platform::services().device;
    if (!device || device->internet_reachability() == platform::InternetReachability::NotReachable) {
        OnSorryPrompt.raise();
        return;
    }
    if (videoadPriority.empty()) return;
    // A new attempt always starts from the first network, whatever became of the last one.
    rewardedAd = true;
    videoAdPriorityIndex = 0;
    rewardAdId = videoadPriority.front();
    OnLoadingAd.raise();
    CheckRequestVideoad();
}

void AdEngine::CheckRequestVideoad() {
    // A network that is not ready, or an id without one, loads nothing and reports nothing: the
    // attempt stops here and the loading prompt waits for the loading-ad bar to hide it.
    RewardNetwork* n = network(rewardAdId);
    if (!n || !n->is_ready()) return;
    n->load();
}

void AdEngine::showVideoAfterResponse(bool show) {
    if (show) {
        OnAdLoaded.raise();
        // Shown from the network being tried, whichever network reported; the static-facade
        // network's ads are never shown.
        if (rewardAdId != FACADE_NETWORK)
            if (RewardNetwork* n = network(rewardAdId)) n->show();
        return;
    }
    const int count = static_cast<int>(videoadPriority.size());
    if (videoAdPriorityIndex >= count) return;
    if (videoAdPriorityIndex < count - 1) {
        ++videoAdPriorityIndex;
        rewardAdId = videoadPriority[videoAdPriorityIndex];
        CheckRequestVideoad();
        return;
    }
    OnAdLoaded.raise();
    OnSorryPrompt.raise();
}

void AdEngine::grant_reward() {
    if (!rewardedAd) return;
    rewardedAd = false;
    startappReward = true;
}

void AdEngine::withdraw_reward() {
    if (!rewardedAd) return;
    rewardedAd = false;
    startappReward = false;
}

void AdEngine::onFacadeEventReceived(std::string text) {
    if (auto* facade = dynamic_cast<AdapterNetwork<FacadeAdAdapter>*>(network(FACADE_NETWORK)))
        facade->adapter().onFacadeEventReceived(text);
}

// ---- Sign-in ---------------------------------------------------------------------------

void AdEngine::Configure_play_service() {
    platform::GameServices* services = platform::services().game_services;
    if (!services) return;
    services->activate();
    engine::CompRef<AdEngine> self(this);
    services->sign_in([self](bool ok) {
        if (AdEngine* ads = self.get(); ads && ok) ads->is_login = true;
    });
}

bool AdEngine::Login() {
    const bool was = is_login;
    if (platform::GameServices* services = platform::services().game_services) {
        engine::CompRef<AdEngine> self(this);
        services->sign_in([self](bool ok) {
            if (AdEngine* ads = self.get()) ads->is_login = ok;
        });
    }
    return was;
}

// ---- Networks --------------------------------------------------------------------------

RewardNetwork* AdEngine::network(int id) const {
    auto it = m_networks.find(id);
    return it == m_networks.end() ? nullptr : it->second.get();
}

void AdEngine::set_network(int id, std::unique_ptr<RewardNetwork> network) { m_networks[id] = std::move(network); }

void AdEngine::reset_statics() {
    instance = {};
    OnLoadingAd.clear();
    OnAdLoaded.clear();
    OnSorryPrompt.clear();
    OnInterLoadingAd.clear();
    OnInterAdLoaded.clear();
    startappReward = false;
}

WS_REGISTER_COMPONENT(AdEngine)

}  // namespace game

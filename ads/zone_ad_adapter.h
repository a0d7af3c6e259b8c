// ZoneAdAdapter: network 4 of the rewarded-video chain, the zone-based network. It configures
// the network once, requests rewarded ads for the rewarded zone, reports each request's
// outcome to the chain at most once, holds a filled ad until the chain shows it, and turns the
// network's reward event for a watched video into the grant step.
#pragma once

#include <optional>

#include "ads/ad_network_host.h"
#include "platform/zone_ads.h"

namespace game {

class ZoneAdAdapter {
public:
    // A new ad manager is a new run: the network is not configured until it says so.
    explicit ZoneAdAdapter(AdNetworkHost& host) : m_host(host) { is_zone_Configured = false; }
    ~ZoneAdAdapter();
    ZoneAdAdapter(const ZoneAdAdapter&) = delete;
    ZoneAdAdapter& operator=(const ZoneAdAdapter&) = delete;

    // The network finished its configuration with at least one zone: network 4 is ready.
    static inline bool is_zone_Configured = false;

    // The filled rewarded ad waiting to be shown.
    std::optional<platform::ZoneAd> Ad;
    // The request-failed event has acted for the current request.
    bool zoneReqFail = false;

    // Subscribes to the network's events and configures it; later calls do nothing.
    void ConfigureAds();
    void RequestvideoAd();
    // Shows the held ad and lets it go; nothing when none is held.
    void show_zone_ad();

    // As the chain uses a network.
    void set_up() {
        if (!is_zone_Configured) ConfigureAds();
    }
    bool is_ready() const { return is_zone_Configured; }
    void load() { RequestvideoAd(); }
    void show() { show_zone_ad(); }

    static void reset_statics() { is_zone_Configured = false; }

private:
    void on_configuration_completed(const platform::ZoneAds::Zones* zones);
    void on_request_filled(const platform::ZoneAd& ad);
    void on_request_failed(const std::string& zone_id);
    void on_reward(const std::string& zone_id, bool success);

    AdNetworkHost& m_host;
    platform::ZoneAds* m_subscribed = nullptr;
    bool m_configure_asked = false;
    bool m_reward_registered = false;
};

}  // namespace game

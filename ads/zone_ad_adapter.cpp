#include "ads/zone_ad_adapter.h"

#include "ads/constants.h"
#include "engine/component.h"
#include "engine/world.h"
#include "platform/services.h"
#include "shell/tarvex_engine.h"

namespace game {

ZoneAdAdapter::~ZoneAdAdapter() {
    // The package keeps its subscribers for the whole run; ours go with the ad manager.
    if (m_subscribed && m_subscribed == platform::services().zone_ads) m_subscribed->events() = {};
}

void ZoneAdAdapter::ConfigureAds() {
    if (m_configure_asked) return;
    platform::ZoneAds* ads = platform::services().zone_ads;
    if (!ads) return;
    m_configure_asked = true;
    Constants::load(platform::services().config);

    auto& events = ads->events();
    events.configuration_completed = [this](const platform::ZoneAds::Zones* zones) { on_configuration_completed(zones); };
    events.request_filled = [this](const platform::ZoneAd& ad) { on_request_filled(ad); };
    events.request_failed = [this](const std::string& zone) { on_request_failed(zone); };
    m_subscribed = ads;

    // The player's own answer to the consent prompt, and nothing about the player beyond it:
    // no user id, no profile, no test keys.
    platform::ZoneAdOptions options;
    options.gdpr_required = true;
    engine::Component* host = m_host.host_component();
    options.gdpr_consent = host && host->world().prefs().get_int(PRIVACY_ACCEPTED_KEY) == 1 ? "1" : "0";
    options.orientation = platform::ZoneAdOrientation::All;
    ads->configure(Constants::AppID, options,
                   {Constants::InterstitialZoneID, Constants::AdViewZoneID, Constants::CurrencyZoneID});
}

void ZoneAdAdapter::on_configuration_completed(const platform::ZoneAds::Zones* zones) {
    if (!zones || zones->empty()) return;
    is_zone_Configured = true;
}

void ZoneAdAdapter::RequestvideoAd() {
    zoneReqFail = false;
    platform::ZoneAds* ads = platform::services().zone_ads;
    if (!ads) return;
    ads->request_fullscreen(Constants::CurrencyZoneID);
    if (!m_reward_registered) {
        ads->events().reward = [this](const std::string& zone, bool success, const std::string&, int) {
            on_reward(zone, success);
        };
        m_subscribed = ads;
        m_reward_registered = true;
    }
}

void ZoneAdAdapter::on_request_filled(const platform::ZoneAd& ad) {
    if (ad.zone_id != Constants::CurrencyZoneID) return;
    Ad = ad;
    m_host.showVideoAfterResponse(true);
}

void ZoneAdAdapter::on_request_failed(const std::string& zone_id) {
    if (zoneReqFail) return;
    if (zone_id == Constants::CurrencyZoneID) m_host.showVideoAfterResponse(false);
    zoneReqFail = true;
}

void ZoneAdAdapter::on_reward(const std::string& /*zone_id*/, bool success) {
    // The network also reports views that did not earn the reward (skipped, failed to play).
    if (success) m_host.grant_reward();
}

void ZoneAdAdapter::show_zone_ad() {
    if (!Ad) return;
    if (platform::ZoneAds* ads = platform::services().zone_ads) ads->show(*Ad);
    Ad.reset();
}

}  // namespace game

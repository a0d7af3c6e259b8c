/*
 * Records each configuration and turns the hand-driven answers into calls of the matching handler
 * in m_events, made before the method returns; an event with no handler set is skipped.
 */
#include "platform/fake_zone_ads.h"

namespace platform {

void FakeZoneAds::configure(const std::string& app_id, const ZoneAdOptions& options, const Zones& zone_ids) {
    configurations.push_back({app_id, options, zone_ids});
}

void FakeZoneAds::complete_configuration(const Zones* zones) {
    if (m_events.configuration_completed) m_events.configuration_completed(zones);
}

ZoneAd FakeZoneAds::fill(const std::string& zone_id) {
    // The number rises with every fill, whatever the zone and even without a handler: the first ad
    // gets 1, the next 2.
    ZoneAd ad{m_next_ad++, zone_id};
    if (m_events.request_filled) m_events.request_filled(ad);
    return ad;
}

void FakeZoneAds::fail(const std::string& zone_id) {
    if (m_events.request_failed) m_events.request_failed(zone_id);
}

void FakeZoneAds::reward(const std::string& zone_id, bool success, const std::string& name, int amount) {
    if (m_events.reward) m_events.reward(zone_id, success, name, amount);
}

}  // namespace platform

/*
 * Hands out ad objects that also stay in `ads`, so a test can raise their call-backs by hand. A
 * call-back runs inside its deliver method, and only when it is set and the registered reference
 * still holds.
 */
#include "platform/fake_placement_ads.h"

namespace platform {

engine::Result<void> FakePlacementAds::Ad::show() {
    // Counted before the check, so a refused show raises `shows` too.
    ++shows;
    if (show_fails || released) return engine::make_error("the ad cannot be shown");
    return {};
}

void FakePlacementAds::Ad::deliver_loaded() {
    if (deliverable() && m_callbacks.loaded) m_callbacks.loaded();
}

void FakePlacementAds::Ad::deliver_failed(const std::string& error) {
    if (deliverable() && m_callbacks.failed) m_callbacks.failed(error);
}

void FakePlacementAds::Ad::deliver_closed() {
    if (deliverable() && m_callbacks.closed) m_callbacks.closed();
}

void FakePlacementAds::Ad::deliver_screen_destroyed() {
    if (deliverable() && m_callbacks.screen_destroyed) m_callbacks.screen_destroyed();
}

std::shared_ptr<PlacementRewardedAd> FakePlacementAds::create_rewarded(const std::string& placement_id) {
    ads.push_back(std::make_shared<Ad>(placement_id));
    return ads.back();
}

}  // namespace platform

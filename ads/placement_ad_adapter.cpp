/*
 * Carries a rewarded ad from load to reward. A load creates the ad, wires its call-backs and keeps
 * it in m_held; the call-backs report the result to the host, and the end of the ad's screen
 * settles the reward.
 */
#include "ads/placement_ad_adapter.h"

#include <algorithm>

#include "ads/ad_network_settings.h"
#include "engine/component.h"
#include "engine/object.h"
#include "platform/services.h"

namespace game {

PlacementAdAdapter::~PlacementAdAdapter() {
    // Calls the ads directly, because the adapter's own release() erases from m_held and would
    // break this loop.
    for (auto& ad : m_held) ad->release();
}

bool PlacementAdAdapter::is_placement_initialized() const {
    platform::PlacementAds* ads = platform::services().placement_ads;
    return ads && ads->is_initialized();
}

void PlacementAdAdapter::initialize_placement_ads() {
    platform::PlacementAds* ads = platform::services().placement_ads;
    if (ads && !ads->is_initialized()) ads->initialize();
}

void PlacementAdAdapter::LoadRewardedVideo() {
    platform::PlacementAds* ads = platform::services().placement_ads;
    if (!ads) return;
    auto ad = ads->create_rewarded(ad_network_setting(platform::services().config, PLACEMENT_REWARDED_SETTING));
    if (!ad) return;
    // A newer load replaces the ad to show; the earlier one stays in m_held until it closes or the
    // adapter goes.
    rewardedVideoAd = ad;
    m_held.push_back(ad);
    engine::Component* host = m_host.host_component();
    ad->register_with(host ? engine::ObjectRef(&host->object()) : engine::ObjectRef());
    // The package's screen may outlive this adapter; its call-backs then reach nobody.
    std::weak_ptr<PlacementAdAdapter*> self = m_self;
    // Weak, so that the ad's own call-back does not keep the ad alive.
    std::weak_ptr<platform::PlacementRewardedAd> weak = ad;
    platform::PlacementRewardedAd::Callbacks callbacks;
    callbacks.loaded = [self] {
        if (auto s = self.lock()) {
            (*s)->didClosevideo = false;
            (*s)->m_host.showVideoAfterResponse(true);
        }
    };
    callbacks.failed = [self](const std::string&) {
        if (auto s = self.lock()) (*s)->m_host.showVideoAfterResponse(false);
    };
    callbacks.closed = [self, weak] {
        if (auto s = self.lock()) (*s)->on_closed(weak);
    };
    callbacks.screen_destroyed = [self] {
        if (auto s = self.lock()) (*s)->on_screen_destroyed();
    };
    // The call-backs go in before load(), so an immediate answer is not lost.
    ad->set_callbacks(std::move(callbacks));
    ad->load();
}

void PlacementAdAdapter::ShowRewardedVideo() {
    if (!rewardedVideoAd) return;
    (void)rewardedVideoAd->show();  // a refused show ends the attempt: no reward, no message
}

void PlacementAdAdapter::on_closed(const std::weak_ptr<platform::PlacementRewardedAd>& ad) {
    didClosevideo = true;
    if (auto held = ad.lock()) release(held);
}

// The order of events decides: closed before the screen goes grants the reward, otherwise it is
// withdrawn.
void PlacementAdAdapter::on_screen_destroyed() {
    if (didClosevideo) m_host.grant_reward();
    else m_host.withdraw_reward();
}

// Pass a separate copy of the pointer, not an element of m_held, since the erase would leave the
// reference dangling. An ad already released is ignored.
void PlacementAdAdapter::release(const std::shared_ptr<platform::PlacementRewardedAd>& ad) {
    auto it = std::find(m_held.begin(), m_held.end(), ad);
    if (it == m_held.end()) return;
    m_held.erase(it);
    ad->release();
    if (rewardedVideoAd == ad) rewardedVideoAd.reset();
}

}  // namespace game

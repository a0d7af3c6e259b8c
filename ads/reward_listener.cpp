#include "ads/reward_listener.h"

#include "ads/event_analytics.h"
#include "platform/services.h"

namespace game {

void RewardListener::send_step(const std::string& adUnitId, const std::string& step) {
    // Analytics lives on "Engine" for the whole run; a step before it started goes unrecorded
    // rather than stopping the attempt.
    if (Event_Analytics* analytics = Event_Analytics::instance.get()) analytics->Ads_Callback_ANDROID(adUnitId + " :" + step);
}

void RewardListener::LoadRewarded() {
    send_step(_rewardedId, "Load ");
    if (platform::EngineAdService* service = platform::services().ad_service) service->load(_rewardedId, this);
}

void RewardListener::ShowRewarded() {
    send_step(_rewardedId, "Show ");
    if (platform::EngineAdService* service = platform::services().ad_service) service->show(_rewardedId, this);
}

void RewardListener::OnAdsAdLoaded(const std::string& adUnitId) {
    if (!is_ours(adUnitId)) return;
    send_step(adUnitId, "OnAdsAdLoaded ");
    m_host.showVideoAfterResponse(true);
}

void RewardListener::OnAdsFailedToLoad(const std::string& adUnitId, platform::AdsLoadError, const std::string&) {
    if (!is_ours(adUnitId)) return;
    send_step(adUnitId, "OnAdsFailedToLoad ");
    m_host.showVideoAfterResponse(false);
}

void RewardListener::OnAdsShowFailure(const std::string& adUnitId, platform::AdsShowError, const std::string&) {
    if (is_ours(adUnitId)) send_step(adUnitId, "OnAdsShowFailure ");
}

void RewardListener::OnAdsShowStart(const std::string& adUnitId) {
    if (is_ours(adUnitId)) send_step(adUnitId, "OnAdsShowStart ");
}

void RewardListener::OnAdsShowClick(const std::string& adUnitId) {
    if (is_ours(adUnitId)) send_step(adUnitId, "OnAdsShowClick ");
}

void RewardListener::OnAdsShowComplete(const std::string& adUnitId, platform::AdsShowCompletionState state) {
    // Only a video watched to the end pays; a skip or an undetermined end leaves no trace.
    if (!is_ours(adUnitId) || state != platform::AdsShowCompletionState::Completed) return;
    m_host.grant_reward();
    send_step(adUnitId, "OnAdsShowComplete ");
}

}  // namespace game

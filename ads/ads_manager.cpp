/*
 * Picks the platform's ad ids, creates the reward listener on waking and starts the engine ad
 * service on request, with itself as the receiver of the outcome.
 */
#include "ads/ads_manager.h"

#include "platform/device_info.h"
#include "platform/services.h"

namespace game {

bool AdsManager::runs_on_ios() {
    const platform::DeviceInfo* device = platform::services().device;
    // Without device info the answer is false, so the Android ids are used.
    return device && device->is_ios();
}

void AdsManager::awake() {
    if (!instance) instance = engine::CompRef<AdsManager>(this);
    _rewardedId = runs_on_ios() ? _iOsRewardUnitId : _androidRewardUnitId;
    // Built after the id is chosen, because the listener takes it at construction.
    rewardListener = std::make_unique<RewardListener>(_rewardedId, ad_manager_host());
}

void AdsManager::InitializeAds() {
    if (isInitializeAds) return;
    _gameId = runs_on_ios() ? _iOsGameId : _androidGameId;
    if (platform::EngineAdService* service = platform::services().ad_service) service->initialize(_gameId, _testMode, this);
}

void AdsManager::OnInitializationComplete() { isInitializeAds = true; }

// No message and no retry of its own: the next InitializeAds() asks again.
void AdsManager::OnInitializationFailed(platform::AdsInitializationError, const std::string&) {}

void AdsManager::reset_statics() {
    isInitializeAds = false;
    instance = {};
}

WS_REGISTER_COMPONENT(AdsManager)

}  // namespace game

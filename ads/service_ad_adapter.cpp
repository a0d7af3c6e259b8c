/*
 * Forwards each chain call to AdsManager, looked up afresh every time; with no component, set_up,
 * load and show do nothing, and load and show also need its listener.
 */
#include "ads/service_ad_adapter.h"

#include "ads/ads_manager.h"

namespace game {

void ServiceAdAdapter::set_up() {
    if (AdsManager* ads = AdsManager::instance.get()) ads->InitializeAds();
}

bool ServiceAdAdapter::is_ready() const { return AdsManager::isInitializeAds && AdsManager::instance.get(); }

void ServiceAdAdapter::load() {
    AdsManager* ads = AdsManager::instance.get();
    if (ads && ads->rewardListener) ads->rewardListener->LoadRewarded();
}

void ServiceAdAdapter::show() {
    AdsManager* ads = AdsManager::instance.get();
    if (ads && ads->rewardListener) ads->rewardListener->ShowRewarded();
}

}  // namespace game

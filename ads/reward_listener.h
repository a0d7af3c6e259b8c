// RewardListener: the engine ad service's listener for the rewarded placement. It loads and
// shows that placement and turns the service's call-backs for it into the chain's reports (a
// load that filled or failed) and its grant step (a show completed to the end); every step is
// sent to analytics. Call-backs for other placements are none of its business.
#pragma once

#include <string>

#include "ads/ad_network_host.h"
#include "platform/engine_ad_service.h"

namespace game {

class RewardListener : public platform::AdsLoadListener, public platform::AdsShowListener {
public:
    RewardListener(std::string rewarded_id, AdNetworkHost& host) : _rewardedId(std::move(rewarded_id)), m_host(host) {}

    // The rewarded placement id, copied from the adapter when the listener was made.
    std::string _rewardedId;

    void LoadRewarded();
    void ShowRewarded();

    void OnAdsAdLoaded(const std::string& adUnitId) override;
    void OnAdsFailedToLoad(const std::string& adUnitId, platform::AdsLoadError error, const std::string& message) override;
    void OnAdsShowFailure(const std::string& adUnitId, platform::AdsShowError error, const std::string& message) override;
    void OnAdsShowStart(const std::string& adUnitId) override;
    void OnAdsShowClick(const std::string& adUnitId) override;
    void OnAdsShowComplete(const std::string& adUnitId, platform::AdsShowCompletionState showCompletionState) override;

private:
    // "<placement> :<step>" to analytics.
    static void send_step(const std::string& adUnitId, const std::string& step);
    bool is_ours(const std::string& adUnitId) const { return adUnitId == _rewardedId; }

    AdNetworkHost& m_host;
};

}  // namespace game

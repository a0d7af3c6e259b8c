// AdsManager: the game's adapter to the engine ad service, network 3 of the rewarded-video
// chain. When it is created it picks the rewarded placement for the running platform (iOS or
// any other, which counts as Android) and makes the rewarded listener; on request it asks the
// service to initialise with the platform's game id until the service reports success.
#pragma once

#include <memory>
#include <string>

#include "ads/reward_listener.h"
#include "engine/component.h"
#include "engine/object.h"
#include "platform/engine_ad_service.h"

namespace game {

class AdsManager : public engine::Component, public platform::AdsInitializationListener {
    WS_COMPONENT(AdsManager)
public:
    static void declare(engine::TypeBuilder<AdsManager>& t) {
        t.field("_androidGameId", &AdsManager::_androidGameId)
            .field("_iOsGameId", &AdsManager::_iOsGameId)
            .field("_testMode", &AdsManager::_testMode)
            .field("_androidRewardUnitId", &AdsManager::_androidRewardUnitId)
            .field("_iOsRewardUnitId", &AdsManager::_iOsRewardUnitId)
            .method("InitializeAds", &AdsManager::InitializeAds);
    }

    // Scene settings.
    std::string _androidGameId;
    std::string _iOsGameId;
    bool _testMode = true;
    std::string _androidRewardUnitId = "Rewarded_Android";
    std::string _iOsRewardUnitId = "Rewarded_iOS";

    // Chosen for the running platform: the game id when initialisation is asked for, the
    // rewarded placement when the adapter is created.
    std::string _gameId;
    std::string _rewardedId;
    std::unique_ptr<RewardListener> rewardListener;

    // The service has reported its initialisation complete: network 3 is ready.
    static inline bool isInitializeAds = false;
    // The first adapter created.
    static inline engine::CompRef<AdsManager> instance;

    void awake() override;

    // Asks the service to initialise unless it has reported success; a call while an earlier
    // one is unanswered asks again.
    void InitializeAds();
    void OnInitializationComplete() override;
    void OnInitializationFailed(platform::AdsInitializationError error, const std::string& message) override;

    static void reset_statics();

private:
    static bool runs_on_ios();
};

}  // namespace game

#include "ads/ad_network_host.h"

#include "ads/ad_engine.h"

namespace game {

namespace {

// The networks' reports go to the ad manager of the run, whichever one that is when they
// come; with none (gone, or not made yet) they reach nobody.
class AdManagerHost : public AdNetworkHost {
public:
    void showVideoAfterResponse(bool show) override {
        if (AdEngine* ads = AdEngine::instance.get()) ads->showVideoAfterResponse(show);
    }
    void grant_reward() override {
        if (AdEngine* ads = AdEngine::instance.get()) ads->grant_reward();
    }
    void withdraw_reward() override {
        if (AdEngine* ads = AdEngine::instance.get()) ads->withdraw_reward();
    }
    engine::Component* host_component() override { return AdEngine::instance.get(); }
};

}  // namespace

AdNetworkHost& ad_manager_host() {
    static AdManagerHost host;
    return host;
}

}  // namespace game

#include "ads/ad_network_host.h"

namespace game {

namespace {

// The ad manager has no rewarded-video chain yet: the networks' reports reach nobody.
class NoChainHost : public AdNetworkHost {
public:
    void showVideoAfterResponse(bool) override {}
    void grant_reward() override {}
    void withdraw_reward() override {}
    engine::Component* host_component() override { return nullptr; }
};

}  // namespace

AdNetworkHost& ad_manager_host() {
    static NoChainHost host;
    return host;
}

}  // namespace game

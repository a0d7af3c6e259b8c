// AdNetworkHost: what a network adapter tells the ad manager's rewarded-video chain, and the
// component through which the network packages reach the game. A network reports the outcome
// of each load it started, signals a reward, or (the placement-based network) ends an open
// attempt whose ad the player did not close. ad_manager_host() is the ad manager of the run;
// tests give an adapter a host of their own.
#pragma once

namespace engine {
class Component;
}

namespace game {

class AdNetworkHost {
public:
    virtual ~AdNetworkHost() = default;

    // true: the ad of the network being tried has loaded; false: its load failed.
    virtual void showVideoAfterResponse(bool show) = 0;
    // A network's reward signal: an open attempt becomes a due reward (at most once).
    virtual void grant_reward() = 0;
    // The open attempt ends without a reward, and a reward not yet taken is withdrawn.
    virtual void withdraw_reward() = 0;
    // The ad manager's component, on "Engine"; nullptr when there is none.
    virtual engine::Component* host_component() = 0;
};

AdNetworkHost& ad_manager_host();

}  // namespace game

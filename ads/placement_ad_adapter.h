// PlacementAdAdapter: network 6 of the rewarded-video chain, the placement-based network. Each
// load makes a new rewarded ad object, registered with the ad manager's object, through which
// the package delivers the ad's call-backs; they report the load, and the player closing the
// ad before its screen goes earns the reward. The ad objects still held go with the adapter.
#pragma once

#include <memory>
#include <vector>

#include "ads/ad_network_host.h"
#include "platform/placement_ads.h"

namespace game {

class PlacementAdAdapter {
public:
    explicit PlacementAdAdapter(AdNetworkHost& host) : m_host(host) {}
    ~PlacementAdAdapter();
    PlacementAdAdapter(const PlacementAdAdapter&) = delete;
    PlacementAdAdapter& operator=(const PlacementAdAdapter&) = delete;

    // The rewarded ad of the current load.
    std::shared_ptr<platform::PlacementRewardedAd> rewardedVideoAd;
    // The player closed the rewarded ad of the current load.
    bool didClosevideo = false;

    // Whether the network reports itself initialised.
    bool is_placement_initialized() const;
    // Starts the network's own initialisation unless it reports itself initialised.
    void initialize_placement_ads();
    void LoadRewardedVideo();
    // Asks the network to show the loaded ad; a refusal ends the attempt without a word.
    void ShowRewardedVideo();

    // As the chain uses a network.
    void set_up() { initialize_placement_ads(); }
    bool is_ready() const { return is_placement_initialized(); }
    void load() { LoadRewardedVideo(); }
    void show() { ShowRewardedVideo(); }

private:
    void on_closed(const std::weak_ptr<platform::PlacementRewardedAd>& ad);
    void on_screen_destroyed();
    void release(const std::shared_ptr<platform::PlacementRewardedAd>& ad);

    AdNetworkHost& m_host;
    // Every ad object made and not yet released.
    std::vector<std::shared_ptr<platform::PlacementRewardedAd>> m_held;
    std::shared_ptr<PlacementAdAdapter*> m_self = std::make_shared<PlacementAdAdapter*>(this);
};

}  // namespace game

// FacadeAdAdapter: network 7 of the rewarded-video chain, the static-facade plug-in. Its set-up
// makes the network ready at once; a load is asked for, but nothing ever shows its ads. Of the
// plug-in's text events, which it sends to "Engine", only the approved reward counts.
#pragma once

#include <string>

#include "ads/ad_network_host.h"

namespace game {

class FacadeAdAdapter {
public:
    // A new ad manager is a new run: the plug-in is not set up yet.
    explicit FacadeAdAdapter(AdNetworkHost& host) : m_host(host) { isInitialize = false; }

    // The plug-in's set-up has begun: network 7 is ready.
    static inline bool isInitialize = false;

    // The object the plug-in sends its events to, and the event that grants the reward.
    static constexpr const char* EVENT_RECEIVER = "Engine";
    static constexpr const char* REWARD_APPROVED = "REWARDAPPROVED";

    void Facade_init();
    void Facade_LoadRewarded();
    void onFacadeEventReceived(const std::string& text);

    // As the chain uses a network; its ads are never shown.
    void set_up() {
        if (!isInitialize) Facade_init();
    }
    bool is_ready() const { return isInitialize; }
    void load() { Facade_LoadRewarded(); }
    void show() {}

    static void reset_statics() { isInitialize = false; }

private:
    AdNetworkHost& m_host;
};

}  // namespace game

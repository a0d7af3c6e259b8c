// RewardNetwork: one rewarded-video network as the ad manager's fallback chain sees it, known by
// its network id (3 the engine ad service, 4 the zone-based network, 6 the placement-based
// network, 7 the static-facade network). Each network's adapter implements it; the ad manager
// owns one per id (ads/ad_engine.h) and calls it on the main thread only.
//
// What the chain expects of a network:
//   set_up()   starts the network's own set-up unless it is set up or being set up already
//              (the ad manager calls it once per run, when the id stands in the reward list);
//   is_ready() whether a rewarded load may be started now;
//   load()     starts a rewarded load; its end is reported later, on the main thread and never
//              inside the call, by AdEngine::instance->showVideoAfterResponse(true or false).
//              A network may also never report;
//   show()     shows the ad whose load it reported; when the player has earned the reward the
//              network calls AdEngine::instance->grant_reward(), which pays once per attempt.
#pragma once

namespace game {

class RewardNetwork {
public:
    virtual ~RewardNetwork() = default;
    virtual void set_up() = 0;
    virtual bool is_ready() const = 0;
    virtual void load() = 0;
    virtual void show() = 0;
};

}  // namespace game

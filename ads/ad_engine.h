// AdEngine: the ad manager on the persistent "Engine", reached through `instance`. It plays a
// rewarded video when the player asks for one: it walks the reward priority list network by
// network (the fallback chain), shows the ad of the first network that loads one, and raises
// `startappReward` when that network reports the reward, for the reward prompt to pay out.
// Its static events tell the loading bar when to show and hide the loading prompt and when to
// show the sorry prompt.
//
// Once per run it asks the game's ad server in which order to try the networks: when "Engine"
// is created it gathers a few device and application facts (and sends one start-up GET whose
// answer is not used); when the boot scene starts it posts them to the server's reward path,
// reads the reply as network ids (ads/reward_priority.h), keeps the ids that this build uses
// (`RewardedsdkArray`, the list used when the server cannot be asked) and sets those networks
// up. The server's address and the game's number there are settings (config/settings.json).
//
// The networks are RewardNetwork objects (ads/reward_network.h), one per id: 3 the engine ad
// service, 4 the zone-based network, 6 the placement-based network, 7 the static-facade
// network, each through its adapter (ads/*_ad_adapter.h) when the platform provides the
// network's package; an id whose package is missing gets a StandInRewardNetwork that fills and
// rewards, which is what the desktop game plays.
//
// It also starts game-services sign-in when the boot scene starts and offers it again (Login), and keeps the banner and
// interstitial hooks that screens call; no banner or interstitial is ever shown, so they do
// nothing. Everything runs on the main thread; network answers arrive there at later frames.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/ad_event.h"
#include "ads/reward_network.h"
#include "engine/component.h"
#include "engine/object.h"
#include "platform/http_client.h"

namespace game {

class AdEngine : public engine::Component {
    WS_COMPONENT(AdEngine)
public:
    static void declare(engine::TypeBuilder<AdEngine>& t);

    // Network ids of the reward priority list.
    static constexpr int SERVICE_NETWORK = 3;
    static constexpr int ZONE_NETWORK = 4;
    static constexpr int PLACEMENT_NETWORK = 6;
    static constexpr int FACADE_NETWORK = 7;

    // Paths on the ad server.
    static constexpr const char* REWARD_PATH = "/sdk/reward.aspx";
    static constexpr const char* PROBE_PATH = "/android/jsads1.aspx";

    // The ad manager of the run: the first one that woke (empty once it is gone).
    static inline engine::CompRef<AdEngine> instance;
    // A rewarded attempt has started: show the loading prompt.
    static inline AdEvent OnLoadingAd;
    // The attempt's video is about to show, or every network failed: hide the loading prompt.
    static inline AdEvent OnAdLoaded;
    // No rewarded video can be played: show the sorry prompt.
    static inline AdEvent OnSorryPrompt;
    // The interstitial loading prompt's events; no interstitial is shown, so never raised.
    static inline AdEvent OnInterLoadingAd;
    static inline AdEvent OnInterAdLoaded;
    // A rewarded video has earned its reward and the reward prompt has not taken it yet.
    static inline bool startappReward = false;

    // The build's rewarded networks: the list used until the server answers, and the whitelist
    // applied to the server's list. Set by the boot scene.
    std::vector<int> RewardedsdkArray{SERVICE_NETWORK, ZONE_NETWORK, PLACEMENT_NETWORK};
    // The reward priority list: the order in which the chain tries the networks.
    std::vector<int> videoadPriority;
    // Device and application facts posted to the ad server, filled once per run.
    std::string deviceId;
    std::string appid;
    std::string versionName;
    std::string osVersion;
    std::string model;
    std::string appname;
    std::string language;
    std::string url;  // the start-up probe's address
    // The attempt: the position in the list and the id of the network being tried, and whether
    // it is open and not rewarded yet.
    int videoAdPriorityIndex = 0;
    int rewardAdId = 1;
    bool rewardedAd = false;
    // Networks 3, 4, 6 and 7 stand in the filtered list (written and read by the set-up).
    bool serviceAd = false;
    bool zoneAd = false;
    bool placementAd = false;
    bool facadeAd = false;
    // The last sign-in outcome the game-services client reported.
    bool is_login = false;

    void awake() override;
    void start() override;
    // Offers the watch-video buttons, online or not.
    void update() override;

    // Server exchange.
    void getAndroidId();
    engine::Routine TestUrl();
    void FetchVideoAddDetail();
    struct RewardRequest {
        std::string url;
        platform::FormFields fields;
    };
    engine::Routine WaitForRequestVideo(RewardRequest request);
    void removeExtraVideoId();
    void initializevideoadSdk();

    // The rewarded-video chain.
    void videoAd();
    void CheckRequestVideoad();
    // The report of the network being tried: true when its ad has loaded, false when it failed.
    void showVideoAfterResponse(bool show);
    // A network's reward signal: turns the open attempt, if any, into a due reward.
    void grant_reward();
    // The open attempt, if any, ends without a reward, and a reward not yet taken is withdrawn.
    void withdraw_reward();
    // The static-facade plug-in's text events, sent to "Engine" by name.
    void onFacadeEventReceived(std::string text);

    // Game-services sign-in.
    void Configure_play_service();
    // Asks for sign-in again; answers `is_login` as it stands before the client answers.
    bool Login();

    // Banner and interstitial hooks: nothing is ever shown, so they do nothing.
    void fullAd() {}
    void UnHideAds() {}
    void UnHideAds(bool /*top*/) {}
    void HideAds() {}

    // The network that serves `id`, or nullptr for an id without one.
    RewardNetwork* network(int id) const;
    // Replaces the network of `id` on this ad manager (tests).
    void set_network(int id, std::unique_ptr<RewardNetwork> network);

    // Back to the state of a fresh run (tests).
    static void reset_statics();

private:
    std::string server_address(const char* path) const;

    std::map<int, std::unique_ptr<RewardNetwork>> m_networks;
};

}  // namespace game

// The network adapters under the real ad manager, booted without an ad server (so with the
// build's list): rewarded attempts played from the tap to the reward flag.
#include <gtest/gtest.h>

#include "adapter_fixture.h"
#include "ads/ad_engine.h"
#include "platform/main_thread_queue.h"

namespace game::testing {
namespace {

using platform::AdsShowCompletionState;

constexpr const char* PLACEMENT = "Rewarded_Android";

class AdNetworkChainTest : public AdapterFixture {
protected:
    void prepare_world() override {
        AdapterFixture::prepare_world();
        AdEngine::reset_statics();
        platform::services().main_queue = &queue;
    }
    void finish_world() override {
        AdapterFixture::finish_world();
        AdEngine::reset_statics();
    }

    // "Engine" as the boot scene has it, on a fresh object (the fixture's own one is left aside),
    // booted without an ad server: the build's list is set up.
    void boot(std::vector<int> rewarded) {
        engine_object->set_active(false);
        engine::Object* e = world->create_object("Engine");
        ads = e->add_component<AdEngine>();
        ads->RewardedsdkArray = std::move(rewarded);
        e->add_component<Event_Analytics>();
        e->add_component<AdsManager>();
        AdEngine::OnLoadingAd.add(this, [this] { told.push_back("loading"); });
        AdEngine::OnAdLoaded.add(this, [this] { told.push_back("loaded"); });
        AdEngine::OnSorryPrompt.add(this, [this] { told.push_back("sorry"); });
        frames(3);
        told.clear();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            queue.run_pending();
            world->step(1.0 / 60);
        }
    }

    platform::MainThreadQueue queue;
    AdEngine* ads = nullptr;
};

TEST_F(AdNetworkChainTest, TheSetUpReachesEveryNetworkOfTheList) {
    boot({3, 4, 6, 7});
    EXPECT_EQ(zone.configurations.size(), 1u);
    EXPECT_EQ(placement.initialize_calls, 1);
    EXPECT_TRUE(FacadeAdAdapter::isInitialize);
    EXPECT_EQ(service.initializations.size(), 1u);
}

TEST_F(AdNetworkChainTest, AnAttemptBeforeTheEngineAdServiceIsInitialisedLoadsNothing) {
    boot({3, 4});
    ads->videoAd();
    EXPECT_TRUE(service.loads.empty());
    EXPECT_EQ(told, Told{"loading"});  // the loading bar hides itself later; no sorry prompt
    service.complete_initialization();
    ads->videoAd();  // the next tap starts again with network 3
    EXPECT_EQ(service.loads.size(), 1u);
}

TEST_F(AdNetworkChainTest, AServiceFailureFallsBackToThePlacementNetworkWhoseClosedAdPays) {
    boot({3, 6, 4});
    service.complete_initialization();
    placement.finish_initialization();
    ads->videoAd();
    ASSERT_NE(service.load_listener(), nullptr);
    service.load_listener()->OnAdsFailedToLoad(PLACEMENT, platform::AdsLoadError::NoFill, "no fill");
    platform::FakePlacementAds::Ad* ad = placement.last_ad();
    ASSERT_NE(ad, nullptr);
    ad->deliver_loaded();
    EXPECT_EQ(ad->shows, 1);
    EXPECT_FALSE(AdEngine::startappReward);
    ad->deliver_closed();
    ad->deliver_screen_destroyed();
    EXPECT_TRUE(AdEngine::startappReward);
    EXPECT_EQ(told, (Told{"loading", "event: Ad Service Callback Rewarded_Android :Load ",
                          "event: Ad Service Callback Rewarded_Android :OnAdsFailedToLoad ", "loaded"}));
}

TEST_F(AdNetworkChainTest, TheEngineAdServicePaysAVideoWatchedToTheEnd) {
    boot({3});
    service.complete_initialization();
    ads->videoAd();
    service.load_listener()->OnAdsAdLoaded(PLACEMENT);
    ASSERT_NE(service.show_listener(), nullptr);
    service.show_listener()->OnAdsShowStart(PLACEMENT);
    service.show_listener()->OnAdsShowComplete(PLACEMENT, AdsShowCompletionState::Completed);
    EXPECT_TRUE(AdEngine::startappReward);
    EXPECT_FALSE(ads->rewardedAd);
    const std::string step = "event: Ad Service Callback Rewarded_Android :";
    EXPECT_EQ(told, (Told{"loading", step + "Load ", step + "OnAdsAdLoaded ", "loaded", step + "Show ",
                          step + "OnAdsShowStart ", step + "OnAdsShowComplete "}));
}

TEST_F(AdNetworkChainTest, TheZoneNetworkShowsItsFilledAdAndPaysOnce) {
    boot({4});
    platform::ZoneAds::Zones zones{CURRENCY_ZONE};
    zone.complete_configuration(&zones);
    ads->videoAd();
    ASSERT_EQ(zone.requests.size(), 1u);
    zone.fill(CURRENCY_ZONE);
    ASSERT_EQ(zone.shown.size(), 1u);
    zone.reward(CURRENCY_ZONE, true);
    AdEngine::startappReward = false;  // the reward prompt took it
    zone.reward(CURRENCY_ZONE, true);
    EXPECT_FALSE(AdEngine::startappReward);
    EXPECT_EQ(told, (Told{"loading", "loaded"}));
}

}  // namespace
}  // namespace game::testing

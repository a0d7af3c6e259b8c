/*
 * Checks the placement network's adapter from initialisation to the release of its ads. A load
 * creates a new ad object, and the fake then delivers that ad's events when the test asks. The
 * reward is decided when the ad's screen is destroyed, by whether a close was reported before it.
 * The fake keeps its ads after the adapter has released them, so the tests can still inspect them
 * and send late events.
 */
#include <gtest/gtest.h>

#include "adapter_fixture.h"

namespace game::testing {
namespace {

class PlacementAdAdapterTest : public AdapterFixture {
protected:
    // Loads a rewarded ad and lets the package report it loaded.
    platform::FakePlacementAds::Ad& loaded_ad() {
        placement_net().LoadRewardedVideo();
        platform::FakePlacementAds::Ad* ad = placement.last_ad();
        EXPECT_NE(ad, nullptr);
        ad->deliver_loaded();
        return *ad;
    }
};

TEST_F(PlacementAdAdapterTest, SetUpStartsTheNetworksInitialisationOnlyWhileItIsNotInitialised) {
    EXPECT_FALSE(placement_net().is_placement_initialized());
    placement_net().initialize_placement_ads();
    EXPECT_EQ(placement.initialize_calls, 1);
    placement.finish_initialization();
    EXPECT_TRUE(placement_net().is_placement_initialized());
    placement_net().initialize_placement_ads();
    EXPECT_EQ(placement.initialize_calls, 1);
}

TEST_F(PlacementAdAdapterTest, EachLoadMakesANewAdForTheRewardedPlacementRegisteredWithEngine) {
    placement_net().LoadRewardedVideo();
    placement_net().LoadRewardedVideo();
    ASSERT_EQ(placement.ads.size(), 2u);
    for (const auto& ad : placement.ads) {
        EXPECT_EQ(ad->placement_id, "111111111111111_222222222222222");
        EXPECT_EQ(ad->receiver, engine_object);
        EXPECT_EQ(ad->loads, 1);
    }
    // The newest ad replaces the earlier one as the ad to show.
    EXPECT_EQ(placement_net().rewardedVideoAd.get(), placement.ads[1].get());
}

TEST_F(PlacementAdAdapterTest, LoadOutcomesAreReported) {
    auto& ad = loaded_ad();
    placement_net().LoadRewardedVideo();
    placement.last_ad()->deliver_failed("no fill");
    EXPECT_EQ(told, (Told{"loaded", "failed"}));
    // Loading does not show the ad by itself.
    EXPECT_EQ(ad.shows, 0);
}

TEST_F(PlacementAdAdapterTest, TheRewardIsDueOnlyWhenThePlayerClosedTheAdBeforeItsScreenWent) {
    struct Case {
        const char* name;
        bool closed;
        Told after_screen;
    };
    for (const Case& c : {Case{"closed", true, {"loaded", "grant"}}, Case{"not closed", false, {"loaded", "withdraw"}}}) {
        SCOPED_TRACE(c.name);
        fresh_world();
        // Taken anew in each row, because fresh_world() replaces the fake package together with
        // its ads.
        auto& ad = loaded_ad();
        placement_net().ShowRewardedVideo();
        EXPECT_EQ(ad.shows, 1);
        if (c.closed) {
            ad.deliver_closed();
            EXPECT_TRUE(placement_net().didClosevideo);
            EXPECT_TRUE(ad.released);
            // The adapter lets go of the ad on close, so the decision that follows rests on
            // didClosevideo and not on the ad.
            EXPECT_EQ(placement_net().rewardedVideoAd, nullptr);
        }
        ad.deliver_screen_destroyed();  // the package's screen goes after the ad was released
        EXPECT_EQ(told, c.after_screen);
    }
}

TEST_F(PlacementAdAdapterTest, ALaterLoadClearsTheCloseMark) {
    auto& first = loaded_ad();
    placement_net().ShowRewardedVideo();
    first.deliver_closed();
    first.deliver_screen_destroyed();
    auto& second = loaded_ad();
    EXPECT_FALSE(placement_net().didClosevideo);
    placement_net().ShowRewardedVideo();
    // The second ad was not closed, so its reward is withdrawn; a mark left over from the first
    // would have granted it.
    second.deliver_screen_destroyed();
    EXPECT_EQ(told, (Told{"loaded", "grant", "loaded", "withdraw"}));
}

TEST_F(PlacementAdAdapterTest, ARefusedShowEndsTheAttemptWithoutAWord) {
    auto& ad = loaded_ad();
    ad.show_fails = true;
    placement_net().ShowRewardedVideo();
    // The fake counts the refused attempt too, while the chain hears neither a grant nor a
    // withdrawal.
    EXPECT_EQ(ad.shows, 1);
    EXPECT_EQ(told, Told{"loaded"});
    placement_net().rewardedVideoAd.reset();
    placement_net().ShowRewardedVideo();  // no ad: nothing asked
    EXPECT_EQ(ad.shows, 1);
}

TEST_F(PlacementAdAdapterTest, TheAdsStillHeldAreReleasedWithTheAdManagerAndTheirCallBacksDropped) {
    auto& closed = loaded_ad();
    closed.deliver_closed();
    placement_net().LoadRewardedVideo();
    placement_net().LoadRewardedVideo();
    // Destroys the host and its adapter while three ads exist: one closed, one replaced by a later
    // load, and the current one. All three must end up released.
    world.reset();
    for (const auto& ad : placement.ads) EXPECT_TRUE(ad->released);
    for (const auto& ad : placement.ads) {
        // Late events must do nothing now, since the adapter that would handle them is gone.
        ad->deliver_loaded();
        ad->deliver_screen_destroyed();
    }
    EXPECT_TRUE(placement.ads.back()->receiver.empty());
}

}  // namespace
}  // namespace game::testing

/*
 * Checks RewardListener, which stands between the ad service and the chain. It passes load and
 * show requests to the service with itself as the listener, and turns the service's answers into
 * analytics events and calls on the host. Both kinds of output land in one log, so the tests can
 * compare their order. Answers for a placement other than its own are ignored.
 */
#include <gtest/gtest.h>

#include "adapter_fixture.h"

namespace game::testing {
namespace {

using platform::AdsShowCompletionState;

constexpr const char* PLACEMENT = "Rewarded_Android";

class RewardListenerTest : public AdapterFixture {
protected:
    void SetUp() override {
        AdapterFixture::SetUp();
        engine_object->add_component<Event_Analytics>();
        // Without this step Event_Analytics has no instance and the expected events would be
        // missing. The log is then cleared so that a test sees just its own entries.
        world->step(1.0 / 60);  // analytics starts
        told.clear();
        listener = std::make_unique<RewardListener>(PLACEMENT, *host);
    }
    std::unique_ptr<RewardListener> listener;
};

TEST_F(RewardListenerTest, LoadAndShowAskTheServiceForTheRewardedPlacementAfterTheirStep) {
    listener->LoadRewarded();
    // Asked without any report that the ad has loaded: the listener does not wait for one and
    // leaves the outcome to the service.
    listener->ShowRewarded();
    ASSERT_EQ(service.loads.size(), 1u);
    EXPECT_EQ(service.loads[0].placement_id, PLACEMENT);
    EXPECT_EQ(service.load_listener(), listener.get());
    ASSERT_EQ(service.shows.size(), 1u);
    EXPECT_EQ(service.shows[0].placement_id, PLACEMENT);
    EXPECT_EQ(service.show_listener(), listener.get());
    EXPECT_EQ(told, (Told{"event: Ad Service Callback Rewarded_Android :Load ",
                          "event: Ad Service Callback Rewarded_Android :Show "}));
}

TEST_F(RewardListenerTest, EachCallBackSendsItsStepAndTellsTheChainWhatItMeans) {
    struct Case {
        const char* name;
        std::function<void(RewardListener&, const std::string&)> call;
        Told expected;
    };
    const std::string step = "event: Ad Service Callback Rewarded_Android :";
    // A failed show sends its event but tells the chain nothing, unlike a failed load. A completed
    // show grants the reward before its event is sent, while a load reports its event first. A
    // skipped or undetermined end leaves no trace at all.
    const std::vector<Case> cases{
        {"loaded", [](RewardListener& l, const std::string& id) { l.OnAdsAdLoaded(id); },
         {step + "OnAdsAdLoaded ", "loaded"}},
        {"failed to load",
         [](RewardListener& l, const std::string& id) { l.OnAdsFailedToLoad(id, platform::AdsLoadError::NoFill, "none"); },
         {step + "OnAdsFailedToLoad ", "failed"}},
        {"show failure",
         [](RewardListener& l, const std::string& id) {
             l.OnAdsShowFailure(id, platform::AdsShowError::NotReady, "not ready");
         },
         {step + "OnAdsShowFailure "}},
        {"show start", [](RewardListener& l, const std::string& id) { l.OnAdsShowStart(id); }, {step + "OnAdsShowStart "}},
        {"click", [](RewardListener& l, const std::string& id) { l.OnAdsShowClick(id); }, {step + "OnAdsShowClick "}},
        {"completed", [](RewardListener& l, const std::string& id) { l.OnAdsShowComplete(id, AdsShowCompletionState::Completed); },
         {"grant", step + "OnAdsShowComplete "}},
        {"skipped", [](RewardListener& l, const std::string& id) { l.OnAdsShowComplete(id, AdsShowCompletionState::Skipped); },
         {}},
        {"undetermined end",
         [](RewardListener& l, const std::string& id) { l.OnAdsShowComplete(id, AdsShowCompletionState::Unknown); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        told.clear();
        c.call(*listener, "Interstitial_Android");  // another placement: nothing at all
        EXPECT_TRUE(told.empty());
        c.call(*listener, PLACEMENT);
        // Compares the whole log, so an extra entry or a changed order fails too.
        EXPECT_EQ(told, c.expected);
    }
}

TEST_F(RewardListenerTest, ACallBackBeforeAnalyticsStartedStillReachesTheChain) {
    // Clears the analytics instance to stand for the time before it started. The events are then
    // left out, but the load and the reward must still get through.
    Event_Analytics::reset_statics();
    listener->OnAdsAdLoaded(PLACEMENT);
    listener->OnAdsShowComplete(PLACEMENT, AdsShowCompletionState::Completed);
    EXPECT_EQ(told, (Told{"loaded", "grant"}));
}

}  // namespace
}  // namespace game::testing

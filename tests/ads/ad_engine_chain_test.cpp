// The rewarded-video chain: a tap walks the reward priority list network by network, shows
// the first ad that loads, and a reward signal pays once per attempt; the loading and sorry
// prompts follow from the ad manager's events.
#include <map>

#include "ad_fixture.h"

namespace {

using game::AdEngine;
using game::RewardNetwork;
using game::StandInRewardNetwork;
using game::testing::AdFixture;
using Strings = std::vector<std::string>;

class AdChain : public AdFixture {
protected:
    void SetUp() override {
        AdFixture::SetUp();
        create_engine();
        boot_ready();
        events.clear();
    }
    // The list the chain walks, as the server and the whitelist would have left it.
    void given_list(std::vector<int> ids) { ads->videoadPriority = std::move(ids); }
    std::map<int, int> loads() {
        std::map<int, int> out;
        for (int id : {3, 4, 6, 7})
            if (net(id).load_calls() > 0) out[id] = net(id).load_calls();
        return out;
    }
    std::map<int, int> shows() {
        std::map<int, int> out;
        for (int id : {3, 4, 6, 7})
            if (net(id).show_calls() > 0) out[id] = net(id).show_calls();
        return out;
    }
};

TEST_F(AdChain, EachNetworkFailsOverToTheNextAndTheLastFailureShowsTheSorryPrompt) {
    struct Case {
        const char* name;
        std::vector<int> list;
        std::vector<bool> reports;  // what the network being tried reports, in turn
        Strings events;
        std::map<int, int> loads;
        std::map<int, int> shows;
    } cases[] = {
        {"3 fails, 6 loads", {3, 6, 4}, {false, true}, {"loading", "loaded"}, {{3, 1}, {6, 1}}, {{6, 1}}},
        {"the only network fails", {6}, {false}, {"loading", "loaded", "sorry"}, {{6, 1}}, {}},
        {"all fail", {3, 4, 6}, {false, false, false}, {"loading", "loaded", "sorry"}, {{3, 1}, {4, 1}, {6, 1}}, {}},
        {"the first loads", {4, 3}, {true}, {"loading", "loaded"}, {{4, 1}}, {{4, 1}}},
        {"a repeated id is tried again", {6, 6, 3}, {false, false, true}, {"loading", "loaded"}, {{6, 2}, {3, 1}}, {{3, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh_world();
        create_engine();
        boot_ready();
        events.clear();
        given_list(c.list);
        ads->videoAd();
        for (bool loaded : c.reports) net(ads->rewardAdId).report_load(loaded);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(loads(), c.loads);
        EXPECT_EQ(shows(), c.shows);
    }
}

TEST_F(AdChain, OfflineTapShowsTheSorryPromptAndNothingElse) {
    device.reachability = platform::InternetReachability::NotReachable;
    ads->videoAd();
    EXPECT_EQ(events, Strings{"sorry"});
    EXPECT_FALSE(ads->rewardedAd);
    EXPECT_TRUE(loads().empty());
}

TEST_F(AdChain, AnEmptyListMakesTheTapDoNothing) {
    given_list({});
    ads->videoAd();
    frame(5);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(ads->rewardedAd);
    EXPECT_TRUE(loads().empty());
}

TEST_F(AdChain, ANetworkNotReadyStallsTheAttemptWithoutSorryAndTheNextTapStartsOver) {
    // Tapped before the engine ad service has finished its set-up.
    ads->set_network(3, std::make_unique<StandInRewardNetwork>(StandInRewardNetwork::Answers{false}));
    given_list({3, 4});
    ads->videoAd();
    frame(60 * 20);
    EXPECT_EQ(events, Strings{"loading"});
    EXPECT_TRUE(ads->rewardedAd);
    EXPECT_TRUE(loads().empty()) << "network 4 is not tried";

    net(3).finish_set_up();
    ads->videoAd();
    EXPECT_EQ(events, (Strings{"loading", "loading"}));
    EXPECT_EQ(loads(), (std::map<int, int>{{3, 1}}));
}

TEST_F(AdChain, TheStaticFacadeNetworkLoadsButIsNeverShown) {
    given_list({7});
    ads->videoAd();
    EXPECT_EQ(net(7).load_calls(), 1);
    net(7).report_load(true);  // it never reports; were it to, nothing would show
    EXPECT_TRUE(shows().empty());
    EXPECT_EQ(events, (Strings{"loading", "loaded"}));
}

TEST_F(AdChain, AnIdWithoutANetworkStallsTheAttempt) {
    given_list({5, 3});
    ads->videoAd();
    EXPECT_EQ(ads->rewardAdId, 5);
    EXPECT_TRUE(loads().empty());
    EXPECT_EQ(events, Strings{"loading"});
}

TEST_F(AdChain, OneAttemptPaysAtMostOnceAndASignalWithoutAnAttemptPaysNothing) {
    ads->grant_reward();
    EXPECT_FALSE(AdEngine::startappReward) << "no attempt open";

    given_list({6});
    ads->videoAd();
    net(6).report_load(true);
    net(6).earn_reward();
    EXPECT_TRUE(AdEngine::startappReward);
    EXPECT_FALSE(ads->rewardedAd);
    AdEngine::startappReward = false;  // the reward prompt takes it
    net(6).earn_reward();
    EXPECT_FALSE(AdEngine::startappReward) << "a second signal for the same attempt";
}

TEST_F(AdChain, ASecondTapRestartsTheWalkFromTheFirstId) {
    given_list({3, 6});
    ads->videoAd();
    net(3).report_load(false);
    ASSERT_EQ(ads->rewardAdId, 6);
    ads->videoAd();
    EXPECT_EQ(ads->videoAdPriorityIndex, 0);
    EXPECT_EQ(ads->rewardAdId, 3);
    EXPECT_EQ(loads(), (std::map<int, int>{{3, 2}, {6, 1}}));
}

TEST_F(AdChain, ALoadReportIsActedOnForTheNetworkBeingTried) {
    given_list({3, 6});
    ads->videoAd();
    net(3).report_load(false);
    net(3).report_load(true);  // late, from the network that already failed
    EXPECT_EQ(shows(), (std::map<int, int>{{6, 1}}));
}

TEST_F(AdChain, AFailureReportPastTheEndOfTheListChangesNothing) {
    given_list({6});
    ads->videoAd();
    net(6).report_load(false);
    ads->videoAdPriorityIndex = 1;  // as after a list that shrank under a running attempt
    events.clear();
    net(6).report_load(false);
    EXPECT_TRUE(events.empty());
}

TEST_F(AdChain, TheBannerAndInterstitialHooksRaiseAndChangeNothing) {
    given_list({3, 6});
    ads->videoAd();
    net(3).report_load(false);
    events.clear();
    ads->fullAd();
    ads->UnHideAds();
    ads->UnHideAds(true);
    ads->HideAds();
    frame(3);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(ads->rewardedAd);
    EXPECT_EQ(ads->videoAdPriorityIndex, 1);
    EXPECT_EQ(ads->rewardAdId, 6);
    EXPECT_FALSE(AdEngine::startappReward);
}

// The desktop game's networks answer on their own, a frame or so later.
TEST_F(AdChain, StandInNetworksPlayAWholeRewardedVideoThroughTheMainThreadQueue) {
    StandInRewardNetwork::Answers fails{true, StandInRewardNetwork::LoadAnswer::Fail};
    ads->set_network(3, std::make_unique<StandInRewardNetwork>(fails));
    ads->set_network(6, std::make_unique<StandInRewardNetwork>());
    net(3).set_up();
    net(6).set_up();
    given_list({3, 6});

    ads->videoAd();
    EXPECT_EQ(events, Strings{"loading"}) << "answers never come inside the call";
    frame(3);
    EXPECT_EQ(events, (Strings{"loading", "loaded"}));
    EXPECT_EQ(shows(), (std::map<int, int>{{6, 1}}));
    EXPECT_TRUE(AdEngine::startappReward);
}

TEST_F(AdChain, ANetworkThatNeverAnswersItsLoadLeavesTheAttemptOpen) {
    ads->set_network(3, std::make_unique<StandInRewardNetwork>(
                            StandInRewardNetwork::Answers{true, StandInRewardNetwork::LoadAnswer::Silent}));
    net(3).set_up();
    given_list({3, 6});
    ads->videoAd();
    frame(60 * 20);
    EXPECT_EQ(events, Strings{"loading"});
    EXPECT_EQ(loads(), (std::map<int, int>{{3, 1}}));
    EXPECT_TRUE(ads->rewardedAd);
}

// ---- Sign-in -----------------------------------------------------------------------------

class AdSignIn : public AdFixture {};

TEST_F(AdSignIn, BootSignsInAndOnlyASuccessSetsTheFlag) {
    for (auto answer : {platform::FakeAnswer::Succeed, platform::FakeAnswer::Fail}) {
        SCOPED_TRACE(answer == platform::FakeAnswer::Succeed ? "success" : "failure");
        fresh_world();
        game_services.sign_in_answer = answer;
        create_engine();
        EXPECT_TRUE(game_services.calls.empty());
        frame();
        EXPECT_EQ(game_services.calls, (Strings{"activate", "sign_in"}));
        EXPECT_FALSE(ads->is_login) << "the answer comes later";
        frame();
        EXPECT_EQ(ads->is_login, answer == platform::FakeAnswer::Succeed);
    }
}

TEST_F(AdSignIn, LoginAnswersTheFlagBeforeTheClientAnswersAndThenTakesTheAnswer) {
    create_engine();
    frame(2);
    ASSERT_TRUE(ads->is_login);
    game_services.sign_in_answer = platform::FakeAnswer::Fail;
    EXPECT_TRUE(ads->Login());
    frame();
    EXPECT_FALSE(ads->is_login) << "a failed sign-in clears it";
    game_services.sign_in_answer = platform::FakeAnswer::Succeed;
    EXPECT_FALSE(ads->Login());
    frame();
    EXPECT_TRUE(ads->is_login);
}

TEST_F(AdSignIn, WithoutAGameServicesClientNothingHappens) {
    platform::services().game_services = nullptr;
    create_engine();
    frame(2);
    EXPECT_FALSE(ads->Login());
    EXPECT_FALSE(ads->is_login);
}

TEST_F(AdSignIn, AnAnswerArrivingAfterTheAdManagerIsGoneIsDropped) {
    game_services.sign_in_answer = platform::FakeAnswer::Hold;
    create_engine();
    frame();
    world->destroy(&ads->object());
    frame();
    ads = nullptr;
    EXPECT_EQ(game_services.answers().release_held(true), 1u);
    frame();  // the held answer runs with nothing to write to
    EXPECT_FALSE(AdEngine::instance);
}

}  // namespace

// The ad manager's exchange with the ad server: the start-up probe, the device facts, the
// reward request's form, the reply made into the reward priority list, and the network set-up
// that follows whatever the outcome.
#include <map>

#include "ad_fixture.h"

namespace {

using game::AdEngine;
using game::RewardNetwork;
using game::testing::AdFixture;
using platform::FakeHttpClient;
using platform::FormFields;
using Ints = std::vector<int>;

class AdExchange : public AdFixture {};

TEST_F(AdExchange, CreationSendsTheProbeAndBootPostsTheSevenFactsInOrder) {
    device.id = "5f0c";
    device.os = "Linux 6.1";
    device.device_model = "Desk 9";
    device.product = "Ward Shift";
    device.language = "Japanese";
    create_engine();
    ASSERT_EQ(request_count(), 1u) << "the probe goes out when Engine is created";
    EXPECT_EQ(request(0).method, "GET");
    EXPECT_EQ(request(0).url, std::string(AD_SERVER) + "/android/jsads1.aspx");
    EXPECT_TRUE(request(0).fields.empty());
    EXPECT_EQ(ads->url, request(0).url);

    frame();
    const auto* post = reward_request();
    ASSERT_NE(post, nullptr) << "the reward request goes out when the boot scene starts";
    EXPECT_EQ(post->url, std::string(AD_SERVER) + "/sdk/reward.aspx");
    EXPECT_EQ(post->fields, (FormFields{{"id", "5f0c"},
                                        {"AppId", APP_NUMBER},
                                        {"appver", "2.4.1"},
                                        {"osver", "Linux 6.1"},
                                        {"model", "Desk 9"},
                                        {"appname", "Ward Shift"},
                                        {"language", "Japanese"}}));
    frame(10);
    EXPECT_EQ(request_count(), 2u) << "sent once per run";
}

TEST_F(AdExchange, FailedAndroidLookUpsStillPostEveryFieldTheUnfilledOnesEmpty) {
    android.set_reachable(false);
    create_engine();
    frame();
    ASSERT_NE(reward_request(), nullptr);
    EXPECT_EQ(reward_request()->fields, (FormFields{{"id", ""},
                                                    {"AppId", APP_NUMBER},
                                                    {"appver", ""},
                                                    {"osver", ""},
                                                    {"model", ""},
                                                    {"appname", ""},
                                                    {"language", ""}}));
}

TEST_F(AdExchange, AServerAddressEndingInASlashGivesOneSlash) {
    config.ad_server = std::string(AD_SERVER) + "/";
    create_engine();
    frame();
    ASSERT_NE(reward_request(), nullptr);
    EXPECT_EQ(reward_request()->url, std::string(AD_SERVER) + "/sdk/reward.aspx");
}

TEST_F(AdExchange, TheReplyBecomesTheListThroughTheWhitelist) {
    struct Case {
        const char* name;
        platform::HttpResult reply;
        Ints list;
    } cases[] = {
        {"3#6#4", FakeHttpClient::reply(200, "3#6#4"), {3, 6, 4}},
        {"7#6#3", FakeHttpClient::reply(200, "7#6#3"), {6, 3}},
        {"6#6#3", FakeHttpClient::reply(200, "6#6#3"), {6, 6, 3}},
        {"4#x#6", FakeHttpClient::reply(200, "4#x#6"), {4}},
        {"3##4", FakeHttpClient::reply(200, "3##4"), {3}},
        {"line break", FakeHttpClient::reply(200, "3#6#4\n"), {3, 6, 4}},
        {"empty body", FakeHttpClient::reply(200, ""), {}},
        {"redirect status", FakeHttpClient::reply(302, "6"), {6}},
        {"404", FakeHttpClient::reply(404, "6"), {3, 4, 6}},
        {"500", FakeHttpClient::reply(500, ""), {3, 4, 6}},
        {"no network", FakeHttpClient::failed(), {3, 4, 6}},
        {"timed out", FakeHttpClient::timed_out(), {3, 4, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh_world();
        create_engine();
        boot_with_reply(c.reply);
        EXPECT_EQ(ads->videoadPriority, c.list);
    }
}

TEST_F(AdExchange, TheProbesAnswerChangesNothing) {
    for (const auto& probe : {FakeHttpClient::reply(200, "7"), FakeHttpClient::reply(500, "x"), FakeHttpClient::failed()}) {
        fresh_world();
        create_engine();
        answer_request(0, probe);
        frame();
        boot_with_reply(FakeHttpClient::reply(200, "6#3"));
        EXPECT_EQ(ads->videoadPriority, (Ints{6, 3}));
    }
}

// A network that writes its id into a shared log when it is set up.
class RecordingNetwork : public RewardNetwork {
public:
    RecordingNetwork(int id, std::vector<int>& log) : m_id(id), m_log(log) {}
    void set_up() override { m_log.push_back(m_id); }
    bool is_ready() const override { return false; }
    void load() override {}
    void show() override {}

private:
    int m_id;
    std::vector<int>& m_log;
};

TEST_F(AdExchange, SetUpStartsTheListedNetworksOnceInTheOrderZonePlacementFacadeService) {
    struct Case {
        Ints rewarded;
        const char* reply;
        Ints set_up;
        std::map<std::string, bool> flags;
    } cases[] = {
        {{3, 4, 6}, "3#6#4", {4, 6, 3}, {{"service", true}, {"zone", true}, {"placement", true}, {"facade", false}}},
        {{3, 4, 6, 7}, "7#3#3", {7, 3}, {{"service", true}, {"zone", false}, {"placement", false}, {"facade", true}}},
        {{3, 4, 6}, "7", {}, {{"service", false}, {"zone", false}, {"placement", false}, {"facade", false}}},
        {{3, 4, 6}, "", {}, {{"service", false}, {"zone", false}, {"placement", false}, {"facade", false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        fresh_world();
        create_engine(c.rewarded);
        std::vector<int> log;
        for (int id : {3, 4, 6, 7}) ads->set_network(id, std::make_unique<RecordingNetwork>(id, log));
        frame();
        EXPECT_TRUE(log.empty()) << "nothing is set up before the reply";
        boot_with_reply(FakeHttpClient::reply(200, c.reply));
        frame(5);
        EXPECT_EQ(log, c.set_up);
        EXPECT_EQ(ads->serviceAd, c.flags.at("service"));
        EXPECT_EQ(ads->zoneAd, c.flags.at("zone"));
        EXPECT_EQ(ads->placementAd, c.flags.at("placement"));
        EXPECT_EQ(ads->facadeAd, c.flags.at("facade"));
    }
}

TEST_F(AdExchange, UntilTheReplyComesATapFindsNoNetworkReady) {
    create_engine();
    frame();
    ads->videoAd();
    EXPECT_EQ(events, std::vector<std::string>{"loading"});
    for (int id : {3, 4, 6, 7}) EXPECT_EQ(net(id).load_calls() + net(id).set_up_calls(), 0) << id;
}

TEST_F(AdExchange, WithoutAClientOrAnAddressTheBuildsListIsSetUp) {
    for (bool no_client : {true, false}) {
        SCOPED_TRACE(no_client ? "no HTTP client" : "no ad server address");
        fresh_world();
        if (no_client) platform::services().http = nullptr;
        else config.ad_server.clear();
        create_engine({3, 6});
        frame(3);
        EXPECT_EQ(request_count(), 0u);
        EXPECT_EQ(ads->videoadPriority, (Ints{3, 6}));
        EXPECT_EQ(net(3).set_up_calls(), 1);
        EXPECT_EQ(net(6).set_up_calls(), 1);
    }
}

TEST_F(AdExchange, BootKeepsTheScreenAwakeAndNamesTheAdManager) {
    create_engine();
    EXPECT_EQ(AdEngine::instance.get(), ads);
    EXPECT_FALSE(game::ApplicationControl::is_never_sleep());
    frame();
    EXPECT_TRUE(game::ApplicationControl::is_never_sleep());
}

}  // namespace

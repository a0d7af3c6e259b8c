// The ad manager's networks: the adapters over the platform's ad packages where the platform
// has them, stand-ins where it does not, and a rewarded video played through the adapters from
// the tap to the reward flag.
#include "ad_fixture.h"
#include "ads/adapter_network.h"
#include "ads/constants.h"
#include "ads/facade_ad_adapter.h"
#include "ads/placement_ad_adapter.h"
#include "ads/zone_ad_adapter.h"
#include "platform/fake_facade_ads.h"
#include "platform/fake_placement_ads.h"
#include "platform/fake_zone_ads.h"

namespace {

using game::AdapterNetwork;
using game::AdEngine;
using game::StandInRewardNetwork;
using game::testing::AdFixture;
using platform::FakeHttpClient;

constexpr const char* CURRENCY_ZONE = "vz0000000000000000c3";

class AdNetworks : public AdFixture {
protected:
    void prepare_world() override {
        AdFixture::prepare_world();
        reset_adapters();
    }
    void finish_world() override {
        AdFixture::finish_world();
        reset_adapters();
    }
    // The networks' settings and the facade's call-backs, once per test.
    void SetUp() override {
        AdFixture::SetUp();
        auto parsed = platform::Config::parse(R"({"ad_networks": {
            "zone_app_id": "app0123456789abcdef01", "zone_interstitial_zone": "vz0000000000000000a1",
            "zone_adview_zone": "vz0000000000000000b2", "zone_currency_zone": "vz0000000000000000c3",
            "placement_rewarded_id": "111111111111111_222222222222222", "facade_sdk_key": "key"}})");
        ASSERT_TRUE(parsed.ok()) << parsed.error();
        config.raw = parsed->raw;
        facade.set_event_sink([this](const std::string& receiver, const std::string& op, const std::string& text) {
            if (engine::Object* o = world->find(receiver)) o->send_message(op, text);
        });
    }
    static void reset_adapters() {
        game::ZoneAdAdapter::reset_statics();
        game::FacadeAdAdapter::reset_statics();
        game::Constants::reset();
    }
    void install_packages() {
        platform::services().zone_ads = &zone;
        platform::services().placement_ads = &placement;
        platform::services().facade_ads = &facade;
    }
    // "Engine" with the networks it makes itself (the fixture's create_engine replaces them).
    AdEngine& create_engine_with_own_networks(std::vector<int> rewarded) {
        ads = world->create_object("Engine")->add_component<AdEngine>();
        ads->RewardedsdkArray = std::move(rewarded);
        AdEngine::OnSorryPrompt.add(this, [this] { events.push_back("sorry"); });
        return *ads;
    }

    platform::FakeZoneAds zone;
    platform::FakePlacementAds placement;
    platform::FakeFacadeAds facade;
};

TEST_F(AdNetworks, AnIdWhosePackageIsMissingIsServedByAStandIn) {
    platform::services().zone_ads = &zone;
    create_engine_with_own_networks({3, 4, 6, 7});
    EXPECT_NE(dynamic_cast<AdapterNetwork<game::ZoneAdAdapter>*>(ads->network(4)), nullptr);
    for (int id : {3, 6, 7}) EXPECT_NE(dynamic_cast<StandInRewardNetwork*>(ads->network(id)), nullptr) << id;
}

TEST_F(AdNetworks, AZoneFailureFallsToThePlacementNetworkWhoseClosedAdPays) {
    install_packages();
    create_engine_with_own_networks({3, 4, 6});
    boot_with_reply(FakeHttpClient::reply(200, "4#6"));
    ASSERT_EQ(zone.configurations.size(), 1u) << "set up once the reply is in";
    EXPECT_EQ(placement.initialize_calls, 1);
    platform::ZoneAds::Zones zones{CURRENCY_ZONE};
    zone.complete_configuration(&zones);
    placement.finish_initialization();

    ads->videoAd();
    EXPECT_EQ(zone.requests, std::vector<std::string>{CURRENCY_ZONE});
    zone.fail(CURRENCY_ZONE);
    zone.fail(CURRENCY_ZONE);  // once per request
    ASSERT_EQ(ads->rewardAdId, 6);
    ASSERT_NE(placement.last_ad(), nullptr);
    EXPECT_EQ(placement.ads.size(), 1u);
    placement.last_ad()->deliver_loaded();
    placement.last_ad()->deliver_closed();
    EXPECT_FALSE(AdEngine::startappReward) << "paid when the ad's screen has gone";
    placement.last_ad()->deliver_screen_destroyed();
    EXPECT_TRUE(AdEngine::startappReward);
    EXPECT_TRUE(events.empty()) << "no sorry prompt";
}

TEST_F(AdNetworks, APlacementScreenGoneWithoutACloseWithdrawsTheReward) {
    install_packages();
    create_engine_with_own_networks({6});
    boot_with_reply(FakeHttpClient::reply(200, "6"));
    placement.finish_initialization();
    ads->videoAd();
    AdEngine::startappReward = true;  // an earlier reward the reward prompt has not taken
    placement.last_ad()->deliver_loaded();
    placement.last_ad()->deliver_screen_destroyed();
    EXPECT_FALSE(AdEngine::startappReward);
    EXPECT_FALSE(ads->rewardedAd);
}

TEST_F(AdNetworks, TheFacadePluginsApprovedRewardReachesTheChainByMessageToEngine) {
    install_packages();
    create_engine_with_own_networks({7});
    boot_with_reply(FakeHttpClient::reply(200, "7"));
    ads->videoAd();
    EXPECT_EQ(facade.receiver, "Engine");
    facade.send_event("LOADEDREWARDED");
    frame();
    EXPECT_FALSE(AdEngine::startappReward);
    EXPECT_TRUE(ads->rewardedAd) << "the attempt is still open";
    facade.send_event("REWARDAPPROVED");
    frame();
    EXPECT_TRUE(AdEngine::startappReward);
}

}  // namespace

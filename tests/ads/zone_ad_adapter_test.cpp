/*
 * Plays an ad service's side of the conversation with the adapter and checks what the adapter does
 * in return. Calls go in through zone_net(), the service's answers are raised through zone, which
 * also records each configuration, request and shown ad, and the outcomes the adapter reports
 * collect in told. The usual order is configure, completion naming a zone, request, fill, show,
 * reward. The tests leave out, repeat or misdirect single steps of that order and check that
 * nothing is sent, shown or reported twice.
 */
#include <gtest/gtest.h>

#include "adapter_fixture.h"

namespace game::testing {
namespace {

// Is among the configured zones but is not the one a rewarded request goes to, so the tests use it
// to raise events that belong to another zone.
constexpr const char* INTERSTITIAL = "vz000000000000000000a1";

class ZoneAdAdapterTest : public AdapterFixture {
protected:
    // Configured and with one rewarded request out.
    void configured_and_requested() {
        zone_net().ConfigureAds();
        // A completion has to name at least one zone before the adapter counts as configured, so
        // the list is not left empty.
        platform::ZoneAds::Zones zones{CURRENCY_ZONE};
        zone.complete_configuration(&zones);
        zone_net().RequestvideoAd();
    }
};

TEST_F(ZoneAdAdapterTest, ConfiguresOnceWithTheSettingsIdsAndThePlayersOwnConsent) {
    struct Case {
        const char* name;
        int accepted;  // -1: the player has not answered
        const char* consent;
    };
    // With -1 the preference is never written, and the expected consent is "0": no answer is sent
    // as a refusal, while gdpr_required stays true in all three cases.
    for (const Case& c : {Case{"agreed", 1, "1"}, Case{"declined", 0, "0"}, Case{"not asked yet", -1, "0"}}) {
        SCOPED_TRACE(c.name);
        // Each case configures again from nothing. Without a new world the once-only rule would
        // hold back the second case's configuration, and its consent could not be seen.
        fresh_world();
        if (c.accepted >= 0) world->prefs().set_int("PrivacyAccepted", c.accepted);
        zone_net().ConfigureAds();
        zone_net().ConfigureAds();
        // An assertion that stops the test, because the next line reads element 0.
        ASSERT_EQ(zone.configurations.size(), 1u);
        const auto& conf = zone.configurations[0];
        EXPECT_EQ(conf.app_id, "appabcdef0123456789abcd");
        EXPECT_EQ(conf.zone_ids, (platform::ZoneAds::Zones{INTERSTITIAL, "vz000000000000000000b2", CURRENCY_ZONE}));
        EXPECT_TRUE(conf.options.gdpr_required);
        EXPECT_EQ(conf.options.gdpr_consent, c.consent);
        EXPECT_EQ(conf.options.orientation, platform::ZoneAdOrientation::All);
        // Nothing about the player travels beyond the consent answer.
        EXPECT_TRUE(conf.options.user_id.empty());
        EXPECT_TRUE(conf.options.custom.empty());
    }
}

TEST_F(ZoneAdAdapterTest, ReadyOnlyOnceTheConfigurationNamesAZone) {
    zone_net().ConfigureAds();
    // Null and an empty list both mean no usable zone. The three completions answer a single
    // ConfigureAds call, so an unusable answer must not stop a later good one from being taken.
    zone.complete_configuration(nullptr);
    EXPECT_FALSE(ZoneAdAdapter::is_zone_Configured);
    platform::ZoneAds::Zones none;
    zone.complete_configuration(&none);
    EXPECT_FALSE(ZoneAdAdapter::is_zone_Configured);
    platform::ZoneAds::Zones some{CURRENCY_ZONE};
    zone.complete_configuration(&some);
    EXPECT_TRUE(ZoneAdAdapter::is_zone_Configured);
}

TEST_F(ZoneAdAdapterTest, WithoutThePackageNothingIsConfiguredOrRequested) {
    // A null service pointer is how the package's absence looks to the adapter.
    platform::services().zone_ads = nullptr;
    zone_net().ConfigureAds();
    zone_net().RequestvideoAd();
    platform::services().zone_ads = &zone;
    zone_net().ConfigureAds();  // the package present later still gets its configuration
    EXPECT_EQ(zone.configurations.size(), 1u);
    // The request made while the package was absent is dropped, not kept and sent after the later
    // configuration.
    EXPECT_TRUE(zone.requests.empty());
}

TEST_F(ZoneAdAdapterTest, AFilledRewardedAdIsHeldAndReportedThenShownOnce) {
    configured_and_requested();
    EXPECT_EQ(zone.requests, (std::vector<std::string>{CURRENCY_ZONE}));
    zone.fill(INTERSTITIAL);  // another zone's ad changes nothing
    EXPECT_TRUE(told.empty());
    EXPECT_FALSE(zone_net().Ad.has_value());

    // The returned ad is kept so that its id can be matched with the one shown below.
    platform::ZoneAd ad = zone.fill(CURRENCY_ZONE);
    EXPECT_EQ(told, Told{"loaded"});
    ASSERT_TRUE(zone_net().Ad.has_value());
    zone_net().show_zone_ad();
    zone_net().show_zone_ad();  // the ad was let go: nothing more to show
    ASSERT_EQ(zone.shown.size(), 1u);
    EXPECT_EQ(zone.shown[0].id, ad.id);
    EXPECT_FALSE(zone_net().Ad.has_value());
}

TEST_F(ZoneAdAdapterTest, ARequestMovesTheChainOnAtMostOnce) {
    configured_and_requested();
    zone.fail(CURRENCY_ZONE);
    // The first failure has used up the request's report, so this one must add no second "failed".
    zone.fail(CURRENCY_ZONE);
    EXPECT_EQ(told, Told{"failed"});
    EXPECT_TRUE(zone_net().zoneReqFail);

    // A new request listens again; a failure of another zone uses up the request's one report.
    zone_net().RequestvideoAd();
    EXPECT_FALSE(zone_net().zoneReqFail);
    zone.fail(INTERSTITIAL);
    zone.fail(CURRENCY_ZONE);
    EXPECT_EQ(told, Told{"failed"});
    zone_net().RequestvideoAd();
    zone.fail(CURRENCY_ZONE);
    EXPECT_EQ(told, (Told{"failed", "failed"}));
}

TEST_F(ZoneAdAdapterTest, OnlyARewardForAWatchedVideoGrants) {
    configured_and_requested();
    zone_net().RequestvideoAd();  // a second request registers nothing twice
    zone.fill(CURRENCY_ZONE);
    zone_net().show_zone_ad();
    // Drops the "loaded" entry, so that what follows compares reward events alone.
    told.clear();
    zone.reward(CURRENCY_ZONE, /*success=*/false);
    EXPECT_TRUE(told.empty());
    zone.reward(CURRENCY_ZONE, /*success=*/true);
    // Exactly one entry, although two requests were made: a handler registered by each would have
    // granted twice.
    EXPECT_EQ(told, Told{"grant"});
}

TEST_F(ZoneAdAdapterTest, EventsAfterTheAdManagerIsGoneReachNobody) {
    configured_and_requested();
    world.reset();
    // Handlers have to be cleared when the world goes, as one left set could call into an adapter
    // that no longer exists.
    EXPECT_FALSE(zone.events().configuration_completed);
    EXPECT_FALSE(zone.events().request_filled);
    EXPECT_FALSE(zone.events().request_failed);
    EXPECT_FALSE(zone.events().reward);
    // Raised with no handler set; the test passes if these calls simply return.
    zone.fill(CURRENCY_ZONE);
    zone.reward(CURRENCY_ZONE, true);
}

}  // namespace
}  // namespace game::testing

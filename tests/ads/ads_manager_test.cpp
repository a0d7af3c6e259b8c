/*
 * Checks how AdsManager picks its placement and game id from the platform, which adapter becomes
 * the shared instance, and how often the ad service is asked to initialise. The adapters are made
 * on objects of their own, and the fake service records the requests and answers when a test tells
 * it to. The instance and the initialised flag are static, so they outlast an adapter and are
 * cleared by the fixture with each new world.
 */
#include <gtest/gtest.h>

#include "adapter_fixture.h"

namespace game::testing {
namespace {

class AdsManagerTest : public AdapterFixture {
protected:
    // An adapter on its own object, with the scene's game ids, created on the given platform.
    AdsManager* make_adapter(bool ios, const std::string& name = "Ads") {
        // Must be set before the component is added, since the placement is chosen during
        // creation. The game ids can follow, as they are not needed until InitializeAds().
        device.ios = ios;
        engine::Object* o = world->create_object(name);
        auto* ads = o->add_component<AdsManager>();
        ads->_androidGameId = "1111111";
        ads->_iOsGameId = "2222222";
        return ads;
    }
};

TEST_F(AdsManagerTest, TheRunningPlatformChoosesThePlacementAndTheGameId) {
    struct Case {
        const char* name;
        bool ios;
        const char* placement;
        const char* game_id;
    };
    for (const Case& c : {Case{"Android and every other platform", false, "Rewarded_Android", "1111111"},
                          Case{"iOS", true, "Rewarded_iOS", "2222222"}}) {
        SCOPED_TRACE(c.name);
        // Clears the statics and the service's record, so that each row finds exactly one
        // initialisation.
        fresh_world();
        AdsManager* ads = make_adapter(c.ios);
        EXPECT_EQ(ads->_rewardedId, c.placement);
        ASSERT_NE(ads->rewardListener, nullptr);
        EXPECT_EQ(ads->rewardListener->_rewardedId, c.placement);
        EXPECT_TRUE(service.initializations.empty());  // creation does not initialise
        ads->InitializeAds();
        ASSERT_EQ(service.initializations.size(), 1u);
        EXPECT_EQ(service.initializations[0].game_id, c.game_id);
        EXPECT_TRUE(service.initializations[0].test_mode);
        EXPECT_EQ(ads->_gameId, c.game_id);
    }
}

TEST_F(AdsManagerTest, TheFirstAdapterCreatedStaysTheInstance) {
    AdsManager* first = make_adapter(false, "first");
    make_adapter(false, "second");
    EXPECT_EQ(AdsManager::instance.get(), first);
}

TEST_F(AdsManagerTest, InitialisationIsAskedForUntilTheServiceReportsSuccess) {
    AdsManager* ads = make_adapter(false);
    ads->_testMode = false;
    ads->InitializeAds();
    ads->InitializeAds();  // unanswered: asked again
    EXPECT_EQ(service.initializations.size(), 2u);
    EXPECT_FALSE(service.initializations[1].test_mode);
    // A reported failure leaves the flag false, so the next call asks again.
    service.fail_initialization();
    EXPECT_FALSE(AdsManager::isInitializeAds);
    ads->InitializeAds();
    service.complete_initialization();
    EXPECT_TRUE(AdsManager::isInitializeAds);
    ads->InitializeAds();
    // Two unanswered requests and one after the failure make three; the call after the success
    // adds none.
    EXPECT_EQ(service.initializations.size(), 3u);
}

}  // namespace
}  // namespace game::testing

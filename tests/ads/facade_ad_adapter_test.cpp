/*
 * Checks the facade network's adapter: the order of its set-up calls, where set-up ends when one
 * is refused, and which plug-in event earns the reward. Events travel from the fake through the
 * fixture's sink to the object "Engine", whose host passes them to the adapter.
 */
#include <gtest/gtest.h>

#include "adapter_fixture.h"

namespace game::testing {
namespace {

using Calls = std::vector<std::string>;

const Calls SET_UP_CALLS{"set_sdk_key(test-key)", "start()", "set_test_ads(false)", "set_event_receiver(Engine)",
                         "set_rewarded_user_name(user)"};

class FacadeAdAdapterTest : public AdapterFixture {};

TEST_F(FacadeAdAdapterTest, SetUpMakesTheNetworkReadyAndStopsAtTheFirstRefusedCall) {
    struct Case {
        const char* failing;
        size_t calls_made;
    };
    // The refused call is itself recorded, so refusing "start" leaves two calls. The empty name
    // refuses none.
    for (const Case& c : {Case{"", 5}, Case{"set_sdk_key", 1}, Case{"start", 2}, Case{"set_test_ads", 3},
                          Case{"set_event_receiver", 4}, Case{"set_rewarded_user_name", 5}}) {
        SCOPED_TRACE(c.failing);
        fresh_world();
        facade.failing_call = c.failing;
        facade_net().Facade_init();
        // Set even when a call was refused.
        EXPECT_TRUE(FacadeAdAdapter::isInitialize);
        EXPECT_EQ(facade.calls, Calls(SET_UP_CALLS.begin(), SET_UP_CALLS.begin() + c.calls_made));
    }
}

TEST_F(FacadeAdAdapterTest, OnlyTheApprovedRewardEventGrants) {
    facade_net().Facade_init();
    facade_net().Facade_LoadRewarded();
    EXPECT_EQ(facade.calls.back(), "load_rewarded()");
    // The plug-in's events reach the ad manager by name on "Engine".
    for (const char* ignored : {"LOADEDREWARDED", "LOADFAILED", "LOADEDINTER", "xDISPLAYEDINTERx", "rewardapproved"})
        facade.send_event(ignored);
    // Load events are not passed on to the chain, and the lower-case name shows that case matters.
    EXPECT_TRUE(told.empty());
    facade.send_event("REWARDAPPROVED");
    EXPECT_EQ(told, Told{"grant"});
}

}  // namespace
}  // namespace game::testing

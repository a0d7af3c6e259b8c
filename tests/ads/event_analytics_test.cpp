/*
 * Checks what Event_Analytics sends: the game start, an event for a scene load and one for a step
 * of the ad service. The component does its starting work in the world's first step, not when it
 * is added, so the tests step the world before they expect events. The fixture's analytics keeps
 * the events with their data for comparison.
 */
#include <gtest/gtest.h>

#include "adapter_fixture.h"

namespace game::testing {
namespace {

class EventAnalyticsTest : public AdapterFixture {
protected:
    void SetUp() override {
        AdapterFixture::SetUp();
        // Keeps the component alive through load_scene_now(), which the tests call to cause the
        // events.
        engine_object->dont_destroy_on_load();
        component = engine_object->add_component<Event_Analytics>();
        world->register_scene("home", [](engine::World& w) { w.create_object("home_root"); });
    }
    Event_Analytics* component = nullptr;
};

TEST_F(EventAnalyticsTest, StartingSendsTheGameStartAndSwitchesPerformanceReportingOn) {
    ASSERT_TRUE(world->load_scene_now("home").ok());  // a load before the start is not reported
    EXPECT_EQ(Event_Analytics::instance.get(), nullptr);
    // The first step sets the instance, and from then on scene loads are reported.
    world->step(1.0 / 60);
    EXPECT_EQ(Event_Analytics::instance.get(), component);
    EXPECT_EQ(analytics.game_starts, 1);
    EXPECT_TRUE(analytics.performance_reporting);
    EXPECT_TRUE(analytics.events.empty());
}

TEST_F(EventAnalyticsTest, EverySceneLoadIsReportedWithItsNameAndTheTimeSinceItLoaded) {
    world->step(1.0 / 60);
    world->step(2.0);  // time before the load does not count
    ASSERT_TRUE(world->load_scene_now("home").ok());
    ASSERT_TRUE(world->load_scene_now("home").ok());
    ASSERT_EQ(analytics.events.size(), 2u);
    for (const auto& e : analytics.events) {
        EXPECT_EQ(e.name, "Scene Change");
        EXPECT_EQ(e.data.at("Scene Name"), platform::AnalyticsValue(std::string("home")));
        // Checked first because std::get throws when the value holds another type.
        ASSERT_TRUE(std::holds_alternative<double>(e.data.at("time_elapsed")));
        EXPECT_DOUBLE_EQ(std::get<double>(e.data.at("time_elapsed")), 0.0);
    }
}

TEST_F(EventAnalyticsTest, EachAdServiceStepIsOneEvent) {
    world->step(1.0 / 60);
    component->Ads_Callback_ANDROID("Rewarded_Android :Load ");
    component->Ads_Callback_ANDROID("Rewarded_Android :Load ");
    // The same text twice gives two events: repeats are not merged, and the trailing space is
    // kept.
    ASSERT_EQ(analytics.events.size(), 2u);
    EXPECT_EQ(analytics.events[0].name, "Ad Service Callback");
    EXPECT_EQ(analytics.events[0].data,
              (platform::AnalyticsData{{"AdUnitID_ANDROID", std::string("Rewarded_Android :Load ")}}));
}

}  // namespace
}  // namespace game::testing

// A world with one object "Engine" carrying a stand-in ad manager that owns the three network
// adapters and notes what they tell the chain; the fake network packages are installed as
// the platform's, with a settings file naming their ids.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/ads_manager.h"
#include "ads/constants.h"
#include "ads/event_analytics.h"
#include "ads/facade_ad_adapter.h"
#include "ads/placement_ad_adapter.h"
#include "ads/zone_ad_adapter.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/world.h"
#include "platform/analytics.h"
#include "platform/config.h"
#include "platform/device_info.h"
#include "platform/fake_engine_ad_service.h"
#include "platform/fake_facade_ads.h"
#include "platform/fake_placement_ads.h"
#include "platform/fake_zone_ads.h"
#include "platform/services.h"
#include "support/test_component.h"
#include "support/world_fixture.h"

namespace game::testing {

// Analytics that writes each custom event into a shared log as "event: <name> <first value>",
// so that a test sees it in order with what the chain was told.
class LoggingAnalytics : public platform::Analytics {
public:
    explicit LoggingAnalytics(std::vector<std::string>& log) : m_log(log) {}
    void custom_event(const std::string& name, const platform::AnalyticsData& data = {}) override {
        std::string first;
        if (!data.empty())
            if (auto* text = std::get_if<std::string>(&data.begin()->second)) first = *text;
        m_log.push_back("event: " + name + " " + first);
        events.push_back({name, data});
    }
    void game_start() override { ++game_starts; }
    void set_performance_reporting(bool on) override { performance_reporting = on; }

    struct Event {
        std::string name;
        platform::AnalyticsData data;
    };
    std::vector<Event> events;
    int game_starts = 0;
    bool performance_reporting = false;

private:
    std::vector<std::string>& m_log;
};

// Stands for the ad manager on "Engine": it owns the three adapters, notes what they tell the
// chain, and answers the plug-in's events by name as the ad manager does.
class AdapterHost : public TestComponent<AdapterHost>, public AdNetworkHost {
public:
    static constexpr const char* TYPE_NAME = "AdapterHost";
    static void declare(engine::TypeBuilder<AdapterHost>& t) {
        t.method("onFacadeEventReceived", &AdapterHost::onFacadeEventReceived);
    }

    void showVideoAfterResponse(bool show) override { told->push_back(show ? "loaded" : "failed"); }
    void grant_reward() override { told->push_back("grant"); }
    void withdraw_reward() override { told->push_back("withdraw"); }
    engine::Component* host_component() override { return this; }
    void onFacadeEventReceived(std::string text) { facade.onFacadeEventReceived(text); }

    ZoneAdAdapter zone{*this};
    PlacementAdAdapter placement{*this};
    FacadeAdAdapter facade{*this};
    // What the adapters told the chain, in order (the fixture's log).
    std::vector<std::string>* told = nullptr;
};

inline constexpr const char* TEST_SETTINGS = R"({
  "ad_networks": {
    "zone_app_id": "appabcdef0123456789abcd",
    "zone_interstitial_zone": "vz000000000000000000a1",
    "zone_adview_zone": "vz000000000000000000b2",
    "zone_currency_zone": "vz000000000000000000c3",
    "placement_rewarded_id": "111111111111111_222222222222222",
    "facade_sdk_key": "test-key"
  }
})";

// The rewarded zone that TEST_SETTINGS names.
inline constexpr const char* CURRENCY_ZONE = "vz000000000000000000c3";

class AdapterFixture : public WorldFixture {
protected:
    void SetUp() override {
        m_saved = platform::services();
        WorldFixture::SetUp();
    }
    // Each world (a test's, or a table row's from fresh_world()) is a run of its own: fresh
    // statics and packages, the settings read again, and "Engine" with the host that notes what
    // the adapters tell it.
    void prepare_world() override {
        WorldFixture::prepare_world();
        reset_statics();
        zone = {};
        placement = {};
        facade = {};
        service = {};
        device = {};
        told.clear();
        analytics.events.clear();
        analytics.game_starts = 0;
        analytics.performance_reporting = false;
        auto parsed = platform::Config::parse(TEST_SETTINGS);
        ASSERT_TRUE(parsed.ok()) << parsed.error();
        config = *parsed;
        auto& s = platform::services();
        s.zone_ads = &zone;
        s.placement_ads = &placement;
        s.facade_ads = &facade;
        s.ad_service = &service;
        s.device = &device;
        s.analytics = &analytics;
        s.config = &config;
        facade.set_event_sink([this](const std::string& receiver, const std::string& op, const std::string& text) {
            if (engine::Object* o = world ? world->find(receiver) : nullptr) o->send_message(op, text);
        });
        engine_object = world->create_object("Engine");
        host = engine_object->add_component<AdapterHost>();
        host->told = &told;
    }
    void finish_world() override {
        WorldFixture::finish_world();
        reset_statics();
    }
    void TearDown() override {
        WorldFixture::TearDown();
        platform::services() = m_saved;
    }
    static void reset_statics() {
        ZoneAdAdapter::reset_statics();
        FacadeAdAdapter::reset_statics();
        Constants::reset();
        AdsManager::reset_statics();
        Event_Analytics::reset_statics();
    }

    // The packages outlive the world, as the platform's do.
    platform::FakeZoneAds zone;
    platform::FakePlacementAds placement;
    platform::FakeFacadeAds facade;
    platform::FakeEngineAdService service;
    platform::FakeDeviceInfo device;
    // What the adapters told the chain and the analytics events, in order.
    std::vector<std::string> told;
    LoggingAnalytics analytics{told};
    platform::Config config;
    engine::Object* engine_object = nullptr;
    AdapterHost* host = nullptr;
    ZoneAdAdapter& zone_net() { return host->zone; }
    PlacementAdAdapter& placement_net() { return host->placement; }
    FacadeAdAdapter& facade_net() { return host->facade; }

private:
    platform::Services m_saved;
};

using Told = std::vector<std::string>;

}  // namespace game::testing

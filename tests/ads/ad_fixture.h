// AdFixture: a world with an "Engine" carrying the ad manager, over fake platform services (a
// scripted HTTP client, device facts online, game services, an Android bridge and settings
// naming a test ad server). The ad manager's networks are stand-ins the tests answer by hand;
// `events` records the ad manager's static events in the order they were raised.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/ad_engine.h"
#include "ads/stand_in_reward_network.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/world.h"
#include "platform/config.h"
#include "platform/device_info.h"
#include "platform/fake_android_bridge.h"
#include "platform/fake_game_services.h"
#include "platform/fake_http_client.h"
#include "platform/main_thread_queue.h"
#include "platform/services.h"
#include "shell/application_control.h"
#include "support/world_fixture.h"

namespace game::testing {

class AdFixture : public WorldFixture {
protected:
    static constexpr double STEP = 1.0 / 60;
    static constexpr const char* AD_SERVER = "http://ads.test:8080";
    static constexpr const char* APP_NUMBER = "4321";

    void SetUp() override {
        m_saved = platform::services();
        WorldFixture::SetUp();
    }
    // Each world (a test's, or a table row's from fresh_world()) is a run of its own: fresh
    // statics, the fakes installed again, their earlier requests and calls forgotten (the fakes
    // themselves stay).
    void prepare_world() override {
        WorldFixture::prepare_world();
        reset_run();
        install_services();
        events.clear();
        game_services.calls.clear();
        m_first_request = http.requests().size();
        ads = nullptr;
    }
    void finish_world() override {
        WorldFixture::finish_world();
        reset_run();
    }
    void install_services() {
        config.ad_server = AD_SERVER;
        config.ad_app_id = APP_NUMBER;
        platform::Services& s = platform::services();
        s = platform::Services{};
        s.main_queue = &queue;
        s.http = &http;
        s.device = &device;
        s.game_services = &game_services;
        s.android = &android;
        s.config = &config;
    }
    void TearDown() override {
        WorldFixture::TearDown();
        platform::services() = m_saved;
    }
    static void reset_run() {
        AdEngine::reset_statics();
        ApplicationControl::reset();
    }

    // "Engine" is created with the ad manager (it wakes at once; it starts at the next frame).
    // Its networks become hand-answered stand-ins, not set up and not ready.
    AdEngine& create_engine(std::vector<int> rewarded = {3, 4, 6}) {
        engine::Object* e = world->create_object("Engine");
        ads = e->add_component<AdEngine>();
        ads->RewardedsdkArray = std::move(rewarded);
        for (int id : {3, 4, 6, 7}) {
            StandInRewardNetwork::Answers answers;
            answers.ready_on_set_up = false;
            answers.load = StandInRewardNetwork::LoadAnswer::Silent;
            answers.show = StandInRewardNetwork::ShowAnswer::NoReward;
            ads->set_network(id, std::make_unique<StandInRewardNetwork>(answers));
        }
        listen(AdEngine::OnLoadingAd, "loading");
        listen(AdEngine::OnAdLoaded, "loaded");
        listen(AdEngine::OnSorryPrompt, "sorry");
        listen(AdEngine::OnInterLoadingAd, "inter loading");
        listen(AdEngine::OnInterAdLoaded, "inter loaded");
        return *ads;
    }
    void listen(AdEvent& event, std::string name) {
        event.add(this, [this, name] { events.push_back(name); });
    }
    StandInRewardNetwork& net(int id) { return *dynamic_cast<StandInRewardNetwork*>(ads->network(id)); }

    // One frame: answers handed back first, as the program does.
    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            queue.run_pending();
            world->step(STEP);
        }
    }
    // The reward request (the ad manager's POST), or nullptr before it was sent.
    const platform::FakeHttpClient::Request* reward_request() const {
        for (size_t i = m_first_request; i < http.requests().size(); ++i)
            if (http.requests()[i].method == "POST") return &http.requests()[i];
        return nullptr;
    }
    // Requests of this run, in order.
    size_t request_count() const { return http.requests().size() - m_first_request; }
    const platform::FakeHttpClient::Request& request(size_t i) const { return http.requests()[m_first_request + i]; }
    void answer_request(size_t i, platform::HttpResult result) { http.answer(m_first_request + i, std::move(result)); }
    // Boots: the boot scene starts, the server answers `reply` and the set-up runs.
    void boot_with_reply(const platform::HttpResult& reply) {
        frame();  // start: the reward request goes out
        ASSERT_NE(reward_request(), nullptr);
        for (size_t i = 0; i < request_count(); ++i)
            if (request(i).method == "POST") answer_request(i, reply);
        frame(2);
    }
    // Boots with the build's list (no server) and every network set up and ready.
    void boot_ready() {
        boot_with_reply(platform::FakeHttpClient::failed());
        for (int id : {3, 4, 6, 7}) net(id).finish_set_up();
    }

    platform::MainThreadQueue queue;
    platform::FakeHttpClient http{queue};
    platform::FakeDeviceInfo device;
    platform::FakeGameServices game_services{queue};
    platform::FakeAndroidBridge android{queue, {"com.example.wardshift", 7, "2.4.1"}};
    platform::Config config;
    AdEngine* ads = nullptr;
    std::vector<std::string> events;

private:
    platform::Services m_saved;
    size_t m_first_request = 0;
};

}  // namespace game::testing

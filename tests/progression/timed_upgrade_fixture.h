// The upgrade scenes with what timed upgrades need besides: the notification wrapper on
// "Engine" over in-memory platform notifications, a wall clock that stands still until a test
// moves it, a stand-in shop window that counts the pages asked for, and a restart that keeps
// only the settings store, as closing and reopening the game does.
#pragma once

#include <chrono>
#include <map>
#include <string>

#include "platform/fake_notifications.h"
#include "platform/services.h"
#include "progression/timer_keeper.h"
#include "shell/hospital_save_data.h"
#include "shell/notification_ios.h"
#include "upgrade_scene_fixture.h"

namespace game::testing {

// Stands in for the shop window on "INAppHandler": counts the coin and gem pages asked for.
class ShopPagesProbe : public engine::Component {
    WS_COMPONENT(ShopPagesProbe)
public:
    static void declare(engine::TypeBuilder<ShopPagesProbe>& t) {
        t.method("moneyBuy_fn_call", &ShopPagesProbe::moneyBuy_fn_call)
            .method("gemsBuy_fun_call", &ShopPagesProbe::gemsBuy_fun_call);
    }
    void moneyBuy_fn_call() { ++coin_pages; }
    void gemsBuy_fun_call() { ++gem_pages; }
    int coin_pages = 0;
    int gem_pages = 0;
};

class TimedUpgradeFixture : public UpgradeSceneFixture {
protected:
    // 2027-05-02 08:00:00 UTC.
    static inline const std::chrono::system_clock::time_point NOW =
        std::chrono::sys_days{std::chrono::year{2027} / 5 / 2} + std::chrono::hours{8};

    void SetUp() override {
        m_saved_services = platform::services();
        platform::services().notifications = &notifications;
        Notification_IOS::instance = nullptr;
        Hospital_SaveData::isSaveDataOnServer = false;
        UpgradeSceneFixture::SetUp();
    }
    // Each world runs on its own settings at NOW, with the notice scheduler on "Engine".
    void prepare_world() override {
        UpgradeSceneFixture::prepare_world();
        world->set_prefs(engine::SettingsStore::in_memory());
        world->clock().set(NOW);
        world->find("Engine")->add_component<Notification_IOS>();
    }
    void finish_world() override {
        UpgradeSceneFixture::finish_world();
        Notification_IOS::instance = nullptr;
        Hospital_SaveData::isSaveDataOnServer = false;
    }
    void TearDown() override {
        UpgradeSceneFixture::TearDown();
        platform::services() = m_saved_services;
    }

    Hospital_store* keeper1() const { return world->find("Engine")->get_component<Hospital_store>(); }

    // The game closed for `away` and opened again: a new world over the same settings, whose
    // "Engine" starts on the next frame.
    void restart_after(std::chrono::seconds away) {
        auto kept = prefs().snapshot();
        const auto clock_now = world->clock().now_utc();
        fresh_world();
        prefs().restore(kept);
        world->clock().set(clock_now + away);
    }

    // Slot N of `keeper` counting with `seconds` left, as if bought earlier; the keeper has
    // read it back and ticks.
    void counting(TimerKeeper& keeper, int slot, int seconds) {
        keeper.set_running(slot, true);
        Notification_IOS::instance->SendNotification("title", "text", seconds, wrapper_id(keeper, slot));
        keeper.CallBackTimer();
    }
    static int wrapper_id(const TimerKeeper& keeper, int slot) {
        return slot + TimerKeeper::FIRST_ID - 1 + keeper.traits().notification_id_offset;
    }

    // A level at which every item is on the screen and no upgrade notice comes up.
    static constexpr int IDLE_LEVEL = 41;

    // The screen of `scene` at `level`, all rooms bought, briefing closed, items tappable,
    // with the shop probe on "INAppHandler".
    void open_idle(const std::string& scene, int level, int coins = 5000, int gems = 10) {
        given_coins(coins);
        prefs().set_int("Total_gem", gems);
        const char* prefix = scene == STORE2 ? "Hospital2" : "Hospital";
        for (const char* room : {"room12", "room14", "room16", "room17", "room18", "room19"}) {
            prefs().set_int(std::string(prefix) + room + "_buy", 1);
        }
        open(scene, level);
        shop = find("UI Root/INAppHandler")->add_component<ShopPagesProbe>();
        close_briefing();
    }

    // Frames of `seconds`, the wall clock moving with them.
    void advance(double seconds) {
        for (long i = 0, n = std::lround(seconds / STEP); i < n; ++i) {
            world->clock().jump(std::chrono::duration<double>(STEP));
            frame();
        }
    }

    bool scheduled(int id) const {
        for (const auto& n : notifications.scheduled()) {
            if (n.id == id) return true;
        }
        return false;
    }

    platform::FakeNotifications notifications;
    ShopPagesProbe* shop = nullptr;

private:
    platform::Services m_saved_services;
};

}  // namespace game::testing

// TimerKeeper: the countdowns of a hospital's timed upgrades, a component of the persistent
// "Engine" that lives for the whole run. The upgrade screen takes the coins and hands the keeper
// the slot and the minutes; the keeper schedules a local notification for the moment the step
// is due, counts the seconds down once a second of real time, shows them on the item while the
// hospital's upgrade screen is open, and at zero raises the item's level in the settings store
// and asks for a save. The notification's stored fire time is the truth about a countdown: at
// start-up and at every focus change the seconds left are read back from it, so time spent
// outside the game counts, and a step whose time has passed while the game was closed is
// finished at start-up.
//
// Written once for both hospitals; Hospital2_store and Hospital_store give it their hospital's
// slots, keys, notification title and screen. Slot N is index N - 1 of every per-slot array and
// is asked for by the id N + 100.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/encodings.h"
#include "engine/object.h"
#include "engine/world.h"
#include "progression/upgrade_traits.h"

namespace game {

class UpgradeScreen;

// What tells the two keepers apart.
struct KeeperTraits {
    const UpgradeTraits* upgrade = nullptr;  // key prefix and slot count
    // The middle of each slot's level key, by slot - 1 ("Food1", ..., "room1_medicine").
    std::span<const std::string_view> slot_items;
    std::string_view levels_key;      // the integer array of `upgrade_value`
    std::string_view running_key;     // the boolean array of `counter_timer_check`
    std::string_view last_start_key;  // the latest start's local time
    std::string_view notification_title;
    // Added to the id N + 100 for the notification wrapper, so that the two hospitals' slots of
    // one number keep their own notification and fire time.
    int notification_id_offset = 0;
    // After a completion on the open screen the keeper also refreshes every item's marker.
    bool refreshes_screen = false;
    // The start-up resync writes a debug line first.
    bool logs_check_time = false;
};

class TimerKeeper : public engine::Component {
public:
    static void declare(engine::TypeBuilder<TimerKeeper>& t);

    static constexpr std::size_t TIME_ENTRIES = 50;
    static constexpr int FIRST_ID = 101;  // the id of slot 1
    static constexpr engine::Seconds TICK = 1.0;
    // A step with no minutes in its list still runs three minutes.
    static constexpr int SECONDS_WHEN_NO_MINUTES = 180;
    // The upgrade screen is open while this object exists.
    static constexpr const char* SCREEN_MARKER = "lunvek_upgrade";
    static constexpr const char* NOTIFICATION_TEXT = "Some items in your store are updated now";
    static constexpr const char* CHECK_TIME_LINE = "Check Time ";

    // Seconds left of each countdown, by id - 101; only the hospital's slots are used.
    std::vector<int> get_previous_time = std::vector<int>(TIME_ENTRIES, 0);
    engine::DateValue LastTime;  // the previous start, as stored
    std::vector<int> upgrade_value;         // each slot's item level
    std::vector<bool> counter_timer_check;  // the slot's countdown runs
    std::vector<std::string> counter_name;  // each slot's level key
    std::vector<int> min_cal, sec_cal;      // minutes and seconds left after the last tick
    int count_on = 0;                       // slots that ran during the last tick

    const KeeperTraits& traits() const { return *m_traits; }

    void start() override;
    void on_application_focus(bool focused) override;

    // Starts slot `notification_no` - 100's countdown of `local_gems_amount` minutes and
    // schedules its notification; leaves the tick stopped for the resync that follows.
    void NotificationCalling(int notification_no, int local_gems_amount);
    // Reads every running countdown back from its fire time, finishes those that are due and
    // (re)starts the tick.
    void CallBackTimer();
    // The same without finishing any (a countdown left at 0 finishes at the next tick).
    void only_get_time();
    // Zero seconds left for the slot and its notification cancelled.
    void stop_notification(int notification_no);
    // The start-up resync.
    void check_time();
    // The current local time under the last-start key.
    void save_time();
    // One second of real time, then one tick; the next run is started by this one.
    engine::Routine time_sub();

    // The seconds left of slot N's running countdown; nothing when it does not run.
    std::optional<int> running_seconds(int slot) const;
    // Marks slot N running or idle and stores the flags.
    void set_running(int slot, bool on);
    // Slot N's level copy, stored with the other slots' (the screen raised the level itself).
    void set_level(int slot, int level);

protected:
    explicit TimerKeeper(const KeeperTraits& traits);
    // The hospital's own upgrade screen while it is open; nothing otherwise (also while the
    // other hospital's screen is open, whose items are not this keeper's).
    virtual UpgradeScreen* open_screen() const = 0;
    // open_screen() of a hospital whose screen is a `Screen`.
    template <class Screen>
    UpgradeScreen* screen_of() const {
        if (!world().find_any(SCREEN_MARKER)) return nullptr;
        engine::Object* root = world().find_any("UI Root");
        return root ? root->get_component<Screen>() : nullptr;
    }

private:
    int slots() const { return static_cast<int>(counter_timer_check.size()); }
    int wrapper_id(int notification_no) const { return notification_no + traits().notification_id_offset; }
    // The wrapper's seconds left for slot index i; nothing when there is no wrapper.
    std::optional<int> stored_seconds(int i) const;
    void load();
    engine::DateValue now_local() const;
    void restart_tick();
    void tick();
    // Slot index i is done: its level rises by one, stored with the flags, and a save asked for.
    void complete(int i, bool always_cancel);
    void show_completion(UpgradeScreen& screen, int slot, int level);
    void show_countdown(int slot, int seconds_left);
    void store_levels();
    void store_flags();

    const KeeperTraits* m_traits;
};

}  // namespace game

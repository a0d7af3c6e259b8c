/*
 * Runs the countdowns of timed upgrades and raises an item's level when its time is up. Each slot
 * has a running flag, a stored level and the seconds left; flags and levels are saved, while the
 * seconds are read back from the notification service. CallBackTimer() and only_get_time()
 * resynchronise them, and tick() counts down in between by restarting its own routine. Whichever
 * finds a step finished passes it to complete(), which saves the new level before it updates an
 * open screen. Slots count from 1, array indexes from 0.
 */
#include "progression/timer_keeper.h"

#include "engine/log.h"
#include "engine/settings_store.h"
#include "progression/upgrade_detail.h"
#include "progression/upgrade_scene_bits.h"
#include "progression/upgrade_screen.h"
#include "progression/upgrade_texts.h"
#include "shell/hospital_save_data.h"
#include "shell/notification_ios.h"

namespace game {

using namespace upgrade_bits;

namespace {

constexpr int SECONDS_PER_MINUTE = 60;
// Must match the routine name registered in declare(), since starting and stopping go by this
// name.
constexpr const char* TICK_ROUTINE = "time_sub";

std::size_t at(int i) { return static_cast<std::size_t>(i); }

}  // namespace

void TimerKeeper::declare(engine::TypeBuilder<TimerKeeper>& t) {
    t.field("get_previous_time", &TimerKeeper::get_previous_time)
        .field("upgrade_value", &TimerKeeper::upgrade_value)
        .field("counter_timer_check", &TimerKeeper::counter_timer_check)
        .field("counter_name", &TimerKeeper::counter_name)
        .field("min_cal", &TimerKeeper::min_cal)
        .field("sec_cal", &TimerKeeper::sec_cal)
        .field("count_on", &TimerKeeper::count_on)
        .method("CallBackTimer", &TimerKeeper::CallBackTimer)
        .method("only_get_time", &TimerKeeper::only_get_time)
        .method("stop_notification", &TimerKeeper::stop_notification)
        .method("check_time", &TimerKeeper::check_time)
        .method("save_time", &TimerKeeper::save_time)
        .routine("time_sub", &TimerKeeper::time_sub);
}

TimerKeeper::TimerKeeper(const KeeperTraits& traits) : m_traits(&traits) {
    const auto n = static_cast<std::size_t>(traits.upgrade->slot_count);
    upgrade_value.assign(n, 1);
    counter_timer_check.assign(n, false);
    min_cal.assign(n, 0);
    sec_cal.assign(n, 0);
    // Keys are later read by slot index, so the traits must list an item for every slot, in slot
    // order.
    for (std::string_view item : traits.slot_items) counter_name.push_back(traits.upgrade->item_level_key(item));
}

void TimerKeeper::start() {
    object().dont_destroy_on_load();
    engine::SettingsStore& prefs = world().prefs();
    const std::string last_start(traits().last_start_key);
    if (prefs.has_key(last_start)) {
        // Written and never used for the countdowns: a text that cannot be read changes nothing.
        if (auto stored = engine::DateValue::from_text(prefs.get_string(last_start))) LastTime = *stored;
    } else {
        LastTime = now_local();
        prefs.set_string(last_start, LastTime.to_text());
    }
    load();
    // Must follow load(), because the check skips slots whose running flag has not been restored.
    check_time();
}

// The item keys are the authority for levels; of the saved array only its presence is checked,
// never its contents.
void TimerKeeper::load() {
    engine::SettingsStore& prefs = world().prefs();
    const std::string levels(traits().levels_key);
    const bool have_levels = prefs.has_key(levels);
    for (int i = 0; i < slots(); ++i) {
        const std::string& key = counter_name[at(i)];
        // The copy follows the level keys whenever they exist: a save restored without the
        // array would otherwise leave it at 1 under higher levels.
        if (prefs.has_key(key)) {
            upgrade_value[at(i)] = prefs.get_int(key);
        } else {
            upgrade_value[at(i)] = 1;
            // On a first run, with no array, missing item keys stay missing and only the array is
            // written, filled with 1 for those slots.
            if (have_levels) prefs.set_int(key, 1);
        }
    }
    if (!have_levels) store_levels();

    const std::string running(traits().running_key);
    if (!prefs.has_key(running)) {
        store_flags();
    } else if (auto flags = engine::decode_bool_array(prefs.get_string(running))) {
        // The shorter length wins: surplus saved flags are ignored, and slots without one stay not
        // running, as they do when the text cannot be decoded.
        for (std::size_t i = 0; i < counter_timer_check.size() && i < flags->size(); ++i) counter_timer_check[i] = (*flags)[i];
    }
}

void TimerKeeper::check_time() {
    if (traits().logs_check_time) engine::log(CHECK_TIME_LINE);
    CallBackTimer();
    save_time();
}

engine::DateValue TimerKeeper::now_local() const {
    return engine::DateValue::from_time_point(world().clock().now_utc(), engine::DateKind::Local);
}

void TimerKeeper::save_time() { world().prefs().set_string(std::string(traits().last_start_key), now_local().to_text()); }

// Runs on losing focus as well as on gaining it, and only refreshes the seconds; it completes
// nothing itself.
void TimerKeeper::on_application_focus(bool /*focused*/) { only_get_time(); }

// Begins a slot's countdown and schedules its notification. The tick is left stopped and the
// running flag untouched, so the caller has to see to set_running() and a restart of the tick.
void TimerKeeper::NotificationCalling(int notification_no, int local_gems_amount) {
    stop_routine(TICK_ROUTINE);
    const int i = notification_no - FIRST_ID;
    if (i < 0 || at(i) >= get_previous_time.size()) return;
    // The amount counts as minutes: 5 gives 300 seconds, and 0 takes the fixed short duration
    // instead.
    const int seconds = local_gems_amount == 0 ? SECONDS_WHEN_NO_MINUTES : local_gems_amount * SECONDS_PER_MINUTE;
    get_previous_time[at(i)] = seconds;
    if (Notification_IOS* wrapper = Notification_IOS::instance) {
        // The earlier notification goes first, so a restarted slot does not keep two pending under
        // one id.
        wrapper->CancelNotification(wrapper_id(notification_no));
        wrapper->SendNotification(std::string(traits().notification_title), NOTIFICATION_TEXT, seconds,
                                  wrapper_id(notification_no));
    }
}

std::optional<int> TimerKeeper::stored_seconds(int i) const {
    Notification_IOS* wrapper = Notification_IOS::instance;
    if (!wrapper) return std::nullopt;
    return wrapper->CallBackTimer(wrapper_id(i + FIRST_ID));
}

// Resynchronises with the notification service and completes steps that ran out in the meantime,
// for example while the game was closed.
void TimerKeeper::CallBackTimer() {
    stop_routine(TICK_ROUTINE);
    for (int i = 0; i < slots(); ++i) {
        if (!counter_timer_check[at(i)]) continue;
        // Without the notification service the keeper's own count is all there is.
        const std::optional<int> left = stored_seconds(i);
        if (!left) continue;
        if (*left <= 0) {
            // Cancels the notification even with no screen open.
            complete(i, true);
        } else {
            get_previous_time[at(i)] = *left;
        }
    }
    restart_tick();
}

// Like CallBackTimer() but without completing: a slot read as 0 or less is finished by the next
// tick, which lowers it further and then sees it has run out.
void TimerKeeper::only_get_time() {
    stop_routine(TICK_ROUTINE);
    for (int i = 0; i < slots(); ++i) {
        if (!counter_timer_check[at(i)]) continue;
        if (const std::optional<int> left = stored_seconds(i)) get_previous_time[at(i)] = *left;
    }
    restart_tick();
}

// Clears the seconds but not the running flag. A slot still flagged would drop to -1 and complete
// at the next tick, so clear the flag with set_running() when a step is to be abandoned.
void TimerKeeper::stop_notification(int notification_no) {
    const int i = notification_no - FIRST_ID;
    if (i >= 0 && at(i) < get_previous_time.size()) get_previous_time[at(i)] = 0;
    if (Notification_IOS* wrapper = Notification_IOS::instance) wrapper->CancelNotification(wrapper_id(notification_no));
}

void TimerKeeper::restart_tick() {
    // Stopping first keeps a single tick pending; two would count the seconds down twice as fast.
    stop_routine(TICK_ROUTINE);
    start_routine(TICK_ROUTINE);
}

// Real time: a level paused at time scale 0 must not hold back a countdown whose notification
// fires on the wall clock.
engine::Routine TimerKeeper::time_sub() {
    co_await engine::wait_real(TICK);
    tick();
}

void TimerKeeper::tick() {
    count_on = 0;
    for (int i = 0; i < slots(); ++i) {
        if (!counter_timer_check[at(i)]) continue;
        // Counts slots that were running when the tick began, including one that completes in it.
        // After the last completion one more tick therefore runs, finds none and stops.
        ++count_on;
        int& left = get_previous_time[at(i)];
        --left;
        if (left <= 0) {
            complete(i, false);
            continue;
        }
        // With 125 seconds left before this tick, 124 remain: 2 minutes and 4 seconds.
        min_cal[at(i)] = left / SECONDS_PER_MINUTE;
        sec_cal[at(i)] = left % SECONDS_PER_MINUTE;
        // The arrays stay current without a screen; only the display is skipped.
        if (open_screen()) show_countdown(i + 1, left);
    }
    if (count_on > 0) {
        start_routine(TICK_ROUTINE);
    } else {
        stop_routine(TICK_ROUTINE);
    }
}

// Ends a slot's step: clears its countdown, saves the raised level and the flag, then brings an
// open screen up to date. The flag must be cleared before store_flags(), or the saved step would
// run again after a restart and raise the level twice.
void TimerKeeper::complete(int i, bool always_cancel) {
    engine::SettingsStore& prefs = world().prefs();
    get_previous_time[at(i)] = 0;
    min_cal[at(i)] = 0;
    sec_cal[at(i)] = 0;
    counter_timer_check[at(i)] = false;
    // One above the stored level, not above the copy: a save restored during the run may have
    // raised the key, and the step must not lower it again.
    const std::string& key = counter_name[at(i)];
    // If the key holds 3 and the copy 1, the new level is 4 and both are set to 4; the copy counts
    // only when the key is missing.
    const int level = prefs.get_int(key, upgrade_value[at(i)]) + 1;
    upgrade_value[at(i)] = level;
    store_levels();
    prefs.set_int(key, level);
    store_flags();
    Hospital_SaveData::isSaveDataOnServer = true;

    const int slot = i + 1;
    UpgradeScreen* screen = open_screen();
    // The screen is updated wherever the step ends, so that an item on the open screen never
    // keeps counting (and offering finish-now) for a step that is already done.
    if (screen) show_completion(*screen, slot, level);
    // A step that ends during a tick with no screen open keeps its notification, so the player can
    // still be told.
    if (screen || always_cancel) stop_notification(slot + FIRST_ID - 1);
}

void TimerKeeper::show_completion(UpgradeScreen& screen, int slot, int level) {
    // Only the dialog of this very step closes; any other prompt stays as the player left it.
    if (screen.finish_now_shows(slot)) screen.finish_now_stop_prompt();
    engine::Object* item = world().find_any(item_path(slot));
    engine::Object* badge = child(item, "timer_on");
    set_text(child(badge, "timer_value"), UpgradeTexts::minutes_seconds(0));
    show(badge, false);
    // The level and timer state are written before the effect and the refresh are called, so
    // neither runs on the old step's values.
    if (auto* detail = item ? item->get_component<UpgradeDetail>() : nullptr) {
        detail->min_remaining = 0;
        detail->timer_on = false;
        detail->current_upgrade = level;
        detail->show_effect();
        detail->set_updated_counter();
        if (traits().refreshes_screen) screen.set_counter_anim_up_true();
    }
}

// Shows the running state on the item: the badge with the time left appears and the upgrade
// animation is hidden, since the item is already being upgraded.
void TimerKeeper::show_countdown(int slot, int seconds_left) {
    engine::Object* item = world().find_any(item_path(slot));
    if (!item) return;
    if (auto* detail = item->get_component<UpgradeDetail>()) {
        detail->timer_on = true;
        detail->min_remaining = seconds_left / SECONDS_PER_MINUTE;
    }
    engine::Object* badge = item->find_child("timer_on");
    show(badge, true);
    show(item->find_child("upgrade_anim"), false);
    set_text(child(badge, "timer_value"), UpgradeTexts::minutes_seconds(seconds_left));
}

// Empty for a slot outside the range or not running, which callers can tell apart from a running
// slot with 0 seconds left.
std::optional<int> TimerKeeper::running_seconds(int slot) const {
    if (slot < 1 || slot > slots() || !counter_timer_check[at(slot - 1)]) return std::nullopt;
    return get_previous_time[at(slot - 1)];
}

// Saves the flag at once but starts no tick; slots out of range are ignored.
void TimerKeeper::set_running(int slot, bool on) {
    if (slot < 1 || slot > slots()) return;
    counter_timer_check[at(slot - 1)] = on;
    store_flags();
}

// Updates the copy and the saved array but not the item's own key, which load() and complete()
// prefer, so the caller must keep that key in step.
void TimerKeeper::set_level(int slot, int level) {
    if (slot < 1 || slot > slots()) return;
    upgrade_value[at(slot - 1)] = level;
    store_levels();
}

void TimerKeeper::store_levels() {
    world().prefs().set_string(std::string(traits().levels_key), engine::encode_int_array(upgrade_value));
}

void TimerKeeper::store_flags() {
    world().prefs().set_string(std::string(traits().running_key), engine::encode_bool_array(counter_timer_check));
}

}  // namespace game

/*
 * Keeps two records of a pending notification: the platform's schedule and a fire time in the
 * settings store. SendNotification writes both, CancelNotification removes both, and CallBackTimer
 * counts from the store, so the countdown works without a platform service. The time is written by
 * fire_time_text and read by parse_fire_time, so a change to the format must be made in both.
 */
#include "shell/notification_ios.h"

#include <cmath>
#include <cstdio>

#include "engine/object.h"
#include "engine/world.h"
#include "platform/local_notifications.h"
#include "platform/services.h"

namespace game {

namespace {

using namespace std::chrono;

// Reads `count` decimal digits at `pos`; nothing when any of them is not a digit.
std::optional<int> digits(const std::string& text, size_t pos, size_t count) {
    if (pos + count > text.size()) return std::nullopt;
    int value = 0;
    for (size_t i = pos; i < pos + count; ++i) {
        char c = text[i];
        // Signs and spaces are refused as well, so "+5" does not pass as a two-character number.
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

void Notification_IOS::declare(engine::TypeBuilder<Notification_IOS>& t) {
    t.method("CancelNotification", &Notification_IOS::CancelNotification);
}

platform::LocalNotifications* Notification_IOS::service() {
    return platform::services().notifications;
}

void Notification_IOS::awake() {
    if (!instance) instance = this;
    if (auto* s = service()) {
        // Registered at wake-up because SendNotification refers to the channel by its id alone.
        s->register_channel(platform::GAME_CHANNEL);
        s->clear_shown();
    }
}

void Notification_IOS::on_destroy() {
    // A second wrapper that never became the instance must not clear the first one's pointer when
    // it goes.
    if (instance == this) instance = nullptr;
}

void Notification_IOS::on_application_pause(bool paused) {
    if (paused) return;
    if (auto* s = service()) s->clear_shown();
}

void Notification_IOS::SendNotification(const std::string& title_text, const std::string& msg_text, int64_t time,
                                        int id) {
    // Whole milliseconds, as the stored text holds them, so the platform and the store agree;
    // rounded up, so the seconds left read right after sending are never fewer than asked.
    TimePoint fire = ceil<milliseconds>(world().clock().now_utc() + seconds(time));
    if (auto* s = service()) {
        platform::LocalNotification n;
        n.id = id;
        n.title = title_text;
        n.text = msg_text;
        n.small_icon = SMALL_ICON;
        n.large_icon = LARGE_ICON;
        n.channel = platform::GAME_CHANNEL.id;
        n.fire_time = fire;
        s->schedule(n);
    }
    // Stored even when there is no service, so CallBackTimer can still count down. Sending again
    // under the same id overwrites the earlier time.
    world().prefs().set_string(key_for(id), fire_time_text(fire));
}

void Notification_IOS::CancelNotification(int id) {
    world().prefs().delete_key(key_for(id));
    if (auto* s = service()) s->cancel(id);
}

int Notification_IOS::CallBackTimer(int id) {
    auto& prefs = world().prefs();
    const std::string key = key_for(id);
    if (!prefs.has_key(key)) return 0;
    auto fire = parse_fire_time(prefs.get_string(key));
    if (!fire) {
        // Unreadable (damaged, or not a text at all): the same as never sent.
        prefs.delete_key(key);
        return 0;
    }
    duration<double> left = *fire - world().clock().now_utc();
    // Strictly below zero: at exactly 0 the key is kept and 0 is returned below; a later call then
    // cancels.
    if (left.count() < 0) {
        CancelNotification(id);
        return 0;
    }
    // Rounded down, so 59.4 s reads as 59. Anything under one second reads as 0 although the fire
    // time is still ahead.
    return static_cast<int>(std::floor(left.count()));
}

std::string Notification_IOS::fire_time_text(TimePoint t) {
    auto ms = floor<milliseconds>(t);
    // Rounding down, not towards zero, keeps instants before 1970 in the right day: -1 ms falls on
    // 1969-12-31 with 23:59:59.999 as its time of day.
    auto day = floor<days>(ms);
    year_month_day ymd{day};
    hh_mm_ss<milliseconds> hms{ms - day};
    char buf[40];
    // Zero padding gives each field a fixed width, which parse_fire_time relies on to read by
    // position.
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(hms.hours().count()), static_cast<int>(hms.minutes().count()),
                  static_cast<int>(hms.seconds().count()), static_cast<int>(hms.subseconds().count()));
    return buf;
}

std::optional<Notification_IOS::TimePoint> Notification_IOS::parse_fire_time(const std::string& text) {
    // YYYY-MM-DDTHH:MM:SS.mmmZ
    static constexpr size_t LENGTH = 24;
    // The length is compared first, so the indexing after it cannot run past a shorter text.
    if (text.size() != LENGTH || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':' || text[19] != '.' || text[23] != 'Z')
        return std::nullopt;
    auto y = digits(text, 0, 4), mo = digits(text, 5, 2), d = digits(text, 8, 2);
    auto h = digits(text, 11, 2), mi = digits(text, 14, 2), s = digits(text, 17, 2), ms = digits(text, 20, 3);
    if (!y || !mo || !d || !h || !mi || !s || !ms) return std::nullopt;
    year_month_day ymd{year{*y}, month{static_cast<unsigned>(*mo)}, day{static_cast<unsigned>(*d)}};
    // Fields made of digits can still name no real date: 2023-02-30 fails ymd.ok(), and hour 24 or
    // second 60 is refused here.
    if (!ymd.ok() || *h > 23 || *mi > 59 || *s > 59) return std::nullopt;
    sys_time<milliseconds> at = sys_days{ymd} + hours{*h} + minutes{*mi} + seconds{*s} + milliseconds{*ms};
    return time_point_cast<system_clock::duration>(at);
}

WS_REGISTER_COMPONENT(Notification_IOS)

}  // namespace game

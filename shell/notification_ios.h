// Notification_IOS: the game's wrapper of the platform's local notifications. It schedules a
// title and a text to fire after some seconds under an integer id, cancels by id, and tells
// how many seconds are left. Each fire time is kept in the settings store under "Noti_" + id,
// so the seconds left survive closing and reopening the game. The timer keepers of the timed
// upgrades reach it through `instance`.
//
// The stored fire time is the UTC instant in one fixed text form (see fire_time_text), so a
// change of zone, region or daylight saving between writing and reading cannot misread it; a
// stored value that cannot be read counts as missing.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/component.h"

namespace platform {
class LocalNotifications;
}

namespace game {

class Notification_IOS : public engine::Component {
    WS_COMPONENT(Notification_IOS)
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static constexpr const char* KEY_PREFIX = "Noti_";
    static constexpr const char* SMALL_ICON = "icon_1";
    static constexpr const char* LARGE_ICON = "icon_2";

    // The first wrapper that woke; cleared when it goes.
    static inline Notification_IOS* instance = nullptr;

    static void declare(engine::TypeBuilder<Notification_IOS>& t);

    void awake() override;
    void on_destroy() override;
    void on_application_pause(bool paused) override;

    // Schedules the notification `time` seconds from now under `id` (replacing one with that id)
    // and remembers its fire time.
    void SendNotification(const std::string& title_text, const std::string& msg_text, int64_t time, int id);
    // Forgets the fire time and removes the notification, scheduled or shown.
    void CancelNotification(int id);
    // Whole seconds until the notification `id` fires; 0 when none is remembered (or its time
    // cannot be read). Once the time has passed it returns 0 and cancels the notification.
    int CallBackTimer(int id);

    static std::string key_for(int id) { return KEY_PREFIX + std::to_string(id); }
    // "YYYY-MM-DDTHH:MM:SS.mmmZ": the instant in UTC, to the millisecond.
    static std::string fire_time_text(TimePoint t);
    // Reads only that form back; nothing for any other text.
    static std::optional<TimePoint> parse_fire_time(const std::string& text);

private:
    // The platform's service, or nullptr when there is none (calls then do nothing).
    static platform::LocalNotifications* service();
};

}  // namespace game

// Local notifications: a channel, notifications with title, text, fire time, small and large
// icon and an explicit id (a second one with the same id replaces the first), cancel by id,
// clear all shown. take_due() hands over each notification once, when its time has come; the
// desktop window shows what it hands over.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace platform {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;  // the platform's default importance
};

// The game's only channel.
inline const NotificationChannel GAME_CHANNEL{"game_channel0", "Default Channel", "Generic notifications", 3};

struct LocalNotification {
    int id = 0;
    std::string title;
    std::string text;
    std::string small_icon;
    std::string large_icon;
    std::string channel = GAME_CHANNEL.id;
    std::chrono::system_clock::time_point fire_time;  // an instant, independent of zone and locale

    friend bool operator==(const LocalNotification&, const LocalNotification&) = default;
};

class LocalNotifications {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    virtual ~LocalNotifications() = default;
    virtual void register_channel(const NotificationChannel& channel) = 0;
    // Replaces a scheduled notification with the same id; a shown one stays until this one fires.
    virtual void schedule(const LocalNotification& notification) = 0;
    // Removes the notification with this id, scheduled or shown.
    virtual void cancel(int id) = 0;
    // Removes every shown notification.
    virtual void clear_shown() = 0;
    // The scheduled notifications whose fire time is at or before `now`, oldest first; from
    // then on they count as shown and are never handed over again.
    virtual std::vector<LocalNotification> take_due(TimePoint now) = 0;
    virtual std::vector<LocalNotification> scheduled() const = 0;
    virtual std::vector<LocalNotification> shown() const = 0;
};

}  // namespace platform

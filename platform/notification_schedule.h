// The rules of local notifications as plain data: what is scheduled, what has been shown, and
// the moves between them. The desktop service stores it in the data folder; the fake keeps it
// in memory.
#pragma once

#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/local_notifications.h"

namespace platform {

class NotificationSchedule {
public:
    void register_channel(const NotificationChannel& channel) { m_channels[channel.id] = channel; }
    void schedule(const LocalNotification& notification) { m_scheduled[notification.id] = notification; }
    // True when something was removed.
    bool cancel(int id);
    bool clear_shown();
    std::vector<LocalNotification> take_due(LocalNotifications::TimePoint now);
    bool has_scheduled() const { return !m_scheduled.empty(); }

    std::vector<LocalNotification> scheduled() const;
    std::vector<LocalNotification> shown() const;
    const std::map<std::string, NotificationChannel>& channels() const { return m_channels; }

    nlohmann::json to_json() const;
    // Nothing when `value` is not a well-formed record.
    static std::optional<NotificationSchedule> from_json(const nlohmann::json& value);

private:
    std::map<std::string, NotificationChannel> m_channels;
    std::map<int, LocalNotification> m_scheduled;
    std::map<int, LocalNotification> m_shown;
};

}  // namespace platform

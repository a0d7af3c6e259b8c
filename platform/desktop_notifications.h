// Desktop local notifications, kept in "<data>/notifications.json" so that they outlive a
// restart like the phone's do: the window calls take_due() with the wall clock's time each
// frame and shows what it gets. Every change is written at once; a damaged file reads as
// empty and logs one line.
#pragma once

#include <filesystem>

#include "platform/local_notifications.h"
#include "platform/notification_schedule.h"

namespace platform {

class DesktopNotifications : public LocalNotifications {
public:
    explicit DesktopNotifications(std::filesystem::path data_folder);

    void register_channel(const NotificationChannel& channel) override;
    void schedule(const LocalNotification& notification) override;
    void cancel(int id) override;
    void clear_shown() override;
    std::vector<LocalNotification> take_due(TimePoint now) override;
    // False when nothing is scheduled, so nothing can fall due (the frame then reads no clock).
    bool has_scheduled() const { return m_schedule.has_scheduled(); }
    std::vector<LocalNotification> scheduled() const override { return m_schedule.scheduled(); }
    std::vector<LocalNotification> shown() const override { return m_schedule.shown(); }

private:
    void store();

    std::filesystem::path m_file;
    NotificationSchedule m_schedule;
};

}  // namespace platform

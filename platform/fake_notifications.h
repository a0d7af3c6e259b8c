// In-memory local notifications for tests, with the same rules as the desktop's and a log of
// the calls ("schedule 101", "cancel 101", "clear_shown", ...).
#pragma once

#include "platform/local_notifications.h"
#include "platform/notification_schedule.h"

namespace platform {

class FakeNotifications : public LocalNotifications {
public:
    void register_channel(const NotificationChannel& channel) override;
    void schedule(const LocalNotification& notification) override;
    void cancel(int id) override;
    void clear_shown() override;
    std::vector<LocalNotification> take_due(TimePoint now) override { return m_schedule.take_due(now); }
    std::vector<LocalNotification> scheduled() const override { return m_schedule.scheduled(); }
    std::vector<LocalNotification> shown() const override { return m_schedule.shown(); }

    const NotificationSchedule& schedule_state() const { return m_schedule; }
    std::vector<std::string> calls;

private:
    NotificationSchedule m_schedule;
};

}  // namespace platform

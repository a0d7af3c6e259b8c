/*
 * Logs each of these four calls as text before passing it to the in-memory schedule, which holds
 * the actual state; take_due() and the queries in the header go straight to that schedule and add
 * no entry.
 */
#include "platform/fake_notifications.h"

namespace platform {

void FakeNotifications::register_channel(const NotificationChannel& channel) {
    calls.push_back("register_channel " + channel.id);
    m_schedule.register_channel(channel);
}

void FakeNotifications::schedule(const LocalNotification& notification) {
    calls.push_back("schedule " + std::to_string(notification.id));
    m_schedule.schedule(notification);
}

void FakeNotifications::cancel(int id) {
    calls.push_back("cancel " + std::to_string(id));
    m_schedule.cancel(id);
}

void FakeNotifications::clear_shown() {
    calls.push_back("clear_shown");
    m_schedule.clear_shown();
}

}  // namespace platform

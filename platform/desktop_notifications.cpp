/*
 * Keeps a notification schedule in memory and mirrors it to one JSON file: the constructor loads
 * the file, and calls that change the schedule have store() write it out whole again.
 */
#include "platform/desktop_notifications.h"

#include "engine/log.h"
#include "platform/data_file.h"

namespace platform {
namespace {
constexpr const char* WHAT = "notifications";
}

DesktopNotifications::DesktopNotifications(std::filesystem::path data_folder)
    : m_file(std::move(data_folder) / "notifications.json") {
    auto root = read_json_object(m_file, WHAT);
    if (!root) return;
    if (auto schedule = NotificationSchedule::from_json(*root)) m_schedule = std::move(*schedule);
    else engine::log(std::string(WHAT) + ": damaged file " + m_file.string() + " read as absent (not a schedule)");
}

void DesktopNotifications::store() {
    auto written = write_json(m_file, m_schedule.to_json());
    // A failed write is only logged; the change stays in memory and reaches the file with the next
    // store() that succeeds.
    if (!written) engine::log(std::string(WHAT) + ": " + written.error());
}

void DesktopNotifications::register_channel(const NotificationChannel& channel) {
    m_schedule.register_channel(channel);
    store();
}

void DesktopNotifications::schedule(const LocalNotification& notification) {
    m_schedule.schedule(notification);
    store();
}

void DesktopNotifications::cancel(int id) {
    if (m_schedule.cancel(id)) store();
}

void DesktopNotifications::clear_shown() {
    if (m_schedule.clear_shown()) store();
}

std::vector<LocalNotification> DesktopNotifications::take_due(TimePoint now) {
    auto due = m_schedule.take_due(now);
    // Frames with nothing due leave the disk alone; otherwise the file is updated before the
    // caller gets anything to show.
    if (!due.empty()) store();
    return due;
}

}  // namespace platform

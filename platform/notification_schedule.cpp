/*
 * Keeps local notifications in two maps keyed by id, one for those still waiting and one for those
 * already shown, and turns the whole state into JSON and back. take_due() is the step that moves
 * an entry from the first map to the second, while cancel() and clear_shown() take entries out.
 * The writing and reading halves must use the same keys, because the reader refuses a record that
 * lacks one.
 */
#include "platform/notification_schedule.h"

#include <algorithm>

namespace platform {
namespace {

using nlohmann::json;

std::vector<LocalNotification> values(const std::map<int, LocalNotification>& map) {
    std::vector<LocalNotification> out;
    for (const auto& [id, n] : map) out.push_back(n);
    return out;
}

// Fire times are stored as whole milliseconds since 1970 (UTC), so no locale or zone can
// change how they read back.
json to_record(const LocalNotification& n) {
    // The cast drops anything finer than a millisecond, so 1.9996 s after the epoch is stored as
    // 1999.
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(n.fire_time.time_since_epoch()).count();
    return {{"id", n.id},          {"title", n.title},           {"text", n.text},       {"small_icon", n.small_icon},
            {"large_icon", n.large_icon}, {"channel", n.channel}, {"fire_utc_ms", ms}};
}

// A missing key or a value of the wrong type throws a json exception here, which from_json() turns
// into an empty result.
LocalNotification from_record(const json& r) {
    LocalNotification n;
    n.id = r.at("id").get<int>();
    n.title = r.at("title").get<std::string>();
    n.text = r.at("text").get<std::string>();
    n.small_icon = r.at("small_icon").get<std::string>();
    n.large_icon = r.at("large_icon").get<std::string>();
    n.channel = r.at("channel").get<std::string>();
    n.fire_time = LocalNotifications::TimePoint(std::chrono::milliseconds(r.at("fire_utc_ms").get<int64_t>()));
    return n;
}

}  // namespace

bool NotificationSchedule::cancel(int id) {
    // An id can be in both maps, when it was shown and then scheduled again, so both erases must
    // run before the results are combined.
    bool removed = m_scheduled.erase(id) > 0;
    return m_shown.erase(id) > 0 || removed;
}

bool NotificationSchedule::clear_shown() {
    bool any = !m_shown.empty();
    m_shown.clear();
    return any;
}

std::vector<LocalNotification> NotificationSchedule::take_due(LocalNotifications::TimePoint now) {
    std::vector<LocalNotification> due;
    for (auto it = m_scheduled.begin(); it != m_scheduled.end();) {
        if (it->second.fire_time > now) {
            ++it;
            continue;
        }
        due.push_back(it->second);
        // A notification shown earlier under the same id is replaced.
        m_shown[it->first] = it->second;
        it = m_scheduled.erase(it);
    }
    // The map is walked in id order, so the result is put in time order here. With id 1 due at
    // 12:00 and ids 2 and 3 at 11:00, the order becomes 2, 3, 1; the stable sort keeps equal times
    // in id order.
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.fire_time < b.fire_time; });
    return due;
}

std::vector<LocalNotification> NotificationSchedule::scheduled() const { return values(m_scheduled); }
std::vector<LocalNotification> NotificationSchedule::shown() const { return values(m_shown); }

json NotificationSchedule::to_json() const {
    json channels = json::array(), scheduled = json::array(), shown = json::array();
    for (const auto& [id, c] : m_channels)
        channels.push_back({{"id", c.id}, {"name", c.name}, {"description", c.description}, {"importance", c.importance}});
    for (const auto& [id, n] : m_scheduled) scheduled.push_back(to_record(n));
    for (const auto& [id, n] : m_shown) shown.push_back(to_record(n));
    return {{"channels", channels}, {"scheduled", scheduled}, {"shown", shown}};
}

std::optional<NotificationSchedule> NotificationSchedule::from_json(const json& value) {
    try {
        // Filled as a local object, so a bad record halfway through discards everything read so
        // far.
        NotificationSchedule out;
        for (const auto& c : value.at("channels"))
            out.register_channel({c.at("id").get<std::string>(), c.at("name").get<std::string>(),
                                  c.at("description").get<std::string>(), c.at("importance").get<int>()});
        for (const auto& r : value.at("scheduled")) out.schedule(from_record(r));
        for (const auto& r : value.at("shown")) {
            auto n = from_record(r);
            out.m_shown[n.id] = n;
        }
        return out;
    } catch (const json::exception&) {
        return std::nullopt;
    }
}

}  // namespace platform

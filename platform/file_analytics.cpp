/*
 * Turns each event into one line of JSON and appends it to a file that is opened and closed again
 * for every event. custom_event() and game_start() both go through append(), which takes the time
 * from the clock given at construction; that clock is held by reference and must outlive the
 * object. A failed open or write is logged and not reported to the caller.
 */
#include "platform/file_analytics.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/log.h"

namespace platform {

std::string iso_utc(engine::WallClock::TimePoint t) {
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
    std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    int millis = static_cast<int>(ms % 1000);
    // Division truncates towards zero, so a time before 1970 can leave a negative remainder: -1 ms
    // gives 0 s and -1 ms, which becomes -1 s and 999 ms, printed as 23:59:59.999.
    if (millis < 0) {
        millis += 1000;
        --seconds;
    }
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, millis);
    return text;
}

FileAnalytics::FileAnalytics(std::filesystem::path data_folder, const engine::WallClock& clock)
    : m_file(std::move(data_folder) / "analytics.jsonl"), m_clock(clock) {}

void FileAnalytics::custom_event(const std::string& name, const AnalyticsData& data) { append(name, data); }

void FileAnalytics::game_start() { append(GAME_START_EVENT, {}); }

void FileAnalytics::set_performance_reporting(bool on) { m_performance_reporting = on; }

void FileAnalytics::append(const std::string& name, const AnalyticsData& data) {
    nlohmann::json values = nlohmann::json::object();
    for (const auto& [key, value] : data) std::visit([&, &key = key](const auto& v) { values[key] = v; }, value);
    nlohmann::json event = {{"time", iso_utc(m_clock.now_utc())}, {"event", name}, {"data", values}};
    // The -1 indent keeps the event on one line, and `replace` substitutes invalid UTF-8 where the
    // default handler would throw.
    std::string line = event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

    std::error_code ec;
    // The error code is not checked here: if the folder is missing after this, the open below
    // fails and logs it.
    std::filesystem::create_directories(m_file.parent_path(), ec);
    int fd = ::open(m_file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) {
        engine::log("analytics: cannot open " + m_file.string() + ": " + std::strerror(errno));
        return;
    }
    ssize_t n = ::write(fd, line.data(), line.size());
    if (n != static_cast<ssize_t>(line.size())) engine::log("analytics: cannot append to " + m_file.string());
    ::close(fd);
}

}  // namespace platform

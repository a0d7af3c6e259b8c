// Desktop analytics: each event is appended as one JSON line to "<data>/analytics.jsonl":
// {"time":"2025-07-01T10:00:00.000Z","event":"Scene Change","data":{...}}. The line is written
// with a single append, so lines from two running copies never interleave.
#pragma once

#include <filesystem>

#include "engine/wall_clock.h"
#include "platform/analytics.h"

namespace platform {

class FileAnalytics : public Analytics {
public:
    FileAnalytics(std::filesystem::path data_folder, const engine::WallClock& clock);

    void custom_event(const std::string& name, const AnalyticsData& data = {}) override;
    void game_start() override;
    void set_performance_reporting(bool on) override;

    bool is_performance_reporting() const { return m_performance_reporting; }
    const std::filesystem::path& file() const { return m_file; }

    static constexpr const char* GAME_START_EVENT = "game_start";

private:
    void append(const std::string& name, const AnalyticsData& data);

    std::filesystem::path m_file;
    const engine::WallClock& m_clock;
    bool m_performance_reporting = false;
};

// "2025-07-01T10:00:00.000Z".
std::string iso_utc(engine::WallClock::TimePoint t);

}  // namespace platform

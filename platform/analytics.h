// Analytics events: a custom event is a name with a small dictionary of values; the standard
// game-start event and the performance-reporting switch complete the set the game uses.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace platform {

using AnalyticsValue = std::variant<std::string, int64_t, double, bool>;
using AnalyticsData = std::map<std::string, AnalyticsValue>;

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void custom_event(const std::string& name, const AnalyticsData& data = {}) = 0;
    virtual void game_start() = 0;
    virtual void set_performance_reporting(bool on) = 0;
};

}  // namespace platform

// Records analytics events for tests.
#pragma once

#include <vector>

#include "platform/analytics.h"

namespace platform {

// Appends custom events in call order and counts game starts apart from them, so game_start() adds
// nothing to the event list; the performance flag keeps just the last value set.
class FakeAnalytics : public Analytics {
public:
    struct Event {
        std::string name;
        AnalyticsData data;
    };

    void custom_event(const std::string& name, const AnalyticsData& data = {}) override { events.push_back({name, data}); }
    void game_start() override { ++game_starts; }
    void set_performance_reporting(bool on) override { performance_reporting = on; }

    std::vector<Event> events;
    int game_starts = 0;
    bool performance_reporting = false;
};

}  // namespace platform

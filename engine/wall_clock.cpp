/*
 * Tells the time from a frozen instant or the skewed system clock, and the zone offset from a set
 * value or the platform.
 */
#include "engine/wall_clock.h"

#include <ctime>

namespace engine {

WallClock::TimePoint WallClock::now_utc() const {
    if (m_fixed) return *m_fixed;
    return std::chrono::system_clock::now() + m_skew;
}

std::chrono::seconds WallClock::local_offset(TimePoint at) const {
    if (m_zone) return *m_zone;
    std::time_t t = std::chrono::system_clock::to_time_t(at);
    std::tm local{};
    localtime_r(&t, &local);
    return std::chrono::seconds(local.tm_gmtoff);
}

void WallClock::jump(std::chrono::duration<double> by) {
    auto d = std::chrono::duration_cast<std::chrono::system_clock::duration>(by);
    // Repeated jumps add up in whichever of the two is in use.
    if (m_fixed) *m_fixed += d;
    else m_skew += d;
}

}  // namespace engine

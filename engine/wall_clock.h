// The wall clock: UTC and local now, and the local zone's offset. Tests set it and jump it;
// no component reads the system clock directly.
#pragma once

#include <chrono>
#include <optional>

namespace engine {

class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    TimePoint now_utc() const;
    // Offset of local time from UTC at the given instant (daylight saving included).
    std::chrono::seconds local_offset(TimePoint at) const;
    // The local wall time of `now_utc()`, expressed as a time_point shifted by the offset.
    TimePoint now_local() const { auto t = now_utc(); return t + local_offset(t); }

    // Freeze the clock at `t` (tests); jump() moves a frozen clock, or offsets the system one.
    void set(TimePoint t) { m_fixed = t; }
    void jump(std::chrono::duration<double> by);
    // A fixed zone offset in place of the system's zone (tests).
    void set_zone_offset(std::chrono::seconds offset) { m_zone = offset; }
    void use_system() { m_fixed.reset(); m_zone.reset(); m_skew = {}; }

private:
    std::optional<TimePoint> m_fixed;
    std::optional<std::chrono::seconds> m_zone;
    std::chrono::system_clock::duration m_skew{};
};

}  // namespace engine

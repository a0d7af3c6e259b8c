// The stored encodings of arrays and points in time that the game's settings keys use.
//
// A bool array is Base64 text of: byte 2, the element count as a little-endian 32-bit integer,
// then the flags packed eight to a byte from the lowest bit. An int array is Base64 text of
// byte 1 followed by each element as a little-endian 32-bit integer (no count).
//
// A date value is the decimal text of a signed 64-bit number: the low 62 bits count 100-ns ticks
// since 0001-01-01 00:00, the top two bits hold the kind (0 unspecified, 1 UTC, 2 local). A
// local time is stored as the ticks of the same instant in UTC with the local kind, so its text
// is negative.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/result.h"

namespace engine {

std::string base64_encode(const std::vector<uint8_t>& bytes);
Result<std::vector<uint8_t>> base64_decode(const std::string& text);

std::string encode_bool_array(const std::vector<bool>& flags);
Result<std::vector<bool>> decode_bool_array(const std::string& text);
std::string encode_int_array(const std::vector<int>& values);
Result<std::vector<int>> decode_int_array(const std::string& text);

enum class DateKind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

struct DateValue {
    static constexpr int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;  // 1970-01-01 00:00
    static constexpr int64_t MAX_TICKS = 3'155'378'975'999'999'999;      // 9999-12-31 23:59:59.9999999

    int64_t ticks = 0;  // 100-ns ticks since 0001-01-01 (UTC ticks for Utc and Local kinds)
    DateKind kind = DateKind::Unspecified;

    // The instant `t` (rounded down to a tick) with the given kind; Local keeps the UTC ticks.
    static DateValue from_time_point(std::chrono::system_clock::time_point t, DateKind kind);
    // The instant again, clamped to the clock's range (which is narrower than years 1 to 9999).
    std::chrono::system_clock::time_point to_time_point() const;
    int64_t to_binary() const;
    // Kind bits 3 read as Local.
    static DateValue from_binary(int64_t binary);
    std::string to_text() const;  // decimal text of to_binary()
    // Fails on text that is not a whole decimal 64-bit number, or ticks past the year 9999.
    static Result<DateValue> from_text(const std::string& text);

    bool operator==(const DateValue&) const = default;
};

}  // namespace engine

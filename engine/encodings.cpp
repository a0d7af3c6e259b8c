/*
 * Converts byte blocks, flag and number arrays and dates to text and back. The array encoders
 * build a block that starts with a type byte and pass it to base64_encode; their decoders go
 * through decode_block, which undoes the Base64 and checks that byte, and then test the block's
 * length before reading elements. Dates do without Base64: kind and ticks are packed into one
 * integer and written in decimal. Malformed text comes back as an error result that says what was
 * wrong.
 */
#include "engine/encodings.h"

#include <array>
#include <charconv>
#include <limits>

namespace engine {
namespace {

constexpr char BASE64_ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr uint8_t INT_ARRAY_TYPE = 1;
constexpr uint8_t BOOL_ARRAY_TYPE = 2;
constexpr size_t BOOL_HEADER_SIZE = 5;  // type byte + 32-bit count
// The low 62 bits. The largest tick count, about 3.16e18, is below 2^62 (about 4.61e18), so valid
// dates leave the two kind bits free.
constexpr uint64_t TICKS_MASK = (uint64_t{1} << 62) - 1;

using Ticks = std::chrono::duration<int64_t, std::ratio<1, DateValue::TICKS_PER_SECOND>>;

// Inverts the alphabet at compile time: a character's entry is its 6-bit value, or -1 outside the
// alphabet. '=' is also -1, so padding in the wrong place is rejected like a stray character.
constexpr std::array<int8_t, 256> make_base64_table() {
    std::array<int8_t, 256> table{};
    for (auto& v : table) v = -1;
    for (int i = 0; i < 64; ++i) table[static_cast<uint8_t>(BASE64_ALPHABET[i])] = static_cast<int8_t>(i);
    return table;
}
constexpr auto BASE64_TABLE = make_base64_table();

// Appends the lowest byte first, whatever the machine's byte order: 258 becomes 2, 1, 0, 0. The
// shifts work on the unsigned value, so negative numbers keep their bit pattern.
void put_int32(std::vector<uint8_t>& out, int32_t value) {
    auto u = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(u >> (8 * i)));
}

// Reads four bytes from `at` without a bounds check; callers must have checked the block's length
// first.
int32_t get_int32(const std::vector<uint8_t>& bytes, size_t at) {
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= uint32_t{bytes[at + i]} << (8 * i);
    return static_cast<int32_t>(u);
}

// Decodes and checks the type byte, which both array encodings start with.
Result<std::vector<uint8_t>> decode_block(const std::string& text, uint8_t type, const char* what) {
    auto bytes = base64_decode(text);
    if (!bytes) return bytes;
    // Empty text is valid Base64 for no bytes, so this test must come before the type byte is
    // read.
    if (bytes->empty()) return make_error(std::string(what) + ": empty block");
    if ((*bytes)[0] != type)
        return make_error(std::string(what) + ": type byte is " + std::to_string((*bytes)[0]) + ", expected " +
                          std::to_string(type));
    return bytes;
}

}  // namespace

std::string base64_encode(const std::vector<uint8_t>& bytes) {
    std::string out;
    // Four characters for each started group of three bytes: 4 bytes give (4 + 2) / 3 * 4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // Three bytes form 24 bits, which are cut into four 6-bit indexes from the top: 77, 97,
        // 110 give 19, 22, 5, 46, written "TWFu".
        uint32_t n = uint32_t{bytes[i]} << 16 | uint32_t{bytes[i + 1]} << 8 | bytes[i + 2];
        out += BASE64_ALPHABET[n >> 18 & 63];
        out += BASE64_ALPHABET[n >> 12 & 63];
        out += BASE64_ALPHABET[n >> 6 & 63];
        out += BASE64_ALPHABET[n & 63];
    }
    size_t rest = bytes.size() - i;
    // One or two bytes are left over; the missing bits count as zero and '=' fills the group. The
    // single byte 77 gives indexes 19 and 16, written "TQ==".
    if (rest > 0) {
        uint32_t n = uint32_t{bytes[i]} << 16;
        if (rest == 2) n |= uint32_t{bytes[i + 1]} << 8;
        out += BASE64_ALPHABET[n >> 18 & 63];
        out += BASE64_ALPHABET[n >> 12 & 63];
        out += rest == 2 ? BASE64_ALPHABET[n >> 6 & 63] : '=';
        out += '=';
    }
    return out;
}

Result<std::vector<uint8_t>> base64_decode(const std::string& text) {
    if (text.size() % 4 != 0)
        return make_error("bad base64: length " + std::to_string(text.size()) + " is not a multiple of 4");
    size_t padding = 0;
    // The length check guarantees at least four characters here, so size() - 2 is in range. At
    // most two '=' count as padding; a third reaches the table and is rejected.
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    uint32_t acc = 0;
    for (size_t i = 0; i < text.size() - padding; ++i) {
        int8_t v = BASE64_TABLE[static_cast<uint8_t>(text[i])];
        if (v < 0) return make_error("bad base64: unexpected character at " + std::to_string(i));
        acc = acc << 6 | static_cast<uint32_t>(v);
        // A full group holds 24 bits. Clearing acc afterwards leaves just the last, partial group
        // in it when the loop ends.
        if (i % 4 == 3) {
            out.push_back(static_cast<uint8_t>(acc >> 16));
            out.push_back(static_cast<uint8_t>(acc >> 8));
            out.push_back(static_cast<uint8_t>(acc));
            acc = 0;
        }
    }
    if (padding == 1) {  // 18 bits carry two bytes
        out.push_back(static_cast<uint8_t>(acc >> 10));
        out.push_back(static_cast<uint8_t>(acc >> 2));
    } else if (padding == 2) {  // 12 bits carry one byte
        // "TQ==" leaves 19 * 64 + 16 = 1232 in acc, and 1232 >> 4 is the byte 77; the four low
        // bits are filler.
        out.push_back(static_cast<uint8_t>(acc >> 4));
    }
    return out;
}

std::string encode_bool_array(const std::vector<bool>& flags) {
    std::vector<uint8_t> bytes{BOOL_ARRAY_TYPE};
    put_int32(bytes, static_cast<int32_t>(flags.size()));
    // Extends the five header bytes with zeroed flag bytes, rounded up. Ten flags take two, 7
    // bytes in total, and flag 9 is bit 1 of byte 6; the unused high bits stay 0.
    bytes.resize(BOOL_HEADER_SIZE + (flags.size() + 7) / 8, 0);
    for (size_t i = 0; i < flags.size(); ++i)
        if (flags[i]) bytes[BOOL_HEADER_SIZE + i / 8] |= static_cast<uint8_t>(1u << (i % 8));
    return base64_encode(bytes);
}

Result<std::vector<bool>> decode_bool_array(const std::string& text) {
    auto bytes = decode_block(text, BOOL_ARRAY_TYPE, "bool array");
    if (!bytes) return make_error(bytes.error());
    if (bytes->size() < BOOL_HEADER_SIZE)
        return make_error("bool array: short block of " + std::to_string(bytes->size()) + " bytes, no count");
    int32_t count = get_int32(*bytes, 1);
    size_t flag_bytes = bytes->size() - BOOL_HEADER_SIZE;
    // The count comes from the text, so it is checked for sign and size before it is cast and used
    // to allocate.
    if (count < 0 || static_cast<size_t>(count) > flag_bytes * 8)
        return make_error("bool array: count " + std::to_string(count) + " too large for " +
                          std::to_string(flag_bytes) + " flag bytes");
    // The test above allows surplus bytes; this one wants the exact number. A count of 9 with 3
    // flag bytes passes the first (9 <= 24) but needs 2, so it fails here.
    if (flag_bytes != (static_cast<size_t>(count) + 7) / 8)
        return make_error("bool array: " + std::to_string(flag_bytes) + " flag bytes for a count of " +
                          std::to_string(count));
    std::vector<bool> flags(static_cast<size_t>(count));
    for (size_t i = 0; i < flags.size(); ++i) flags[i] = ((*bytes)[BOOL_HEADER_SIZE + i / 8] >> (i % 8)) & 1;
    return flags;
}

std::string encode_int_array(const std::vector<int>& values) {
    std::vector<uint8_t> bytes{INT_ARRAY_TYPE};
    bytes.reserve(1 + values.size() * 4);
    for (int v : values) put_int32(bytes, v);
    return base64_encode(bytes);
}

Result<std::vector<int>> decode_int_array(const std::string& text) {
    auto bytes = decode_block(text, INT_ARRAY_TYPE, "int array");
    if (!bytes) return make_error(bytes.error());
    // decode_block has refused an empty block, so size() - 1 cannot wrap around. The type byte
    // alone is valid and gives an empty list.
    if ((bytes->size() - 1) % 4 != 0)
        return make_error("int array: short block, " + std::to_string(bytes->size() - 1) +
                          " bytes is not a whole number of elements");
    std::vector<int> values;
    values.reserve((bytes->size() - 1) / 4);
    for (size_t at = 1; at < bytes->size(); at += 4) values.push_back(get_int32(*bytes, at));
    return values;
}

DateValue DateValue::from_time_point(std::chrono::system_clock::time_point t, DateKind kind) {
    // floor, unlike duration_cast, rounds down before 1970 as well: half a tick before the epoch
    // becomes tick -1, not 0.
    auto since_unix = std::chrono::floor<Ticks>(t.time_since_epoch());
    return DateValue{UNIX_EPOCH_TICKS + since_unix.count(), kind};
}

std::chrono::system_clock::time_point DateValue::to_time_point() const {
    using Duration = std::chrono::system_clock::duration;
    // The clock's range is narrower than the ticks' (years 1 to 9999); clamp rather than overflow.
    constexpr int64_t LOWEST = std::chrono::duration_cast<Ticks>(Duration::min()).count();
    // duration_cast cuts toward zero, so with a clock finer than a tick both limits lie inside its
    // range and the final conversion cannot overflow.
    constexpr int64_t HIGHEST = std::chrono::duration_cast<Ticks>(Duration::max()).count();
    int64_t since_unix = ticks - UNIX_EPOCH_TICKS;
    if (since_unix < LOWEST) return std::chrono::system_clock::time_point::min();
    if (since_unix > HIGHEST) return std::chrono::system_clock::time_point::max();
    return std::chrono::system_clock::time_point(std::chrono::duration_cast<Duration>(Ticks(since_unix)));
}

int64_t DateValue::to_binary() const {
    // Local is 2, which sets the top bit and makes the result negative; Utc with 5 ticks gives
    // 2^62 + 5.
    uint64_t bits = static_cast<uint64_t>(kind) << 62 | (static_cast<uint64_t>(ticks) & TICKS_MASK);
    return static_cast<int64_t>(bits);
}

DateValue DateValue::from_binary(int64_t binary) {
    auto bits = static_cast<uint64_t>(binary);
    auto kind_bits = static_cast<uint8_t>(bits >> 62);
    // Kind bits 3 still have the local bit set: read them as a local time.
    DateKind kind = kind_bits >= 2 ? DateKind::Local : static_cast<DateKind>(kind_bits);
    return DateValue{static_cast<int64_t>(bits & TICKS_MASK), kind};
}

std::string DateValue::to_text() const { return std::to_string(to_binary()); }

Result<DateValue> DateValue::from_text(const std::string& text) {
    int64_t binary = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, binary);
    // from_chars reports overflow through ec and stops at the first character that does not fit,
    // so "12x" is caught by ptr != end.
    if (ec != std::errc() || ptr != end || text.empty())
        return make_error("date value: \"" + text + "\" is not a 64-bit decimal number");
    DateValue value = from_binary(binary);
    // from_binary masks the ticks to 62 bits, so they cannot be negative and the upper limit is
    // the one left to check.
    if (value.ticks > MAX_TICKS)
        return make_error("date value: " + std::to_string(value.ticks) + " ticks is past the year 9999");
    return value;
}

}  // namespace engine

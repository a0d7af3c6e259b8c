/*
 * Checks the text forms of byte strings, flag arrays, int arrays and dates, against results
 * written out by hand and by round trips. The array tests turn values into text and then, through
 * bytes_of, back into the raw block, so a wrong layout shows even where encoder and decoder agree
 * with each other. Malformed Base64 and array blocks must come back as failed results whose error
 * text names the reason. Dates are a tick count and two kind bits packed into one signed 64-bit
 * number, written in decimal. The tests share only constants and small helpers, so their order
 * does not matter.
 */
#include "engine/encodings.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

using namespace std::chrono;

std::vector<uint8_t> bytes_of(const std::string& base64) {
    auto bytes = base64_decode(base64);
    // EXPECT rather than ASSERT, because gtest's fatal assertions work only in functions that
    // return void. After a failure the empty vector stands in, so the result is never read from a
    // failed decode.
    EXPECT_TRUE(bytes.ok()) << base64;
    return bytes.ok() ? *bytes : std::vector<uint8_t>{};
}

TEST(Base64, EncodesTheStandardTestVectorsAndDecodesThemBack) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    // Lengths 0 to 6 meet each remainder by three twice or more: "f" leaves one byte over and ends
    // in "==", "fo" leaves two and ends in "=", "foo" needs no padding.
    for (const auto& [plain, encoded] : cases) {
        std::vector<uint8_t> bytes(plain.begin(), plain.end());
        EXPECT_EQ(base64_encode(bytes), encoded);
        auto decoded = base64_decode(encoded);
        ASSERT_TRUE(decoded.ok()) << encoded << ": " << decoded.error();
        EXPECT_EQ(*decoded, bytes) << encoded;
    }
}

TEST(Base64, RoundTripsEveryByteValueAtEveryPaddingLength) {
    std::vector<uint8_t> all;
    for (int i = 0; i < 256; ++i) all.push_back(static_cast<uint8_t>(i));
    // 254 leaves two bytes over (one '='), 255 divides by three (no padding) and 256 leaves one
    // (two '='). The shortest cut still holds bytes 249 and 252, which start groups of three and
    // whose top six bits are 62 and 63, giving '+' and '/'.
    for (size_t cut : {254u, 255u, 256u}) {
        std::vector<uint8_t> bytes(all.begin(), all.begin() + cut);
        std::string text = base64_encode(bytes);
        EXPECT_NE(text.find('+'), std::string::npos);  // the standard alphabet, not the URL one
        EXPECT_NE(text.find('/'), std::string::npos);
        auto back = base64_decode(text);
        ASSERT_TRUE(back.ok()) << back.error();
        EXPECT_EQ(*back, bytes);
    }
}

TEST(Base64, RejectsMalformedText) {
    // Covers missing, excess and misplaced padding, text after padding, whitespace including a
    // final newline, and the '-' and '_' of the URL alphabet.
    for (std::string bad : {"Zg=", "Zg", "Z===", "====", "Zm9v!A==", "=Zg=", "Zg==Zg==", "Zm 9v", "Zm9v\n",
                            "Zm-_", "Z=g="}) {
        auto decoded = base64_decode(bad);
        ASSERT_FALSE(decoded.ok()) << '"' << bad << "\" decoded";
        EXPECT_NE(decoded.error().find("bad base64"), std::string::npos) << decoded.error();
    }
}

TEST(BoolArray, FiftyFlagsWithTheFirstSetMakeATwelveByteBlock) {
    std::vector<bool> flags(50, false);
    flags[0] = true;
    std::string text = encode_bool_array(flags);
    // Fifty flags need seven bytes, so the block is 1 type byte + 4 count bytes + 7 = 12 bytes,
    // which makes 16 characters without padding.
    EXPECT_EQ(text, "AjIAAAABAAAAAAAA");
    EXPECT_EQ(bytes_of(text), (std::vector<uint8_t>{2, 50, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}));
}

TEST(BoolArray, PacksFlagsFromTheLowestBit) {
    // Flags 0, 2, 5 and 9 of ten.
    std::vector<bool> flags{true, false, true, false, false, true, false, false, false, true};
    // Flags 0, 2 and 5 give 1 + 4 + 32 = 37 in the first flag byte. Flag 9 is bit 1 of the second.
    EXPECT_EQ(bytes_of(encode_bool_array(flags)), (std::vector<uint8_t>{2, 10, 0, 0, 0, 0b00100101, 0b10}));
    EXPECT_EQ(encode_bool_array(flags), "AgoAAAAlAg==");
}

TEST(BoolArray, RoundTripsAtByteBoundaries) {
    // A count of 300 also needs the second byte of the count: 44, 1, 0, 0.
    for (size_t count : {0u, 1u, 7u, 8u, 9u, 50u, 64u, 300u}) {
        std::vector<bool> flags(count);
        // Sets flags 1, 4, 6, 9 and so on. The pattern repeats after five flags, not eight, so
        // neighbouring bytes differ and a swapped byte would be noticed.
        for (size_t i = 0; i < count; ++i) flags[i] = (i * 7 + 3) % 5 < 2;
        auto back = decode_bool_array(encode_bool_array(flags));
        ASSERT_TRUE(back.ok()) << count << ": " << back.error();
        EXPECT_EQ(*back, flags) << count;
    }
}

TEST(IntArray, EighteenEntriesAreATypeByteAndLittleEndianWordsWithoutACount) {
    const std::vector<int> values{0, 1, 2, 3, -1, 255, 256, 65536, std::numeric_limits<int>::max(),
                                  std::numeric_limits<int>::min(), 7, 0, 0, 3, 3, 2, 1, 100};
    ASSERT_EQ(values.size(), 18u);
    std::string text = encode_int_array(values);
    // 1 + 18 * 4 = 73 bytes, hence 100 characters ending in "==". With no count stored, the
    // decoder can tell the number of entries only from the length: 72 / 4 = 18.
    EXPECT_EQ(text,
              "AQAAAAABAAAAAgAAAAMAAAD//////wAAAAABAAAAAAEA////fwAAAIAHAAAAAAAAAAAAAAADAAAAAwAAAAIAAAABAAAAZAAAAA==");
    const std::vector<uint8_t> expected{
        1,                                                            // type byte
        0, 0, 0, 0,       1, 0, 0, 0,       2, 0, 0, 0,       3, 0, 0, 0,
        0xff, 0xff, 0xff, 0xff,             0xff, 0, 0, 0,    0, 1, 0, 0,       0, 0, 1, 0,
        0xff, 0xff, 0xff, 0x7f,             0, 0, 0, 0x80,    7, 0, 0, 0,       0, 0, 0, 0,
        0, 0, 0, 0,       3, 0, 0, 0,       3, 0, 0, 0,       2, 0, 0, 0,       1, 0, 0, 0,
        100, 0, 0, 0,
    };
    EXPECT_EQ(bytes_of(text), expected);
    auto back = decode_int_array(text);
    ASSERT_TRUE(back.ok()) << back.error();
    EXPECT_EQ(*back, values);
}

TEST(IntArray, RoundTripsEmptyAndExtremeArrays) {
    const std::vector<std::vector<int>> cases{
        {}, {42}, {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}, std::vector<int>(100, -7)};
    for (const auto& values : cases) {
        auto back = decode_int_array(encode_int_array(values));
        ASSERT_TRUE(back.ok()) << back.error();
        EXPECT_EQ(*back, values);
    }
    // An empty array is still the lone type byte, not empty text, which the decoder rejects.
    EXPECT_EQ(encode_int_array({}), "AQ==");
}

struct MalformedArray {
    const char* name;
    std::vector<uint8_t> block;  // encoded to Base64 unless `text` is set
    // Null means "encode the block". An empty string counts as set, which is how the empty text
    // case reaches the decoder.
    const char* text;
    const char* error_part;
};

TEST(ArrayDecoding, RejectsMalformedBlocksWithAReason) {
    // The count is checked against the bytes that follow it: 50 flags need seven bytes but one is
    // given, and one flag needs one byte but two are given. The count bytes ff ff ff ff would be
    // -1 as a signed number and must still be refused as too large.
    const MalformedArray bool_cases[] = {
        {"empty text", {}, "", "empty block"},
        {"bad base64", {}, "AjIA*AAB", "bad base64"},
        {"int array type", {1, 0, 0, 0, 0}, nullptr, "type byte"},
        {"no count", {2, 50, 0}, nullptr, "short block"},
        {"count too large", {2, 50, 0, 0, 0, 1}, nullptr, "too large"},
        {"huge count", {2, 0xff, 0xff, 0xff, 0x7f, 1}, nullptr, "too large"},
        {"negative count", {2, 0xff, 0xff, 0xff, 0xff, 1}, nullptr, "too large"},
        {"extra flag bytes", {2, 1, 0, 0, 0, 1, 0}, nullptr, "flag bytes"},
    };
    for (const auto& c : bool_cases) {
        auto result = decode_bool_array(c.text ? c.text : base64_encode(c.block));
        ASSERT_FALSE(result.ok()) << c.name;
        EXPECT_NE(result.error().find(c.error_part), std::string::npos) << c.name << ": " << result.error();
    }
    // The partial element has six bytes after the type byte: one whole int and two left over.
    const MalformedArray int_cases[] = {
        {"empty text", {}, "", "empty block"},
        {"bad base64", {}, "AQAA=AAA", "bad base64"},
        {"bool array type", {2, 0, 0, 0, 0}, nullptr, "type byte"},
        {"partial element", {1, 5, 0, 0, 0, 6, 0}, nullptr, "short block"},
    };
    for (const auto& c : int_cases) {
        auto result = decode_int_array(c.text ? c.text : base64_encode(c.block));
        ASSERT_FALSE(result.ok()) << c.name;
        EXPECT_NE(result.error().find(c.error_part), std::string::npos) << c.name << ": " << result.error();
    }
}

using Ticks = duration<int64_t, std::ratio<1, DateValue::TICKS_PER_SECOND>>;

constexpr int64_t TICKS_2020 = 637134336000000000;  // 2020-01-01 00:00 UTC

system_clock::time_point instant_2020() { return sys_days{year{2020} / January / 1}; }

TEST(DateValue, CountsTicksFromTheFirstOfJanuaryOfYearOne) {
    EXPECT_EQ(DateValue::from_time_point(system_clock::time_point{}, DateKind::Utc).ticks, DateValue::UNIX_EPOCH_TICKS);
    DateValue utc = DateValue::from_time_point(instant_2020(), DateKind::Utc);
    EXPECT_EQ(utc.ticks, TICKS_2020);
    // The Utc kind adds 2^62: 4611686018427387904 + 637134336000000000. Unspecified adds nothing,
    // so its text is the plain tick count.
    EXPECT_EQ(utc.to_text(), "5248820354427387904");  // kind bits 01
    EXPECT_EQ(DateValue::from_time_point(instant_2020(), DateKind::Unspecified).to_text(), "637134336000000000");
    // Three seconds and 250 ns later: ticks are 100 ns, rounded down.
    auto later = instant_2020() + seconds(3) + nanoseconds(250);
    EXPECT_EQ(DateValue::from_time_point(later, DateKind::Utc).ticks, TICKS_2020 + 30'000'002);
}

TEST(DateValue, ALocalValueKeepsUtcTicksAndIsStoredNegative) {
    DateValue local = DateValue::from_time_point(instant_2020(), DateKind::Local);
    EXPECT_EQ(local.ticks, TICKS_2020);
    EXPECT_LT(local.to_binary(), 0);
    // Kind bits 10 set the sign bit, so the number is -2^63 + 637134336000000000.
    EXPECT_EQ(local.to_text(), "-8586237700854775808");  // kind bits 10

    auto back = DateValue::from_text(local.to_text());
    ASSERT_TRUE(back.ok()) << back.error();
    EXPECT_EQ(back->kind, DateKind::Local);
    EXPECT_EQ(back->to_time_point(), instant_2020());
}

TEST(DateValue, EveryKindRoundTripsThroughTextAsTheSameInstant) {
    const system_clock::time_point instants[] = {
        instant_2020() + hours(13) + minutes(7) + microseconds(123456) + nanoseconds(700),
        sys_days{year{1900} / March / 1} + hours(5),  // before 1970: ticks below the Unix epoch
        system_clock::time_point{},
    };
    for (auto kind : {DateKind::Unspecified, DateKind::Utc, DateKind::Local}) {
        for (auto t : instants) {
            DateValue value = DateValue::from_time_point(t, kind);
            auto back = DateValue::from_text(value.to_text());
            ASSERT_TRUE(back.ok()) << back.error();
            EXPECT_EQ(*back, value);
            // Text keeps whole ticks only, so the expected instant is floored to ticks. Floor also
            // rounds down for instants before 1970, where a plain cast would round towards zero.
            EXPECT_EQ(back->to_time_point(), floor<Ticks>(t));
        }
    }
}

TEST(DateValue, KindBitsThreeReadAsLocal) {
    // This is -2^63 + 2^62 + TICKS_2020, so both kind bits are set above the same ticks.
    auto value = DateValue::from_text("-3974551682427387904");
    ASSERT_TRUE(value.ok()) << value.error();
    EXPECT_EQ(value->kind, DateKind::Local);
    EXPECT_EQ(value->ticks, TICKS_2020);
}

TEST(DateValue, RejectsTextThatIsNotADateValue) {
    // The run of twenty nines does not fit in 64 bits. Signs, spaces and trailing characters count
    // as errors and are not skipped.
    for (std::string bad : {"", "abc", "12a", " 12", "12 ", "+12", "1.5", "99999999999999999999",
                            "4611686018427387903" /* all tick bits set: past the year 9999 */}) {
        auto value = DateValue::from_text(bad);
        EXPECT_FALSE(value.ok()) << '"' << bad << "\" was read as " << (value.ok() ? value->ticks : 0);
    }
    // The upper limit is inclusive: MAX_TICKS itself is still a date.
    auto last = DateValue::from_text(std::to_string(DateValue::MAX_TICKS));
    EXPECT_TRUE(last.ok());
}

TEST(DateValue, InstantsOutsideTheClockRangeClampInsteadOfOverflowing) {
    // A 64-bit nanosecond clock reaches only about 292 years either side of 1970, so both ends of
    // the tick range lie outside it. A coarser clock has nothing to clamp here.
    if (!std::is_same_v<system_clock::duration, nanoseconds>) GTEST_SKIP() << "the clock spans years 1 to 9999";
    EXPECT_EQ((DateValue{0, DateKind::Utc}.to_time_point()), system_clock::time_point::min());
    EXPECT_EQ((DateValue{DateValue::MAX_TICKS, DateKind::Utc}.to_time_point()), system_clock::time_point::max());
}

}  // namespace
}  // namespace engine

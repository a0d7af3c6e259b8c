// Reading UTF-8 text a code point at a time, as the labels' font chain does: well-formed
// sequences give their code points, and each byte that starts none is passed over alone.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/utf8.h"

namespace {

TEST(Utf8Next, ReadsWholeCodePointsAndPassesOverBadBytesOneAtATime) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<char32_t> code_points;  // what reads as characters, in order
        int bad_bytes;
    };
    const std::vector<Case> cases = {
        {"plain letters", "Ab", {U'A', U'b'}, 0},
        {"two, three and four bytes", "\xC3\xA9\xE5\xAE\x8C\xF0\x9F\x98\x80", {0xE9, 0x5B8C, 0x1F600}, 0},
        {"Korean", "\xEC\x99\x84", {0xC644}, 0},
        {"an overlong slash", "\xC0\xAF" "a", {U'a'}, 2},
        {"a surrogate", "\xED\xA0\x80", {}, 3},
        {"past U+10FFFF", "\xF4\x90\x80\x80", {}, 4},
        {"a sequence cut short at the end", "a\xE5\xAE", {U'a'}, 2},
        {"a lone continuation byte", "\x80z", {U'z'}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<char32_t> read;
        int bad = 0;
        std::size_t bytes = 0;
        for (std::size_t pos = 0; pos < c.text.size();) {
            char32_t cp = 0;
            std::size_t length = 0;
            const std::size_t before = pos;
            if (engine::utf8_next(c.text, pos, cp, length)) {
                read.push_back(cp);
                EXPECT_EQ(pos - before, length);
                bytes += length;
            } else {
                ++bad;
                EXPECT_EQ(pos, before + 1);
            }
        }
        EXPECT_EQ(read, c.code_points);
        EXPECT_EQ(bad, c.bad_bytes);
        EXPECT_EQ(bytes + static_cast<std::size_t>(bad), c.text.size());
    }
}

}  // namespace

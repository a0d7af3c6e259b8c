// The save file's text: what is written, what reads back, and that a damaged or cut text never
// reads as a save.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "shell/save_file_format.h"

using game::SaveFileContent;
using game::SaveFileFormat;

namespace {

// Opened as binary, so the line ends arrive byte for byte as stored. A file that can't be opened
// gives an empty text, which the reader refuses, so the first-run test stops at its ASSERT.
std::string golden_fresh_install() {
    std::ifstream in(std::string(WARDSHIFT_SOURCE_DIR) + "/tests/shell/golden/fresh_install_GameData.txt", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A save with something in every part, so a value read into the wrong place shows.
SaveFileContent sample() {
    // The level flags go past the count on purpose: seven flags in a row agree with unlock_count,
    // and flag 12 stands alone. A reader that rebuilt the flags from the count would lose it.
    SaveFileContent c;
    c.unlock_count = 7;
    for (size_t i = 0; i < 7; ++i) c.unlocks[i] = true;
    c.unlocks[12] = true;
    for (size_t i = 0; i < 7; ++i) c.stars[i] = static_cast<int>(i % 4);
    // Bool items hold just 0 or 1, since the text has only True and False for them. The others get
    // 37 times their index, so item 19 is 703 and a shifted value is noticed.
    for (size_t i = 0; i < game::SAVE_ITEM_COUNT; ++i)
        c.items[i] = game::SAVE_ITEMS[i].type == game::SaveItemType::Bool ? static_cast<int>(i % 2) : static_cast<int>(i * 37);
    c.items[0] = -15;  // a wallet can be written below zero by a faulty caller; it still reads back
    // With the Bool before it at even index 52, the item line ends in "False,0,". Several cases
    // below search for that ending, so a change here must be carried over to them.
    c.items[game::SAVE_ITEM_COUNT - 1] = 0;  // the reserved value
    return c;
}

// Changes the first match only. A missing pattern is reported as a failure and the text comes back
// unchanged, so a case whose pattern no longer fits the sample can't pass unnoticed.
std::string replace_once(std::string text, const std::string& from, const std::string& to) {
    auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

}  // namespace

// Checks the stored text in both directions: the values it must give, then that writing those
// values yields the same bytes, separators and line ends included.
TEST(SaveFileFormat, GoldenFreshInstallationReadsBackAsTheFirstRunDefaults) {
    auto read = SaveFileFormat::read(golden_fresh_install());
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(read->unlock_count, 1);
    EXPECT_TRUE(read->unlocks[0]);
    for (size_t i = 1; i < SaveFileContent::LEVEL_COUNT; ++i) EXPECT_FALSE(read->unlocks[i]) << i;
    for (int s : read->stars) EXPECT_EQ(s, 0);
    EXPECT_EQ(read->items[0], 5000);
    EXPECT_EQ(read->items[1], 10);
    EXPECT_EQ(SaveFileFormat::write(*read), golden_fresh_install());
}

// The text has four sections (count, level flags, stars, items), each made of a marker line, a
// value line and #end#, which gives the twelve lines. The line numbers in the error texts below
// follow from this.
TEST(SaveFileFormat, WrittenTextReadsBackTheSameContent) {
    std::string text = SaveFileFormat::write(sample());
    auto read = SaveFileFormat::read(text);
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(*read, sample());
    // Twelve lines, each ended.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 12);
    EXPECT_EQ(text.back(), '\n');
}

TEST(SaveFileFormat, EveryCutOfTheTextIsRefused) {
    // Only the final line end may go missing; any shorter text lacks a value or a closing line.
    std::string text = SaveFileFormat::write(sample());
    // Tries lengths 0 to size - 2; the longest still lacks the last # of the closing #end#.
    // Writing length + 1 on the left avoids size() - 1, which would wrap round for an empty text.
    for (size_t length = 0; length + 1 < text.size(); ++length) {
        auto read = SaveFileFormat::read(std::string_view(text).substr(0, length));
        EXPECT_FALSE(read) << "a text cut after " << length << " characters was taken";
    }
    EXPECT_TRUE(SaveFileFormat::read(std::string_view(text).substr(0, text.size() - 1)));
}

// One way to damage the sample text: the first occurrence of from becomes to, and an empty to
// deletes it.
struct DamageCase {
    const char* name;
    std::string from;
    std::string to;
    const char* error_part;  // a piece of the error text
};

TEST(SaveFileFormat, DamagedTextsAreRefusedWithTheReason) {
    const std::string text = SaveFileFormat::write(sample());
    const DamageCase cases[] = {
        {"no count section", "#TotalLevelUnlock_mode1#\n7\n#end#\n", "", "no #TotalLevelUnlock_mode1#"},
        {"no star section", "#Hospital_levelStar#", "#Hospital_levelStars#", "no #Hospital_levelStar#"},
        {"count section without a value", "#TotalLevelUnlock_mode1#\n7\n", "#TotalLevelUnlock_mode1#\n", "no value line"},
        {"count that is not a number", "\n7\n", "\nseven\n", "line 2"},
        {"count past 32 bits", "\n7\n", "\n4294967296\n", "line 2"},
        {"unlock flag that is not a boolean", "True,True,True,", "True,Yes,True,", "line 5: value 1"},
        {"star value above 3", "\n0,1,2,3,", "\n0,1,2,4,", "star count"},
        {"star value below 0", "\n0,1,2,3,", "\n0,-1,2,3,", "star count"},
        {"item that is not a number", "\n-15,37,", "\n-15,3x7,", "line 11: value 1"},
        {"item boolean written as a number", ",703,False,True,", ",703,0,True,", "line 11: value 20"},
        {"item line one value short", "False,0,\n#end#\n", "False\n#end#\n", "holds 53 values"},
        {"item line with an empty last value", "False,0,\n#end#\n", "False,\n#end#\n", "value 53"},
        {"item section not closed", "False,0,\n#end#\n", "False,0,\n", "not closed"},
        {"marker misspelt", "#Hospital_levelData#", "#Hospital_levelDat#", "no #Hospital_levelData#"},
    };
    for (const auto& c : cases) {
        std::string damaged = replace_once(text, c.from, c.to);
        auto read = SaveFileFormat::read(damaged);
        // ASSERT rather than EXPECT, because the next line asks for error(), which a successful
        // read doesn't have.
        ASSERT_FALSE(read) << c.name << " was taken";
        EXPECT_NE(read.error().find(c.error_part), std::string::npos) << c.name << ": " << read.error();
    }

    // Sections are read in file order: the level flags moved behind the items hide the stars.
    const size_t flags_begin = text.find("#Hospital_levelData#");
    const size_t flags_end = text.find("#Hospital_levelStar#");
    // The slice runs up to the star marker, so it takes the flags' own #end# line along. The moved
    // section is complete in itself and only its position is wrong.
    const std::string flags = text.substr(flags_begin, flags_end - flags_begin);
    auto reordered = SaveFileFormat::read(replace_once(text, flags, "") + flags);
    ASSERT_FALSE(reordered);
    EXPECT_NE(reordered.error().find("no #Hospital_levelStar#"), std::string::npos) << reordered.error();
}

TEST(SaveFileFormat, ReaderToleratesOtherWritersHabits) {
    const std::string text = SaveFileFormat::write(sample());
    std::string crlf;
    for (char ch : text) crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);

    std::string lower_case = text;
    // The search is case-sensitive, so a replaced tRUE is not found again and the loop ends
    // although it resumes at the same position.
    for (auto at = lower_case.find("True"); at != std::string::npos; at = lower_case.find("True", at)) lower_case.replace(at, 4, "tRUE");

    const std::pair<const char*, std::string> cases[] = {
        {"\\r\\n line ends", crlf},
        {"booleans in any case", lower_case},
        {"spaces around values", replace_once(text, "\n-15,37,", "\n -15 , 37,")},
        {"text before and between sections", "header\n" + replace_once(text, "#end#\n#Hospital_levelData#", "#end#\nnote\n#Hospital_levelData#")},
        {"several value lines, the last counts", replace_once(text, "#TotalLevelUnlock_mode1#\n7\n", "#TotalLevelUnlock_mode1#\n3\n7\n")},
        {"more values than wanted", replace_once(text, "False,0,\n#end#\n", "False,0,99,\n#end#\n")},
        {"no final line end", text.substr(0, text.size() - 1)},
    };
    for (const auto& [name, variant] : cases) {
        auto read = SaveFileFormat::read(variant);
        ASSERT_TRUE(read) << name << ": " << read.error();
        EXPECT_EQ(*read, sample()) << name;
    }
}

// This lookup needs far less than read(): a lone count section is enough. In the second case the
// first two hashes enclose the marker and the third opens #end#, so "\r\n12\r\n" lies between and
// gives 12. "\n5" has no third hash after it and gives nothing.
TEST(SaveFileFormat, UnlockCountIsTheNumberBetweenTheSecondAndThirdHash) {
    const std::pair<std::string, std::optional<int>> cases[] = {
        {SaveFileFormat::write(sample()), 7},
        {"#TotalLevelUnlock_mode1#\r\n12\r\n#end#", 12},
        {"#TotalLevelUnlock_mode1#\nx\n#end#\n", std::nullopt},
        {"#TotalLevelUnlock_mode1#\n5", std::nullopt},
        {"", std::nullopt},
        {"no marks at all", std::nullopt},
    };
    for (const auto& [text, want] : cases) EXPECT_EQ(SaveFileFormat::unlock_count_of(text), want) << text;
}

TEST(SaveFileFormat, CloudBytesAreAsciiAndOtherCharactersBecomeQuestionMarks) {
    std::string text = SaveFileFormat::write(sample());
    EXPECT_EQ(SaveFileFormat::from_ascii(SaveFileFormat::to_ascii(text)), text);
    // Replacement goes byte by byte, not by character: é is the two UTF-8 bytes C3 A9 and becomes
    // two question marks in either direction.
    EXPECT_EQ(SaveFileFormat::from_ascii({'a', 0xC3, 0xA9, 'b'}), "a??b");
    EXPECT_EQ(SaveFileFormat::to_ascii("\xC3\xA9"), (std::vector<uint8_t>{'?', '?'}));
}

TEST(SaveFileFormat, ValuesParseAsTheFileWritesThem) {
    EXPECT_EQ(SaveFileFormat::parse_int(" 42\r"), 42);
    EXPECT_EQ(SaveFileFormat::parse_int("+7"), 7);
    EXPECT_EQ(SaveFileFormat::parse_int("-2147483648"), -2147483648);
    for (const char* bad : {"", " ", "+-1", "1.5", "0x10", "2147483648", "12a", "--1"})
        EXPECT_FALSE(SaveFileFormat::parse_int(bad)) << bad;
    // Compared with EXPECT_EQ because a result that holds false still counts as true in a
    // condition; EXPECT_FALSE, as used for the refused texts, checks that there is no value.
    EXPECT_EQ(SaveFileFormat::parse_bool("FALSE"), false);
    EXPECT_EQ(SaveFileFormat::parse_bool(" true "), true);
    for (const char* bad : {"", "1", "0", "yes", "Tru"}) EXPECT_FALSE(SaveFileFormat::parse_bool(bad)) << bad;
}

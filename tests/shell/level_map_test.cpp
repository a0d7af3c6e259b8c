// The level map's rules: which page and button a level has, the star pictures and the page
// the map opens on, including stored levels the map has no button for.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "shell/languages.h"
#include "shell/level_map.h"

namespace game {
namespace {

// Pages hold ten levels each, so level 10 is the last on page 1 and level 11 the first on page 2.
// The button's path names both the page and the level: level 27 gives "screen3/27", with the
// level's full number and not its place on the page.
TEST(LevelMapTest, EachLevelHasItsPageAndButton) {
    struct Case {
        int level;
        std::optional<int> page;
        const char* path;
    };
    // Both edges are covered: 50 is the last level with a button, while 51, 0 and -1 have no page
    // and an empty path.
    const Case cases[] = {{1, 1, "screen1/1"},   {10, 1, "screen1/10"}, {11, 2, "screen2/11"}, {27, 3, "screen3/27"},
                          {40, 4, "screen4/40"}, {41, 5, "screen5/41"}, {50, 5, "screen5/50"}, {51, std::nullopt, ""},
                          {0, std::nullopt, ""}, {-1, std::nullopt, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(LevelMap::page_of(c.level), c.page);
        EXPECT_EQ(LevelMap::button_path(c.level), c.path);
    }
}

// The digits after the six letters of "screen" must run to the end of the text, so "screen3a"
// gives no number. "screen12" still reads as 12 although levels stop at page 5: the name is
// parsed, not checked against the map.
TEST(LevelMapTest, PageNumbersAreReadFromTheSeventhCharacter) {
    EXPECT_EQ(LevelMap::page_number("screen3"), 3);
    EXPECT_EQ(LevelMap::page_number("screen12"), 12);
    for (const char* bad : {"", "screen", "screenx", "screen3a", "scr"}) EXPECT_EQ(LevelMap::page_number(bad), std::nullopt) << bad;
}

// Stars fill from the left: 2 stars give yellow, yellow, brown. A locked level stays grey even
// with 3 stars stored, so the unlock is decided before the count. For an unlocked level, a count
// outside 0 to 3 has no pictures.
TEST(LevelMapTest, StarPicturesFollowTheUnlockAndTheStars) {
    using S = StarPicture;
    using Row = std::array<S, 3>;
    EXPECT_EQ(LevelMap::star_pictures(false, 0), (Row{S::Grey, S::Grey, S::Grey}));
    EXPECT_EQ(LevelMap::star_pictures(false, 3), (Row{S::Grey, S::Grey, S::Grey}));
    EXPECT_EQ(LevelMap::star_pictures(true, 0), (Row{S::Brown, S::Brown, S::Brown}));
    EXPECT_EQ(LevelMap::star_pictures(true, 1), (Row{S::Yellow, S::Brown, S::Brown}));
    EXPECT_EQ(LevelMap::star_pictures(true, 2), (Row{S::Yellow, S::Yellow, S::Brown}));
    EXPECT_EQ(LevelMap::star_pictures(true, 3), (Row{S::Yellow, S::Yellow, S::Yellow}));
    EXPECT_EQ(LevelMap::star_pictures(true, 4), std::nullopt);
    EXPECT_EQ(LevelMap::star_pictures(true, -1), std::nullopt);
}

// A level with a button opens its own page, whatever was shown last: 12 after "screen4" still
// opens "screen2". Past the last level, the page shown last is kept, or "screen5" when there is
// none. Zero and negative levels open "screen1" even after "screen4".
TEST(LevelMapTest, TheMapOpensOnAPageForAnyStoredLevel) {
    struct Case {
        int level;
        const char* shown_last;
        const char* page;
    };
    const Case cases[] = {{12, "", "screen2"},        {12, "screen4", "screen2"}, {50, "", "screen5"},
                          {51, "", "screen5"},        {51, "screen3", "screen3"}, {1000, "screen1", "screen1"},
                          {0, "", "screen1"},         {-7, "screen4", "screen1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " after " + c.shown_last);
        EXPECT_EQ(LevelMap::opening_page(c.level, c.shown_last), c.page);
    }
}

// The lookup needs the exact stored value, so capitals, a trailing space or another spelling find
// nothing. "japenese" is the spelling that works; correcting it in one place alone would lose the
// text for stored settings.
TEST(LanguagesTest, OnlyTheNineStoredValuesHaveTexts) {
    const Languages::Texts texts = {"e", "f", "g", "s", "i", "p", "r", "j", "k"};
    EXPECT_EQ(Languages::text_for(texts, "english"), "e");
    EXPECT_EQ(Languages::text_for(texts, "japenese"), "j");
    EXPECT_EQ(Languages::text_for(texts, "korean"), "k");
    for (const char* other : {"japanese", "English", "french", "", "english "})
        EXPECT_EQ(Languages::text_for(texts, other), std::nullopt) << other;
}

}  // namespace
}  // namespace game

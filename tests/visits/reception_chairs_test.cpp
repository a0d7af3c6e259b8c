// The reception chairs: the first free chair is taken, a sitter's chair is found by name, and
// the count of free chairs stays between 0 and 5 whatever the list and the count said before.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "visits/reception_chairs.h"

namespace game {
namespace {

using Chairs = std::vector<std::string>;

// The chair list and the count belong to the test, and the object changes both in place, which is
// why the test reads them directly afterwards. The text "Null" marks a free chair. Chair numbers
// start at 1: x goes into list index 0 and gets 1, y skips the occupied index 1, goes into index 2
// and gets 3.
TEST(ReceptionChairs, TheFirstFreeChairIsTakenAndFoundAgainByItsSittersName) {
    Chairs chairs{"Null", "a", "Null", "b", "Null"};
    int free = 3;
    ReceptionChairs c(chairs, free);
    EXPECT_TRUE(c.has_free());
    EXPECT_EQ(c.take_first_free("x"), std::optional<int>(1));
    EXPECT_EQ(c.take_first_free("y"), std::optional<int>(3));
    EXPECT_EQ(free, 1);
    EXPECT_TRUE(c.holds("y"));
    EXPECT_TRUE(c.free_chair_of("x"));
    EXPECT_EQ(chairs, (Chairs{"Null", "a", "y", "b", "Null"}));
    EXPECT_EQ(free, 2);
    EXPECT_FALSE(c.free_chair_of("x")) << "x holds no chair any more";
    EXPECT_FALSE(c.free_chair_of("nobody"));
    EXPECT_EQ(free, 2);
    EXPECT_FALSE(c.holds("Null")) << "a free chair is nobody's";
    EXPECT_FALSE(c.free_chair_of("Null"));
}

// The starting count may disagree with the list on purpose; the limits must hold even then.
struct CountCase {
    Chairs chairs;
    int free_before;
    const char* action;  // "take" or "free"
    int free_after;
    const char* why;
};

TEST(ReceptionChairs, TheCountOfFreeChairsStaysBetweenZeroAndFive) {
    const CountCase cases[] = {
        {{"Null", "a", "b", "c", "d"}, 0, "take", 0, "never below 0"},
        {{"x", "Null", "Null", "Null", "Null"}, 5, "free", 5, "never above 5"},
        {{"x", "Null", "Null", "Null", "Null"}, 4, "free", 5, "a release counts one chair"},
        {{"Null", "a", "b", "c", "d"}, 1, "take", 0, "the last chair"},
    };
    // In the first row the list has one free chair while the count says 0: the take still
    // succeeds, so the list decides, and the count stays at 0 instead of reaching -1.
    for (const CountCase& k : cases) {
        Chairs chairs = k.chairs;
        int free = k.free_before;
        ReceptionChairs c(chairs, free);
        if (std::string(k.action) == "take") EXPECT_TRUE(c.take_first_free("x").has_value()) << k.why;
        else EXPECT_TRUE(c.free_chair_of("x")) << k.why;
        EXPECT_EQ(free, k.free_after) << k.why;
    }
    // With no "Null" left, a take returns an empty optional and leaves the count alone.
    Chairs full{"a", "b", "c", "d", "e"};
    int none = 0;
    ReceptionChairs c(full, none);
    EXPECT_FALSE(c.has_free());
    EXPECT_EQ(c.take_first_free("x"), std::nullopt);
    EXPECT_EQ(none, 0);
}

}  // namespace
}  // namespace game

// The ad server's reply read as network ids, and the build's whitelist over them.
#include <gtest/gtest.h>

#include "ads/reward_priority.h"

namespace {

using game::parse_reward_priority;
using game::remove_unlisted_ids;

TEST(RewardPriority, RepliesReadUpToTheirFirstPieceThatIsNoNumber) {
    struct Case {
        const char* body;
        std::vector<int> ids;
    } cases[] = {
        {"3#6#4", {3, 6, 4}},
        {"6#6#3", {6, 6, 3}},          // repeats stay
        {"4#x#6", {4}},                // a bad piece ends the list
        {"3##4", {3}},                 // so does an empty one
        {"", {}},                      // an empty body is one empty piece
        {"#3", {}},
        {"3#6#4\n", {3, 6, 4}},        // white space around the digits
        {" 3 #\t6\r\n# 4 ", {3, 6, 4}},
        {"+3#-4#06", {3, -4, 6}},      // a leading sign, leading zeros
        {"3#4 5#6", {3}},              // white space inside a number is not
        {"3#+-4", {3}},
        {"3#-", {3}},
        {"3#4x", {3}},
        {"2147483647#-2147483648", {2147483647, -2147483648}},
        {"3#2147483648#4", {3}},       // beyond 32 bits
        {"3#", {3}},                   // a trailing '#' leaves an empty last piece
    };
    for (const auto& c : cases) EXPECT_EQ(parse_reward_priority(c.body), c.ids) << '"' << c.body << '"';
}

TEST(RewardPriority, WhitelistKeepsTheServersOrderAndRepeats) {
    struct Case {
        std::vector<int> priority;
        std::vector<int> allowed;
        std::vector<int> kept;
    } cases[] = {
        {{3, 6, 4}, {3, 4, 6}, {3, 6, 4}},
        {{7, 6, 3}, {3, 4, 6}, {6, 3}},
        {{6, 6, 3}, {3, 4, 6}, {6, 6, 3}},
        {{7, 7, 5, 7}, {3, 4, 6}, {}},     // nothing allowed: the list is left empty
        {{5, 3, 5, 5, 4}, {3, 4}, {3, 4}},  // removals side by side
        {{3, 4, 6}, {3, 4, 6}, {3, 4, 6}},
        {{3, 4}, {}, {}},
    };
    for (auto& c : cases) {
        std::vector<int> list = c.priority;
        remove_unlisted_ids(list, c.allowed);
        EXPECT_EQ(list, c.kept) << ::testing::PrintToString(c.priority) << " over " << ::testing::PrintToString(c.allowed);
    }
}

}  // namespace

#include "level/counter_details_tables.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace game {
namespace {

// Stands for the settings store: a missing key reads 0. Remembers which keys were asked.
class UpgradeLevels {
public:
    std::map<std::string, int> values;
    // Holds keys in the order asked, repeats included, so a test can check how often a level was
    // read as well as which one.
    std::vector<std::string> asked;

    // The returned function captures this, so the object must outlive every use of it.
    CounterDetailsTables::UpgradeLevelLookup lookup() {
        return [this](const std::string& key) {
            // Recorded before the search, so a key that has no value still shows up in asked.
            asked.push_back(key);
            const auto it = values.find(key);
            return it == values.end() ? 0 : it->second;
        };
    }
};

// Uses EXPECT_TRUE because the ASSERT macros return without a value and so cannot be used in a
// function that returns a vector. After a refused query the list comes back empty and the caller's
// comparison fails as well.
std::vector<int> query(const CounterDetailsTables& table, const std::string& fn, UpgradeLevels& levels) {
    std::vector<int> out;
    EXPECT_TRUE(table.append_details(fn, levels.lookup(), out)) << fn;
    return out;
}

// A missing key reads 0, which matches no row of its own. The first hospital's Food1 then gives
// {3, 15, 0, 90}, the same row as level 4.
TEST(CounterDetails, AMissingLevelKeySelectsTheLastRow) {
    UpgradeLevels levels;
    EXPECT_EQ(query(CounterDetailsTables::hospital2(), "Food1_fn", levels), (std::vector<int>{3, 9, 0, 15}));
    EXPECT_EQ(query(CounterDetailsTables::hospital(), "Food1_fn", levels), (std::vector<int>{3, 15, 0, 90}));
    EXPECT_EQ(query(CounterDetailsTables::hospital2(), "room2_fn", levels), (std::vector<int>{0, 3}));
    // One read per query, in query order. The key is the hospital's prefix, the entry name without
    // _fn, then _upgrade.
    EXPECT_EQ(levels.asked,
              (std::vector<std::string>{"Hospital2Food1_upgrade", "HospitalFood1_upgrade", "Hospital2room2_upgrade"}));
}

struct RowCase {
    bool second_hospital;
    const char* fn;
    const char* key;  // settings key holding the level; empty: the entry takes no level
    // For an entry with an empty key this is never stored and appears only in the failure message.
    int level;
    // Items give four numbers with the price last. Rooms give two, a 0 and then a number that
    // depends on the level: room7 gives {0, 1} at level 1 and {0, 3} at level 4.
    std::vector<int> expected;
};

TEST(CounterDetails, RowsByItemLevelForBothHospitals) {
    const RowCase cases[] = {
        // Second hospital.
        {true, "Food1_fn", "Hospital2Food1_upgrade", 1, {1, 3, 0, 15}},
        {true, "Food1_fn", "Hospital2Food1_upgrade", 2, {2, 6, 0, 15}},
        {true, "Food2_fn", "Hospital2Food2_upgrade", 3, {3, 9, 0, 35}},
        {true, "Food3_fn", "Hospital2Food3_upgrade", 1, {1, 1, 5, 20}},
        {true, "Food3_fn", "Hospital2Food3_upgrade", 3, {2, 2, 3, 20}},  // two stages only
        {true, "Food4_fn", "Hospital2Food4_upgrade", 2, {2, 2, 3, 60}},
        {true, "Food5_fn", "Hospital2Food5_upgrade", 2, {2, 6, 0, 6}},
        {true, "Food10_fn", "Hospital2Food10_upgrade", 2, {2, 100, 0, 100}},
        {true, "Food5_fn", "Hospital2Food5_upgrade", 7, {3, 9, 0, 6}},  // unexpected level: last row
        {true, "Food111_fn", "", 2, {1, 1, 0, 100}},
        {true, "Food11_fn", "", 3, {1, 4, 0, 35}},
        {true, "Food33_fn", "", 1, {1, 4, 0, 70}},
        {true, "Food45_fn", "", 1, {1, 4, 0, 80}},
        {true, "Food46_fn", "", 1, {1, 4, 0, 50}},
        {true, "room1_fn", "Hospital2room1_upgrade", 1, {0, 1}},
        {true, "room4_fn", "Hospital2room4_upgrade", 2, {0, 2}},
        // First hospital.
        {false, "Food1_fn", "HospitalFood1_upgrade", 1, {1, 3, 0, 90}},
        {false, "Food1_fn", "HospitalFood1_upgrade", 3, {2, 9, 0, 90}},
        {false, "Food1_fn", "HospitalFood1_upgrade", 4, {3, 15, 0, 90}},
        {false, "Food2_fn", "HospitalFood2_upgrade", 2, {2, 6, 0, 60}},
        {false, "Food3_fn", "HospitalFood3_upgrade", 3, {2, 18, 0, 35}},
        {false, "Food3_fn", "HospitalFood3_upgrade", 4, {3, 30, 0, 35}},
        {false, "Food4_fn", "HospitalFood4_upgrade", 1, {1, 1, 5, 10}},
        {false, "Food4_fn", "HospitalFood4_upgrade", 2, {2, 4, 3, 10}},
        {false, "Food4_fn", "HospitalFood4_upgrade", 3, {3, 6, 2, 10}},
        {false, "Food5_fn", "HospitalFood5_upgrade", 1, {1, 3, 0, 35}},
        {false, "Food10_fn", "HospitalFood10_upgrade", 1, {1, 100, 0, 100}},
        {false, "room5_fn", "Hospitalroom5_upgrade", 2, {0, 2}},
        {false, "room7_fn", "Hospitalroom7_upgrade", 1, {0, 1}},
        {false, "room7_fn", "Hospitalroom7_upgrade", 4, {0, 3}},
    };
    for (const RowCase& c : cases) {
        // Fresh for each case, so asked holds only this query's reads and no level is left over
        // from an earlier case.
        UpgradeLevels levels;
        // Tests the first character: an empty key leaves the map empty.
        if (*c.key) levels.values[c.key] = c.level;
        const auto& table = c.second_hospital ? CounterDetailsTables::hospital2() : CounterDetailsTables::hospital();
        const std::string where = std::string(c.second_hospital ? "second " : "first ") + c.fn + " at " +
                                  std::to_string(c.level);
        EXPECT_EQ(query(table, c.fn, levels), c.expected) << where;
        // Every query reads the level afresh; entries without a level read none.
        EXPECT_EQ(levels.asked, *c.key ? std::vector<std::string>{c.key} : std::vector<std::string>{}) << where;
    }
}

// append_details adds to the end and keeps what is there, so Food1's four numbers stay in front of
// Food4's.
TEST(CounterDetails, TwoQueriesIntoOneListAppendEightElements) {
    UpgradeLevels levels;
    levels.values["Hospital2Food1_upgrade"] = 1;
    levels.values["Hospital2Food4_upgrade"] = 2;
    std::vector<int> out;
    ASSERT_TRUE(CounterDetailsTables::hospital2().append_details("Food1_fn", levels.lookup(), out));
    ASSERT_TRUE(CounterDetailsTables::hospital2().append_details("Food4_fn", levels.lookup(), out));
    EXPECT_EQ(out, (std::vector<int>{1, 3, 0, 15, 2, 2, 3, 60}));
}

// Levels 1, 2 and 3 give capacities 3, 4 and 5, and a missing key gives 5 like the last row. The
// doctor has no key of its own: it reads Hospital2player_upgrade, as Player_fn does.
TEST(CounterDetails, StaffGiveSpeedTextAndCartCapacityByCartLevel) {
    struct Case {
        bool second_hospital;
        const char* fn;
        const char* key;
        int level;  // 0: key missing
        const char* capacity;
    };
    const Case cases[] = {
        {true, "Player_fn", "Hospital2player_upgrade", 1, "3"},
        {true, "Player_fn", "Hospital2player_upgrade", 2, "4"},
        {true, "Player_fn", "Hospital2player_upgrade", 3, "5"},
        {true, "Player_fn", "Hospital2player_upgrade", 0, "5"},
        {true, "doctor_fn", "Hospital2player_upgrade", 2, "4"},
        {false, "Player_fn", "Hospitalplayer_upgrade", 1, "3"},
        {false, "Player_fn", "Hospitalplayer_upgrade", 2, "4"},
    };
    for (const Case& c : cases) {
        UpgradeLevels levels;
        // Level 0 is left out of the map so that the case really runs with a missing key.
        if (c.level != 0) levels.values[c.key] = c.level;
        const auto& table = c.second_hospital ? CounterDetailsTables::hospital2() : CounterDetailsTables::hospital();
        std::vector<std::string> out;
        ASSERT_TRUE(table.append_details(c.fn, levels.lookup(), out)) << c.fn;
        EXPECT_EQ(out, (std::vector<std::string>{"4.5", c.capacity})) << c.fn << " at " << c.level;
        // A single read serves the whole answer, although it has two elements.
        EXPECT_EQ(levels.asked, std::vector<std::string>{c.key});
    }
}

// Names must match exactly: Food1 lacks the suffix, player_fn differs in case and Player_fn_ has a
// character too many. The lists start with 42 and "kept", so clearing them would be noticed as
// well as appending.
TEST(CounterDetails, UnknownNamesAndListsOfTheWrongTypeAppendNothing) {
    UpgradeLevels levels;
    std::vector<int> numbers = {42};
    std::vector<std::string> texts = {"kept"};
    for (const char* fn : {"Food6_fn", "Food1", "room11_fn", "player_fn", "Player_fn_", "", "_fn"}) {
        EXPECT_FALSE(CounterDetailsTables::hospital2().append_details(fn, levels.lookup(), numbers)) << fn;
        EXPECT_FALSE(CounterDetailsTables::hospital2().append_details(fn, levels.lookup(), texts)) << fn;
    }
    // The first hospital has no doctor, no interior medicines and no bed.
    for (const char* fn : {"doctor_fn", "Food11_fn", "Food111_fn", "room8_fn"}) {
        EXPECT_FALSE(CounterDetailsTables::hospital().append_details(fn, levels.lookup(), texts)) << fn;
        EXPECT_FALSE(CounterDetailsTables::hospital().append_details(fn, levels.lookup(), numbers)) << fn;
    }
    // Staff answer in text, items and rooms in numbers.
    EXPECT_FALSE(CounterDetailsTables::hospital2().append_details("Player_fn", levels.lookup(), numbers));
    EXPECT_FALSE(CounterDetailsTables::hospital2().append_details("Food1_fn", levels.lookup(), texts));
    EXPECT_FALSE(CounterDetailsTables::hospital2().append_details("room1_fn", levels.lookup(), texts));
    EXPECT_EQ(numbers, std::vector<int>{42});
    EXPECT_EQ(texts, std::vector<std::string>{"kept"});
    // A refused query reads no level: the name and the list type are settled before the lookup is
    // called.
    EXPECT_TRUE(levels.asked.empty());
}

// The comparison includes the order, which is by character code. Digits come before the
// underscore, so Food111_fn precedes Food11_fn, and capitals come before small letters, so
// Player_fn precedes doctor_fn. A new entry has to be added here at its sorted place.
TEST(CounterDetails, EachHospitalHasExactlyItsEntries) {
    const std::vector<std::string> second = {
        "Food10_fn", "Food111_fn", "Food11_fn", "Food12_fn", "Food13_fn", "Food1_fn",  "Food21_fn", "Food22_fn",
        "Food23_fn", "Food24_fn",  "Food2_fn",  "Food31_fn", "Food32_fn", "Food33_fn", "Food34_fn", "Food35_fn",
        "Food3_fn",  "Food41_fn",  "Food42_fn", "Food43_fn", "Food44_fn", "Food45_fn", "Food46_fn", "Food4_fn",
        "Food5_fn",  "Player_fn",  "doctor_fn", "room1_fn",  "room2_fn",  "room3_fn",  "room4_fn"};
    const std::vector<std::string> first = {"Food10_fn", "Food1_fn", "Food2_fn", "Food3_fn", "Food4_fn",
                                            "Food5_fn",  "Player_fn", "room1_fn", "room2_fn", "room3_fn",
                                            "room4_fn",  "room5_fn", "room6_fn", "room7_fn"};
    EXPECT_EQ(CounterDetailsTables::hospital2().entry_names(), second);
    EXPECT_EQ(CounterDetailsTables::hospital().entry_names(), first);
}

TEST(CounterDetails, NoUpgradeLevelChangesAnItemsPrice) {
    // Pointers, because a braced list cannot hold references.
    for (const CounterDetailsTables* table : {&CounterDetailsTables::hospital(), &CounterDetailsTables::hospital2()}) {
        for (const std::string& fn : table->entry_names()) {
            // item_price takes the bare name, Food10 for Food10_fn. The cut relies on every entry
            // name ending in FN_SUFFIX.
            const std::string item = fn.substr(0, fn.size() - CounterDetailsTables::FN_SUFFIX.size());
            const auto price = table->item_price(item);
            if (!price) continue;  // rooms and staff
            // Runs from 0, what a missing key reads, to 5, above the highest level in the row
            // tests, so the fallback to the last row is covered too.
            for (int level = 0; level <= 5; ++level) {
                std::vector<int> out;
                ASSERT_TRUE(table->append_details(fn, [level](const std::string&) { return level; }, out));
                // The price is the fourth number; at() throws if an entry gives a shorter list.
                EXPECT_EQ(out.at(3), *price) << fn << " at " << level;
            }
        }
    }
    EXPECT_EQ(CounterDetailsTables::hospital2().item_price("room1"), std::nullopt);
    EXPECT_EQ(CounterDetailsTables::hospital2().item_price("Food9"), std::nullopt);
}

// Restores the C locale however the test ends.
class GermanLocale : public ::testing::Test {
protected:
    void SetUp() override {
        // Locale names differ between systems, so three spellings are tried. setlocale returns
        // null and changes nothing when a name is unknown.
        if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "de_DE.utf8") &&
            !std::setlocale(LC_ALL, "de_DE")) {
            GTEST_SKIP() << "no German locale installed";
        }
    }
    // The locale belongs to the whole process, so leaving it set would affect tests that run
    // later.
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(GermanLocale, SpeedTextReadsAs4Point5) {
    // The locale really uses a decimal comma, so a locale-bound parse would read 4.
    ASSERT_EQ(std::atof("4.5"), 4.0);
    UpgradeLevels levels;
    std::vector<std::string> out;
    ASSERT_TRUE(CounterDetailsTables::hospital2().append_details("Player_fn", levels.lookup(), out));
    ASSERT_EQ(out.at(0), "4.5");
    // 4.5 is exact in binary, so comparing floats with == is sound here. The lines below show that
    // the whole text must be a number: a comma, an empty text or a trailing character gives no
    // value.
    EXPECT_EQ(CounterDetailsTables::parse_speed(out.at(0)), 4.5f);
    EXPECT_EQ(CounterDetailsTables::parse_speed("4,5"), std::nullopt);
    EXPECT_EQ(CounterDetailsTables::parse_speed(""), std::nullopt);
    EXPECT_EQ(CounterDetailsTables::parse_speed("4.5x"), std::nullopt);
}

}  // namespace
}  // namespace game

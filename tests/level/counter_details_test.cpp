// The service-data query objects of both hospitals, as their callers use them: an entry found by
// its "_fn" name, its values appended to the caller's list, the item level read afresh from the
// settings store at every query.
#include "level/hospital2_counter_details.h"
#include "level/hospital_counter_details.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/settings_store.h"

namespace game {
namespace {

// Both query objects work against one in-memory store. GoogleTest builds a new fixture for each
// test, so stored levels and the objects' fields do not carry over from one test to the next.
class CounterDetailsQuery : public ::testing::Test {
protected:
    std::unique_ptr<engine::SettingsStore> prefs = engine::SettingsStore::in_memory();
    Hospital2_counter_details second;
    Hospital_counter_details first;

    // The casts are needed because the two classes are siblings and the conditional operator finds
    // no common type for them. A reference is returned so that a query changes the fixture's own
    // object, whose fields the tests then read.
    CounterDetails& table(bool second_hospital) {
        return second_hospital ? static_cast<CounterDetails&>(second) : static_cast<CounterDetails&>(first);
    }
    // Starts from an empty list each time, so the result holds this query's values alone.
    std::vector<int> query(bool second_hospital, const std::string& fn) {
        std::vector<int> list;
        EXPECT_TRUE(table(second_hospital).call_fn(fn, *prefs, list)) << fn;
        return list;
    }
};

struct Row {
    bool second_hospital;
    const char* fn;
    const char* key;  // settings key of the item level; null: the entry takes no level
    // Not used when key is null, except in the failure message.
    int level;
    std::vector<int> expected;
};

TEST_F(CounterDetailsQuery, RowsByItemLevelForBothHospitals) {
    const Row rows[] = {
        // A missing level key selects the last row.
        {true, "Food1_fn", nullptr, 0, {3, 9, 0, 15}},
        {false, "Food1_fn", nullptr, 0, {3, 15, 0, 90}},
        {true, "room2_fn", nullptr, 0, {0, 3}},
        // Second hospital.
        {true, "Food1_fn", "Hospital2Food1_upgrade", 1, {1, 3, 0, 15}},
        {true, "Food2_fn", "Hospital2Food2_upgrade", 2, {2, 6, 0, 35}},
        {true, "Food3_fn", "Hospital2Food3_upgrade", 1, {1, 1, 5, 20}},
        {true, "Food3_fn", "Hospital2Food3_upgrade", 3, {2, 2, 3, 20}},  // the machines have two stages
        {true, "Food4_fn", "Hospital2Food4_upgrade", 2, {2, 2, 3, 60}},
        {true, "Food5_fn", "Hospital2Food5_upgrade", 3, {3, 9, 0, 6}},
        {true, "Food5_fn", "Hospital2Food5_upgrade", 9, {3, 9, 0, 6}},  // any other level: the last row
        {true, "Food10_fn", "Hospital2Food10_upgrade", 1, {1, 100, 0, 100}},
        {true, "Food111_fn", nullptr, 0, {1, 1, 0, 100}},
        {true, "Food11_fn", nullptr, 0, {1, 4, 0, 35}},
        {true, "Food33_fn", nullptr, 0, {1, 4, 0, 70}},
        {true, "Food46_fn", nullptr, 0, {1, 4, 0, 50}},
        {true, "room1_fn", "Hospital2room1_upgrade", 1, {0, 1}},
        {true, "room4_fn", "Hospital2room4_upgrade", 2, {0, 2}},
        // First hospital.
        {false, "Food1_fn", "HospitalFood1_upgrade", 3, {2, 9, 0, 90}},
        {false, "Food1_fn", "HospitalFood1_upgrade", 4, {3, 15, 0, 90}},
        {false, "Food3_fn", "HospitalFood3_upgrade", 2, {2, 12, 0, 35}},
        {false, "Food4_fn", "HospitalFood4_upgrade", 1, {1, 1, 5, 10}},
        {false, "Food4_fn", "HospitalFood4_upgrade", 3, {3, 6, 2, 10}},
        {false, "Food5_fn", "HospitalFood5_upgrade", 2, {2, 6, 0, 35}},
        {false, "room7_fn", "Hospitalroom7_upgrade", 1, {0, 1}},
    };
    for (const Row& r : rows) {
        // Clears the previous row's level, so each result depends on its own row and rows with a
        // null key find nothing stored.
        prefs->delete_all();
        if (r.key) prefs->set_int(r.key, r.level);
        EXPECT_EQ(query(r.second_hospital, r.fn), r.expected) << r.fn << " at level " << r.level;
    }
}

// Each query also leaves its values in the object's fields, and a field the entry does not supply
// keeps its old value. The steps therefore build on each other and their order matters.
TEST_F(CounterDetailsQuery, TheFieldsKeepTheLastQuerysValues) {
    prefs->set_int("Hospital2Food3_upgrade", 3);
    // The returned list {2, 2, 3, 20} is ignored here; the same four numbers are expected in the
    // fields below, in that order.
    query(true, "Food3_fn");
    EXPECT_EQ(second.upgrade_value, 2);
    EXPECT_EQ(second.health_val, 2);
    EXPECT_EQ(second.waiting_time_in_sec, 3);
    EXPECT_EQ(second.food_price, 20);
    // A room hands its level over where the items keep their wait.
    prefs->set_int("Hospital2room3_upgrade", 2);
    query(true, "room3_fn");
    EXPECT_EQ(second.upgrade_value, 0);
    EXPECT_EQ(second.waiting_time_in_sec, 2);
    // Still Food3's price, since a room has none to give.
    EXPECT_EQ(second.food_price, 20);
    std::vector<std::string> staff;
    ASSERT_TRUE(second.call_fn("doctor_fn", *prefs, staff));
    EXPECT_EQ(second.Player_speed, 4.5f);
    // No cart level is stored, so the last row applies and the capacity is 5.
    EXPECT_EQ(second.player_cart_health, 5);
}

// call_fn appends and does not clear, so a caller can collect several entries in one list, four
// numbers for each item.
TEST_F(CounterDetailsQuery, TwoQueriesIntoOneListGiveEightElements) {
    prefs->set_int("Hospital2Food1_upgrade", 1);
    prefs->set_int("Hospital2Food4_upgrade", 2);
    std::vector<int> list;
    ASSERT_TRUE(second.call_fn("Food1_fn", *prefs, list));
    ASSERT_TRUE(second.call_fn("Food4_fn", *prefs, list));
    EXPECT_EQ(list, (std::vector<int>{1, 3, 0, 15, 2, 2, 3, 60}));
}

// Element 1 is the value kept in health_val. The same object answers both times, so a level
// remembered from the first query would give 3 again instead of 6.
TEST_F(CounterDetailsQuery, EveryQueryReadsTheItemLevelAgain) {
    prefs->set_int("Hospital2Food2_upgrade", 1);
    EXPECT_EQ(query(true, "Food2_fn")[1], 3);
    prefs->set_int("Hospital2Food2_upgrade", 2);  // an upgrade bought between levels
    EXPECT_EQ(query(true, "Food2_fn")[1], 6);
}

TEST_F(CounterDetailsQuery, PlayerFnGivesTheSpeedTextAndTheCartCapacityByCartLevel) {
    // Level 0 stands for a key that is not stored, which gives the capacity of level 3.
    const std::pair<int, const char*> levels[] = {{1, "3"}, {2, "4"}, {3, "5"}, {0, "5"}};
    for (const auto& [level, capacity] : levels) {
        prefs->delete_all();
        if (level) prefs->set_int("Hospital2player_upgrade", level);
        std::vector<std::string> list;
        ASSERT_TRUE(second.call_fn("Player_fn", *prefs, list));
        EXPECT_EQ(list, (std::vector<std::string>{"4.5", capacity})) << "cart level " << level;
        // Removes the second hospital's key, so the first hospital's answer can come only from its
        // own key or from the fallback.
        prefs->delete_all();
        if (level) prefs->set_int("Hospitalplayer_upgrade", level);
        // A second list, because call_fn would append to the first one.
        std::vector<std::string> first_list;
        ASSERT_TRUE(first.call_fn("Player_fn", *prefs, first_list));
        EXPECT_EQ(first_list, (std::vector<std::string>{"4.5", capacity})) << "first hospital, cart level " << level;
    }
    // Both staff entries of the second hospital read the nurse's cart level.
    prefs->set_int("Hospital2player_upgrade", 2);
    std::vector<std::string> doctor;
    ASSERT_TRUE(second.call_fn("doctor_fn", *prefs, doctor));
    EXPECT_EQ(doctor, (std::vector<std::string>{"4.5", "4"}));
}

// Covers unknown names and also known ones asked with the wrong list type: doctor_fn exists in the
// second hospital but answers only in text.
TEST_F(CounterDetailsQuery, AnUnknownNameDoesNothing) {
    // Gives food_price a known value, 6 from Food5's last row, so the check at the end can tell
    // whether a refused call changed it.
    query(true, "Food5_fn");
    const int price = second.food_price;
    for (const char* fn : {"Food9_fn", "room5_fn", "Food1", "doctor_fn", "", "Player"}) {
        // Starts with a 7, so both an append and a clear would show.
        std::vector<int> numbers{7};
        EXPECT_FALSE(second.call_fn(fn, *prefs, numbers)) << fn;
        EXPECT_EQ(numbers, std::vector<int>{7}) << fn;
    }
    // The first hospital has no doctor and no room above 7; staff entries answer in text only.
    std::vector<std::string> texts;
    EXPECT_FALSE(first.call_fn("doctor_fn", *prefs, texts));
    EXPECT_FALSE(second.call_fn("Food1_fn", *prefs, texts));
    std::vector<int> numbers;
    EXPECT_FALSE(first.call_fn("room8_fn", *prefs, numbers));
    EXPECT_FALSE(first.call_fn("Player_fn", *prefs, numbers));
    EXPECT_TRUE(texts.empty());
    EXPECT_TRUE(numbers.empty());
    EXPECT_EQ(second.food_price, price);
}

// The speed is written and read with a decimal point whatever the locale says.
class CounterDetailsUnderGermanLocale : public CounterDetailsQuery {
protected:
    // The base fixture sets itself up through member initialisers, so overriding SetUp without
    // calling the base version loses nothing.
    void SetUp() override {
        if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "de_DE.utf8") &&
            !std::setlocale(LC_ALL, "de_DE"))
            GTEST_SKIP() << "no German locale installed";
    }
    // Puts the process-wide locale back, also after a failed assertion in the test body.
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(CounterDetailsUnderGermanLocale, TheSpeedTextReadsAs4Point5) {
    ASSERT_EQ(std::atof("4.5"), 4.0) << "the locale must use a decimal comma for this test to mean anything";
    std::vector<std::string> list;
    ASSERT_TRUE(second.call_fn("Player_fn", *prefs, list));
    EXPECT_EQ(list.at(0), "4.5");
    // Player_speed is filled during call_fn, so this checks the object's own value under the
    // decimal-comma locale. The next line checks that a caller parsing the text gets the same
    // number.
    EXPECT_EQ(second.Player_speed, 4.5f);
    EXPECT_EQ(CounterDetailsTables::parse_speed(list.at(0)), 4.5f);
}

}  // namespace
}  // namespace game

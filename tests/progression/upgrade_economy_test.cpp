// The prices of the second hospital's upgrade screen against its level table: a player who
// earns exactly each level's coin target (the one-star mark) can buy every room on the visit
// it is offered, room 1's medicine when the notices ask for it (levels 3 and 6), and the whole
// upgrade tree by the end of the fifty levels, at a steady pace. Prices come from the scene
// file, as the game reads them; targets from the level table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "level/hospital2_level_table.h"
#include "progression/upgrade_traits.h"

namespace game::testing {
namespace {

using Json = nlohmann::json;

std::filesystem::path scene_file(const std::string& name) {
    const char* root = std::getenv("WARDSHIFT_ROOT");
    return std::filesystem::path(root ? root : WARDSHIFT_SOURCE_DIR) / "scenes" / (name + ".json");
}

struct Item {
    std::string name;
    std::vector<int> prices;  // of the steps from level 1, 2, ...
    int from_level = 1;       // the first visit at which it is on the screen
    int bought = 0;           // steps bought
    int last_bought_at = 0;   // the visit of the last step bought
    int first_wait = -1;      // levels the item stood on the screen before its first step was bought
};

struct Spot {
    int slot = 0;
    int price = 0;
    int level = 0;
};

void collect(const Json& o, std::map<int, Item>& items, std::vector<Spot>& spots) {
    for (const Json& c : o.value("components", Json::array())) {
        const std::string type = c.value("type", "");
        if (type == "Hospital2_upgrade_detail") {
            const std::string name = o.value("name", "");
            Item item;
            item.name = c.value("counter_name", "");
            item.prices = c.value("upgrade_amount_arr", std::vector<int>{});
            item.prices.resize(static_cast<std::size_t>(c.value("max_upgrade", 1) - 1));
            items[std::stoi(name.substr(7))] = item;
        } else if (type == "Hospital2_buy_rooms_script") {
            spots.push_back({c.value("counter_no", 0), c.value("amount", 10), c.value("RoomBuy_at_Level", 0)});
        }
    }
    for (const Json& child : o.value("children", Json::array())) collect(child, items, spots);
}

class SecondHospitalEconomy : public ::testing::Test {
protected:
    void SetUp() override {
        std::ifstream in(scene_file("Hospital_Mode2_Store"));
        ASSERT_TRUE(in) << "the upgrade scene file";
        const Json scene = Json::parse(in);
        for (const Json& root : scene["objects"]) collect(root, items, spots);
        ASSERT_EQ(items.size(), 14u);
        ASSERT_EQ(spots.size(), 3u);
        // Food counters come with their flags' levels; bought rooms with their spots.
        const auto& food = UpgradeTraits::hospital2().food_counters;
        for (const FoodCounterFlag& f : food) {
            const int slot = f.flag[std::string_view("Hospital2food").size()] - '0';
            items[slot].from_level = f.from_level;
        }
        for (const Spot& s : spots) items[s.slot].from_level = s.level;
    }

    static int target(int level) {
        return Hospital2LevelTable::level_details(level, false, [] { return 0.0; }).record.level_target;
    }

    std::map<int, Item> items;
    std::vector<Spot> spots;
};

// At each visit the player buys the room on offer, then room 1's medicine when its notice
// comes, then the cheapest step on offer as long as what is left still pays for the rooms and
// medicine due within the next six levels; then plays the level and earns its target.
TEST_F(SecondHospitalEconomy, APlayerWhoEarnsEachTargetAffordsTheTreeAtTheLevelsPace) {
    constexpr int SAVING_WINDOW = 6;
    const std::vector<std::pair<int, int>> medicine = {{3, *MedicinePrices::price("room1", 1)},
                                                       {6, *MedicinePrices::price("room1", 2)}};
    std::vector<int> medicine_bought_at(medicine.size(), 0);
    int wallet = 5000;  // the first run's coins
    std::vector<int> step_visits;

    for (int visit = 1; visit <= Hospital2LevelTable::LEVEL_COUNT + 1; ++visit) {
        for (const Spot& s : spots) {
            if (s.level != visit) continue;
            ASSERT_GE(wallet, s.price) << "the room of slot " << s.slot << " on its offer at level " << visit;
            wallet -= s.price;
        }
        for (std::size_t m = 0; m < medicine.size(); ++m) {
            if (!medicine_bought_at[m] && visit >= medicine[m].first && wallet >= medicine[m].second) {
                wallet -= medicine[m].second;
                medicine_bought_at[m] = visit;
            }
        }
        int reserve = 0;
        for (const Spot& s : spots)
            if (s.level > visit && s.level <= visit + SAVING_WINDOW) reserve += s.price;
        for (std::size_t m = 0; m < medicine.size(); ++m)
            if (!medicine_bought_at[m] && medicine[m].first > visit && medicine[m].first <= visit + SAVING_WINDOW)
                reserve += medicine[m].second;
        for (;;) {
            Item* cheapest = nullptr;
            for (auto& [slot, item] : items) {
                if (item.from_level > visit || item.bought >= static_cast<int>(item.prices.size())) continue;
                if (!cheapest || item.prices[item.bought] < cheapest->prices[cheapest->bought]) cheapest = &item;
            }
            if (!cheapest || wallet - cheapest->prices[cheapest->bought] < reserve) break;
            wallet -= cheapest->prices[cheapest->bought];
            if (cheapest->bought == 0) cheapest->first_wait = visit - cheapest->from_level;
            ++cheapest->bought;
            cheapest->last_bought_at = visit;
            step_visits.push_back(visit);
        }
        if (visit <= Hospital2LevelTable::LEVEL_COUNT) wallet += target(visit);
    }

    EXPECT_EQ(medicine_bought_at[0], 3) << "room 1's first medicine when its notice comes";
    EXPECT_EQ(medicine_bought_at[1], 6) << "and its second";
    for (const auto& [slot, item] : items) {
        EXPECT_EQ(item.bought, static_cast<int>(item.prices.size()))
            << item.name << ": the whole tree by the end of the fifty levels";
        EXPECT_LE(item.last_bought_at, Hospital2LevelTable::LEVEL_COUNT + 1) << item.name;
    }
    // A steady pace: the tree is neither bought out early nor left for the end, and every new
    // item gets its first step within a third of the levels of coming to the screen.
    const auto bought_by = [&](int level) {
        return std::count_if(step_visits.begin(), step_visits.end(), [level](int v) { return v <= level; });
    };
    const double share_by_half = static_cast<double>(bought_by(25)) / static_cast<double>(step_visits.size());
    EXPECT_GT(share_by_half, 0.3);
    EXPECT_LT(share_by_half, 0.7);
    EXPECT_LT(bought_by(5), static_cast<long>(step_visits.size()) / 4) << "the first coins do not buy the tree out";
    for (const auto& [slot, item] : items) {
        EXPECT_LE(item.first_wait, 17) << item.name;
    }
}

}  // namespace
}  // namespace game::testing

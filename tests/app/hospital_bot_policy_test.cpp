// The bot in the first hospital: with counters stocked well enough, every patient of a level is
// served and pays, whatever errand its visit takes (a companion's request on a sofa, the X-ray
// room, soup from the machine, a wheelchair patient pushed to its room and out again, the
// garbage of used medicines taken to the dustbin, luggage fetched from the trolley carpet), and
// the bot's taps show it ran that errand as a player taps it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "first_hospital_level.h"
#include "level/hospital_customer_manager.h"

namespace {

using app::AutoPlayer;
using first_hospital::LevelRun;
using Manager = game::Hospital_customer_manager;

struct ErrandCase {
    int level;
    uint64_t seed;
    bool upgraded;
    int patients;  // the level's patients, by its row of the level table
    const char* errand;
    // Taps the errand takes: each aims at an object whose path holds this, at least `times` times.
    std::vector<std::pair<std::string, int>> taps;
};

int taps_at(const AutoPlayer& bot, const std::string& path) {
    return static_cast<int>(std::count_if(bot.taps().begin(), bot.taps().end(),
                                          [&](const AutoPlayer::Tap& t) { return t.target.find(path) != std::string::npos; }));
}

class HospitalBotErrands : public ::testing::TestWithParam<ErrandCase> {};

TEST_P(HospitalBotErrands, EveryPatientIsServedAndPays) {
    const ErrandCase c = GetParam();
    LevelRun run(c.level, c.seed, AutoPlayer::Policy::Smart, c.upgraded ? LevelRun::Upgrades::All : LevelRun::Upgrades::None);
    const int lost_before = Manager::customer_lost;
    EXPECT_TRUE(run.play(900)) << "level " << c.level << ": no result";
    EXPECT_EQ(Manager::customer_total, c.patients);
    EXPECT_EQ(Manager::customer_served, c.patients) << c.errand;
    EXPECT_EQ(Manager::customer_lost - lost_before, 0) << c.errand;
    for (const auto& [path, times] : c.taps) EXPECT_GE(taps_at(run.bot(), path), times) << c.errand << ": " << path;
}

INSTANTIATE_TEST_SUITE_P(
    Levels, HospitalBotErrands,
    ::testing::Values(
        // The first walk-in given its room brings its bag: fetched from the carpet, then brought.
        ErrandCase{2, 1, false, 3, "luggage from the trolley carpet", {{"trolly_on_carpet/lugg", 1}, {"rooms/room1", 2}}},
        ErrandCase{13, 2, false, 6, "couples, their companions served on a sofa", {{"sofa/sofa3", 2}}},
        ErrandCase{19, 5, false, 10, "the X-ray room serves by itself", {{"rooms/room19", 1}}},
        // Started, then taken once ready.
        ErrandCase{21, 5, true, 9, "soup from the machine", {{"floor_Counters/Food4", 2}}},
        // The used glucose drips, injections and medicines leave garbage in the cart.
        ErrandCase{15, 3, true, 7, "garbage to the dustbin", {{"dust32", 3}}},
        // Sent to the wheelchair room, pushed to its room, fetched from it.
        ErrandCase{25, 1, true, 11, "a wheelchair patient", {{"rooms/room7", 2}}}),
    [](const auto& info) { return "level" + std::to_string(info.param.level); });

}  // namespace

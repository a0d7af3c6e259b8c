// What the nurse does at a counter's stop in each hospital, by what she finds there.
#include <gtest/gtest.h>

#include <vector>

#include "staff/nurse_pick_rules.h"

namespace game {
namespace {

// One row of the table: a situation at a counter and the outcome expected in each hospital. The
// test copies the inputs into a `PickSituation` and puts the same one to both rule functions. The
// second hospital's outcome comes first in a row.
struct PickCase {
    const char* station;
    bool full;
    int servings;
    bool ready;    // first hospital's coffee
    bool working;  // second hospital's machine
    PickOutcome second, first;
};

TEST(NursePickRulesTest, OutcomesByHospital) {
    using O = PickOutcome;
    // Rows differ in few inputs so that each shows what decides. With Food4, a full cart and one
    // serving, turning `ready` on moves the first hospital from StartMachine to HandsFull, while
    // the second stays at HandsFull.
    const std::vector<PickCase> cases = {
        {"Food1", false, 2, false, false, O::Take, O::Take},
        {"Food1", false, 0, false, false, O::Nothing, O::Nothing},
        {"Food1", true, 2, false, false, O::HandsFull, O::HandsFull},
        {"Food3", false, 0, false, false, O::StartMachine, O::Nothing},  // only the second has a microwave
        {"Food3", false, 0, false, true, O::Nothing, O::Nothing},        // already working
        {"Food4", true, 0, false, false, O::StartMachine, O::StartMachine},
        {"Food4", true, 1, false, false, O::HandsFull, O::StartMachine},
        {"Food4", true, 1, true, false, O::HandsFull, O::HandsFull},
        {"Food4", false, 1, true, false, O::Take, O::TakeKeepCounter},
        {"Food4", false, 1, false, false, O::Take, O::SoundAndStartMachine},
        {"Food5", false, 3, false, false, O::Take, O::TakeKeepCounter},
        {"Food5", true, 3, false, false, O::HandsFull, O::HandsFull},
    };
    for (const PickCase& c : cases) {
        // Made anew for each row, so no input carries over.
        PickSituation s;
        s.station = c.station;
        s.cart_full = c.full;
        s.servings = c.servings;
        s.coffee_ready = c.ready;
        s.machine_working = c.working;
        // EXPECT lets the remaining rows run after a mismatch.
        EXPECT_EQ(NursePickRules::hospital2(s), c.second) << c.station << " full " << c.full << " servings " << c.servings;
        EXPECT_EQ(NursePickRules::hospital(s), c.first) << c.station << " full " << c.full << " servings " << c.servings;
    }
}

}  // namespace
}  // namespace game

// NursePickRules: what the nurse does at a counter's stop, by hospital, as a plain decision over
// what she finds there (cart full or not, servings on the counter, the coffee machine ready or
// brewing). The second hospital's walker follows hospital2(); the first hospital's rules are
// hospital() for its walker to apply: it takes coffee only when it is ready (the pick sound
// plays even when it is not) and its newspaper counter never runs out.
#pragma once

#include <string_view>

namespace game {

enum class PickOutcome {
    Take,             // one serving into the cart, one off the counter, the pick sound
    TakeKeepCounter,  // into the cart with the pick sound; the counter keeps its servings
    StartMachine,     // the counter's machine starts its refill; nothing taken
    SoundAndStartMachine,  // the pick sound, nothing taken, the coffee machine starts
    HandsFull,        // the hands-full bubble; nothing taken
    Nothing,
};

struct PickSituation {
    std::string_view station;  // "Food1" ...
    bool cart_full = false;
    int servings = 0;             // the counter's `health`
    bool coffee_ready = false;    // first hospital: the machine's `iscoffee_ready`
    bool machine_working = false; // second hospital: the machine's `isworking`
};

class NursePickRules {
public:
    static PickOutcome hospital2(const PickSituation& s);
    static PickOutcome hospital(const PickSituation& s);
};

}  // namespace game

#include "staff/nurse_pick_rules.h"

namespace game {

namespace {

bool has_machine(std::string_view station) { return station == "Food4" || station == "Food3"; }

// The second hospital's machine step: a counter that still holds servings means hands full;
// an idle machine starts; one already working does nothing.
PickOutcome machine_step(const PickSituation& s) {
    if (s.servings > 0) return PickOutcome::HandsFull;
    return s.machine_working ? PickOutcome::Nothing : PickOutcome::StartMachine;
}

}  // namespace

PickOutcome NursePickRules::hospital2(const PickSituation& s) {
    if (!s.cart_full) {
        if (s.servings > 0) return PickOutcome::Take;
        return has_machine(s.station) ? machine_step(s) : PickOutcome::Nothing;
    }
    return has_machine(s.station) ? machine_step(s) : PickOutcome::HandsFull;
}

PickOutcome NursePickRules::hospital(const PickSituation& s) {
    if (s.cart_full) {
        if (s.station == "Food4" && !s.coffee_ready) return PickOutcome::StartMachine;
        return PickOutcome::HandsFull;
    }
    if (s.servings <= 0) return PickOutcome::Nothing;
    if (s.station == "Food4") return s.coffee_ready ? PickOutcome::TakeKeepCounter : PickOutcome::SoundAndStartMachine;
    if (s.station == "Food5") return PickOutcome::TakeKeepCounter;
    return PickOutcome::Take;
}

}  // namespace game

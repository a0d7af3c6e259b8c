// Hospital_Collectmoney: the first hospital's cash desk (see CollectmoneyCore for what both
// hospitals' desks share). The hospital has no room interiors, so the desk is always open; its
// receptionist's idle state is "rec_ideal", and the cart tutorial step is the in-level screen's
// own (`Tutorial_for_Cart`, answered on "UI Root" beside the screen).
#pragma once

#include "level/collectmoney_core.h"
#include "level/hospital_customer_manager.h"

namespace game {

class Hospital_Collectmoney final : public CollectmoneyCore<HospitalCashDeskTraits> {
    WS_COMPONENT(Hospital_Collectmoney)
public:
    static constexpr const char* LEVEL_SCREEN_OBJECT = "UI Root";

    static void declare(engine::TypeBuilder<Hospital_Collectmoney>& t) { declare_table(t); }

    // Hands the cart step to the in-level screen's object; nothing when it is missing.
    void Tutorial_for_Cart() override;
};

}  // namespace game

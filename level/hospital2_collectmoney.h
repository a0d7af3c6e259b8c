// Hospital2_Collectmoney: the second hospital's cash desk (see CollectmoneyCore for what both
// hospitals' desks share). It takes no payment while a room interior is open, and its cart
// tutorial step stops time and shows "tut_12".
#pragma once

#include "level/collectmoney_core.h"
#include "level/hospital2_customer_manager.h"

namespace game {

class Hospital2_Collectmoney final : public CollectmoneyCore<Hospital2CashDeskTraits> {
    WS_COMPONENT(Hospital2_Collectmoney)
public:
    static void declare(engine::TypeBuilder<Hospital2_Collectmoney>& t) { declare_table(t); }

    // The first level's tutorial step on the nurse's cart: time stops and "tut_12" shows.
    void Tutorial_for_Cart() override;

protected:
    bool closed(const Hospital2_customer_manager& manager) const override { return manager.is_interior; }
};

}  // namespace game

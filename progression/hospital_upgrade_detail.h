// Hospital_upgrade_detail: an upgrade item of the first hospital's upgrade screen, the object
// "counter" + N under "all_counters"; its stored level is kept within its top. The rules
// are UpgradeDetail's; its countdowns are those of Hospital_store on "Engine".
#pragma once

#include "progression/upgrade_detail.h"

namespace game {

class Hospital_upgrade_detail : public UpgradeDetail {
    WS_COMPONENT(Hospital_upgrade_detail)
public:
    Hospital_upgrade_detail() : UpgradeDetail(UpgradeTraits::hospital()) {}
    static void declare(engine::TypeBuilder<Hospital_upgrade_detail>& t);

protected:
    std::optional<int> keeper_countdown() const override;
};

}  // namespace game

// Hospital2_upgrade_detail: an upgrade item of the second hospital's upgrade screen, the object
// "counter" + N under "all_counters"; a room item also carries its medicine level. The rules
// are UpgradeDetail's; its countdowns are those of Hospital2_store on "Engine".
#pragma once

#include "progression/upgrade_detail.h"

namespace game {

class Hospital2_upgrade_detail : public UpgradeDetail {
    WS_COMPONENT(Hospital2_upgrade_detail)
public:
    Hospital2_upgrade_detail() : UpgradeDetail(UpgradeTraits::hospital2()) {}
    static void declare(engine::TypeBuilder<Hospital2_upgrade_detail>& t);

protected:
    std::optional<int> keeper_countdown() const override;
};

}  // namespace game

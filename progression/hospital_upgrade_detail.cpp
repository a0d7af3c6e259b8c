/*
 * Connects the first hospital's upgrade items to the countdowns that Hospital_store keeps, through
 * the one hook UpgradeDetail leaves open.
 */
#include "progression/hospital_upgrade_detail.h"

#include "progression/hospital_store.h"

namespace game {

void Hospital_upgrade_detail::declare(engine::TypeBuilder<Hospital_upgrade_detail>& t) { t.inherit<UpgradeDetail>(); }

std::optional<int> Hospital_upgrade_detail::keeper_countdown() const { return countdown_of<Hospital_store>(); }

WS_REGISTER_COMPONENT(Hospital_upgrade_detail)

}  // namespace game

/*
 * Registers the second hospital's upgrade item, adding current_medi_upgrade to the inherited
 * fields, and takes its countdown from Hospital2_store through the base's countdown_of.
 */
#include "progression/hospital2_upgrade_detail.h"

#include "progression/hospital2_store.h"

namespace game {

void Hospital2_upgrade_detail::declare(engine::TypeBuilder<Hospital2_upgrade_detail>& t) {
    t.inherit<UpgradeDetail>().field("current_medi_upgrade", &Hospital2_upgrade_detail::current_medi_upgrade);
}

std::optional<int> Hospital2_upgrade_detail::keeper_countdown() const { return countdown_of<Hospital2_store>(); }

WS_REGISTER_COMPONENT(Hospital2_upgrade_detail)

}  // namespace game

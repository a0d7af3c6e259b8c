// Hospital2_dec_upgrade: a decoration of the second hospital's level scene, showing the look of its
// item's level "Hospital2" + name + "_upgrade" (see DecorationLook).
#pragma once

#include "progression/decoration_look.h"

namespace game {

class Hospital2_dec_upgrade : public DecorationLook {
    WS_COMPONENT(Hospital2_dec_upgrade)
public:
    Hospital2_dec_upgrade() : DecorationLook(UpgradeTraits::hospital2()) {}
    static void declare(engine::TypeBuilder<Hospital2_dec_upgrade>& t) { t.inherit<DecorationLook>(); }
};

}  // namespace game

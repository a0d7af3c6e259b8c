// Hospital_dec_upgrade: a decoration of the first hospital's level scene, showing the look of its
// item's level "Hospital" + name + "_upgrade" (see DecorationLook).
#pragma once

#include "progression/decoration_look.h"

namespace game {

class Hospital_dec_upgrade : public DecorationLook {
    WS_COMPONENT(Hospital_dec_upgrade)
public:
    Hospital_dec_upgrade() : DecorationLook(UpgradeTraits::hospital()) {}
    static void declare(engine::TypeBuilder<Hospital_dec_upgrade>& t) { t.inherit<DecorationLook>(); }
};

}  // namespace game

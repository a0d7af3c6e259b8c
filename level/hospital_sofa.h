// Hospital_sofa: one of the two request sofas "sofa30" and "sofa31" of the first hospital's
// floor (see SofaCore; the first hospital's sofa has no tutorial step of its own).
#pragma once

#include "level/hospital_player.h"
#include "level/sofa_core.h"

namespace game {

class Hospital_sofa final : public SofaCore<HospitalSofaTraits> {
    WS_COMPONENT(Hospital_sofa)
public:
    static void declare(engine::TypeBuilder<Hospital_sofa>& t) { declare_fields(t); }
};

}  // namespace game

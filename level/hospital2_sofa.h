// Hospital2_sofa: one of the two request sofas "sofa30" and "sofa31" of the second hospital's
// floor (see SofaCore for what both hospitals' sofas share). In the first level's tutorial a
// tap also ends the step that points at the sofas and lets time run again.
#pragma once

#include "level/hospital2_player.h"
#include "level/sofa_core.h"

namespace game {

class Hospital2_sofa final : public SofaCore<Hospital2SofaTraits> {
    WS_COMPONENT(Hospital2_sofa)
public:
    static void declare(engine::TypeBuilder<Hospital2_sofa>& t) { declare_fields(t); }

protected:
    void on_queued() override;
};

}  // namespace game

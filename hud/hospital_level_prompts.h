// HospitalLevelPrompts: the first hospital's level prompts on "UI Root" (see LevelPrompts).
#pragma once

#include "hud/level_prompts.h"

namespace game {

class HospitalLevelPrompts : public LevelPrompts<HospitalPromptTraits> {
    WS_COMPONENT(HospitalLevelPrompts)
public:
    static void declare(engine::TypeBuilder<HospitalLevelPrompts>& t) { t.inherit<LevelPrompts<HospitalPromptTraits>>(); }
};

}  // namespace game

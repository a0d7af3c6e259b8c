// Hospital2LevelPrompts: the second hospital's level prompts on "UI Root" (see LevelPrompts).
#pragma once

#include "hud/level_prompts.h"

namespace game {

class Hospital2LevelPrompts : public LevelPrompts<Hospital2PromptTraits> {
    WS_COMPONENT(Hospital2LevelPrompts)
public:
    static void declare(engine::TypeBuilder<Hospital2LevelPrompts>& t) { t.inherit<LevelPrompts<Hospital2PromptTraits>>(); }
};

}  // namespace game

/*
 * Registers the component; its behaviour comes from the shared LevelPrompts template.
 */
#include "hud/hospital_level_prompts.h"

namespace game {

WS_REGISTER_COMPONENT(HospitalLevelPrompts)

}  // namespace game

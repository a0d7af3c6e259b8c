/*
 * Registers the component with the engine; its behaviour comes from DecorationLook.
 */
#include "progression/hospital2_dec_upgrade.h"

namespace game {

WS_REGISTER_COMPONENT(Hospital2_dec_upgrade)

}  // namespace game

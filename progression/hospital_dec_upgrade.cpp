/*
 * Registers the first hospital's decoration, whose behaviour comes entirely from DecorationLook.
 */
#include "progression/hospital_dec_upgrade.h"

namespace game {

WS_REGISTER_COMPONENT(Hospital_dec_upgrade)

}  // namespace game

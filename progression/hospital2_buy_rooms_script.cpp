/*
 * Registers the component with the engine; its behaviour comes from RoomPurchase.
 */
#include "progression/hospital2_buy_rooms_script.h"

namespace game {

WS_REGISTER_COMPONENT(Hospital2_buy_rooms_script)

}  // namespace game

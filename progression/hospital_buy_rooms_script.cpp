/*
 * Registers the first hospital's room purchase, whose behaviour comes entirely from RoomPurchase.
 */
#include "progression/hospital_buy_rooms_script.h"

namespace game {

WS_REGISTER_COMPONENT(Hospital_buy_rooms_script)

}  // namespace game

/*
 * Forwards the cart tutorial call as a message of the same name, without needing the receiver's
 * type.
 */
#include "level/hospital_collectmoney.h"

#include "engine/object.h"
#include "engine/world.h"

namespace game {

void Hospital_Collectmoney::Tutorial_for_Cart() {
    if (engine::Object* screen = world().find(LEVEL_SCREEN_OBJECT)) screen->send_message("Tutorial_for_Cart");
}

WS_REGISTER_COMPONENT(Hospital_Collectmoney)

}  // namespace game

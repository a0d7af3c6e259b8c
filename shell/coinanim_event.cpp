/*
 * Destroys the coin's own object when its animation calls for it.
 */
#include "shell/coinanim_event.h"

#include "engine/world.h"

namespace game {

void coinanim_event::destroy_coin() { world().destroy(&object()); }

WS_REGISTER_COMPONENT(coinanim_event)

}  // namespace game

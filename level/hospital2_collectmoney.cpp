/*
 * Supplies the cash desk's own cart tutorial step and registers the desk.
 */
#include "level/hospital2_collectmoney.h"

#include "engine/world.h"

namespace game {

namespace {

constexpr const char* CART_TUTORIAL_STEP = "tut_12";

}  // namespace

void Hospital2_Collectmoney::Tutorial_for_Cart() {
    // A scale of 0 stops game time; this method does not restore it.
    world().time().time_scale = 0.0f;
    show_tutorial_step(CART_TUTORIAL_STEP, true);
}

WS_REGISTER_COMPONENT(Hospital2_Collectmoney)

}  // namespace game

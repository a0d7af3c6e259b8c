/*
 * Moves its object in a straight line at constant speed towards a target looked up once at start,
 * and destroys it on arrival.
 */
#include "shell/new_coin_anim.h"

#include <cmath>

#include "engine/object.h"
#include "engine/world.h"

namespace game {

void newCoinAnim::start() {
    isCoinMove = true;
    target = engine::ObjectRef(world().find(TARGET_PATH));
}

void newCoinAnim::update() {
    if (!isCoinMove || !target) return;
    engine::Vec3 here = object().position();
    engine::Vec3 goal = target->position();
    engine::Vec3 gap{goal.x - here.x, goal.y - here.y, goal.z - here.z};
    float distance = std::sqrt(gap.x * gap.x + gap.y * gap.y + gap.z * gap.z);
    float stride = COIN_SPEED * static_cast<float>(world().time().delta);
    // Testing arrival first prevents overshooting and keeps a zero distance out of the division
    // below. With a frame of 0.02 s the stride is 12 * 0.02 = 0.24, so a coin 0.2 away lands now.
    if (distance <= stride) {
        object().set_position(goal);
        isCoinMove = false;
        world().destroy(&object());
        return;
    }
    float k = stride / distance;
    object().set_position({here.x + gap.x * k, here.y + gap.y * k, here.z + gap.z * k});
}

WS_REGISTER_COMPONENT(newCoinAnim)

}  // namespace game

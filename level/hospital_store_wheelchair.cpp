/*
 * Sets the chair's visibility once, at start: level 24 hides it, level 25 shows it.
 */
#include "level/hospital_store_wheelchair.h"

#include "engine/object.h"
#include "shell/home_script.h"

namespace game {

void Hospital_Store_wheelchair::start() {
    if (engine::Object* chair = WheelChair.get()) chair->set_active(home_script::mode1_level_no >= FIRST_LEVEL_SHOWN);
}

WS_REGISTER_COMPONENT(Hospital_Store_wheelchair)

}  // namespace game

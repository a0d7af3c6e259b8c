#include "level/hospital_collectmoney.h"

#include "engine/object.h"
#include "engine/world.h"

namespace game {

void Hospital_Collectmoney::Tutorial_for_Cart() {
    engine::Object* screen = world().find(LEVEL_SCREEN_OBJECT);
    if (engine::Component* ui = screen ? screen->get_component(LEVEL_SCREEN_TYPE) : nullptr) ui->call("Tutorial_for_Cart");
}

WS_REGISTER_COMPONENT(Hospital_Collectmoney)

}  // namespace game

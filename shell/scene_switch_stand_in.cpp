#include "shell/scene_switch_stand_in.h"

#include "engine/log.h"
#include "engine/world.h"
#include "shell/loading_script.h"
#include "shell/tarvex_engine.h"

namespace game {

void SceneSwitchStandIn::start() {
    if (loadingScript::instance.get()) return;
    std::string target = tarvex_engine::scene_load_name;
    // The request is taken here, so a bar that appears later does not run it a second time.
    tarvex_engine::scene_load_name.clear();
    loadingScript::loading_bar_anim = false;
    if (target.empty()) {
        engine::log("transition scene without a loading bar or a scene to open");
        return;
    }
    engine::log("no loading bar: opening \"" + target + "\" directly");
    world().load_scene(target);
}

WS_REGISTER_COMPONENT(SceneSwitchStandIn)

}  // namespace game

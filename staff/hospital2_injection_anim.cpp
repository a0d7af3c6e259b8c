/*
 * Empties the syringe picture and then reports to the blood-pressure game. Injection_start
 * launches a routine that raises the sound flag, lowers the fill once a frame by smoothed time,
 * and calls InjectionDone on the direct parent when nothing is left.
 */
#include "staff/hospital2_injection_anim.h"

#include <algorithm>

#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "shell/sound_handler.h"
#include "staff/hospital2_bp_minigame4.h"

namespace game {

void Hospital2_Injection_Anim::declare(engine::TypeBuilder<Hospital2_Injection_Anim>& t) {
    using Self = Hospital2_Injection_Anim;
    t.field("injection", &Self::injection)
        .method("Injection_start", &Self::Injection_start)
        .routine("start_inject", &Self::start_inject);
}

void Hospital2_Injection_Anim::Injection_start() { start_routine("start_inject"); }

engine::Routine Hospital2_Injection_Anim::start_inject() {
    SoundHandler::is_bp_injection_use = true;
    float level = 1;
    while (level > 0) {
        // A step may overshoot: 0.01 left minus 0.02 gives -0.01, which ends the loop while the
        // clamp keeps the drawn fill at 0.
        level -= static_cast<float>(world().time().smooth_delta / EMPTY_TIME);
        if (engine::Object* contents = injection.get())
            if (auto* s = contents->get_component<engine::Sprite>()) s->set_fill_amount(std::clamp(level, 0.0f, 1.0f));
        co_await engine::next_frame();
    }
    engine::Object* panel = object().parent();
    if (auto* game = panel ? panel->get_component<Hospital2_BP_minigame4>() : nullptr) game->InjectionDone();
}

WS_REGISTER_COMPONENT(Hospital2_Injection_Anim)

}  // namespace game

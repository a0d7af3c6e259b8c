/*
 * Runs the first hospital's own tutorial steps with the shared advance, collider and time helpers.
 * Tutorial_for_Cart holds time and vipTut_false sets it running, while the thank-you step hands
 * over to the screen on the same object to end the level.
 */
#include "hud/hospital_tutorial_steps.h"

#include "engine/world.h"
#include "hud/hospital_ui_manager.h"
#include "level/tutorial_flags.h"

namespace game {

void HospitalTutorialSteps::declare(engine::TypeBuilder<HospitalTutorialSteps>& t) {
    using Self = HospitalTutorialSteps;
    t.inherit<TutorialStepsCore>();
    t.method("Tutorial_for_Cart", &Self::Tutorial_for_Cart)
        .method("tut_itemRequest_false", &Self::tut_itemRequest_false)
        .method("vipTut_false", &Self::vipTut_false)
        .method("Tutorial_thankyou", &Self::Tutorial_thankyou);
}

void HospitalTutorialSteps::Tutorial_for_Cart() {
    // Outside the tutorial the call must do nothing, since the next line would stop the level's
    // time.
    if (!TutorialFlags::first_level_tutorial(world().prefs())) return;
    set_time_scale(0);
    advance(nullptr, "tut_itemAdd");
    collider("floor_Counters/Food3", true);
    collider("floor_Counters/Food5", true);
}

void HospitalTutorialSteps::tut_itemRequest_false() {
    advance("tut_itemRequest", "tut_waterTap");
    collider("floor_Counters/Food3", true);
}

void HospitalTutorialSteps::vipTut_false() {
    advance("tut_vipRoom", nullptr);
    set_time_scale(1);
}

void HospitalTutorialSteps::Tutorial_thankyou() {
    // A false result leaves the level running.
    if (!close_thank_you()) return;
    if (auto* screen = object().get_component<Hospital_UIManager>()) screen->comp_level_category();
}

WS_REGISTER_COMPONENT(HospitalTutorialSteps)

}  // namespace game

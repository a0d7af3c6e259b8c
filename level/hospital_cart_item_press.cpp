/*
 * Adds the cart tutorial's ending to the shared slot tap through the after_tap hook.
 */
#include "level/hospital_cart_item_press.h"

#include "level/hospital_customer_manager.h"
#include "level/tutorial_flags.h"

namespace game {

void Hospital_cart_item_press::after_tap() {
    engine::World& w = world();
    if (!TutorialFlags::first_level_tutorial(w.prefs())) return;
    engine::Object* tutorial = w.find("tutorial");
    engine::Object* step = tutorial ? tutorial->find_child(CART_STEP) : nullptr;
    // This check makes the ending happen once: the step is hidden below, so later taps return here
    // and ask for no further patient.
    if (!step || !step->active_self()) return;
    w.time().time_scale = 1.0f;
    step->set_active(false);
    engine::Object* manager = w.find("customer_manager");
    if (auto* spawner = manager ? manager->get_component<Hospital_customer_manager>() : nullptr)
        spawner->isGenerateCustomer.push_back(true);
}

WS_REGISTER_COMPONENT(Hospital_cart_item_press)

}  // namespace game

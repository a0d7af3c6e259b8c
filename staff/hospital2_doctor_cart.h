// Hospital2_Doctor_cart: the doctor's cart panel in a second-hospital room interior, on
// "room_inside/Doctor_cart_panel". It shows the two medicines he carries, each slot with the
// medicine's picture, a background and a remove mark, and puts a slot's medicine back on its
// shelf when the player taps the slot (Hospital2_Doctor_cart_press).
#pragma once

#include <cstddef>

#include "engine/component.h"
#include "engine/object_ref.h"
#include "level/hospital2_customer_manager.h"

namespace game {

class Hospital2_doctor;

class Hospital2_Doctor_cart : public engine::Component {
    WS_COMPONENT(Hospital2_Doctor_cart)
public:

    engine::ObjectRef doctor_cart_panel;
    engine::ObjectRef cart_item1;  // slot sprites: the carried medicine's picture, or none
    engine::ObjectRef cart_item2;
    engine::ObjectRef base1;       // slot backgrounds
    engine::ObjectRef base2;
    engine::ObjectRef cross1;      // slot remove marks
    engine::ObjectRef cross2;
    engine::CompRef<Hospital2_doctor> dr_obj;
    engine::CompRef<Hospital2_customer_manager> cust_manager;

    static void declare(engine::TypeBuilder<Hospital2_Doctor_cart>& t);

    // Finds the slots and their marks and shows the panel with the doctor's cart as it is.
    void start() override;

    // Redraws both slots from the doctor's cart.
    void reset_items_slider();
    // Puts the medicine of slot 1 or 2 back on its shelf.
    void item1_pressed();
    void item2_pressed();

private:
    void put_back(std::size_t slot);
    Hospital2_customer_manager* manager();
    void show_slot(const engine::ObjectRef& slot, const std::string& picture);
};

}  // namespace game

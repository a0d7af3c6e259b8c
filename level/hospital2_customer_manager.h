// Hospital2_customer_manager: the second hospital's customer manager on "customer_manager" of
// "hospital2_gameplay" (spawning, chairs, queues and level counters: see CustomerManagerCore).
// Its own parts: creating a patient from the front of the room, kind and order pool with its
// orders and treatment spots; releasing a seated patient when the room of its disease frees;
// and the alert marks that tell the player which room, or the floor, needs attention.
#pragma once

#include <string>
#include <vector>

#include "level/customer_manager_core.h"

namespace game {

class Hospital2_customer;

class Hospital2_customer_manager final : public CustomerManagerCore<Hospital2ManagerTraits> {
    WS_COMPONENT(Hospital2_customer_manager)
public:
    std::vector<int> total_food_items;  // `total_food_sprite`'s picture names as numbers
    std::vector<std::string> total_food_sprite;  // request pictures, named by counter or spot
    std::vector<std::string> total_food_sprite2;
    std::vector<std::string> total_food_sprite3;
    std::vector<std::string> total_food_sprite4;
    std::vector<engine::ObjectRef> customer_waiting_for_sofa;  // companions waiting for a sofa
    engine::ObjectRef Active_Room_interior;  // the room interior the player has open
    std::vector<engine::ObjectRef> alert_inner_cust;   // patients showing an interior bar
    std::vector<engine::ObjectRef> alert_outter_cust;  // patients showing a floor bar
    std::vector<std::string> counting;  // number pictures: entry n shows n
    bool is_interior = false;
    bool is_minigame = false;
    std::string alert_red;   // exit button's mark: a patient in another room needs the player
    std::string alert_blue;  // a patient on the floor needs the player

    static void declare(engine::TypeBuilder<Hospital2_customer_manager>& t);

    // One order of the patient created last, from table room `room_no`'s pools.
    void OrderHander(int room_no);
    // Appends the next treatment spot of the patient created last.
    void assign_treatment_counter();

    // Refreshes the alert marks: inside the open room interior, or on the rooms of the hall.
    void Alert_Hander(int isalert);
    void check_inner_alert();
    void check_outter_alert();

protected:
    engine::Object* create_patient() override;
    void start_hospital() override;
    bool may_release(const PatientRecord& patient, int hos_room) const override;

private:
    Hospital2_customer* gen_record() const;
};

}  // namespace game

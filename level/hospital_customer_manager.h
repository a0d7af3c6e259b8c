// Hospital_customer_manager: the first hospital's customer manager on "customer_manager" of
// "lunvek_gameplay" (spawning, chairs, queues and level counters: see CustomerManagerCore).
// Its own parts: creating a patient from the fronts of the kind, order-count, medicine and
// disease pools, and releasing a seated patient only while the wheelchair room can take part.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "level/customer_manager_core.h"
#include "level/hospital_counter_details.h"

namespace game {

class Hospital_customer;

class Hospital_customer_manager : public CustomerManagerCore<HospitalManagerTraits> {
    WS_COMPONENT(Hospital_customer_manager)
public:
    // The wheelchair room, where kind-4 patients are sent first.
    static constexpr int WHEELCHAIR_ROOM = 7;

    // The service-data query object, created at start for the spawn's prices.
    std::unique_ptr<Hospital_counter_details> fc_details;
    // Request pictures, one per counter number n at index n - 1.
    std::vector<std::string> total_food_sprite;
    std::string temp_disease;  // disease last given to a patient that is not elderly
    int tuto_soup_count = 0;

    static void declare(engine::TypeBuilder<Hospital_customer_manager>& t);

protected:
    engine::Object* create_patient() override;
    void start_hospital() override;
    bool may_release(const PatientRecord& patient, int hos_room) const override;

private:
    // The service-data price of an item at its current level; 0 when the item has none.
    int item_price(const std::string& item) const;
    // Whether the hall room "rooms/room" + number is free.
    bool is_room_empty(const std::string& room_number) const;
    // The first VIP patient of the hospital's tutorial (past the first level's) holds the game
    // at the panel "tut_vipRoom" once, until its tap (`vipTut_false`) lets time run again.
    void vip_tutorial(engine::Object& patient);
};

}  // namespace game

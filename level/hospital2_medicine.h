// Hospital2_medicine: a medicine shelf inside a second-hospital room interior, under
// "room_inside/upgrade_" + the room's medicine level, named by the number of the item it serves
// ("11" serves "Food11"). It holds a fixed stock for the level (the doctor takes from it and
// gives back to it) and shows the stock as a digit picture. A tap puts the shelf into the room
// doctor's task queue, once, with an order badge showing its place there, and sends him off
// unless he is walking or treating.
#pragma once

#include <string>
#include <vector>

#include "engine/animation.h"
#include "engine/component.h"
#include "engine/object_ref.h"
#include "level/hospital2_counter_details.h"
#include "level/hospital2_customer_manager.h"

namespace game {

class Hospital2_medicine : public engine::Component {
    WS_COMPONENT(Hospital2_medicine)
public:
    int counter_number = 0;        // the shelf number: its whole object name
    int Treatment_counter_ID = 0;  // scene value; the shelf does not use it
    std::string food_name;         // the item served, key of its service-data entry
    int upgrade_value = 1;
    int max_upgrade = 0;
    int max_health = 0;  // stock at the level's start
    int health = 0;      // servings on the shelf now
    int waiting_time_in_sec = 0;
    std::string food_counter_name;  // the object name: the station name in the doctor's queue
    engine::ObjectRef player_obj;   // the room's doctor
    engine::ObjectRef wphold;       // the doctor's route builder
    engine::CompRef<Hospital2_customer_manager> cust_mng_obj;
    Hospital2_counter_details rc_details;
    engine::CompRef<engine::Animation> item_anim;  // the clip of the child "item"; the doctor stops it
    std::vector<int> get_counter_details;  // the service-data query's result

    // The settings key of shelf `number`'s item level ("Hospital2Food11_upgrade").
    static std::string upgrade_key(int number);

    static void declare(engine::TypeBuilder<Hospital2_medicine>& t);

    // Writes item level 1 when the shelf's key is missing.
    void awake() override;
    // Number from the name, partners, stock and wait from the service data, stock picture.
    void start() override;
    // Queues the doctor to the shelves for this medicine.
    void on_tap() override;

    // Shows the stock on "available_item/amount" (the doctor's side calls it after a change).
    void show_stock();

private:
    void first_level_tutorial_step();
};

}  // namespace game

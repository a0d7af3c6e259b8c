// Hospital2_level_manager: the second hospital's level manager. level_details() loads a level
// from the level table into the level record (patients, seconds, maximum coins, coin target)
// and the shuffled demand pools that the customer manager takes its patients from.
//
// One sits on "customer_manager" of the level scene, loaded by the customer manager as the
// scene loads; another on "Engine", loaded by the upgrade screen for its briefing. It needs no
// scene data: the disease pictures default to the rooms that treat them.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "level/hospital2_level_table.h"

namespace game {

class Hospital2_level_manager : public engine::Component, public Hospital2LevelRecord, public Hospital2DemandPools {
    WS_COMPONENT(Hospital2_level_manager)
public:
    // Disease picture of table room r at entry r - 1, named by the room that treats it.
    std::vector<std::string> DiseaseType;

    Hospital2_level_manager();
    static void declare(engine::TypeBuilder<Hospital2_level_manager>& t);

    // Loads the level (a number outside the table reads its nearest level). The patient order
    // keeps its table order while the first level's tutorial flags are set.
    void level_details(int level_no);

    // The disease picture of table room 1 to 4; "" for any other number.
    std::string disease_of_room(int room_no) const;
};

}  // namespace game

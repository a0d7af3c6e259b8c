// Hospital_Level_manager_lunvek: the first hospital's level manager. level_details() loads a
// level from the 80-level table into the level record and the shuffled pools of kinds, order
// counts, medicines and diseases (as the scene's disease pictures) for the customer manager.
//
// One sits on "customer_manager" of "lunvek_gameplay", another on "Engine" for the upgrade
// screen's briefing. The disease pictures default to the rooms that treat them.
#pragma once

#include <string>

#include "engine/component.h"
#include "level/hospital_level_table.h"
#include "level/hospital_patient_creation.h"

namespace game {

class Hospital_Level_manager_lunvek : public engine::Component,
                                      public HospitalLevelRecord,
                                      public HospitalPicturePools {
    WS_COMPONENT(Hospital_Level_manager_lunvek)
public:
    // Disease pictures, each named by the number of the room that treats it.
    std::string teeth_Disease;
    std::string lungs_Disease;
    std::string kidney_Disease;
    std::string brain_Disease;
    std::string xray_Disease;
    std::string heart_Disease;

    Hospital_Level_manager_lunvek();
    static void declare(engine::TypeBuilder<Hospital_Level_manager_lunvek>& t);

    // Loads the level; a number outside 1 to 80 gives a level without patients.
    void level_details(int level_no);

    const std::string& picture_of(HospitalDisease disease) const;
};

}  // namespace game

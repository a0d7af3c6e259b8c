/*
 * Copies one level from the fixed table into this component, where other code can read it.
 * level_details draws its randomness from the world, takes over the record and the pools whole,
 * and translates each disease into the picture name held in this component's fields. Those names
 * start as room numbers from the constructor and are read at load time, so a change to them
 * reaches the pool only with the next load.
 */
#include "level/hospital_level_manager_lunvek.h"

#include <string>
#include <utility>

#include "engine/world.h"

namespace game {

namespace {

std::string room_picture(HospitalDisease disease) { return std::to_string(HospitalLevelTable::disease_room(disease)); }

}  // namespace

// Teeth, treated in room 11, gets "11"; X-ray, treated in room 19, gets "19".
Hospital_Level_manager_lunvek::Hospital_Level_manager_lunvek()
    : teeth_Disease(room_picture(HospitalDisease::teeth)),
      lungs_Disease(room_picture(HospitalDisease::lungs)),
      kidney_Disease(room_picture(HospitalDisease::kidney)),
      brain_Disease(room_picture(HospitalDisease::brain)),
      xray_Disease(room_picture(HospitalDisease::xray)),
      heart_Disease(room_picture(HospitalDisease::heart)) {}

void Hospital_Level_manager_lunvek::declare(engine::TypeBuilder<Hospital_Level_manager_lunvek>& t) {
    // The first four fields are inherited from the level record; the pools are not declared here.
    t.field("total_customer", &Hospital_Level_manager_lunvek::total_customer)
        .field("level_target", &Hospital_Level_manager_lunvek::level_target)
        .field("max_money", &Hospital_Level_manager_lunvek::max_money)
        .field("level_time", &Hospital_Level_manager_lunvek::level_time)
        .field("teeth_Disease", &Hospital_Level_manager_lunvek::teeth_Disease)
        .field("lungs_Disease", &Hospital_Level_manager_lunvek::lungs_Disease)
        .field("kidney_Disease", &Hospital_Level_manager_lunvek::kidney_Disease)
        .field("brain_Disease", &Hospital_Level_manager_lunvek::brain_Disease)
        .field("xray_Disease", &Hospital_Level_manager_lunvek::xray_Disease)
        .field("heart_Disease", &Hospital_Level_manager_lunvek::heart_Disease);
    t.method("level_details", &Hospital_Level_manager_lunvek::level_details);
}

void Hospital_Level_manager_lunvek::level_details(int level_no) {
    engine::World& w = world();
    HospitalLevel level = HospitalLevelTable::level_details(level_no, [&w] { return w.random().value(); });
    // Assigns the record base alone, so the picture names survive a load while every count of the
    // previous level is replaced.
    static_cast<HospitalLevelRecord&>(*this) = level.record;
    custType = std::move(level.pools.custType);
    custOrderNO = std::move(level.pools.custOrderNO);
    custItemNO = std::move(level.pools.custItemNO);
    custItemNO_Unlimited = std::move(level.pools.custItemNO_Unlimited);
    custItemNO_XRay = std::move(level.pools.custItemNO_XRay);
    // The other pools are replaced by assignment, but this one is filled by appending and would
    // keep the previous level's diseases.
    DiseaseType.clear();
    for (HospitalDisease disease : level.pools.DiseaseType) DiseaseType.push_back(picture_of(disease));
}

const std::string& Hospital_Level_manager_lunvek::picture_of(HospitalDisease disease) const {
    switch (disease) {
        case HospitalDisease::teeth: return teeth_Disease;
        case HospitalDisease::lungs: return lungs_Disease;
        case HospitalDisease::kidney: return kidney_Disease;
        case HospitalDisease::brain: return brain_Disease;
        case HospitalDisease::xray: return xray_Disease;
        case HospitalDisease::heart: return heart_Disease;
    }
    // Reached only by a value outside the enum; having no default case lets a compiler warn when a
    // new disease is left out.
    return xray_Disease;
}

WS_REGISTER_COMPONENT(Hospital_Level_manager_lunvek)

}  // namespace game

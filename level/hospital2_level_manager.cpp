/*
 * Puts a loaded level into the component's own base parts, where other components read it. The
 * level table does the work; this class supplies the tutorial flag and the world's random source,
 * and keeps the result.
 */
#include "level/hospital2_level_manager.h"

#include <string>
#include <utility>

#include "engine/world.h"
#include "level/tutorial_flags.h"

namespace game {

Hospital2_level_manager::Hospital2_level_manager() {
    for (int room : Hospital2LevelTable::DISEASE_ROOM) DiseaseType.push_back(std::to_string(room));
}

void Hospital2_level_manager::declare(engine::TypeBuilder<Hospital2_level_manager>& t) {
    t.field("total_customer", &Hospital2_level_manager::total_customer)
        .field("level_target", &Hospital2_level_manager::level_target)
        .field("max_money", &Hospital2_level_manager::max_money)
        .field("level_time", &Hospital2_level_manager::level_time)
        .field("DiseaseType", &Hospital2_level_manager::DiseaseType);
    t.method("level_details", &Hospital2_level_manager::level_details);
}

void Hospital2_level_manager::level_details(int level_no) {
    engine::World& w = world();
    const bool keep_order = TutorialFlags::first_level_tutorial(w.prefs());
    Hospital2Level level = Hospital2LevelTable::level_details(level_no, keep_order, [&w] { return w.random().value(); });
    // Both assignments replace a whole base part, so pool entries left from an earlier load are
    // dropped. DiseaseType lies outside both parts and is kept.
    static_cast<Hospital2LevelRecord&>(*this) = level.record;
    static_cast<Hospital2DemandPools&>(*this) = std::move(level.pools);
}

std::string Hospital2_level_manager::disease_of_room(int room_no) const {
    // Checked against the list's real size because DiseaseType is a registered field. By default,
    // room 3 gives "17".
    if (room_no < 1 || room_no > static_cast<int>(DiseaseType.size())) return {};
    return DiseaseType[static_cast<std::size_t>(room_no - 1)];
}

WS_REGISTER_COMPONENT(Hospital2_level_manager)

}  // namespace game

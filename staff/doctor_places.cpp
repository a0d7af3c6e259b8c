/*
 * Turns names and saved settings into objects of one room interior, keeping nothing itself. A
 * station lookup goes from the station's name either straight to a child of "room_inside" or
 * through the shelf group, which is chosen by the room's saved medicine level. Anything not found
 * comes back as an empty result or null, so callers must test what they get.
 */
#include "staff/doctor_places.h"

#include <charconv>
#include <string_view>

#include "engine/animation.h"
#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "level/hospital2_customer_manager.h"

namespace game {

std::optional<int> DoctorPlaces::room_number(const std::string& interior_name) {
    const std::string_view prefix = INTERIOR_PREFIX;
    // The name must be longer than the prefix, so a bare "room_interior_" gives no number.
    if (interior_name.size() <= prefix.size() || interior_name.compare(0, prefix.size(), prefix) != 0)
        return std::nullopt;
    const char* first = interior_name.data() + prefix.size();
    const char* last = interior_name.data() + interior_name.size();
    int n = 0;
    const auto [end, ec] = std::from_chars(first, last, n);
    // The digits must run to the very end: "room_interior_12" gives 12, while "room_interior_12b"
    // stops early and gives nothing, as does a number too large for int.
    if (ec != std::errc{} || end != last) return std::nullopt;
    return n;
}

bool DoctorPlaces::is_spot_name(const std::string& name) {
    return name == "10" || name == "20" || name == "30" || name == "1";
}

engine::Object* DoctorPlaces::shelf_group(engine::Object& room_inside, engine::World& world, int room_no) {
    // Room 3 reads "Hospital2room3_medicine_upgrade"; a stored 2 then looks for "upgrade_2".
    const std::string key = MEDICINE_LEVEL_KEY_PREFIX + std::to_string(room_no) + MEDICINE_LEVEL_KEY_SUFFIX;
    const int level = world.prefs().get_int(key);
    if (engine::Object* group = room_inside.find_child(SHELF_GROUP_PREFIX + std::to_string(level))) return group;
    const std::string_view prefix = SHELF_GROUP_PREFIX;
    for (const auto& child : room_inside.children())
        if (child->active_self() && child->name().compare(0, prefix.size(), prefix) == 0) return child.get();
    return nullptr;
}

engine::Object* DoctorPlaces::station(engine::Object& room_inside, engine::World& world, int room_no,
                                      const std::string& name) {
    if (name.empty()) return nullptr;
    if (is_spot_name(name)) return room_inside.find_child(name);
    engine::Object* group = shelf_group(room_inside, world, room_no);
    return group ? group->find_child(name) : nullptr;
}

void DoctorPlaces::stop_highlight(engine::Object* station) {
    if (!station) return;
    if (auto* clip = station->get_component<engine::Animation>()) clip->stop();
    // The scale is reset even without a clip, because a clip stopped midway can leave its last
    // scale behind.
    station->set_local_scale({1, 1, 1});
}

Hospital2_customer_manager* DoctorPlaces::customer_manager(engine::World& world,
                                                       engine::CompRef<Hospital2_customer_manager>& kept) {
    // A failed search leaves `kept` empty, so the next call searches again.
    if (!kept) {
        engine::Object* o = world.find(CUSTOMER_MANAGER_OBJECT);
        kept = engine::CompRef<Hospital2_customer_manager>(o ? o->get_component<Hospital2_customer_manager>() : nullptr);
    }
    return kept.get();
}

}  // namespace game

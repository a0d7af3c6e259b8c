// DoctorPlaces: where the in-room doctor's parts find things inside a room interior
// ("room_interior_" + room number): the room number in the interior's name, the group of
// medicine shelves the room shows for its medicine level, a station by its name (the treatment
// spots and the table lie directly under "room_inside", a shelf in the shelf group) and the
// highlight a station plays while it waits.
#pragma once

#include <optional>
#include <string>

#include "engine/object_ref.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace game {

class Hospital2_customer_manager;

class DoctorPlaces {
public:
    static constexpr const char* CUSTOMER_MANAGER_OBJECT = "customer_manager";
    static constexpr const char* INTERIOR_PREFIX = "room_interior_";
    static constexpr const char* ROOM_INSIDE = "room_inside";
    static constexpr const char* SHELF_GROUP_PREFIX = "upgrade_";
    // The room's medicine level, which the room writes and shows its shelves by.
    static constexpr const char* MEDICINE_LEVEL_KEY_PREFIX = "Hospital2room";
    static constexpr const char* MEDICINE_LEVEL_KEY_SUFFIX = "_medicine_upgrade";
    static constexpr const char* ORDER_BADGE = "order_img";
    static constexpr const char* ORDER_DIGIT = "order_img/orderNumber";
    static constexpr const char* SHELF_ITEM = "item";
    static constexpr const char* SHELF_STOCK_DIGIT = "available_item/amount";

    // The room number after "room_interior_" in an interior's name; empty when there is none.
    static std::optional<int> room_number(const std::string& interior_name);
    // True for the stations that stand directly under "room_inside" ("10", "20", "30", "1").
    static bool is_spot_name(const std::string& name);

    // The shelf group of the room's medicine level under `room_inside`. When the level read
    // from the settings has no group there, the group the interior shows stands in for it, so
    // the doctor always works the shelves the player sees.
    static engine::Object* shelf_group(engine::Object& room_inside, engine::World& world, int room_no);
    // A station under `room_inside` by its name (a spot, or a shelf of the shelf group).
    static engine::Object* station(engine::Object& room_inside, engine::World& world, int room_no,
                                   const std::string& name);

    // Stops a waiting station's highlight clip and sets its scale back to 1.
    static void stop_highlight(engine::Object* station);

    // The customer manager (on "customer_manager"), found once and kept in `kept`.
    static Hospital2_customer_manager* customer_manager(engine::World& world,
                                                       engine::CompRef<Hospital2_customer_manager>& kept);
};

}  // namespace game

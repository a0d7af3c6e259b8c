// DoctorRoutes: the fixed routes of the second hospital's in-room doctor. He walks between six
// places of a room interior, each known by its interior position code; every ordered pair of
// different places has one route over the shared doctor points ("waypoint_room1 " + number),
// and each route is the reverse of its opposite. The table is data: the route builder turns an
// entry into a route list, and names each entry's operation so that it can be called by name.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace game {

// Interior position codes of the doctor's places (the patients use the same numbers).
namespace DoctorPlace {
inline constexpr int TABLE = 1;          // his seat, where each level starts
inline constexpr int LEFT_CHAIR = 10;
inline constexpr int RIGHT_CHAIR = 20;
inline constexpr int BED = 30;
inline constexpr int SHELVES = 40;       // the medicine shelves (also the intensive-care bed's code)
inline constexpr int WAITING_SPOT = 50;
inline constexpr std::array<int, 6> ALL = {TABLE, LEFT_CHAIR, RIGHT_CHAIR, BED, SHELVES, WAITING_SPOT};
bool is_place(int code);
}  // namespace DoctorPlace

struct DoctorRoute {
    static constexpr std::size_t MAX_POINTS = 7;
    const char* operation;  // the route builder's operation that builds it
    int from;
    int to;
    std::array<int, MAX_POINTS> points;  // doctor point numbers in walking order
    std::size_t count;

    std::span<const int> point_numbers() const { return {points.data(), count}; }
};

class DoctorRoutes {
public:
    static constexpr const char* POINT_PREFIX = "waypoint_room1 ";
    static constexpr std::size_t COUNT = 30;
    // The operation of the immediate arrival, for a walk from a place to itself.
    static constexpr const char* SAME_PLACE_OPERATION = "Add_Waypoint_Medi_self_to_Medi_self";

    static const std::array<DoctorRoute, COUNT>& table();
    // The route from one place to another; empty for an equal pair or a code that is no place.
    static std::optional<DoctorRoute> between(int from, int to);
    // "waypoint_room1 " + number.
    static std::string point_name(int number);
};

}  // namespace game

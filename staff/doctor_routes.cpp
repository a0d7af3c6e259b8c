/*
 * Holds the doctor's walks as constant data and looks them up by their two end places. The six
 * places give 6 * 5 = 30 ordered pairs, which is the table's fixed size. Each entry's count must
 * equal the points written in it: 10, 9, 8, 39, 40 has count 5, and the two slots left over are
 * zero, so walkers should read point_numbers() and not the whole array. A changed route needs the
 * same change, reversed, in its opposite.
 */
#include "staff/doctor_routes.h"

#include <algorithm>

namespace game {

namespace {

using P = std::array<int, DoctorRoute::MAX_POINTS>;

// Short cuts of the room: the table and the shelves meet through point 3 alone, the left chair
// and the shelves through 8 and 39, the table and the right chair or bed through 3 and 19, the
// right chair and the bed through 19; every other crossing passes point 4.
const std::array<DoctorRoute, DoctorRoutes::COUNT> ROUTES = {{
    {"Add_Waypoint_Leftchair_to_Bed", 10, 30, P{10, 9, 8, 4, 19, 29, 30}, 7},
    {"Add_Waypoint_Leftchair_to_Medi_self", 10, 40, P{10, 9, 8, 39, 40}, 5},
    {"Add_Waypoint_Leftchair_to_Table", 10, 1, P{10, 9, 8, 4, 3, 2, 1}, 7},
    {"Add_Waypoint_Leftchair_to_Rightchair", 10, 20, P{10, 9, 8, 4, 19, 20}, 6},
    {"Add_Waypoint_Leftchair_to_waiting", 10, 50, P{10, 9, 8, 4, 50}, 5},
    {"Add_Waypoint_Rightchair_to_Bed", 20, 30, P{20, 19, 29, 30}, 4},
    {"Add_Waypoint_Rightchair_to_Medi_self", 20, 40, P{20, 19, 4, 39, 40}, 5},
    {"Add_Waypoint_Rightchair_to_Table", 20, 1, P{20, 19, 3, 2, 1}, 5},
    {"Add_Waypoint_Rightchair_to_Leftchair", 20, 10, P{20, 19, 4, 8, 9, 10}, 6},
    {"Add_Waypoint_Rightchair_to_waiting", 20, 50, P{20, 19, 4, 50}, 4},
    {"Add_Waypoint_Bed_to_Table", 30, 1, P{30, 29, 19, 3, 2, 1}, 6},
    {"Add_Waypoint_Bed_to_Medi_self", 30, 40, P{30, 29, 19, 4, 39, 40}, 6},
    {"Add_Waypoint_Bed_to_Rightchair", 30, 20, P{30, 29, 19, 20}, 4},
    {"Add_Waypoint_Bed_to_Leftchair", 30, 10, P{30, 29, 19, 4, 8, 9, 10}, 7},
    {"Add_Waypoint_Bed_to_waiting", 30, 50, P{30, 29, 19, 4, 50}, 5},
    {"Add_Waypoint_table_to_Medi_self", 1, 40, P{1, 2, 3, 40}, 4},
    {"Add_Waypoint_table_to_Leftchair", 1, 10, P{1, 2, 3, 4, 8, 9, 10}, 7},
    {"Add_Waypoint_table_to_Rightchair", 1, 20, P{1, 2, 3, 19, 20}, 5},
    {"Add_Waypoint_table_to_Bed", 1, 30, P{1, 2, 3, 19, 29, 30}, 6},
    {"Add_Waypoint_Table_to_waiting", 1, 50, P{1, 2, 3, 4, 50}, 5},
    {"Add_Waypoint_Medi_self_to_Table", 40, 1, P{40, 3, 2, 1}, 4},
    {"Add_Waypoint_Medi_self_to_Leftchair", 40, 10, P{40, 39, 8, 9, 10}, 5},
    {"Add_Waypoint_Medi_self_to_Rightchair", 40, 20, P{40, 39, 4, 19, 20}, 5},
    {"Add_Waypoint_Medi_self_to_Bed", 40, 30, P{40, 39, 4, 19, 29, 30}, 6},
    {"Add_Waypoint_Medi_self_to_waiting", 40, 50, P{40, 39, 4, 50}, 4},
    {"Add_Waypoint_waiting_to_Leftchair", 50, 10, P{50, 4, 8, 9, 10}, 5},
    {"Add_Waypoint_waiting_to_Rightchair", 50, 20, P{50, 4, 19, 20}, 4},
    {"Add_Waypoint_waiting_to_Bed", 50, 30, P{50, 4, 19, 29, 30}, 5},
    {"Add_Waypoint_waiting_to_Medi_self", 50, 40, P{50, 4, 39, 40}, 4},
    {"Add_Waypoint_waiting_to_Table", 50, 1, P{50, 4, 3, 2, 1}, 5},
}};

}  // namespace

// Tests the code against the six places alone; a point passed on the way, such as 4 or 19, is no
// place.
bool DoctorPlace::is_place(int code) { return std::find(ALL.begin(), ALL.end(), code) != ALL.end(); }

// Hands out the one constant table by reference, so it stays valid for the run and can't be edited
// by callers.
const std::array<DoctorRoute, DoctorRoutes::COUNT>& DoctorRoutes::table() { return ROUTES; }

// Scans the table for the exact direction and returns a copy of the entry. From 10 to 40 it finds
// the points 10, 9, 8, 39, 40; from 40 to 40 it finds none, so a caller has to handle staying in
// place itself.
std::optional<DoctorRoute> DoctorRoutes::between(int from, int to) {
    for (const DoctorRoute& r : ROUTES)
        if (r.from == from && r.to == to) return r;
    return std::nullopt;
}

// The prefix ends in a space that belongs to the name: 39 gives "waypoint_room1 39".
std::string DoctorRoutes::point_name(int number) { return POINT_PREFIX + std::to_string(number); }

}  // namespace game

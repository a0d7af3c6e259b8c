// NurseRouteRules: the rules by which the nurse's route builder of either hospital joins its
// holder groups (corridors of route points) and hub points. They are data: the hub chain of a
// scene's first route, the groups it applies to, and the hub table between two groups by where
// the destination stop lies in its group. Each hospital has its own record (hospital2(),
// hospital()); the route builder applies them the same way in both.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

inline constexpr const char* GROUP_BOTTOM_LEFT = "waypoint_holder_bottom_Left";
inline constexpr const char* GROUP_BOTTOM_RIGHT = "waypoint_holder_bottom_Right";
inline constexpr const char* GROUP_BOTTOM2 = "waypoint_holder_bottom2";
inline constexpr const char* GROUP_TOP_LEFT = "waypoint_holder_top_Left";
inline constexpr const char* GROUP_TOP_RIGHT = "waypoint_holder_top_Right";

// Where the destination stop lies in its group, for the hub table.
enum class StopHalf {
    First,      // its position is below its distance from the group's end
    Middle,     // the exact middle of an odd group, reached from the first half of the current group
    Otherwise,  // every other case
};

struct HubRow {
    std::vector<std::string> from;  // current group names (any of them)
    std::vector<std::string> to;    // destination group names
    std::vector<std::string> first_half, middle, otherwise;
};

struct NurseRouteRules {
    // Groups whose first route of the scene walks the hub chain.
    std::vector<std::string> chain_groups;
    std::vector<std::string> first_route_chain;
    // The middle column exists (first hospital); without it the middle counts as Otherwise.
    bool has_middle_column = false;
    // Rows in table order; within a column the first matching row wins.
    std::vector<HubRow> hubs;

    static const NurseRouteRules& hospital2();
    static const NurseRouteRules& hospital();

    StopHalf half(int dest_start, int dest_end, int curr_start, int curr_end) const;
    // The hub points between two groups for the destination's place.
    std::vector<std::string> hub_points(std::string_view current_group, std::string_view destination_group,
                                        StopHalf where) const;
    bool chain_applies(std::string_view destination_group) const;

    // Leaving bottom_Left for bottom2 walks up its group to the last point; every other way out
    // walks down to the first.
    static bool leaves_upward(std::string_view current_group, std::string_view destination_group);
    // Entering bottom_Left from bottom2 comes in at its last point; every other way in starts at
    // the first.
    static bool enters_from_end(std::string_view current_group, std::string_view destination_group);
};

}  // namespace game

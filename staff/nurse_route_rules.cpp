/*
 * Holds each hospital's routing table and answers the route builder's questions about it. For a
 * crossing, `half` first reduces the stop's place to a column, then `hub_points` finds the row for
 * the two groups and returns that column's points. The walking directions out of and into a group
 * are fixed pairs that ignore the record, so they hold for both hospitals.
 */
#include "staff/nurse_route_rules.h"

#include <algorithm>

namespace game {

namespace {

bool listed(const std::vector<std::string>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

const NurseRouteRules& NurseRouteRules::hospital2() {
    // Filled by position: chain groups, chain, middle flag, then rows of from, to, first half,
    // middle, otherwise. With the flag false, `half` never selects the middle column here.
    static const NurseRouteRules rules{
        {GROUP_BOTTOM_LEFT},
        {"waypoint 3_2", "waypoint 6", "waypoint 5", "waypoint 4", "waypoint 1_1"},
        false,
        {
            {{GROUP_BOTTOM2}, {GROUP_BOTTOM_RIGHT}, {"waypoint 0"}, {"waypoint 0"}, {"waypoint 0"}},
            {{GROUP_BOTTOM2}, {GROUP_BOTTOM_LEFT}, {}, {"waypoint 0"}, {"waypoint 0"}},
        },
    };
    return rules;
}

const NurseRouteRules& NurseRouteRules::hospital() {
    static const NurseRouteRules rules{
        {GROUP_TOP_RIGHT, GROUP_TOP_LEFT, GROUP_BOTTOM_LEFT},
        {"waypoint 3_2", "waypoint 7", "waypoint 6", "waypoint 5", "waypoint 4", "waypoint 1_1"},
        true,
        {
            {{GROUP_TOP_LEFT, GROUP_TOP_RIGHT}, {GROUP_BOTTOM2}, {"waypoint 1_1", "waypoint 0"}, {"waypoint 1_1"}, {"waypoint 1_1"}},
            {{GROUP_BOTTOM2}, {GROUP_BOTTOM_RIGHT}, {"waypoint 0"}, {"waypoint 0"}, {"waypoint 0"}},
            {{GROUP_BOTTOM2}, {GROUP_BOTTOM_LEFT}, {}, {"waypoint 0"}, {"waypoint 0"}},
            {{GROUP_BOTTOM2}, {GROUP_TOP_LEFT, GROUP_TOP_RIGHT}, {"waypoint 0"}, {}, {"waypoint 0"}},
        },
    };
    return rules;
}

StopHalf NurseRouteRules::half(int dest_start, int dest_end, int curr_start, int curr_end) const {
    if (dest_start < dest_end) return StopHalf::First;
    // In a group of five, index 2 has two points on either side, so start equals end; index 1 (1
    // against 3) was already First.
    if (has_middle_column && dest_start == dest_end && curr_start < curr_end) return StopHalf::Middle;
    return StopHalf::Otherwise;
}

std::vector<std::string> NurseRouteRules::hub_points(std::string_view current_group, std::string_view destination_group,
                                                     StopHalf where) const {
    for (const HubRow& row : hubs) {
        if (!listed(row.from, current_group) || !listed(row.to, destination_group)) continue;
        switch (where) {
        case StopHalf::First: return row.first_half;
        case StopHalf::Middle: return row.middle;
        case StopHalf::Otherwise: return row.otherwise;
        }
    }
    // No row for the pair means no hubs, as with an empty column: the two groups' legs then join
    // directly.
    return {};
}

bool NurseRouteRules::chain_applies(std::string_view destination_group) const {
    return listed(chain_groups, destination_group);
}

bool NurseRouteRules::leaves_upward(std::string_view current_group, std::string_view destination_group) {
    return current_group == GROUP_BOTTOM_LEFT && destination_group == GROUP_BOTTOM2;
}

// The mirror of `leaves_upward`: between these two groups, bottom_Left is left and entered by its
// last point.
bool NurseRouteRules::enters_from_end(std::string_view current_group, std::string_view destination_group) {
    return current_group == GROUP_BOTTOM2 && destination_group == GROUP_BOTTOM_LEFT;
}

}  // namespace game

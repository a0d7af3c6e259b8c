// The reward priority list: the order in which the ad manager tries its rewarded-video networks.
// The ad server answers it as decimal network ids joined by '#', most preferred first
// ("3#6#4"); the build's whitelist then drops every id it does not use.
#pragma once

#include <string_view>
#include <vector>

namespace game {

// The ids of a reply, in order, up to its first piece that is not a whole number fitting 32
// bits (an empty piece included): "4#x#6" -> {4}, "3##4" -> {3}, "" -> {}. White space around a
// piece's digits and a leading sign are accepted ("3#6#4\n" -> {3, 6, 4}).
std::vector<int> parse_reward_priority(std::string_view body);

// Removes from `priority` every id that `allowed` does not hold, keeping the order and repeats.
void remove_unlisted_ids(std::vector<int>& priority, const std::vector<int>& allowed);

}  // namespace game

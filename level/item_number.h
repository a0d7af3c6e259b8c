// Item names carry their counter number: an item is "Food" followed by the number of the
// station that serves it ("Food23", "Food111"), read back from the fifth character on. Rooms
// ("room11") and sofas ("sofa30") carry their numbers the same way.
#pragma once

#include <optional>
#include <string_view>

namespace game {

// The number from the fifth character of a name ("Food23" is 23, "room11" 11); 0 when the
// name carries no number there.
int item_counter_number(std::string_view item_name);

// A picture named by a whole number ("11", "111") read as that number; empty otherwise.
std::optional<int> picture_number(std::string_view name);

}  // namespace game

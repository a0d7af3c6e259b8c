// UpgradeTraits: what tells the two hospitals' upgrade screens apart. The upgrade items, the
// screen, the room spots and the decorations are written once and read their hospital's
// record for the key prefix, the slot count, the scene it plays, the room spots, the food
// counters and the places where the two hospitals' rules differ.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace game {

// A room sold on the upgrade screen: the for-sale object's name, the upgrade slot of its room
// and the first level at which it is offered.
struct RoomSpot {
    std::string_view spot;
    int counter_no = 0;
    int offered_from = 0;
};

// An entry of the screen's food counters: the flag it shows by and the level from which the
// flag is set (1: at every visit).
struct FoodCounterFlag {
    std::string_view flag;
    int from_level = 1;
};

struct UpgradeTraits {
    std::string_view key_prefix;     // "Hospital2" / "Hospital"
    int slot_count = 0;              // upgrade slots, 18 / 16
    std::string_view gameplay_scene;  // what Play opens
    // Rooms bought from the start; their "_buy" flags are created true.
    std::span<const std::string_view> rooms_bought_at_start;
    std::span<const RoomSpot> spots;
    std::span<const FoodCounterFlag> food_counters;
    // The slot that the screen's tap switching and refresh leave alone (0: none).
    int unswitched_slot = 0;

    // Second hospital: rooms carry a medicine level and open the room prompt.
    bool has_medicine = false;
    // First hospital: a stored level above the item's top is written back as the top.
    bool clamps_stored_level = false;
    // Second hospital: a room item ignores taps while its countdown runs.
    bool room_ignores_tap_while_counting = false;
    // Second hospital: a running countdown keeps the marker even at the top level.
    bool countdown_test_before_top = false;
    // Second hospital: the prompts of the screen set and clear `isprompt`.
    bool prompts_set_isprompt = false;
    // Second hospital: the upgraded panel confirms a step done on the screen (finish-now, room,
    // medicine), and the level is written when the panel closes.
    bool has_upgraded_panel = false;
    // Second hospital: the briefing's close waits for the tutorial pointer.
    bool briefing_close_waits_for_pointer = false;
    // First hospital: a tapped item hides the level-6 pointer.
    bool has_level6_tutorial = false;
    // First hospital: the level-5 pointer at a room's buy button.
    bool has_room_buy_tutorial = false;
    // The sound of Play: the second hospital's own play sound, or the plain button click.
    bool play_has_own_sound = false;

    // The settings key of an item's level ("Hospital2Food3_upgrade").
    std::string item_level_key(std::string_view item_name) const;
    // The settings key of a room item's medicine level ("Hospital2room2_medicine_upgrade").
    std::string medicine_level_key(std::string_view room_name) const;
    // A room's purchase flags ("Hospital2room12_buy", "Hospital2room12_ready_tobuy").
    std::string room_buy_key(std::string_view room) const;
    std::string room_ready_key(std::string_view room) const;

    static const UpgradeTraits& hospital2();
    static const UpgradeTraits& hospital();
};

// The second hospital's medicine steps, by room item and current medicine level: the price of
// the step to the next level, or, at level 3, the last price again (shown on the label of a
// full medicine). Fixed prices, not scene values.
class MedicinePrices {
public:
    static constexpr int TOP_LEVEL = 3;
    // Empty for a name that is not "room1" to "room4" or a level outside 1 to 3.
    static std::optional<int> price(std::string_view room_name, int medicine_level);
};

}  // namespace game

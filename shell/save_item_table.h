// The 54 values of the save file's item line, in file order: the settings key each one mirrors,
// how it is written (an integer in decimal, or a boolean as "True"/"False"), and the rule by
// which reading a save takes it into the settings store. Every rule only lets progress move
// forward: counters and levels never drop, finished tutorials never restart, bought or offered
// rooms are never taken back.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace game {

enum class SaveItemType { Int, Bool };

enum class SaveItemRule {
    NotBelow,   // taken when the saved value is not below the stored one
    WhenFalse,  // taken when the save says False (a tutorial that was finished)
    WhenTrue,   // taken when the save says True (a room bought or offered)
    Never,      // written as 0, never read into the store
};

struct SaveItem {
    std::string_view key;  // empty for the reserved last value
    SaveItemType type;
    SaveItemRule rule;
};

inline constexpr size_t SAVE_ITEM_COUNT = 54;

namespace save_item_detail {
constexpr SaveItem counter(std::string_view key) { return {key, SaveItemType::Int, SaveItemRule::NotBelow}; }
constexpr SaveItem tutorial(std::string_view key) { return {key, SaveItemType::Bool, SaveItemRule::WhenFalse}; }
constexpr SaveItem room_flag(std::string_view key) { return {key, SaveItemType::Bool, SaveItemRule::WhenTrue}; }
}  // namespace save_item_detail

inline constexpr std::array<SaveItem, SAVE_ITEM_COUNT> SAVE_ITEMS = [] {
    using namespace save_item_detail;
    return std::array<SaveItem, SAVE_ITEM_COUNT>{{
        counter("Total_money"),
        counter("Total_gem"),
        counter("Hospital2Food1_upgrade"),
        counter("Hospital2Food2_upgrade"),
        counter("Hospital2Food3_upgrade"),
        counter("Hospital2Food4_upgrade"),
        counter("Hospital2Food5_upgrade"),
        counter("Hospital2room1_upgrade"),
        counter("Hospital2room2_upgrade"),
        counter("Hospital2room3_upgrade"),
        counter("Hospital2room4_upgrade"),
        counter("Hospital2room1_medicine_upgrade"),
        counter("Hospital2room2_medicine_upgrade"),
        counter("Hospital2room3_medicine_upgrade"),
        counter("Hospital2room4_medicine_upgrade"),
        counter("Hospital2carpet_upgrade"),
        counter("Hospital2entry_floor_upgrade"),
        counter("Hospital2reception_upgrade"),
        counter("Hospital2sofa_upgrade"),
        counter("Hospital2player_upgrade"),
        tutorial("isHospitalTutorial"),
        tutorial("isHospitalUpgradeTutorial"),
        room_flag("Hospital2room12_buy"),
        room_flag("Hospital2room16_buy"),
        room_flag("Hospital2room17_buy"),
        room_flag("Hospital2room12_ready_tobuy"),
        room_flag("Hospital2room16_ready_tobuy"),
        room_flag("Hospital2room17_ready_tobuy"),
        counter("Hospital2_Cure_Patients"),
        counter("Hospital2_Served_Medicins"),
        counter("Hospital2_Total_Earn_Coin"),
        counter("Hospital2_Lost_Patients"),
        counter("Hospital2_Unlock_Levels"),
        counter("Hospital2_SKIN_Test"),
        counter("Hospital2_ECG_Test"),
        counter("Hospital2_ECHO_Test"),
        counter("Hospital2_BP_Test"),
        counter("Hospital2_Serve_Attendant"),
        counter("Achivement_Cure_Patients"),
        counter("Achivement_Served_Medicins"),
        counter("Achivement_Total_Earn_Coin"),
        counter("Achivement_Lost_Patients"),
        counter("Achivement_Unlock_Levels"),
        counter("Achivement_SKIN_Test"),
        counter("Achivement_ECG_Test"),
        counter("Achivement_ECHO_Test"),
        counter("Achivement_BP_Test"),
        counter("Achivement_Serve_Attendant"),
        tutorial("isHome_tuto"),
        tutorial("is_tuto_Level_1"),
        tutorial("is_tuto_Level_5"),
        tutorial("is_tuto_Level_6"),
        tutorial("is_tuto_Level_21"),
        {"", SaveItemType::Int, SaveItemRule::Never},
    }};
}();

}  // namespace game

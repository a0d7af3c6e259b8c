// Hospital_upgrade_ui: the first hospital's upgrade screen on "UI Root" of "lunvek_store".
// The rules are UpgradeScreen's with the first hospital's: rooms are timed upgrades of the
// item prompt, the item of slot 5 keeps its own tap state, level 6 points at one item, its
// briefing comes from Hospital_Level_manager_lunvek on "Engine" and its countdowns from
// Hospital_store; Play opens "lunvek_gameplay".
#pragma once

#include <vector>

#include "level/hospital_level_manager_lunvek.h"
#include "progression/hospital_store.h"
#include "progression/upgrade_screen.h"

namespace game {

class Hospital_upgrade_ui : public UpgradeScreen {
    WS_COMPONENT(Hospital_upgrade_ui)
public:
    // Levels at which rooms and food counters first come; nothing reads them.
    static inline const std::vector<int> floor_food_item_intro_level_no = {4, 15, 9, 1, 21, 1};
    static inline const std::vector<int> rooms_intro_level_no = {1, 1, 5, 25, 12, 19};

    engine::CompRef<Hospital_store> store_mode_obj;
    engine::CompRef<Hospital_Level_manager_lunvek> Level_manager_lunvek_obj;

    Hospital_upgrade_ui() : UpgradeScreen(UpgradeTraits::hospital()) {}
    static void declare(engine::TypeBuilder<Hospital_upgrade_ui>& t);

protected:
    std::optional<BriefingNumbers> briefing_numbers(int level) override;
    void find_timer_keeper() override;
    TimerKeeper* timer_keeper() override;
};

}  // namespace game

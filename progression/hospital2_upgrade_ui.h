// Hospital2_upgrade_ui: the second hospital's upgrade screen on "UI Root" of
// "Hospital_Mode2_Store". The rules are UpgradeScreen's with the second hospital's: its rooms
// are upgraded in the room prompt together with their medicine, its prompts keep `isprompt`,
// its briefing comes from Hospital2_level_manager on "Engine" and its countdowns from
// Hospital2_store; Play opens "hospital2_gameplay".
#pragma once

#include <vector>

#include "level/hospital2_level_manager.h"
#include "progression/hospital2_store.h"
#include "progression/upgrade_screen.h"

namespace game {

class Hospital2_upgrade_ui : public UpgradeScreen {
    WS_COMPONENT(Hospital2_upgrade_ui)
public:
    // Levels at which rooms and food counters first come; nothing reads them.
    static inline const std::vector<int> floor_food_item_intro_level_no = {1, 5, 15, 28};
    static inline const std::vector<int> rooms_intro_level_no = {1, 4, 13, 27, 32};

    engine::CompRef<Hospital2_store> store_mode_obj;
    engine::CompRef<Hospital2_level_manager> Level_manager_lunvek_obj;

    Hospital2_upgrade_ui() : UpgradeScreen(UpgradeTraits::hospital2()) {}
    static void declare(engine::TypeBuilder<Hospital2_upgrade_ui>& t);

protected:
    std::optional<BriefingNumbers> briefing_numbers(int level) override;
    void find_timer_keeper() override;
    TimerKeeper* timer_keeper() override;
};

}  // namespace game

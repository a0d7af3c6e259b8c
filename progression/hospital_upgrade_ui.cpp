/*
 * Gives UpgradeScreen its two links to the first hospital: the level manager for briefing numbers
 * and the timer keeper for countdowns.
 */
#include "progression/hospital_upgrade_ui.h"

namespace game {

void Hospital_upgrade_ui::declare(engine::TypeBuilder<Hospital_upgrade_ui>& t) {
    t.inherit<UpgradeScreen>()
        .field("store_mode_obj", &Hospital_upgrade_ui::store_mode_obj)
        .field("Level_manager_lunvek_obj", &Hospital_upgrade_ui::Level_manager_lunvek_obj);
}

std::optional<UpgradeScreen::BriefingNumbers> Hospital_upgrade_ui::briefing_numbers(int level) {
    return briefing_of(Level_manager_lunvek_obj, level);
}

void Hospital_upgrade_ui::find_timer_keeper() { find_on_engine(store_mode_obj); }

// Looks the keeper up again while the reference is empty, and still returns null if that search
// fails.
TimerKeeper* Hospital_upgrade_ui::timer_keeper() {
    if (!store_mode_obj) find_timer_keeper();
    return store_mode_obj.get();
}

WS_REGISTER_COMPONENT(Hospital_upgrade_ui)

}  // namespace game

/*
 * Binds the shared upgrade screen to the second hospital: it registers the scene fields and
 * overrides where the briefing numbers and the countdowns come from. Both sources are held as
 * component references, and the one to the timer keeper is looked up when it is first needed.
 */
#include "progression/hospital2_upgrade_ui.h"

namespace game {

void Hospital2_upgrade_ui::declare(engine::TypeBuilder<Hospital2_upgrade_ui>& t) {
    t.inherit<UpgradeScreen>()
        .field("store_mode_obj", &Hospital2_upgrade_ui::store_mode_obj)
        .field("Level_manager_lunvek_obj", &Hospital2_upgrade_ui::Level_manager_lunvek_obj)
        .field("Roomupgrade_panel", &Hospital2_upgrade_ui::Roomupgrade_panel)
        .field("upgraded_panel", &Hospital2_upgrade_ui::upgraded_panel)
        .field("room_upgrade_img1", &Hospital2_upgrade_ui::room_upgrade_img1)
        .field("room_upgrade_img2", &Hospital2_upgrade_ui::room_upgrade_img2)
        .field("medicine_upgrade_img1", &Hospital2_upgrade_ui::medicine_upgrade_img1)
        .field("medicine_upgrade_img2", &Hospital2_upgrade_ui::medicine_upgrade_img2)
        .field("Room_Upgrade_Text1", &Hospital2_upgrade_ui::Room_Upgrade_Text1)
        .field("Room_Upgrade_Text2", &Hospital2_upgrade_ui::Room_Upgrade_Text2)
        .field("Medicine_Upgrade_Text1", &Hospital2_upgrade_ui::Medicine_Upgrade_Text1)
        .field("Medicine_Upgrade_Text2", &Hospital2_upgrade_ui::Medicine_Upgrade_Text2)
        .field("local_upgrade_amount1", &Hospital2_upgrade_ui::local_upgrade_amount1)
        .field("local_gems_amount1", &Hospital2_upgrade_ui::local_gems_amount1)
        .field("upgraded_image", &Hospital2_upgrade_ui::upgraded_image)
        .field("str_text_room", &Hospital2_upgrade_ui::str_text_room)
        .field("str_text_medi", &Hospital2_upgrade_ui::str_text_medi)
        .field("str_text_items", &Hospital2_upgrade_ui::str_text_items)
        .field("is_medi_notify", &Hospital2_upgrade_ui::is_medi_notify)
        .field("up_detail1", &Hospital2_upgrade_ui::up_detail1);
}

// The level manager reference is handed over as it stands; unlike timer_keeper, nothing here looks
// it up first.
std::optional<UpgradeScreen::BriefingNumbers> Hospital2_upgrade_ui::briefing_numbers(int level) {
    return briefing_of(Level_manager_lunvek_obj, level);
}

void Hospital2_upgrade_ui::find_timer_keeper() { find_on_engine(store_mode_obj); }

// The lookup runs only while the reference is empty, so later calls reuse the store already found.
// The result can still be null when the lookup finds none, so a caller has to test it.
TimerKeeper* Hospital2_upgrade_ui::timer_keeper() {
    if (!store_mode_obj) find_timer_keeper();
    return store_mode_obj.get();
}

WS_REGISTER_COMPONENT(Hospital2_upgrade_ui)

}  // namespace game

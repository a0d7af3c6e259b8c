/*
 * Checks whether a medicine is below the level that the current game level calls for, and on
 * request taps the counter that belongs to it. The two steps share counter_no: the check sets it,
 * and the later call looks the counter up by it.
 */
#include "progression/hospital2_store_notifychk.h"

#include "engine/settings_store.h"
#include "engine/world.h"
#include "progression/upgrade_detail.h"
#include "progression/upgrade_scene_bits.h"
#include "progression/upgrade_screen.h"
#include "progression/upgrade_traits.h"
#include "shell/home_script.h"

namespace game {

using namespace upgrade_bits;

void Hospital2_store_notifyChk::declare(engine::TypeBuilder<Hospital2_store_notifyChk>& t) {
    t.inherit<StoreNotifyCheck>()
        .field("counter_no", &Hospital2_store_notifyChk::counter_no)
        .method("show_medi_upgrade_notify", &Hospital2_store_notifyChk::show_medi_upgrade_notify);
}

bool Hospital2_store_notifyChk::show_notify_prompt() {
    const int level = home_script::mode1_level_no;
    for (const Condition& c : CONDITIONS) {
        // The first condition for the level decides; a later one for the same level is not
        // reached.
        if (c.level != level) continue;
        // Set even when the answer turns out false.
        counter_no = c.counter_no;
        const std::string medicine_key = UpgradeTraits::hospital2().medicine_level_key("room" + std::to_string(c.room));
        // A medicine with no stored level counts as level 1.
        return world().prefs().get_int(medicine_key, 1) < c.below;
    }
    return false;
}

void Hospital2_store_notifyChk::show_medi_upgrade_notify() {
    UpgradeScreen* screen = object().get_component<UpgradeScreen>();
    engine::Object* counters = world().find("all_counters");
    engine::Object* item = child(counters, "counter" + std::to_string(counter_no));
    // A counter that is missing or inactive in the scene is not tapped.
    UpgradeDetail* detail = item && item->active_in_hierarchy() ? item->get_component<UpgradeDetail>() : nullptr;
    // The tap must come before the panel test below, which looks at what it left open.
    if (detail) detail->on_tap();
    // Notice mode belongs to the prompt it opens; left set, it would mark the next room prompt.
    if (screen && !is_shown(screen->Roomupgrade_panel.get())) screen->is_medi_notify = false;
}

WS_REGISTER_COMPONENT(Hospital2_store_notifyChk)

}  // namespace game

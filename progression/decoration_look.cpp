#include "progression/decoration_look.h"

#include "engine/settings_store.h"
#include "engine/world.h"
#include "progression/upgrade_scene_bits.h"

namespace game {

void DecorationLook::declare(engine::TypeBuilder<DecorationLook>& t) {
    t.field("name", &DecorationLook::name).field("max_upgrade", &DecorationLook::max_upgrade);
}

void DecorationLook::start() {
    engine::SettingsStore& prefs = world().prefs();
    const std::string key = m_traits->item_level_key(name);
    if (!prefs.has_key(key)) prefs.set_int(key, 1);
    int level = prefs.get_int(key);
    for (int k = 1; k <= max_upgrade; ++k) upgrade_bits::show(object().find_child("upgrade" + std::to_string(k)), false);
    // A level above the top (a save of a larger tree) shows the top look.
    if (level > max_upgrade && max_upgrade > 0) level = max_upgrade;
    upgrade_bits::show(object().find_child("upgrade" + std::to_string(level)), true);
}

}  // namespace game

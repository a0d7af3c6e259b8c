/*
 * Flips one settings integer on tap and shows the result through two child objects; with an empty
 * key nothing is stored and the switch reads as on.
 */
#include "shell/setting_switch.h"

#include "engine/object.h"
#include "engine/settings_store.h"
#include "engine/world.h"

namespace game {

void SettingSwitch::declare(engine::TypeBuilder<SettingSwitch>& t) { t.field("key", &SettingSwitch::key); }

bool SettingSwitch::is_on() const { return key.empty() || world().prefs().get_int(key, 1) == 1; }

void SettingSwitch::on_tap() {
    if (key.empty()) return;
    // Any stored value but 1 reads as off, so a stored 2 becomes 1 here.
    world().prefs().set_int(key, is_on() ? 0 : 1);
    show_state();
}

void SettingSwitch::show_state() {
    const bool on = is_on();
    if (engine::Object* look = object().find_child(ON_LOOK)) look->set_active(on);
    if (engine::Object* look = object().find_child(OFF_LOOK)) look->set_active(!on);
}

WS_REGISTER_COMPONENT(SettingSwitch)

}  // namespace game

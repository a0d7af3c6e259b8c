/*
 * Keeps the first hospital's level progress in static arrays and shows each payment on the
 * counter. The traits give the shared level screen access to the arrays, encode them into one
 * stored string each, and decode them again on load. A payment refreshes the counter first and
 * then plays a short coin effect.
 */
#include "hud/hospital_ui_manager.h"

#include <vector>

#include "engine/encodings.h"
#include "engine/object.h"
#include "engine/settings_store.h"
#include "engine/world.h"
#include "shell/sound_handler.h"

namespace game {

namespace {

// Accepts a stored array of another length. The output is zeroed first, so 78 stored values leave
// the last two of 80 at 0, and values past the end are ignored.
template <class Array, class Decoded>
void copy_into(Array& out, const Decoded& decoded) {
    out = {};
    for (std::size_t i = 0; i < out.size() && i < decoded.size(); ++i) out[i] = decoded[i];
}

}  // namespace

std::span<int> HospitalUiTraits::best_stars() { return Hospital_UIManager::mode3_level_star_value; }
std::span<bool> HospitalUiTraits::unlocks() { return Hospital_UIManager::mode3_level_unlock; }

void HospitalUiTraits::save_best_stars(engine::SettingsStore& prefs) {
    const auto& stars = Hospital_UIManager::mode3_level_star_value;
    prefs.set_string(Hospital_UIManager::STAR_KEY, engine::encode_int_array(std::vector<int>(stars.begin(), stars.end())));
}

void HospitalUiTraits::save_unlocks(engine::SettingsStore& prefs) {
    const auto& unlocks = Hospital_UIManager::mode3_level_unlock;
    prefs.set_string(Hospital_UIManager::UNLOCK_KEY,
                     engine::encode_bool_array(std::vector<bool>(unlocks.begin(), unlocks.end())));
}

void HospitalUiTraits::load_progress(const engine::SettingsStore& prefs) {
    // A missing or unreadable array leaves what the run holds.
    if (auto stars = engine::decode_int_array(prefs.get_string(Hospital_UIManager::STAR_KEY)))
        copy_into(Hospital_UIManager::mode3_level_star_value, *stars);
    // Decoded apart from the stars, so one unreadable array does not keep the other from loading.
    if (auto unlocks = engine::decode_bool_array(prefs.get_string(Hospital_UIManager::UNLOCK_KEY)))
        copy_into(Hospital_UIManager::mode3_level_unlock, *unlocks);
}

void Hospital_UIManager::declare(engine::TypeBuilder<Hospital_UIManager>& t) {
    t.inherit<LevelUiManager<HospitalUiTraits>>();
    t.method("counter_amount_anim", &Hospital_UIManager::counter_amount_anim_named);
}

// Clears only the arrays in memory; the stored strings stay, and load_progress can bring the
// progress back.
void Hospital_UIManager::reset_statics() {
    LevelUiManager::reset_statics();
    mode3_level_star_value = {};
    mode3_level_unlock = {};
}

void Hospital_UIManager::counter_amount_anim(int, const std::string&) {
    SoundHandler::isamount_transfer = true;
    show_level_total();
    engine::Object* coin_template = coin_animation.get();
    engine::Object* place = world().find(COIN_PLACE);
    // The total is already shown by now, so a missing template or place costs only the effect.
    if (!coin_template || !place) return;
    engine::Object* coin = world().instantiate(*coin_template, place->position());
    coin->set_active(true);
    world().destroy(coin, COIN_EFFECT_TIME);
}

WS_REGISTER_COMPONENT(Hospital_UIManager)

}  // namespace game

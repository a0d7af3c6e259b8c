#include "shell/home_script.h"

#include <vector>

#include "engine/encodings.h"
#include "engine/settings_store.h"

namespace game {

void home_script::declare(engine::TypeBuilder<home_script>&) {}

home_script::UnlockArray home_script::read_unlocks(const engine::SettingsStore& store) {
    UnlockArray out{};
    auto decoded = engine::decode_bool_array(store.get_string(UNLOCK_KEY));
    if (!decoded) return out;
    for (std::size_t i = 0; i < LEVEL_COUNT && i < decoded->size(); ++i) out[i] = (*decoded)[i];
    return out;
}

home_script::StarArray home_script::read_stars(const engine::SettingsStore& store) {
    StarArray out{};
    auto decoded = engine::decode_int_array(store.get_string(STAR_KEY));
    if (!decoded) return out;
    for (std::size_t i = 0; i < LEVEL_COUNT && i < decoded->size(); ++i) out[i] = (*decoded)[i];
    return out;
}

void home_script::write_unlocks(engine::SettingsStore& store, const UnlockArray& unlocks) {
    store.set_string(UNLOCK_KEY, engine::encode_bool_array(std::vector<bool>(unlocks.begin(), unlocks.end())));
}

void home_script::write_stars(engine::SettingsStore& store, const StarArray& stars) {
    store.set_string(STAR_KEY, engine::encode_int_array(std::vector<int>(stars.begin(), stars.end())));
}

void home_script::reset_level_progress() {
    mode1_level_no = 1;
    mode1_level_unlock = {};
    mode1_level_star_value = {};
}

WS_REGISTER_COMPONENT(home_script)

}  // namespace game

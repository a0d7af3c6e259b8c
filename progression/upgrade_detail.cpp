/*
 * Runs one item of the upgrade screen, from its stored level to the marker, tick or countdown
 * badge on view, and sends a tap on to the screen. At start the level comes out of the settings
 * store, then the keeper's countdown is taken over, and only then is the marker chosen, because
 * that choice looks at the badge. The item itself takes no money and raises no level: a tap hands
 * price, minutes and level to UpgradeScreen, and code that changes the level fields has to call
 * set_updated_counter and upgrade_amount_set to store and show the result.
 */
#include "progression/upgrade_detail.h"

#include <array>

#include "engine/settings_store.h"
#include "engine/world.h"
#include "progression/upgrade_scene_bits.h"
#include "progression/upgrade_screen.h"
#include "progression/upgrade_texts.h"
#include "shell/home_script.h"
#include "shell/sound_handler.h"
#include "shell/tarvex_engine.h"

namespace game {

using namespace upgrade_bits;

namespace {

// "counter" + N: the slot number starts at the eighth character.
constexpr std::size_t SLOT_OFFSET = 7;
constexpr const char* UPGRADE_TUTORIAL_KEY = FIRST_RUN_TUTORIAL_KEYS[6];
constexpr int UPGRADE_TUTORIAL_LEVEL = 6;

// Levels count from 1, so the step from level 2 is index 1. There is no range test here: callers
// ask has_entry first, since level 0 would wrap to a huge index.
int entry(const std::vector<int>& list, int level) {
    return list[static_cast<std::size_t>(level - 1)];
}

bool has_entry(const std::vector<int>& list, int level) {
    return level >= 1 && static_cast<std::size_t>(level) <= list.size();
}

}  // namespace

void UpgradeDetail::declare(engine::TypeBuilder<UpgradeDetail>& t) {
    t.field("counter_name", &UpgradeDetail::counter_name)
        .field("max_upgrade", &UpgradeDetail::max_upgrade)
        .field("current_upgrade", &UpgradeDetail::current_upgrade)
        .field("ui_root", &UpgradeDetail::ui_root)
        .field("upgrade_amount_arr", &UpgradeDetail::upgrade_amount_arr)
        .field("gems_arr", &UpgradeDetail::gems_arr)
        .field("timer_on", &UpgradeDetail::timer_on)
        .field("min_remaining", &UpgradeDetail::min_remaining)
        .field("upgrade_amount", &UpgradeDetail::upgrade_amount)
        .field("counter_no", &UpgradeDetail::counter_no)
        .field("gems_amount", &UpgradeDetail::gems_amount)
        .field("yellow_bar", &UpgradeDetail::yellow_bar)
        .field("yellow_bar2", &UpgradeDetail::yellow_bar2)
        .field("yellow_bar3", &UpgradeDetail::yellow_bar3)
        .field("yellow_bar4", &UpgradeDetail::yellow_bar4)
        .field("green_bar", &UpgradeDetail::green_bar)
        .field("green_bar2", &UpgradeDetail::green_bar2)
        .field("green_bar3", &UpgradeDetail::green_bar3)
        .field("green_bar4", &UpgradeDetail::green_bar4)
        .method("upgrade_amount_set", &UpgradeDetail::upgrade_amount_set)
        .method("update_img_set", &UpgradeDetail::update_img_set)
        .method("lang_change", &UpgradeDetail::lang_change)
        .method("set_updated_counter", &UpgradeDetail::set_updated_counter)
        .method("show_effect", &UpgradeDetail::show_effect)
        .routine("false_already_anim", &UpgradeDetail::false_already_anim)
        .routine("upgrade_effect_particle_anim", &UpgradeDetail::upgrade_effect_particle_anim);
}

bool UpgradeDetail::is_room() const { return contains(counter_name, "room"); }

// A medicine level of 0 means the item has no medicine and does not hold the tick back. With
// max_upgrade 3, a room at 3 with its medicine at 2 is not finished; at 3 and 3 it is.
bool UpgradeDetail::is_fully_upgraded() const {
    return current_upgrade >= max_upgrade && (current_medi_upgrade == 0 || current_medi_upgrade >= max_upgrade);
}

UpgradeScreen* UpgradeDetail::screen() const {
    engine::Object* root = ui_root.get();
    return root ? root->get_component<UpgradeScreen>() : nullptr;
}

// The levels come first because the look and the price depend on them, and the slot number comes
// before take_keeper_countdown, which asks the keeper by counter_no. upgrade_amount_set is last,
// so that it finds the badge already on for a counting item.
void UpgradeDetail::start() {
    read_levels();
    // "counter12" gives 12. A name with no number after the prefix keeps the default slot 1.
    if (auto slot = number_after(object().name(), SLOT_OFFSET)) counter_no = *slot;
    update_img_set();
    lang_change();
    if (engine::Object* root = world().find("UI Root")) ui_root = root->ref();
    take_keeper_countdown();
    upgrade_amount_set();
}

void UpgradeDetail::read_levels() {
    engine::SettingsStore& prefs = world().prefs();
    const std::string key = traits().item_level_key(counter_name);
    if (!prefs.has_key(key)) prefs.set_int(key, 1);
    if (traits().clamps_stored_level && prefs.get_int(key) > max_upgrade) prefs.set_int(key, max_upgrade);
    current_upgrade = prefs.get_int(key);

    if (traits().has_medicine && is_room()) {
        const std::string medicine = traits().medicine_level_key(counter_name);
        if (!prefs.has_key(medicine)) prefs.set_int(medicine, 1);
        current_medi_upgrade = prefs.get_int(medicine);
    }
}

// The item's countdown is the keeper's: until the keeper's next tick writes it, a counting
// item would otherwise start as buyable, and a purchase in that second would charge the step
// again and restart its countdown.
void UpgradeDetail::take_keeper_countdown() {
    const std::optional<int> seconds = keeper_countdown();
    if (!seconds) return;
    timer_on = true;
    // Whole minutes are rounded down: 125 seconds give 2 here, while the label gets the full 125
    // to format.
    min_remaining = *seconds / 60;
    engine::Object* badge = object().find_child("timer_on");
    show(badge, true);
    set_text(child(badge, "timer_value"), UpgradeTexts::minutes_seconds(*seconds));
    show(object().find_child("upgrade_anim"), false);
}

// At the top level, or with a list that is too short, price and minutes keep their former values.
// At level 2 both come from index 1 of their lists.
void UpgradeDetail::upgrade_amount_set() {
    if (current_upgrade < max_upgrade) {
        if (has_entry(upgrade_amount_arr, current_upgrade)) upgrade_amount = entry(upgrade_amount_arr, current_upgrade);
        if (has_entry(gems_arr, current_upgrade)) gems_amount = entry(gems_arr, current_upgrade);
    }
    engine::Object* marker = object().find_child("upgrade_anim");
    // The badge's active flag decides here, not timer_on: a caller that ends a countdown must hide
    // the badge first, or the marker for the next step does not come back.
    const bool counting = is_shown(object().find_child("timer_on"));
    if (traits().countdown_test_before_top) {
        // A running countdown keeps the marker as the keeper left it.
        if (counting) return;
        if (is_fully_upgraded()) {
            show(marker, false);
            show(object().find_child("tick"), true);
            return;
        }
    } else {
        // This order lets the tick appear even with the badge still on, and it looks at the item's
        // own level alone, where the other branch also waits for the medicine.
        if (current_upgrade >= max_upgrade) {
            show(marker, false);
            show(object().find_child("tick"), true);
            return;
        }
        if (counting) return;
    }
    show_marker(world().prefs().get_int(home_script::TOTAL_MONEY_KEY) >= marker_price());
}

// A room at its top whose medicine can still be bought offers only the medicine step, so its
// marker compares the wallet with that step's price.
int UpgradeDetail::marker_price() const {
    // With max_upgrade 3, a room at 3 and its medicine at 1, the price of the medicine's step from
    // level 1 is used. A step without a listed price falls back to upgrade_amount.
    if (current_upgrade >= max_upgrade && current_medi_upgrade > 0 && current_medi_upgrade < max_upgrade) {
        if (auto price = MedicinePrices::price(counter_name, current_medi_upgrade)) return *price;
    }
    return upgrade_amount;
}

void UpgradeDetail::show_marker(bool affordable) {
    engine::Object* marker = object().find_child("upgrade_anim");
    const std::array<const engine::ObjectRef*, 4> green = {&green_bar, &green_bar2, &green_bar3, &green_bar4};
    const std::array<const engine::ObjectRef*, 4> yellow = {&yellow_bar, &yellow_bar2, &yellow_bar3, &yellow_bar4};
    for (std::size_t i = 0; i < 4; ++i) {
        engine::Object* bar = child(marker, "New Sprite" + std::to_string(i + 1));
        copy_picture(*(affordable ? green : yellow)[i], bar);
    }
    show(marker, true);
}

void UpgradeDetail::update_img_set() {
    for (int level = 1; level <= max_upgrade; ++level) show(object().find_child("upgrade" + std::to_string(level)), false);
    // With a top of 3 and a stored level of 5, "upgrade5" is looked up first and "upgrade3" is
    // used when there is none.
    engine::Object* look = object().find_child("upgrade" + std::to_string(current_upgrade));
    // A stored level above the top (a restored save of a larger tree) shows the top look.
    if (!look && current_upgrade > max_upgrade) look = object().find_child("upgrade" + std::to_string(max_upgrade));
    show(look, true);
}

void UpgradeDetail::lang_change() {
    const auto text = UpgradeTexts::already_upgraded(world().prefs().get_string(LANGUAGE_SELECT_KEY));
    set_text(object().find_child("already_anim/anim1"), text);
    set_text(object().find_child("already_anim/anim2"), text);
}

// Three cases in order: a step of the item itself is left, only its medicine is left, nothing is
// left. Without a screen on ui_root the first two open nothing.
void UpgradeDetail::on_tap() {
    UpgradeScreen* ui = screen();
    if (current_upgrade < max_upgrade) {
        // Tested before the prompts, so that an item already being upgraded is not offered for
        // sale again; the tap leads to the finish-now dialog, or nowhere for a room under this
        // trait.
        if (timer_on) {
            if (!(traits().room_ignores_tap_while_counting && is_room()) && ui) ui->finish_now_fn(current_upgrade, counter_no);
        } else if (ui) {
            // The last argument picks the prompt's text: a food item passes its own name because
            // "Food3" has a different text, and a room with medicine passes its name besides
            // "Room" to find the medicine's level and price.
            if (contains(counter_name, "Food")) {
                ui->set_details_in_prompt(upgrade_amount, counter_no, max_upgrade, current_upgrade, gems_amount, counter_name);
            } else if (is_room() && traits().has_medicine) {
                ui->set_room_details_in_prompt(upgrade_amount, counter_no, max_upgrade, current_upgrade, gems_amount,
                                               "Room", counter_name);
            } else {
                ui->set_details_in_prompt(upgrade_amount, counter_no, max_upgrade, current_upgrade, gems_amount,
                                          is_room() ? "Room" : "Other");
            }
        }
        if (traits().has_level6_tutorial && home_script::mode1_level_no == UPGRADE_TUTORIAL_LEVEL &&
            world().prefs().get_int(UPGRADE_TUTORIAL_KEY) == 1) {
            show(child(world().find("tutorial"), "tut_upgrade_tablet"), false);
        }
        return;
    }
    if (current_medi_upgrade > 0 && current_medi_upgrade < max_upgrade) {
        if (ui) {
            ui->set_room_details_in_prompt(upgrade_amount, counter_no, max_upgrade, current_upgrade, gems_amount, "Room",
                                           counter_name);
        }
        return;
    }
    show(object().find_child("already_anim/anim1"), true);
    show(object().find_child("already_anim/anim2"), true);
    start_routine("false_already_anim");
}

engine::Routine UpgradeDetail::false_already_anim() {
    co_await engine::wait(ALREADY_FLASH);
    show(object().find_child("already_anim/anim1"), false);
    show(object().find_child("already_anim/anim2"), false);
}

void UpgradeDetail::store_levels() {
    engine::SettingsStore& prefs = world().prefs();
    prefs.set_int(traits().item_level_key(counter_name), current_upgrade);
    // The same test as in read_levels, so that no item without a medicine gets a stored medicine
    // level of 0.
    if (traits().has_medicine && is_room()) prefs.set_int(traits().medicine_level_key(counter_name), current_medi_upgrade);
}

// The marker is not touched here; upgrade_amount_set has to follow for the next step's price and
// colour.
void UpgradeDetail::set_updated_counter() {
    store_levels();
    update_img_set();
    if (is_fully_upgraded()) show(object().find_child("tick"), true);
}

void UpgradeDetail::show_effect() {
    SoundHandler::isupgrade_item = true;
    if (object().find_child("upgrade_effect_particle")) start_routine("upgrade_effect_particle_anim");
}

engine::Routine UpgradeDetail::upgrade_effect_particle_anim() {
    engine::Object* effect = object().find_child("upgrade_effect_particle");
    show(effect, true);
    co_await engine::wait(EFFECT_TIME);
    show(object().find_child("upgrade_effect_particle"), false);
}

}  // namespace game

// The upgrade screen's purchase side: the item prompt's buy button, the finish-now dialog, the
// second hospital's room prompt buttons and the upgraded panel. Kept apart from the set-up and
// the prompts' filling in upgrade_screen.cpp, which is long enough on its own.
#include <array>

#include "engine/settings_store.h"
#include "engine/world.h"
#include "progression/timer_keeper.h"
#include "progression/upgrade_detail.h"
#include "progression/upgrade_scene_bits.h"
#include "progression/upgrade_screen.h"
#include "progression/upgrade_texts.h"
#include "shell/home_script.h"
#include "shell/hospital_save_data.h"
#include "shell/sound_handler.h"

namespace game {

using namespace upgrade_bits;

namespace {

// "counter" + N: the slot number starts at the eighth character.
constexpr std::size_t SLOT_OFFSET = 7;
constexpr const char* COIN_PAGE = "moneyBuy_fn_call";
constexpr const char* GEM_PAGE = "gemsBuy_fun_call";
constexpr int SECONDS_PER_MINUTE = 60;

// Slots count from 1, so slot 1 takes FIRST_ID itself and slot 4 takes FIRST_ID + 3. Scheduling in
// buy_yes and cancelling in both finish-now paths go through this one mapping; if they differed, a
// finished step would still leave its notification pending.
int notification_of(int slot) { return slot + TimerKeeper::FIRST_ID - 1; }

}  // namespace

// "counter12" gives 12. A name without a number gives 0, which is no slot, and buy_yes turns it
// away before any coins move.
int UpgradeScreen::pressed_slot() const { return number_after(counter_name_pressed, SLOT_OFFSET).value_or(0); }

// Null when the scene has no such object or the object carries no UpgradeDetail, so callers test
// the result before using it.
UpgradeDetail* UpgradeScreen::pressed_item() const {
    engine::Object* o = world().find_any(item_path(pressed_slot()));
    return o ? o->get_component<UpgradeDetail>() : nullptr;
}

// The page is the name of the message sent to the shop object. Callers return straight afterwards,
// so a purchase that lacked funds has to be pressed again.
void UpgradeScreen::open_shop(const char* page) {
    if (engine::Object* shop = INAppHandler.get()) shop->send_message(page);
}

// Subtracts without checking the balance: the caller must already have compared the price with the
// same wallet key, or the stored amount goes negative. With 500 in the wallet and a price of 120,
// 380 is both stored and written to the label.
void UpgradeScreen::pay(const char* wallet_key, int price, engine::ObjectRef& label) {
    engine::SettingsStore& prefs = world().prefs();
    SoundHandler::isamount_transfer = true;
    const int left = prefs.get_int(wallet_key) - price;
    prefs.set_int(wallet_key, left);
    set_text(label, std::to_string(left));
}

// Starts a timed step instead of raising the level: it pays, marks the slot as running in the
// keeper and closes the prompt. The level goes up elsewhere, for instance in finish_gem_fn when
// the player pays gems to skip the wait.
void UpgradeScreen::buy_yes() {
    if (world().prefs().get_int(home_script::TOTAL_MONEY_KEY) < local_upgrade_amount) {
        open_shop(COIN_PAGE);
        return;
    }
    const int slot = pressed_slot();
    TimerKeeper* keeper = timer_keeper();
    // Nothing could count the step down: the coins stay in the wallet.
    if (!keeper || slot < 1) return;
    pay(home_script::TOTAL_MONEY_KEY, local_upgrade_amount, money_label);
    keeper->set_running(slot, true);
    UpgradeDetail* item = pressed_item();
    if (item) item->timer_on = true;
    keeper->NotificationCalling(notification_of(slot), local_gems_amount);
    keeper->CallBackTimer();
    // Until the keeper's first tick the dialog's price follows the step's full minutes; the
    // item's minutes would otherwise still read 0 and the whole step cost a single gem.
    if (item) {
        // Whole minutes, rounded down: 150 seconds left store 2, which the dialog prices at 3
        // gems, and 59 seconds store 0, priced at 1. If the keeper has no time for the slot, the
        // item keeps the value it had.
        if (const auto left = keeper->running_seconds(slot)) item->min_remaining = *left / SECONDS_PER_MINUTE;
    }
    show(sprite_no_touch, false);
    set_counter_anim_up_true();
    show(upgrade_panel, false);
    if (traits().prompts_set_isprompt) isprompt = false;
    SoundHandler::isclose_prompt = true;
    set_counter_collider_true();
}

// Opens the finish-now dialog for one slot and leaves behind what the later calls work from:
// counter_name_pressed for pressed_slot and finish_now_shows, go_obj for the countdown text, and
// go_parent for the item that finish_gem_fn charges for.
void UpgradeScreen::finish_now_fn(int current_upgrade, int counter_no) {
    SoundHandler::isopen_prompt = true;
    counter_name_pressed = "counter" + std::to_string(counter_no);
    engine::Object* item = world().find_any(item_path(counter_no));
    engine::Object* time_text = child(item, "timer_on/timer_value");
    go_obj = time_text ? time_text->ref() : engine::ObjectRef{};
    set_text(finish_time_label, text_of(time_text));
    go_parent = item ? item->ref() : engine::ObjectRef{};

    // The picture of the level being built.
    const std::array<const std::vector<engine::ObjectRef>*, 3> next = {&second_upgrade, &third_upgrade, &forth_upgrade};
    engine::Object* counter_img = child(finish_now_panel, "Panel/counter_img");
    // Level 1 is building level 2, so it reads second_upgrade; at level 2, slot 4 reads entry 3 of
    // third_upgrade. Outside 1 to 3 there is no next picture list, and the test also keeps the
    // array index in range.
    if (current_upgrade >= 1 && current_upgrade <= 3) {
        copy_picture(entry_of(*next[static_cast<std::size_t>(current_upgrade - 1)], counter_no - 1), counter_img);
    }
    timer_show = true;
    show(finish_now_panel, true);
    if (traits().prompts_set_isprompt) isprompt = true;
    show(sprite_no_touch, true);
    // Has to follow the copy above, since it takes the picture from the dialog.
    // show_upgraded_prompt later passes it on from upgraded_image to the confirming panel.
    if (traits().has_upgraded_panel) copy_picture(counter_img, upgraded_image.get());
    set_counter_collider_false();
}

// Keeps the open dialog in step with the item: the time is copied from the item's own countdown
// label, not computed again. Both references are resolved on each call, so an object that has gone
// is skipped.
void UpgradeScreen::update() {
    if (!timer_show) return;
    if (engine::Object* time_text = go_obj.get()) set_text(finish_time_label, text_of(time_text));
    engine::Object* item = go_parent.get();
    if (auto* detail = item ? item->get_component<UpgradeDetail>() : nullptr) {
        // The same sum as the price in finish_gem_fn; change both together, or the dialog shows
        // one price and charges another.
        set_text(finish_gem_val, std::to_string(detail->min_remaining + 1));
    }
}

// Both tests are needed, because closing the dialog leaves counter_name_pressed as it was.
bool UpgradeScreen::finish_now_shows(int slot) const {
    return is_shown(finish_now_panel.get()) && counter_name_pressed == "counter" + std::to_string(slot);
}

// Charges one gem per whole minute left plus one, then completes the step at once. The work splits
// by hospital: without an upgraded panel finish_at_once does everything, otherwise the panel
// confirms the step and the item's effect waits for close_upgraded_panel.
void UpgradeScreen::finish_gem_fn() {
    engine::Object* item_object = go_parent.get();
    UpgradeDetail* item = item_object ? item_object->get_component<UpgradeDetail>() : nullptr;
    if (!item) return;
    const int price = item->min_remaining + 1;
    if (world().prefs().get_int(home_script::TOTAL_GEM_KEY) < price) {
        open_shop(GEM_PAGE);
        return;
    }
    const int slot = pressed_slot();
    if (!traits().has_upgraded_panel) {
        finish_at_once(*item, slot, price);
        return;
    }
    TimerKeeper* keeper = timer_keeper();
    timer_show = false;
    pay(home_script::TOTAL_GEM_KEY, price, gem_label);
    if (keeper) keeper->stop_notification(notification_of(slot));
    item->min_remaining = 0;
    item->timer_on = false;
    item->current_upgrade += 1;
    if (keeper) keeper->set_running(slot, false);
    finish_now_stop_prompt();
    set_text(go_obj, UpgradeTexts::minutes_seconds(0));
    show(child(item_object, "timer_on"), false);
    set_counter_collider_true();
    // Must stay last: finish_now_stop_prompt and the collider call above release the screen, while
    // this blocks it again for the panel. In the reverse order the counters behind the open panel
    // would take taps.
    show_upgraded_prompt(item, slot, str_text_items);
}

// The variant without a confirming panel, so the effect and the counter's new look come right
// away. The level is raised before the keeper is told, because set_level is handed the new value.
void UpgradeScreen::finish_at_once(UpgradeDetail& item, int slot, int price) {
    TimerKeeper* keeper = timer_keeper();
    SoundHandler::isamount_transfer = true;
    Hospital_SaveData::isSaveDataOnServer = true;
    timer_show = false;
    pay(home_script::TOTAL_GEM_KEY, price, gem_label);
    if (keeper) keeper->stop_notification(notification_of(slot));
    item.min_remaining = 0;
    item.timer_on = false;
    item.current_upgrade += 1;
    item.show_effect();
    item.set_updated_counter();
    if (keeper) {
        keeper->set_level(slot, item.current_upgrade);
        keeper->set_running(slot, false);
    }
    finish_now_stop_prompt();
    set_text(go_obj, UpgradeTexts::minutes_seconds(0));
    show(item.object().find_child("timer_on"), false);
    set_counter_anim_up_true();
    set_counter_collider_true();
}

void UpgradeScreen::close_finish_now() {
    SoundHandler::isclose_prompt = true;
    show(finish_now_panel, false);
    if (traits().prompts_set_isprompt) isprompt = false;
    show(sprite_no_touch, false);
    set_counter_collider_true();
}

void UpgradeScreen::finish_now_stop_prompt() {
    timer_show = false;
    close_finish_now();
}

// The button's parent decides what is bought: under "Room" the room's level and price, under
// "Medicine" the medicine's. A button under another parent does nothing. Unlike buy_yes there is
// no countdown; the level rises in the same call.
void UpgradeScreen::room_upgrade_yes(engine::ObjectRef name) {
    engine::Object* pressed = name.get();
    engine::Object* part = pressed ? pressed->parent() : nullptr;
    const bool room = part && part->name() == "Room";
    const bool medicine = part && part->name() == "Medicine";
    UpgradeDetail* item = pressed_item();
    if ((!room && !medicine) || !item) return;
    const int price = room ? local_upgrade_amount : local_upgrade_amount1;
    if (world().prefs().get_int(home_script::TOTAL_MONEY_KEY) < price) {
        open_shop(COIN_PAGE);
        return;
    }
    // Tested before pay, so a press at the top level costs nothing: with a max_upgrade of 3, level
    // 2 can still buy and level 3 returns.
    if ((room ? item->current_upgrade : item->current_medi_upgrade) >= item->max_upgrade) return;
    pay(home_script::TOTAL_MONEY_KEY, price, money_label);
    show(sprite_no_touch, false);
    set_counter_anim_up_true();
    show(Roomupgrade_panel, false);
    isprompt = false;
    set_counter_collider_true();
    is_medi_notify = false;
    SoundHandler::isclose_prompt = true;
    // Has to come before the finish call below, which ends in show_upgraded_prompt copying
    // upgraded_image into the panel.
    copy_picture(room ? room_upgrade_img2 : medicine_upgrade_img2, upgraded_image.get());
    const int slot = pressed_slot();
    if (room) {
        Upgrade_finish(item, slot);
    } else {
        // The shifted number gives the medicine its own entry in the keeper and is also how
        // show_upgraded_prompt tells it from the room.
        Medi_Upgrade_finish(item, slot + MEDICINE_SLOT_OFFSET);
    }
}

void UpgradeScreen::Upgrade_finish(UpgradeDetail* up_detail, int counter_no) {
    finish_step(up_detail, counter_no, &UpgradeDetail::current_upgrade, str_text_room);
}

void UpgradeScreen::Medi_Upgrade_finish(UpgradeDetail* up_detail, int counter_no) {
    finish_step(up_detail, counter_no, &UpgradeDetail::current_medi_upgrade, str_text_medi);
}

// Shared by room and medicine; the member pointer picks which level goes up by one. The level has
// to rise before show_upgraded_prompt, which stores it and passes it to the keeper.
void UpgradeScreen::finish_step(UpgradeDetail* up_detail, int counter_no, int UpgradeDetail::*level,
                                const std::string& str) {
    if (!up_detail) return;
    SoundHandler::isamount_transfer = true;
    up_detail->*level += 1;
    finish_now_stop_prompt();
    set_counter_collider_true();
    show_upgraded_prompt(up_detail, counter_no, str);
}

// Expects the level to be raised already. The item is remembered in up_detail1 so that
// close_upgraded_panel can refresh it; with a null item the panel still opens, but nothing is
// stored.
void UpgradeScreen::show_upgraded_prompt(UpgradeDetail* up_detail, int counter_no, const std::string& str) {
    SoundHandler::isopen_prompt = true;
    isprompt = true;
    up_detail1 = engine::CompRef<UpgradeDetail>(up_detail);
    if (up_detail) {
        // The step is paid: its level is stored now, not only when the panel closes, so that
        // closing the game with the panel open keeps what was bought.
        up_detail->store_levels();
        // A room or counter step passes the item's own number, a medicine step the shifted one, so
        // a difference means medicine.
        const bool medicine = counter_no != up_detail->counter_no;
        if (TimerKeeper* keeper = timer_keeper()) {
            keeper->set_level(counter_no, medicine ? up_detail->current_medi_upgrade : up_detail->current_upgrade);
        }
        Hospital_SaveData::isSaveDataOnServer = true;
    }
    engine::Object* panel = upgraded_panel.get();
    set_text(child(panel, "Panel/up_text"), str);
    copy_picture(upgraded_image, child(panel, "Panel/image"));
    show(sprite_no_touch, true);
    set_counter_collider_false();
    show(upgraded_panel, true);
}

// Plays the item's effect and updates its counter only now, once the panel no longer covers the
// screen. The reference may have emptied in the meantime; the panel then still closes and touches
// are released.
void UpgradeScreen::close_upgraded_panel() {
    SoundHandler::isclose_prompt = true;
    Hospital_SaveData::isSaveDataOnServer = true;
    if (UpgradeDetail* item = up_detail1.get()) {
        item->show_effect();
        item->set_updated_counter();
    }
    set_counter_anim_up_true();
    isprompt = false;
    show(sprite_no_touch, false);
    set_counter_collider_true();
    show(upgraded_panel, false);
}

}  // namespace game

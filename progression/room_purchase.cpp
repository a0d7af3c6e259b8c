/*
 * Offers a room for sale when the upgrade scene starts and carries out the purchase. start()
 * decides from the stored offer flag and the selected level whether the prompt replaces the
 * briefing. Both ways of buying, a tap and the prompt's button, meet in buy(), which checks the
 * coins before it changes anything. The button also ends the tutorial that start() may have begun.
 */
#include "progression/room_purchase.h"

#include "engine/settings_store.h"
#include "engine/world.h"
#include "level/tutorial_flags.h"
#include "progression/upgrade_scene_bits.h"
#include "progression/upgrade_screen.h"
#include "shell/home_script.h"
#include "shell/sound_handler.h"
#include "shell/tarvex_engine.h"

namespace game {

using namespace upgrade_bits;

namespace {

// The stored value 1 means this tutorial step is still due; a purchase through the prompt's button
// sets it to 0.
constexpr const char* LEVEL5_TUTORIAL_KEY = FIRST_RUN_TUTORIAL_KEYS[3];
constexpr const char* POINTER = "tut_roombuy_kidney";

}  // namespace

void RoomPurchase::declare(engine::TypeBuilder<RoomPurchase>& t) {
    t.field("amount", &RoomPurchase::amount)
        .field("counter_no", &RoomPurchase::counter_no)
        .field("RoomBuy_at_Level", &RoomPurchase::RoomBuy_at_Level)
        .field("parent", &RoomPurchase::parent)
        .field("Room_Purchase_Prompt", &RoomPurchase::Room_Purchase_Prompt)
        .field("updrade_ui", &RoomPurchase::updrade_ui)
        .method("Room_Buy_Btn", &RoomPurchase::Room_Buy_Btn)
        .routine("level_tut", &RoomPurchase::level_tut);
}

// The parent's name is the room's identity: it forms both the prompt's object name and the
// preference keys, so renaming the scene object breaks the link to the save.
void RoomPurchase::start() {
    engine::Object* spot = object().parent();
    parent = spot ? spot->ref() : engine::ObjectRef{};
    engine::Object* ui_root = world().find("UI Root");
    updrade_ui = engine::CompRef<UpgradeScreen>(ui_root ? ui_root->get_component<UpgradeScreen>() : nullptr);
    const std::string room = spot ? spot->name() : std::string();
    engine::Object* prompt = child(ui_root, room + "Purchase");
    Room_Purchase_Prompt = prompt ? prompt->ref() : engine::ObjectRef{};

    const bool offered = world().prefs().get_int(m_traits->room_ready_key(room)) == 1;
    // With RoomBuy_at_Level 5, level 4 hides the prompt and level 5 shows it, provided the room is
    // marked as offered.
    if (!offered || home_script::mode1_level_no < RoomBuy_at_Level) {
        show(prompt, false);
        return;
    }
    show(prompt, true);
    if (UpgradeScreen* ui = updrade_ui.get()) {
        // A prompt is open: the shop window must not switch the items back on when it closes.
        ui->isprompt = true;
        // Holds the item taps while the prompt is up.
        ui->set_counter_collider_false();
        show(ui->briefing_panel, false);
    }
    set_text(child(prompt, "Panel/Buy_Btn/Buy_text"), std::to_string(amount));
    if (m_traits->has_room_buy_tutorial && room_tutorial()) start_routine("level_tut");
}

bool RoomPurchase::room_tutorial() const {
    const engine::SettingsStore& prefs = world().prefs();
    return TutorialFlags::hospital_tutorial(prefs) && prefs.get_int(LEVEL5_TUTORIAL_KEY) == 1;
}

engine::Routine RoomPurchase::level_tut() {
    co_await engine::wait(TUTORIAL_POINTER);
    show(child(world().find("tutorial"), POINTER), true);
}

void RoomPurchase::on_tap() { buy(false); }

void RoomPurchase::Room_Buy_Btn() {
    // A failed purchase leaves the pointer and the tutorial flag as they are, so the hint remains
    // for the next try.
    if (!buy(true)) return;
    if (m_traits->has_room_buy_tutorial && room_tutorial()) {
        show(child(world().find("tutorial"), POINTER), false);
        world().prefs().set_int(LEVEL5_TUTORIAL_KEY, 0);
    }
}

// Coins equal to the price are enough: 10 coins buy a room at 10 and leave 0, while 9 open the
// shop and return false with nothing stored.
bool RoomPurchase::buy(bool refresh_items) {
    engine::SettingsStore& prefs = world().prefs();
    const int money = prefs.get_int(home_script::TOTAL_MONEY_KEY);
    if (money < amount) {
        if (engine::Object* shop = world().find("INAppHandler")) shop->send_message("moneyBuy_fn_call");
        return false;
    }
    engine::Object* spot = parent.get();
    prefs.set_int(m_traits->room_buy_key(spot ? spot->name() : std::string()), 1);
    SoundHandler::isamount_transfer = true;
    prefs.set_int(home_script::TOTAL_MONEY_KEY, money - amount);
    engine::Object* ui_root = world().find("UI Root");
    set_text(child(ui_root, "base_ui/money_bg/bg/money_label"), std::to_string(money - amount));
    show(child(world().find("all_counters"), "counter" + std::to_string(counter_no)), true);
    show(Room_Purchase_Prompt, false);
    UpgradeScreen* ui = updrade_ui.get();
    if (ui) show(ui->briefing_panel, true);
    show(spot, false);
    // Only the button asks for this refresh; a tap on the for-sale object skips it.
    if (refresh_items && ui) ui->set_counter_anim_up_true();
    return true;
}

}  // namespace game

/*
 * Drives a hospital's upgrade screen from the briefing to the start of play, and opens and closes
 * the prompts in between. awake settles the room and counter flags and shows the briefing, start
 * fills the top bar, and closing the briefing brings up Play and makes the items tappable.
 * UpgradeDetail calls in with an item's numbers, which are kept in fields while its prompt is
 * open. The item and room prompts share two guards, the sprite_no_touch blocker and the
 * switched-off colliders, so opening and closing must stay matched. Closing takes two steps: a
 * method starts the exit animation, and a routine hides the panel after a wait.
 */
#include "progression/upgrade_screen.h"

#include <array>

#include "engine/animation.h"
#include "engine/settings_store.h"
#include "engine/world.h"
#include "level/tutorial_flags.h"
#include "progression/upgrade_detail.h"
#include "progression/upgrade_scene_bits.h"
#include "progression/upgrade_texts.h"
#include "shell/home_script.h"
#include "shell/loading_script.h"
#include "shell/sound_handler.h"
#include "shell/tarvex_engine.h"

namespace game {

using namespace upgrade_bits;

namespace {

constexpr const char* UPGRADE_TUTORIAL_KEY = FIRST_RUN_TUTORIAL_KEYS[6];
constexpr const char* LEVEL6_TUTORIAL_KEY = FIRST_RUN_TUTORIAL_KEYS[4];
constexpr int LEVEL6_TUTORIAL_SLOT = 3;
constexpr int ROOM_PROMPT_STARS = 3;

// Writes only when the key is missing, so a flag that was set earlier is not reset by a later
// visit. Flags are stored as the integers 1 and 0.
void default_flag(engine::SettingsStore& prefs, const std::string& key, bool value) {
    if (!prefs.has_key(key)) prefs.set_int(key, value ? 1 : 0);
}

// Buy button shown while a step is left, "full_upgrade" once the part is at its top.
void show_buy_or_full(engine::Object* part, bool full) {
    show(child(part, "buy_btn"), !full);
    show(child(part, "full_upgrade"), full);
}

}  // namespace

// start_routine takes the routines by these strings, so a name changed here must also change at
// its start_routine call and in the callers of begin_close.
void UpgradeScreen::declare(engine::TypeBuilder<UpgradeScreen>& t) {
    t.field("money_label", &UpgradeScreen::money_label)
        .field("gem_label", &UpgradeScreen::gem_label)
        .field("energy_label", &UpgradeScreen::energy_label)
        .field("briefing_panel", &UpgradeScreen::briefing_panel)
        .field("upgrade_panel", &UpgradeScreen::upgrade_panel)
        .field("finish_now_panel", &UpgradeScreen::finish_now_panel)
        .field("sprite_no_touch", &UpgradeScreen::sprite_no_touch)
        .field("star_enable", &UpgradeScreen::star_enable)
        .field("star_disable", &UpgradeScreen::star_disable)
        .field("upgrade_amount_label", &UpgradeScreen::upgrade_amount_label)
        .field("finish_time_label", &UpgradeScreen::finish_time_label)
        .field("finish_gem_val", &UpgradeScreen::finish_gem_val)
        .field("upgrade_img1", &UpgradeScreen::upgrade_img1)
        .field("upgrade_img2", &UpgradeScreen::upgrade_img2)
        .field("Upgrade_Text1", &UpgradeScreen::Upgrade_Text1)
        .field("Upgrade_Text2", &UpgradeScreen::Upgrade_Text2)
        .field("First_upgrade", &UpgradeScreen::First_upgrade)
        .field("second_upgrade", &UpgradeScreen::second_upgrade)
        .field("third_upgrade", &UpgradeScreen::third_upgrade)
        .field("forth_upgrade", &UpgradeScreen::forth_upgrade)
        .field("local_upgrade_amount", &UpgradeScreen::local_upgrade_amount)
        .field("counter_name_pressed", &UpgradeScreen::counter_name_pressed)
        .field("isprompt", &UpgradeScreen::isprompt)
        .field("local_gems_amount", &UpgradeScreen::local_gems_amount)
        .field("timer_show", &UpgradeScreen::timer_show)
        .field("home_btn", &UpgradeScreen::home_btn)
        .field("money_bg", &UpgradeScreen::money_bg)
        .field("diamond_bg", &UpgradeScreen::diamond_bg)
        .field("energy_bg", &UpgradeScreen::energy_bg)
        .field("start_btn", &UpgradeScreen::start_btn)
        .field("INAppHandler", &UpgradeScreen::INAppHandler)
        .field("foodCounter", &UpgradeScreen::foodCounter)
        .field("notify_panel", &UpgradeScreen::notify_panel)
        .field("level_energy", &UpgradeScreen::level_energy)
        .field("go_obj", &UpgradeScreen::go_obj)
        .field("go_parent", &UpgradeScreen::go_parent)
        .field("Energy_anim", &UpgradeScreen::Energy_anim)
        .field("isplay", &UpgradeScreen::isplay)
        .method("close_brief1", &UpgradeScreen::close_brief1)
        .method("close_upgrade", &UpgradeScreen::close_upgrade)
        .method("close_room_upgrade", &UpgradeScreen::close_room_upgrade)
        .method("close_notifyPanel", &UpgradeScreen::close_notifyPanel)
        .method("close_enough_coin", &UpgradeScreen::close_enough_coin)
        .method("close_enough_gems", &UpgradeScreen::close_enough_gems)
        .method("start_game", &UpgradeScreen::start_game)
        .method("Start_game_tuto", &UpgradeScreen::Start_game_tuto)
        .method("home_back", &UpgradeScreen::home_back)
        .method("tut_vipRoom_false", &UpgradeScreen::tut_vipRoom_false)
        .method("upgrade_tut_false", &UpgradeScreen::upgrade_tut_false)
        .method("buy_yes", &UpgradeScreen::buy_yes)
        .method("finish_gem_fn", &UpgradeScreen::finish_gem_fn)
        .method("close_finish_now", &UpgradeScreen::close_finish_now)
        .method("finish_now_stop_prompt", &UpgradeScreen::finish_now_stop_prompt)
        .method("room_upgrade_yes", &UpgradeScreen::room_upgrade_yes)
        .method("close_upgraded_panel", &UpgradeScreen::close_upgraded_panel)
        .method("set_counter_collider_false", &UpgradeScreen::set_counter_collider_false)
        .method("set_counter_collider_true", &UpgradeScreen::set_counter_collider_true)
        .method("set_counter_anim_up_true", &UpgradeScreen::set_counter_anim_up_true)
        .method("chk_counters", &UpgradeScreen::chk_counters)
        .method("set_level_energy", &UpgradeScreen::set_level_energy)
        .method("lang_change", &UpgradeScreen::lang_change)
        .routine("btn_anin_start", &UpgradeScreen::btn_anin_start)
        .routine("close_brief_anim", &UpgradeScreen::close_brief_anim)
        .routine("close_upgrade_anim", &UpgradeScreen::close_upgrade_anim)
        .routine("close_room_upgrade_anim", &UpgradeScreen::close_room_upgrade_anim)
        .routine("close_notify_anim", &UpgradeScreen::close_notify_anim)
        .routine("anim_play_before_start", &UpgradeScreen::anim_play_before_start)
        .routine("level_tut", &UpgradeScreen::level_tut);
}

// The flags are settled before open_rooms reads them, and the texts are in their language before
// the briefing shows. The items lose their colliders here and on an ordinary visit get them back
// in close_brief_anim, so nothing behind the briefing takes a tap.
void UpgradeScreen::awake() {
    engine::SettingsStore& prefs = world().prefs();
    for (std::string_view room : traits().rooms_bought_at_start) default_flag(prefs, traits().room_buy_key(room), true);
    const int level = home_script::mode1_level_no;
    for (const RoomSpot& spot : traits().spots) {
        default_flag(prefs, traits().room_buy_key(spot.spot), false);
        default_flag(prefs, traits().room_ready_key(spot.spot), false);
        // Offered flags are only ever set: a replay of an earlier level keeps the offer.
        if (level >= spot.offered_from) prefs.set_int(traits().room_ready_key(spot.spot), 1);
    }
    open_rooms();
    lang_change();
    set_counter_collider_false();
    show_briefing();
    if (first_level_tutorial()) start_routine("level_tut");
    SoundHandler::SoundChange = false;
    chk_counters();
    set_level_energy();
}

// A bought room shows its upgrade item; an unbought one its for-sale spot instead.
void UpgradeScreen::open_rooms() {
    engine::Object* counters = world().find("all_counters");
    for (const RoomSpot& spot : traits().spots) {
        const std::string name(spot.spot);
        engine::Object* spot_object = world().find_any(name);
        // The bought branch only takes away the spot and its purchase object. The item itself is
        // hidden in the other branch and is not switched on here, so it must already be on in the
        // scene.
        if (world().prefs().get_int(traits().room_buy_key(spot.spot)) == 1) {
            show(spot_object, false);
            show(object().find_child(name + "Purchase"), false);
        } else {
            show(child(counters, "counter" + std::to_string(spot.counter_no)), false);
            show(spot_object, true);
        }
    }
}

void UpgradeScreen::show_briefing() {
    const int level = home_script::mode1_level_no;
    // A level without briefing numbers leaves the labels as they are, and the panel opens all the
    // same. level_time is in seconds and is formatted as minutes and seconds.
    if (const auto numbers = briefing_numbers(level)) {
        engine::Object* panel = briefing_panel.get();
        set_text(child(panel, "Panel/level_no"), std::to_string(level));
        set_text(child(panel, "Panel/target_value"), std::to_string(numbers->level_target));
        set_text(child(panel, "Panel/customer_value"), std::to_string(numbers->total_customer));
        set_text(child(panel, "Panel/Time_value"), UpgradeTexts::minutes_seconds(numbers->level_time));
    }
    show(briefing_panel, true);
}

void UpgradeScreen::start() {
    loadingScript::hide_loading_panel(world());
    set_counter_collider_false();
    find_timer_keeper();
    const engine::SettingsStore& prefs = world().prefs();
    set_text(money_label, std::to_string(prefs.get_int(home_script::TOTAL_MONEY_KEY)));
    set_text(gem_label, std::to_string(prefs.get_int(home_script::TOTAL_GEM_KEY)));
    // With no energy stored yet the label reads full over full, since FULL_ENERGY is the fallback
    // of the read; the store itself is not written.
    set_text(energy_label, std::to_string(prefs.get_int(home_script::TOTAL_ENERGY_KEY, home_script::FULL_ENERGY)) + "/" +
                               std::to_string(home_script::FULL_ENERGY));
    // Play is hidden together with the top bar, but it is not among the objects btn_anin_start
    // brings back; it returns in close_brief_anim.
    for (const engine::ObjectRef* o : {&home_btn, &money_bg, &diamond_bg, &energy_bg, &start_btn}) show(*o, false);
    start_routine("btn_anin_start");
}

engine::Routine UpgradeScreen::btn_anin_start() {
    for (engine::ObjectRef* o : {&home_btn, &money_bg, &diamond_bg, &energy_bg}) {
        // The wait comes before each object, so the first one appears after one POP_IN_STEP and
        // the fourth after four.
        co_await engine::wait(POP_IN_STEP);
        show(*o, true);
        SoundHandler::isButton_popup = true;
    }
}

void UpgradeScreen::chk_counters() {
    engine::SettingsStore& prefs = world().prefs();
    const int level = home_script::mode1_level_no;
    // foodCounter and this list run in parallel by index. A flag is stored even where the scene
    // has no object for it, and since this method never clears one, replaying an earlier level
    // keeps a counter that was reached before.
    const auto& flags = traits().food_counters;
    for (std::size_t i = 0; i < flags.size(); ++i) {
        const std::string key(flags[i].flag);
        default_flag(prefs, key, false);
        if (level >= flags[i].from_level) prefs.set_int(key, 1);
        if (i < foodCounter.size()) show(foodCounter[i], prefs.get_int(key) == 1);
    }
}

void UpgradeScreen::set_level_energy() {
    level_energy = 0;
    set_text(child(start_btn, "Energy_Label"), std::to_string(level_energy));
    show(child(energy_bg, "bg/buy_energy"), false);
}

void UpgradeScreen::lang_change() {
    const std::string language = world().prefs().get_string(LANGUAGE_SELECT_KEY);
    auto text = [&](ScreenText which) { return UpgradeTexts::screen(which, language); };

    engine::Object* loading = world().find("play_loading");
    const std::array<ScreenText, 4> captions = {ScreenText::Caption1, ScreenText::Caption2, ScreenText::Caption3,
                                                ScreenText::Caption4};
    for (std::size_t i = 0; i < captions.size(); ++i) set_text(child(loading, "Label" + std::to_string(i + 1)), text(captions[i]));

    engine::Object* item = upgrade_panel.get();
    set_text(child(item, "Panel/upgrade"), text(ScreenText::Upgrades));
    set_text(child(item, "Panel/utt1"), text(ScreenText::UpgradeDash));
    set_text(child(item, "Panel/utt2"), text(ScreenText::UpgradeDash));
    set_text(child(item, "Panel/up_text"), text(ScreenText::ProfitHint));

    engine::Object* room = Roomupgrade_panel.get();
    set_text(child(room, "Panel/upgrade"), text(ScreenText::Upgrades));
    for (const char* part : {"Panel/Room/", "Panel/Medicine/"}) {
        const std::string p(part);
        set_text(child(room, p + "utt1"), text(ScreenText::UpgradeDash));
        set_text(child(room, p + "utt2"), text(ScreenText::UpgradeDash));
        set_text(child(room, p + "full_upgrade"), text(ScreenText::FullUpgrade));
    }

    engine::Object* brief = briefing_panel.get();
    set_text(child(brief, "Panel/Briefing_text"), text(ScreenText::Briefing));
    set_text(child(brief, "Panel/Target_text"), text(ScreenText::Target));
    set_text(child(brief, "Panel/customer_text"), text(ScreenText::Patients));
    set_text(child(brief, "Panel/level_text"), text(ScreenText::Level));
    set_text(child(brief, "Panel/Time_text"), text(ScreenText::Time));

    set_text(child(finish_now_panel, "Panel/finish_text"), text(ScreenText::FinishNow));
    set_text(child(finish_now_panel, "Panel/text"), text(ScreenText::FinishNowQuestion));
    set_text(child(start_btn, "Label"), text(ScreenText::Play));

    engine::Object* tutorial = world().find("tutorial");
    set_text(child(tutorial, "tut_briefingStore/call_out/Label"), text(ScreenText::BriefingPointer));
    set_text(child(tutorial, "tut_upgrade_tablet/call_out/Label"), text(ScreenText::UpgradeTabletPointer));
    set_text(child(tutorial, "tut_roombuy_kidney/call_out/Label"), text(ScreenText::RoomBuyPointer));

    // These are plain strings and not labels, so a missing translation has to be tested here; they
    // then keep their former text.
    if (auto t = text(ScreenText::RoomUpgraded)) str_text_room = *t;
    if (auto t = text(ScreenText::MedicineUpgraded)) str_text_medi = *t;
    if (auto t = text(ScreenText::CounterUpgraded)) str_text_items = *t;
}


bool UpgradeScreen::first_level_tutorial() const { return TutorialFlags::first_level_tutorial(world().prefs()); }

engine::Object* UpgradeScreen::tutorial_step(const std::string& name) const {
    return child(world().find("tutorial"), name);
}

engine::Routine UpgradeScreen::level_tut() {
    co_await engine::wait(TUTORIAL_POINTER);
    // A briefing closed before the pointer's time would leave it pointing at nothing, above
    // Play's own pointer, for the rest of the visit.
    if (first_level_tutorial() && !m_briefing_closing) {
        set_counter_collider_false();
        show(tutorial_step("tut_briefingStore"), true);
    }
}

void UpgradeScreen::close_brief1() {
    if (first_level_tutorial()) {
        engine::Object* pointer = tutorial_step("tut_briefingStore");
        if (traits().briefing_close_waits_for_pointer) {
            // The first visit explains the briefing before it lets the player close it.
            if (pointer && !pointer->active_self()) return;
            show(pointer, false);
        } else {
            set_counter_collider_true();
            show(pointer, false);
        }
    }
    // Set before the animation, so that a level_tut still waiting does not raise its pointer over
    // a closing briefing. It must stay below the early return: if a refused tap set it, the
    // pointer would never show and every later tap would be refused as well.
    m_briefing_closing = true;
    SoundHandler::isclose_prompt = true;
    show(sprite_no_touch, false);
    set_exit(briefing_panel.get(), true);
    start_routine("close_brief_anim");
}

engine::Routine UpgradeScreen::close_brief_anim() {
    co_await engine::wait(BRIEF_CLOSE);
    set_exit(briefing_panel.get(), false);
    show(briefing_panel, false);
    show(start_btn, true);
    SoundHandler::isButton_popup = true;
    isprompt = false;
    set_counter_collider_true();
    if (first_level_tutorial()) {
        // The first visit offers only Play.
        set_counter_collider_false();
        show(tutorial_step("tut_welcomeStore"), true);
    }
    object().send_message("chkForNotify");
}

// The button passed in is not used. The sound flag is raised on every tap, but isplay lets only
// the first one go on, so a double tap cannot start the captions and the scene load twice.
void UpgradeScreen::start_game(engine::ObjectRef /*g*/) {
    if (traits().play_has_own_sound) {
        SoundHandler::isPlayClick = true;
    } else {
        SoundHandler::isButtonClick = true;
    }
    if (first_level_tutorial()) show(tutorial_step("tut_welcomeStore"), false);
    if (isplay) return;
    isplay = true;
    show(sprite_no_touch, true);
    GameStart();
}

void UpgradeScreen::Start_game_tuto() {
    engine::Object* button = object().find_child("base_ui/start_btn");
    start_game(button ? button->ref() : engine::ObjectRef{});
}

void UpgradeScreen::GameStart() {
    show(object().find_child("base_ui/start_btn"), false);
    show(child(world().find("play_loading"), "no_touch"), true);
    start_routine("anim_play_before_start");
}

engine::Routine UpgradeScreen::anim_play_before_start() {
    set_counter_collider_false();
    co_await engine::next_frame();
    const std::array<engine::Seconds, 4> holds = {CAPTION_STEP, CAPTION_STEP, CAPTION_STEP, LAST_CAPTION};
    engine::Object* previous = nullptr;
    // The first pass hides nothing, as previous is null and show ignores it. Nothing hides
    // "Label4" after the last hold, so it stays up when the load is asked for, which happens three
    // CAPTION_STEPs and one LAST_CAPTION after the first caption.
    for (std::size_t i = 0; i < holds.size(); ++i) {
        show(previous, false);
        previous = child(world().find("play_loading"), "Label" + std::to_string(i + 1));
        show(previous, true);
        co_await engine::wait(holds[i]);
    }
    world().load_scene(std::string(traits().gameplay_scene));
}

void UpgradeScreen::home_back() { world().load_scene(HOME_SCENE); }

void UpgradeScreen::tut_vipRoom_false() { show(tutorial_step("tut_vipRoom"), false); }

void UpgradeScreen::upgrade_tut_false() {
    finish_now_stop_prompt();
    // A tutorial step may have held the top bar and Play; they take taps again.
    for (const char* path : {"base_ui/money_bg/bg/buy_coin", "base_ui/diamond_bg/bg/buy_gems", "base_ui/start_btn",
                             "base_ui/home_btn"}) {
        set_collider(object().find_child(path), true);
    }
}


// A spot is tapped through a collider on one of its direct children, and the first such child is
// returned. The pointer is borrowed from the spot; null, for a missing spot or one without a
// collider, is fine for set_collider.
engine::Object* UpgradeScreen::spot_tap_child(const std::string& spot) const {
    engine::Object* o = world().find(spot);
    if (!o) return nullptr;
    for (const auto& c : o->children()) {
        if (c->get_component<engine::Collider>()) return c.get();
    }
    return nullptr;
}

void UpgradeScreen::set_counter_collider_false() {
    for (int n = 1; n <= SWITCHED_ITEMS; ++n) {
        // Numbers that is_switched leaves out keep their collider as it is, here and in
        // set_counter_collider_true. Numbers with no object in the scene are passed over.
        if (is_switched(n)) set_collider(world().find(item_path(n)), false);
    }
    for (const RoomSpot& spot : traits().spots) set_collider(spot_tap_child(std::string(spot.spot)), false);
}

// Not the exact reverse of set_counter_collider_false: the items come back on, but a spot does so
// only when its ready flag is 1. A spot not yet offered is switched off here rather than left
// alone.
void UpgradeScreen::set_counter_collider_true() {
    for (int n = 1; n <= SWITCHED_ITEMS; ++n) {
        if (is_switched(n)) set_collider(world().find(item_path(n)), true);
    }
    for (const RoomSpot& spot : traits().spots) {
        const bool offered = world().prefs().get_int(traits().room_ready_key(spot.spot)) == 1;
        set_collider(spot_tap_child(std::string(spot.spot)), offered);
    }
}

// The items read the wallet from the settings store, so a change of money must be stored before
// this call, or the markers are judged against the old sum.
void UpgradeScreen::set_counter_anim_up_true() {
    for (int n = 1; n <= SWITCHED_ITEMS; ++n) {
        if (!is_switched(n)) continue;
        engine::Object* item = world().find(item_path(n));
        if (auto* detail = item ? item->get_component<UpgradeDetail>() : nullptr) detail->upgrade_amount_set();
    }
}


// With count 4 and lit 2, star1 and star2 get the lit picture, star3 and star4 the unlit one. A
// lit value of 0 lights none.
void UpgradeScreen::show_stars(engine::Object* group, int count, int lit) {
    for (int k = 1; k <= count; ++k) {
        copy_picture(k <= lit ? star_enable : star_disable, child(group, "star" + std::to_string(k)));
    }
}

// The pictures of a level and of the next one, with their numbers. At level 3 the room and
// medicine prompts show "3" twice (nothing follows), the item prompt "3" and "4".
void UpgradeScreen::show_level_pair(engine::Object* img1, engine::Object* img2, engine::Object* text1,
                                    engine::Object* text2, int slot_index, int level, bool top_repeats) {
    // The level must be 1, 2 or 3, because lists[i + 1] is read without a test; the callers make
    // sure of it. Level 2 with slot_index 4 shows second_upgrade[4] and third_upgrade[4], and an
    // index outside a list leaves that picture unchanged.
    const std::array<const std::vector<engine::ObjectRef>*, 4> lists = {&First_upgrade, &second_upgrade, &third_upgrade,
                                                                        &forth_upgrade};
    const auto i = static_cast<std::size_t>(level - 1);
    copy_picture(entry_of(*lists[i], slot_index), img1);
    copy_picture(entry_of(*lists[i + 1], slot_index), img2);
    set_text(text1, std::to_string(level));
    set_text(text2, std::to_string(level == 3 && top_repeats ? 3 : level + 1));
}

// begin_close and end_close undo these two. A prompt that is hidden by other means has to undo
// them itself, or the items stay dead to taps.
void UpgradeScreen::prompt_opened() {
    show(sprite_no_touch, true);
    set_counter_collider_false();
}

void UpgradeScreen::set_details_in_prompt(int upgrade_amount, int counter_no, int max_upgrade, int current_upgrade,
                                          int gems_amount, const std::string& str_text) {
    SoundHandler::isopen_prompt = true;
    // Slot 5 becomes "counter5", the name of its scene object. The name, price and minutes stay
    // those of the tapped item until another prompt overwrites them; the room prompt uses the same
    // fields.
    counter_name_pressed = "counter" + std::to_string(counter_no);
    local_upgrade_amount = upgrade_amount;
    local_gems_amount = gems_amount;
    set_text(upgrade_amount_label, std::to_string(upgrade_amount));

    engine::Object* panel = upgrade_panel.get();
    // A top of 3 shows "type3", hides "type2" and "type4", and draws three stars. For a top
    // outside 2 to 4 the stars and pictures are left as they were, and the prompt still opens.
    if (max_upgrade >= 2 && max_upgrade <= 4) {
        for (int m = 2; m <= 4; ++m) show(child(panel, "Panel/type" + std::to_string(m)), m == max_upgrade);
        show_stars(child(panel, "Panel/type" + std::to_string(max_upgrade)), max_upgrade, current_upgrade);
        // Keeps the level within the 1 to 3 that show_level_pair can take. Level 3 has a picture
        // to follow only on an item with four levels.
        const bool pair_exists = current_upgrade == 1 || current_upgrade == 2 || (current_upgrade == 3 && max_upgrade == 4);
        if (pair_exists) {
            // Slots count from 1 and the picture lists from 0, so slot 5 uses entry 4.
            show_level_pair(upgrade_img1.get(), upgrade_img2.get(), Upgrade_Text1.get(), Upgrade_Text2.get(),
                            counter_no - 1, current_upgrade, false);
        }
    }
    upgrade_prompt_text(str_text);
    prompt_opened();
    show(upgrade_panel, true);
    if (traits().prompts_set_isprompt) isprompt = true;
}

void UpgradeScreen::upgrade_prompt_text(const std::string& str_text) {
    const std::string language = world().prefs().get_string(LANGUAGE_SELECT_KEY);
    engine::Object* item_text = child(upgrade_panel, "Panel/up_text");
    // str_text is the item's own name for food and a kind word for the rest. "Food1" gets
    // Capacity3 and "Food3" gets Capacity6; a word that matches no branch leaves the former text
    // in place.
    if (contains(str_text, "Food")) {
        set_text(item_text, UpgradeTexts::kind(str_text == "Food3" ? KindText::Capacity6 : KindText::Capacity3, language));
    } else if (str_text == "Other") {
        set_text(item_text, UpgradeTexts::kind(KindText::Bonus5, language));
    } else if (str_text == "Room") {
        if (traits().has_medicine) {
            set_text(child(Roomupgrade_panel, "Panel/Room/up_text"), UpgradeTexts::kind(KindText::Treatment20, language));
            set_text(child(Roomupgrade_panel, "Panel/Medicine/up_text"), UpgradeTexts::kind(KindText::NewMedicine, language));
        } else {
            set_text(item_text, UpgradeTexts::kind(KindText::Treatment20, language));
        }
    }
}

void UpgradeScreen::set_room_details_in_prompt(int upgrade_amount, int counter_no, int /*max_upgrade*/,
                                               int current_upgrade, int gems_amount, const std::string& str_text,
                                               const std::string& counter_name) {
    const int room_level = current_upgrade;
    // The medicine's level comes from the settings store and not from the item, so a raised level
    // must be stored before this prompt opens again. The max_upgrade argument is ignored, because
    // both halves of the prompt are laid out for three levels.
    const int medicine_level = world().prefs().get_int(traits().medicine_level_key(counter_name));
    engine::Object* panel = Roomupgrade_panel.get();
    engine::Object* room = child(panel, "Panel/Room");
    engine::Object* medicine = child(panel, "Panel/Medicine");

    SoundHandler::isopen_prompt = true;
    counter_name_pressed = "counter" + std::to_string(counter_no);
    local_gems_amount = gems_amount;
    local_upgrade_amount = upgrade_amount;
    set_text(child(room, "buy_btn/upgrade_amount_label"), std::to_string(upgrade_amount));
    show(child(room, "type3"), true);

    // Opened from a notice, the medicine's buy button calls for attention.
    engine::Object* medicine_buy = child(medicine, "buy_btn");
    // close_notifyPanel sets is_medi_notify before this prompt opens, and close_room_upgrade
    // clears it. The panel is used again for each room, so an ordinary opening has to stop a pulse
    // that may still run from an earlier notice.
    if (auto* pulse = medicine_buy ? medicine_buy->get_component<engine::Animation>() : nullptr) {
        if (is_medi_notify) {
            pulse->play();
        } else {
            pulse->stop();
        }
    }
    show(child(medicine, "arrow"), is_medi_notify);

    show_stars(child(room, "type3"), ROOM_PROMPT_STARS, room_level);
    show_stars(child(medicine, "type3"), ROOM_PROMPT_STARS, medicine_level);

    // The test protects show_level_pair. A room level outside 1 to 3 leaves the pictures and the
    // buy button as the last prompt left them.
    if (room_level >= 1 && room_level <= 3) {
        show_level_pair(room_upgrade_img1.get(), room_upgrade_img2.get(), Room_Upgrade_Text1.get(), Room_Upgrade_Text2.get(),
                        counter_no - 1, room_level, true);
        show_buy_or_full(room, room_level == 3);
    }
    if (medicine_level >= 1 && medicine_level <= 3) {
        // Medicines share the picture lists with the items, MEDICINE_SLOT_OFFSET entries further
        // on: the room in slot 5 finds its medicine at entry 4 + MEDICINE_SLOT_OFFSET.
        show_level_pair(medicine_upgrade_img1.get(), medicine_upgrade_img2.get(), Medicine_Upgrade_Text1.get(),
                        Medicine_Upgrade_Text2.get(), counter_no + MEDICINE_SLOT_OFFSET - 1, medicine_level, true);
        if (auto price = MedicinePrices::price(counter_name, medicine_level)) local_upgrade_amount1 = *price;
        show_buy_or_full(medicine, medicine_level == 3);
    }
    // At medicine level 3 this label is written too, but it sits on the buy button that was just
    // hidden. When no price is listed, local_upgrade_amount1 keeps its former value.
    set_text(child(medicine, "buy_btn/upgrade_amount_label"), std::to_string(local_upgrade_amount1));
    upgrade_prompt_text(str_text);
    prompt_opened();
    show(Roomupgrade_panel, true);
    isprompt = true;
}

// The first half of every closer: the close sound, the blocker away, the exit animation.
void UpgradeScreen::begin_close(engine::ObjectRef& prompt, const char* routine) {
    SoundHandler::isclose_prompt = true;
    show(sprite_no_touch, false);
    set_exit(prompt.get(), true);
    // The caller names the routine because each panel is hidden by its own. That routine has to
    // finish with end_close, or the panel stays up with its exit flag on.
    start_routine(routine);
}

// The second half, once the animation has run: the prompt hidden and the items tappable.
void UpgradeScreen::end_close(engine::ObjectRef& prompt) {
    set_exit(prompt.get(), false);
    show(prompt, false);
    set_counter_collider_true();
}

void UpgradeScreen::close_upgrade() {
    // Cleared under the same trait that lets set_details_in_prompt set it; the room prompt sets
    // and clears isprompt without asking the trait.
    if (traits().prompts_set_isprompt) isprompt = false;
    set_counter_collider_true();
    begin_close(upgrade_panel, "close_upgrade_anim");
}

engine::Routine UpgradeScreen::close_upgrade_anim() {
    co_await engine::wait(PROMPT_CLOSE);
    end_close(upgrade_panel);
}

void UpgradeScreen::close_room_upgrade() {
    isprompt = false;
    set_counter_collider_true();
    // Ends the notice mode; otherwise the next ordinary opening would show the arrow and the pulse
    // again.
    is_medi_notify = false;
    begin_close(Roomupgrade_panel, "close_room_upgrade_anim");
}

engine::Routine UpgradeScreen::close_room_upgrade_anim() {
    co_await engine::wait(PROMPT_CLOSE);
    end_close(Roomupgrade_panel);
}

void UpgradeScreen::close_notifyPanel() {
    SoundHandler::isclose_prompt = true;
    show(sprite_no_touch, false);
    if (traits().has_medicine) {
        // The notice asked for a medicine: its room's prompt opens in notice mode, with its
        // own blocker, so this comes after the notice's blocker went.
        is_medi_notify = true;
        // Done before the message, because the room prompt switches these colliders off when it
        // opens. The flag above must be set by then as well, since set_room_details_in_prompt
        // reads it.
        set_counter_collider_true();
        object().send_message("show_medi_upgrade_notify");
    }
    set_exit(notify_panel.get(), true);
    start_routine("close_notify_anim");
}

engine::Routine UpgradeScreen::close_notify_anim() {
    co_await engine::wait(NOTICE_CLOSE);
    set_exit(notify_panel.get(), false);
    show(notify_panel, false);
    // Without the level 6 tutorial the routine ends here and leaves the colliders alone. That
    // matters where closing the notice has opened a room prompt: switching the items on now would
    // make them tappable behind it.
    if (!traits().has_level6_tutorial) co_return;
    set_counter_collider_true();
    engine::SettingsStore& prefs = world().prefs();
    if (prefs.get_int(UPGRADE_TUTORIAL_KEY) == 1 && prefs.get_int(LEVEL6_TUTORIAL_KEY) == 1) {
        // Level 6 of the first hospital points at one item and lets only that one be tapped.
        show(tutorial_step("tut_upgrade_tablet"), true);
        // Cleared so that the pointer comes up only once. UPGRADE_TUTORIAL_KEY stays at 1, because
        // UpgradeDetail::on_tap tests it when it hides this pointer.
        prefs.set_int(LEVEL6_TUTORIAL_KEY, 0);
        // Everything goes off first, the spots included, and then the one item comes back on; in
        // the other order this call would undo it.
        set_counter_collider_false();
        set_collider(world().find(item_path(LEVEL6_TUTORIAL_SLOT)), true);
    }
}

void UpgradeScreen::close_enough_coin() { show(object().find_child("no_enough_coins"), false); }

void UpgradeScreen::close_enough_gems() { show(object().find_child("no_enough_gems"), false); }

}  // namespace game

/*
 * Runs the home screen. At start it fills in missing settings, loads the level progress, draws the
 * map and the top bar, and opens the tutorial if it is due. After that, button events turn map
 * pages, open and close prompts, or store a chosen level and ask loadingScript for its scene.
 * Sounds are asked for by setting SoundHandler flags, and buttons close prompts through routines
 * that let an exit animation play before hiding them. Each frame, update looks for data from the
 * server and for the back key, which tests the open prompts in a fixed order.
 */
#include "shell/home_script.h"

#include <charconv>
#include <initializer_list>
#include <optional>
#include <vector>

#include "engine/animator.h"
#include "engine/collider.h"
#include "engine/encodings.h"
#include "engine/settings_store.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "level/declared_field_access.h"
#include "hud/level_ui_traits.h"
#include "shell/application_control.h"
#include "shell/first_hospital_entry.h"
#include "shell/languages.h"
#include "shell/level_map.h"
#include "shell/loading_script.h"
#include "shell/main_panel_plugin.h"
#include "shell/saved_progress.h"
#include "shell/sound_handler.h"

// Inside home_script the member `engine` hides the namespace, hence ::engine below.
namespace game {

namespace {

// "Energy Full" in each language, in the order of Languages::VALUES.
constexpr Languages::Texts ENERGY_FULL_TEXTS = {
    "Energy Full", "Énergie pleine", "Energie voll", "Energía completa", "Energia completa",
    "Energia cheia", "Полная энергия", "エネルギーフル", "에너지 완전"};

// An empty reference is skipped, so callers need not check that the scene has the object.
void show(const ::engine::ObjectRef& o, bool on) {
    if (::engine::Object* p = o.get()) p->set_active(on);
}

// For a component reference the whole object that carries it is switched, not just the component.
template <class T>
void show(const ::engine::CompRef<T>& c, bool on) {
    show(c.object(), on);
}

void set_text(const ::engine::CompRef<::engine::Label>& label, std::string text) {
    if (::engine::Label* l = label.get()) l->set_text(std::move(text));
}

// Decides whether the object can be tapped and leaves its visibility alone. A null object or one
// without a collider is skipped, so results of find_child can be passed straight in.
void set_collider(::engine::Object* o, bool on) {
    if (!o) return;
    if (auto* c = o->get_component<::engine::Collider>()) c->set_enabled(on);
}

// Tests for the key, not the value, so a stored 0 such as an empty purse is kept and not replaced
// by the default.
void default_int(::engine::SettingsStore& store, const char* key, int value) {
    if (!store.has_key(key)) store.set_int(key, value);
}

// A whole number that is all of `text`.
std::optional<int> parse_int(const std::string& text) {
    int n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The parser stops at the first character that does not fit, so "12" gives 12 but "12a" leaves
    // a rest and is refused. Empty text and numbers too large for an int are refused as well; a
    // leading minus is accepted.
    if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return n;
}

// The closing animation's switch. Once the prompt is hidden it goes back off, so the prompt
// opens again fresh instead of straight into its exit.
void set_exit(const ::engine::ObjectRef& o, bool on) {
    ::engine::Object* p = o.get();
    if (auto* animator = p ? p->get_component<::engine::Animator>() : nullptr) animator->set_bool("exit", on);
}

::engine::Label* level_label(::engine::Object& button) {
    ::engine::Object* text = button.find_child("level_text");
    return text ? text->get_component<::engine::Label>() : nullptr;
}

}  // namespace

// Ties member names to the strings by which they are reached from outside. The routines started by
// name in this code, such as "btn_anin_start" and "close_prompt_anim", are registered here too, so
// a renamed string must change in both places.
void home_script::declare(::engine::TypeBuilder<home_script>& t) {
    t.field("Level_prompt_mode1", &home_script::Level_prompt_mode1)
        .field("mode1_panel", &home_script::mode1_panel)
        .field("yellow_star", &home_script::yellow_star)
        .field("brown_star", &home_script::brown_star)
        .field("grey_star", &home_script::grey_star)
        .field("money_bg", &home_script::money_bg)
        .field("coin_label", &home_script::coin_label)
        .field("diamond_bg", &home_script::diamond_bg)
        .field("gem_label", &home_script::gem_label)
        .field("energy_bg", &home_script::energy_bg)
        .field("energy_label", &home_script::energy_label)
        .field("Energy_Full_Text", &home_script::Energy_Full_Text)
        .field("Energy_Text", &home_script::Energy_Text)
        .field("Energy_timer_text", &home_script::Energy_timer_text)
        .field("setting_btn_go", &home_script::setting_btn_go)
        .field("leader_btn", &home_script::leader_btn)
        .field("achivement_btn", &home_script::achivement_btn)
        .field("language_btn", &home_script::language_btn)
        .field("Tutorial", &home_script::Tutorial)
        .field("first_hospital_level", &home_script::first_hospital_level)
        .field("exit_prompt", &home_script::exit_prompt)
        .field("settings_prompt", &home_script::settings_prompt)
        .field("PrivacyPolicy_Prompt", &home_script::PrivacyPolicy_Prompt)
        .field("SaveData_Prompt", &home_script::SaveData_Prompt)
        .field("achivement_Prompt", &home_script::achivement_Prompt)
        .field("upgrade_bonus_panel", &home_script::upgrade_bonus_panel)
        .field("unlockMode_Prompt", &home_script::unlockMode_Prompt)
        .field("language_prompt", &home_script::language_prompt)
        .field("daily_bonus_panel", &home_script::daily_bonus_panel)
        .field("watch_video_prompt", &home_script::watch_video_prompt)
        .field("rate_us_prompt", &home_script::rate_us_prompt)
        .field("rate_us_Feedback_prompt", &home_script::rate_us_Feedback_prompt)
        .field("rate_us_submit_prompt", &home_script::rate_us_submit_prompt)
        .field("In_appPrompt", &home_script::In_appPrompt)
        .field("In_appConfirmationPrompt", &home_script::In_appConfirmationPrompt)
        .field("scrollbar", &home_script::scrollbar)
        .field("coin_img", &home_script::coin_img)
        .field("gem_img", &home_script::gem_img)
        .field("installationDate", &home_script::installationDate)
        .field("currentDate", &home_script::currentDate)
        .field("bonus_claim_amount", &home_script::bonus_claim_amount)
        .field("gem_coin", &home_script::gem_coin)
        .field("starGiven", &home_script::starGiven)
        .field("parent_name", &home_script::parent_name)
        .field("p_name_1", &home_script::p_name_1)
        .field("l_no_1", &home_script::l_no_1)
        .method("select_mode1", &home_script::select_mode1)
        .method("mode1_next", &home_script::mode1_next)
        .method("mode1_back", &home_script::mode1_back)
        .method("mode1_close", &home_script::mode1_close)
        .method("level_press_mode1", &home_script::level_press_mode1)
        .method("select_mode3", &home_script::select_mode3)
        .method("tut_welcome1_false", &home_script::tut_welcome1_false)
        .method("tut_welcome2_false", &home_script::tut_welcome2_false)
        .method("tut_welcome3_false", &home_script::tut_welcome3_false)
        .method("Check_SavedGame", &home_script::Check_SavedGame)
        .method("exit_yes", &home_script::exit_yes)
        .method("exit_no", &home_script::exit_no)
        .method("rate_us", &home_script::rate_us)
        .method("Privacy_Btn", &home_script::Privacy_Btn)
        .method("Privacy_Close", &home_script::Privacy_Close)
        .method("Load_SaveData", &home_script::Load_SaveData)
        .method("SaveData_Prompt_Close", &home_script::SaveData_Prompt_Close)
        .method("InitializeDailyBonus", &home_script::InitializeDailyBonus)
        .method("CheckBonus", &home_script::CheckBonus)
        .method("show_daily_bonus", &home_script::show_daily_bonus)
        .method("claim_daily_bonus", &home_script::claim_daily_bonus)
        .method("daily_reward_close", &home_script::daily_reward_close)
        .method("watch_video_called", &home_script::watch_video_called)
        .method("watch_now_btn", &home_script::watch_now_btn)
        .method("close_watch_video", &home_script::close_watch_video)
        .method("money_transfer", &home_script::money_transfer)
        .method("GemsUpdate", &home_script::GemsUpdate)
        .method("CoinsUpdate", &home_script::CoinsUpdate)
        .method("GemUpdateComplete", &home_script::GemUpdateComplete)
        .method("CoinUpdateComplete", &home_script::CoinUpdateComplete)
        .method("setting_btn", &home_script::setting_btn)
        .method("setting_crossBtn", &home_script::setting_crossBtn)
        .method("sound_btn", &home_script::sound_btn)
        .method("music_btn", &home_script::music_btn)
        .method("select_lang", &home_script::select_lang)
        .method("lang_set", &home_script::lang_set)
        .method("close_lang", &home_script::close_lang)
        .method("set_language", &home_script::set_language)
        .method("Achivement_Btn", &home_script::Achivement_Btn)
        .method("loadAchivements", &home_script::loadAchivements)
        .method("Achivement_Close", &home_script::Achivement_Close)
        .method("set_achiv_num", &home_script::set_achiv_num)
        .method("score_btn", &home_script::score_btn)
        .method("rateUsStarsTap", &home_script::rateUsStarsTap)
        .method("rate_yes_fn", &home_script::rate_yes_fn)
        .method("rate_later_fn", &home_script::rate_later_fn)
        .method("feedBack_close", &home_script::feedBack_close)
        .method("Upgrade_reward_close", &home_script::Upgrade_reward_close)
        .method("disable_unlockmode", &home_script::disable_unlockmode)
        .method("Check_Upgrade_Bonus", &home_script::Check_Upgrade_Bonus)
        .method("Temp_Btn", &home_script::Temp_Btn)
        .method("Temp_Btn1", &home_script::Temp_Btn1)
        .routine("btn_anin_start", &home_script::btn_anin_start)
        .routine("level_tut", &home_script::level_tut)
        .routine("close_prompt_anim", &home_script::close_prompt_anim)
        .routine("close_prompt_anim_2", &home_script::close_prompt_anim_2);
}

// Turns the stored text into a fixed array where index i belongs to level i + 1. A text that
// cannot be decoded gives all levels locked, a short one leaves the later levels locked, and
// entries past LEVEL_COUNT are dropped.
home_script::UnlockArray home_script::read_unlocks(const ::engine::SettingsStore& store) {
    UnlockArray out{};
    auto decoded = ::engine::decode_bool_array(store.get_string(UNLOCK_KEY));
    if (!decoded) return out;
    for (std::size_t i = 0; i < LEVEL_COUNT && i < decoded->size(); ++i) out[i] = (*decoded)[i];
    return out;
}

// Works like read_unlocks, with 0 stars standing in for whatever is unreadable or absent.
home_script::StarArray home_script::read_stars(const ::engine::SettingsStore& store) {
    StarArray out{};
    auto decoded = ::engine::decode_int_array(store.get_string(STAR_KEY));
    if (!decoded) return out;
    for (std::size_t i = 0; i < LEVEL_COUNT && i < decoded->size(); ++i) out[i] = (*decoded)[i];
    return out;
}

// Replaces the whole stored array, so the caller must pass all levels and not just the changed
// one. The copy into a vector is there because the encoder takes one.
void home_script::write_unlocks(::engine::SettingsStore& store, const UnlockArray& unlocks) {
    store.set_string(UNLOCK_KEY, ::engine::encode_bool_array(std::vector<bool>(unlocks.begin(), unlocks.end())));
}

void home_script::write_stars(::engine::SettingsStore& store, const StarArray& stars) {
    store.set_string(STAR_KEY, ::engine::encode_int_array(std::vector<int>(stars.begin(), stars.end())));
}

// Clears the copies in memory only; the store keeps its arrays until they are written. Level 1 is
// locked as well afterwards, since start opens it only when the unlock key is absent.
void home_script::reset_level_progress() {
    mode1_level_no = 1;
    mode1_level_unlock = {};
    mode1_level_star_value = {};
}

void home_script::start() {
    ::engine::SettingsStore& prefs = world().prefs();
    // All of these start hidden. btn_anin_start brings the top bar back piece by piece, and the
    // tutorial is shown further down only if it is running.
    for (auto* o : {&money_bg, &diamond_bg, &energy_bg, &achivement_btn, &setting_btn_go, &leader_btn, &language_btn,
                    &Tutorial, &SaveData_Prompt, &achivement_Prompt, &upgrade_bonus_panel, &PrivacyPolicy_Prompt})
        show(*o, false);
    MainPanelPlugin::call("hideSplashView");

    // Without an "Engine" object the reference simply stays as it was.
    if (::engine::Object* e = world().find("Engine")) engine = ::engine::CompRef<tarvex_engine>(e->ref());
    // The defaults have to be in place before the labels and the map below read these keys.
    default_int(prefs, SELECTED_MODE_KEY, 1);
    default_int(prefs, TOTAL_MONEY_KEY, DEFAULT_MONEY);
    default_int(prefs, TOTAL_ENERGY_KEY, FULL_ENERGY);
    default_int(prefs, TOTAL_GEM_KEY, DEFAULT_GEMS);
    default_int(prefs, CURRENT_LEVEL_KEY, 1);

    if (prefs.has_key(STAR_KEY)) mode1_level_star_value = read_stars(prefs);
    else write_stars(prefs, mode1_level_star_value);
    if (prefs.has_key(UNLOCK_KEY)) {
        mode1_level_unlock = read_unlocks(prefs);
    } else {
        // On a first run level 1 must be open, or the map would offer no level to press. It is
        // written back at once so that the next run finds the key.
        mode1_level_unlock[0] = true;
        write_unlocks(prefs, mode1_level_unlock);
    }
    prefs.set_int(MODE1_UNLOCK_KEY, 1);

    set_text(coin_label, std::to_string(prefs.get_int(TOTAL_MONEY_KEY)));
    set_text(gem_label, std::to_string(prefs.get_int(TOTAL_GEM_KEY)));
    // What the store holds first; show_full_energy() below fills it up.
    const int energy = prefs.get_int(TOTAL_ENERGY_KEY);
    set_text(energy_label, std::to_string(energy) + "/" + std::to_string(FULL_ENERGY));
    // For whole numbers this is the same as having at least FULL_ENERGY.
    if (energy > FULL_ENERGY - 1) {
        show(Energy_Full_Text, true);
        show(Energy_Text, false);
    }

    // Needs the star and unlock arrays loaded above, since it draws from the copies in memory.
    draw_level_map();
    set_text(first_hospital_level, FIRST_HOSPITAL_LEVEL_PREFIX + std::to_string(FirstHospitalEntry::next_level(prefs)));
    show(exit_prompt, false);
    show(settings_prompt, false);
    start_routine("btn_anin_start");

    loadingScript::hide_loading_panel(world());
    SoundHandler::SoundChange = false;
    set_language();
    show(unlockMode_Prompt, false);

    // The root must be shown along with its first step, because a step under a hidden root stays
    // invisible.
    if (home_tutorial_running()) {
        show(Tutorial, true);
        show_tutorial_step("tut_welcome1", true);
    }
    show_full_energy();
    if (::engine::Object* e = world().find("Engine")) e->send_message("Achivement_Ready_to_claim");
    set_achiv_num();
    daily_bonus_trigger();
}

void home_script::draw_level_map() {
    ::engine::SettingsStore& prefs = world().prefs();
    for (int n = 1; n <= LevelMap::LEVEL_COUNT; ++n) {
        // page_of is used without a check, so every level up to LEVEL_COUNT must belong to a page.
        // The slash lets the level number be joined on to form the button's path.
        parent_name = LevelMap::page_name(*LevelMap::page_of(n)) + "/";
        const bool unlocked = mode1_level_unlock[static_cast<std::size_t>(n - 1)];
        // The levels go in order, so the counter ends as the highest unlocked one.
        if (unlocked) prefs.set_int(UNLOCK_LEVELS_KEY, n);
        ::engine::Object* button = map_child(parent_name + std::to_string(n));
        // Skipping comes after the counter is stored, so a level without a button in the scene
        // still counts as unlocked.
        if (!button) continue;
        if (::engine::Label* label = level_label(*button))
            label->set_color(unlocked ? LevelMap::UNLOCKED_COLOUR : LevelMap::LOCKED_COLOUR);
        // A locked level stays visible on the map but loses its collider and so cannot be tapped.
        set_collider(button, unlocked);
        set_stars(*button, unlocked, mode1_level_star_value[static_cast<std::size_t>(n - 1)]);
    }
}

// Dresses the star children of one level button by copying picture and colour from the three
// sample sprites. The choice of sample for each star is left to LevelMap.
void home_script::set_stars(::engine::Object& button, bool unlocked, int stars) const {
    // With no pictures for this combination, the stars keep what the scene gave them.
    auto pictures = LevelMap::star_pictures(unlocked, stars);
    if (!pictures) return;
    // Children are numbered from 1 while the array counts from 0, so index 0 fills "star1".
    for (std::size_t i = 0; i < pictures->size(); ++i) {
        ::engine::Object* star = button.find_child("star" + std::to_string(i + 1));
        auto* sprite = star ? star->get_component<::engine::Sprite>() : nullptr;
        ::engine::Object* source_object = star_source((*pictures)[i]).get();
        auto* source = source_object ? source_object->get_component<::engine::Sprite>() : nullptr;
        // Each star is skipped on its own, so one missing child or sample does not stop the rest.
        if (!sprite || !source) continue;
        sprite->set_picture(source->picture());
        // A sample without a colour of its own leaves the star's present colour in place.
        if (source->has_color()) sprite->set_color(source->color());
    }
}

// Returns a reference to a member, so no new object reference is made. Grey leaves the switch and
// shares the final return, which also covers a value outside the three.
const ::engine::ObjectRef& home_script::star_source(StarPicture picture) const {
    switch (picture) {
        case StarPicture::Yellow: return yellow_star;
        case StarPicture::Brown: return brown_star;
        case StarPicture::Grey: break;
    }
    return grey_star;
}

// Opens the level map on the page of the stored current level, marks that level's number and sets
// the arrows to match the page.
void home_script::select_mode1() {
    ::engine::SettingsStore& prefs = world().prefs();
    // The "tut1" step gives way here; level_tut brings in "tut2" once the map is open.
    if (prefs.get_int(IS_HOSPITAL_TUTORIAL_KEY) == 1) show_tutorial_step("tut1", false);
    prefs.set_int(SELECTED_MODE_KEY, 1);
    l_no_1 = prefs.get_int(CURRENT_LEVEL_KEY);
    // A stored level without a button (above 50, or below 1 from a damaged store) still opens
    // a page; it just marks no level.
    p_name_1 = LevelMap::opening_page(l_no_1, p_name_1);
    show_page_arrows(p_name_1);
    if (::engine::Object* button = map_child(LevelMap::button_path(l_no_1))) {
        if (::engine::Label* label = level_label(*button)) {
            label->set_color(LevelMap::CURRENT_COLOUR);
            // The pulse sits on the number's own object and is switched on just for the current
            // level.
            if (auto* pulse = label->object().get_component<::engine::Animator>()) pulse->set_enabled(true);
        }
    }
    // The page is made active before the prompt around it, so the map never appears without its
    // page.
    if (::engine::Object* page = map_child(p_name_1)) page->set_active(true);
    show(Level_prompt_mode1, true);
    SoundHandler::isopen_prompt = true;
    if (home_tutorial_running()) start_routine("level_tut");
}

// On the first page only next is shown, on the last only back, and in between both.
void home_script::show_page_arrows(const std::string& page) const {
    ::engine::Object* back = map_child("back_mode1");
    ::engine::Object* next = map_child("next_mode1");
    const bool first = page == LevelMap::page_name(1);
    const bool last = page == LevelMap::page_name(LevelMap::PAGE_COUNT);
    if (back) back->set_active(!first);
    // Testing first as well matters if there is a single page, which is both first and last: next
    // is then still shown.
    if (next) next->set_active(first || !last);
}

void home_script::mode1_next() {
    auto number = LevelMap::page_number(p_name_1);
    // A name that is not a page, or a step past the limit, changes nothing and makes no click
    // sound.
    if (!number || *number + 1 > LevelMap::PAGE_LIMIT) return;
    // The old page has to be hidden while p_name_1 still names it; once the name changes, the old
    // page can no longer be found through it.
    if (::engine::Object* page = map_child(p_name_1)) page->set_active(false);
    p_name_1 = LevelMap::page_name(*number + 1);
    if (::engine::Object* page = map_child(p_name_1)) page->set_active(true);
    // Having moved forward there is always a page behind, so back is shown without a test.
    if (::engine::Object* back = map_child("back_mode1")) back->set_active(true);
    if (::engine::Object* next = map_child("next_mode1")) next->set_active(p_name_1 != LevelMap::page_name(LevelMap::PAGE_COUNT));
    SoundHandler::isButtonClick = true;
}

void home_script::mode1_back() {
    auto number = LevelMap::page_number(p_name_1);
    // The mirror of mode1_next: from page 1 there is nowhere to go, so page and arrows stay as
    // they are.
    if (!number || *number - 1 < 1) return;
    if (::engine::Object* page = map_child(p_name_1)) page->set_active(false);
    p_name_1 = LevelMap::page_name(*number - 1);
    if (::engine::Object* page = map_child(p_name_1)) page->set_active(true);
    if (::engine::Object* next = map_child("next_mode1")) next->set_active(true);
    // Going from page 2 to page 1 hides the back arrow, while any higher page keeps it.
    if (::engine::Object* back = map_child("back_mode1")) back->set_active(p_name_1 != LevelMap::page_name(1));
    SoundHandler::isButtonClick = true;
}

void home_script::mode1_close() {
    // The page is switched off by itself, since the next opening may choose another page and two
    // would otherwise be active together.
    if (::engine::Object* page = map_child(p_name_1)) page->set_active(false);
    // This variant takes the panel and hides its parent after the animation.
    start_routine("close_prompt_anim_2", mode1_panel);
    SoundHandler::isclose_prompt = true;
}

// Starts the level whose number is the pressed button's name: a button named "12" stores 12 as the
// current level and opens LEVEL_SCENE.
void home_script::level_press_mode1(::engine::ObjectRef button) {
    ::engine::SettingsStore& prefs = world().prefs();
    SoundHandler::isButtonClick = true;
    // This happens before the name is read, so the tutorial ends even if the button turns out not
    // to be a level.
    if (home_tutorial_running()) prefs.set_int(IS_HOME_TUTO_KEY, 0);
    ::engine::Object* pressed = button.get();
    // Level buttons are named by their number; anything else pressed here starts nothing.
    auto level = pressed ? parse_int(pressed->name()) : std::nullopt;
    if (!level) return;
    mode1_level_no = *level;
    // Stored before the scene is requested, so that code in the new scene reads the level just
    // chosen.
    prefs.set_int(CURRENT_LEVEL_KEY, *level);
    leave_for_level(LEVEL_SCENE);
}

// Enters the first hospital. No level is picked by the player here; FirstHospitalEntry works it
// out from that hospital's own progress.
void home_script::select_mode3() {
    ::engine::SettingsStore& prefs = world().prefs();
    SoundHandler::isButtonClick = true;
    // Like a level press, the first choice of a level ends the home tutorial.
    if (home_tutorial_running()) prefs.set_int(IS_HOME_TUTO_KEY, 0);
    mode1_level_no = FirstHospitalEntry::next_level(prefs);
    // Written back because the result can differ from the stored level, for example when that
    // level is not open and the highest open one was taken instead.
    prefs.set_int(HospitalUiTraits::CURRENT_LEVEL_KEY, mode1_level_no);
    leave_for_level(HospitalUiTraits::STORE_SCENE);
}

// The shared way out for both hospitals: it asks for the sound to stop, clears the top bar and the
// map, then requests the scene by name.
void home_script::leave_for_level(const char* scene) {
    SoundHandler::stop_sound = true;
    for (auto* o : {&Level_prompt_mode1, &money_bg, &diamond_bg, &energy_bg, &setting_btn_go, &leader_btn,
                    &achivement_btn, &language_btn})
        show(*o, false);
    loadingScript::request(scene);
}

// The welcome steps form a chain, each hiding itself and showing the next: "tut_welcome1",
// "tut_welcome2", "tut_welcome3", then "tut1".
void home_script::tut_welcome1_false() {
    show_tutorial_step("tut_welcome1", false);
    show_tutorial_step("tut_welcome2", true);
}

void home_script::tut_welcome2_false() {
    show_tutorial_step("tut_welcome2", false);
    show_tutorial_step("tut_welcome3", true);
}

// "tut1" has no such method of its own; it stays until select_mode1 hides it, and the back key
// does not open the exit prompt meanwhile.
void home_script::tut_welcome3_false() {
    show_tutorial_step("tut_welcome3", false);
    show_tutorial_step("tut1", true);
}

::engine::Routine home_script::btn_anin_start() {
    constexpr ::engine::Seconds STEP = 0.1;
    co_await ::engine::wait(STEP);
    // One object appears every 0.1 seconds: money at 0.1, achievements at 0.6, and the language
    // button after the loop at 0.7.
    for (auto* o : {&money_bg, &diamond_bg, &energy_bg, &setting_btn_go, &leader_btn, &achivement_btn}) {
        show(*o, true);
        // The flag is set again for each object, so every appearance asks for its own sound.
        SoundHandler::isButton_popup = true;
        co_await ::engine::wait(STEP);
    }
    show(language_btn, true);
    SoundHandler::isButton_popup = true;
    // Taps are switched on last, when the whole bar is in place.
    enable_top_bar_taps();
}

void home_script::enable_top_bar_taps() {
    set_collider(achivement_btn.get(), true);
    set_collider(setting_btn_go.get(), true);
    set_collider(leader_btn.get(), true);
    // The buy button is a child of the money display, so that display must exist before its child
    // can be looked up; gems work the same way.
    if (::engine::Object* m = money_bg.get()) set_collider(m->find_child("bg/buy_coin"), true);
    if (::engine::Object* d = diamond_bg.get()) set_collider(d->find_child("bg/buy_gems"), true);
}

::engine::Routine home_script::level_tut() {
    constexpr ::engine::Seconds POINT_AT_LEVEL_AFTER = 0.6;
    co_await ::engine::wait(POINT_AT_LEVEL_AFTER);
    // Asked again after the wait, because pressing a level within those 0.6 seconds ends the
    // tutorial and the hint would then come too late.
    if (home_tutorial_running()) show_tutorial_step("tut2", true);
    stop_routine("level_tut");
}

::engine::Routine home_script::close_prompt_anim(::engine::ObjectRef prompt) {
    ::engine::ObjectRef panel;
    // The animator sits on the child "Panel", while the prompt itself is what gets hidden. Without
    // that child the prompt still closes after the delay, just with no animation.
    if (::engine::Object* p = prompt.get())
        if (::engine::Object* child = p->find_child("Panel")) panel = child->ref();
    set_exit(panel, true);
    SoundHandler::isclose_prompt = true;
    // Hiding the prompt at once would cut the exit animation off.
    co_await ::engine::wait(CLOSE_DELAY);
    show(prompt, false);
    set_exit(panel, false);
}

::engine::Routine home_script::close_prompt_anim_2(::engine::ObjectRef panel) {
    // The argument here is the animated panel and the prompt is its parent, the reverse of
    // close_prompt_anim.
    set_exit(panel, true);
    SoundHandler::isclose_prompt = true;
    co_await ::engine::wait(CLOSE_DELAY);
    // The reference is resolved again after the wait, since the panel may have been destroyed in
    // the meantime.
    if (::engine::Object* p = panel.get())
        if (::engine::Object* prompt = p->parent()) prompt->set_active(false);
    set_exit(panel, false);
}

void home_script::update() {
    if (tarvex_engine::dataOnServer) {
        // Cleared before the prompt opens, so one arrival of data shows it once and not on every
        // frame.
        tarvex_engine::dataOnServer = false;
        Check_SavedGame();
    }
    if (world().input().back_pressed()) back_key();
}

// Looks at the prompt's own switch and ignores its parents, so a prompt under a hidden parent can
// still count as open. An empty reference counts as closed.
bool home_script::is_open(const ::engine::ObjectRef& prompt) {
    const ::engine::Object* p = prompt.get();
    return p && p->active_self();
}

// Goes through the prompts in a fixed order and acts on the first one found open, so one press
// deals with one layer. The exit prompt comes up only when nothing was open to close.
void home_script::back_key() {
    // The daily bonus goes first and alone: the video offer follows it, so nothing else closes.
    if (is_open(daily_bonus_panel)) {
        show(daily_bonus_panel, false);
        object().send_message("watch_video_called");
        return;
    }
    loadingScript* bar = loadingScript::instance.get();
    if (bar && bar->loadingpromtenable) return;  // a video is being fetched; the prompt closes itself
    // Returning the call ends the handling, so this press closes nothing further.
    if (bar && is_open(bar->SorryPrompt)) return show(bar->SorryPrompt, false);
    if (is_open(In_appPrompt)) {
        show(In_appPrompt, false);
        // The confirmation belongs to the shop prompt and goes with it; otherwise it could be left
        // standing alone.
        show(In_appConfirmationPrompt, false);
        return;
    }
    // Closed at once, without their closing animation, in this order.
    for (const ::engine::ObjectRef* prompt : {&rate_us_prompt, &rate_us_Feedback_prompt, &exit_prompt,
                                              &PrivacyPolicy_Prompt, &language_prompt}) {
        if (is_open(*prompt)) return show(*prompt, false);
    }
    if (is_open(achivement_Prompt)) {
        if (::engine::Object* e = world().find("Engine")) e->send_message("Achivement_Ready_to_claim");
        // The achievement number is refreshed on closing too, after the same message to the engine
        // object that start sends.
        object().send_message("set_achiv_num");
        return show(achivement_Prompt, false);
    }
    // The volume sliders are saved by the settings' own cross button, not here.
    if (is_open(settings_prompt)) return show(settings_prompt, false);
    // Reached only when every prompt tested above was closed.
    if (!back_key_blocked()) open_exit_prompt();
}

// Holds the exit prompt back while the reward prompt or one of the two pointing tutorial steps is
// showing. The three welcome steps are not tested and do not hold it back.
bool home_script::back_key_blocked() const {
    const ::engine::Object* reward = object().find_child(REWARD_PROMPT);
    if (reward && reward->active_self()) return true;
    const ::engine::Object* tutorial = Tutorial.get();
    for (const char* step : {"tut1", "tut2"}) {
        const ::engine::Object* s = tutorial ? tutorial->find_child(step) : nullptr;
        // The hierarchy is tested because a step may have its own switch on while the tutorial
        // root is hidden, as start leaves it when no tutorial runs.
        if (s && s->active_in_hierarchy()) return true;
    }
    return false;
}

void home_script::open_exit_prompt() {
    ::engine::Object* prompt = exit_prompt.get();
    // Without the prompt there is also no button to hand over, so nothing is done.
    if (!prompt) return;
    prompt->set_active(true);
    // The reward prompt component shows this button only while a rewarded video can be offered.
    if (::engine::Object* reward = prompt->find_child(EXIT_REWARD_BUTTON))
        DeclaredFieldAccess::set_ref(object(), "AdCoVideoAdCalling", "AdCoButton_exit", reward->ref());
}

// Only asks the question. The data is dealt with after the player's answer, in Load_SaveData or
// SaveData_Prompt_Close.
void home_script::Check_SavedGame() { show(SaveData_Prompt, true); }

void home_script::exit_yes() {
    start_routine("close_prompt_anim", exit_prompt);
    // This just raises a flag that the window program reads, so the function returns normally and
    // the closing routine has already been started.
    ApplicationControl::request_quit();
}

void home_script::exit_no() { start_routine("close_prompt_anim", exit_prompt); }

void home_script::rate_us() {
    start_routine("close_prompt_anim", exit_prompt);
    // Shown at once, so it overlaps the exit prompt for the length of CLOSE_DELAY.
    show(rate_us_prompt, true);
}

void home_script::Privacy_Btn() {
    SoundHandler::isopen_prompt = true;
    show(PrivacyPolicy_Prompt, true);
    // Sets the bar back to 0, so the text does not open where it was last left.
    if (::engine::Slider* bar = scrollbar.get()) bar->set_value(0);
}

void home_script::Privacy_Close() { start_routine("close_prompt_anim", PrivacyPolicy_Prompt); }

void home_script::Load_SaveData() {
    // The answer is given: the prompt goes whether the download was taken in (home then opens
    // again) or the local save was pushed up in its place, so a second "Yes" cannot re-apply
    // the text just pushed.
    show(SaveData_Prompt, false);
    if (::engine::Object* e = world().find("Engine")) e->send_message("LoadingBtn");
}

// Declining also clears the load setting in the store, which Load_SaveData leaves untouched.
void home_script::SaveData_Prompt_Close() {
    show(SaveData_Prompt, false);
    world().prefs().set_int(SavedProgress::LOAD_FROM_SERVER_KEY, 0);
}

// Makes the energy full in the store and on the screen together, so that the label and the stored
// number agree. No countdown is needed at full energy, hence the empty timer text.
void home_script::show_full_energy() {
    ::engine::SettingsStore& prefs = world().prefs();
    prefs.set_int(TOTAL_ENERGY_KEY, FULL_ENERGY);
    set_text(energy_label, std::to_string(FULL_ENERGY) + "/" + std::to_string(FULL_ENERGY));
    set_text(Energy_timer_text, "");
    show(Energy_Full_Text, true);
    show(Energy_Text, false);
    // Called last to put the caption just shown into the player's language.
    set_full_energy_text();
}

void home_script::set_full_energy_text() {
    // Any other stored value keeps the scene's own text.
    if (auto text = Languages::text_for(ENERGY_FULL_TEXTS, world().prefs().get_string(LANGUAGE_SELECT_KEY)))
        set_text(Energy_Full_Text, *text);
}

// Both settings must be 1. Choosing a level sets the second to 0, which ends the home tutorial for
// good unless something sets it again.
bool home_script::home_tutorial_running() const {
    const ::engine::SettingsStore& prefs = world().prefs();
    return prefs.get_int(IS_HOSPITAL_TUTORIAL_KEY) == 1 && prefs.get_int(IS_HOME_TUTO_KEY) == 1;
}

// Steps are found by name under the tutorial root, and a missing root or step is ignored. The root
// itself is not switched, so a step turned on under a hidden root does not appear.
void home_script::show_tutorial_step(const std::string& step, bool on) const {
    ::engine::Object* root = Tutorial.get();
    if (::engine::Object* s = root ? root->find_child(step) : nullptr) s->set_active(on);
}

::engine::Object* home_script::map_child(const std::string& path) const {
    ::engine::Object* panel = mode1_panel.get();
    // An empty path gives null and is not searched for, so callers can pass a path that names no
    // page or button and just test the result.
    return panel && !path.empty() ? panel->find_child(path) : nullptr;
}

WS_REGISTER_COMPONENT(home_script)

}  // namespace game

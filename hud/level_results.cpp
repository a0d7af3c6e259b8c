/*
 * Carries a finished level from its result image to its result panel and on to the next scene.
 * show_result_image() picks the image from the coin total and starts the timers; a tap or the
 * auto-close then leads to after_shown_stop_timer(), which pays the coins, reports the score,
 * fills the panel and, on success, records progress. The coin total lives on the play-state record
 * of "Player" and is read again for the panel, so it must not change between the two steps. The
 * buttons finally set time running and leave through the transition scene.
 */
#include "hud/level_results.h"

#include <algorithm>
#include <array>

#include "engine/animator.h"
#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "hud/level_progress_book.h"
#include "hud/ui_objects.h"
#include "level/declared_field_access.h"
#include "level/hospital2_customer_manager.h"
#include "level/hospital_customer_manager.h"
#include "platform/android_bridge.h"
#include "platform/config.h"
#include "platform/game_services.h"
#include "platform/services.h"
#include "shell/home_script.h"
#include "shell/hospital_save_data.h"
#include "shell/loading_script.h"
#include "shell/main_panel_plugin.h"
#include "shell/sound_handler.h"

namespace game {

namespace {

constexpr const char* COMP_PROMPT_ROUTINE = "comp_prompt";
// The play-state record's level total; its class is reached through its declared table.
constexpr const char* LEVEL_TOTAL_FIELD = "player_collect_money";
constexpr const char* GO_FALSE_ROUTINE = "go_false";
// The result images under "UI Root": failed, then three, two and one star.
constexpr const char* FAIL_IMAGE = "fail_prompt";
// Ordered from the best result down, the reverse of the star count; show_result_image() relies on
// this order for its index.
constexpr std::array<const char*, 3> STAR_IMAGES = {"comp_prompt1", "comp_prompt2", "comp_prompt3"};
// Each image's tap area; while its collider is off a tap lands on the blocker behind.
constexpr const char* IMAGE_TAP_AREA = "no_touch";
constexpr const char* PARTICLE_HOLDER = "excellent_particle";
constexpr const char* PARTICLE = "particle_show";
constexpr std::array<const char*, 3> PANEL_STARS = {"Panel/star1", "Panel/star2", "Panel/star3"};
constexpr const char* NEXT_LEVEL_BUTTON = "Panel/next_level";
constexpr const char* EARNING_LABEL = "Panel/earning_value";
constexpr const char* BONUS_LABEL = "Panel/bonus_value";
constexpr const char* LOST_LABEL = "Panel/lost_value";
constexpr const char* SERVED_LABEL = "Panel/served_value";
// The plug-in's sign-in question and leaderboard post.
constexpr const char* IS_LOGIN_METHOD = "isLogin";
constexpr const char* SUBMIT_SCORE_METHOD = "submitScoreOnGBoard";

// A report that fails or goes unanswered changes nothing, so nothing waits for it.
void report_to_leaderboard(const std::string& board_name, int total) {
    // The total is already stored by the caller, so leaving early for a missing service or an
    // empty board id loses only this report; the next one carries the full sum.
    const platform::Services& services = platform::services();
    if (!services.game_services || !services.config) return;
    const std::string id = services.config->leaderboard_id(board_name);
    if (id.empty()) return;
    services.game_services->report_score(id, total);
}

// Without a bridge or a plug-in context nothing is posted, and the stored total stays as it is.
void post_through_plugin(const std::string& board_name, int total) {
    platform::AndroidBridge* bridge = platform::services().android;
    if (!bridge) return;
    auto ctx = platform::plugin_context(*bridge);
    if (!ctx) return;
    (void)(*ctx)->call_void(SUBMIT_SCORE_METHOD, {platform::JavaValue(total), platform::JavaValue(board_name)});
}

}  // namespace

template <class Traits>
void LevelResults<Traits>::declare(engine::TypeBuilder<LevelResults>& t) {
    using Self = LevelResults;
    t.field("level_comp_prompt", &Self::level_comp_prompt)
        .field("level_fail_panel", &Self::level_fail_panel)
        .field("rate_us_prompt", &Self::rate_us_prompt)
        .field("sprite_no_touch", &Self::sprite_no_touch)
        .field("yellow_star1", &Self::yellow_star1)
        .field("brown_star1", &Self::brown_star1)
        .field("leaderboardname", &Self::leaderboardname)
        .field("Player", &Self::Player)
        .field("one_star_amount", &Self::one_star_amount)
        .field("two_star_amount", &Self::two_star_amount)
        .field("three_star_amount", &Self::three_star_amount)
        .field("pmt_false_go", &Self::pmt_false_go)
        .field("is_login", &Self::is_login);
    t.method("fail_img_false", &Self::fail_img_false)
        .method("comp1_img_false", &Self::comp1_img_false)
        .method("comp2_img_false", &Self::comp2_img_false)
        .method("comp3_img_false", &Self::comp3_img_false)
        .method("after_shown_stop_timer", &Self::after_shown_stop_timer)
        .method("submit_score", &Self::submit_score)
        .method("restart", &Self::restart)
        .method("next_level", &Self::next_level)
        .method("home", &Self::home);
    // Both routines are started by these names, so registration and start share the constants.
    t.routine(COMP_PROMPT_ROUTINE, &Self::comp_prompt).routine(GO_FALSE_ROUTINE, &Self::go_false);
}

// A missing player, a missing field or a value that is not an integer all count as 0 coins.
template <class Traits>
int LevelResults<Traits>::level_total() const {
    const engine::Object* player = Player.get();
    const auto total = player ? DeclaredFieldAccess::get(*player, Traits::PLAYER_RECORD_TYPE, LEVEL_TOTAL_FIELD)
                              : std::nullopt;
    return total && total->is_number_integer() ? total->template get<int>() : 0;
}

template <class Traits>
void LevelResults<Traits>::set_level_total(int total) {
    if (engine::Object* player = Player.get())
        DeclaredFieldAccess::set(*player, Traits::PLAYER_RECORD_TYPE, LEVEL_TOTAL_FIELD, total);
}

template <class Traits>
void LevelResults<Traits>::show_result_image(bool auto_close) {
    const int stars = thresholds().stars_for(level_total());
    engine::Object* image = nullptr;
    if (stars == 0) {
        SoundHandler::SoundChange_fail = true;
        image = UiObjects::child(&object(), FAIL_IMAGE);
    } else {
        SoundHandler::SoundChange_levelcomp = true;
        // The index is 3 less the stars: three stars give 0, "comp_prompt1", and one star gives 2,
        // "comp_prompt3". It stays in range only for 1 to 3 stars, so zero must be handled above.
        image = UiObjects::child(&object(), STAR_IMAGES[STAR_IMAGES.size() - stars]);
    }
    UiObjects::show(image, true);
    // Taps are off from the moment the image shows; comp_prompt() turns them on again after its
    // delay.
    UiObjects::set_colliders(UiObjects::child(image, IMAGE_TAP_AREA), false);
    if (stars > 0) show_particle(true);

    // Set before the routine starts, because comp_prompt() finds the image through this field and
    // after_shown_stop_timer() hides it the same way.
    pmt_false_go = image ? image->ref() : engine::ObjectRef{};
    start_routine(COMP_PROMPT_ROUTINE);
    UiObjects::show(sprite_no_touch, true);
    if (auto_close && image) start_routine(GO_FALSE_ROUTINE, image->ref());
}

template <class Traits>
engine::Routine LevelResults<Traits>::comp_prompt() {
    co_await engine::wait(IMAGE_TAP_DELAY);
    UiObjects::set_colliders(UiObjects::child(pmt_false_go, IMAGE_TAP_AREA), true);
    stop_routine(COMP_PROMPT_ROUTINE);
}

// The reference is taken by value, so the routine keeps its own copy across the wait and looks the
// object up again afterwards.
template <class Traits>
engine::Routine LevelResults<Traits>::go_false(engine::ObjectRef image) {
    co_await engine::wait(IMAGE_AUTO_CLOSE);
    // A tap has closed it already and opened the panel.
    engine::Object* shown = image.get();
    // Without this check the panel would be opened a second time after a tap, and the coins paid
    // twice.
    if (!shown || !shown->active_self()) co_return;
    shown->set_active(false);
    after_shown_stop_timer();
}

// A failed level started no particle, so there is none to stop before the image closes.
template <class Traits>
void LevelResults<Traits>::fail_img_false() {
    UiObjects::show_child(&object(), FAIL_IMAGE, false);
    after_shown_stop_timer();
}

template <class Traits>
void LevelResults<Traits>::comp1_img_false() {
    close_star_image(STAR_IMAGES[0]);
}

template <class Traits>
void LevelResults<Traits>::comp2_img_false() {
    close_star_image(STAR_IMAGES[1]);
}

template <class Traits>
void LevelResults<Traits>::comp3_img_false() {
    close_star_image(STAR_IMAGES[2]);
}

template <class Traits>
void LevelResults<Traits>::close_star_image(const char* image) {
    show_particle(false);
    UiObjects::show_child(&object(), image, false);
    after_shown_stop_timer();
}

// The holder is looked up in the whole world by name, unlike the images, which are children of
// this object.
template <class Traits>
void LevelResults<Traits>::show_particle(bool shown) {
    UiObjects::show_child(world().find(PARTICLE_HOLDER), PARTICLE, shown);
}

// Must run once for each level end: every call adds the coins to the wallet and, on success,
// counts another success toward the rate-us prompt.
template <class Traits>
void LevelResults<Traits>::after_shown_stop_timer() {
    show_particle(false);
    // A tap or the timer has usually hidden the image already; this covers a call that comes by
    // another way.
    UiObjects::show(pmt_false_go, false);
    set_game_over(true);
    SoundHandler::stop_sound = true;
    SoundHandler::isopen_prompt = true;

    engine::SettingsStore& prefs = world().prefs();
    const int coins = level_total();
    // What goes on to submit_score() is the wallet after payment, not the level's coins: a wallet
    // of 200 and 50 coins pass on 250. The coins are paid on a failed level too.
    submit_score(LevelProgressBook::add_level_coins(prefs, Traits::LIFETIME_COINS_KEY, coins));

    const int stars = thresholds().stars_for(coins);
    engine::Object* panel = (stars == 0 ? level_fail_panel : level_comp_prompt).get();
    if (panel) fill_panel_labels(*panel, coins);
    if (stars == 0) {
        // All three stars turn brown, and keep_level_progress() is not called, so a failure
        // changes neither best stars, unlocks nor the success count.
        for (const char* path : PANEL_STARS)
            if (engine::Object* star = UiObjects::child(panel, path))
                if (auto* sprite = star->get_component<engine::Sprite>()) sprite->set_picture(brown_star1);
        UiObjects::show(panel, true);
    } else {
        // Hidden while they are set up, so that showing them again starts the earned stars'
        // animations from their beginning.
        for (const char* path : PANEL_STARS) UiObjects::show_child(panel, path, false);
        // The last level has no level after it, and next_level() checks no upper limit itself.
        if (home_script::mode1_level_no == Traits::LAST_LEVEL) UiObjects::show_child(panel, NEXT_LEVEL_BUTTON, false);
        UiObjects::show(panel, true);
        // Pictures and animators are set while the stars are still hidden; keep_level_progress()
        // shows them again, so it has to come second.
        if (panel) show_earned_stars(*panel, stars);
        keep_level_progress(stars);
    }
    // Asked for on both outcomes, since the coins have changed even when the level failed.
    if (Traits::SAVES_AT_RESULT_PANEL) Hospital_SaveData::isSaveDataOnServer = true;
}

template <class Traits>
void LevelResults<Traits>::fill_panel_labels(engine::Object& panel, int coins) const {
    using CustomerManager = typename Traits::CustomerManager;
    const int bonus = CustomerManager::bonus_amount;
    // The decoration bonuses are counted into the bonus without being paid into the coins, so
    // coins less bonus can fall below zero; the earnings never show less than nothing.
    const int earnings = std::max(0, coins - bonus);
    UiObjects::set_text(panel.find_child(EARNING_LABEL), std::to_string(earnings));
    UiObjects::set_text(panel.find_child(BONUS_LABEL), std::to_string(bonus));
    UiObjects::set_text(panel.find_child(LOST_LABEL),
                        std::to_string(CustomerManager::customer_total - CustomerManager::customer_served));
    UiObjects::set_text(panel.find_child(SERVED_LABEL), std::to_string(CustomerManager::customer_served));
}

// For two stars, entries 0 and 1 get the yellow picture and a running animator, and entry 2 gets
// the brown one. The animator of an unearned star is left as it was, not switched off.
template <class Traits>
void LevelResults<Traits>::show_earned_stars(engine::Object& panel, int stars) const {
    for (int i = 0; i < static_cast<int>(PANEL_STARS.size()); ++i) {
        engine::Object* star = panel.find_child(PANEL_STARS[i]);
        if (!star) continue;
        const bool earned = i < stars;
        if (auto* sprite = star->get_component<engine::Sprite>()) sprite->set_picture(earned ? yellow_star1 : brown_star1);
        if (earned)
            if (auto* animator = star->get_component<engine::Animator>()) animator->set_enabled(true);
    }
}

template <class Traits>
void LevelResults<Traits>::keep_level_progress(int stars) {
    engine::SettingsStore& prefs = world().prefs();
    const int level = home_script::mode1_level_no;
    // Written to the store only when the result beats the old best, so a weaker replay leaves the
    // saved stars alone.
    if (LevelProgressBook::keep_best_stars(Traits::best_stars(), level, stars)) Traits::save_best_stars(prefs);
    for (const char* path : PANEL_STARS) UiObjects::show_child(level_comp_prompt.get(), path, true);

    // The last level has nothing to unlock. If LAST_LEVEL were 20, winning 19 would open entry 19,
    // which is level 20, while winning 20 would change neither the unlocks nor the current level.
    constexpr int LAST_UNLOCKING_LEVEL = Traits::LAST_LEVEL - 1;
    LevelProgressBook::unlock_next(Traits::unlocks(), level, LAST_UNLOCKING_LEVEL);
    Traits::save_unlocks(prefs);
    if (level <= LAST_UNLOCKING_LEVEL) prefs.set_int(Traits::CURRENT_LEVEL_KEY, level + 1);

    // The counter moves on by one with each call, so this belongs on the success path only.
    if (LevelProgressBook::count_success_for_rate_us(prefs)) UiObjects::show(rate_us_prompt, true);
}

template <class Traits>
void LevelResults<Traits>::submit_score(int score_amount) {
    engine::SettingsStore& prefs = world().prefs();
    if constexpr (Traits::LEADERBOARD_THROUGH_PLUGIN) {
        // Asked before the total is touched: a player who is not signed in gets neither a post nor
        // an addition to the stored total.
        is_login = MainPanelPlugin::ask(IS_LOGIN_METHOD);
        if (!is_login) return;
        post_through_plugin(leaderboardname, LevelProgressBook::add_to_leaderboard_total(prefs, score_amount));
    } else {
        // Here the total grows and is stored first, whether or not the report can be sent.
        report_to_leaderboard(leaderboardname, LevelProgressBook::add_to_leaderboard_total(prefs, score_amount));
    }
}

template <class Traits>
void LevelResults<Traits>::restart() {
    if (Traits::BUTTON_SOUNDS) {
        SoundHandler::isButtonClick = true;
        SoundHandler::stop_sound = true;
    }
    // Time may be standing still when the button is tapped, and the scale is put back to 1 before
    // the scene changes.
    world().time().time_scale = 1;
    // Winning moved this key on to the next level, so it has to be set back: after a win on level
    // 4 it holds 5, and restart writes 4.
    world().prefs().set_int(Traits::CURRENT_LEVEL_KEY, home_script::mode1_level_no);
    switch_scene(Traits::STORE_SCENE);
}

template <class Traits>
void LevelResults<Traits>::next_level() {
    if (Traits::BUTTON_SOUNDS) SoundHandler::isButtonClick = true;
    world().time().time_scale = 1;
    // The level number in memory and the stored key move together, so the store scene and a later
    // start agree on the level.
    home_script::mode1_level_no += 1;
    world().prefs().set_int(Traits::CURRENT_LEVEL_KEY, home_script::mode1_level_no);
    switch_scene(Traits::STORE_SCENE);
}

// The current-level key is left alone, so after a win it still names the level that follows.
template <class Traits>
void LevelResults<Traits>::home() {
    world().time().time_scale = 1;
    if (Traits::BUTTON_SOUNDS) {
        SoundHandler::isButtonClick = true;
        SoundHandler::stop_sound = true;
    }
    switch_scene(HOME_SCENE);
}

template <class Traits>
void LevelResults<Traits>::switch_scene(const char* scene) {
    // The target is requested first, so it is already set when the transition scene loads.
    loadingScript::request(scene);
    world().load_scene(TRANSITION_SCENE);
}

// Only these two hospitals are built from the bodies above; another traits type would need an
// instantiation here and an extern declaration in the header.
template class LevelResults<Hospital2UiTraits>;
template class LevelResults<HospitalUiTraits>;

}  // namespace game

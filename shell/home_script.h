// home_script: the home screen's component on "UI Root" of "home", the player's hub between
// levels. When the scene starts it fills in the wallet and the level progress, draws the second
// hospital's level map (50 levels on five pages), brings in the top bar, shows the full energy
// and, during the home tutorial, its welcome steps. A press on a level stores the level and has
// the loading bar open the upgrade screen "Hospital_Mode2_Store", from which it is played.
// Beside the map's button a second button leads into the first hospital: it has the loading bar
// open that hospital's upgrade screen "lunvek_store" at the level it offers next, found from its
// own progress (see FirstHospitalEntry), and shows that level's number.
//
// Each frame it offers a downloaded cloud save (the sync prompt) and gives the back key its
// meaning: close the top-most open prompt at once, or, with none open, offer to leave the game.
//
// The daily bonus: once per calendar day, at the first home visit of a run outside the home
// tutorial, it offers the next day of a fifteen-day streak (a missed day restarts it); claiming
// adds the reward to the wallet and counts the wallet labels up to it. After the panel closes
// it offers a rewarded video when one is available.
//
// The settings panel, the language prompt and the texts it writes in the chosen language, the
// game-services achievements and leaderboard buttons, the rate-us prompt and two test buttons
// are its buttons too.
//
// It also owns the level progress that every scene shares and that outlives the home scene:
// levels 1 to 50 (index = level - 1); nothing keeps an entry for a level above 50. The two
// arrays are stored under UNLOCK_KEY (a bool array) and STAR_KEY (an int array); the helpers
// below read and write those keys in one place.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/component.h"
#include "engine/label.h"
#include "engine/object.h"
#include "engine/slider.h"
#include "engine/sprite.h"
#include "shell/home_language_texts.h"
#include "shell/level_map.h"
#include "shell/tarvex_engine.h"

namespace engine {
class SettingsStore;
}

namespace game {

class home_script : public ::engine::Component {
    WS_COMPONENT(home_script)
public:
    static constexpr std::size_t LEVEL_COUNT = 50;
    static constexpr int MAX_STARS = 3;
    static constexpr const char* UNLOCK_KEY = "mode1_level_unlock_key";
    static constexpr const char* STAR_KEY = "mode1_level_star_key";
    // The last level chosen; the map opens on its page and marks it.
    static constexpr const char* CURRENT_LEVEL_KEY = "current_level_mode1";
    // The achievement counter of the highest unlocked level, which the map keeps.
    static constexpr const char* UNLOCK_LEVELS_KEY = "Hospital2_Unlock_Levels";
    // The wallet and its first-run amounts.
    static constexpr const char* TOTAL_MONEY_KEY = "Total_money";
    static constexpr const char* TOTAL_GEM_KEY = "Total_gem";
    static constexpr const char* TOTAL_ENERGY_KEY = "Total_energy";
    static constexpr int DEFAULT_MONEY = 5000;
    static constexpr int DEFAULT_GEMS = 10;
    // Energy never runs out: the display always reads full.
    static constexpr int FULL_ENERGY = 15;
    // Mode markers that nothing else reads.
    static constexpr const char* SELECTED_MODE_KEY = "selected_mode";
    static constexpr const char* MODE1_UNLOCK_KEY = "mode1_unlock";
    // The home tutorial runs while both flags are set; the first level press clears the second.
    static constexpr const char* IS_HOSPITAL_TUTORIAL_KEY = FIRST_RUN_TUTORIAL_KEYS[0];
    static constexpr const char* IS_HOME_TUTO_KEY = FIRST_RUN_TUTORIAL_KEYS[1];
    // The scene a level press opens.
    static constexpr const char* LEVEL_SCENE = "Hospital_Mode2_Store";
    // The first hospital's button shows "Level " and the level it opens.
    static constexpr const char* FIRST_HOSPITAL_LEVEL_PREFIX = "Level ";
    // The daily bonus streak: the last offer's point in time and the day offered then.
    static constexpr const char* BONUS_DATE_KEY = "dailybonus_date";
    static constexpr const char* BONUS_DAY_KEY = "daily_bonus_day";
    static constexpr ::engine::Seconds COUNT_UP_SECONDS = 1.0;
    // Settings keys of the settings, language and rate-us prompts.
    static constexpr const char* HOME_LANGUAGE_SELECT_KEY = "home_language_select";
    static constexpr const char* RATE_CHECK_KEY = "rate_check";
    static constexpr const char* VERSION_UPDATE_KEY = "Version_Update";
    // The leaderboard's name in the settings file, and the store link the rate-us prompt opens.
    static constexpr const char* LEADERBOARD_NAME = "Best Score";
    static constexpr const char* STORE_PAGE_LINK = "store_page";
    static constexpr int RATE_STARS = 5;
    static constexpr int LOW_RATING = 3;  // up to this many stars the feedback form opens
    static constexpr int TEST_COINS = 500;
    // The closing routines hide their prompt this long after the exit animation starts.
    static constexpr ::engine::Seconds CLOSE_DELAY = 0.5;

    using UnlockArray = std::array<bool, LEVEL_COUNT>;
    using StarArray = std::array<int, LEVEL_COUNT>;

    // Level progress, one copy for the run.
    static inline int mode1_level_no = 1;           // the selected level, 1-based
    static inline UnlockArray mode1_level_unlock{};  // unlock flag per level
    static inline StarArray mode1_level_star_value{};  // best stars per level, 0 to 3

    static void declare(::engine::TypeBuilder<home_script>& t);

    // The stored arrays, always 50 entries: a missing, shorter or unreadable array reads as
    // false / 0 for the entries it lacks.
    static UnlockArray read_unlocks(const ::engine::SettingsStore& store);
    static StarArray read_stars(const ::engine::SettingsStore& store);
    static void write_unlocks(::engine::SettingsStore& store, const UnlockArray& unlocks);
    static void write_stars(::engine::SettingsStore& store, const StarArray& stars);

    // The statics as the program starts (tests).
    static void reset_level_progress();

    // Set by the scene.
    ::engine::ObjectRef Level_prompt_mode1;  // the level map prompt
    ::engine::ObjectRef mode1_panel;         // its panel: pages "screen1".."screen5", arrows, title
    // Objects whose sprite is the star picture (and colour) a level button's stars take.
    ::engine::ObjectRef yellow_star;
    ::engine::ObjectRef brown_star;
    ::engine::ObjectRef grey_star;
    // The top bar: coins (with "bg/buy_coin"), gems (with "bg/buy_gems") and energy.
    ::engine::ObjectRef money_bg;
    ::engine::CompRef<::engine::Label> coin_label;
    ::engine::ObjectRef diamond_bg;
    ::engine::CompRef<::engine::Label> gem_label;
    ::engine::ObjectRef energy_bg;
    ::engine::CompRef<::engine::Label> energy_label;
    ::engine::CompRef<::engine::Label> Energy_Full_Text;   // shown while energy is full
    ::engine::CompRef<::engine::Label> Energy_Text;        // the refill countdown's caption
    ::engine::CompRef<::engine::Label> Energy_timer_text;  // the refill countdown
    ::engine::ObjectRef setting_btn_go;
    ::engine::ObjectRef leader_btn;
    ::engine::ObjectRef achivement_btn;
    ::engine::ObjectRef language_btn;
    ::engine::ObjectRef Tutorial;  // the home tutorial's steps
    // The label of the first hospital's button that shows the level it opens.
    ::engine::CompRef<::engine::Label> first_hospital_level;
    // Prompts hidden when the scene starts.
    ::engine::ObjectRef exit_prompt;
    ::engine::ObjectRef settings_prompt;
    ::engine::ObjectRef PrivacyPolicy_Prompt;
    ::engine::ObjectRef SaveData_Prompt;
    ::engine::ObjectRef achivement_Prompt;
    ::engine::ObjectRef upgrade_bonus_panel;
    ::engine::ObjectRef unlockMode_Prompt;
    // Further prompts the back key closes (each optional: an unset one counts as closed).
    ::engine::ObjectRef language_prompt;
    ::engine::ObjectRef daily_bonus_panel;
    ::engine::ObjectRef watch_video_prompt;
    ::engine::ObjectRef rate_us_prompt;
    ::engine::ObjectRef rate_us_Feedback_prompt;
    ::engine::ObjectRef rate_us_submit_prompt;
    ::engine::ObjectRef In_appPrompt;              // the shop window
    ::engine::ObjectRef In_appConfirmationPrompt;  // its purchase confirmation
    ::engine::CompRef<::engine::Slider> scrollbar;  // the privacy text's scroll bar
    // The reward pictures the daily bonus panel shows.
    ::engine::CompRef<::engine::Sprite> coin_img;
    ::engine::CompRef<::engine::Sprite> gem_img;

    // The daily bonus of this visit.
    int64_t installationDate = 0;  // the stored last offer, as a date value
    int64_t currentDate = 0;       // now, as a date value
    int bonus_claim_amount = 0;    // the amount on offer; 0 once claimed
    int gem_coin = 0;              // its kind: 1 gems, 2 coins
    // The stars chosen on the rate-us prompt, 0 until one is tapped.
    int starGiven = 0;

    // Working state of the visit.
    std::string parent_name;  // page path prefix while the map is drawn
    std::string p_name_1;     // the page shown ("screen1".."screen5"); empty before the map opens
    int l_no_1 = 0;           // the current level read from the store

    // The back key's child paths under "UI Root" and the exit prompt.
    static constexpr const char* REWARD_PROMPT = "VideoAddCongoPrompt";
    static constexpr const char* EXIT_REWARD_BUTTON = "Panel/exit_data/Reward_btn";

    void start() override;
    // The sync prompt when a cloud save waits, then the back key.
    void update() override;

    // The back key: closes one thing, the first open of the prompts in their order, or offers
    // to leave the game.
    void back_key();
    // Shows the sync prompt for a downloaded cloud save.
    void Check_SavedGame();

    // Buttons.
    void exit_yes();
    void exit_no();
    void rate_us();
    void Privacy_Btn();
    void Privacy_Close();
    // "Yes" on the sync prompt: closes it and hands the download to the save component.
    void Load_SaveData();
    void SaveData_Prompt_Close();
    void select_mode1();
    void mode1_next();
    void mode1_back();
    void mode1_close();
    void level_press_mode1(::engine::ObjectRef button);
    // The first hospital's button: its upgrade screen at the level it offers next.
    void select_mode3();
    void tut_welcome1_false();
    void tut_welcome2_false();
    void tut_welcome3_false();

    // The daily bonus: the check (which may show the panel), its buttons and the video offer.
    void InitializeDailyBonus();
    void CheckBonus();
    void show_daily_bonus();
    void claim_daily_bonus();
    void daily_reward_close();
    void watch_video_called();
    void watch_now_btn();
    void close_watch_video();
    // Counts the coin and gem labels from what they show to the stored wallet over a second.
    void money_transfer();
    void GemsUpdate(float value);
    void CoinsUpdate(float value);
    void GemUpdateComplete();
    void CoinUpdateComplete();

    // Settings panel.
    void setting_btn();
    void setting_crossBtn();
    void sound_btn();
    void music_btn();
    // Languages: the prompt, a language's button (passing itself), and the texts of the stored
    // language.
    void select_lang();
    void lang_set(::engine::ObjectRef pressed);
    void close_lang();
    void set_language();
    // Game services.
    void Achivement_Btn();
    void loadAchivements();
    void Achivement_Close();
    void set_achiv_num();
    void score_btn();
    // Rate-us prompt: a star and the rate button pass themselves.
    void rateUsStarsTap(::engine::ObjectRef star);
    void rate_yes_fn(::engine::ObjectRef rate_button);
    void rate_later_fn();
    void feedBack_close();
    // The prompts nothing opens, and the test buttons (the speed one passes itself).
    void Upgrade_reward_close();
    void disable_unlockmode();
    void Check_Upgrade_Bonus();
    void Temp_Btn();
    void Temp_Btn1(::engine::ObjectRef pressed);

    // Routines, started by name.
    ::engine::Routine btn_anin_start();
    ::engine::Routine level_tut();
    // Closing routines of the home prompts: the animator bool "exit" on the prompt's "Panel"
    // (first) or on the object itself (second), then, 0.5 s later, the prompt or the object's
    // parent is hidden.
    ::engine::Routine close_prompt_anim(::engine::ObjectRef prompt);
    ::engine::Routine close_prompt_anim_2(::engine::ObjectRef panel);

    // The stored wallet, progress and map, as the scene's start draws them.
    void draw_level_map();
    // The energy display in its full state, in the stored language.
    void show_full_energy();

    // The start-up component on "Engine". Inside the class this name hides the engine
    // namespace, so the class spells that namespace ::engine.
    ::engine::CompRef<tarvex_engine> engine;

private:
    // A prompt is open while its own object is active.
    static bool is_open(const ::engine::ObjectRef& prompt);
    bool back_key_blocked() const;
    void daily_bonus_trigger();
    void enable_top_bar_taps();
    void set_full_energy_text();
    // Whether the player is signed in to game services; when not, the ad manager signs in.
    bool signed_in_or_sign_in();
    ::engine::Object* text_holder(HomeLanguageTexts::Holder which) const;
    void open_exit_prompt();
    bool home_tutorial_running() const;
    void show_tutorial_step(const std::string& step, bool on) const;
    void show_page_arrows(const std::string& page) const;
    // A level is chosen: the music stops, the map, the top bar and the side buttons go, and the
    // loading bar opens `scene`.
    void leave_for_level(const char* scene);
    void set_stars(::engine::Object& button, bool unlocked, int stars) const;
    const ::engine::ObjectRef& star_source(StarPicture picture) const;
    ::engine::Object* map_child(const std::string& path) const;
};

}  // namespace game

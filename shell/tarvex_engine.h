// tarvex_engine: the start-up component on the persistent "Engine" of the boot scene. It
// writes the missing first-run flags, keeps "Engine" alive for the run, checks the game-services
// sign-in, holds a first run at the consent prompt until the player accepts it, and then has
// the loading bar open the first scene ("story" on the first run, "home" afterwards). Its
// statics carry what one scene hands to the next; its call-backs hear the Android plug-in.
#pragma once

#include <cmath>
#include <cstddef>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/random.h"

namespace game {

// Settings keys the start-up creates.
inline constexpr const char* PRIVACY_ACCEPTED_KEY = "PrivacyAccepted";
inline constexpr const char* STORY_ENTRY_KEY = "story_entry";
inline constexpr const char* LANGUAGE_SELECT_KEY = "language_select";
// The tutorial flags written true on the first run.
inline constexpr const char* FIRST_RUN_TUTORIAL_KEYS[] = {
    "isHospitalTutorial", "isHome_tuto",     "is_tuto_Level_1",          "is_tuto_Level_5",
    "is_tuto_Level_6",    "is_tuto_Level_21", "isHospitalUpgradeTutorial"};

class tarvex_engine : public engine::Component {
    WS_COMPONENT(tarvex_engine)
public:
    static void declare(engine::TypeBuilder<tarvex_engine>& t);

    // Set by the boot scene.
    engine::ObjectRef LoadingScreen;         // "Loading_root": activating it starts the loading bar
    engine::ObjectRef PrivacyPolicy_Prompt;  // the consent prompt; its accept button calls PolicyAccepted

    // Set at run time.
    bool is_login = false;  // the plug-in's sign-in answer at start
    bool once = true;       // no cloud save text announced yet in this run
    // The game-services achievements, filled by the home screen.
    std::vector<std::string> achieve_str_name;
    std::vector<bool> achieve_str_complete;
    std::vector<std::string> achievement_str;
    bool load_achievement = false;

    // One copy for the run.
    static inline std::string scene_load_name;      // the scene the loading bar opens next; empty: none
    static inline std::string loadedstring;         // the last cloud save text
    static inline bool dataOnServer = false;        // a cloud save text waits for the player's choice
    static inline bool isnotification_block = false;
    static inline int level_time = 0;               // extra seconds for the next level
    static inline int Player_speed = 5;
    static inline bool daily_bonus_due = true;      // the home screen clears it at its first start
    static inline bool first_home_visit = true;     // "home" not visited yet; the shop window clears it

    void awake() override;
    void start() override;
    void update() override;

    engine::Routine GameLoad();
    void PolicyAccepted();

    void exit_game();
    void back_game();
    void more_game();
    void rate_game();
    void TutorialUnlock();

    // Plug-in call-backs, each with one text.
    void onLoadGame(std::string data);
    void onSaved(std::string msg);
    void onGoogleConnected(std::string msg);
    void onAchievementLoaded(std::string msg);

    // Shuffles in place: for each index i, with r drawn in [0, 1), j = i + floor(r * (n - i))
    // and the elements at i and j swap.
    template <class Array>
    static void Shuffle(Array& array, engine::Random& random);

    // The statics as the program starts (tests).
    static void reset_statics();

private:
    void choose_first_scene();
};

template <class Array>
void tarvex_engine::Shuffle(Array& array, engine::Random& random) {
    const std::size_t n = std::size(array);
    for (std::size_t i = 0; i < n; ++i) {
        const double r = random.value();
        std::size_t j = i + static_cast<std::size_t>(std::floor(r * static_cast<double>(n - i)));
        if (j >= n) j = n - 1;  // rounding can never carry a draw past the end
        using std::swap;
        swap(array[i], array[j]);
    }
}

}  // namespace game

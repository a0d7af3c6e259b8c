// LevelResults: the end of a level on the in-level screen ("UI Root"): the result image chosen
// by the level's stars, then the result panel, which pays the level's coins into the wallet,
// shows earnings, bonus, lost and served patients and the stars, keeps the level's best stars,
// unlocks the next level, counts successes toward the rate-us prompt, adds to the leaderboard
// total and asks for a save; and the panel's buttons, which leave the level through the loading
// bar. It is the base of each hospital's in-level screen (LevelUiManager), which ends the level
// and calls show_result_image().
//
// The image takes no tap for its first 0.2 s, so the tap that ended the level does not close
// it. After an all-done end it closes by itself 5 s later; a tap closes it sooner; either way
// the panel opens once, because both close only a showing image.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/object_ref.h"
#include "engine/routine.h"
#include "hud/level_ui_traits.h"
#include "hud/star_thresholds.h"

namespace game {

template <class Traits>
class LevelResults : public engine::Component {
public:
    // The image's taps wait this long; the all-done end's image closes itself after this.
    static constexpr engine::Seconds IMAGE_TAP_DELAY = 0.2;
    static constexpr engine::Seconds IMAGE_AUTO_CLOSE = 5.0;
    // The transition scene the result buttons open at once, before the loading bar's switch.
    static constexpr const char* TRANSITION_SCENE = "blank_scene_switch";
    static constexpr const char* HOME_SCENE = "home";

    // Set by the scene.
    engine::ObjectRef level_comp_prompt;  // the success panel
    engine::ObjectRef level_fail_panel;   // the fail panel
    engine::ObjectRef rate_us_prompt;
    engine::ObjectRef sprite_no_touch;    // full-screen blocker behind results and prompts
    std::string yellow_star1;             // pictures of an earned and an unearned star
    std::string brown_star1;
    std::string leaderboardname = "Best Score";
    engine::ObjectRef Player;             // the nurse: play-state record, walker, "p_img"

    // Set at run time.
    int one_star_amount = 0;
    int two_star_amount = 0;
    int three_star_amount = 0;
    engine::ObjectRef pmt_false_go;  // the result image on show
    bool is_login = false;           // the plug-in's sign-in answer at the last leaderboard report

    static void declare(engine::TypeBuilder<LevelResults>& t);

    // The level's coin total on the play-state record of "Player", which alone decides the
    // stars; 0 without a record.
    int level_total() const;
    void set_level_total(int total);
    StarThresholds thresholds() const { return {one_star_amount, two_star_amount, three_star_amount}; }

    // Shows the image for the level's stars; with `auto_close` it closes itself 5 s later.
    void show_result_image(bool auto_close);
    engine::Routine comp_prompt();
    engine::Routine go_false(engine::ObjectRef image);

    // Taps on the images: close it and open the result panel.
    void fail_img_false();
    void comp1_img_false();
    void comp2_img_false();
    void comp3_img_false();
    // The result panel.
    void after_shown_stop_timer();
    // Adds the wallet balance to the leaderboard total and reports the total.
    void submit_score(int score_amount);

    // The panel's buttons: play this level again, play the next one (both by the upgrade
    // screen), or go home.
    void restart();
    void next_level();
    void home();

protected:
    LevelResults() = default;

    // The second hospital's screen marks the level over for the other parts of the level.
    virtual void set_game_over(bool /*over*/) {}

private:
    void close_star_image(const char* image);
    void show_particle(bool shown);
    void fill_panel_labels(engine::Object& panel, int coins) const;
    void show_earned_stars(engine::Object& panel, int stars) const;
    void keep_level_progress(int stars);
    void switch_scene(const char* scene);
};

extern template class LevelResults<Hospital2UiTraits>;
extern template class LevelResults<HospitalUiTraits>;

}  // namespace game

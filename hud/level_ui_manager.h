// LevelUiManager: the in-level screen on "UI Root" of a level scene, as both hospitals run a
// level with it: the start of the level (pop-in of the pause button, coin and clock backings,
// the star marks, the bought food counters, the clock), the one-second level clock with its
// "mm:ss" display and its time-out, the tap blocking of the stations, and the two ends of a
// level: all patients done, or the clock run out and the last patient inside gone. Both ends
// freeze play and show the result image (LevelResults, the base).
//
// The level-end rule lives here too: every patient that leaves the hospital, paid or lost,
// reports it through patient_left(), which counts the level down and ends it when it was the
// last. A time-out with nobody inside ends the level at once, since nobody is left to leave.
//
// Hospital2_UIManager and Hospital_UIManager are the two screens; the traits say where they
// differ, and each adds its own coin-counter animation.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/label.h"
#include "engine/object_ref.h"
#include "engine/routine.h"
#include "hud/level_results.h"

namespace game {

template <class Traits>
class LevelUiManager : public LevelResults<Traits> {
public:
    using CustomerManager = typename Traits::CustomerManager;
    using LevelManager = typename Traits::LevelManager;

    static constexpr engine::Seconds CLOCK_TICK = 1.0;
    // The pause button, coin backing and clock backing pop in this far apart.
    static constexpr engine::Seconds POP_IN_STEP = 0.1;
    // The clock asks for the countdown sound from this many seconds left (11 ticks to 00:00).
    static constexpr int COUNTDOWN_FROM = 10;
    // Shown and its collider switched at the end of the first level's tutorial.
    static constexpr const char* TUTORIAL_OBJECT = "tutorial";
    static constexpr const char* THANK_YOU_PANEL = "tut_Tankyou_Panel";
    static constexpr const char* THANK_YOU_TAP_AREA = "black_screen";
    static constexpr const char* THANK_YOU_ROUTINE = "ThankYou_Tuto";

    // Level counters of the in-level side, reset when a level scene starts.
    static inline int customer_leftAfterTime = 0;  // patients inside at the time-out, counted down
    static inline bool customer_stopped = false;
    static inline bool customer_stopped_fail_level = false;

    // Set by the scene.
    engine::CompRef<engine::Label> cash_amount_label;  // the level's coin total
    engine::ObjectRef time_label;                       // the level clock
    engine::ObjectRef pause_pmpt;
    engine::ObjectRef brief_panel;
    engine::ObjectRef pause_btn;
    engine::ObjectRef money_bg;
    engine::ObjectRef time_bg;
    engine::ObjectRef coin_animation;  // flying-coin template
    std::vector<engine::ObjectRef> all_collider_go;  // stations whose taps the screen blocks
    engine::ObjectRef tutorial_panel;
    std::vector<engine::ObjectRef> foodCounter;  // food counters shown only when bought
    engine::ObjectRef Close_Stand;               // the hospital-closed sign and its prompt
    engine::ObjectRef Hospital_Close_prompt;
    engine::ObjectRef rate_us_submit_prompt;
    engine::ObjectRef rate_us_Feedback_prompt;

    // Set at run time.
    engine::CompRef<LevelManager> level_mag_obj;  // both on "customer_manager"
    engine::CompRef<CustomerManager> cust_mang_obj;
    int time_seconds = 0;  // left on the clock
    int sec_count = 0;     // the last display's seconds and minutes
    int mint_count = 0;
    std::string sec_string;
    std::string mint_string;
    int starGiven = 0;

    static void declare(engine::TypeBuilder<LevelUiManager>& t);
    // The statics as the program starts (tests).
    static void reset_statics();

    void start() override;

    engine::Routine btn_anin_start();
    // One tick of the clock; each tick starts the next.
    engine::Routine timer();
    // The clock's text for this many seconds left: minutes and seconds, two digits each.
    static std::string clock_text(int seconds);

    // A patient has left the hospital, paid or lost: the level-end rule.
    void patient_left();
    // The level's patients have all left.
    void comp_level_category();
    // After the time-out, the last patient that was inside has left (or nobody was inside).
    void stop_timer();

    void set_counter_collider_false();
    // Back on, except for the stations among the first entries that are not bought.
    void set_counter_collider_true();

    // The counter shows the level's coin total.
    void show_level_total();

    // The screen's fixed texts in the stored language ("language_select"): the result images
    // and panels, the prompts and the nurse's bubble; and the first level's tutorial call-outs.
    // A value outside the nine languages, or none, writes nothing; a missing label is skipped.
    void lang_change();
    void lang_change_tutorial();

protected:
    LevelUiManager() = default;

private:
    void time_out();
    // The last of the patients counted at the time-out has gone.
    void time_out_end_reached();
    bool thank_you_showing() const;
    void show_thank_you();
    // Stops the nurse where she is; the all-done end also suspends her walking.
    void freeze_nurse(bool suspend_walker);
    void show_bought_food_counters();
    // The objects a result-screen row's path starts from (two for the result panels' rows).
    std::vector<engine::Object*> owners(InLevelTexts::Owner owner);
};

extern template class LevelUiManager<Hospital2UiTraits>;
extern template class LevelUiManager<HospitalUiTraits>;

}  // namespace game

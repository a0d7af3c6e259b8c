// LevelPrompts: the small prompts of a level, beside the in-level screen on "UI Root", as both
// hospitals run them: pause and resume (by the pause button and when the app goes away or loses
// focus), the briefing prompt, and the rate-us prompt's stars and answers with the feedback
// prompt's close. It drives the screen's objects (Hospital2_UIManager's fields) and its tap
// blocking of the stations.
//
// The app notices carry their direction. Going away pauses a running level and coming back
// undoes only that pause: a game the player paused stays paused with its prompt up, a room
// interior keeps its own taps, and a tutorial step that holds time still is given back the
// time scale it had. Once a result panel shows, the notices change nothing.
//
// The hospitals differ in little (the traits below): the second asks for click and prompt
// sounds, leaves the stations' taps to an open room interior and mutes the room alerts while
// paused; the first has no interiors and always blocks and unblocks its stations.
#pragma once

#include "engine/component.h"
#include "engine/object_ref.h"

namespace game {

class Hospital2_UIManager;
class Hospital_UIManager;

struct Hospital2PromptTraits {
    using Screen = Hospital2_UIManager;
    static constexpr bool SOUNDS = true;
    static constexpr bool INTERIORS = true;
    static constexpr const char* STORE_PAGE_LINK = "store_page";
};

struct HospitalPromptTraits {
    using Screen = Hospital_UIManager;
    static constexpr bool SOUNDS = false;
    static constexpr bool INTERIORS = false;
    static constexpr const char* STORE_PAGE_LINK = "first_hospital_store_page";
};

template <class Traits>
class LevelPrompts : public engine::Component {
public:
    using Screen = typename Traits::Screen;

    // Stars of the rate-us prompt: children "1" to "5" of this path below the prompt, each
    // lit by its child "fill".
    static constexpr const char* STARS_PATH = "Panel";
    static constexpr int STAR_COUNT = 5;
    static constexpr const char* STAR_FILL = "fill";
    static constexpr const char* RATE_HINT = "Label2";
    static constexpr const char* FEEDBACK_TEXT = "Panel/rate_submit/feedBackText";
    static constexpr const char* TARGET_VALUE = "Panel/target_value";
    static constexpr const char* CUSTOMER_VALUE = "Panel/customer_value";
    static constexpr const char* ALERT_SOUND = "alert_sound";

    static void declare(engine::TypeBuilder<LevelPrompts>& t);

    // The pause button and the pause prompt's resume button.
    void pause();
    void resume();
    void on_application_pause(bool paused) override;
    void on_application_focus(bool focused) override;

    void brief_btn();
    void close_brief();

    void rateUsStarsTap(engine::ObjectRef star);
    void rate_yes_fn(engine::ObjectRef yes_button);
    void rate_later_fn();
    void feedBack_close();

    bool paused_by_app() const { return m_paused_by_app; }

protected:
    LevelPrompts() = default;

private:
    Screen* screen() const;
    bool interior_open() const;
    bool result_panel_showing() const;
    bool feedback_showing() const;
    void set_alert_sound_mute(bool mute);
    // The pause itself, without the click sound; the app's notices use it too.
    void hold_play(bool with_prompt);
    void release_play();
    void going_away();
    void coming_back();

    bool m_paused_by_app = false;
    bool m_app_hold_in_tutorial = false;
    float m_scale_before_app = 1.0f;
};

extern template class LevelPrompts<Hospital2PromptTraits>;
extern template class LevelPrompts<HospitalPromptTraits>;

}  // namespace game

// MiniGameFrame: what every diagnostic mini-game panel shares. The reset that fills the time
// bar and starts it, the time bar itself (`Game_Timer`), the completion that turns the time
// left into a coin bonus and hands the test back to the patient's visit, and the closing of
// the panel a moment later. A game component derives from it and adds its own steps.
#pragma once

#include <span>
#include <string>

#include "engine/component.h"
#include "engine/object_ref.h"
#include "engine/routine.h"
#include "shell/languages.h"

namespace game {

class Hospital2_rooms;

class MiniGameFrame : public engine::Component {
public:
    static constexpr engine::Seconds WIN_COMPLETE_DELAY = 0.5;
    static constexpr engine::Seconds CLOSE_PANEL_DELAY = 1.5;
    static constexpr const char* BLOCKER = "sprite_no_touch_top";
    static constexpr const char* CLOSE_CLIP = "close";
    static constexpr const char* HIGHLIGHT_CLIP = "highlight";

    engine::ObjectRef tick_1, tick_2, tick_3, tick_4;
    engine::ObjectRef text1, text2, text3, text4;
    float game_time = 15;
    engine::ObjectRef bar;  // its sprite's fill amount is the time left, 1 = all
    engine::CompRef<Hospital2_rooms> room;

    // The coin bonus for the time bar's fill at the completion.
    static int bonus_for(float fill);

    engine::Routine Game_Timer();
    void game_complete();
    void game_complete_prompt();
    // A burst of effect: a clone of `particle_name` shown at `target` (its local origin), gone
    // after `time` seconds.
    void particle_instantiate(engine::ObjectRef particle_name, engine::ObjectRef target, float time);

    // Per opening.
    bool is_completed() const { return m_completed; }

protected:
    template <class T>
    static void declare_frame(engine::TypeBuilder<T>& t) {
        t.field("tick_1", &MiniGameFrame::tick_1).field("tick_2", &MiniGameFrame::tick_2)
            .field("tick_3", &MiniGameFrame::tick_3).field("tick_4", &MiniGameFrame::tick_4)
            .field("text1", &MiniGameFrame::text1).field("text2", &MiniGameFrame::text2)
            .field("text3", &MiniGameFrame::text3).field("text4", &MiniGameFrame::text4)
            .field("game_time", &MiniGameFrame::game_time).field("bar", &MiniGameFrame::bar)
            .field("room", &MiniGameFrame::room)
            .method("game_complete", &MiniGameFrame::game_complete)
            .method("game_complete_prompt", &MiniGameFrame::game_complete_prompt)
            .routine("Game_Timer", &MiniGameFrame::Game_Timer);
    }

    // Full bar, panel shown plainly, the bar started and the first step's label highlighted.
    void reset_frame();
    // The last step done: the game's achievement counter + 1, the completion a moment later.
    void win(const char* counter_key);
    // Highlight of label k (1-based) on or off.
    void highlight(int k, bool on);
    void show_tick(int k, bool on);
    engine::Object* patient() const;
    // The panel's title (the label at `title_path` under the panel) and its step labels, in the
    // stored language; no language stored, or one that is not among the nine, leaves the scene's
    // texts.
    void write_texts(const char* title_path, const Languages::Texts& title, std::span<const Languages::Texts> steps);

private:
    void set_fill(float fill);
    float fill() const;
    bool m_completed = false;
};

}  // namespace game

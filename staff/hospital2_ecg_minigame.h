// Hospital2_ECG_minigame: the ECG test on its lab panel. Four electrode leads lie on a tray
// ("Base_2"); the player taps a lead, then a free spot on the patient's chest ("skin"), and
// the lead flies there and grows into place. Any lead may go to any spot; four placed leads
// win. Each flight keeps its own lead and spot, so a second one may start before the first
// lands.
#pragma once

#include <string>
#include <vector>

#include "engine/object_ref.h"
#include "engine/types.h"
#include "staff/mini_game_frame.h"

namespace game {

class Hospital2_ECG_minigame : public MiniGameFrame {
    WS_COMPONENT(Hospital2_ECG_minigame)
public:
    static constexpr const char* TRAY = "Base_2";
    static constexpr const char* SKIN = "skin";
    static constexpr const char* TOUCH_HINT = "lead_touch";
    static constexpr const char* HINT_RING = "Circle_particle";
    static constexpr const char* TITLE = "Game_name";
    static constexpr const char* ACHIEVEMENT_COUNTER = "Hospital2_ECG_Test";
    static constexpr float HOME_SCALE = 0.5f;
    static constexpr float SELECTED_SCALE = 0.7f;
    static constexpr float PLACED_SCALE = 1.0f;
    static constexpr engine::Seconds LIFT_TIME = 0.06;
    static constexpr engine::Seconds FLIGHT_TIME = 0.54;

    std::vector<engine::ObjectRef> lead_list;   // leads not yet sent, in the tray's child order at the start
    std::vector<engine::Vec3> lead_list_pos;    // each lead's home, local to the tray
    std::vector<engine::ObjectRef> lead_Placed_list;  // spots not yet used
    engine::ObjectRef selected_lead;
    engine::ObjectRef Object;  // the lead of the latest move
    engine::ObjectRef Target;  // the spot of the latest move

    Hospital2_ECG_minigame() { game_time = 30; }
    static void declare(engine::TypeBuilder<Hospital2_ECG_minigame>& t);

    void awake() override { first_start(); }
    void on_enable() override;

    void game_reset();
    void Lead(engine::ObjectRef g);
    void Lead_placed(engine::ObjectRef g);
    void Update_selection(engine::ObjectRef selected_band);
    void Lead_Placed_particle();
    void Object_movement(engine::ObjectRef _object, engine::ObjectRef target);
    // The latest move's steps and end; each move's own tweens call the per-move forms below.
    void object_UpdateScale(float newValue) { grow(Object, newValue); }
    void object_placed() { arrive(Target); }

    bool is_won() const { return m_won; }

private:
    void first_start();
    void fill_labels();
    void grow(const engine::ObjectRef& lead, float value);
    void arrive(const engine::ObjectRef& spot);
    void show_free_rings(bool on);
    bool m_started = false;
    bool m_won = false;
};

}  // namespace game

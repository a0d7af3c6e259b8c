// Hospital2_BP_minigame4: the blood-pressure test on the panel "mini_games/mini_game16". The
// player pumps the cuff's bulb; after five readings the meter settles low or high. The player
// takes the syringe, taps the blinking spot on the arm, waits for the syringe to empty and
// pumps again; five more readings settle the meter on a normal value and win the game.
#pragma once

#include <string>

#include "engine/object_ref.h"
#include "staff/mini_game_frame.h"

namespace game {

class Hospital2_BP_minigame4 : public MiniGameFrame {
    WS_COMPONENT(Hospital2_BP_minigame4)
public:
    // Steps of one opening.
    enum Step { NOT_STARTED = 0, FIRST_PUMPING = 1, SYRINGE_TO_TAKE = 2, SYRINGE_IN_USE = 3, SECOND_PUMPING = 4 };
    static constexpr int READINGS_PER_PUMPING = 5;
    static constexpr const char* ACHIEVEMENT_COUNTER = "Hospital2_BP_Test";
    static constexpr const char* INJECT_CLIP = "injection_false";
    static constexpr const char* TITLE = "Game_name";
    // Meter bounds: a reading from LOW_BELOW up to and including HIGH_ABOVE is normal.
    static constexpr float LOW_BELOW = 0.37f;
    static constexpr float HIGH_ABOVE = 0.65f;
    static constexpr engine::Seconds READING_TIME = 0.54;
    static constexpr engine::Seconds READING_DELAY = 0.1;
    static constexpr engine::Seconds STAR_TIME = 0.8;
    static constexpr engine::Seconds IMPLODE_TIME = 2;
    static constexpr engine::Seconds EMPTY_TO_PUMP_DELAY = 0.2;

    std::string bp_low = "bp low";
    std::string bp_normal = "bp normal";
    std::string bp_high = "bp high";
    engine::ObjectRef meter;  // its sprite's fill amount is the reading
    std::string pressed = "bulb pressed";
    std::string unpressed = "bulb unpressed";
    // The step number; one panel uses it and its reset sets it.
    static inline int ID = NOT_STARTED;
    int count = 0;
    engine::ObjectRef selected_bandage;  // the pump bulb, as recorded by its last tap
    engine::ObjectRef injection;
    engine::ObjectRef injection_fill;
    engine::ObjectRef Injection_Implode_particle;
    engine::ObjectRef injection_placed_particle;
    engine::ObjectRef baloon_touch_particle;
    engine::ObjectRef Star_particle;

    Hospital2_BP_minigame4() { game_time = 80; }
    static void declare(engine::TypeBuilder<Hospital2_BP_minigame4>& t);

    void on_enable() override { game_reset(); }
    void start() override;

    void game_reset();
    void BP_Check(engine::ObjectRef g);
    void BP_Meter_Update(float ran);
    void Update_Meter(float value);
    void OnComplete_Meter();
    void Injection(engine::ObjectRef g);
    void Injection_Place(engine::ObjectRef g);
    void Injection_Implode_particle_start();
    void Injection_Implode_particle_finish();
    void InjectionDone();
    void injection_fill_False();

    // The meter's picture for a reading.
    const std::string& picture_for(float value) const;
    // The bulb's pressed-state picture as last set (the look has no pressed state of its own).
    const std::string& bulb_pressed_picture() const { return m_bulb_pressed; }

private:
    void fill_labels();
    void tick(int k);
    void stop_bulb();
    std::string m_bulb_pressed;
};

}  // namespace game

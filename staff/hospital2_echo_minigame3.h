// Hospital2_ECHO_minigame3: the cardiology (ECHO) test on the panel "mini_games/mini_game17".
// Three nerves of the heart are covered with germs; the player taps the probe tool, then a
// nerve, and the nerve's cleaning animation runs. Each finished cleaning ticks a step, and the
// third one wins. The cleanings end through the clip-event relay (Bone1_Complete ...).
#pragma once

#include "engine/animator.h"
#include "engine/object_ref.h"
#include "staff/mini_game_frame.h"

namespace game {

class Hospital2_ECHO_minigame3 : public MiniGameFrame {
    WS_COMPONENT(Hospital2_ECHO_minigame3)
public:
    static constexpr int NERVES = 3;
    static constexpr const char* ACHIEVEMENT_COUNTER = "Hospital2_ECHO_Test";
    static constexpr const char* TITLE = "Hesder_Panel/Header/Game_name";
    static constexpr const char* BUBBLES = "Bubbles_07";
    static constexpr const char* HEARTS = "Hearts_02";
    static constexpr const char* WIRE_UP_CLIP = "Spring_pop_up";
    static constexpr const char* WIRE_DOWN_CLIP = "Spring_pop_up_reverse";
    static constexpr float STAR_SECONDS = 0.8f;

    int ID = 0;
    engine::ObjectRef Selected_Object;
    bool is_bone1_complete = false, is_bone2_complete = false, is_bone3_complete = false;
    engine::CompRef<engine::Animator> animator_Bone1, animator_Bone2, animator_Bone3;
    engine::ObjectRef bone1_particle, bone2_particle, bone3_particle;
    engine::ObjectRef Star_particle;
    engine::ObjectRef heart1_particle, heart2_particle;

    Hospital2_ECHO_minigame3() { game_time = 80; }
    static void declare(engine::TypeBuilder<Hospital2_ECHO_minigame3>& t);

    void on_enable() override;
    void start() override;
    void on_disable() override;

    void game_reset();
    void Spring_Btn(engine::ObjectRef g);
    void Bone1_Btn(engine::ObjectRef) { treat(1); }
    void Bone2_Btn(engine::ObjectRef) { treat(2); }
    void Bone3_Btn(engine::ObjectRef) { treat(3); }
    void Circle_particle_OFF();
    void Bone1_Complete() { cleaned(1); }
    void Bone2_Complete() { cleaned(2); }
    void Bone3_Complete() { cleaned(3); }
    void check_game_complete();

    // Nerve n (1-based): its treated flag, its animator and its hint.
    bool treated(int n) const;
    engine::Animator* nerve_animator(int n) const;

private:
    void treat(int n);
    void cleaned(int n);
    void fill_labels();
    bool& treated_flag(int n);
    engine::Object* hint(int n) const;
    engine::Object* nerve_part(int n, const char* name) const;
    bool m_won = false;
};

}  // namespace game

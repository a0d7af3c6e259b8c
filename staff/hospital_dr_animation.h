// Hospital_Dr_Animation: a seated doctor figure of the first hospital. It breathes with one of
// BREATHING_CLIPS idle states, drawn at random when the scene starts; the room doctor draws one
// anew each time he sits down again.
#pragma once

#include "engine/component.h"

namespace engine {
class Animator;
class Random;
}  // namespace engine

namespace game {

class Hospital_Dr_Animation : public engine::Component {
    WS_COMPONENT(Hospital_Dr_Animation)
public:
    static constexpr const char* BREATHING_STATE_PREFIX = "breath_Animation_";
    static constexpr int BREATHING_CLIPS = 3;

    static void declare(engine::TypeBuilder<Hospital_Dr_Animation>&) {}

    void start() override;

    // Plays a breathing state drawn from `random`, each equally likely; no animator, no draw.
    static void play_breathing(engine::Animator* animator, engine::Random& random);
};

}  // namespace game

// Hospital2TutorialSteps: the steps of the second hospital's first-level tutorial, beside the
// in-level screen on "UI Root" (the shared ones in TutorialStepsCore). Each tutorial panel's
// button calls its step, which hides that panel, shows the next and opens exactly the taps the
// next panel points at; a step may hold time still while its panel waits or release it.
#pragma once

#include <string>

#include "hud/tutorial_steps_core.h"

namespace game {

class Hospital2TutorialSteps : public TutorialStepsCore {
    WS_COMPONENT(Hospital2TutorialSteps)
public:
    static constexpr const char* INTERIOR_11 = "room_interior/room_interior_11";

    static void declare(engine::TypeBuilder<Hospital2TutorialSteps>& t);

    void tut1_false();
    void tut2_false();
    void tut3_false();
    void tut_4_false();
    void tut_6_false();
    void tut_8_false();
    void tut_9_false();
    void tut_10_false();
    void tut_12_false();
    void tut_13_false();
    void tut_14_false();
    void tut_16_1_false();
    // The skin game's first bandage, chosen and placed for the player.
    static constexpr const char* MINI_GAMES = "mini_games";
    static constexpr const char* SKIN_GAME = "mini_game11";
    void tut_17_false();
    void tut_18_false();
    void tut_19_false();
    void tut20_false() {}

    // The thank-you panel's tap ends the tutorial (both flags cleared) and the level.
    void Tutorial_thankyou();

private:
    void interior_colliders(std::initializer_list<const char*> spots, bool on);
    // Calls `operation` of the skin game with the object at `part` of its panel.
    void skin_game(const char* operation, const char* part);
};

}  // namespace game

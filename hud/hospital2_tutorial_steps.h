// Hospital2TutorialSteps: the steps of the second hospital's first-level tutorial, beside the
// in-level screen on "UI Root". Each tutorial panel's button calls its step, which hides that
// panel, shows the next and opens exactly the taps the next panel points at; a step may hold
// time still while its panel waits or release it. A panel missing from the scene is skipped.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/object_ref.h"
#include "engine/routine.h"

namespace game {

class Hospital2TutorialSteps : public engine::Component {
    WS_COMPONENT(Hospital2TutorialSteps)
public:
    static constexpr const char* TUTORIAL = "tutorial";
    static constexpr const char* INTERIOR_11 = "room_interior/room_interior_11";

    static void declare(engine::TypeBuilder<Hospital2TutorialSteps>& t);

    // A panel's dark tap area closes its panel.
    void black_screen_fun(engine::ObjectRef area);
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
    void tut_itemRequest_soup_Close();

    // The end of the tutorial level: the thank-you panel's tap turns on after a moment, with
    // time held; the tap ends the tutorial and the level.
    static constexpr engine::Seconds THANK_YOU_DELAY = 0.5;
    engine::Routine ThankYou_Tuto();
    void Tutorial_thankyou();
    void Tutrial_Complete();

private:
    // Hides panel `from` and shows panel `to` (either may be empty) under "tutorial".
    void advance(const char* from, const char* to);
    void set_time_scale(float scale);
    void interior_colliders(std::initializer_list<const char*> spots, bool on);
    void collider(const std::string& path, bool on);
    // Calls `operation` of the skin game with the object at `part` of its panel.
    void skin_game(const char* operation, const char* part);
};

}  // namespace game

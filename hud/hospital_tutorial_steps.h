// HospitalTutorialSteps: the steps of the first hospital's first-level tutorial that the
// in-level screen owns, beside it on "UI Root" (the shared ones in TutorialStepsCore; the
// stations, rooms and the nurse run the rest of the tutorial at their own moments). The first
// hospital's tutorial ends in two parts: the first level's thank-you clears only
// "is_tuto_Level_1", and "isHospitalTutorial" stays until the nurse serves the level-21 soup.
#pragma once

#include "hud/tutorial_steps_core.h"

namespace game {

class HospitalTutorialSteps : public TutorialStepsCore {
    WS_COMPONENT(HospitalTutorialSteps)
public:
    static void declare(engine::TypeBuilder<HospitalTutorialSteps>& t);

    // The first patient has paid: time held, the panel that points at the medicine counter, and
    // the taps of the medicine and newspaper counters opened. Only during the first level's
    // tutorial.
    void Tutorial_for_Cart();
    // The first request's panel gives way to the one that points at the medicine counter.
    void tut_itemRequest_false();
    void vipTut_false();
    // The thank-you panel's tap ends the first level's tutorial and the level.
    void Tutorial_thankyou();
};

}  // namespace game

// TutorialStepsCore: what the tutorial steps of both hospitals' first levels share, beside the
// in-level screen on "UI Root": a panel's dark tap area closes its panel, the level-21 soup step,
// and the end of the tutorial level (the thank-you panel's tap turns on after a moment, with time
// held). Hospital2TutorialSteps and HospitalTutorialSteps add each hospital's own steps; a panel
// missing from the scene is skipped.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/object_ref.h"
#include "engine/routine.h"

namespace game {

class TutorialStepsCore : public engine::Component {
public:
    static constexpr const char* TUTORIAL = "tutorial";
    static constexpr const char* THANK_YOU_TAP_AREA = "tutorial/tut_Tankyou_Panel/black_screen";
    static constexpr engine::Seconds THANK_YOU_DELAY = 0.5;

    static void declare(engine::TypeBuilder<TutorialStepsCore>& t);

    // A panel's dark tap area closes its panel.
    void black_screen_fun(engine::ObjectRef area);
    // The soup request's panel gives way to the one that points at the soup machine.
    void tut_itemRequest_soup_Close();
    engine::Routine ThankYou_Tuto();
    // The hospitals' tutorial is over: "isHospitalTutorial" false.
    void Tutrial_Complete();

protected:
    TutorialStepsCore() = default;

    // Hides panel `from` and shows panel `to` (either may be null) under "tutorial".
    void advance(const char* from, const char* to);
    void set_time_scale(float scale);
    void collider(const std::string& path, bool on);
    // The thank-you tap's part that both hospitals share: false outside the first level's
    // tutorial; otherwise time runs again, the panel goes and "is_tuto_Level_1" is cleared.
    bool close_thank_you();
};

}  // namespace game

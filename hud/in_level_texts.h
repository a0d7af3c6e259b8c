// InLevelTexts: the in-level screen's fixed texts in the nine languages of "language_select".
// The result-screen table (result images and panels, briefing, pause, hospital-closed,
// rate-us and feedback prompts, the nurse's hands-full bubble) is the same in both hospitals;
// each hospital has its own table of tutorial call-outs. Every language writes the same label
// paths; a stored value outside the nine has no texts, and the scene keeps its own.
#pragma once

#include <span>
#include <string_view>

#include "shell/languages.h"

namespace game {

class InLevelTexts {
public:
    // The object a row's label path starts from.
    enum class Owner {
        SuccessPanel,
        FailPanel,
        ResultPanels,  // the same path below the success panel and below the fail panel
        Briefing,
        PausePrompt,
        ClosedPrompt,
        RateUsPrompt,
        FeedbackPrompt,
        UiRoot,  // the in-level screen's own object: the result images
        Player,  // the nurse: her hands-full bubble
    };

    struct Row {
        Owner owner;
        std::string_view path;
        Languages::Texts texts;
    };

    // A tutorial call-out: the text of "<panel>/call_out/Label" below the tutorial object.
    struct TutorialRow {
        std::string_view panel;
        Languages::Texts texts;
    };
    static constexpr std::string_view CALL_OUT_LABEL = "/call_out/Label";

    static std::span<const Row> result_screen();
    static std::span<const TutorialRow> hospital2_tutorial();
    static std::span<const TutorialRow> hospital_tutorial();
};

}  // namespace game

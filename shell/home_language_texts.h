// HomeLanguageTexts: the home screen's texts in each of the nine languages, by the prompt or
// panel that holds the label and the label's path under it. The home screen writes them all
// when it starts and whenever the player picks a language; a stored value that is not one of
// the nine keeps the scene's own texts.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "shell/languages.h"

namespace game {

class HomeLanguageTexts {
public:
    // Which of the home screen's objects a label sits under.
    enum class Holder { DailyBonus, ExitPrompt, SettingsPrompt, LanguagePrompt, LevelMap, Tutorial, SaveSync, VideoOffer };

    struct Entry {
        Holder holder;
        std::string_view path;  // the label's path under the holder
        Languages::Texts texts;
    };

    static constexpr std::size_t COUNT = 23;
    static const std::array<Entry, COUNT>& entries();

    // The daily bonus's day caption before its number; empty for a value not of the nine.
    static std::string_view day_prefix(std::string_view language);
};

}  // namespace game

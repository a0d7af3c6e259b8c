// Languages: the nine values "language_select" can hold, in the one order every translated
// text of the shell is listed in, and the lookup of a text for the stored language. A stored
// value that is not one of the nine has no text: the caller leaves the scene's own.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class Languages {
public:
    static constexpr std::size_t COUNT = 9;
    // The stored values, spelt as the game has always stored them.
    static constexpr std::array<std::string_view, COUNT> VALUES = {
        "english", "france", "german", "spanish", "italian", "portuguese", "russian", "japenese", "korean"};

    // One text per language, in the order of VALUES.
    using Texts = std::array<std::string_view, COUNT>;

    // Where a stored value stands in VALUES; empty for any other value.
    static std::optional<std::size_t> index_of(std::string_view language);
    // The text for a stored value; empty for a value that is not one of the nine.
    static std::optional<std::string> text_for(const Texts& texts, std::string_view language);
};

}  // namespace game

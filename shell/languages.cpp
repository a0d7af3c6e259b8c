/*
 * Turns a stored language value into its place in VALUES by exact, case-sensitive comparison, and
 * uses that place to pick a text.
 */
#include "shell/languages.h"

namespace game {

std::optional<std::size_t> Languages::index_of(std::string_view language) {
    for (std::size_t i = 0; i < COUNT; ++i)
        if (VALUES[i] == language) return i;
    return std::nullopt;
}

std::optional<std::string> Languages::text_for(const Texts& texts, std::string_view language) {
    auto i = index_of(language);
    if (!i) return std::nullopt;
    return std::string(texts[*i]);
}

}  // namespace game

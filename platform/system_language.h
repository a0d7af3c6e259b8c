// The English name of a locale's language as the game's ad server expects it: "en_GB.UTF-8" ->
// "English", "zh_TW" -> "ChineseTraditional", "sr" -> "SerboCroatian"; "Unknown" for "C",
// "POSIX", an empty text or a language outside the list.
#pragma once

#include <string>
#include <string_view>

namespace platform {

std::string system_language_name(std::string_view locale);
// The locale that names the language of messages: LC_ALL, else LC_MESSAGES, else LANG.
std::string messages_locale();

}  // namespace platform

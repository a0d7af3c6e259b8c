/*
 * Turns a POSIX or BCP 47 locale text into an English language name by cutting it down to its
 * language code and looking that up in a fixed table. Chinese alone gets a second look, at the
 * script or territory after the code. Reading the environment is a separate step, so the name
 * depends only on the text passed in.
 */
#include "platform/system_language.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>

namespace platform {
namespace {

std::string lower(std::string_view text) {
    std::string out(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// Built at the first call, and searchable without regard to the order of its rows. Two codes may
// share a name, as "he" and "iw" do.
const std::map<std::string, std::string, std::less<>>& names() {
    static const std::map<std::string, std::string, std::less<>> table = {
        {"af", "Afrikaans"},  {"ar", "Arabic"},     {"eu", "Basque"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},
        {"ca", "Catalan"},    {"zh", "Chinese"},    {"cs", "Czech"},      {"da", "Danish"},     {"nl", "Dutch"},
        {"en", "English"},    {"et", "Estonian"},   {"fo", "Faroese"},    {"fi", "Finnish"},    {"fr", "French"},
        {"de", "German"},     {"el", "Greek"},      {"he", "Hebrew"},     {"iw", "Hebrew"},     {"hu", "Hungarian"},
        {"is", "Icelandic"},  {"id", "Indonesian"}, {"in", "Indonesian"}, {"it", "Italian"},    {"ja", "Japanese"},
        {"ko", "Korean"},     {"lv", "Latvian"},    {"lt", "Lithuanian"}, {"nb", "Norwegian"},  {"nn", "Norwegian"},
        {"no", "Norwegian"},  {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},
        {"sh", "SerboCroatian"}, {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"}, {"bs", "SerboCroatian"},
        {"sk", "Slovak"},     {"sl", "Slovenian"},  {"es", "Spanish"},    {"sv", "Swedish"},    {"th", "Thai"},
        {"tr", "Turkish"},    {"uk", "Ukrainian"},  {"vi", "Vietnamese"},
    };
    return table;
}

}  // namespace

std::string system_language_name(std::string_view locale) {
    // language[_territory][.codeset][@modifier]; BCP 47 forms ("zh-Hant-TW") are read alike.
    std::string text = lower(locale.substr(0, locale.find_first_of(".@")));
    std::replace(text.begin(), text.end(), '-', '_');
    std::string language = text.substr(0, text.find('_'));
    auto it = names().find(language);
    if (it == names().end()) return "Unknown";
    // A bare "zh" has no script or territory to examine and stays "Chinese".
    if (language != "zh" || language == text) return it->second;
    std::string rest = text.substr(language.size());
    // The underscore ties each mark to the start of a subtag: "zh-Hant-TW" has become
    // "zh_hant_tw", whose rest "_hant_tw" matches at once.
    for (const char* traditional : {"_hant", "_tw", "_hk", "_mo"})
        if (rest.find(traditional) != std::string::npos) return "ChineseTraditional";
    for (const char* simplified : {"_hans", "_cn", "_sg"})
        if (rest.find(simplified) != std::string::npos) return "ChineseSimplified";
    return it->second;
}

std::string messages_locale() {
    // A variable that is set but empty counts as unset, so the next one is tried.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return value;
    return {};
}

}  // namespace platform

/*
 * Decides whether an address may be opened, by its characters first and its scheme second.
 */
#include "platform/url_opener.h"

#include <algorithm>
#include <cctype>

namespace platform {

bool is_openable_url(std::string_view url) {
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7F) return false;
    auto colon = url.find(':');
    if (colon == std::string_view::npos) return false;
    std::string scheme(url.substr(0, colon));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    // Something must follow the colon: for "http:" colon + 1 is 5, the whole size, so it is
    // refused.
    bool after = colon + 1 < url.size();
    return after && (scheme == "http" || scheme == "https" || scheme == "mailto" || scheme == "market");
}

}  // namespace platform

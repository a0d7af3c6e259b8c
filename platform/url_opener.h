// Opens a web page, a store page or a mail draft in the program the system chooses. Only
// "http:", "https:", "mailto:" and "market:" addresses are opened.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/result.h"

namespace platform {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual engine::Result<void> open(const std::string& url) = 0;
};

// An allowed scheme, and no control characters or spaces anywhere.
bool is_openable_url(std::string_view url);

// Records what would be opened, with the same rule on schemes.
class FakeUrlOpener : public UrlOpener {
public:
    engine::Result<void> open(const std::string& url) override {
        if (!is_openable_url(url)) return engine::make_error("refused to open \"" + url + "\"");
        opened.push_back(url);
        return {};
    }

    std::vector<std::string> opened;
};

}  // namespace platform

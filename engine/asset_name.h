// Names of pictures and sounds come from scene data; they are looked up as files only when
// they are plain names, so no name can reach outside the assets folder.
#pragma once

#include <string>

namespace engine {

inline bool is_plain_asset_name(const std::string& n) {
    return !n.empty() && n.find('/') == std::string::npos && n.find('\\') == std::string::npos &&
           n.find("..") == std::string::npos && n.find('\0') == std::string::npos;
}

}  // namespace engine

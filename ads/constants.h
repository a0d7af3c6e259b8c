// Constants: the zone-based ad network's ids, read from the settings file's "ad_networks"
// section when the network is configured. Zone ids are compared as exact text.
#pragma once

#include <string>

namespace platform {
struct Config;
}

namespace game {

class Constants {
public:
    static inline std::string AppID;
    static inline std::string InterstitialZoneID;
    static inline std::string AdViewZoneID;
    static inline std::string CurrencyZoneID;

    // Takes the ids the settings give; an id the settings lack keeps its value.
    static void load(const platform::Config* config);
    static void reset();
};

}  // namespace game

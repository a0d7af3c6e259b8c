// The ad networks' ids and keys from the settings file's "ad_networks" section. They never go
// to the log or to analytics.
#pragma once

#include <string>

namespace platform {
struct Config;
}

namespace game {

// The text under `key` of the section, or "" when the settings lack it (or there are none).
std::string ad_network_setting(const platform::Config* config, const std::string& key);

inline constexpr const char* ZONE_APP_ID_SETTING = "zone_app_id";
inline constexpr const char* ZONE_INTERSTITIAL_SETTING = "zone_interstitial_zone";
inline constexpr const char* ZONE_ADVIEW_SETTING = "zone_adview_zone";
inline constexpr const char* ZONE_CURRENCY_SETTING = "zone_currency_zone";
inline constexpr const char* PLACEMENT_REWARDED_SETTING = "placement_rewarded_id";
inline constexpr const char* FACADE_SDK_KEY_SETTING = "facade_sdk_key";

}  // namespace game

/*
 * Looks up one text value in the parsed settings, checking each level's type before descending.
 */
#include "ads/ad_network_settings.h"

#include "platform/config.h"

namespace game {

std::string ad_network_setting(const platform::Config* config, const std::string& key) {
    if (!config || !config->raw.is_object()) return {};
    auto section = config->raw.find("ad_networks");
    if (section == config->raw.end() || !section->is_object()) return {};
    auto value = section->find(key);
    // A number or other non-text value counts as absent, never converted.
    if (value == section->end() || !value->is_string()) return {};
    return value->get<std::string>();
}

}  // namespace game

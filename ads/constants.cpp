/*
 * Fills the four ids from the settings through one helper and empties them again on reset.
 */
#include "ads/constants.h"

#include "ads/ad_network_settings.h"

namespace game {

namespace {
void take(std::string& field, const platform::Config* config, const char* key) {
    std::string v = ad_network_setting(config, key);
    // Empty text counts as a missing setting, so a repeated load cannot blank an id that is
    // already known.
    if (!v.empty()) field = std::move(v);
}
}  // namespace

void Constants::load(const platform::Config* config) {
    take(AppID, config, ZONE_APP_ID_SETTING);
    take(InterstitialZoneID, config, ZONE_INTERSTITIAL_SETTING);
    take(AdViewZoneID, config, ZONE_ADVIEW_SETTING);
    take(CurrencyZoneID, config, ZONE_CURRENCY_SETTING);
}

void Constants::reset() {
    AppID.clear();
    InterstitialZoneID.clear();
    AdViewZoneID.clear();
    CurrencyZoneID.clear();
}

}  // namespace game

/*
 * Takes the plug-in from the services on each call, so without one a load does nothing and set-up
 * only marks the network ready.
 */
#include "ads/facade_ad_adapter.h"

#include "ads/ad_network_settings.h"
#include "platform/facade_ads.h"
#include "platform/services.h"

namespace game {

void FacadeAdAdapter::Facade_init() {
    // Set before the plug-in is looked up, so set_up() does not repeat the set-up after a missing
    // plug-in or a refused step.
    isInitialize = true;
    platform::FacadeAds* plugin = platform::services().facade_ads;
    if (!plugin) return;
    // The first call the plug-in refuses ends the set-up; the network still counts as ready.
    if (!plugin->set_sdk_key(ad_network_setting(platform::services().config, FACADE_SDK_KEY_SETTING))) return;
    if (!plugin->start()) return;
    if (!plugin->set_test_ads("false")) return;
    if (!plugin->set_event_receiver(EVENT_RECEIVER)) return;
    (void)plugin->set_rewarded_user_name("user");
}

void FacadeAdAdapter::Facade_LoadRewarded() {
    if (platform::FacadeAds* plugin = platform::services().facade_ads) (void)plugin->load_rewarded();
}

void FacadeAdAdapter::onFacadeEventReceived(const std::string& text) {
    if (text == REWARD_APPROVED) m_host.grant_reward();
}

}  // namespace game

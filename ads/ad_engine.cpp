#include "ads/ad_engine.h"

namespace game {

void AdEngine::awake() {
    if (!instance) instance = engine::CompRef<AdEngine>(this);
}

void AdEngine::HideAds() { m_banner_shown = false; }

void AdEngine::reset_statics() {
    instance = {};
    OnLoadingAd.clear();
    OnAdLoaded.clear();
    OnSorryPrompt.clear();
}

WS_REGISTER_COMPONENT(AdEngine)

}  // namespace game

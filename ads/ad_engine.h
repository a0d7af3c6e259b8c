// AdEngine: the ad manager on the persistent "Engine", reached through `instance`. This is the
// part the start-up and the loading bar lean on: hiding banners, and the three static events
// that tell the loading bar a rewarded video is being fetched, is ready, or cannot be played.
// The player never gets a banner, so hiding them changes nothing visible.
#pragma once

#include "ads/ad_event.h"
#include "engine/component.h"
#include "engine/object.h"

namespace game {

class AdEngine : public engine::Component {
    WS_COMPONENT(AdEngine)
public:
    static void declare(engine::TypeBuilder<AdEngine>& t) { t.method("HideAds", &AdEngine::HideAds); }

    // The ad manager of the run: the first one that woke (empty once it is gone).
    static inline engine::CompRef<AdEngine> instance;
    // A rewarded video is being fetched (online, with networks to try).
    static inline AdEvent OnLoadingAd;
    // The video is ready to show, or every network failed.
    static inline AdEvent OnAdLoaded;
    // No video can be played: offline, or every network failed.
    static inline AdEvent OnSorryPrompt;

    void awake() override;

    // Hides the banner of every network that may show one.
    void HideAds();
    bool is_banner_shown() const { return m_banner_shown; }

    // Back to the state of a fresh run (tests).
    static void reset_statics();

private:
    bool m_banner_shown = false;
};

}  // namespace game

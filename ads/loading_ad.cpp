/*
 * Drives the loading bar with a routine restarted on each enable: every frame adds its own time,
 * redraws the bar and text, and waits for the next, until the time is used up.
 */
#include "ads/loading_ad.h"

#include <string>

#include "engine/object.h"
#include "engine/world.h"

namespace game {

void LoadingAd::declare(engine::TypeBuilder<LoadingAd>& t) {
    t.field("loading", &LoadingAd::loading)
        .field("PERCENTAGE", &LoadingAd::PERCENTAGE)
        .field("startTime", &LoadingAd::startTime)
        .routine("loadAd", &LoadingAd::loadAd);
}

void LoadingAd::on_enable() {
    // Overwrites a value set by the scene, so each showing lasts DURATION.
    startTime = DURATION;
    // Ends a run still going, so that two never fill the same bar.
    stop_routine("loadAd");
    start_routine("loadAd");
}

// Hiding the object ends the run by itself; stopping it here also covers a disabled component.
void LoadingAd::on_disable() { stop_routine("loadAd"); }

void LoadingAd::show_progress(float percent) const {
    if (engine::Sprite* bar = loading.get()) bar->set_fill_amount(percent / 100.0f);
    // The cast drops the fraction: 7.4 of 15 seconds is 49.33 and shows as "49%".
    if (engine::Label* label = PERCENTAGE.get()) label->set_text(std::to_string(static_cast<int>(percent)) + "%");
}

engine::Routine LoadingAd::loadAd() {
    float elapsed = 0;
    while (elapsed < startTime) {
        elapsed += static_cast<float>(world().time().delta);
        show_progress(elapsed * 100.0f / startTime);
        co_await engine::next_frame();
    }
    object().set_active(false);
}

WS_REGISTER_COMPONENT(LoadingAd)

}  // namespace game

// LoadingAd: the bar on the loading prompt shown while a rewarded video is fetched. Each time its
// object is shown it fills over `startTime` seconds of game time, with the whole percentage as
// text, and then hides its own object: an attempt that never reports cannot leave the prompt up
// for good. Hidden or removed by anyone, it stops; shown again, it starts from 0%.
#pragma once

#include "engine/component.h"
#include "engine/label.h"
#include "engine/sprite.h"

namespace game {

class LoadingAd : public engine::Component {
    WS_COMPONENT(LoadingAd)
public:
    static constexpr float DURATION = 15.0f;

    static void declare(engine::TypeBuilder<LoadingAd>& t);

    engine::CompRef<engine::Sprite> loading;   // the bar, by its fill amount
    engine::CompRef<engine::Label> PERCENTAGE;
    float startTime = DURATION;

    void on_enable() override;
    void on_disable() override;

    engine::Routine loadAd();

private:
    void show_progress(float percent) const;
};

}  // namespace game

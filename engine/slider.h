// Slider: a progress bar the player drags. A touch that begins on the slider's collider and
// moves sets the value from where it is along the collider's width (left edge 0, right 1).
// Code reads the value every frame.
#pragma once

#include "engine/progress_bar.h"

namespace engine {

class Slider : public ProgressBar {
    WS_COMPONENT(Slider)
public:
    static void declare(TypeBuilder<Slider>& t) { t.inherit<ProgressBar>(); }

    void on_tap() override;
    void update() override;
    void on_disable() override { m_dragging = false; }

private:
    void follow(float screen_x, float screen_y);

    bool m_dragging = false;
    int m_touch_id = 0;
};

}  // namespace engine

// Input of the current frame: touches with phases, the back key (Escape on the desktop) and
// screen/world conversion. The window or the headless driver feeds it before each frame.
#pragma once

#include <vector>

#include "engine/types.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    float x = 0, y = 0;    // screen pixels, y from the bottom
    float dx = 0, dy = 0;  // movement since last frame, pixels
};

class Input {
public:
    // The world view: 17.8 x 10 units, origin at the centre, y up.
    static constexpr float VIEW_WIDTH = 17.8f;
    static constexpr float VIEW_HEIGHT = 10.0f;

    const std::vector<Touch>& touches() const { return m_touches; }
    int touch_count() const { return static_cast<int>(m_touches.size()); }
    bool back_pressed() const { return m_back; }

    float screen_width() const { return m_screen_w; }
    float screen_height() const { return m_screen_h; }
    void set_screen_size(float w, float h) { m_screen_w = w; m_screen_h = h; }
    Vec3 screen_to_world(float x, float y) const;
    void world_to_screen(Vec3 p, float& x, float& y) const;

    // Fed by the backend before a frame; cleared after it.
    void add_touch(const Touch& t) { m_touches.push_back(t); }
    void press_back() { m_back = true; }
    void end_frame() { m_touches.clear(); m_back = false; }

private:
    std::vector<Touch> m_touches;
    bool m_back = false;
    float m_screen_w = 1280, m_screen_h = 720;
};

}  // namespace engine

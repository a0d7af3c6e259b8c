// HeadlessRenderer: the renderer of tests and the headless driver. It draws nothing and keeps
// the last frame's draw list, so tests can check what would be on screen and in which order.
#pragma once

#include "engine/render_backend.h"

namespace engine {

class HeadlessRenderer : public RenderBackend {
public:
    void draw(const DrawList& list) override {
        m_last = list;
        ++m_frames;
    }
    const DrawList& last() const { return m_last; }
    int frames_drawn() const { return m_frames; }

private:
    DrawList m_last;
    int m_frames = 0;
};

}  // namespace engine

// RenderBackend: draws a frame's draw list. The window program draws into its SDL window; the
// headless one keeps the list for tests. Game code never sees which one runs.
#pragma once

#include "engine/draw_list.h"

namespace engine {

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // Draws a frame, not yet shown.
    virtual void draw(const DrawList& list) = 0;
    // Shows the frame drawn last.
    virtual void present() {}
};

}  // namespace engine

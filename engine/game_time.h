// Frame time: one global time scale; game time, frame time and the smoothed frame time follow
// it, real time does not. Frame time is never capped.
#pragma once

#include <cstdint>

#include "engine/types.h"

namespace engine {

struct GameTime {
    float time_scale = 1.0f;
    Seconds time = 0;             // game time since start (scaled)
    Seconds delta = 0;            // this frame's game time
    Seconds unscaled_delta = 0;   // this frame's real time
    Seconds smooth_delta = 0;     // smoothed game frame time
    Seconds real_time = 0;        // real time since start
    uint64_t frame = 0;           // frames since start

    void advance(Seconds real_dt) {
        unscaled_delta = real_dt;
        delta = real_dt * time_scale;
        time += delta;
        real_time += real_dt;
        // A paused frame has no game time, so nothing that moves by the smoothed step creeps on.
        smooth_delta = frame == 0 || delta == 0 ? delta : smooth_delta + (delta - smooth_delta) * 0.2;
        ++frame;
    }
};

}  // namespace engine

// AudioBackend: where audio sources send their sounds. The window program uses SDL (files
// from assets/sounds, or a tone made from the clip name); the headless backend records what
// would have sounded, for tests. Sounds run on real time, whatever the time scale.
#pragma once

#include <cstdint>
#include <string>

#include "engine/types.h"

namespace engine {

using VoiceId = uint64_t;  // 0: no voice

struct SoundRequest {
    std::string clip;
    float volume = 1;  // 0..1, already 0 for a muted source
    bool loop = false;
    bool one_shot = false;  // played over whatever the source plays
    std::string source;     // path of the source's object
    uint64_t frame = 0;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual VoiceId play(const SoundRequest& request) = 0;
    virtual void stop(VoiceId voice) = 0;
    virtual void set_volume(VoiceId voice, float volume) = 0;
    // False once a sound that does not loop has ended, or was stopped.
    virtual bool is_playing(VoiceId voice) const = 0;
    // Called once a frame with the real time that passed.
    virtual void advance(Seconds /*real_dt*/) {}
};

}  // namespace engine

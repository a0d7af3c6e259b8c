// SdlAudio: the window program's audio backend. It plays assets/sounds/NAME.wav when that file
// exists, otherwise a tone made from the clip name (engine/tone.h), mixing every voice in
// SDL's audio thread. Loops (music) start over at their end.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio_backend.h"
#include "engine/result.h"

namespace engine {

class SdlAudio : public AudioBackend {
public:
    // Fails when there is no audio device; the program then goes on silently.
    static Result<std::unique_ptr<SdlAudio>> open(std::filesystem::path sounds_dir);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    VoiceId play(const SoundRequest& request) override;
    void stop(VoiceId voice) override;
    void set_volume(VoiceId voice, float volume) override;
    bool is_playing(VoiceId voice) const override;

private:
    using Samples = std::vector<float>;
    struct Voice {
        std::shared_ptr<const Samples> samples;
        size_t position = 0;
        float volume = 1;
        bool loop = false;
    };

    SdlAudio() = default;
    std::shared_ptr<const Samples> samples_for(const std::string& clip, bool music);
    std::shared_ptr<const Samples> load_wav(const std::filesystem::path& file) const;
    static void callback(void* self, Uint8* stream, int len);
    void mix(float* out, int frames);

    std::filesystem::path m_dir;
    SDL_AudioDeviceID m_device = 0;
    SDL_AudioSpec m_spec{};
    std::map<std::string, std::shared_ptr<const Samples>> m_cache;
    mutable std::mutex m_mutex;  // guards the voices, shared with the audio thread
    std::map<VoiceId, Voice> m_voices;
    VoiceId m_last = 0;
};

}  // namespace engine

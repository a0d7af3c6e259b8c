// AudioSource: one clip slot on an object, with play, stop, loop, volume and mute. One-shots
// play over it (sound effects that may overlap). Hiding the object or disabling the source
// stops everything it plays. Clips are names: assets/sounds/NAME.wav in the window, a tone
// made from the name when there is no such file.
#pragma once

#include <string>
#include <vector>

#include "engine/audio_backend.h"
#include "engine/component.h"

namespace engine {

class AudioSource : public Component {
    WS_COMPONENT(AudioSource)
public:
    static void declare(TypeBuilder<AudioSource>& t);

    const std::string& clip() const { return m_clip; }
    // A new clip (or none) stops what the source plays.
    void set_clip(std::string clip);

    // Plays the clip from its start. Ignored (and logged) on a hidden object or without a clip.
    void play();
    void stop();
    // Plays `clip` once at volume x `volume_scale`, over whatever the source plays.
    void play_one_shot(const std::string& clip, float volume_scale = 1);
    bool is_playing() const;

    bool loop() const { return m_loop; }
    void set_loop(bool on) { m_loop = on; }
    float volume() const { return m_volume; }
    // Clamped to 0..1; a playing clip follows at once.
    void set_volume(float v);
    bool mute() const { return m_mute; }
    // A muted source goes on playing, silently.
    void set_mute(bool on);

    void on_enable() override;
    void on_disable() override { stop(); }

private:
    float effective_volume() const;
    SoundRequest request(const std::string& clip, float volume, bool loop, bool one_shot) const;
    void apply_volume();

    std::string m_clip;
    float m_volume = 1;
    bool m_loop = false;
    bool m_mute = false;
    bool m_play_on_awake = false;

    VoiceId m_voice = 0;
    bool m_playing = false;  // what is_playing() says when the world has no audio backend
    std::vector<VoiceId> m_one_shots;
};

}  // namespace engine

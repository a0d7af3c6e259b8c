/*
 * Plays one main clip and overlapping one-shots for an object through the world's audio backend,
 * keeping only voice numbers. Starting the main clip first stops its old voice, and stop()
 * silences both kinds. Each call looks the backend up again, and without one only m_playing tracks
 * the main clip.
 */
#include "engine/audio_source.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/presentation.h"
#include "engine/world.h"

namespace engine {

namespace {
AudioBackend* backend_of(World& w) {
    Presentation* p = Presentation::of(w);
    return p ? &p->audio() : nullptr;
}
}  // namespace

void AudioSource::declare(TypeBuilder<AudioSource>& t) {
    t.field("clip", &AudioSource::m_clip)
        .field("volume", &AudioSource::m_volume)
        .field("loop", &AudioSource::m_loop)
        .field("mute", &AudioSource::m_mute)
        .field("play_on_awake", &AudioSource::m_play_on_awake)
        .method("play", &AudioSource::play)
        .method("stop", &AudioSource::stop);
}

// Clamped here as well as in set_volume(), because the field table reaches m_volume without going
// through the setter.
float AudioSource::effective_volume() const { return m_mute ? 0.0f : std::clamp(m_volume, 0.0f, 1.0f); }

SoundRequest AudioSource::request(const std::string& clip, float volume, bool loop, bool one_shot) const {
    return {clip, volume, loop, one_shot, object().path(), world().time().frame};
}

void AudioSource::set_clip(std::string clip) {
    // Setting the same name again must not cut off a clip that is playing.
    if (clip == m_clip) return;
    stop();
    m_clip = std::move(clip);
}

void AudioSource::play() {
    if (!is_active_and_enabled()) {
        log("audio on " + object().path() + " not played: the source is hidden or disabled");
        return;
    }
    AudioBackend* b = backend_of(world());
    if (b && m_voice) b->stop(m_voice);
    m_voice = 0;
    m_playing = false;
    if (m_clip.empty()) return;
    m_playing = true;
    // The loop flag is handed over here only, so set_loop() takes effect at the next play().
    if (b) m_voice = b->play(request(m_clip, effective_volume(), m_loop, false));
}

void AudioSource::play_one_shot(const std::string& clip, float volume_scale) {
    if (!is_active_and_enabled() || clip.empty()) return;
    AudioBackend* b = backend_of(world());
    if (!b) return;
    // Ended voices are dropped before each new one, or the list would grow with every effect.
    std::erase_if(m_one_shots, [b](VoiceId v) { return !b->is_playing(v); });
    m_one_shots.push_back(b->play(request(clip, std::clamp(effective_volume() * volume_scale, 0.0f, 1.0f), false, true)));
}

void AudioSource::stop() {
    // Called from on_disable while the world is being torn down too: only touch a live backend.
    AudioBackend* b = m_voice || !m_one_shots.empty() ? backend_of(world()) : nullptr;
    if (b) {
        if (m_voice) b->stop(m_voice);
        for (VoiceId v : m_one_shots) b->stop(v);
    }
    // Forgotten even when no backend was found, so a second stop() has nothing left to look up.
    m_voice = 0;
    m_one_shots.clear();
    m_playing = false;
}

// The backend is asked because a sound can end by itself, which does not clear m_playing.
bool AudioSource::is_playing() const {
    AudioBackend* b = backend_of(world());
    if (!b) return m_playing;
    return m_voice && b->is_playing(m_voice);
}

void AudioSource::apply_volume() {
    AudioBackend* b = backend_of(world());
    if (b && m_voice) b->set_volume(m_voice, effective_volume());
}

void AudioSource::set_volume(float v) {
    m_volume = std::clamp(v, 0.0f, 1.0f);
    apply_volume();
}

// m_volume is left alone, so unmuting brings the old level back.
void AudioSource::set_mute(bool on) {
    m_mute = on;
    apply_volume();
}

void AudioSource::on_enable() {
    if (m_play_on_awake) play();
}

WS_REGISTER_COMPONENT(AudioSource)

}  // namespace engine

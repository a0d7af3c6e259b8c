// HeadlessAudio: an audio backend that plays nothing and records every play and stop, with
// the frame, source, clip, volume and loop flag, so tests can assert on what would sound
// (the newest 2,000 records at least: a long run does not grow with every sound).
// A sound that does not loop ends after its clip length (one second unless set).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio_backend.h"

namespace engine {

class HeadlessAudio : public AudioBackend {
public:
    struct Record {
        enum class What { Play, Stop, Volume } what = What::Play;
        SoundRequest sound;  // for Stop and Volume: the sound it concerns, with the new volume
    };

    VoiceId play(const SoundRequest& request) override;
    void stop(VoiceId voice) override;
    void set_volume(VoiceId voice, float volume) override;
    bool is_playing(VoiceId voice) const override;
    void advance(Seconds real_dt) override;

    void set_clip_length(const std::string& clip, Seconds length) { m_lengths[clip] = length; }
    const std::vector<Record>& records() const { return m_records; }
    // The clips played, in order (one-shots included).
    std::vector<std::string> played() const;
    // The clips sounding now.
    std::vector<std::string> playing() const;
    void clear() { m_records.clear(); }

private:
    void record(Record::What what, const SoundRequest& sound);

    struct Voice {
        SoundRequest sound;
        Seconds left = 0;
    };
    std::map<VoiceId, Voice> m_voices;
    std::map<std::string, Seconds> m_lengths;
    std::vector<Record> m_records;
    VoiceId m_last = 0;
};

}  // namespace engine

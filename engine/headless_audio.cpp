/*
 * Keeps live voices and a log of events side by side. play adds to both; stop and set_volume look
 * the voice up and do nothing, not even log, once it is gone. advance ends sounds that have run
 * out without logging a Stop, so the log holds explicit stops.
 */
#include "engine/headless_audio.h"

namespace engine {

namespace {
constexpr Seconds DEFAULT_CLIP_LENGTH = 1.0;
// A long run keeps the newest records only: at least this many, the older ones dropped in
// batches, so that the record costs nothing per sound over hundreds of levels.
constexpr size_t KEPT_RECORDS = 2'000;
}  // namespace

void HeadlessAudio::record(Record::What what, const SoundRequest& sound) {
    // At 4,000 records the oldest 2,000 go in one erase, so the cost of shifting the rest is
    // spread over many sounds.
    if (m_records.size() >= 2 * KEPT_RECORDS)
        m_records.erase(m_records.begin(), m_records.begin() + static_cast<std::ptrdiff_t>(KEPT_RECORDS));
    m_records.push_back({what, sound});
}

VoiceId HeadlessAudio::play(const SoundRequest& request) {
    // Ids start at 1 and count up, so an ended voice's id is not handed out again.
    VoiceId id = ++m_last;
    auto it = m_lengths.find(request.clip);
    m_voices[id] = {request, it != m_lengths.end() ? it->second : DEFAULT_CLIP_LENGTH};
    record(Record::What::Play, request);
    return id;
}

void HeadlessAudio::stop(VoiceId voice) {
    auto it = m_voices.find(voice);
    if (it == m_voices.end()) return;
    record(Record::What::Stop, it->second.sound);
    m_voices.erase(it);
}

void HeadlessAudio::set_volume(VoiceId voice, float volume) {
    auto it = m_voices.find(voice);
    if (it == m_voices.end() || it->second.sound.volume == volume) return;
    it->second.sound.volume = volume;
    record(Record::What::Volume, it->second.sound);
}

bool HeadlessAudio::is_playing(VoiceId voice) const { return m_voices.count(voice) != 0; }

void HeadlessAudio::advance(Seconds real_dt) {
    for (auto it = m_voices.begin(); it != m_voices.end();) {
        Voice& v = it->second;
        if (!v.sound.loop) v.left -= real_dt;
        // erase returns the next iterator; advancing the erased one would be invalid.
        if (!v.sound.loop && v.left <= 0) it = m_voices.erase(it);
        else ++it;
    }
}

std::vector<std::string> HeadlessAudio::played() const {
    std::vector<std::string> out;
    for (auto& r : m_records)
        if (r.what == Record::What::Play) out.push_back(r.sound.clip);
    return out;
}

std::vector<std::string> HeadlessAudio::playing() const {
    std::vector<std::string> out;
    // The map is ordered by id, so clips come out in the order they were started.
    for (auto& [id, v] : m_voices) out.push_back(v.sound.clip);
    return out;
}

}  // namespace engine

/*
 * Synthesises samples from a hash of the clip's name, with no random or stored state. The hash
 * picks the pitch of an effect, or the base note and four scale steps of a music phrase, and
 * add_note() mixes each note into a buffer already sized for it.
 */
#include "engine/tone.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {

namespace {
constexpr double EFFECT_SECONDS = 0.18;
constexpr double NOTE_SECONDS = 0.4;
constexpr float EFFECT_LEVEL = 0.35f;
constexpr float MUSIC_LEVEL = 0.12f;
// A pentatonic scale, in semitones above the base note: any four of them sound together.
constexpr int SCALE[] = {0, 2, 4, 7, 9, 12, 14, 16};

uint32_t name_hash(const std::string& s) {
    uint32_t h = 2166136261u;
    // Unsigned arithmetic wraps by definition; changing either constant would give clips other
    // tones.
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

void add_note(std::vector<float>& out, size_t start, size_t length, double freq, float level, int rate) {
    for (size_t i = 0; i < length && start + i < out.size(); ++i) {
        double t = static_cast<double>(i) / rate;
        double progress = static_cast<double>(i) / static_cast<double>(length);
        // Quick rise, smooth fall: no clicks at either end.
        double envelope = std::min(1.0, t / 0.005) * std::pow(1.0 - progress, 2.0);
        // The envelope starts at 0, is full after 5 ms apart from the decay, and has fallen to a
        // quarter halfway through.
        out[start + i] += static_cast<float>(level * envelope * std::sin(2 * std::numbers::pi * freq * t));
    }
}
}  // namespace

std::vector<float> make_tone(const std::string& clip, bool music, int rate) {
    uint32_t h = name_hash(clip);
    if (!music) {
        size_t n = static_cast<size_t>(EFFECT_SECONDS * rate);
        std::vector<float> out(n, 0.0f);
        double freq = 330.0 * std::pow(2.0, static_cast<double>(h % 24u) / 12.0);  // two octaves from E4
        add_note(out, 0, n, freq, EFFECT_LEVEL, rate);
        return out;
    }
    size_t note = static_cast<size_t>(NOTE_SECONDS * rate);
    std::vector<float> out(note * 4, 0.0f);
    // One of five base notes, from 196 Hz up to four semitones higher, about 247 Hz.
    double base = 196.0 * std::pow(2.0, static_cast<double>(h % 5u) / 12.0);
    for (int i = 0; i < 4; ++i) {
        // Each note reads its own three bits of the hash, as the scale has eight steps. Bits
        // giving 5 pick 12 semitones, an octave above the base.
        int step = SCALE[(h >> (4 + 3 * i)) % std::size(SCALE)];
        add_note(out, note * static_cast<size_t>(i), note, base * std::pow(2.0, step / 12.0), MUSIC_LEVEL, rate);
    }
    return out;
}

}  // namespace engine

/*
 * Plays clips as voices mixed into one mono float stream. play() fetches samples through a cache,
 * from a WAV file or a generated tone, and adds a voice to the map. SDL's audio thread then calls
 * callback(), and mix() sums the voices, moves their positions and removes the finished ones. The
 * mutex covers the voices and their ids but not the cache, which the audio thread never touches.
 */
#include "engine/sdl/sdl_audio.h"

#include <algorithm>
#include <cstring>

#include "engine/asset_name.h"
#include "engine/log.h"
#include "engine/tone.h"

namespace engine {

namespace {
constexpr int RATE = 44100;
}  // namespace

Result<std::unique_ptr<SdlAudio>> SdlAudio::open(std::filesystem::path sounds_dir) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return make_error(std::string("no audio: ") + SDL_GetError());
    std::unique_ptr<SdlAudio> a(new SdlAudio());
    a->m_dir = std::move(sounds_dir);
    SDL_AudioSpec want{};
    want.freq = RATE;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &SdlAudio::callback;
    // SDL keeps this raw pointer, so the object must stay at its address while the device is open.
    want.userdata = a.get();
    a->m_device = SDL_OpenAudioDevice(nullptr, 0, &want, &a->m_spec, 0);
    if (a->m_device == 0) {
        // The error text is copied before the subsystem shuts down, which could replace it. The
        // destructor skips its own quit because m_device is 0, so the subsystem is released just
        // once.
        std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return make_error("no audio device: " + why);
    }
    SDL_PauseAudioDevice(a->m_device, 0);
    return a;
}

SdlAudio::~SdlAudio() {
    if (m_device) {
        // Closing the device waits for a running callback to end, so the voices and the mutex are
        // not destroyed under it.
        SDL_CloseAudioDevice(m_device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

std::shared_ptr<const SdlAudio::Samples> SdlAudio::load_wav(const std::filesystem::path& file) const {
    SDL_AudioSpec spec{};
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &spec, &buf, &len)) {
        log("sound " + file.string() + " not loaded: " + SDL_GetError());
        return nullptr;
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 1, RATE) < 0) {
        SDL_FreeWAV(buf);
        return nullptr;
    }
    // SDL converts in place and needs room for len * len_mult bytes. One second of 16-bit mono at
    // 22050 Hz grows from 44100 bytes to about 176400 as floats at 44100 Hz.
    std::vector<Uint8> work(static_cast<size_t>(len) * static_cast<size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(work.data(), buf, len);
    SDL_FreeWAV(buf);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(len);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return nullptr;
    size_t bytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : len;
    auto out = std::make_shared<Samples>(bytes / sizeof(float));
    std::memcpy(out->data(), work.data(), out->size() * sizeof(float));
    return out;
}

std::shared_ptr<const SdlAudio::Samples> SdlAudio::samples_for(const std::string& clip, bool music) {
    // The same clip name can give a different tone as music, so the two are cached apart; the
    // control character keeps the key from matching a clip whose name merely ends in "music".
    std::string key = clip + (music ? "\x1fmusic" : "");
    auto it = m_cache.find(key);
    if (it != m_cache.end()) return it->second;
    std::shared_ptr<const Samples> s;
    if (is_plain_asset_name(clip)) {
        std::filesystem::path file = m_dir / (clip + ".wav");
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) s = load_wav(file);
    }
    if (!s) s = std::make_shared<Samples>(make_tone(clip, music, RATE));
    m_cache.emplace(key, s);
    return s;
}

VoiceId SdlAudio::play(const SoundRequest& r) {
    Voice v;
    // Loading happens before the lock is taken, so a slow file does not hold up the audio thread.
    v.samples = samples_for(r.clip, r.loop);
    v.volume = std::clamp(r.volume, 0.0f, 1.0f);
    v.loop = r.loop;
    std::lock_guard lock(m_mutex);
    // Ids count up from 1 and are not reused after a voice ends, so stop() or set_volume() with an
    // old id does nothing.
    VoiceId id = ++m_last;
    m_voices.emplace(id, std::move(v));
    return id;
}

void SdlAudio::stop(VoiceId voice) {
    std::lock_guard lock(m_mutex);
    m_voices.erase(voice);
}

void SdlAudio::set_volume(VoiceId voice, float volume) {
    std::lock_guard lock(m_mutex);
    auto it = m_voices.find(voice);
    if (it != m_voices.end()) it->second.volume = std::clamp(volume, 0.0f, 1.0f);
}

bool SdlAudio::is_playing(VoiceId voice) const {
    std::lock_guard lock(m_mutex);
    return m_voices.count(voice) != 0;
}

void SdlAudio::callback(void* self, Uint8* stream, int len) {
    static_cast<SdlAudio*>(self)->mix(reinterpret_cast<float*>(stream), len / static_cast<int>(sizeof(float)));
}

void SdlAudio::mix(float* out, int frames) {
    // SDL expects the callback to fill the whole buffer, and the voices below only add to it.
    std::fill(out, out + frames, 0.0f);
    std::lock_guard lock(m_mutex);
    for (auto it = m_voices.begin(); it != m_voices.end();) {
        Voice& v = it->second;
        const Samples& s = *v.samples;
        // A voice without samples ends at once, which also keeps a loop from reading s[0] of an
        // empty vector.
        bool done = s.empty();
        for (int i = 0; i < frames && !done; ++i) {
            out[i] += s[v.position] * v.volume;
            if (++v.position >= s.size()) {
                // A loop goes on within the same buffer: 3 samples over 8 frames play as 0 1 2 0 1
                // 2 0 1, and the next call starts at 2.
                if (v.loop) v.position = 0;
                else done = true;
            }
        }
        it = done ? m_voices.erase(it) : std::next(it);
    }
    // Clamping waits until every voice is added: two at 0.8 sum to 1.6 and come out as 1.0.
    for (int i = 0; i < frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace engine

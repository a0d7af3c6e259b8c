// Every clip the sound bus can play (its music, jingles, button sounds and each effect flag's
// clip, as the "Engine" scene names them) and every clip a scene's audio source plays is a
// sound file of ours: mono 16-bit at 22,050 Hz, short for an effect, a loop for music, and at
// a sensible loudness (heard, never clipping).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

// WARDSHIFT_ROOT wins over the path built in at compile time, so a built test can be pointed at
// another tree that has the same scenes and assets folders.
fs::path source_root() {
    if (const char* r = std::getenv("WARDSHIFT_ROOT")) return r;
    return WARDSHIFT_SOURCE_DIR;
}

// The outcome of read_wav. `ok` turns true only after every check has passed; until then `why`
// holds the reason, and the numbers may be partly filled, so callers look at `ok` first.
struct Wav {
    bool ok = false;
    std::string why;
    int format = 0, channels = 0, rate = 0, bits = 0;
    double seconds = 0;
    double peak = 0;  // 0..1 of full scale
};

// Copies the bytes instead of casting the pointer, because a chunk may start at an address that is
// not aligned for an integer. The value is taken in the machine's own byte order, which agrees
// with a WAVE file on a little-endian machine.
uint32_t u32(const char* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}
uint16_t u16(const char* p) {
    uint16_t v;
    std::memcpy(&v, p, 2);
    return v;
}

// Loads the whole file, walks its chunks to find the format and the samples, then measures length
// and peak. Faults come back in `why` and not as a test failure, so that a test can also expect a
// file to be refused.
Wav read_wav(const fs::path& file) {
    Wav w;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        w.why = "no file";
        return w;
    }
    std::vector<char> b((std::istreambuf_iterator<char>(in)), {});
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) || std::memcmp(b.data() + 8, "WAVE", 4)) {
        w.why = "not a WAVE file";
        return w;
    }
    // The chunks begin after the 12 bytes of "RIFF", the size and "WAVE". They may come in any
    // order, and kinds not named below are stepped over.
    size_t at = 12;
    const char* data = nullptr;
    uint32_t data_size = 0;
    while (at + 8 <= b.size()) {
        uint32_t size = u32(b.data() + at + 4);
        const char* body = b.data() + at + 8;
        // A chunk that claims more bytes than the file holds ends the walk before its body is
        // used. A cut-off data chunk therefore leaves `data` null and the file is refused below.
        if (at + 8 + size > b.size()) break;
        if (!std::memcmp(b.data() + at, "fmt ", 4) && size >= 16) {
            w.format = u16(body), w.channels = u16(body + 2), w.rate = static_cast<int>(u32(body + 4));
            // The bit depth sits at bytes 14 and 15 of the body, which is why the chunk must hold
            // at least 16 bytes.
            w.bits = u16(body + 14);
        } else if (!std::memcmp(b.data() + at, "data", 4)) {
            data = body, data_size = size;
        }
        // Chunks are padded to an even length and the padding is not counted in their size: a body
        // of 5 bytes moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    // Besides refusing other sample sizes, this keeps the division by channels and rate below away
    // from zero.
    if (!data || w.bits != 16 || w.channels < 1 || w.rate <= 0) {
        w.why = "no 16-bit sound data";
        return w;
    }
    size_t samples = data_size / 2;
    // The cast to a signed type brings back negative samples, so -32768 counts as a peak of
    // exactly 1. With no samples the peak stays 0.
    for (size_t i = 0; i < samples; ++i)
        w.peak = std::max(w.peak, std::abs(static_cast<double>(static_cast<int16_t>(u16(data + 2 * i)))) / 32768.0);
    w.seconds = static_cast<double>(samples) / w.channels / w.rate;
    w.ok = true;
    return w;
}

// A scene that can't be opened gives a null value, in which each_component finds nothing.
nlohmann::json scene(const std::string& name) {
    std::ifstream in(source_root() / "scenes" / (name + ".json"));
    return in ? nlohmann::json::parse(in) : nlohmann::json();
}

// Calls `f` on every component of `type` in a scene.
void each_component(const nlohmann::json& j, const std::string& type, const std::function<void(const nlohmann::json&)>& f) {
    if (j.is_object()) {
        if (j.value("type", "") == type) f(j);
        // The walk goes on inside a match as well, so components nested at any depth are reached,
        // an outer one before those within it.
        for (const auto& v : j) each_component(v, type, f);
    } else if (j.is_array()) {
        for (const auto& v : j) each_component(v, type, f);
    }
}

// The bus's clips by role, as its fields name them.
const char* const MUSIC_FIELDS[] = {"home_bg", "story_sound", "ingame_bg_2"};
// Fields held to the length of an effect, 0.02 to 3 s, where the music fields above must name a
// loop of 4 to 40 s.
const char* const SHORT_FIELDS[] = {
    "levelComplete", "levelFailed", "ButtonClick", "Button_popup", "loading_fill_comp", "level_pmp_star1",
    "level_pmp_star2", "PlayClick", "countdown", "room_assign", "Remove_item", "level_pmp_star3", "close_prompt",
    "open_prompt", "amount_transfer", "upgrade_item", "microwave_sound", "hand_full_sound", "reception", "order",
    "treatment_counter", "error", "item_pick", "item_serve", "energy_deduct", "bp_meter", "bp_injection",
    "bp_injection_use", "bp_inj_pop_out", "minigame_complete", "bp_balloon", "achive_reward", "time_over",
    "echo_nerve", "echo_nerve_clean", "echo_spring", "ecg_lead_placed", "mini_game_tick", "alert"};

// Adds each fault to `faults` instead of failing at once, so that one run lists every bad clip. A
// readable file can add several lines, an unreadable one just its reason.
void expect_sound(const std::string& clip, bool music, std::string& faults) {
    Wav w = read_wav(source_root() / "assets" / "sounds" / (clip + ".wav"));
    std::string at = "\n  '" + clip + "': ";
    if (!w.ok) {
        faults += at + w.why;
        return;
    }
    // Format 1 is plain PCM in a WAVE header.
    if (w.format != 1 || w.channels != 1 || w.rate != 22050) faults += at + "not mono PCM at 22,050 Hz";
    if (music && (w.seconds < 4 || w.seconds > 40)) faults += at + "a music loop of " + std::to_string(w.seconds) + " s";
    if (!music && (w.seconds < 0.02 || w.seconds > 3)) faults += at + "an effect of " + std::to_string(w.seconds) + " s";
    // On 16-bit samples the two limits mean that the loudest one must lie between about 3,277 and
    // 29,491.
    if (w.peak < 0.1) faults += at + "too quiet (peak " + std::to_string(w.peak) + ")";
    if (w.peak > 0.9) faults += at + "too loud (peak " + std::to_string(w.peak) + ")";
}

TEST(SceneSounds, EveryClipTheSoundBusPlaysIsASoundFileOfOurs) {
    const nlohmann::json engine = scene("engine");
    int buses = 0;
    std::string faults;
    each_component(engine, "SoundHandler", [&](const nlohmann::json& bus) {
        ++buses;
        // A field that is absent reads as empty text, so it is reported in the same way as one
        // left blank.
        auto clip = [&](const char* field) { return bus.contains(field) ? bus[field].get<std::string>() : std::string(); };
        for (const char* f : MUSIC_FIELDS) {
            if (clip(f).empty()) faults += std::string("\n  the bus names no clip for ") + f;
            else expect_sound(clip(f), true, faults);
        }
        for (const char* f : SHORT_FIELDS) {
            if (clip(f).empty()) faults += std::string("\n  the bus names no clip for ") + f;
            else expect_sound(clip(f), false, faults);
        }
    });
    // Without this count a scene with no bus would run no checks and leave `faults` empty.
    EXPECT_EQ(buses, 1) << "the Engine scene holds one sound bus";
    EXPECT_TRUE(faults.empty()) << "sounds to add to assets/gen/sounds.py:" << faults;
}

TEST(SceneSounds, EveryClipAnAudioSourceOfTheScenesPlaysIsASoundFileOfOurs) {
    std::string faults;
    std::set<std::string> clips;
    for (const char* name : {"engine", "story", "first_language", "home", "Hospital_Mode2_Store", "lunvek_store",
                             "hospital2_gameplay", "lunvek_gameplay"})
        each_component(scene(name), "AudioSource", [&](const nlohmann::json& source) {
            std::string clip = source.value("clip", "");
            // The control character at the end marks a looping use. A clip played both ways makes
            // two entries, and each is checked against its own range of lengths.
            if (!clip.empty()) clips.insert(clip + (source.value("loop", false) ? "\x1f" : ""));
        });
    for (const std::string& c : clips) {
        bool loop = !c.empty() && c.back() == '\x1f';
        expect_sound(loop ? c.substr(0, c.size() - 1) : c, loop, faults);
    }
    EXPECT_TRUE(faults.empty()) << faults;
}

TEST(SceneSounds, TheCheckFindsFaultsInASoundFile) {
    // The reader itself: a file that is not a sound, and a sound too loud for an effect.
    // A folder of this run's own, so that test runs side by side never share it.
    std::string pattern = (fs::temp_directory_path() / "wardshift-sound-check-XXXXXX").string();
    // mkdtemp writes the folder's real name over the X's in place, so `pattern` must be a writable
    // string and is read only afterwards.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;
    // Removes the folder on every way out of the test, including the early return of a failed
    // ASSERT.
    struct Cleanup {
        fs::path dir;
        ~Cleanup() { fs::remove_all(dir); }
    } cleanup{dir};
    // The unnamed stream closes at the end of this statement, so the text is on disk before it is
    // read. Its 11 bytes are fewer than the 12 the reader needs.
    std::ofstream(dir / "text.wav") << "not a sound";
    EXPECT_FALSE(read_wav(dir / "text.wav").ok);
    std::vector<int16_t> samples(2205, 32767);
    std::ofstream out(dir / "loud.wav", std::ios::binary);
    auto put32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto put16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    // The size after "RIFF" leaves out the first 8 bytes of the file: 44 bytes of header less 8 is
    // 36, plus 4410 of samples. The format says PCM, one channel, 22,050 samples and 44,100 bytes
    // a second, 2 bytes a sample, 16 bits.
    out.write("RIFF", 4), put32(36 + 4410), out.write("WAVEfmt ", 8), put32(16), put16(1), put16(1), put32(22050),
        put32(44100), put16(2), put16(16), out.write("data", 4), put32(4410);
    out.write(reinterpret_cast<const char*>(samples.data()), 4410);
    // Closing writes out what is still buffered; read_wav opens the file by its path straight
    // after.
    out.close();
    Wav w = read_wav(dir / "loud.wav");
    ASSERT_TRUE(w.ok) << w.why;
    // 4410 bytes are 2205 samples, and 2205 / 22,050 is 0.1 s.
    EXPECT_NEAR(w.seconds, 0.1, 1e-6);
    EXPECT_GT(w.peak, 0.99);
}

}  // namespace

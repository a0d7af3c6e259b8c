// The sound bus as a player would hear it: which clips start in which frame, on which source
// and how loud, for effect requests, level-end jingles, scene music and the volume sliders.
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "engine/audio_source.h"
#include "engine/headless_audio.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/presentation.h"
#include "engine/slider.h"
#include "engine/world.h"
#include "shell/hospital2_sound.h"
#include "shell/sound_handler.h"
#include "shell/star_sound.h"

using game::SoundHandler;

namespace {

constexpr double STEP = 1.0 / 60;

// Drives a real World with headless audio and compares the clips each frame starts. The request
// flags are static members of SoundHandler, shared by all tests in the process, so they are reset
// before and after each test.
class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::set_log_to_stderr(false);
        SoundHandler::reset_flags();
        // The scenes are empty; they exist so that loading one changes the current scene, by which
        // the bus picks its music.
        for (const char* s : {"engine", "home", "story", "hospital2_gameplay", "Hospital_Mode2_Store"})
            world.register_scene(s, [](engine::World&) {});
        ASSERT_TRUE(world.load_scene_now("engine").ok());
    }
    void TearDown() override { SoundHandler::reset_flags(); }

    // "Engine" with the bus and its three sources, as the boot scene has it; `music_volume`
    // is the music source's configured volume.
    void make_bus(float music_volume = 0.33f) {
        engine_obj = world.create_object("Engine");
        // Keeps the bus and its child sources alive through the scene loads in enter(); the
        // pointers stored here would otherwise dangle after the first one.
        engine_obj->dont_destroy_on_load();
        music = source("music", music_volume);
        jingle = source("jingle", 1);
        effects = source("effects", 1);
        bus = engine_obj->add_component<SoundHandler>();
        bus->parent_audio = engine::CompRef<engine::AudioSource>(music);
        bus->child_audio = engine::CompRef<engine::AudioSource>(jingle);
        bus->sound_audio = engine::CompRef<engine::AudioSource>(effects);
        // Every clip is named after its field.
        for (const auto& f : SoundHandler::static_type().fields) {
            auto value = f.get(*bus, *null_refs());
            if (value.is_string()) f.set(*bus, engine::Json(f.name), *null_refs());
        }
        // Start-up settings are read here, so a test that wants stored volumes to apply at start
        // must write the preferences before calling make_bus().
        frame();  // the bus starts
    }
    engine::AudioSource* source(const std::string& name, float volume) {
        auto* s = world.create_object(name, engine_obj)->add_component<engine::AudioSource>();
        s->set_volume(volume);
        return s;
    }
    // A context that resolves nothing: references encode to null and decoding reports failure. The
    // field accessors ask for a context even when the field is a plain string. One static instance
    // serves all calls.
    static const engine::RefContext* null_refs() {
        struct NoRefs : engine::RefContext {
            engine::Json encode(const engine::ObjectRef&) const override { return nullptr; }
            bool decode(const engine::Json&, engine::ObjectRef&) const override { return false; }
        };
        static NoRefs refs;
        return &refs;
    }

    // The home settings' two sliders, started.
    game::Hospital2_sound* make_sliders() {
        // The panel isn't marked to survive a scene load, so call this after enter(). The final
        // frame lets the component start and set the sliders from the stored volumes.
        auto* panel = world.create_object("settings_prompt");
        auto* m = world.create_object("music", panel)->add_component<engine::Slider>();
        auto* s = world.create_object("sound", panel)->add_component<engine::Slider>();
        auto* h = panel->add_component<game::Hospital2_sound>();
        h->music = engine::CompRef<engine::Slider>(m);
        h->sound = engine::CompRef<engine::Slider>(s);
        frame();
        return h;
    }

    // The cast holds only while Presentation uses HeadlessAudio as its audio device; with another
    // device it would be undefined behaviour.
    engine::HeadlessAudio& audio() { return static_cast<engine::HeadlessAudio&>(looks.audio()); }

    // One frame; the clips that started in it, as "source:clip@volume".
    std::vector<std::string> frame() {
        // The log grows over the whole test, so the count before the step marks where this frame's
        // records begin. Records other than Play are skipped, and the rest keep the order in which
        // the clips started.
        size_t before = audio().records().size();
        world.step(STEP);
        std::vector<std::string> out;
        const auto& recs = audio().records();
        for (size_t i = before; i < recs.size(); ++i)
            if (recs[i].what == engine::HeadlessAudio::Record::What::Play) out.push_back(describe(recs[i].sound));
        return out;
    }
    static std::string describe(const engine::SoundRequest& s) {
        // Keeps the part after the last slash. Without a slash rfind gives npos, and npos + 1
        // wraps to 0, so the whole name is kept.
        std::string src = s.source.substr(s.source.rfind('/') + 1);
        char vol[16];
        std::snprintf(vol, sizeof vol, "%.2f", s.volume);
        return src + ":" + s.clip + "@" + vol;
    }
    void run(double seconds) {
        // Adding 0.5 rounds to the nearest frame count, so 0.1 s is 6 frames even if the division
        // lands just below 6. The clips started here are dropped from the result but stay in the
        // audio log.
        for (int i = 0; i < static_cast<int>(seconds / STEP + 0.5); ++i) frame();
    }
    // Opens a scene the way the loading bar does: load, then ask for the music again.
    std::vector<std::string> enter(const std::string& scene) {
        // The load comes first so that the request, made by setting SoundChange to false, is
        // served in the new scene. The result covers that one frame only.
        EXPECT_TRUE(world.load_scene_now(scene).ok());
        SoundHandler::SoundChange = false;
        return frame();
    }
    int plays_of(const std::string& clip) const {
        int n = 0;
        // Counts over the whole test, not since the last frame. The const_cast is needed because
        // audio() is not a const method.
        for (auto& c : const_cast<SoundTest*>(this)->audio().played()) n += c == clip;
        return n;
    }

    // Must stay declared before looks, which is built on it: members are constructed in this order
    // and destroyed in reverse.
    engine::World world;
    engine::Presentation looks{world};
    engine::Object* engine_obj = nullptr;
    SoundHandler* bus = nullptr;
    engine::AudioSource* music = nullptr;
    engine::AudioSource* jingle = nullptr;
    engine::AudioSource* effects = nullptr;
};

// ---- effect requests, frame by frame ---------------------------------------------------

struct EffectCase {
    const char* name;
    int sound;                             // the "Sound" setting
    // Points at the static flags themselves. The list may be shorter than want; later frames then
    // raise nothing. Entries beyond the length of want are not reached.
    std::vector<std::vector<bool*>> raise;  // flags raised before frame i
    std::vector<std::vector<std::string>> want;  // clips started in frame i
};

// GoogleTest calls this to print a parameter; without it a failing case would show up as a dump of
// the struct's bytes.
void PrintTo(const EffectCase& c, std::ostream* os) { *os << c.name; }

class EffectTable : public SoundTest, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(EffectTable, PlaysInTheFramesAndOrderGiven) {
    const EffectCase& c = GetParam();
    make_bus();
    // Set after the bus has started, because a first start stores 1 here. The switch therefore has
    // to take effect while the bus is running.
    world.prefs().set_int("Sound", c.sound);
    for (size_t i = 0; i < c.want.size(); ++i) {
        if (i < c.raise.size())
            for (bool* f : c.raise[i]) *f = true;
        EXPECT_EQ(frame(), c.want[i]) << "frame " << i;
    }
}

using S = SoundHandler;
// Jingles and the two button sounds don't take up the frame's single effect slot. With both
// buttons, a jingle, upgrade_item and alert raised together, the first frame starts four clips and
// only alert waits for the next. A waiting request is a flag and not a counter, so raising order
// again while it waits still gives one sound. The two waiting voices use up a frame each without a
// clip, which puts reception in the third frame.
INSTANTIATE_TEST_SUITE_P(
    Sounds, EffectTable,
    ::testing::Values(
        EffectCase{"two_requests_spread_over_two_frames_in_priority_order",
                   1,
                   {{&S::is_error, &S::isopen_prompt}},
                   {{"effects:open_prompt@1.00"}, {"effects:error@1.00"}, {}}},
        EffectCase{"button_click_and_amount_transfer_sound_together",
                   1,
                   {{&S::isamount_transfer, &S::isButtonClick}},
                   {{"effects:ButtonClick@1.00", "effects:amount_transfer@1.00"}, {}}},
        EffectCase{"both_buttons_and_a_jingle_and_one_effect_in_one_frame",
                   1,
                   {{&S::isButton_popup, &S::isButtonClick, &S::SoundChange_levelcomp, &S::is_alert, &S::isupgrade_item}},
                   {{"jingle:levelComplete@1.00", "effects:ButtonClick@1.00", "effects:Button_popup@1.00",
                     "effects:upgrade_item@1.00"},
                    {"effects:alert@1.00"},
                    {}}},
        EffectCase{"sound_off_clears_every_flag_without_a_sound",
                   0,
                   {{&S::isButtonClick, &S::isButton_popup, &S::isopen_prompt, &S::is_error, &S::SoundChange_fail}},
                   {{}, {}, {}}},
        EffectCase{"raising_a_waiting_flag_again_plays_it_once",
                   1,
                   {{&S::is_order, &S::is_countdown}, {&S::is_order}},
                   {{"effects:countdown@1.00"}, {"effects:order@1.00"}, {}}},
        EffectCase{"waiting_voices_take_their_turn_silently",
                   1,
                   {{&S::is_reception, &S::isfemale_waiting, &S::ismale_waiting}},
                   {{}, {}, {"effects:reception@1.00"}, {}}},
        EffectCase{"nothing_raised_nothing_played", 1, {}, {{}, {}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The effect clips in the fixed order (none: the waiting voices, which sound nothing).
const std::array<const char*, 37> EFFECT_CLIPS{
    "loading_fill_comp", "level_pmp_star1", "level_pmp_star2", "PlayClick", "countdown", "room_assign",
    "Remove_item", "level_pmp_star3", "close_prompt", "open_prompt", "amount_transfer", "upgrade_item",
    "microwave_sound", "hand_full_sound", nullptr, nullptr, "reception", "order", "treatment_counter", "error",
    "item_pick", "item_serve", "energy_deduct", "bp_meter", "bp_injection", "bp_injection_use", "bp_inj_pop_out",
    "minigame_complete", "bp_balloon", "achive_reward", "time_over", "echo_nerve", "echo_nerve_clean",
    "echo_spring", "ecg_lead_placed", "mini_game_tick", "alert"};

// All flags go up at once and are then served one per frame. The two extra frames would reveal a
// clip that plays twice.
TEST_F(SoundTest, EveryEffectPlaysItsOwnClipOneAFrameInTheFixedOrder) {
    make_bus();
    for (const auto& e : SoundHandler::effects()) *e.flag = true;
    std::vector<std::string> heard;
    for (size_t i = 0; i < SoundHandler::EFFECT_COUNT + 2; ++i) {
        auto f = frame();
        // At most one, not exactly one: the two entries without a clip take a silent frame each,
        // and the closing frames are silent too.
        EXPECT_LE(f.size(), 1u) << "one effect a frame";
        heard.insert(heard.end(), f.begin(), f.end());
    }
    std::vector<std::string> want;
    for (const char* c : EFFECT_CLIPS)
        if (c) want.push_back(std::string("effects:") + c + "@1.00");
    EXPECT_EQ(heard, want);
    for (const auto& e : SoundHandler::effects()) EXPECT_FALSE(*e.flag);
}

// Each flag on its own, among frames that raise none: none is missed.
TEST_F(SoundTest, EachEffectRaisedAloneSoundsInTheNextFrame) {
    make_bus();
    // Must hold before the loop, which uses one index for both tables; with unequal sizes it could
    // read past the end of the effects.
    ASSERT_EQ(SoundHandler::effects().size(), EFFECT_CLIPS.size());
    EXPECT_EQ(frame(), std::vector<std::string>{});
    for (size_t i = 0; i < EFFECT_CLIPS.size(); ++i) {
        *SoundHandler::effects()[i].flag = true;
        std::vector<std::string> want;
        if (EFFECT_CLIPS[i]) want.push_back(std::string("effects:") + EFFECT_CLIPS[i] + "@1.00");
        EXPECT_EQ(frame(), want) << i;
        EXPECT_FALSE(*SoundHandler::effects()[i].flag) << i;
        // A second frame without a request must be silent, which shows that the flag was used up
        // and the sound isn't repeated.
        EXPECT_EQ(frame(), std::vector<std::string>{}) << i;
    }
}

TEST_F(SoundTest, FlagsServedWhileSoundIsOffNeverPlayLater) {
    make_bus();
    world.prefs().set_int("Sound", 0);
    S::isopen_prompt = S::is_error = S::isButtonClick = S::SoundChange_levelcomp = true;
    run(0.1);
    EXPECT_FALSE(S::isopen_prompt || S::is_error || S::isButtonClick || S::SoundChange_levelcomp);
    world.prefs().set_int("Sound", 1);
    run(0.1);
    // played() covers everything since the test began, so this checks the frames with sound off as
    // well as those after it was switched on again.
    EXPECT_TRUE(audio().played().empty());
    EXPECT_FLOAT_EQ(music->volume(), 0.33f) << "a skipped jingle leaves the music as it was";
}

TEST_F(SoundTest, EffectsPlayAtTheEffectsVolume) {
    world.prefs().set_float("Sound_value", 0.4f);
    make_bus();
    EXPECT_FLOAT_EQ(bus->sound_value, 0.4f);
    S::is_item_pick = true;
    EXPECT_EQ(frame(), (std::vector<std::string>{"effects:item_pick@0.40"}));
}

// ---- start-up settings ------------------------------------------------------------------

TEST_F(SoundTest, FirstStartWritesTheDefaultsAndKeepsTheSceneVolumes) {
    // A configured volume of 0.25 differs from the stored default of 0.33, so the checks can tell
    // the two apart: the preference gets 0.33 while the source stays at 0.25.
    make_bus(0.25f);
    EXPECT_EQ(world.prefs().get_int("Sound"), 1);
    EXPECT_EQ(world.prefs().get_int("music"), 1);
    EXPECT_FLOAT_EQ(world.prefs().get_float("Sound_value"), 1.0f);
    EXPECT_FLOAT_EQ(world.prefs().get_float("music_value"), 0.33f);
    EXPECT_FLOAT_EQ(music->volume(), 0.25f);
    EXPECT_TRUE(S::SoundChange);
}

TEST_F(SoundTest, LaterStartsApplyTheStoredVolumesAndKeepTheSwitches) {
    world.prefs().set_int("Sound", 0);
    world.prefs().set_int("music", 0);
    world.prefs().set_float("music_value", 0.1f);
    world.prefs().set_float("Sound_value", 0.6f);
    // Raised before the bus exists, as if left over from earlier play. They must be down again
    // after its first frame.
    S::stop_sound = S::SoundChange_levelcomp = S::SoundChange_fail = true;
    make_bus(0.25f);
    EXPECT_EQ(world.prefs().get_int("Sound"), 0);
    EXPECT_EQ(world.prefs().get_int("music"), 0);
    // A stored music volume wins over the source's configured 0.25, unlike on a first start.
    EXPECT_FLOAT_EQ(music->volume(), 0.1f);
    EXPECT_FLOAT_EQ(bus->sound_value, 0.6f);
    EXPECT_FALSE(S::stop_sound || S::SoundChange_levelcomp || S::SoundChange_fail);
}

// ---- music by scene ---------------------------------------------------------------------

struct MusicCase {
    const char* name;
    int music;                        // the "music" setting
    std::vector<std::string> road;    // scenes entered in turn
    std::vector<std::string> starts;  // music starts heard on the way
    // An empty string means the source must hold no clip; the loop and playing checks are then
    // skipped.
    std::string holds;                // the music source's clip at the end
};

void PrintTo(const MusicCase& c, std::ostream* os) { *os << c.name; }

class MusicTable : public SoundTest, public ::testing::WithParamInterface<MusicCase> {};

// Collects the starts from every scene on the road into one list, so a needless restart appears as
// an extra entry even when the clip at the end is right.
TEST_P(MusicTable, ChoosesTheSceneMusicWithoutRestartingIt) {
    const MusicCase& c = GetParam();
    world.prefs().set_int("music", c.music);
    make_bus();
    std::vector<std::string> heard;
    for (const auto& scene : c.road)
        for (auto& s : enter(scene)) heard.push_back(s);
    EXPECT_EQ(heard, c.starts);
    EXPECT_EQ(music->clip(), c.holds);
    if (!c.holds.empty()) {
        EXPECT_TRUE(music->loop());
        EXPECT_TRUE(music->is_playing());
    }
}

// The long road enters five scenes but hears three starts: home_bg carries over from home into the
// store, the level switches to ingame_bg_2, and the last two scenes share a single new start of
// home_bg.
INSTANTIATE_TEST_SUITE_P(
    Sounds, MusicTable,
    ::testing::Values(
        MusicCase{"home_plays_home_bg", 1, {"home"}, {"music:home_bg@0.33"}, "home_bg"},
        MusicCase{"returning_home_does_not_restart_it", 1, {"home", "home", "home"}, {"music:home_bg@0.33"}, "home_bg"},
        MusicCase{"story_music_is_not_restarted", 1, {"story", "story"}, {"music:story_sound@0.33"}, "story_sound"},
        MusicCase{"the_road_home_store_level_store_home",
                  1,
                  {"home", "Hospital_Mode2_Store", "hospital2_gameplay", "Hospital_Mode2_Store", "home"},
                  {"music:home_bg@0.33", "music:ingame_bg_2@0.33", "music:home_bg@0.33"},
                  "home_bg"},
        MusicCase{"music_off_plays_nothing", 0, {"home", "story", "hospital2_gameplay"}, {}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundTest, TurningMusicOffRemovesMusicAndJingle) {
    make_bus();
    enter("hospital2_gameplay");
    S::SoundChange_fail = true;
    frame();
    ASSERT_EQ(jingle->clip(), "levelFailed");
    world.prefs().set_int("music", 0);
    // Asks for the music choice again after the switch has changed; that choice is what empties
    // both sources.
    S::SoundChange = false;
    frame();
    EXPECT_EQ(music->clip(), "");
    EXPECT_EQ(jingle->clip(), "");
    EXPECT_TRUE(audio().playing().empty());
}

TEST_F(SoundTest, StopSoundRemovesTheMusicAndTheNextChoiceStartsItAgain) {
    make_bus();
    enter("home");
    // A one-time request: the bus lowers the flag once it has served it. Because the clip is
    // removed as well, entering home again counts as a new start and not as music already playing.
    S::stop_sound = true;
    frame();
    EXPECT_EQ(music->clip(), "");
    EXPECT_FALSE(S::stop_sound);
    EXPECT_EQ(enter("home"), (std::vector<std::string>{"music:home_bg@0.33"}));
}

// ---- level-end jingles ------------------------------------------------------------------

TEST_F(SoundTest, AJingleDucksTheMusicAndGivesTheVolumeBackWhenItEnds) {
    // Chosen below the ducked level of 0.2. Ducking sets a fixed volume, so here it even raises
    // the music, and the end of the jingle must restore 0.05 rather than a default.
    world.prefs().set_float("music_value", 0.05f);  // a player who likes it quiet
    make_bus();
    enter("hospital2_gameplay");
    audio().set_clip_length("levelComplete", 2.0);
    S::SoundChange_levelcomp = true;
    EXPECT_EQ(frame(), (std::vector<std::string>{"jingle:levelComplete@1.00"}));
    EXPECT_FALSE(jingle->loop());
    EXPECT_FLOAT_EQ(music->volume(), 0.2f);
    EXPECT_TRUE(bus->is_music_ducked());
    run(1.5);
    EXPECT_FLOAT_EQ(music->volume(), 0.2f) << "still ducked while the jingle plays";
    // 1.5 s and 0.6 s make 2.1 s, just past the 2.0 s clip, so the jingle ends within this run.
    run(0.6);
    EXPECT_FALSE(jingle->is_playing());
    EXPECT_FLOAT_EQ(music->volume(), 0.05f);
    EXPECT_FALSE(bus->is_music_ducked());
    EXPECT_EQ(music->clip(), "ingame_bg_2") << "the music played on underneath";
    EXPECT_EQ(plays_of("ingame_bg_2"), 1);
}

TEST_F(SoundTest, GoingHomeEndsAJingleAndTheMusicComesBack) {
    make_bus();
    enter("hospital2_gameplay");
    // Long enough that the jingle can't end by itself during the test; the scene change has to
    // remove it and restore the volume.
    audio().set_clip_length("levelFailed", 10.0);
    S::SoundChange_fail = true;
    frame();
    ASSERT_FLOAT_EQ(music->volume(), 0.2f);
    EXPECT_EQ(enter("home"), (std::vector<std::string>{"music:home_bg@0.33"}));
    EXPECT_EQ(jingle->clip(), "");
    EXPECT_FLOAT_EQ(music->volume(), 0.33f);
}

TEST_F(SoundTest, AJingleLowersTheMusicEvenWhenMusicIsOff) {
    world.prefs().set_int("music", 0);
    make_bus();
    enter("hospital2_gameplay");
    S::SoundChange_levelcomp = true;
    EXPECT_EQ(frame(), (std::vector<std::string>{"jingle:levelComplete@1.00"}));
    EXPECT_FLOAT_EQ(music->volume(), 0.2f);
    // No length was set for this clip, so the headless audio's own default applies; 1.1 s is
    // enough for it to end and the volume to return.
    run(1.1);
    EXPECT_FLOAT_EQ(music->volume(), 0.33f);
}

// ---- volume sliders -----------------------------------------------------------------------

struct SliderCase {
    const char* scene;
    float music_slider;
    float sound_slider;
    // The slider position times the scene's loudest music volume: 0.33 at home and in the level, 1
    // in the story. Half a slider at home is 0.5 * 0.33 = 0.165.
    float want_music_volume;
};

void PrintTo(const SliderCase& c, std::ostream* os) {
    *os << c.scene << " music slider " << c.music_slider << " effects slider " << c.sound_slider;
}

class SliderTable : public SoundTest, public ::testing::WithParamInterface<SliderCase> {};

TEST_P(SliderTable, SlidersSetTheVolumesOfTheScene) {
    const SliderCase& c = GetParam();
    make_bus();
    enter(c.scene);
    auto* h = make_sliders();
    h->music->set_value(c.music_slider);
    h->sound->set_value(c.sound_slider);
    frame();
    EXPECT_NEAR(music->volume(), c.want_music_volume, 1e-6);
    EXPECT_NEAR(h->m1, c.want_music_volume, 1e-6);
    EXPECT_FLOAT_EQ(bus->sound_value, c.sound_slider);
    // Stores the scaled music volume, not the slider position, so half a slider at home is saved
    // as 0.165. The effects slider is stored as it stands.
    h->sound_saved();
    EXPECT_NEAR(world.prefs().get_float("music_value"), c.want_music_volume, 1e-6);
    EXPECT_FLOAT_EQ(world.prefs().get_float("Sound_value"), c.sound_slider);
}

INSTANTIATE_TEST_SUITE_P(Sounds, SliderTable,
                         ::testing::Values(SliderCase{"home", 1.0f, 0.7f, 0.33f}, SliderCase{"home", 0.5f, 1.0f, 0.165f},
                                           SliderCase{"story", 1.0f, 0.2f, 1.0f}, SliderCase{"story", 0.5f, 0.0f, 0.5f},
                                           SliderCase{"hospital2_gameplay", 1.0f, 1.0f, 0.33f}),
                         [](const auto& info) {
                             // The name is built from the scene and the music slider in percent,
                             // such as home_50. Test names must be unique, so two cases for one
                             // scene need different music positions.
                             return std::string(info.param.scene) + "_" +
                                    std::to_string(static_cast<int>(info.param.music_slider * 100));
                         });

TEST_F(SoundTest, SlidersOpenAtTheStoredVolumes) {
    world.prefs().set_float("music_value", 0.165f);
    world.prefs().set_float("Sound_value", 0.3f);
    make_bus();
    enter("home");
    auto* h = make_sliders();
    // The reverse of the scaling above: 0.165 / 0.33 puts the music slider at 0.5, while the
    // effects slider shows its stored 0.3 directly.
    EXPECT_NEAR(h->music->value(), 0.5f, 1e-6);
    EXPECT_FLOAT_EQ(h->sound->value(), 0.3f);
    EXPECT_EQ(h->soundhandler.get(), bus) << "the bus is found on Engine";
}

// ---- result panel stars -------------------------------------------------------------------

TEST_F(SoundTest, StarEventsShowEachStarAndRaiseItsSound) {
    make_bus();
    auto* stars = world.create_object("level_comp_stars");
    for (const char* n : {"level_star1", "level_star2", "level_star3"}) world.create_object(n, stars)->set_active(false);
    auto* panel = world.create_object("result_panel")->add_component<game::star_sound>();
    // The events are sent by method name, as text. Both arrive before any frame runs: the stars
    // show at once, but their sounds go through the effect flags and so come out one per frame.
    world.send_message(&panel->object(), "play_star_sound1");
    world.send_message(&panel->object(), "play_star_sound3");
    EXPECT_TRUE(stars->find_child("level_star1")->active_self());
    EXPECT_FALSE(stars->find_child("level_star2")->active_self());
    EXPECT_TRUE(stars->find_child("level_star3")->active_self());
    EXPECT_EQ(frame(), (std::vector<std::string>{"effects:level_pmp_star1@1.00"}));
    EXPECT_EQ(frame(), (std::vector<std::string>{"effects:level_pmp_star3@1.00"}));
}

}  // namespace

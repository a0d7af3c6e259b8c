/*
 * Plays sounds through audio sources into a headless audio backend and checks the records it
 * keeps. Each play, volume change or stop shows up there as a record, and `playing()` gives the
 * sounds still running. Sources also answer for themselves through `is_playing()`, so the tests
 * compare both views. Frames are run only where a sound has to end with time.
 */
#include "engine/audio_source.h"

#include <gtest/gtest.h>

#include "looks_fixture.h"

namespace engine {
namespace {

using testing::LooksWorld;
using What = HeadlessAudio::Record::What;

// Both sources sit on one object, so a sound of one must not cut off the other.
class AudioSourceTest : public ::testing::Test {
protected:
    LooksWorld w;
    Object* engine_obj = w.world.create_object("Engine");
    AudioSource* music = engine_obj->add_component<AudioSource>();
    AudioSource* effects = engine_obj->add_component<AudioSource>();
};

TEST_F(AudioSourceTest, RecordsWhatPlaysWithVolumeAndLoop) {
    music->set_clip("home_bg");
    music->set_loop(true);
    music->set_volume(0.33f);
    music->play();
    effects->play_one_shot("ButtonClick", 0.5f);
    // The same clip is played again on purpose: it makes a third record and a third running sound
    // instead of restarting the second.
    effects->play_one_shot("ButtonClick", 0.5f);
    ASSERT_EQ(w.audio->records().size(), 3u);
    const SoundRequest& m = w.audio->records()[0].sound;
    EXPECT_EQ(m.clip, "home_bg");
    EXPECT_TRUE(m.loop);
    EXPECT_FLOAT_EQ(m.volume, 0.33f);
    EXPECT_EQ(m.source, "Engine");
    EXPECT_TRUE(w.audio->records()[1].sound.one_shot);
    EXPECT_FLOAT_EQ(w.audio->records()[1].sound.volume, 0.5f);
    EXPECT_EQ(w.audio->playing().size(), 3u) << "one-shots overlap";
    EXPECT_TRUE(music->is_playing());
}

TEST_F(AudioSourceTest, MusicLoopsAndAnEffectEnds) {
    // The backend is told how long the clip lasts. The 60 frames below are one second, so the
    // effect of 0.5 s ends while the looping music goes on.
    w.audio->set_clip_length("levelComplete", 0.5);
    music->set_clip("ingame_bg_2");
    music->set_loop(true);
    music->play();
    effects->set_clip("levelComplete");
    effects->play();
    w.frames(60);
    EXPECT_TRUE(music->is_playing());
    EXPECT_FALSE(effects->is_playing());
}

TEST_F(AudioSourceTest, MuteAndVolumeReachAPlayingSound) {
    music->set_clip("home_bg");
    music->play();
    music->set_mute(true);
    EXPECT_TRUE(music->is_playing()) << "a muted source goes on, silently";
    // Muting is sent as a change of volume to 0 and not as a stop, which is why the sound can be
    // heard again afterwards.
    EXPECT_EQ(w.audio->records().back().what, What::Volume);
    EXPECT_FLOAT_EQ(w.audio->records().back().sound.volume, 0.0f);
    music->set_mute(false);
    // A volume above the range is cut to 1 before it reaches the playing sound, and both the
    // source and the last record show it.
    music->set_volume(2.0f);
    EXPECT_FLOAT_EQ(music->volume(), 1.0f);
    EXPECT_FLOAT_EQ(w.audio->records().back().sound.volume, 1.0f);
}

TEST_F(AudioSourceTest, StopsWhenItsClipGoesOrItsObjectIsHidden) {
    music->set_clip("home_bg");
    music->set_loop(true);
    music->play();
    // Taking the clip away stops the sound at once, without a frame being run.
    music->set_clip("");
    EXPECT_FALSE(music->is_playing());
    EXPECT_EQ(w.audio->records().back().what, What::Stop);

    Object* panel = w.world.create_object("LoadingPanel");
    auto* loading = panel->add_component<AudioSource>();
    loading->set_clip("loading");
    loading->set_loop(true);
    loading->play();
    // Hiding the panel has to end this one-shot as well as the loop, so the list of playing sounds
    // must be empty.
    loading->play_one_shot("tick");
    panel->set_active(false);
    EXPECT_TRUE(w.audio->playing().empty());
    EXPECT_FALSE(loading->is_playing());
    size_t before = w.audio->records().size();
    loading->play();
    EXPECT_EQ(w.audio->records().size(), before) << "a hidden source does not play";
}

TEST(AudioSourceScene, PlayOnAwakeStartsWhenShown) {
    LooksWorld w;
    w.load(R"({"objects": [{"name": "LoadingPanel", "active": false, "components": [
        {"type": "AudioSource", "clip": "loading_music", "loop": true, "play_on_awake": true, "volume": 0.5}]}]})");
    // Loading a hidden object must not start its sound. Showing it does, and no frame is needed in
    // between.
    EXPECT_TRUE(w.audio->records().empty());
    w.find("LoadingPanel")->set_active(true);
    EXPECT_EQ(w.audio->played(), (std::vector<std::string>{"loading_music"}));
}

}  // namespace
}  // namespace engine

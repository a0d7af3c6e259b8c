// Hospital2_sound: the music and effects volume sliders of the home screen's settings. While
// the sliders are shown they drive the bus's music volume and effects volume every frame; the
// settings panel saves them when it closes.
#pragma once

#include "engine/component.h"
#include "engine/slider.h"
#include "shell/sound_handler.h"

namespace game {

class Hospital2_sound : public engine::Component {
    WS_COMPONENT(Hospital2_sound)
public:
    // The music slider's full travel: 0.33 everywhere but on the story, where it is 1.
    static constexpr float MUSIC_RANGE = 0.33f;
    static constexpr float STORY_MUSIC_RANGE = 1.0f;

    static void declare(engine::TypeBuilder<Hospital2_sound>& t);

    void start() override;
    void update() override;

    // Writes "Sound_value" from the effects slider and "music_value" from the music volume
    // last applied.
    void sound_saved();

    engine::CompRef<engine::Slider> music;
    engine::CompRef<engine::Slider> sound;
    engine::CompRef<SoundHandler> soundhandler;
    // The music volume last applied.
    float m1 = 0;
};

}  // namespace game

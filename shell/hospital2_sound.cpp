/*
 * Carries the two slider positions to the sound bus and back to the settings store. At start the
 * stored volumes set the sliders; each frame the sliders set the bus, with the music volume scaled
 * and kept in a field, and a message from the closing settings prompt stores the result.
 */
#include "shell/hospital2_sound.h"

#include "engine/object.h"
#include "engine/world.h"

namespace game {

namespace {
constexpr const char* ENGINE_OBJECT = "Engine";
constexpr const char* STORY_SCENE = "story";
}  // namespace

void Hospital2_sound::declare(engine::TypeBuilder<Hospital2_sound>& t) {
    t.field("music", &Hospital2_sound::music)
        .field("sound", &Hospital2_sound::sound)
        .field("soundhandler", &Hospital2_sound::soundhandler)
        .field("m1", &Hospital2_sound::m1)
        .method("sound_saved", &Hospital2_sound::sound_saved);
}

void Hospital2_sound::start() {
    if (auto* engine_obj = world().find(ENGINE_OBJECT))
        if (auto* bus = engine_obj->get_component<SoundHandler>()) soundhandler = engine::CompRef<SoundHandler>(bus);
    auto& prefs = world().prefs();
    // The store holds the scaled volume, so it is divided back into a position: 0.165 / 0.33 puts
    // the slider at 0.5.
    if (auto* m = music.get()) m->set_value(prefs.get_float(SoundHandler::MUSIC_VALUE_KEY) / MUSIC_RANGE);
    if (auto* s = sound.get()) s->set_value(prefs.get_float(SoundHandler::SOUND_VALUE_KEY));
}

void Hospital2_sound::update() {
    auto* bus = soundhandler.get();
    if (auto* m = music.get()) {
        // Off the story a slider at 0.5 gives 0.165; on it, 0.5.
        m1 = m->value() * (world().scene_name() == STORY_SCENE ? STORY_MUSIC_RANGE : MUSIC_RANGE);
        if (bus)
            if (auto* source = bus->parent_audio.get()) source->set_volume(m1);
    }
    if (auto* s = sound.get())
        if (bus) bus->sound_value = s->value();
}

void Hospital2_sound::sound_saved() {
    auto& prefs = world().prefs();
    if (auto* s = sound.get()) prefs.set_float(SoundHandler::SOUND_VALUE_KEY, s->value());
    prefs.set_float(SoundHandler::MUSIC_VALUE_KEY, m1);
}

WS_REGISTER_COMPONENT(Hospital2_sound)

}  // namespace game

/*
 * Sets the volume of the audio source on its own object once, at start, from the stored effects
 * volume, with the sound handler's default as fallback.
 */
#include "hud/hospital2_alert_sound.h"

#include "engine/audio_source.h"
#include "engine/object.h"
#include "engine/world.h"
#include "shell/sound_handler.h"

namespace game {

void Hospital2_alert_sound::declare(engine::TypeBuilder<Hospital2_alert_sound>& t) {
    using Self = Hospital2_alert_sound;
    t.field("sound_value", &Self::sound_value)
        .method("Alert_Activate_Sound", &Self::Alert_Activate_Sound)
        .method("Alert_Deactivate_Sound", &Self::Alert_Deactivate_Sound);
}

void Hospital2_alert_sound::start() {
    // An object without an audio source is left alone. A volume stored later is not picked up
    // here.
    if (auto* source = object().get_component<engine::AudioSource>())
        source->set_volume(world().prefs().get_float(SoundHandler::SOUND_VALUE_KEY, SoundHandler::DEFAULT_SOUND_VALUE));
}

WS_REGISTER_COMPONENT(Hospital2_alert_sound)

}  // namespace game

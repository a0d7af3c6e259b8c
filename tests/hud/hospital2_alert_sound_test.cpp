// The room alerts' audio source plays at the stored effects volume.
#include <gtest/gtest.h>

#include "engine/audio_source.h"
#include "engine/object.h"
#include "engine/world.h"
#include "hud/hospital2_alert_sound.h"
#include "shell/sound_handler.h"

namespace game {
namespace {

// A stored volume of 0 must stay silent and not be taken for a missing one. The default applies
// only when nothing has been stored.
TEST(Hospital2AlertSound, StartsAtTheStoredEffectsVolume) {
    struct Case {
        bool stored;
        float value;
        float expected;
    };
    for (const Case& c : {Case{true, 0.25f, 0.25f}, Case{true, 0.0f, 0.0f}, Case{false, 0, SoundHandler::DEFAULT_SOUND_VALUE}}) {
        engine::World world;
        // Each case has its own world and settings in memory, so no stored value carries over to
        // the next.
        world.set_prefs(engine::SettingsStore::in_memory());
        if (c.stored) world.prefs().set_float(SoundHandler::SOUND_VALUE_KEY, c.value);
        engine::Object* alert = world.create_object("alert_sound");
        auto* source = alert->add_component<engine::AudioSource>();
        alert->add_component<Hospital2_alert_sound>();
        // The step lets the component start, with the setting already in place.
        world.step(1.0 / 60);
        EXPECT_FLOAT_EQ(source->volume(), c.expected) << c.stored << " " << c.value;
    }
}

}  // namespace
}  // namespace game

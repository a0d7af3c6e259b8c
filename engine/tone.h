// Tones made from a clip's name, for sounds that have no file: an effect is a short blip, a
// music a gentle four-note phrase that loops. The same name always gives the same tone and
// different names sound different, so a missing sound is still told apart by ear.
#pragma once

#include <string>
#include <vector>

namespace engine {

// Mono samples in -1..1 at `rate` per second.
std::vector<float> make_tone(const std::string& clip, bool music, int rate);

}  // namespace engine

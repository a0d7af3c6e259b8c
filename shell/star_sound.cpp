/*
 * Makes one star visible and raises the matching flag on SoundHandler for each of three callable
 * events. No sound is played here: the bus does that in its own update, when the flag's turn
 * comes.
 */
#include "shell/star_sound.h"

#include "engine/object.h"
#include "engine/world.h"
#include "shell/sound_handler.h"

namespace game {

namespace {
constexpr const char* STARS_OBJECT = "level_comp_stars";
}  // namespace

void star_sound::declare(engine::TypeBuilder<star_sound>& t) {
    t.method("play_star_sound1", &star_sound::play_star_sound1)
        .method("play_star_sound2", &star_sound::play_star_sound2)
        .method("play_star_sound3", &star_sound::play_star_sound3);
}

// `flag` refers to a slot of SoundHandler::effect_flags, so the write below reaches the bus
// directly.
void star_sound::show_star(const char* child, bool& flag) {
    // A missing panel or star skips the picture; the sound is still asked for.
    if (auto* stars = world().find(STARS_OBJECT))
        if (auto* star = stars->find_child(child)) star->set_active(true);
    flag = true;
}

void star_sound::play_star_sound1() { show_star("level_star1", SoundHandler::islevel_pmp_star1); }
void star_sound::play_star_sound2() { show_star("level_star2", SoundHandler::islevel_pmp_star2); }
void star_sound::play_star_sound3() { show_star("level_star3", SoundHandler::islevel_pmp_star3); }

WS_REGISTER_COMPONENT(star_sound)

}  // namespace game

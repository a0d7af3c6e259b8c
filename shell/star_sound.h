// star_sound: the result panel's star animation events. Each shows one star of
// "level_comp_stars" and asks the sound bus for its rising star sound.
#pragma once

#include "engine/component.h"

namespace game {

class star_sound : public engine::Component {
    WS_COMPONENT(star_sound)
public:
    static void declare(engine::TypeBuilder<star_sound>& t);

    void play_star_sound1();
    void play_star_sound2();
    void play_star_sound3();

private:
    void show_star(const char* child, bool& flag);
};

}  // namespace game

// Hospital2_alert_sound: the audio source of the second hospital's room alerts ("alert_sound").
// It plays at the player's effects volume; the alert clips' sound hooks need nothing of it.
#pragma once

#include "engine/component.h"

namespace game {

class Hospital2_alert_sound : public engine::Component {
    WS_COMPONENT(Hospital2_alert_sound)
public:
    float sound_value = 0;  // kept for the scene; the stored volume is what counts

    static void declare(engine::TypeBuilder<Hospital2_alert_sound>& t);

    void start() override;
    // Hooks of the alert animations.
    void Alert_Activate_Sound() {}
    void Alert_Deactivate_Sound() {}
};

}  // namespace game

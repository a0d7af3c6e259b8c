// Hospital2_wave_movement: the monitor trace of the ECHO panel. Two strip images scroll toward
// `target1` while any nerve cleaning runs, and a strip that reaches it starts again at
// `target2`, so the two images follow each other in an endless trace.
#pragma once

#include "engine/component.h"
#include "engine/object_ref.h"
#include "engine/types.h"

namespace game {

class Hospital2_wave_movement : public engine::Component {
    WS_COMPONENT(Hospital2_wave_movement)
public:
    // Nerve cleanings running, for every strip.
    static inline int movement_count = 0;

    engine::ObjectRef base1, base2;
    engine::Vec3 target1{}, target2{};
    float translate = 80;  // local units per second

    static void declare(engine::TypeBuilder<Hospital2_wave_movement>& t);

    void start() override;
    void update() override;

private:
    void scroll(engine::Object* strip, float step);
};

}  // namespace game

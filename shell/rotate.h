// Rotate: turns its object about the vertical axis at a steady rate.
#pragma once

#include "engine/component.h"
#include "engine/object.h"

namespace game {

class Rotate : public engine::Component {
    WS_COMPONENT(Rotate)
public:
    static void declare(engine::TypeBuilder<Rotate>&) {}
    static constexpr float DEGREES_PER_SECOND = 100.0f;

    engine::Vec3 angle{};

    void start() override;
    void update() override;
};

}  // namespace game

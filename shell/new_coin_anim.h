// newCoinAnim: a coin that flies to "targetPos" and disappears when it gets there.
#pragma once

#include "engine/component.h"
#include "engine/object_ref.h"

namespace game {

class newCoinAnim : public engine::Component {
    WS_COMPONENT(newCoinAnim)
public:
    static void declare(engine::TypeBuilder<newCoinAnim>& t) { t.field("isCoinMove", &newCoinAnim::isCoinMove); }
    static constexpr float COIN_SPEED = 12.0f;
    static constexpr const char* TARGET_PATH = "targetPos";

    engine::ObjectRef target;
    bool isCoinMove = false;

    void start() override;
    void update() override;
};

}  // namespace game

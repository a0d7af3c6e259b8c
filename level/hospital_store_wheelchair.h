// Hospital_Store_wheelchair: the wheelchair standing in the first hospital's store, shown from
// level FIRST_LEVEL_SHOWN on and hidden before it, as the level scene starts.
#pragma once

#include "engine/component.h"
#include "engine/object_ref.h"

namespace game {

class Hospital_Store_wheelchair : public engine::Component {
    WS_COMPONENT(Hospital_Store_wheelchair)
public:
    static constexpr int FIRST_LEVEL_SHOWN = 25;

    engine::ObjectRef WheelChair;

    static void declare(engine::TypeBuilder<Hospital_Store_wheelchair>& t) {
        t.field("WheelChair", &Hospital_Store_wheelchair::WheelChair);
    }

    void start() override;
};

}  // namespace game

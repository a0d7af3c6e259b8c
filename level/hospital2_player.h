// Hospital2_player: the second hospital's play-state record, on the nurse's object "Player" (see
// PlayStateCore for what both hospitals' records share). Its own rules: the nurse picture's
// sorting order follows the layer it starts on ("Default" or "Recep_wall1"), every pose shows
// the cart, and the first level's tutorial holds the patients back until its step lets them
// come.
#pragma once

#include <optional>
#include <string>

#include "level/hospital2_customer_manager.h"
#include "level/play_state_core.h"

namespace game {

class Hospital2_player final : public PlayStateCore<Hospital2PlayStateTraits> {
    WS_COMPONENT(Hospital2_player)
public:
    // Sorting orders of the nurse picture on the "Recep_wall1" layer.
    static constexpr int FRONT_ORDER_RECEP_WALL = -4300;
    static constexpr int BACK_ORDER_RECEP_WALL = -4200;

    std::string p_img_layer_name;  // the nurse picture's layer when the scene starts

    static void declare(engine::TypeBuilder<Hospital2_player>& t);

protected:
    void read_picture_layer() override;
    void begin_level() override;
    void draw_vehicle(const Pose& pose) override;
    std::optional<int> picture_order(bool back) const override;
    void tutorial_room_selection() override;
};

}  // namespace game

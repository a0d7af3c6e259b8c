// Hospital2_buy_rooms_script: the purchase of a room of the second hospital on its upgrade screen
// (the spots "room12", "room17" and "room16"); see RoomPurchase.
#pragma once

#include "progression/room_purchase.h"

namespace game {

class Hospital2_buy_rooms_script : public RoomPurchase {
    WS_COMPONENT(Hospital2_buy_rooms_script)
public:
    Hospital2_buy_rooms_script() : RoomPurchase(UpgradeTraits::hospital2()) {}
    static void declare(engine::TypeBuilder<Hospital2_buy_rooms_script>& t) { t.inherit<RoomPurchase>(); }
};

}  // namespace game

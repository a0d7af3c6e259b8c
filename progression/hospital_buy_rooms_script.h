// Hospital_buy_rooms_script: the purchase of a room of the first hospital on its upgrade screen
// (the spots "room14", "room18", "room19" and "room16"); see RoomPurchase.
#pragma once

#include "progression/room_purchase.h"

namespace game {

class Hospital_buy_rooms_script : public RoomPurchase {
    WS_COMPONENT(Hospital_buy_rooms_script)
public:
    Hospital_buy_rooms_script() : RoomPurchase(UpgradeTraits::hospital()) {}
    static void declare(engine::TypeBuilder<Hospital_buy_rooms_script>& t) { t.inherit<RoomPurchase>(); }
};

}  // namespace game

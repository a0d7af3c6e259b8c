// Hospital2_roompurchase_language: the purchase prompt texts of the second hospital's rooms
// 12, 16 and 17 (see RoomPurchaseLanguage).
#pragma once

#include "progression/room_purchase_language.h"

namespace game {

class Hospital2_roompurchase_language : public RoomPurchaseLanguage {
    WS_COMPONENT(Hospital2_roompurchase_language)
public:
    Hospital2_roompurchase_language();
    static void declare(engine::TypeBuilder<Hospital2_roompurchase_language>& t) { t.inherit<RoomPurchaseLanguage>(); }
};

}  // namespace game

// Hospital_roompurchase_language: the purchase prompt texts of the first hospital's rooms 14,
// 16, 18 and 19 (see RoomPurchaseLanguage).
#pragma once

#include "progression/room_purchase_language.h"

namespace game {

class Hospital_roompurchase_language : public RoomPurchaseLanguage {
    WS_COMPONENT(Hospital_roompurchase_language)
public:
    Hospital_roompurchase_language();
    static void declare(engine::TypeBuilder<Hospital_roompurchase_language>& t) { t.inherit<RoomPurchaseLanguage>(); }
};

}  // namespace game

/*
 * Supplies the prompt texts of three rooms as a constant table and hands it to the base class.
 */
#include "progression/hospital2_roompurchase_language.h"

#include <array>

namespace game {

namespace {

// Each entry pairs a room number with nine texts: English, French, German, Spanish, Italian,
// Portuguese, Russian, Japanese and Korean. Position is the only mark of a text's language, so a
// changed entry must keep this order.
constexpr std::array<RoomPurchaseLanguage::RoomTexts, 3> ROOMS = {{
    {12,
     {"you need to buy ECG Room", "vous devez acheter ECG Room", "Sie müssen EKG-Raum kaufen",
      "necesitas comprar una habitación ECG", "è necessario acquistare la sala ECG", "você precisa comprar o ECG Room",
      "вам нужно купить ЭКГ-комнату", "あなたはECGルームを購入する必要があります", "ECG 룸을 구입해야합니다."}},
    {16,
     {"you need to buy Ambulatory Room", "vous devez acheter une chambre ambulatoire",
      "Sie müssen ambulante Zimmer kaufen", "necesitas comprar Habitación Ambulatoria",
      "è necessario acquistare la stanza dell'ambulatorio", "você precisa comprar Ambulatory Room",
      "вам нужно купить амбулаторную комнату", "あなたは外来室を購入する必要があります", "외래 방을 구입해야합니다."}},
    {17,
     {"you need to buy Cardiology Room", "vous devez acheter une salle de cardiologie",
      "Sie müssen Kardiologie Zimmer kaufen", "necesitas comprar una habitación de Cardiología",
      "è necessario acquistare la stanza di cardiologia", "você precisa comprar Cardiology Room",
      "вам нужно купить комнату для кардиологии", "あなたは心臓病室を購入する必要があります",
      "Cardiology Room을 구입해야합니다."}},
}};

}  // namespace

// ROOMS has static storage, so it outlives the component even if the base keeps only a view of it.
Hospital2_roompurchase_language::Hospital2_roompurchase_language() : RoomPurchaseLanguage(ROOMS) {}

WS_REGISTER_COMPONENT(Hospital2_roompurchase_language)

}  // namespace game

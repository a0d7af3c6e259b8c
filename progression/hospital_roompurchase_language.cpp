/*
 * Supplies the room descriptions that RoomPurchaseLanguage searches when it fills a purchase
 * prompt. The constructor hands the table to the base class, which later picks a row by room
 * number and a text by the stored language.
 */
#include "progression/hospital_roompurchase_language.h"

#include <array>

namespace game {

namespace {

// The nine texts of a row run English, French, German, Spanish, Italian, Portuguese, Russian,
// Japanese, Korean, the same order as the headings in RoomPurchaseLanguage. Rows are matched by
// room number, so their own order is free.
constexpr std::array<RoomPurchaseLanguage::RoomTexts, 4> ROOMS = {{
    {14,
     {"you need to buy Nephrology Room", "vous devez acheter une chambre de néphrologie",
      "Sie müssen Nephrologie Zimmer kaufen", "necesitas comprar Sala de Nefrología",
      "è necessario acquistare la stanza di nefrologia", "você precisa comprar o quarto de Nefrologia",
      "вам нужно купить Nephrology Room", "あなたは腎臓病室を購入する必要があります", "너는 신장학 방을 사야 해."}},
    {16,
     {"you need to buy Cardiology Room", "vous devez acheter une salle de cardiologie",
      "Sie müssen kardiologischen Raum kaufen", "necesitas comprar una sala de cardiología",
      "è necessario acquistare la stanza di cardiologia", "você precisa comprar quarto de cardiologia",
      "вам нужно купить комнату для кардиологии", "あなたは心臓病室を購入する必要があります", "심장학 룸을 사야 해."}},
    {18,
     {"you need to buy Neurology Room", "vous devez acheter une salle de neurologie",
      "Sie müssen Neurologie Zimmer kaufen", "tienes que comprar Habitación Neurología",
      "è necessario acquistare Neurology Room", "você precisa comprar o quarto de neurologia",
      "вам нужно купить Неврологический кабинет", "あなたは神経学室を購入する必要があります", "신경과 방을 사야 해."}},
    {19,
     {"you need to buy X-Ray Room", "vous devez acheter une salle de radiographie", "Sie müssen X-Ray Room kaufen",
      "necesitas comprar habitación de rayos X", "è necessario acquistare X-Ray Room",
      "você precisa comprar um quarto de raio X", "вам нужно купить рентгеновский кабинет",
      "あなたはX線ルームを購入する必要があります", "너 X-Ray 방을 사야 해."}},
}};

}  // namespace

// The base class keeps a span, not a copy, so the table must have static storage.
Hospital_roompurchase_language::Hospital_roompurchase_language() : RoomPurchaseLanguage(ROOMS) {}

WS_REGISTER_COMPONENT(Hospital_roompurchase_language)

}  // namespace game

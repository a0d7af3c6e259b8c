/*
 * Writes a room prompt's heading and description in the stored language, once at start and again
 * whenever Language_set is called.
 */
#include "progression/room_purchase_language.h"

#include "engine/world.h"
#include "progression/upgrade_scene_bits.h"
#include "shell/tarvex_engine.h"

namespace game {

namespace {

constexpr Languages::Texts HEADINGS = {"Buy", "Acheter", "Kaufen", "Comprar", "Acquistare", "Comprar", "купить", "購入",
                                       "사다"};

}  // namespace

void RoomPurchaseLanguage::declare(engine::TypeBuilder<RoomPurchaseLanguage>& t) {
    t.field("Room_no", &RoomPurchaseLanguage::Room_no)
        .field("title", &RoomPurchaseLanguage::title)
        .field("dec", &RoomPurchaseLanguage::dec)
        .method("Language_set", &RoomPurchaseLanguage::Language_set);
}

void RoomPurchaseLanguage::Language_set() {
    const std::string language = world().prefs().get_string(LANGUAGE_SELECT_KEY);
    const auto heading = Languages::text_for(HEADINGS, language);
    // An unknown language stops here, before either label is touched, so heading and description
    // never end up in different languages.
    if (!heading) return;
    upgrade_bits::set_text(title, *heading);
    for (const RoomTexts& room : m_rooms) {
        // Room_no 16 takes the text of the row numbered 16; without such a row the description
        // label keeps its text.
        if (room.room_no == Room_no) upgrade_bits::set_text(dec.get(), Languages::text_for(room.description, language));
    }
}

}  // namespace game

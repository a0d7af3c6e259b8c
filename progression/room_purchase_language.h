// RoomPurchaseLanguage: the texts of a room's purchase prompt in the stored language: the
// heading ("Buy") into `title` and the room's description, chosen by `Room_no`, into `dec`.
// A language outside the nine, or a room number the hospital does not sell, leaves the
// scene's texts. Hospital2_roompurchase_language and Hospital_roompurchase_language hold
// their hospital's descriptions.
#pragma once

#include <span>

#include "engine/component.h"
#include "engine/object.h"
#include "shell/languages.h"

namespace game {

class RoomPurchaseLanguage : public engine::Component {
public:
    struct RoomTexts {
        int room_no = 0;
        Languages::Texts description;
    };

    static void declare(engine::TypeBuilder<RoomPurchaseLanguage>& t);

    // Set by the scene.
    int Room_no = 0;
    engine::ObjectRef title;  // the heading's label
    engine::ObjectRef dec;    // the description's label

    void start() override { Language_set(); }
    void Language_set();

protected:
    explicit RoomPurchaseLanguage(std::span<const RoomTexts> rooms) : m_rooms(rooms) {}

private:
    std::span<const RoomTexts> m_rooms;
};

}  // namespace game

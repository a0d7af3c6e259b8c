// RoomPurchase: a room sold on the upgrade screen. It sits on the tappable child of the room's
// for-sale object (named after the room, "room12") and offers the room, once the upgrade
// screen has marked it offered and the level has reached `RoomBuy_at_Level`, with the
// purchase prompt "UI Root/" + room + "Purchase" in place of the briefing. A tap on the
// for-sale object or the prompt's buy button pays `amount` coins, marks the room bought and
// shows the room's upgrade item; with too few coins the shop window opens on its coin page.
//
// Hospital2_buy_rooms_script and Hospital_buy_rooms_script give it their hospital's keys; the
// first hospital's level-5 tutorial points at the buy button.
#pragma once

#include "engine/component.h"
#include "engine/object.h"
#include "progression/upgrade_traits.h"

namespace game {

class UpgradeScreen;

class RoomPurchase : public engine::Component {
public:
    static void declare(engine::TypeBuilder<RoomPurchase>& t);

    // Set by the scene.
    int amount = 10;           // the price in coins
    int counter_no = 0;        // the room's upgrade slot: "all_counters/counter" + counter_no
    int RoomBuy_at_Level = 0;  // the first level at which the prompt shows

    // Found at start.
    engine::ObjectRef parent;                // the for-sale object
    engine::ObjectRef Room_Purchase_Prompt;  // "UI Root/" + its name + "Purchase"
    engine::CompRef<UpgradeScreen> updrade_ui;

    void start() override;
    void on_tap() override;
    void Room_Buy_Btn();

    engine::Routine level_tut();

    static constexpr engine::Seconds TUTORIAL_POINTER = 0.6;

protected:
    explicit RoomPurchase(const UpgradeTraits& traits) : m_traits(&traits) {}

private:
    // False when the coins were short (the shop window opens instead).
    bool buy(bool refresh_items);
    bool room_tutorial() const;

    const UpgradeTraits* m_traits;
};

}  // namespace game

// The second hospital's cart panel in the level scene: the panel by cart level, the redraw of
// the slots and the nurse's cart pictures, and giving a carried item back by tapping its slot.
#include "level/hospital2_cart_slider.h"

#include <gtest/gtest.h>

#include "engine/sprite.h"
#include "hospital2_stations_fixture.h"
#include "shell/sound_handler.h"

namespace game::testing {
namespace {

// Plays the nurse's side of the cart: items go in through pick() or carry(), come out through
// tap_slot(), and the outcome is read back as lists of picture names. The player's cart_items,
// item_index_no and Player_cart_health describe one cart between them and have to change together.
// The panel draws from that state when reset_items_slider() runs, so a test that edits the cart by
// hand must call it before looking at pictures. A scene has to be loaded before any helper that
// reaches the panel or the player is used.
class CartPanelScene : public Hospital2StationsScene {
protected:
    static constexpr const char* PANEL = "UI Root/player_cart_panel";

    Hospital2_cart_slider& panel() { return *station(PANEL).get_component<Hospital2_cart_slider>(); }
    // Tells a slot that the panel in use does not have, "(none)", from one that is there but
    // empty, "".
    static std::string picture(const engine::ObjectRef& holder) {
        if (!holder) return "(none)";
        return holder->get_component<engine::Sprite>()->picture();
    }
    // A missing object also counts as not shown, so a false result does not prove that the object
    // exists.
    static bool shown(const engine::ObjectRef& o) { return o && o->active_self(); }
    // Gives five entries whatever the cart level; with three slots the last two read "(none)".
    std::vector<std::string> slot_pictures() {
        Hospital2_cart_slider& p = panel();
        return {picture(p.cart_item1), picture(p.cart_item2), picture(p.cart_item3), picture(p.cart_item4),
                picture(p.cart_item5)};
    }
    // The nurse's own cart pictures are separate from the panel's slots: with a three-slot panel
    // there are still five of them, and the unused ones read "" rather than "(none)".
    std::vector<std::string> cart_pictures() {
        std::vector<std::string> out;
        for (const auto& img : panel().player_cart_img) out.push_back(picture(img));
        return out;
    }
    // The nurse picks a serving of counter `n` into her cart, as her walker does.
    void pick(int n) {
        // Takes the serving from the station as well as filling the cart. Picture indexes count
        // from 0, so counter 5 gives "Food5" with index 4.
        take_serving(n);
        carry("Food" + std::to_string(n), n - 1);
    }
    // Fills the cart without touching a station, which lets a test carry things no counter serves.
    // The two lists get one entry each, so position i in both means the same item.
    void carry(const std::string& item, int picture_index) {
        player().cart_items.push_back(item);
        player().item_index_no.push_back(picture_index);
        player().Player_cart_health += 1;
        panel().reset_items_slider();
    }
    // A tap on slot `slot` of the panel in use.
    void tap_slot(int slot) {
        // Goes through the panel in use, for example "UI
        // Root/player_cart_panel/cart_panel1/cart_item2", as the panels have slots of their own.
        tap(std::string(PANEL) + "/" + panel().player_cart_panel->name() + "/cart_item" + std::to_string(slot));
    }
};

TEST_F(CartPanelScene, TheCartLevelShowsThreeFourOrFiveSlots) {
    struct Case {
        int level;  // 0: no stored level
        const char* panel;
        int slots;
    };
    for (const Case& c : {Case{0, "cart_panel1", 3}, Case{1, "cart_panel1", 3}, Case{2, "cart_panel2", 4},
                          Case{3, "cart_panel3", 5}}) {
        // The panel is chosen while the scene loads, so each case needs a new world with its level
        // stored before load_with_levels().
        fresh_world();
        if (c.level) world->prefs().set_int(Hospital2_player::PLAYER_UPGRADE_KEY, c.level);
        load_with_levels();
        SCOPED_TRACE(std::string("cart level ") + std::to_string(c.level));
        Hospital2_cart_slider& p = panel();
        ASSERT_TRUE(p.player_cart_panel);
        EXPECT_EQ(p.player_cart_panel->name(), c.panel);
        for (const char* name : {"cart_panel1", "cart_panel2", "cart_panel3"})
            EXPECT_EQ(station(PANEL).find_child(name)->active_self(), std::string(name) == c.panel) << name;
        const engine::ObjectRef* items[] = {&p.cart_item1, &p.cart_item2, &p.cart_item3, &p.cart_item4, &p.cart_item5};
        const engine::ObjectRef* bases[] = {&p.base1, &p.base2, &p.base3, &p.base4, &p.base5};
        const engine::ObjectRef* crosses[] = {&p.cross1, &p.cross2, &p.cross3, &p.cross4, &p.cross5};
        for (int i = 0; i < 5; ++i) {
            // Slots beyond the cart's size must be unset references, not merely hidden objects; at
            // level 2 that is slot 5 alone.
            EXPECT_EQ(static_cast<bool>(*items[i]), i < c.slots) << "slot " << i + 1;
            if (i >= c.slots) continue;
            // Checks that the slot belongs to the chosen panel and not to the slot of the same
            // number in another one.
            EXPECT_EQ((*items[i])->parent(), p.player_cart_panel.get());
            EXPECT_EQ(picture(*items[i]), "");
            EXPECT_FALSE(shown(*bases[i]));
            EXPECT_FALSE(shown(*crosses[i]));
        }
    }
}

TEST_F(CartPanelScene, CarriedItemsFillTheSlotsAndTheCartPicturesInOrder) {
    world->prefs().set_int(Hospital2_player::PLAYER_UPGRADE_KEY, 3);
    load_with_levels();
    pick(1);
    carry("Food11", 5);   // a medicine picture index: no give-back cross
    // Index 23 is not below 6, so this item fills slot 3 and its base but gets no cross.
    carry("Food111", 23);
    EXPECT_EQ(slot_pictures(), (std::vector<std::string>{"1", "11", "111", "", ""}));
    EXPECT_EQ(cart_pictures(), (std::vector<std::string>{"1", "11", "111", "", ""}));
    Hospital2_cart_slider& p = panel();
    EXPECT_TRUE(shown(p.base1) && shown(p.base2) && shown(p.base3));
    EXPECT_FALSE(shown(p.base4) || shown(p.base5));
    EXPECT_TRUE(shown(p.cross1));
    EXPECT_TRUE(shown(p.cross2));  // index 5 is below 6
    EXPECT_FALSE(shown(p.cross3));

    // An empty cart clears everything again.
    player().cart_items.clear();
    // The lists and the count are emptied together, and the redraw is asked for by hand because no
    // tap or pick does it here.
    player().item_index_no.clear();
    player().Player_cart_health = 0;
    p.reset_items_slider();
    EXPECT_EQ(slot_pictures(), (std::vector<std::string>{"", "", "", "", ""}));
    EXPECT_EQ(cart_pictures(), (std::vector<std::string>{"", "", "", "", ""}));
    EXPECT_FALSE(shown(p.base1) || shown(p.cross1));
}

TEST_F(CartPanelScene, GivingBackSlotTwoOfThreeShiftsSlotThreeUpAndRestocksItsStation) {
    load_with_levels({{2, 2}});
    pick(1);
    pick(2);
    pick(5);
    ASSERT_EQ(counter(2).health, 5);
    ASSERT_EQ(shown_servings(2), 5);
    // Cleared so that finding it true below can come from the tap alone.
    SoundHandler::is_Remove_item = false;

    tap_slot(2);
    // The cart held Food1, Food2, Food5 with indexes 0, 1, 4. Taking out position two of both
    // lists leaves 0 and 4; dropping it from one list alone would pair Food5 with the wrong
    // picture.
    EXPECT_EQ(player().cart_items, (std::vector<std::string>{"Food1", "Food5"}));
    EXPECT_EQ(player().item_index_no, (std::vector<int>{0, 4}));
    EXPECT_EQ(player().Player_cart_health, 2);
    EXPECT_EQ(slot_pictures(), (std::vector<std::string>{"1", "5", "", "(none)", "(none)"}));
    EXPECT_EQ(cart_pictures(), (std::vector<std::string>{"1", "5", "", "", ""}));
    EXPECT_FALSE(shown(panel().base3));
    EXPECT_EQ(counter(2).health, 6);
    EXPECT_EQ(shown_servings(2), 6);
    EXPECT_TRUE(SoundHandler::is_Remove_item);

    // An empty slot gives nothing back.
    SoundHandler::is_Remove_item = false;
    // Two items are left, so slot 3 exists but is empty: the tap must change neither the count nor
    // the sound flag.
    tap_slot(3);
    EXPECT_EQ(player().Player_cart_health, 2);
    EXPECT_FALSE(SoundHandler::is_Remove_item);
}

TEST_F(CartPanelScene, MachineItemsAndItemsWithoutAStationOnlyLeaveTheCart) {
    load_with_levels();
    take_serving(4);
    carry("Food4", 3);  // the coffee machine refills itself
    carry("Food3", 2);  // so does the microwave
    carry("lugg12", 6); // no station of that name
    // Slot 1 is tapped three times because the remaining items move up after each one, so the taps
    // give back Food4, Food3 and lugg12 in turn.
    for (int slot : {1, 1, 1}) tap_slot(slot);
    EXPECT_TRUE(player().cart_items.empty());
    EXPECT_EQ(player().Player_cart_health, 0);
    // The machine stays empty although its item came back. Counter 3 had nothing taken from it and
    // keeps its 1 instead of rising to 2.
    EXPECT_EQ(counter(4).health, 0);
    EXPECT_EQ(shown_servings(4), 0);
    EXPECT_EQ(counter(3).health, 1);
    EXPECT_EQ(slot_pictures(), (std::vector<std::string>{"", "", "", "(none)", "(none)"}));
}

TEST_F(CartPanelScene, TakingBackALuggagePieceRemovesItFromTheCart) {
    load_with_levels();
    pick(1);
    carry("lugg12", 6);
    // The number is matched against the item's name, so 12 means "lugg12"; 16 matches nothing in
    // the cart and leaves it as it was.
    panel().reset_lagguage_ingame(16);  // not carried: nothing
    EXPECT_EQ(player().Player_cart_health, 2);
    panel().reset_lagguage_ingame(12);
    EXPECT_EQ(player().cart_items, std::vector<std::string>{"Food1"});
    EXPECT_EQ(player().item_index_no, std::vector<int>{0});
    EXPECT_EQ(player().Player_cart_health, 1);
    EXPECT_EQ(slot_pictures(), (std::vector<std::string>{"1", "", "", "(none)", "(none)"}));
}

}  // namespace
}  // namespace game::testing

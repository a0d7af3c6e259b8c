// The doctor's cart panel: putting a slot's medicine back on its shelf, which shelf group takes
// it, and what the panel shows when it first starts after he fetched unseen.
#include "staff/hospital2_doctor_cart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "doctor_interior_fixture.h"

namespace game::testing {
namespace {

using DoctorCart = DoctorInterior;

// Taps the slot's own component directly, without input handling. Slots count from 1, and the slot
// must exist, as the lookup is not checked.
void tap_slot(engine::Object* inside, int slot) {
    inside->find_child("Doctor_cart_panel/cart_item" + std::to_string(slot))->get_component<Hospital2_Doctor_cart_press>()->on_tap();
}

// Puts back the second slot first and then the first, so the earlier slot must keep its picture
// while the later one empties. carry() leaves the shelves at STOCK, so a medicine put back shows
// as STOCK + 1: the shelf may go above its starting stock.
TEST_F(DoctorCart, ASlotPutBackReturnsTheMedicineToTheShelfOfItsNumber) {
    carry({"Food11", "Food12"});
    EXPECT_EQ(slot_picture(1), "pill 11");
    EXPECT_EQ(slot_picture(2), "pill 12");
    // Whatever he is doing: here he walks.
    tap("30");
    ASSERT_TRUE(walker->isStartMoving);

    tap_slot(inside, 2);
    EXPECT_TRUE(SoundHandler::is_Remove_item);
    EXPECT_EQ(shelf("12")->health, STOCK + 1);
    EXPECT_EQ(stock_digit("12"), std::to_string(STOCK + 1));
    EXPECT_EQ(shelf("11")->health, STOCK);
    // The item list, the index list and Doctor_cart_health describe the same cart and must shrink
    // together; one left behind would make the panel show a slot that holds nothing.
    EXPECT_EQ(doctor->cart_items, std::vector<std::string>{"Food11"});
    EXPECT_EQ(doctor->item_index_no, std::vector<int>{0});
    EXPECT_EQ(doctor->Doctor_cart_health, 1);
    EXPECT_EQ(slot_picture(1), "pill 11");
    EXPECT_EQ(slot_picture(2), "");
    EXPECT_FALSE(shown("Doctor_cart_panel/cart_item2/base2"));

    tap_slot(inside, 1);
    EXPECT_EQ(shelf("11")->health, STOCK + 1);
    EXPECT_TRUE(doctor->cart_items.empty());
    EXPECT_EQ(slot_picture(1), "");
    EXPECT_FALSE(shown("Doctor_cart_panel/cart_item1/base1"));
    EXPECT_FALSE(shown("Doctor_cart_panel/cart_item1/Cross"));

    // An empty slot does nothing.
    SoundHandler::is_Remove_item = false;
    // The flag is cleared first, so a tap that wrongly acted on an empty slot would show up in the
    // sound as well as in the stock.
    tap_slot(inside, 1);
    tap_slot(inside, 2);
    EXPECT_FALSE(SoundHandler::is_Remove_item);
    EXPECT_EQ(shelf("11")->health, STOCK + 1);
    EXPECT_EQ(doctor->Doctor_cart_health, 0);
}

// Both groups have a shelf 13, so the number alone does not decide; the stored level does, or
// failing that the group on show. For level 3 there is no upgrade_3, and the medicine goes to the
// shown upgrade_2.
TEST_F(DoctorCart, ThePutBackGoesToTheShelvesTheRoomShows) {
    struct Case {
        const char* stored_level;  // nullptr: none stored
        const char* group_shown;
        const char* group_taking;
    };
    for (const Case& c : {Case{"1", "upgrade_1", "upgrade_1"}, Case{"2", "upgrade_2", "upgrade_2"},
                          // A level with no shelf group of its own, or none stored: the shelves on show.
                          Case{"3", "upgrade_2", "upgrade_2"}, Case{nullptr, "upgrade_1", "upgrade_1"}}) {
        SCOPED_TRACE(c.stored_level ? c.stored_level : "none");
        fresh_world();
        if (c.stored_level)
            world->prefs().set_int("Hospital2room11_medicine_upgrade", std::stoi(c.stored_level));
        else
            world->prefs().delete_key("Hospital2room11_medicine_upgrade");
        for (const char* g : {"upgrade_1", "upgrade_2"}) inside->find_child(g)->set_active(std::string(g) == c.group_shown);
        carry({"Food13"});
        tap_slot(inside, 1);
        // Reads the stock from the group named in the path, shown or hidden. The cast is unchecked
        // and relies on the component found under that name being a DoctorNeighbour.
        const auto health = [&](const char* group) {
            return static_cast<DoctorNeighbour*>(station(std::string(group) + "/13")->get_component("Hospital2_medicine"))->health;
        };
        EXPECT_EQ(health(c.group_taking), STOCK + 1);
        // The other group must stay at STOCK, or the medicine would have been put back twice.
        EXPECT_EQ(health(std::string(c.group_taking) == "upgrade_1" ? "upgrade_2" : "upgrade_1"), STOCK);
        EXPECT_TRUE(doctor->cart_items.empty());
    }
}

// Renaming the shelf makes the search by name fail. The cart must then stay as it was, since
// emptying the slot would lose the medicine.
TEST_F(DoctorCart, WithNoShelfToTakeItTheMedicineStaysInTheCart) {
    carry({"Food13"});
    inside->find_child("upgrade_1/13")->set_name("13 gone");
    tap_slot(inside, 1);
    EXPECT_EQ(doctor->cart_items, std::vector<std::string>{"Food13"});
    EXPECT_EQ(doctor->Doctor_cart_health, 1);
    EXPECT_EQ(slot_picture(1), "pill 13");
}

// Writes the three cart fields by hand, with -1 as the index of an item that has no picture. The
// slot's base still shows, because the slot is taken even though its picture is blank.
TEST_F(DoctorCart, AnItemWithoutAPictureLeavesItsSlotBlank) {
    doctor->cart_items = {"Food99"};
    doctor->item_index_no = {-1};
    doctor->Doctor_cart_health = 1;
    cart->reset_items_slider();
    EXPECT_EQ(slot_picture(1), "");
    EXPECT_TRUE(shown("Doctor_cart_panel/cart_item1/base1"));
}

// The flag is set in the constructor, which the test framework runs before SetUp().
class DoctorCartOpenedLate : public DoctorInterior {
protected:
    DoctorCartOpenedLate() { start_closed = true; }
};

// One stop is written straight into the doctor's lists: the name "11" in two of them and its
// position 40 in the third, which have to agree. He fetches while the panel has not started, so
// its first picture has to come from cart_items and not from an update it received.
TEST_F(DoctorCartOpenedLate, ThePanelsFirstStartShowsWhatHeFetchedUnseen) {
    doctor->Food_counter_filling_list = {"11"};
    doctor->Food_counter_name_list = {"11"};
    doctor->destination_pos_list = {40};
    holder->click_on_item();
    walk_until_still();
    ASSERT_EQ(doctor->cart_items, std::vector<std::string>{"Food11"});
    open_interior();
    world->step(DT);  // the panel starts
    EXPECT_EQ(slot_picture(1), "pill 11");
    EXPECT_TRUE(shown("Doctor_cart_panel/cart_item1/base1"));
    EXPECT_FALSE(shown("Doctor_cart_panel/cart_item2/base2"));
}

}  // namespace
}  // namespace game::testing

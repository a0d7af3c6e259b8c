// The first hospital's cart panel: the panel by the first hospital's cart level, what a slot tap
// gives back (and what it refuses), the level-1 tutorial step of the cart, and luggage taken
// back from the cart.
#include "level/hospital_cart_slider.h"

#include <gtest/gtest.h>

#include "hospital_cart_counters_scene.h"
#include "level/hospital_customer_manager.h"
#include "shell/sound_handler.h"

namespace game::testing {
namespace {

using Strings = std::vector<std::string>;

// Taps and pickups go in through the scene, and the tests then compare the cart's lists in
// play_state() with the pictures in the panel's slots. The helpers look the panel up again on each
// call, so they stay valid when a test builds a fresh world and loads it; they need load() to have
// run first.
class HospitalCartPanel : public HospitalCartCountersScene {
protected:
    Hospital_cart_slider& panel() { return *object(PANEL).get_component<Hospital_cart_slider>(); }
    // Tells two empty results apart: "" is a slot that exists but shows no picture, "(none)" is a
    // slot the panel does not have. A level-1 cart gives "(none)" for slots 4 and 5, a level-2
    // cart only for slot 5.
    static std::string picture(const engine::ObjectRef& holder) {
        return holder ? holder->get_component<engine::Sprite>()->picture() : "(none)";
    }
    Strings slot_pictures() {
        Hospital_cart_slider& p = panel();
        return {picture(p.cart_item1), picture(p.cart_item2), picture(p.cart_item3), picture(p.cart_item4),
                picture(p.cart_item5)};
    }
    // Slots count from 1. The path uses the name of the panel chosen at load, so the same call
    // works for each cart level.
    void tap_slot(int slot) {
        tap(std::string(PANEL) + "/" + panel().player_cart_panel->name() + "/cart_item" + std::to_string(slot));
    }
    std::vector<bool> spawn_requests() {
        return world->find("customer_manager")->get_component<Hospital_customer_manager>()->isGenerateCustomer;
    }
};

TEST_F(HospitalCartPanel, TheFirstHospitalsCartLevelChoosesThePanel) {
    struct Case {
        int level;
        const char* panel;
    };
    for (const Case& c : {Case{1, "cart_panel1"}, Case{2, "cart_panel2"}, Case{3, "cart_panel3"}}) {
        SCOPED_TRACE(c.panel);
        fresh_world();
        // Both levels are stored before load(). The other key gets 3, 2 and 1, so reading the
        // wrong key would show the wrong panel in the first and third cases; in the second both
        // keys hold 2.
        world->prefs().set_int(CART_LEVEL_KEY, c.level);
        // The second hospital's cart level is not this panel's.
        world->prefs().set_int("Hospital2player_upgrade", 4 - c.level);
        load();
        EXPECT_EQ(panel().player_cart_panel->name(), c.panel);
        // Checks the two other panels as well, so exactly one of the three may be visible.
        for (const char* name : {"cart_panel1", "cart_panel2", "cart_panel3"})
            EXPECT_EQ(shown(std::string(PANEL) + "/" + name), std::string(name) == c.panel) << name;
    }
}

TEST_F(HospitalCartPanel, ASlotTapGivesBackStockToEveryCounterButTheSoupAndTheNewspapers) {
    struct Case {
        int counter;
        bool restocked;
    };
    // Food2 is not a case of its own because it already fills the first slot in each one.
    for (const Case c : {Case{1, true}, Case{3, true}, Case{4, false}, Case{5, false}}) {
        SCOPED_TRACE("Food" + std::to_string(c.counter));
        fresh_world();
        world->prefs().set_int(CART_LEVEL_KEY, 2);
        load();
        // Food2 takes slot 1 and the picked item slot 2, so the tap below also shows that the item
        // in front stays. Its index is 1, the counter number less one.
        carry("Food2", 1);
        pick(c.counter);
        // Read after the pick, when the serving has already left the counter, so a restocking
        // give-back must show exactly one more.
        const int health = counter(c.counter).health;
        const int servings = shown_servings(c.counter);

        tap_slot(2);
        EXPECT_EQ(play_state().cart_items, Strings{"Food2"});
        EXPECT_EQ(play_state().item_index_no, std::vector<int>{1});
        EXPECT_EQ(play_state().Player_cart_health, 1);
        EXPECT_EQ(slot_pictures(), (Strings{"2", "", "", "", "(none)"}));
        // The item leaves the cart in all four cases; only the stock differs. For Food4 and Food5
        // the serving is gone and both numbers stay as they were.
        EXPECT_EQ(counter(c.counter).health, health + (c.restocked ? 1 : 0));
        EXPECT_EQ(shown_servings(c.counter), servings + (c.restocked ? 1 : 0));
        EXPECT_FALSE(SoundHandler::is_Remove_item) << "the first hospital's give-back is silent";
    }
}

TEST_F(HospitalCartPanel, GarbageAndLuggageStayInTheCartAndLaterItemsKeepTheirSlots) {
    load();
    carry("garbage", 7);
    carry("lugg11", 8);
    pick(1);
    // Both taps are refused, so Food1 must still be in slot 3 and the cart still count three
    // items.
    for (int slot : {1, 2}) tap_slot(slot);
    EXPECT_EQ(play_state().cart_items, (Strings{"garbage", "lugg11", "Food1"}));
    EXPECT_EQ(play_state().Player_cart_health, 3);
    EXPECT_EQ(slot_pictures(), (Strings{"garbage", "lugg11", "1", "(none)", "(none)"}));

    // A luggage piece is known by its picture, whatever the cart calls it.
    tap_slot(3);
    EXPECT_EQ(play_state().cart_items, (Strings{"garbage", "lugg11"}));
    EXPECT_EQ(counter(1).health, 3);  // level 1's three servings, all back
}

TEST_F(HospitalCartPanel, DuringTheCartStepOfTheFirstLevelAnySlotTapResumesTimeAndAsksForAPatient) {
    struct Case {
        const char* what;
        bool tutorial;
        bool step_shown;
        bool ends_step;
    };
    // Only the first row has both the tutorial and its step on screen. The other two drop one
    // condition each, and there the tap must change nothing.
    for (const Case c : {Case{"step shown", true, true, true}, Case{"step hidden", true, false, false},
                         Case{"no tutorial", false, true, false}}) {
        SCOPED_TRACE(c.what);
        fresh_world();
        if (c.tutorial) set_first_level_tutorial();
        load();
        // Set after load(), since the step is an object of the loaded scene, while the tutorial
        // flags go in before it.
        object("tutorial/tut_itemcart_Panel").set_active(c.step_shown);
        world->time().time_scale = 0;

        tap_slot(1);  // an empty slot: nothing goes back, the step ends all the same
        EXPECT_EQ(world->time().time_scale, c.ends_step ? 1.0f : 0.0f);
        EXPECT_EQ(shown("tutorial/tut_itemcart_Panel"), c.step_shown && !c.ends_step);
        // One true entry is one request for a patient; an empty list means that none was made.
        EXPECT_EQ(spawn_requests(), c.ends_step ? std::vector<bool>{true} : std::vector<bool>{});
    }
}

TEST_F(HospitalCartPanel, TakingBackLuggageHidesItsCarpetPieceAndTakesItOutOfTheCartWhenCarried) {
    load();
    object("trolly_on_carpet/lugg12").set_active(true);
    // The luggage goes between two food items, so taking it out has to close a gap: indexes 1, 8,
    // 0 become 1, 0, and Food1 moves from slot 3 to slot 2.
    pick(2);
    carry("lugg11", 8);
    pick(1);

    panel().reset_lagguage_ingame(12);  // not carried: only its carpet piece goes
    EXPECT_FALSE(shown("trolly_on_carpet/lugg12"));
    EXPECT_EQ(play_state().Player_cart_health, 3);

    panel().reset_lagguage_ingame(11);
    EXPECT_FALSE(shown("trolly_on_carpet/lugg11"));
    EXPECT_EQ(play_state().cart_items, (Strings{"Food2", "Food1"}));
    EXPECT_EQ(play_state().item_index_no, (std::vector<int>{1, 0}));
    EXPECT_EQ(play_state().Player_cart_health, 2);
    EXPECT_EQ(slot_pictures(), (Strings{"2", "1", "", "(none)", "(none)"}));
    const auto& cart = panel().player_cart_img;
    // The cart the player pushes has pictures of its own, which must move up together with the
    // panel's slots.
    EXPECT_EQ((Strings{picture(cart[0]), picture(cart[1]), picture(cart[2])}), (Strings{"2", "1", ""}));
}

}  // namespace
}  // namespace game::testing

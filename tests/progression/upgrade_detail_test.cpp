// The upgrade items as the player meets them on the real upgrade screens: the slot each reads
// from its name, the tick and the flash at the top, the prompts a tap opens with their kind
// texts, pictures and stars, the marker's colour against the wallet, the first hospital's
// clamp, a countdown taken from the timer keeper, and the completion of a step.
#include "upgrade_scene_fixture.h"

#include "engine/particles.h"
#include "progression/hospital2_dec_upgrade.h"

namespace game::testing {
namespace {

// Holds the set-up shared by the tests of single items. An item takes its levels, language and
// countdown from stored state as the screen opens, so a test writes those first and calls
// open_idle last. Tests that need a room still on offer, or the first hospital, call open
// themselves.
class UpgradeItemTest : public UpgradeSceneFixture {
protected:
    // The screen at `level` with every room bought, briefing closed, so that items take taps.
    void open_idle(int level, int coins = 5000) {
        // The wallet is filled before the screen opens, so the first colouring of the markers
        // already compares prices with these coins.
        given_coins(coins);
        // A room left unbought at its offer level would put its purchase panel ahead of the
        // briefing, and the items would not be free for taps after close_briefing.
        for (const char* room : {"room12", "room16", "room17"}) prefs().set_int(std::string("Hospital2") + room + "_buy", 1);
        open(STORE2, level);
        close_briefing();
    }
    // Returns the picture now on bar k of the slot's marker. Tests compare it with a library
    // picture such as green_bar1 or yellow_bar1, so the colour is checked through the picture's
    // name.
    std::string marker_bar(int slot, int k) const {
        return picture(counter(slot) + "/upgrade_anim/New Sprite" + std::to_string(k));
    }
};

TEST_F(UpgradeItemTest, EachItemReadsItsSlotFromItsName) {
    open_idle(40);
    // One-digit and two-digit slots are both sampled: a reader that took just the last character
    // of "counter12" would give 2 and fail here.
    for (int slot : {1, 5, 7, 9, 12, 14}) {
        ASSERT_NE(item(slot), nullptr) << slot;
        EXPECT_EQ(item(slot)->counter_no, slot) << "counter" << slot;
    }
}

// Opening the screen is enough to create the level keys; no tap or purchase is made before the
// checks.
TEST_F(UpgradeItemTest, ANewPlayersItemsStartAtLevelOneWithTheirKeysWritten) {
    open_idle(1);
    for (const char* key : {"Hospital2Food5_upgrade", "Hospital2room1_upgrade", "Hospital2carpet_upgrade",
                            "Hospital2entry_floor_upgrade", "Hospital2reception_upgrade", "Hospital2sofa_upgrade",
                            "Hospital2player_upgrade", "Hospital2room1_medicine_upgrade"}) {
        // The key's presence is checked apart from its value, because a read with a fallback could
        // look right although nothing had been stored.
        EXPECT_TRUE(prefs().has_key(key)) << key;
        EXPECT_EQ(prefs().get_int(key), 1) << key;
    }
    EXPECT_EQ(item(6)->current_medi_upgrade, 1) << "a room item carries its medicine";
    EXPECT_EQ(item(10)->current_medi_upgrade, 0) << "other items have none";
    EXPECT_TRUE(shown(counter(5) + "/upgrade1"));
    EXPECT_FALSE(shown(counter(5) + "/upgrade2"));
    EXPECT_EQ(item(5)->upgrade_amount, 150) << "the price of the step from level 1";
}

// Level 3 is the top for slot 5, so the tick replaces the marker. The tap is still taken by the
// item, but it leads to the flash instead of a prompt and leaves isprompt false, so other items
// stay usable.
TEST_F(UpgradeItemTest, AnItemAtItsTopShowsTheTickAndATapFlashesForThreeSeconds) {
    prefs().set_int("Hospital2Food5_upgrade", 3);
    open_idle(10);
    EXPECT_TRUE(shown(counter(5) + "/tick"));
    EXPECT_FALSE(shown(counter(5) + "/upgrade_anim"));
    EXPECT_TRUE(shown(counter(5) + "/upgrade3"));

    // Comparing the result of tap with the counter shows that the counter itself took the tap, not
    // something drawn over it such as the tick.
    EXPECT_EQ(tap(counter(5)), find(counter(5)));
    for (const char* flash : {"/already_anim/anim1", "/already_anim/anim2"}) {
        EXPECT_TRUE(shown(counter(5) + flash));
        EXPECT_EQ(text(counter(5) + flash), "Already Upgraded");
    }
    EXPECT_FALSE(shown("UI Root/upgrade_prompt")) << "nothing opens";
    EXPECT_FALSE(screen()->isprompt);
    // The two runs bracket the three seconds: at 2.9 the flash is still up, and at 2.9 + 0.15 =
    // 3.05 it is gone. The margins leave room for the length of a simulation step.
    run(2.9);
    EXPECT_TRUE(shown(counter(5) + "/already_anim/anim1"));
    run(0.15);
    EXPECT_FALSE(shown(counter(5) + "/already_anim/anim1"));
    EXPECT_FALSE(shown(counter(5) + "/already_anim/anim2"));
}

TEST_F(UpgradeItemTest, TheFlashSpeaksTheStoredLanguage) {
    prefs().set_int("Hospital2Food5_upgrade", 3);
    prefs().set_string("language_select", "german");
    open_idle(10);
    tap(counter(5));
    EXPECT_EQ(text(counter(5) + "/already_anim/anim1"), "Bereits aktualisiert");
}

// A room item has two ladders, its own level and its medicine's, and is finished only when both
// are at the top. Here the room is at 3 and the medicine at 2, so the item keeps its marker,
// prices it by the medicine step and opens a prompt in which just the medicine half can be bought.
TEST_F(UpgradeItemTest, ARoomAtItsTopWithMedicineBelowTheTopOpensTheRoomPrompt) {
    prefs().set_int("Hospital2room1_upgrade", 3);
    prefs().set_int("Hospital2room1_medicine_upgrade", 2);
    open_idle(10, 3000);
    EXPECT_FALSE(shown(counter(6) + "/tick")) << "the medicine can still be bought";
    EXPECT_TRUE(shown(counter(6) + "/upgrade_anim"));
    EXPECT_EQ(marker_bar(6, 1), library("green_bar1")) << "3000 coins cover the medicine step of 2250";

    tap(counter(6));
    ASSERT_TRUE(shown("UI Root/room_prompt"));
    EXPECT_TRUE(screen()->isprompt);
    EXPECT_EQ(screen()->counter_name_pressed, "counter6");
    const std::string room = "UI Root/room_prompt/Panel/Room/";
    const std::string medicine = "UI Root/room_prompt/Panel/Medicine/";
    EXPECT_TRUE(shown(room + "full_upgrade"));
    EXPECT_FALSE(shown(room + "buy_btn"));
    EXPECT_EQ(text(room + "Room_level1"), "3");
    // The next-level label stops at the top, min(3 + 1, 3) = 3, while the second picture below is
    // still looked up one level on, as slot6_level4. Label and picture therefore follow different
    // rules at the top.
    EXPECT_EQ(text(room + "Room_level2"), "3") << "nothing follows level 3";
    EXPECT_EQ(picture(room + "img1"), library("slot6_level3"));
    EXPECT_EQ(picture(room + "img2"), library("slot6_level4"));
    EXPECT_TRUE(shown(medicine + "buy_btn"));
    EXPECT_FALSE(shown(medicine + "full_upgrade"));
    EXPECT_EQ(text(medicine + "buy_btn/upgrade_amount_label"), "2250");
    // The prompt keeps two prices on the screen object: local_upgrade_amount1 for the medicine
    // half and local_upgrade_amount for the room half. Mixing them up would charge one step at the
    // other's price.
    EXPECT_EQ(screen()->local_upgrade_amount1, 2250);
    EXPECT_EQ(picture(medicine + "img1"), library("slot15_level2")) << "room 1's medicine is slot 15";
    EXPECT_EQ(text(medicine + "Medicine_level1"), "2");
    EXPECT_EQ(text(medicine + "Medicine_level2"), "3");
    // Lit stars count the levels already reached: three of three for the room, two of three for
    // the medicine.
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(picture(room + "type3/star" + std::to_string(k)), library("star_on")) << k;
        EXPECT_EQ(picture(medicine + "type3/star" + std::to_string(k)), library(k <= 2 ? "star_on" : "star_off")) << k;
    }
    EXPECT_FALSE(shown(medicine + "arrow")) << "not opened from a notice";
    EXPECT_FALSE(tappable(counter(5))) << "item taps are off while the prompt is open";

    // Closing has two stages. isprompt falls at once, but the panel stays until PROMPT_CLOSE has
    // passed; the extra 0.05 seconds carries the run beyond that moment before the panel and the
    // item taps are checked.
    tap("UI Root/room_prompt/Panel/close_btn");
    EXPECT_FALSE(screen()->isprompt);
    run(UpgradeScreen::PROMPT_CLOSE + 0.05);
    EXPECT_FALSE(shown("UI Root/room_prompt"));
    EXPECT_TRUE(tappable(counter(5)));
}

// The room's own level is not stored beforehand, so it starts at 1 and its next step is entry 0 of
// the price list. Room 3 sits in slot 8, as room 1 sits in slot 6.
TEST_F(UpgradeItemTest, ARoomBelowItsTopOffersItsNextLevelAndItsMedicine) {
    prefs().set_int("Hospital2room3_medicine_upgrade", 1);
    open_idle(20);
    tap(counter(8));
    ASSERT_TRUE(shown("UI Root/room_prompt"));
    const std::string panel = "UI Root/room_prompt/Panel/";
    EXPECT_EQ(text(panel + "Room/buy_btn/upgrade_amount_label"), std::to_string(item(8)->upgrade_amount_arr[0]));
    EXPECT_EQ(screen()->local_upgrade_amount, item(8)->upgrade_amount_arr[0]);
    EXPECT_EQ(text(panel + "Medicine/buy_btn/upgrade_amount_label"), "4750");
    EXPECT_EQ(text(panel + "Room/up_text"), "Upgrade will give you extra 20 coins for each treatment.");
    EXPECT_EQ(text(panel + "Medicine/up_text"), "Upgrade will give you new medicine.");
}

// One row of the kind-text table: which item is tapped, under which stored language, and the exact
// sentence the prompt must then carry.
struct KindCase {
    int slot;
    int level;  // a level at which the item is on the screen
    const char* language;
    const char* expected;
};

// The fixture already brings in the test base class, so only the parameter interface is added;
// deriving from TestWithParam as well would bring that base in twice.
class KindTextTest : public UpgradeItemTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(KindTextTest, TheItemPromptTellsWhatTheStepGives) {
    const KindCase& c = GetParam();
    prefs().set_string("language_select", c.language);
    open_idle(c.level);
    tap(counter(c.slot));
    // A hidden prompt ends the case here, so a failed opening is not reported as a wrong text.
    ASSERT_TRUE(shown("UI Root/upgrade_prompt"));
    EXPECT_EQ(text("UI Root/upgrade_prompt/Panel/up_text"), c.expected);
    EXPECT_TRUE(screen()->isprompt);
    EXPECT_EQ(screen()->counter_name_pressed, "counter" + std::to_string(c.slot));
}

// The amount depends on the item, not on the language: slot 3 gains 6 places and slots 1 and 5
// gain 3, while slots 10 and 14 give 5 bonus coins. Slot 3 and slot 10 are repeated in French to
// show that the number is carried into the translated sentence.
INSTANTIATE_TEST_SUITE_P(Kinds, KindTextTest,
                         ::testing::Values(KindCase{3, 33, "english", "Upgrade will increase capacity by 6"},
                                           KindCase{1, 10, "english", "Upgrade will increase capacity by 3"},
                                           KindCase{5, 1, "english", "Upgrade will increase capacity by 3"},
                                           KindCase{10, 1, "english", "Upgrade will give you extra 5 coins as bonus."},
                                           KindCase{14, 1, "english", "Upgrade will give you extra 5 coins as bonus."},
                                           KindCase{3, 33, "france", "La mise à niveau augmentera la capacité de 6"},
                                           KindCase{10, 1, "france",
                                                    "La mise à niveau vous donnera 5 pièces supplémentaires en bonus."},
                                           // A value outside the nine keeps the label the scene carries.
                                           KindCase{10, 1, "klingon", "Upgrade will increase your profit by 25%"}));

// The row of stars is chosen by the item's top level, not by its current one: a top of 4 shows
// type4 and hides the shorter rows. With level 3 stored, three stars are lit and the fourth marks
// the step on sale.
TEST_F(UpgradeItemTest, AFourLevelItemAtLevelThreeOffersItsLastStep) {
    prefs().set_int("Hospital2entry_floor_upgrade", 3);
    open_idle(10);
    UpgradeDetail* floor = item(11);
    ASSERT_EQ(floor->max_upgrade, 4);
    tap(counter(11));
    const std::string panel = "UI Root/upgrade_prompt/Panel/";
    EXPECT_TRUE(shown(panel + "type4"));
    EXPECT_FALSE(shown(panel + "type3"));
    EXPECT_FALSE(shown(panel + "type2"));
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(picture(panel + "type4/star" + std::to_string(k)), library(k <= 3 ? "star_on" : "star_off")) << k;
    }
    EXPECT_EQ(picture(panel + "upgrade_img1"), library("slot11_level3"));
    EXPECT_EQ(picture(panel + "upgrade_img2"), library("slot11_level4"));
    EXPECT_EQ(text(panel + "Upgrade_Text1"), "3");
    EXPECT_EQ(text(panel + "Upgrade_Text2"), "4");
    // Prices are indexed by current level minus one, so the step from 3 to 4 reads entry 3 - 1 =
    // 2. The gems list uses the same index and must stay parallel to the coin list.
    EXPECT_EQ(text(panel + "buy_btn/upgrade_amount_label"), std::to_string(floor->upgrade_amount_arr[2]));
    EXPECT_EQ(screen()->local_upgrade_amount, floor->upgrade_amount_arr[2]);
    EXPECT_EQ(screen()->local_gems_amount, floor->gems_arr[2]);
}

TEST_F(UpgradeItemTest, ALevelOneItemShowsLevelsOneAndTwoWithOneStarLit) {
    open_idle(10);
    tap(counter(1));
    const std::string panel = "UI Root/upgrade_prompt/Panel/";
    EXPECT_TRUE(shown(panel + "type3"));
    EXPECT_EQ(picture(panel + "type3/star1"), library("star_on"));
    EXPECT_EQ(picture(panel + "type3/star2"), library("star_off"));
    EXPECT_EQ(picture(panel + "upgrade_img1"), library("slot1_level1"));
    EXPECT_EQ(picture(panel + "upgrade_img2"), library("slot1_level2"));
    EXPECT_EQ(text(panel + "Upgrade_Text1"), "1");
    EXPECT_EQ(text(panel + "Upgrade_Text2"), "2");
    // Another item is probed because the open prompt has to block the whole board, not just the
    // item it was opened from.
    EXPECT_FALSE(tappable(counter(5)));

    tap("UI Root/upgrade_prompt/Panel/close_btn");
    EXPECT_FALSE(screen()->isprompt);
    run(UpgradeScreen::PROMPT_CLOSE + 0.05);
    EXPECT_FALSE(shown("UI Root/upgrade_prompt"));
    EXPECT_TRUE(tappable(counter(5)));
}

// This test calls open instead of open_idle because room 12 must still be unbought: its purchase
// is what lowers the wallet.
TEST_F(UpgradeItemTest, TheMarkerTurnsYellowAsSoonAsTheWalletFallsBelowThePrice) {
    // Level 5 offers room 12; after paying for it the wallet drops under the cold drinks' price.
    const int food1_price = 250;
    const int food5_price = 150;
    // The room costs 1000, so 1200 - 1000 leaves 200, between the two item prices of 150 and 250.
    // One marker must change and the other must not.
    given_coins(1000 + 200);
    open(STORE2, 5);
    EXPECT_EQ(marker_bar(1, 1), library("green_bar1"));
    EXPECT_EQ(marker_bar(1, 4), library("green_bar4"));
    EXPECT_EQ(item(1)->upgrade_amount, food1_price);
    EXPECT_EQ(item(5)->upgrade_amount, food5_price);

    tap("UI Root/room12Purchase/Panel/Buy_Btn");
    EXPECT_EQ(prefs().get_int("Total_money"), 200);
    // Nothing is reopened and no time is run after the purchase, so the purchase itself has to
    // recolour the markers.
    EXPECT_EQ(marker_bar(1, 1), library("yellow_bar1")) << "200 is below 250";
    EXPECT_EQ(marker_bar(1, 4), library("yellow_bar4"));
    EXPECT_EQ(marker_bar(5, 1), library("green_bar1")) << "200 still covers 150";
}

// Checks the boundary: 150 coins against a price of 150 is green, and 149 is yellow.
TEST_F(UpgradeItemTest, TheWalletTestIsAtLeast) {
    given_coins(150);
    open(STORE2, 1);
    EXPECT_EQ(marker_bar(5, 1), library("green_bar1"));
    prefs().set_int("Total_money", 149);
    // Writing Total_money directly bypasses any purchase, so the markers are asked explicitly to
    // compare with the wallet again.
    screen()->set_counter_anim_up_true();
    EXPECT_EQ(marker_bar(5, 1), library("yellow_bar1"));
}

// The clamp reaches both copies of the level: the stored 5 is rewritten as 4, and the item's field
// holds 4 too.
TEST_F(UpgradeItemTest, TheFirstHospitalClampsAStoredLevelAboveTheTop) {
    given_coins(5000);
    prefs().set_int("HospitalFood1_upgrade", 5);
    open(STORE1, 20);
    UpgradeDetail* glucose = item(1);
    ASSERT_EQ(glucose->max_upgrade, 4);
    EXPECT_EQ(prefs().get_int("HospitalFood1_upgrade"), 4);
    EXPECT_EQ(glucose->current_upgrade, 4);
    EXPECT_TRUE(shown(counter(1) + "/upgrade4"));
    EXPECT_TRUE(shown(counter(1) + "/tick"));
    EXPECT_EQ(glucose->current_medi_upgrade, 0) << "the first hospital has no medicine levels";
}

// Unlike the first hospital, the stored 5 and the item's field are left alone; only the look is
// limited, min(5, 3) = 3. Code that indexes by current_upgrade must therefore allow for values
// above the top here.
TEST_F(UpgradeItemTest, TheSecondHospitalKeepsAStoredLevelAboveTheTopAndShowsTheTopLook) {
    given_coins(5000);
    prefs().set_int("Hospital2Food5_upgrade", 5);
    open(STORE2, 1);
    EXPECT_EQ(prefs().get_int("Hospital2Food5_upgrade"), 5);
    EXPECT_EQ(item(5)->current_upgrade, 5);
    EXPECT_TRUE(shown(counter(5) + "/upgrade3"));
    EXPECT_TRUE(shown(counter(5) + "/tick"));
}

TEST_F(UpgradeItemTest, ACountingItemOpensAsCountingFromTheKeeper) {
    // 125 seconds left on the newspapers' countdown when the screen opens.
    keeper2()->counter_timer_check[4] = true;
    keeper2()->get_previous_time[4] = 125;
    open_idle(1);
    UpgradeDetail* papers = item(5);
    EXPECT_TRUE(papers->timer_on);
    // 125 seconds split into 125 / 60 = 2 whole minutes and 5 seconds left over; the label pads
    // the seconds to two digits, giving "2:05".
    EXPECT_EQ(papers->min_remaining, 2);
    EXPECT_TRUE(shown(counter(5) + "/timer_on"));
    EXPECT_EQ(text(counter(5) + "/timer_on/timer_value"), "2:05");
    EXPECT_FALSE(shown(counter(5) + "/upgrade_anim")) << "no marker on a counting item";

    tap(counter(5));
    EXPECT_FALSE(shown("UI Root/upgrade_prompt")) << "a counting item is not offered again";
    EXPECT_FALSE(item(10)->timer_on) << "other items are not counting";
}

// Slot 6 is entry 5 of the keeper. Rooms open a different prompt from other items, so both prompts
// are checked to stay closed.
TEST_F(UpgradeItemTest, ACountingRoomIgnoresTaps) {
    keeper2()->counter_timer_check[5] = true;
    keeper2()->get_previous_time[5] = 30;
    open_idle(1);
    tap(counter(6));
    EXPECT_FALSE(shown("UI Root/room_prompt"));
    EXPECT_FALSE(shown("UI Root/upgrade_prompt"));
    EXPECT_FALSE(screen()->isprompt);
}

TEST_F(UpgradeItemTest, ACompletedStepIsStoredShownAndSparkles) {
    open_idle(1);
    UpgradeDetail* papers = item(5);
    // The level is set by hand in place of a finished countdown. set_updated_counter then stores
    // whatever the field holds and switches look and tick to match; it does not raise the level
    // itself.
    papers->current_upgrade = 3;
    papers->set_updated_counter();
    EXPECT_EQ(prefs().get_int("Hospital2Food5_upgrade"), 3);
    EXPECT_TRUE(shown(counter(5) + "/upgrade3"));
    EXPECT_FALSE(shown(counter(5) + "/upgrade1"));
    EXPECT_TRUE(shown(counter(5) + "/tick"));

    // The flag is static and outlives a single test, so it is cleared first; otherwise a value
    // left by an earlier test could satisfy the check.
    SoundHandler::isupgrade_item = false;
    papers->show_effect();
    EXPECT_TRUE(SoundHandler::isupgrade_item);
    EXPECT_TRUE(shown(counter(5) + "/upgrade_effect_particle"));
    // The sparkle is still there at 0.45 seconds and gone at 0.45 + 0.1 = 0.55, so it lasts about
    // half a second.
    run(0.45);
    EXPECT_TRUE(shown(counter(5) + "/upgrade_effect_particle"));
    run(0.1);
    EXPECT_FALSE(shown(counter(5) + "/upgrade_effect_particle"));

    UpgradeDetail* room = item(6);
    room->current_medi_upgrade = 2;
    room->set_updated_counter();
    EXPECT_EQ(prefs().get_int("Hospital2room1_medicine_upgrade"), 2) << "a room stores its medicine too";
}

// Needs no upgrade screen: a bare object with three look children is enough. Each stored level
// gets a world of its own, so preferences written in one round cannot reach the next.
TEST(DecorationLookTest, ADecorationShowsTheLookOfItsStoredLevel) {
    for (int stored : {0, 2, 3, 7}) {
        engine::World world;
        // Zero stands for a new player, for whom the key is left absent rather than stored as 0.
        if (stored > 0) world.prefs().set_int("Hospital2carpet_upgrade", stored);
        engine::Object* carpet = world.create_object("carpet");
        for (int k = 1; k <= 3; ++k) world.create_object("upgrade" + std::to_string(k), carpet);
        auto* look = carpet->add_component<Hospital2_dec_upgrade>();
        look->name = "carpet";
        look->max_upgrade = 3;
        // Name and top level are assigned before this first step, so they are in place when the
        // component runs.
        world.step(STEP);
        // A missing level counts as 1 and is written back. A level above the top shows the last
        // look but stays stored: 7 gives look 3 while the preference still reads 7.
        const int expected = stored == 0 ? 1 : std::min(stored, 3);
        EXPECT_EQ(world.prefs().get_int("Hospital2carpet_upgrade"), stored == 0 ? 1 : stored) << stored;
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(carpet->find_child("upgrade" + std::to_string(k))->active_self(), k == expected)
                << "stored " << stored << ", look " << k;
        }
    }
}

}  // namespace
}  // namespace game::testing

// Buying on the real upgrade screens: a timed step paid in coins and handed to the timer
// keeper, the finish-now dialog and its gem price, finishing for gems (with the second
// hospital's upgraded panel, at once in the first), the second hospital's room and medicine
// steps, and the shop window's pages when the wallet is short.
#include "timed_upgrade_fixture.h"

#include "engine/encodings.h"
#include "progression/upgrade_texts.h"

namespace game::testing {

WS_REGISTER_COMPONENT(ShopPagesProbe)

namespace {

constexpr const char* ITEM_PROMPT = "UI Root/upgrade_prompt";
constexpr const char* FINISH_NOW = "UI Root/finish_now_prompt";
constexpr const char* UPGRADED = "UI Root/upgraded_prompt";
constexpr const char* ROOM_PROMPT = "UI Root/room_prompt";

class UpgradePurchaseTest : public TimedUpgradeFixture {
protected:
    // The cast gives both branches of the conditional one common type, since the two keepers are
    // different classes. A scene name other than STORE2 gets the first hospital's keeper.
    TimerKeeper& keeper(const std::string& scene) {
        return scene == STORE2 ? static_cast<TimerKeeper&>(*keeper2()) : *keeper1();
    }
    void buy() { tap(std::string(ITEM_PROMPT) + "/Panel/buy_btn"); }
    // A countdown of slot N on the open screen, shown on the item after the keeper's tick.
    void counting_on_screen(const std::string& scene, int slot, int seconds_left) {
        // One second more than asked is seeded because the advance below lets the keeper take one
        // off: for 61 the countdown starts at 62 and the item then reads 1:01.
        counting(keeper(scene), slot, seconds_left + 1);
        advance(1.05);
    }
    void close_upgraded() { tap(std::string(UPGRADED) + "/Panel/close_btn"); }
};

// notification is the id that has to be scheduled once the step is bought: 100 plus the slot in
// the second hospital, 200 plus the slot in the first, so slot 6 there gives 206.
struct BuyCase {
    const char* scene;
    int slot;
    int notification;
};

class BuyTest : public UpgradePurchaseTest, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(BuyTest, ExactlyThePriceBuysTheStepAndStartsItsCountdown) {
    const BuyCase& c = GetParam();
    open_idle(c.scene, IDLE_LEVEL);
    UpgradeDetail* bought = item(c.slot);
    const int price = bought->upgrade_amount;
    // Despite its name, this field holds the length of the step in minutes; the keeper's countdown
    // is expected to be 60 times that in seconds.
    const int minutes = bought->gems_amount;
    // The wallet is set to just the price read from the item, so a balance of 0 afterwards proves
    // that the exact sum is enough and nothing else was charged.
    prefs().set_int("Total_money", price);
    tap(counter(c.slot));
    ASSERT_TRUE(shown(ITEM_PROMPT));
    // Cleared here so that the true checked further down can only come from the purchase.
    SoundHandler::isclose_prompt = false;

    buy();
    EXPECT_EQ(prefs().get_int("Total_money"), 0);
    EXPECT_EQ(text("UI Root/base_ui/money_bg/bg/money_label"), "0");
    EXPECT_TRUE(SoundHandler::isamount_transfer);
    TimerKeeper& k = keeper(c.scene);
    // Slots count from 1 and the keeper's arrays from 0, so slot 10 is read at index 9.
    EXPECT_TRUE(k.counter_timer_check[static_cast<std::size_t>(c.slot - 1)]);
    EXPECT_TRUE((*engine::decode_bool_array(prefs().get_string(std::string(k.traits().running_key))))[static_cast<std::size_t>(c.slot - 1)]);
    EXPECT_EQ(k.running_seconds(c.slot), minutes * 60);
    EXPECT_TRUE(scheduled(c.notification));
    EXPECT_TRUE(bought->timer_on);
    EXPECT_EQ(bought->min_remaining, minutes) << "the dialog's price follows the full step until the first tick";
    EXPECT_FALSE(shown(ITEM_PROMPT));
    EXPECT_FALSE(screen()->isprompt);
    EXPECT_TRUE(SoundHandler::isclose_prompt);
    EXPECT_FALSE(shown("UI Root/sprite_no_touch"));
    EXPECT_TRUE(tappable(counter(c.slot)));
    EXPECT_EQ(prefs().get_int(bought->traits().item_level_key(bought->counter_name)), 1) << "the level rises at the end";

    tap(counter(c.slot));
    EXPECT_TRUE(shown(FINISH_NOW)) << "a step that counts is not sold again";
    EXPECT_FALSE(shown(ITEM_PROMPT));
    frame();
    // The full countdown is still minutes * 60 seconds, so whole minutes plus one applies: a
    // 5-minute step would cost 6 gems.
    EXPECT_EQ(text("UI Root/finish_now_prompt/Panel/gems"), std::to_string(minutes + 1));

    // Just over a second lets the keeper tick once; a 5-minute step would then read 4:59.
    advance(1.05);
    EXPECT_TRUE(shown(counter(c.slot) + "/timer_on"));
    EXPECT_EQ(text(counter(c.slot) + "/timer_on/timer_value"), UpgradeTexts::minutes_seconds(minutes * 60 - 1));
}

INSTANTIATE_TEST_SUITE_P(Hospitals, BuyTest,
                         ::testing::Values(BuyCase{STORE2, 10, 110}, BuyCase{STORE2, 1, 101},
                                           BuyCase{STORE1, 6, 206}),  // a first-hospital room is timed
                         [](const auto& info) {
                             // The scene is compared as a std::string because comparing the two
                             // char pointers would test addresses instead of text.
                             return std::string(info.param.scene == std::string(STORE2) ? "second" : "first") +
                                    "_hospital_slot" + std::to_string(info.param.slot);
                         });

TEST_F(UpgradePurchaseTest, ACoinShortOpensTheCoinPageAndBuysNothing) {
    open_idle(STORE2, IDLE_LEVEL);
    const int price = item(10)->upgrade_amount;
    // One coin below the price is the largest wallet that must still be refused.
    prefs().set_int("Total_money", price - 1);
    tap(counter(10));
    buy();
    EXPECT_EQ(shop->coin_pages, 1);
    EXPECT_EQ(prefs().get_int("Total_money"), price - 1);
    EXPECT_FALSE(keeper2()->counter_timer_check[9]);
    EXPECT_FALSE(scheduled(110));
    EXPECT_TRUE(shown(ITEM_PROMPT)) << "the prompt stays for a second try";
}

TEST_F(UpgradePurchaseTest, AStepWithoutMinutesRunsThreeMinutes) {
    open_idle(STORE2, IDLE_LEVEL);
    // Index 0 is the step that leads from level 1 to 2. The item has already taken its values from
    // the arrays when the scene opened, so upgrade_amount_set is called again to make it pick up
    // the 0.
    item(10)->gems_arr[0] = 0;
    item(10)->upgrade_amount_set();
    tap(counter(10));
    buy();
    EXPECT_EQ(keeper2()->running_seconds(10), 180);
}

// Seconds shown on the dialog and the gems asked for them, by integer division: 59 / 60 + 1 = 1,
// 61 / 60 + 1 = 2, 270 / 60 + 1 = 5 and 600 / 60 + 1 = 11.
struct GemPriceCase {
    int seconds_left;
    int gems;
};

class GemPriceTest : public UpgradePurchaseTest, public ::testing::WithParamInterface<GemPriceCase> {};

TEST_P(GemPriceTest, FinishingNowCostsTheWholeMinutesLeftPlusOne) {
    const GemPriceCase& c = GetParam();
    open_idle(STORE2, IDLE_LEVEL);
    counting_on_screen(STORE2, 5, c.seconds_left);
    tap(counter(5));
    ASSERT_TRUE(shown(FINISH_NOW));
    EXPECT_TRUE(screen()->isprompt);
    // Slot 10 stands for the rest of the screen: other items must not take taps while the dialog
    // is open.
    EXPECT_FALSE(tappable(counter(10)));
    EXPECT_EQ(picture("UI Root/finish_now_prompt/Panel/counter_img"), library("slot5_level2"));
    frame();
    EXPECT_EQ(text("UI Root/finish_now_prompt/Panel/gems"), std::to_string(c.gems));
    EXPECT_EQ(text("UI Root/finish_now_prompt/Panel/time"), UpgradeTexts::minutes_seconds(c.seconds_left));
    advance(1.05);
    EXPECT_EQ(text("UI Root/finish_now_prompt/Panel/time"), UpgradeTexts::minutes_seconds(c.seconds_left - 1))
        << "the dialog follows the countdown";
}

INSTANTIATE_TEST_SUITE_P(Prices, GemPriceTest,
                         ::testing::Values(GemPriceCase{59, 1}, GemPriceCase{61, 2}, GemPriceCase{600, 11},
                                           GemPriceCase{270, 5}),
                         [](const auto& info) { return std::to_string(info.param.seconds_left) + "_seconds_left"; });

TEST_F(UpgradePurchaseTest, ExactlyThePriceInGemsFinishesTheStepAndThePanelConfirmsIt) {
    // The last two arguments are the coins and gems in the wallet. With 61 seconds left the price
    // is 61 / 60 + 1 = 2, so the 2 gems are spent to the last one.
    open_idle(STORE2, IDLE_LEVEL, 5000, 2);
    counting_on_screen(STORE2, 5, 61);
    tap(counter(5));
    tap("UI Root/finish_now_prompt/Panel/finish_btn");

    EXPECT_EQ(prefs().get_int("Total_gem"), 0);
    EXPECT_EQ(text("UI Root/base_ui/diamond_bg/bg/gem_label"), "0");
    // Finishing has to undo what the start of the step set up: the running flag in memory, its
    // stored copy, the scheduled notification and its Noti_105 entry.
    EXPECT_FALSE(keeper2()->counter_timer_check[4]);
    EXPECT_FALSE((*engine::decode_bool_array(prefs().get_string(Hospital2_store::TIMER_ON_KEY)))[4]);
    EXPECT_FALSE(scheduled(105));
    EXPECT_FALSE(prefs().has_key("Noti_105"));
    EXPECT_FALSE(shown(FINISH_NOW));
    EXPECT_FALSE(shown(counter(5) + "/timer_on"));
    EXPECT_EQ(text(counter(5) + "/timer_on/timer_value"), "0:00");
    EXPECT_EQ(item(5)->current_upgrade, 2);

    ASSERT_TRUE(shown(UPGRADED));
    EXPECT_EQ(text("UI Root/upgraded_prompt/Panel/up_text"), "Counter capacity has been upgraded.");
    EXPECT_EQ(picture("UI Root/upgraded_prompt/Panel/image"), library("slot5_level2"));
    EXPECT_TRUE(screen()->isprompt);
    EXPECT_FALSE(tappable(counter(10)));
    // Paid for, so kept even if the game closes with the panel open.
    EXPECT_EQ(prefs().get_int("Hospital2Food5_upgrade"), 2);
    EXPECT_EQ(keeper2()->upgrade_value[4], 2);
    EXPECT_TRUE(Hospital_SaveData::isSaveDataOnServer);
    EXPECT_TRUE(shown(counter(5) + "/upgrade1")) << "the new look waits for the panel";

    // Set to false after the purchase so that the true below is due to closing the panel.
    SoundHandler::isupgrade_item = false;
    close_upgraded();
    EXPECT_FALSE(shown(UPGRADED));
    EXPECT_TRUE(shown(counter(5) + "/upgrade2"));
    EXPECT_TRUE(SoundHandler::isupgrade_item);
    EXPECT_FALSE(screen()->isprompt);
    EXPECT_TRUE(tappable(counter(10)));

    // 62 seconds is longer than the 61 that were left, so a countdown that was still running would
    // end in this time and raise the level again.
    advance(62);
    EXPECT_EQ(prefs().get_int("Hospital2Food5_upgrade"), 2) << "the keeper does not raise a finished step again";
    EXPECT_EQ(item(5)->current_upgrade, 2);
}

TEST_F(UpgradePurchaseTest, AGemShortOpensTheGemPageAndFinishesNothing) {
    open_idle(STORE2, IDLE_LEVEL, 5000, 1);
    counting_on_screen(STORE2, 5, 61);
    tap(counter(5));
    tap("UI Root/finish_now_prompt/Panel/finish_btn");
    EXPECT_EQ(shop->gem_pages, 1);
    EXPECT_EQ(prefs().get_int("Total_gem"), 1);
    EXPECT_TRUE(keeper2()->counter_timer_check[4]);
    EXPECT_TRUE(shown(FINISH_NOW));
    EXPECT_EQ(item(5)->current_upgrade, 1);
    // The shop window covers the dialog until the player closes it.
    tap("UI Root/INAppHandler/In_appPrompt/Panel/cross");
    // Taps land on the frontmost collider, so the shop window needs time to go away before the
    // dialog beneath it can be reached.
    run(0.55);

    tap("UI Root/finish_now_prompt/Panel/close_btn");
    EXPECT_FALSE(shown(FINISH_NOW));
    EXPECT_FALSE(screen()->isprompt);
    EXPECT_TRUE(tappable(counter(10)));
    EXPECT_TRUE(keeper2()->counter_timer_check[4]) << "closing the dialog leaves the countdown running";
}

TEST_F(UpgradePurchaseTest, TheFirstHospitalFinishesForGemsAtOnce) {
    open_idle(STORE1, IDLE_LEVEL, 5000, 10);
    // 61 seconds cost 2 gems, which leaves 8 of the 10. Level, picture and tappable item are all
    // checked right after the finish tap, with no panel to close first.
    counting_on_screen(STORE1, 3, 61);
    tap(counter(3));
    ASSERT_TRUE(shown(FINISH_NOW));
    SoundHandler::isupgrade_item = false;
    tap("UI Root/finish_now_prompt/Panel/finish_btn");

    EXPECT_EQ(prefs().get_int("Total_gem"), 8);
    EXPECT_EQ(prefs().get_int("HospitalFood3_upgrade"), 2);
    EXPECT_EQ(keeper1()->upgrade_value[2], 2);
    EXPECT_FALSE(keeper1()->counter_timer_check[2]);
    EXPECT_FALSE(scheduled(203));
    EXPECT_TRUE(Hospital_SaveData::isSaveDataOnServer);
    EXPECT_TRUE(shown(counter(3) + "/upgrade2"));
    EXPECT_TRUE(SoundHandler::isupgrade_item);
    EXPECT_FALSE(shown(counter(3) + "/timer_on"));
    EXPECT_FALSE(shown(FINISH_NOW));
    EXPECT_TRUE(tappable(counter(3)));
}

TEST_F(UpgradePurchaseTest, ARoomsMedicineIsBoughtStepByStepUpToFull) {
    // The wallet holds the two medicine steps added up, 4750 + 9250 = 14000. The first purchase
    // leaves 9250, just enough for the second, which leaves 0.
    open_idle(STORE2, IDLE_LEVEL, 4750 + 9250);
    const std::string medicine = std::string(ROOM_PROMPT) + "/Panel/Medicine/";
    tap(counter(8));
    ASSERT_EQ(text(medicine + "buy_btn/upgrade_amount_label"), "4750");
    tap(medicine + "buy_btn");
    EXPECT_EQ(prefs().get_int("Total_money"), 9250);
    EXPECT_FALSE(shown(ROOM_PROMPT));
    ASSERT_TRUE(shown(UPGRADED));
    EXPECT_EQ(text("UI Root/upgraded_prompt/Panel/up_text"), "New medicine is available now.");
    EXPECT_EQ(picture("UI Root/upgraded_prompt/Panel/image"), library("slot17_level2"));
    EXPECT_EQ(prefs().get_int("Hospital2room3_medicine_upgrade"), 2);
    EXPECT_EQ(keeper2()->upgrade_value[16], 2) << "room 3's medicine is slot 17";
    EXPECT_EQ(prefs().get_int("Hospital2room3_upgrade"), 1);
    close_upgraded();

    tap(counter(8));
    ASSERT_EQ(text(medicine + "buy_btn/upgrade_amount_label"), "9250");
    tap(medicine + "buy_btn");
    EXPECT_EQ(prefs().get_int("Total_money"), 0);
    EXPECT_EQ(prefs().get_int("Hospital2room3_medicine_upgrade"), 3);
    close_upgraded();

    tap(counter(8));
    EXPECT_TRUE(shown(medicine + "full_upgrade"));
    EXPECT_FALSE(shown(medicine + "buy_btn"));
    // The buy button is hidden at the top level, so a tap can't reach it; the handler is called
    // directly with the button as its argument. The 20000 coins rule out a short wallet as the
    // reason for the refusal.
    prefs().set_int("Total_money", 20000);
    screen()->room_upgrade_yes(find(medicine + "buy_btn")->ref());
    EXPECT_EQ(prefs().get_int("Total_money"), 20000) << "a part at its top sells nothing";
    EXPECT_EQ(prefs().get_int("Hospital2room3_medicine_upgrade"), 3);
}

TEST_F(UpgradePurchaseTest, ARoomStepIsDoneAtOnceAndAShortWalletOpensTheCoinPage) {
    open_idle(STORE2, IDLE_LEVEL, 299);
    const std::string room = std::string(ROOM_PROMPT) + "/Panel/Room/";
    ASSERT_EQ(item(6)->upgrade_amount, 300);
    tap(counter(6));
    tap(room + "buy_btn");
    EXPECT_EQ(shop->coin_pages, 1);
    EXPECT_TRUE(shown(ROOM_PROMPT));
    EXPECT_EQ(prefs().get_int("Hospital2room1_upgrade"), 1);
    // The shop window covers the prompt until the player closes it.
    tap("UI Root/INAppHandler/In_appPrompt/Panel/cross");
    run(0.55);

    prefs().set_int("Total_money", 300);
    tap(room + "buy_btn");
    EXPECT_EQ(prefs().get_int("Total_money"), 0);
    EXPECT_EQ(prefs().get_int("Hospital2room1_upgrade"), 2);
    EXPECT_EQ(keeper2()->upgrade_value[5], 2);
    EXPECT_FALSE(keeper2()->counter_timer_check[5]) << "a room step has no countdown";
    EXPECT_EQ(text("UI Root/upgraded_prompt/Panel/up_text"), "Room has been upgraded.");
    EXPECT_EQ(picture("UI Root/upgraded_prompt/Panel/image"), library("slot6_level2"));
    close_upgraded();
    EXPECT_TRUE(shown(counter(6) + "/upgrade2"));
    // upgrade_amount_arr is indexed by level minus 1, so at level 2 the item takes entry 1.
    EXPECT_EQ(item(6)->upgrade_amount, item(6)->upgrade_amount_arr[1]) << "the next step is offered";
}

TEST_F(UpgradePurchaseTest, ARoomPromptOpenedFromANoticeLeavesNoticeModeWhenUsed) {
    open_idle(STORE2, IDLE_LEVEL);
    const std::string medicine = std::string(ROOM_PROMPT) + "/Panel/Medicine/";
    // Set by hand in place of arriving from a notice. It makes the prompt point at the medicine
    // with an arrow, and a purchase has to clear it, or the arrow would come back with the next
    // opening.
    screen()->is_medi_notify = true;
    tap(counter(6));
    EXPECT_TRUE(shown(medicine + "arrow"));
    tap(medicine + "buy_btn");
    EXPECT_FALSE(screen()->is_medi_notify);
    close_upgraded();
    tap(counter(6));
    EXPECT_FALSE(shown(medicine + "arrow")) << "the next opening is an ordinary one";
}

}  // namespace
}  // namespace game::testing

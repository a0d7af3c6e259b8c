// The upgrade screen as the player meets it on the real scenes: the rooms and food counters
// its level opens, the briefing, the top bar, tap blocking while a prompt is open, the room
// purchase, the first visit's tutorial, Play with its four captions, and the home button.
#include "upgrade_scene_fixture.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/button.h"
#include "progression/upgrade_texts.h"

namespace game::testing {

// Stands in for the shop window on "INAppHandler": remembers which page was asked for.
class ShopWindowProbe : public engine::Component {
    WS_COMPONENT(ShopWindowProbe)
public:
    // The shop is called by method name, so the probe has to declare the method under the name the
    // screen uses; a C++ member alone would not be found.
    static void declare(engine::TypeBuilder<ShopWindowProbe>& t) {
        t.method("moneyBuy_fn_call", &ShopWindowProbe::moneyBuy_fn_call);
    }
    void moneyBuy_fn_call() { ++coin_pages; }
    int coin_pages = 0;
};
WS_REGISTER_COMPONENT(ShopWindowProbe)

namespace {

class UpgradeScreenTest : public UpgradeSceneFixture {
protected:
    // Scenes the screen opens, built in code: how often each was opened.
    void count_scene_opens(const std::string& name) {
        // The callback runs on each load of the scene and takes the place of a scene file. It
        // captures the name by value because it is called after this function has returned, and
        // the fixture by pointer to reach the counts.
        world->register_scene(name, [this, name](engine::World&) { ++opened[name]; });
    }
    std::map<std::string, int> opened;
};

TEST(UpgradeTextsTest, SecondsReadAsMinutesAndTwoDigitSeconds) {
    // Seconds are padded to two digits (125 is 2 minutes and 5 seconds, read as 2:05), and a
    // negative count such as -4 reads as 0:00 instead of showing a minus sign.
    const std::vector<std::pair<int, const char*>> cases = {
        {65, "1:05"}, {600, "10:00"}, {150, "2:30"}, {125, "2:05"}, {59, "0:59"}, {0, "0:00"}, {-4, "0:00"}};
    for (const auto& [seconds, expected] : cases) EXPECT_EQ(UpgradeTexts::minutes_seconds(seconds), expected) << seconds;
}

struct SpotCase {
    int level;
    bool offered;
};

class RoomSpotTest : public UpgradeScreenTest, public ::testing::WithParamInterface<SpotCase> {};

TEST_P(RoomSpotTest, TheECGRoomIsOfferedFromLevelFive) {
    const SpotCase& c = GetParam();
    given_coins(5000);
    open(STORE2, c.level);
    EXPECT_EQ(prefs().get_int("Hospital2room12_ready_tobuy"), c.offered ? 1 : 0);
    EXPECT_EQ(prefs().get_int("Hospital2room17_ready_tobuy"), 0);
    EXPECT_EQ(prefs().get_int("Hospital2room16_ready_tobuy"), 0);
    // The spot and the offer are separate things: the spot stands in the scene whenever room 12 is
    // unbought, while the prompt and the ready_tobuy flag depend on the level. The item at counter
    // 7 takes the spot's place after the purchase.
    EXPECT_TRUE(shown("room12")) << "an unbought room shows its for-sale spot";
    EXPECT_FALSE(shown(counter(7))) << "and not its upgrade item";
    EXPECT_EQ(shown("UI Root/room12Purchase"), c.offered);
    EXPECT_FALSE(shown("UI Root/room17Purchase"));
    EXPECT_EQ(shown("UI Root/briefing"), !c.offered) << "the purchase prompt takes the briefing's place";
    EXPECT_EQ(screen()->isprompt, c.offered);
    if (c.offered) {
        EXPECT_EQ(text("UI Root/room12Purchase/Panel/Buy_Btn/Buy_text"), "1000");
        EXPECT_EQ(text("UI Root/room12Purchase/Panel/title"), "Buy");
        EXPECT_EQ(text("UI Root/room12Purchase/Panel/dec"), "you need to buy ECG Room");
    }
    EXPECT_FALSE(tappable(counter(5))) << "nothing is tappable before the briefing or prompt is done";
    EXPECT_FALSE(tappable("room12/buy_area"));
}

// 4 and 5 are the two sides of the limit; 14 shows that the offer stays up on later levels while
// the room is unbought.
INSTANTIATE_TEST_SUITE_P(Levels, RoomSpotTest, ::testing::Values(SpotCase{4, false}, SpotCase{5, true}, SpotCase{14, true}));

TEST_F(UpgradeScreenTest, BoughtRoomsShowTheirItemsAndNoSpots) {
    given_coins(5000);
    // Written before the scene opens, because its start decides from these flags whether an item
    // or a for-sale spot is shown.
    for (const char* room : {"room12", "room16", "room17"}) prefs().set_int(std::string("Hospital2") + room + "_buy", 1);
    open(STORE2, 40);
    for (int slot : {6, 7, 8, 9}) EXPECT_TRUE(shown(counter(slot))) << slot;
    for (const char* spot : {"room12", "room16", "room17"}) {
        EXPECT_FALSE(shown(spot)) << spot;
        EXPECT_FALSE(shown(std::string("UI Root/") + spot + "Purchase")) << spot;
    }
    EXPECT_TRUE(shown("UI Root/briefing"));
    EXPECT_EQ(item(9)->counter_no, 9);
}

TEST_F(UpgradeScreenTest, BuyingARoomWithExactlyItsPriceLeavesNoCoins) {
    given_coins(1000);
    open(STORE2, 5);
    // tap returns the object the touch landed on; comparing it with the button proves that nothing
    // in front of it caught the touch.
    EXPECT_EQ(tap("UI Root/room12Purchase/Panel/Buy_Btn"), find("UI Root/room12Purchase/Panel/Buy_Btn"));
    EXPECT_EQ(prefs().get_int("Total_money"), 0);
    EXPECT_EQ(prefs().get_int("Hospital2room12_buy"), 1);
    EXPECT_EQ(text("UI Root/base_ui/money_bg/bg/money_label"), "0");
    EXPECT_TRUE(shown(counter(7))) << "the bought room's item shows";
    // The item was inactive until the purchase, so its start has not run yet; it needs a frame
    // after being shown, and only then is counter_no set.
    frame();
    EXPECT_EQ(item(7)->counter_no, 7) << "and starts once shown";
    EXPECT_FALSE(shown("room12"));
    EXPECT_FALSE(shown("UI Root/room12Purchase"));
    EXPECT_TRUE(shown("UI Root/briefing")) << "the briefing comes back";
    EXPECT_TRUE(SoundHandler::isamount_transfer);

    close_briefing();
    EXPECT_TRUE(tappable(counter(7)));
}

TEST_F(UpgradeScreenTest, AReplayOfAnEarlierLevelSellsTheRoomByATapOnItsSpot) {
    // Room 12 was offered at level 5; level 3 replayed shows no prompt, but the spot sells.
    given_coins(1100);
    // Stands for the earlier visit at level 5, which leaves this flag in the settings. Without it
    // the spot would not take taps, as level 3 is too low to set it.
    prefs().set_int("Hospital2room12_ready_tobuy", 1);
    prefs().set_int("Hospitalnotification_3", 1);  // level 3's notice was seen on the first visit
    open(STORE2, 3);
    EXPECT_FALSE(shown("UI Root/room12Purchase"));
    EXPECT_TRUE(shown("UI Root/briefing"));
    close_briefing();
    ASSERT_TRUE(tappable("room12/buy_area"));
    tap("room12/buy_area");
    EXPECT_EQ(prefs().get_int("Hospital2room12_buy"), 1);
    EXPECT_EQ(prefs().get_int("Total_money"), 100);
    EXPECT_FALSE(shown("room12"));
    EXPECT_TRUE(shown(counter(7)));
}

TEST_F(UpgradeScreenTest, OneCoinShortOnlyOpensTheShopsCoinPage) {
    given_coins(999);
    open(STORE2, 5);
    // The probe can only be added now because INAppHandler comes with the scene, and it has to be
    // there before the tap that calls it.
    auto* shop = find("UI Root/INAppHandler")->add_component<ShopWindowProbe>();
    tap("UI Root/room12Purchase/Panel/Buy_Btn");
    EXPECT_EQ(shop->coin_pages, 1);
    EXPECT_EQ(prefs().get_int("Total_money"), 999);
    EXPECT_EQ(prefs().get_int("Hospital2room12_buy"), 0);
    EXPECT_TRUE(shown("UI Root/room12Purchase"));
    EXPECT_FALSE(shown(counter(7)));
}

TEST_F(UpgradeScreenTest, TheBriefingShowsTheLevelAboutToBePlayed) {
    given_coins(5000);
    open(STORE2, 1);
    EXPECT_EQ(text("UI Root/briefing/Panel/level_no"), "1");
    EXPECT_EQ(text("UI Root/briefing/Panel/target_value"), "30");
    EXPECT_EQ(text("UI Root/briefing/Panel/customer_value"), "3");
    EXPECT_EQ(text("UI Root/briefing/Panel/Time_value"), "2:30");
    EXPECT_EQ(text("UI Root/briefing/Panel/Target_text"), "Target :");

    // The level manager sits on the persistent Engine, so this pointer stays valid when the next
    // line loads the scene again. Level 1 is checked against fixed numbers, level 2 partly against
    // what the manager holds after loading.
    auto* manager = find("Engine")->get_component<Hospital2_level_manager>();
    open(STORE2, 2);
    EXPECT_EQ(text("UI Root/briefing/Panel/level_no"), "2");
    EXPECT_EQ(text("UI Root/briefing/Panel/Time_value"), "1:15");
    EXPECT_EQ(text("UI Root/briefing/Panel/target_value"), std::to_string(manager->level_target));
    EXPECT_EQ(text("UI Root/briefing/Panel/customer_value"), std::to_string(manager->total_customer));
}

TEST_F(UpgradeScreenTest, TheBriefingSpeaksTheStoredLanguage) {
    given_coins(5000);
    // given_coins fills in english only where no language is stored, so this replaces it; the
    // texts are set when the scene starts, which is why it comes before open.
    prefs().set_string("language_select", "german");
    open(STORE2, 2);
    const std::string panel = "UI Root/briefing/Panel/";
    EXPECT_EQ(text(panel + "Briefing_text"), "Anweisung");
    EXPECT_EQ(text(panel + "Target_text"), "Ziel :");
    EXPECT_EQ(text(panel + "customer_text"), "Patienten :");
    EXPECT_EQ(text(panel + "level_text"), "Ebene");
    EXPECT_EQ(text(panel + "Time_text"), "Zeit :");
    EXPECT_EQ(text("UI Root/base_ui/start_btn/Label"), "Spielen");
    EXPECT_EQ(text("play_loading/Label1"), "Krankenhaus wird geöffnet...");
}

TEST_F(UpgradeScreenTest, TheTopBarPopsInAndEnergyIsAlwaysFull) {
    given_coins(1234);
    prefs().set_int("Total_gem", 7);
    open(STORE2, 2);
    EXPECT_EQ(text("UI Root/base_ui/money_bg/bg/money_label"), "1234");
    EXPECT_EQ(text("UI Root/base_ui/diamond_bg/bg/gem_label"), "7");
    EXPECT_EQ(text("UI Root/base_ui/energy_bg/bg/energy_label"), "15/15");
    EXPECT_EQ(text("UI Root/base_ui/start_btn/Energy_Label"), "0");
    EXPECT_FALSE(shown("UI Root/base_ui/energy_bg/bg/buy_energy"));
    EXPECT_EQ(screen()->level_energy, 0);

    const std::vector<std::string> order = {"home_btn", "money_bg", "diamond_bg", "energy_bg"};
    // Pass n expects the first n entries shown and the others hidden, then waits one POP_IN_STEP:
    // nothing at 0, the home button alone at 1, all four at 4. Checking the hidden ones too is
    // what fixes the order.
    for (std::size_t shown_so_far = 0; shown_so_far <= order.size(); ++shown_so_far) {
        for (std::size_t i = 0; i < order.size(); ++i) {
            EXPECT_EQ(shown("UI Root/base_ui/" + order[i]), i < shown_so_far) << order[i] << " after " << shown_so_far;
        }
        run(UpgradeScreen::POP_IN_STEP);
    }
    EXPECT_FALSE(shown("UI Root/base_ui/start_btn")) << "Play waits for the briefing";
}

TEST_F(UpgradeScreenTest, ClosingTheBriefingShowsPlayAndLetsItemsBeTapped) {
    given_coins(5000);
    open(STORE2, 4);
    EXPECT_TRUE(shown("UI Root/sprite_no_touch"));
    EXPECT_FALSE(tappable(counter(5)));
    tap("UI Root/briefing/Panel/close");
    EXPECT_TRUE(SoundHandler::isclose_prompt);
    EXPECT_FALSE(shown("UI Root/sprite_no_touch"));
    // 0.25 s falls inside the 0.3 s animation and the further 0.1 s goes past it, at 0.35 s. The
    // no-touch sprite is gone from the start, but items stay blocked until the panel itself has
    // closed.
    run(0.25);
    EXPECT_TRUE(shown("UI Root/briefing")) << "its closing animation runs 0.3 s";
    EXPECT_FALSE(tappable(counter(5)));
    run(0.1);
    EXPECT_FALSE(shown("UI Root/briefing"));
    EXPECT_TRUE(shown("UI Root/base_ui/start_btn"));
    EXPECT_FALSE(screen()->isprompt);
    for (int slot : {1, 5, 6, 10, 11, 12, 13, 14}) EXPECT_TRUE(tappable(counter(slot))) << slot;
    EXPECT_FALSE(tappable("room12/buy_area")) << "room 12 is not offered before level 5";
}

struct FoodCase {
    int level;
    std::vector<int> shown_slots;
};

class FoodCounterTest : public UpgradeScreenTest, public ::testing::WithParamInterface<FoodCase> {};

TEST_P(FoodCounterTest, FoodCountersComeWithTheirLevels) {
    const FoodCase& c = GetParam();
    given_coins(5000);
    open(STORE2, c.level);
    for (int slot = 1; slot <= 5; ++slot) {
        const bool expected = std::find(c.shown_slots.begin(), c.shown_slots.end(), slot) != c.shown_slots.end();
        EXPECT_EQ(shown(counter(slot)), expected) << "level " << c.level << ", counter" << slot;
    }
    EXPECT_EQ(prefs().get_int("Hospital2food5_buy"), 1) << "the newspapers are always there";
}

// Rows sit at levels where the list changes: 3 and 4 for counter 1, 26 and 27 for counter 4, 32
// and 33 for counter 3. Counter 4 opens before counter 3, so the order of slots is not the order
// of levels.
INSTANTIATE_TEST_SUITE_P(Levels, FoodCounterTest,
                         ::testing::Values(FoodCase{1, {5}}, FoodCase{3, {5}}, FoodCase{4, {5, 1}}, FoodCase{13, {5, 1, 2}},
                                           FoodCase{26, {5, 1, 2}}, FoodCase{27, {5, 1, 2, 4}},
                                           FoodCase{32, {5, 1, 2, 4}}, FoodCase{33, {5, 1, 2, 4, 3}}));

TEST_F(UpgradeScreenTest, AFoodCounterOnceOpenedStaysOpenOnAReplay) {
    given_coins(5000);
    // Level 30 is past 27, where counter 4 opens, and stores its buy flag. Level 2 alone would
    // show just counter 5, so the flag is what keeps counter 4 up.
    open(STORE2, 30);
    open(STORE2, 2);
    EXPECT_TRUE(shown(counter(4)));
    EXPECT_EQ(prefs().get_int("Hospital2food4_buy"), 1);
}

TEST_F(UpgradeScreenTest, TheFirstVisitExplainsTheBriefingAndOffersOnlyPlay) {
    given_first_run();
    open(STORE2, 1);
    // This tap comes too early and has to be ignored; 0.4 + 0.25 s later the pointer is up and the
    // same tap closes the briefing.
    tap("UI Root/briefing/Panel/close");
    run(0.4);
    EXPECT_TRUE(shown("UI Root/briefing")) << "the close is ignored until the pointer shows";
    run(0.25);
    EXPECT_TRUE(shown("tutorial/tut_briefingStore"));
    EXPECT_EQ(text("tutorial/tut_briefingStore/call_out/Label"),
              "Here you will get the current level target. Try to treat patients within given time.");
    tap("UI Root/briefing/Panel/close");
    EXPECT_FALSE(shown("tutorial/tut_briefingStore"));
    run(UpgradeScreen::BRIEF_CLOSE + 0.05);
    EXPECT_FALSE(shown("UI Root/briefing"));
    EXPECT_TRUE(shown("tutorial/tut_welcomeStore"));
    EXPECT_TRUE(shown("UI Root/base_ui/start_btn"));
    // On an ordinary visit these items would take taps once the briefing is closed; during the
    // tutorial they stay blocked.
    for (int slot : {5, 6, 10, 14}) EXPECT_FALSE(tappable(counter(slot))) << slot;

    tap("UI Root/base_ui/start_btn");
    EXPECT_FALSE(shown("tutorial/tut_welcomeStore"));
    EXPECT_TRUE(screen()->isplay);
}

TEST_F(UpgradeScreenTest, PlayTwiceStartsTheLevelOnceAfterTheFourCaptions) {
    count_scene_opens("hospital2_gameplay");
    given_coins(5000);
    open(STORE2, 2);
    close_briefing();
    SoundHandler::isPlayClick = false;

    EXPECT_EQ(tap("UI Root/base_ui/start_btn"), find("UI Root/base_ui/start_btn"));
    // The second press below goes straight to the component, so it arrives even if the first one
    // has already hidden the button.
    EXPECT_TRUE(SoundHandler::isPlayClick);
    // A second press in the same moment, as a double tap would bring.
    find("UI Root/base_ui/start_btn")->get_component<engine::Button>()->press();
    EXPECT_FALSE(shown("UI Root/base_ui/start_btn"));
    EXPECT_TRUE(shown("play_loading/no_touch"));
    EXPECT_FALSE(tappable(counter(5)));

    struct Sample {
        double at;  // seconds after the press
        const char* caption;
    };
    double t = 0;
    for (const Sample& s : {Sample{0.05, "Label1"}, Sample{0.22, "Label2"}, Sample{0.37, "Label3"}, Sample{0.52, "Label4"}}) {
        while (t < s.at) {
            frame();
            t += STEP;
        }
        for (int k = 1; k <= 4; ++k) {
            const std::string caption = "Label" + std::to_string(k);
            EXPECT_EQ(shown("play_loading/" + caption), caption == s.caption) << caption << " at " << s.at;
        }
    }
    EXPECT_EQ(text("play_loading/Label1"), "Opening Hospital...");
    EXPECT_EQ(text("play_loading/Label4"), "Getting Ready...");
    // The 2 s limit keeps the loop from running for ever if the level never opens; the scene name
    // is checked right after it.
    while (world->scene_name() != "hospital2_gameplay" && t < 2.0) {
        frame();
        t += STEP;
    }
    EXPECT_EQ(world->scene_name(), "hospital2_gameplay");
    // With 60 frames a second this accepts about 0.63 to 0.70 s: 0.65 plus one frame, give or take
    // two.
    EXPECT_NEAR(t, 0.65 + STEP, 2 * STEP) << "the level opens about 0.65 s after the press";
    // Time for a second start to show up, as the second press would bring if it were not ignored;
    // the count would then be 2.
    run(2.0);
    EXPECT_EQ(opened["hospital2_gameplay"], 1);
    EXPECT_FALSE(loadingScript::loading_bar_anim) << "directly, not through the loading bar";
    EXPECT_EQ(prefs().get_int("Total_money"), 5000) << "a level costs nothing";
}

TEST_F(UpgradeScreenTest, TheHomeButtonOpensHomeAtOnce) {
    count_scene_opens("home");
    given_coins(5000);
    open(STORE2, 2);
    close_briefing();
    run(0.5);  // the top bar is in
    tap("UI Root/base_ui/home_btn");
    // tap runs a single frame, so the scene has to change within it, with no captions and no
    // loading bar in between.
    EXPECT_EQ(world->scene_name(), "home");
    EXPECT_EQ(opened["home"], 1);
    EXPECT_FALSE(loadingScript::loading_bar_anim);
    EXPECT_TRUE(tarvex_engine::scene_load_name.empty());
}

TEST_F(UpgradeScreenTest, TheUpgradeScreenHidesTheLoadingBarsPanelWhenItStarts) {
    engine::Object* root = world->create_object("Loading_root");
    engine::Object* panel = world->create_object("LoadingPanel", root);
    // Made persistent so that root and panel outlive the scene load below; otherwise the pointer
    // checked at the end would be dangling.
    root->dont_destroy_on_load();
    given_coins(5000);
    open(STORE2, 2);
    EXPECT_FALSE(panel->active_self());
}

TEST_F(UpgradeScreenTest, TheFirstHospitalLeavesSlotFiveAloneAndPlaysItsOwnLevels) {
    count_scene_opens("lunvek_gameplay");
    given_coins(5000);
    prefs().set_int("Hospitalnotification_3", 1);  // level 3's notice was seen on the first visit
    open(STORE1, 3);
    EXPECT_TRUE(tappable(counter(5))) << "slot 5 keeps the collider its scene gives it";
    EXPECT_FALSE(tappable(counter(3)));
    EXPECT_TRUE(shown("UI Root/briefing"));
    close_briefing();
    EXPECT_TRUE(tappable(counter(3)));

    tap(counter(6));  // a room of the first hospital is an ordinary item
    // In the second hospital counter 6 opens the room prompt with its medicine part; here it opens
    // the plain upgrade prompt.
    EXPECT_TRUE(shown("UI Root/upgrade_prompt"));
    EXPECT_EQ(text("UI Root/upgrade_prompt/Panel/up_text"), "Upgrade will give you extra 20 coins for each treatment.");
    EXPECT_FALSE(screen()->isprompt) << "the first hospital leaves isprompt alone";
    tap("UI Root/upgrade_prompt/Panel/close_btn");
    run(0.2);

    SoundHandler::isButtonClick = false;
    tap("UI Root/base_ui/start_btn");
    EXPECT_TRUE(SoundHandler::isButtonClick);
    run(1.0);
    EXPECT_EQ(world->scene_name(), "lunvek_gameplay");
    EXPECT_EQ(opened["lunvek_gameplay"], 1);
}

TEST_F(UpgradeScreenTest, TheFirstHospitalOffersItsRoomsAtTheirLevels) {
    given_coins(5000);
    open(STORE1, 12);
    // Nothing in the test buys rooms 11 and 12, so the first hospital marks them as bought by
    // itself. Of the others, level 12 is enough for rooms 14 and 18 but not for 16 and 19.
    EXPECT_EQ(prefs().get_int("Hospitalroom11_buy"), 1);
    EXPECT_EQ(prefs().get_int("Hospitalroom12_buy"), 1);
    EXPECT_EQ(prefs().get_int("Hospitalroom14_ready_tobuy"), 1);
    EXPECT_EQ(prefs().get_int("Hospitalroom18_ready_tobuy"), 1);
    EXPECT_EQ(prefs().get_int("Hospitalroom19_ready_tobuy"), 0);
    EXPECT_EQ(prefs().get_int("Hospitalroom16_ready_tobuy"), 0);
    EXPECT_TRUE(shown("UI Root/room14Purchase"));
    EXPECT_TRUE(shown("UI Root/room18Purchase"));
    EXPECT_FALSE(shown("UI Root/room19Purchase"));
    EXPECT_EQ(text("UI Root/room18Purchase/Panel/dec"), "you need to buy Neurology Room");
}

TEST_F(UpgradeScreenTest, APurchasePromptInKorean) {
    given_coins(5000);
    prefs().set_string("language_select", "korean");
    open(STORE2, 28);
    EXPECT_EQ(text("UI Root/room16Purchase/Panel/title"), "사다");
    EXPECT_EQ(text("UI Root/room16Purchase/Panel/dec"), "외래 방을 구입해야합니다.");
}

}  // namespace
}  // namespace game::testing

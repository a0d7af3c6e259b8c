// The shop window and the reward prompt on the real upgrade screens: the top bar's "+" opens
// it over the items, which take no tap while it is open; closing gives the taps back only when
// no other prompt of the second hospital's screen is open; the exchange and a video's gem as a
// player taps them.
#include "ads/ad_engine.h"
#include "ads/in_app_script.h"
#include "progression/upgrade_scene_fixture.h"

namespace game::testing {
namespace {

constexpr const char* SHOP_WINDOW = "UI Root/INAppHandler/In_appPrompt";

class UpgradeScreenShopTest : public UpgradeSceneFixture {
protected:
    void prepare_world() override {
        UpgradeSceneFixture::prepare_world();
        inAppScript::reset_statics();
        AdEngine::reset_statics();
    }
    void finish_world() override {
        UpgradeSceneFixture::finish_world();
        inAppScript::reset_statics();
        AdEngine::reset_statics();
    }
    // The screen for level 2 (no room for sale yet) with its briefing closed and its top bar in.
    void open_screen(const char* scene) {
        given_coins(100);
        open(scene, 2);
        close_briefing();
        run(1.0);
    }
    bool items_tappable() const { return tappable(counter(5)); }
};

TEST_F(UpgradeScreenShopTest, TheShopBlocksTheSecondHospitalsItemsAndGivesThemBackUnlessAPromptIsOpen) {
    for (bool other_prompt : {false, true}) {
        SCOPED_TRACE(other_prompt ? "another prompt open" : "nothing else open");
        open_screen(STORE2);
        ASSERT_TRUE(items_tappable());
        screen()->isprompt = other_prompt;

        tap("UI Root/base_ui/money_bg/bg/buy_coin");
        EXPECT_TRUE(shown(SHOP_WINDOW));
        EXPECT_TRUE(shown(std::string(SHOP_WINDOW) + "/Panel/CoinInApp"));
        EXPECT_FALSE(items_tappable());

        tap(std::string(SHOP_WINDOW) + "/Panel/cross");
        run(0.55);
        EXPECT_FALSE(shown(SHOP_WINDOW));
        EXPECT_EQ(items_tappable(), !other_prompt);
    }
}

TEST_F(UpgradeScreenShopTest, TheFirstHospitalsShopLeavesTheItemTapsAlone) {
    open_screen(STORE1);
    ASSERT_TRUE(items_tappable());
    tap("UI Root/base_ui/diamond_bg/bg/buy_gems");
    EXPECT_TRUE(shown(std::string(SHOP_WINDOW) + "/Panel/GemsInApp"));
    EXPECT_TRUE(items_tappable()) << "no tap blocking on this screen; the window's shade takes the taps";
}

TEST_F(UpgradeScreenShopTest, TappedExchangeAndVideoGemReachTheWalletAndTheTopBar) {
    open_screen(STORE2);
    tap("UI Root/base_ui/money_bg/bg/buy_coin");
    tap(std::string(SHOP_WINDOW) + "/Panel/CoinInApp/coin_pack1/buy");
    EXPECT_EQ(prefs().get_int("Total_money"), 600);
    EXPECT_EQ(prefs().get_int("Total_gem"), 5);
    EXPECT_EQ(text("UI Root/base_ui/money_bg/bg/money_label"), "600");
    EXPECT_EQ(text("UI Root/base_ui/diamond_bg/bg/gem_label"), "5");

    AdEngine::startappReward = true;
    frame();
    EXPECT_TRUE(shown("UI Root/VideoAddCongoPrompt"));
    EXPECT_EQ(text("UI Root/VideoAddCongoPrompt/videoBg/videoAmount"), "1");
    tap("UI Root/VideoAddCongoPrompt/videoBg/okBtn");
    EXPECT_EQ(prefs().get_int("Total_gem"), 6);
    EXPECT_FALSE(shown("UI Root/VideoAddCongoPrompt"));
}

}  // namespace
}  // namespace game::testing

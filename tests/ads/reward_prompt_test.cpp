// The reward prompt of a screen: which reward a finished video brings on which screen, what
// the claims write, the prompt's texts per language, the watch-video buttons, and the reward
// flag that waits for a screen with a prompt.
#include <string>

#include "ads/ad_co_video_ad_calling.h"
#include "ads/ad_engine.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "reward_screen.h"
#include "support/scene_fixture.h"

namespace game::testing {
namespace {

// Drives the reward prompt frame by frame: a test opens a screen, raises the static
// AdEngine::startappReward, and steps so that the prompt component can take the flag and open its
// prompt. The tests then read the screen's labels and pictures, run a claim and compare the stored
// totals. The flags are static and outlive a scene, so they are reset around each test. Stored
// totals and language also carry over from one loop pass to the next, so each case that depends on
// them writes its own first.
class RewardPromptTest : public SceneFixture {
protected:
    // Resetting before a scene is loaded matters because a reward flag still raised from elsewhere
    // would be taken in the first step of open_screen and open the prompt too early.
    void prepare_world() override {
        SceneFixture::prepare_world();
        AdEngine::reset_statics();
        AdCoVideoAdCalling::reset_statics();
    }
    void finish_world() override {
        SceneFixture::finish_world();
        AdEngine::reset_statics();
        AdCoVideoAdCalling::reset_statics();
    }

    // The builder runs when the scene loads, so both flags are captured by value. The closing step
    // gives the new components their first frame, which is why tests can check the starting state
    // right after this call. A failed ASSERT leaves this helper but not the calling test.
    void open_screen(const std::string& scene, bool with_prompt = true, bool with_exit_button = true) {
        world->register_scene(scene, [with_prompt, with_exit_button](engine::World& w) {
            if (with_prompt) build_reward_screen(w, with_exit_button);
            else w.create_object("UI Root");
        });
        ASSERT_TRUE(world->load_scene_now(scene).ok());
        step();
    }

    // Finds hidden objects too, which the tests need because the prompt is inactive most of the
    // time. The accessors below dereference the result unchecked, so they may be used only on a
    // screen built with a prompt.
    engine::Object* find(const std::string& path) const { return world->find_any(path); }
    AdCoVideoAdCalling& calling() const { return *find("UI Root")->get_component<AdCoVideoAdCalling>(); }
    engine::Object& prompt() const { return *find("UI Root/VideoAddCongoPrompt"); }
    std::string prompt_text(const std::string& child) const {
        return find("UI Root/VideoAddCongoPrompt/videoBg/" + child)->get_component<engine::Label>()->text();
    }
    std::string reward_picture() const {
        return find("UI Root/VideoAddCongoPrompt/videoBg/coin_ing")->get_component<engine::Sprite>()->picture();
    }
    int pref(const char* key) const { return world->prefs().get_int(key); }
};

TEST_F(RewardPromptTest, TheHomeScreenPaysCoinsAndEveryOtherScreenAGem) {
    struct Case {
        const char* scene;
        int amount;
        const char* picture;
        bool coin_claim;
    };
    for (const Case& c : {Case{"home", 50, "coin", true}, Case{"Hospital_Mode2_Store", 1, "gem", false},
                          Case{"lunvek_store", 1, "gem", false}}) {
        SCOPED_TRACE(c.scene);
        // Written again for each case, since the claim of the previous case has changed one of the
        // totals. From 700 coins and 4 gems, home ends at 750 and 4, the other screens at 700 and
        // 5.
        world->prefs().set_int("Total_money", 700);
        world->prefs().set_int("Total_gem", 4);
        open_screen(c.scene);
        EXPECT_FALSE(prompt().active_self()) << "hidden when the screen starts";

        AdEngine::startappReward = true;
        step();
        EXPECT_FALSE(AdEngine::startappReward) << "the prompt takes the reward";
        EXPECT_TRUE(prompt().active_self());
        EXPECT_EQ(prompt_text("videoAmount"), std::to_string(c.amount));
        EXPECT_EQ(reward_picture(), c.picture);

        // The claim is called by its method name and has to match the screen: videoOkyBtn pays
        // coins, videoOkyBtn1 pays gems.
        calling().call(c.coin_claim ? "videoOkyBtn" : "videoOkyBtn1");
        EXPECT_FALSE(prompt().active_self());
        EXPECT_EQ(calling().amountForVideo, 0);
        EXPECT_EQ(pref("Total_money"), c.coin_claim ? 750 : 700);
        EXPECT_EQ(pref("Total_gem"), c.coin_claim ? 4 : 5);
        // The builder gives this label the text "0", so "0" after a gem claim means that nothing
        // has written to it.
        const std::string counter = find("UI Root/coin_label")->get_component<engine::Label>()->text();
        EXPECT_EQ(counter, c.coin_claim ? "750" : "0") << "only the coin claim refreshes the coin counter";

        // A claim button pressed again on the closed prompt pays nothing more.
        calling().call("videoOkyBtn");
        // The first claim set amountForVideo to 0, so both kinds of claim are tried here to show
        // that neither finds anything left to pay.
        calling().call("videoOkyBtn1");
        EXPECT_EQ(pref("Total_money"), c.coin_claim ? 750 : 700);
        EXPECT_EQ(pref("Total_gem"), c.coin_claim ? 4 : 5);
    }
}

TEST_F(RewardPromptTest, ASecondRewardWhileThePromptIsOpenSetsTheAmountAgain) {
    open_screen("home");
    AdEngine::startappReward = true;
    step();
    AdEngine::startappReward = true;
    step();
    EXPECT_EQ(calling().amountForVideo, 50) << "set, not added";
    // Starting from zero makes the claim show the amount directly: 50 if the second reward
    // replaced the first, 100 if the two were summed.
    world->prefs().set_int("Total_money", 0);
    calling().videoOkyBtn();
    EXPECT_EQ(pref("Total_money"), 50);
}

TEST_F(RewardPromptTest, ARewardEarnedWhereNoPromptIsWaitsForTheNextScreenWithOne) {
    open_screen("hospital2_gameplay", /*with_prompt=*/false);
    AdEngine::startappReward = true;
    // Several frames pass to show that the flag does not run out while no component is there to
    // take it.
    step(3);
    EXPECT_TRUE(AdEngine::startappReward);

    open_screen("home");
    // The step inside open_screen has already consumed the flag, so no further frame is needed
    // here.
    EXPECT_FALSE(AdEngine::startappReward);
    EXPECT_TRUE(prompt().active_self());
    EXPECT_EQ(calling().amountForVideo, 50) << "the amount of the screen that shows it";
}

TEST_F(RewardPromptTest, OneRewardOpensOnePromptWhenTwoScreensPartsSeeIt) {
    open_screen("home");
    // A second prompt component with its own prompt, as a screen with two would have.
    engine::Object* other = world->create_object("other", find("UI Root"));
    engine::Object* other_prompt = world->create_object("prompt", other);
    other->add_component<AdCoVideoAdCalling>()->VideoAddCongoPrompt = other_prompt->ref();
    // Lets the second component have its first frame before the reward arrives, so both are
    // running when the flag is raised.
    step();
    AdEngine::startappReward = true;
    step();
    // Unequal flags rule out both prompts opening as well as neither. Which one opens is left
    // free, so the test does not depend on update order.
    EXPECT_NE(prompt().active_self(), other_prompt->active_self()) << "exactly one of the two opens";
}

TEST_F(RewardPromptTest, ThePromptSpeaksTheStoredLanguageOrKeepsTheScenesTexts) {
    struct Case {
        const char* language;
        const char* received;
        const char* rewards;
        const char* claim;
    };
    // Keys are matched by exact spelling: "japenese" selects the Japanese texts, while "japanese"
    // is an unknown key and leaves the texts that the scene was built with.
    for (const Case& c : {Case{"german", "Du hast erhalten", "Belohnt!", "Anspruch"},
                          Case{"japenese", "あなたは受け取った", "報酬！", "請求"},
                          Case{"spanish", "Has recibido", "recompensas!", "Reclamación"},
                          Case{"japanese", "scene lbl_2", "scene lbl", "scene claim"},
                          Case{"", "scene lbl_2", "scene lbl", "scene claim"}}) {
        SCOPED_TRACE(c.language);
        // The last case has to delete the key, because the language of the case before it would
        // otherwise still be stored.
        if (*c.language) world->prefs().set_string("language_select", c.language);
        else world->prefs().delete_key("language_select");
        open_screen("Hospital_Mode2_Store");
        AdEngine::startappReward = true;
        step();
        EXPECT_EQ(prompt_text("lbl_2"), c.received);
        EXPECT_EQ(prompt_text("lbl"), c.rewards);
        EXPECT_EQ(prompt_text("okBtn/Label"), c.claim);
        EXPECT_EQ(prompt_text("videoAmount"), "1") << "the amount is written in any language";
        EXPECT_EQ(reward_picture(), "gem");
    }
}

TEST_F(RewardPromptTest, TheWatchButtonsFollowTheOfferFlag) {
    // Without the exit prompt's button its reference stays unset, and the same frames must still
    // switch the other button.
    for (bool with_exit : {true, false}) {
        SCOPED_TRACE(with_exit ? "with the exit prompt's button" : "without it");
        open_screen("home", true, with_exit);
        AdCoVideoAdCalling::is_reward_btn = true;
        // The flag takes effect in the component's next frame, so each change needs a step before
        // the buttons are read.
        step();
        EXPECT_TRUE(find("UI Root/watch_btn")->active_self());
        if (with_exit) EXPECT_TRUE(find("UI Root/exit_reward_btn")->active_self());
        AdCoVideoAdCalling::is_reward_btn = false;
        step();
        EXPECT_FALSE(find("UI Root/watch_btn")->active_self());
        if (with_exit) EXPECT_FALSE(find("UI Root/exit_reward_btn")->active_self());
    }
}

}  // namespace
}  // namespace game::testing

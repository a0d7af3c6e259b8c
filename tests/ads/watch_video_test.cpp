// A watch-video button through the ad manager to the reward prompt: the button is offered
// every frame, a press starts the rewarded chain, and the network's reward opens the prompt
// whose claim pays the wallet; a video that earns nothing opens no prompt.
#include "ad_fixture.h"
#include "reward_screen.h"

namespace game::testing {
namespace {

class WatchVideoTest : public AdFixture {
protected:
    void prepare_world() override {
        AdFixture::prepare_world();
        AdCoVideoAdCalling::reset_statics();
    }
    void finish_world() override {
        AdFixture::finish_world();
        AdCoVideoAdCalling::reset_statics();
    }
    // The ad manager with network 6 alone, ready, then the home screen.
    void boot_to_home(StandInRewardNetwork::ShowAnswer show) {
        create_engine({6});
        world->find("Engine")->dont_destroy_on_load();
        boot_ready();
        net(6).answers().show = show;
        net(6).answers().load = StandInRewardNetwork::LoadAnswer::Fill;
        world->register_scene("home", [](engine::World& w) { build_reward_screen(w); });
        ASSERT_TRUE(world->load_scene_now("home").ok());
        frame();
        events.clear();
    }
    AdCoVideoAdCalling& calling() const { return *world->find_any("UI Root")->get_component<AdCoVideoAdCalling>(); }
    bool prompt_shown() const { return world->find_any("UI Root/VideoAddCongoPrompt")->active_self(); }
};

TEST_F(WatchVideoTest, AWatchedVideoOnHomeOpensThePromptAndItsClaimPaysFiftyCoins) {
    world->prefs().set_int("Total_money", 120);
    boot_to_home(StandInRewardNetwork::ShowAnswer::Reward);
    EXPECT_TRUE(world->find_any("UI Root/watch_btn")->active_self()) << "the ad manager offers the button";

    calling().onVideoAddCalling();
    EXPECT_EQ(events, (std::vector<std::string>{"loading"}));
    frame();  // the network's answer: loaded, so it is shown
    EXPECT_EQ(events, (std::vector<std::string>{"loading", "loaded"}));
    EXPECT_EQ(net(6).show_calls(), 1);
    EXPECT_FALSE(prompt_shown()) << "nothing before the video has earned its reward";
    frame(2);  // the reward, then the prompt's frame
    EXPECT_TRUE(prompt_shown());
    EXPECT_EQ(calling().amountForVideo, 50);

    calling().videoOkyBtn();
    EXPECT_EQ(world->prefs().get_int("Total_money"), 170);
    EXPECT_FALSE(prompt_shown());
}

TEST_F(WatchVideoTest, AVideoThatEarnsNothingOpensNoPrompt) {
    boot_to_home(StandInRewardNetwork::ShowAnswer::NoReward);
    calling().onVideoAddCalling();
    frame(3);
    EXPECT_EQ(net(6).show_calls(), 1);
    EXPECT_FALSE(prompt_shown());
    EXPECT_EQ(calling().amountForVideo, 0);
}

}  // namespace
}  // namespace game::testing

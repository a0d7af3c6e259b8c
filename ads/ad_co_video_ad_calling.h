// AdCoVideoAdCalling: the reward prompt of a screen that offers rewarded videos. It shows the
// screen's watch-video buttons while videos are offered, asks the ad manager for a video when
// one is pressed, and turns a video's earned reward (AdEngine::startappReward) into its prompt:
// 50 coins on "home", 1 gem on every other screen. The prompt's claim button adds the amount
// to the wallet at once; the claim raises no save request, the next save of another part
// carries it.
//
// The reward flag is static: a reward earned while no reward prompt is in the scene waits for
// the next screen that has one, and the first of these to see it takes it.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/label.h"
#include "engine/object.h"
#include "engine/sprite.h"

namespace game {

class AdCoVideoAdCalling : public engine::Component {
    WS_COMPONENT(AdCoVideoAdCalling)
public:
    // The screen whose reward is coins; every other screen gives a gem.
    static constexpr const char* COIN_REWARD_SCENE = "home";
    static constexpr int COIN_REWARD = 50;
    static constexpr int GEM_REWARD = 1;

    // Children of the reward prompt.
    static constexpr const char* REWARD_PICTURE = "videoBg/coin_ing";
    static constexpr const char* AMOUNT_LABEL = "videoBg/videoAmount";
    static constexpr const char* RECEIVED_LABEL = "videoBg/lbl_2";
    static constexpr const char* REWARDS_LABEL = "videoBg/lbl";
    static constexpr const char* CLAIM_LABEL = "videoBg/okBtn/Label";

    static void declare(engine::TypeBuilder<AdCoVideoAdCalling>& t);

    // The watch-video buttons are offered; the ad manager raises it every frame.
    static inline bool is_reward_btn = false;

    // Set by the scene.
    engine::ObjectRef AdCoButton;       // the screen's watch-video button
    engine::ObjectRef AdCoButton_exit;  // a second one (the home exit prompt's), or none
    engine::ObjectRef VideoAddCongoPrompt;
    engine::CompRef<engine::Label> homeCoinsLbl;  // the home screen's coin counter
    engine::CompRef<engine::Sprite> coin_img;     // the reward pictures
    engine::CompRef<engine::Sprite> gem_img;

    int amountForVideo = 0;  // the amount on show; 0 once claimed

    void start() override;
    void update() override;

    void onVideoAddCalling();
    void ShowButton();
    void HideButton();
    void RewardRecieved();
    void VideoAddCongoPrompt_Language();
    // The claim buttons: coins (the home screen's) and gems (every other screen's).
    void videoOkyBtn();
    void videoOkyBtn1();

    // The statics as the program starts (tests).
    static void reset_statics();

private:
    void show_buttons(bool on);
    void set_prompt_text(const char* child, const std::string& text) const;
    void hide_prompt();
};

}  // namespace game

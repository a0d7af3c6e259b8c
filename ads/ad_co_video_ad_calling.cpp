/*
 * Pays out a finished rewarded video through a prompt and keeps the watch-video buttons in step
 * with a static flag. A press goes to AdEngine::videoAd(); the result comes back not as a call but
 * through AdEngine::startappReward, which update() polls. RewardRecieved() then opens the prompt
 * and sets amountForVideo, and a claim handler later adds that amount to the stored total, zeroes
 * it and closes the prompt. The field carries the amount between those two steps, so it must be
 * set before a claim.
 */
#include "ads/ad_co_video_ad_calling.h"

#include "ads/ad_engine.h"
#include "engine/world.h"
#include "shell/home_script.h"
#include "shell/languages.h"
#include "shell/tarvex_engine.h"

namespace game {

namespace {

// The prompt's three texts per language, in the order of Languages::VALUES.
constexpr Languages::Texts RECEIVED_TEXTS = {"You have received", "Vous avez reçu", "Du hast erhalten",
                                             "Has recibido",      "Hai ricevuto",   "Você recebeu",
                                             "Вы получили",       "あなたは受け取った", "당신은 받았습니다"};
constexpr Languages::Texts REWARDS_TEXTS = {"Rewards!", "Récompenses!", "Belohnt!", "recompensas!", "Premi!",
                                            "Recompensas!", "Награды!", "報酬！", "보상!"};
constexpr Languages::Texts CLAIM_TEXTS = {"Claim", "revendication", "Anspruch", "Reclamación", "Richiesta",
                                          "reivindicação", "Запрос", "請求", "청구"};

// An empty reference is skipped, so a screen without AdCoButton_exit needs no special case.
void set_active(const engine::ObjectRef& ref, bool on) {
    if (engine::Object* o = ref.get()) o->set_active(on);
}

}  // namespace

void AdCoVideoAdCalling::declare(engine::TypeBuilder<AdCoVideoAdCalling>& t) {
    t.field("AdCoButton", &AdCoVideoAdCalling::AdCoButton)
        .field("AdCoButton_exit", &AdCoVideoAdCalling::AdCoButton_exit)
        .field("amountForVideo", &AdCoVideoAdCalling::amountForVideo)
        .field("VideoAddCongoPrompt", &AdCoVideoAdCalling::VideoAddCongoPrompt)
        .field("homeCoinsLbl", &AdCoVideoAdCalling::homeCoinsLbl)
        .field("coin_img", &AdCoVideoAdCalling::coin_img)
        .field("gem_img", &AdCoVideoAdCalling::gem_img)
        .method("onVideoAddCalling", &AdCoVideoAdCalling::onVideoAddCalling)
        .method("ShowButton", &AdCoVideoAdCalling::ShowButton)
        .method("HideButton", &AdCoVideoAdCalling::HideButton)
        .method("RewardRecieved", &AdCoVideoAdCalling::RewardRecieved)
        .method("VideoAddCongoPrompt_Language", &AdCoVideoAdCalling::VideoAddCongoPrompt_Language)
        .method("videoOkyBtn", &AdCoVideoAdCalling::videoOkyBtn)
        .method("videoOkyBtn1", &AdCoVideoAdCalling::videoOkyBtn1);
}

void AdCoVideoAdCalling::start() { hide_prompt(); }

void AdCoVideoAdCalling::update() {
    // Applied on each update, so the buttons follow the flag without a call from whoever changes
    // it.
    if (is_reward_btn) ShowButton();
    else HideButton();
    if (AdEngine::startappReward) {
        // Cleared first: one reward opens one prompt, whichever prompt component sees it first.
        AdEngine::startappReward = false;
        RewardRecieved();
    }
}

void AdCoVideoAdCalling::onVideoAddCalling() {
    if (AdEngine* ads = AdEngine::instance.get()) ads->videoAd();
}

void AdCoVideoAdCalling::ShowButton() { show_buttons(true); }
void AdCoVideoAdCalling::HideButton() { show_buttons(false); }

void AdCoVideoAdCalling::show_buttons(bool on) {
    set_active(AdCoButton, on);
    set_active(AdCoButton_exit, on);
}

void AdCoVideoAdCalling::RewardRecieved() {
    set_active(VideoAddCongoPrompt, true);
    VideoAddCongoPrompt_Language();
    // On "home" amountForVideo becomes 50, with coin_img as the picture source and "50" on the
    // label; in another scene it becomes 1, with gem_img.
    const bool coins = world().scene_name() == COIN_REWARD_SCENE;
    amountForVideo = coins ? COIN_REWARD : GEM_REWARD;
    engine::Object* prompt = VideoAddCongoPrompt.get();
    engine::Object* picture = prompt ? prompt->find_child(REWARD_PICTURE) : nullptr;
    auto* shown = picture ? picture->get_component<engine::Sprite>() : nullptr;
    // If the picture child, its sprite or the source is missing, the scene's picture stays and the
    // amount below is still written. A source without a colour leaves the shown sprite's colour as
    // it was.
    if (const engine::Sprite* source = coins ? coin_img.get() : gem_img.get(); shown && source) {
        shown->set_picture(source->picture());
        if (source->has_color()) shown->set_color(source->color());
    }
    set_prompt_text(AMOUNT_LABEL, std::to_string(amountForVideo));
}

void AdCoVideoAdCalling::VideoAddCongoPrompt_Language() {
    const std::string language = world().prefs().get_string(LANGUAGE_SELECT_KEY);
    // Must come before the lines below: they dereference what text_for returns, which relies on
    // the language being a known one.
    if (!Languages::index_of(language)) return;  // the scene's own texts stay
    set_prompt_text(RECEIVED_LABEL, *Languages::text_for(RECEIVED_TEXTS, language));
    set_prompt_text(REWARDS_LABEL, *Languages::text_for(REWARDS_TEXTS, language));
    set_prompt_text(CLAIM_LABEL, *Languages::text_for(CLAIM_TEXTS, language));
}

void AdCoVideoAdCalling::videoOkyBtn() {
    auto& prefs = world().prefs();
    // With 120 stored and 50 on show, total is 170, which is both saved and put on the counter.
    const int total = prefs.get_int(home_script::TOTAL_MONEY_KEY) + amountForVideo;
    prefs.set_int(home_script::TOTAL_MONEY_KEY, total);
    if (engine::Label* label = homeCoinsLbl.get()) label->set_text(std::to_string(total));
    // Zeroed so that a repeated press adds 0 instead of paying the same reward again.
    amountForVideo = 0;
    hide_prompt();
}

void AdCoVideoAdCalling::videoOkyBtn1() {
    auto& prefs = world().prefs();
    // Same claim against the gem total, for example 4 + 1 = 5, with no counter to refresh.
    prefs.set_int(home_script::TOTAL_GEM_KEY, prefs.get_int(home_script::TOTAL_GEM_KEY) + amountForVideo);
    amountForVideo = 0;
    hide_prompt();
}

void AdCoVideoAdCalling::set_prompt_text(const char* child, const std::string& text) const {
    engine::Object* prompt = VideoAddCongoPrompt.get();
    engine::Object* o = prompt ? prompt->find_child(child) : nullptr;
    if (auto* label = o ? o->get_component<engine::Label>() : nullptr) label->set_text(text);
}

void AdCoVideoAdCalling::hide_prompt() { set_active(VideoAddCongoPrompt, false); }

void AdCoVideoAdCalling::reset_statics() { is_reward_btn = false; }

WS_REGISTER_COMPONENT(AdCoVideoAdCalling)

}  // namespace game

// inAppScript: the shop window of a screen, on "UI Root/INAppHandler" of the home screen and the
// upgrade screens. It opens on its coin page when the player is short of coins and on its gem
// page when short of gems; a swipe across the lower right of the screen changes the page. The
// coin page exchanges gems for coins at the amounts its entries show; the gem page sells gem
// packs for money through the platform's store (a failed or cancelled purchase gives nothing).
// The window's watch-video button plays a rewarded video like every other one.
//
// At the first visit of "home" in a run it also raises OnClicked, which starts the home screen's
// daily-bonus check, unless the home tutorial is still pending on that visit.
//
// Exchanges and purchases write the wallet at once and raise no save request: the next save of
// another part carries them.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ads/ad_event.h"
#include "engine/component.h"
#include "engine/label.h"
#include "engine/object.h"
#include "engine/sprite.h"

namespace platform {
enum class PurchaseOutcome;
}

namespace game {

class Hospital2_upgrade_ui;

class inAppScript : public engine::Component {
    WS_COMPONENT(inAppScript)
public:
    using ClickAction = AdEvent::Handler;

    static constexpr const char* ENERGY_SUFFIX = "/15";
    static constexpr const char* HOME_SCENE = "home";
    static constexpr const char* SECOND_UPGRADE_SCENE = "Hospital_Mode2_Store";
    static constexpr const char* DEFAULT_TITLE = "Shop";
    // Children of the window and of the confirmation panel.
    static constexpr const char* PANEL = "Panel";
    static constexpr const char* TITLE = "Panel/text";
    static constexpr const char* COIN_PAGE = "Panel/CoinInApp";
    static constexpr const char* GEM_PAGE = "Panel/GemsInApp";
    static constexpr const char* NEXT_ARROW = "Panel/nextBtn";
    static constexpr const char* BACK_ARROW = "Panel/backBtn";
    static constexpr const char* SHORTFALL_LABEL = "Panel/notGemsLbl";
    // The labels of an exchange entry: the coins beside the button, the gem price on it.
    static constexpr const char* ENTRY_COINS = "coin_amount";
    static constexpr const char* ENTRY_PRICE = "amount";
    // The swipe: the lower right part of the screen, and more than this many pixels sideways.
    static constexpr float SWIPE_LEFT_EDGE = 0.44f;
    static constexpr float SWIPE_TOP_EDGE = 0.44f;
    static constexpr float SWIPE_BOTTOM_EDGE = 0.9f;
    static constexpr float SWIPE_PIXELS = 5.0f;
    static constexpr engine::Seconds CLOSE_DELAY = 0.5;
    static constexpr engine::Seconds SHORTFALL_DELAY = 0.5;

    static void declare(engine::TypeBuilder<inAppScript>& t);

    // Raised at the first home visit of a run (see the top of this file).
    static inline AdEvent OnClicked;

    // Set by the scene.
    engine::CompRef<engine::Label> money_label, gem_label, energy_label;
    engine::ObjectRef In_appPrompt;
    engine::ObjectRef In_appConfirmationPrompt;
    engine::CompRef<engine::Sprite> watch_earncoin, watch_eargems;  // the video button's looks
    engine::ObjectRef shop_video_btn;
    // Found at scene start on the second hospital's upgrade screen only.
    engine::CompRef<Hospital2_upgrade_ui> ui_upgrade;
    bool gettouch = false;  // the running touch has made its page change, or has ended

    void start() override;
    void update() override;

    // Page openings; the plain forms also ask the ad manager to show its banner (none shows).
    void moneyBuy_fn_call();
    void moneyBuy_fun();
    void gemsBuy_fun_call();
    void gemsBuy_fun();
    void new_swipe_page();
    // The exchange of the coin page entry whose button is `g`.
    void coin_Pack(engine::ObjectRef g);
    // A gem pack of the gem page, whose entry (the parent of the button `g`) is named by the
    // store's product id. Nothing is granted before the store says it was paid.
    void gem_Pack(engine::ObjectRef g);
    void cross_btn();
    void cross_btnCon();
    void lang_set_inapp();

    engine::Routine close_prompt_anim(engine::ObjectRef go);
    engine::Routine confirmationPromptFalse();

    bool purchase_pending() const { return m_purchase_pending; }

    // The statics as the program starts (tests).
    static void reset_statics();

private:
    enum class Page { Coins, Gems };
    void open_page(Page page, bool banner_hook);
    void show_wallet() const;
    void purchase_answered(int gems, platform::PurchaseOutcome outcome);
    engine::Object* window_child(const char* path) const;
    engine::Object* confirmation_child(const char* path) const;

    bool m_purchase_pending = false;
};

}  // namespace game

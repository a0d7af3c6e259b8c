/*
 * Runs the shop window from opening to payment. Buttons and swipes both end in open_page, which
 * dresses the window and leaves one of its two pages active. An exchange on the coin page either
 * settles at once or shows the shortfall message, after which a routine moves on to the gem page.
 * A gem pack goes to the store and is settled in the store's call-back. The wallet lives in the
 * prefs: the code changes it there first and then repaints the labels from it.
 */
#include "ads/in_app_script.h"

#include <array>
#include <string_view>
#include <utility>

#include "ads/ad_engine.h"
#include "engine/animator.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/world.h"
#include "platform/purchase_store.h"
#include "platform/services.h"
#include "progression/hospital2_upgrade_ui.h"
#include "shell/home_script.h"
#include "shell/languages.h"
#include "shell/save_file_format.h"
#include "shell/sound_handler.h"
#include "shell/tarvex_engine.h"

namespace game {

namespace {

// Both text tables list the languages in the same order, so a translation must keep its position.
constexpr Languages::Texts TITLE_TEXTS = {"Shop", "boutique", "Geschäft", "tienda", "negozio",
                                          "loja", "магазин", "ショップ", "가게"};
constexpr Languages::Texts SHORTFALL_TEXTS = {
    "Not enough Gems!",      "Pas assez de gemmes!",   "Nicht genug Edelsteine!",
    "¡No hay suficientes gemas!", "Non abbastanza gemme!", "Não é suficiente Gems!",
    "Недостаточно драгоценных камней!", "十分でない宝石！", "충분하지 않은 보석들!"};

// The gem packs the store sells: product id and the gems it gives.
constexpr std::array<std::pair<std::string_view, int>, 3> GEM_PACKS = {
    {{"gems_pack_20", 20}, {"gems_pack_60", 60}, {"gems_pack_150", 150}}};

// The id must match exactly: "gems_pack_60" gives 60, while an unknown or empty id gives nullopt,
// which gem_Pack turns away before it reaches the store.
std::optional<int> gems_of_pack(std::string_view product_id) {
    for (const auto& [id, gems] : GEM_PACKS)
        if (id == product_id) return gems;
    return std::nullopt;
}

// Accepts null so that callers can pass the result of a child lookup straight in; an object the
// scene lacks is skipped.
void set_active(engine::Object* o, bool on) {
    if (o) o->set_active(on);
}

void set_text(engine::Object* o, const std::string& text) {
    if (auto* label = o ? o->get_component<engine::Label>() : nullptr) label->set_text(text);
}

// Reads a number off a label on the screen. A missing parent, child or label gives nullopt, which
// coin_Pack takes as an entry that sells nothing.
std::optional<int> label_number(engine::Object* parent, const char* child) {
    engine::Object* o = parent ? parent->find_child(child) : nullptr;
    const auto* label = o ? o->get_component<engine::Label>() : nullptr;
    if (!label) return std::nullopt;
    return SaveFileFormat::parse_int(label->text());
}

}  // namespace

// The two routine names are also the texts given to start_routine further down, so a rename has to
// change both places.
void inAppScript::declare(engine::TypeBuilder<inAppScript>& t) {
    t.field("money_label", &inAppScript::money_label)
        .field("gem_label", &inAppScript::gem_label)
        .field("energy_label", &inAppScript::energy_label)
        .field("In_appPrompt", &inAppScript::In_appPrompt)
        .field("In_appConfirmationPrompt", &inAppScript::In_appConfirmationPrompt)
        .field("watch_earncoin", &inAppScript::watch_earncoin)
        .field("watch_eargems", &inAppScript::watch_eargems)
        .field("shop_video_btn", &inAppScript::shop_video_btn)
        .field("gettouch", &inAppScript::gettouch)
        .method("moneyBuy_fn_call", &inAppScript::moneyBuy_fn_call)
        .method("moneyBuy_fun", &inAppScript::moneyBuy_fun)
        .method("gemsBuy_fun_call", &inAppScript::gemsBuy_fun_call)
        .method("gemsBuy_fun", &inAppScript::gemsBuy_fun)
        .method("new_swipe_page", &inAppScript::new_swipe_page)
        .method("coin_Pack", &inAppScript::coin_Pack)
        .method("gem_Pack", &inAppScript::gem_Pack)
        .method("cross_btn", &inAppScript::cross_btn)
        .method("cross_btnCon", &inAppScript::cross_btnCon)
        .method("lang_set_inapp", &inAppScript::lang_set_inapp)
        .routine("close_prompt_anim", &inAppScript::close_prompt_anim)
        .routine("confirmationPromptFalse", &inAppScript::confirmationPromptFalse);
}

void inAppScript::start() {
    // In other scenes ui_upgrade stays empty, and opening and closing the window then leave out
    // the counter collider steps.
    if (world().scene_name() == SECOND_UPGRADE_SCENE)
        if (engine::Object* root = world().find("UI Root"))
            ui_upgrade = engine::CompRef<Hospital2_upgrade_ui>(root->get_component<Hospital2_upgrade_ui>());
    set_active(In_appPrompt.get(), false);
    set_active(In_appConfirmationPrompt.get(), false);
    if (world().scene_name() == HOME_SCENE) {
        const auto& prefs = world().prefs();
        // Both keys at 1 use up the first visit without raising OnClicked; with other values the
        // event is raised below. Either way the flag ends up false, so a later home visit in the
        // same run raises nothing.
        if (prefs.get_int(FIRST_RUN_TUTORIAL_KEYS[0]) == 1 && prefs.get_int(FIRST_RUN_TUTORIAL_KEYS[1]) == 1)
            tarvex_engine::first_home_visit = false;
        if (tarvex_engine::first_home_visit) {
            // Cleared before the raise, so the handlers already see the visit as used.
            tarvex_engine::first_home_visit = false;
            OnClicked.raise();
        }
    }
    set_active(window_child(NEXT_ARROW), false);
    set_active(window_child(BACK_ARROW), false);
    lang_set_inapp();
}

void inAppScript::update() {
    const engine::Object* window = In_appPrompt.get();
    const engine::Object* confirmation = In_appConfirmationPrompt.get();
    // Swipes are read only while the window is up and the confirmation panel is not, so the page
    // cannot turn underneath the shortfall message.
    if (window && window->active_self() && !(confirmation && confirmation->active_self())) new_swipe_page();
}

void inAppScript::moneyBuy_fn_call() { open_page(Page::Coins, false); }
void inAppScript::moneyBuy_fun() { open_page(Page::Coins, true); }
void inAppScript::gemsBuy_fun_call() { open_page(Page::Gems, false); }
void inAppScript::gemsBuy_fun() { open_page(Page::Gems, true); }

// Also runs on a window that is already open, which is how a swipe changes the page. The texts are
// set again on each opening, so a language changed since the last one is picked up.
void inAppScript::open_page(Page page, bool banner_hook) {
    lang_set_inapp();
    if (AdEngine* ads = AdEngine::instance.get(); ads && banner_hook) ads->UnHideAds();
    SoundHandler::isopen_prompt = true;
    const engine::Sprite* look = page == Page::Coins ? watch_earncoin.get() : watch_eargems.get();
    engine::Object* video = shop_video_btn.get();
    // The video button keeps its picture when either sprite is missing, and its colour when the
    // chosen look carries none.
    if (auto* sprite = video ? video->get_component<engine::Sprite>() : nullptr; sprite && look) {
        sprite->set_picture(look->picture());
        if (look->has_color()) sprite->set_color(look->color());
    }
    const std::string language = world().prefs().get_string(LANGUAGE_SELECT_KEY);
    set_text(window_child(TITLE), Languages::text_for(TITLE_TEXTS, language).value_or(DEFAULT_TITLE));
    set_active(In_appPrompt.get(), true);
    // The counter's collider goes off while the window is up; cross_btn turns it on again unless
    // the screen's isprompt is set.
    if (Hospital2_upgrade_ui* screen = ui_upgrade.get()) screen->set_counter_collider_false();
    const bool coins = page == Page::Coins;
    set_active(window_child(COIN_PAGE), coins);
    set_active(window_child(GEM_PAGE), !coins);
    set_active(window_child(coins ? NEXT_ARROW : BACK_ARROW), false);
}

// Lets one touch turn the page at most once: Began clears gettouch, and a page change or Ended
// sets it. Only the first touch in the list is read, so further fingers have no effect.
void inAppScript::new_swipe_page() {
    const engine::Input& input = world().input();
    // Keeps front() below from being called on an empty list.
    if (input.touch_count() == 0) return;
    const engine::Touch& touch = input.touches().front();
    if (touch.phase == engine::TouchPhase::Began) gettouch = false;
    if (touch.phase == engine::TouchPhase::Moved && !gettouch) {
        const float w = input.screen_width(), h = input.screen_height();
        // The edges are measured from the top of the screen, hence the flip of y. On a 1000 by 500
        // screen the area is x between 440 and 1000 and from_top between 220 and 450, which is
        // touch.y between 50 and 280.
        const float from_top = h - touch.y;
        const bool in_area = touch.x > SWIPE_LEFT_EDGE * w && touch.x < w && from_top > SWIPE_TOP_EDGE * h &&
                             from_top < SWIPE_BOTTOM_EDGE * h;
        // Leftwards opens the coin page, rightwards the gem page. A move of exactly 5 pixels is
        // too short; it leaves gettouch false, so a later move of the same touch can still turn
        // the page.
        if (in_area && touch.dx < -SWIPE_PIXELS) {
            gettouch = true;
            moneyBuy_fun();
        } else if (in_area && touch.dx > SWIPE_PIXELS) {
            gettouch = true;
            gemsBuy_fun();
        }
    }
    if (touch.phase == engine::TouchPhase::Ended) gettouch = true;
}

// The labels are the price list: the coins come from a sibling of the button and the price from
// its own child, so changing a label's number changes the exchange itself.
void inAppScript::coin_Pack(engine::ObjectRef g) {
    lang_set_inapp();
    engine::Object* button = g.get();
    const auto coins = label_number(button ? button->parent() : nullptr, ENTRY_COINS);
    const auto price = label_number(button, ENTRY_PRICE);
    if (!coins || !price) return;  // an entry that shows no numbers sells nothing
    auto& prefs = world().prefs();
    // Having exactly the price is enough: 30 gems against a price of 30 leave 0, while 29 lead to
    // the shortfall message.
    if (prefs.get_int(home_script::TOTAL_GEM_KEY) >= *price) {
        prefs.set_int(home_script::TOTAL_MONEY_KEY, prefs.get_int(home_script::TOTAL_MONEY_KEY) + *coins);
        prefs.set_int(home_script::TOTAL_GEM_KEY, prefs.get_int(home_script::TOTAL_GEM_KEY) - *price);
        show_wallet();
        return;
    }
    // The label lives on the confirmation panel, which shows it for the half second.
    set_active(In_appConfirmationPrompt.get(), true);
    set_active(confirmation_child(SHORTFALL_LABEL), true);
    start_routine("confirmationPromptFalse");
}

void inAppScript::gem_Pack(engine::ObjectRef g) {
    if (m_purchase_pending) return;  // one purchase at a time: a second tap must not pay twice
    engine::Object* button = g.get();
    engine::Object* entry = button ? button->parent() : nullptr;
    // The entry's object name is the product id, so renaming that object in the scene changes what
    // is asked for; a name outside GEM_PACKS is logged and sells nothing.
    const std::string product = entry ? entry->name() : std::string();
    const auto gems = gems_of_pack(product);
    if (!gems) {
        engine::log("shop: no gem pack \"" + product + "\"");
        return;
    }
    platform::PurchaseStore* store = platform::services().store;
    if (!store) {
        engine::log("shop: no store to buy \"" + product + "\" from");
        return;
    }
    // Raised before the store is asked, so that an answer delivered from inside purchase() itself
    // still clears it.
    m_purchase_pending = true;
    SoundHandler::isButtonClick = true;
    // The call-back holds a reference that can be checked for a component that has gone, not a
    // bare this, and its own copy of the pack size.
    engine::CompRef<inAppScript> self(this);
    const int pack = *gems;
    store->purchase(product, [self, pack](platform::PurchaseOutcome outcome) {
        if (inAppScript* shop = self.get()) {
            shop->purchase_answered(pack, outcome);
        } else if (engine::World* w = engine::World::current(); w && outcome == platform::PurchaseOutcome::Purchased) {
            // The screen has gone meanwhile: a paid pack still reaches the wallet.
            w->prefs().set_int(home_script::TOTAL_GEM_KEY, w->prefs().get_int(home_script::TOTAL_GEM_KEY) + pack);
        }
    });
}

// Drops the pending mark first, so the gem page can sell again after any outcome; only Purchased
// adds gems.
void inAppScript::purchase_answered(int gems, platform::PurchaseOutcome outcome) {
    m_purchase_pending = false;
    if (outcome != platform::PurchaseOutcome::Purchased) {
        engine::log(outcome == platform::PurchaseOutcome::Cancelled ? "shop: purchase cancelled" : "shop: purchase failed");
        return;
    }
    auto& prefs = world().prefs();
    prefs.set_int(home_script::TOTAL_GEM_KEY, prefs.get_int(home_script::TOTAL_GEM_KEY) + gems);
    show_wallet();
}

// Reads the prefs, so it has to follow the writes. Each label is optional, and an energy of 7
// reads "7/15".
void inAppScript::show_wallet() const {
    const auto& prefs = world().prefs();
    if (engine::Label* l = gem_label.get()) l->set_text(std::to_string(prefs.get_int(home_script::TOTAL_GEM_KEY)));
    if (engine::Label* l = money_label.get()) l->set_text(std::to_string(prefs.get_int(home_script::TOTAL_MONEY_KEY)));
    if (engine::Label* l = energy_label.get())
        l->set_text(std::to_string(prefs.get_int(home_script::TOTAL_ENERGY_KEY)) + ENERGY_SUFFIX);
}

void inAppScript::cross_btn() {
    if (AdEngine* ads = AdEngine::instance.get()) ads->HideAds();
    start_routine("close_prompt_anim", In_appPrompt);
    if (Hospital2_upgrade_ui* screen = ui_upgrade.get(); screen && !screen->isprompt)
        screen->set_counter_collider_true();
}

// Closes just the confirmation panel; the shop window and the counter collider stay as they are.
void inAppScript::cross_btnCon() {
    if (AdEngine* ads = AdEngine::instance.get()) ads->HideAds();
    start_routine("close_prompt_anim", In_appConfirmationPrompt);
}

// Writes the shortfall text ahead of its use; a language without a translation leaves the label as
// it stands.
void inAppScript::lang_set_inapp() {
    const std::string language = world().prefs().get_string(LANGUAGE_SELECT_KEY);
    if (auto text = Languages::text_for(SHORTFALL_TEXTS, language)) set_text(confirmation_child(SHORTFALL_LABEL), *text);
}

// Plays the exit animation, waits half a second and then hides the object. Both objects are kept
// as references and looked up again after the wait, since either may be gone by then. Without a
// panel or animator the object still hides after the same delay.
engine::Routine inAppScript::close_prompt_anim(engine::ObjectRef go) {
    engine::ObjectRef panel;
    if (engine::Object* o = go.get())
        if (engine::Object* child = o->find_child(PANEL)) panel = child->ref();
    if (engine::Object* p = panel.get())
        if (auto* animator = p->get_component<engine::Animator>()) animator->set_bool("exit", true);
    SoundHandler::isclose_prompt = true;
    co_await engine::wait(CLOSE_DELAY);
    set_active(go.get(), false);
    // A window shown again opens rather than closes.
    if (engine::Object* p = panel.get())
        if (auto* animator = p->get_component<engine::Animator>()) animator->set_bool("exit", false);
}

// Finishes a refused exchange: the message stays for half a second, then the panel closes and the
// window turns to the gem page.
engine::Routine inAppScript::confirmationPromptFalse() {
    co_await engine::wait(SHORTFALL_DELAY);
    set_active(confirmation_child(SHORTFALL_LABEL), false);
    set_active(In_appConfirmationPrompt.get(), false);
    gemsBuy_fun();
}

// Gives null when the window is gone or the path finds nothing, which set_active and set_text
// accept.
engine::Object* inAppScript::window_child(const char* path) const {
    engine::Object* o = In_appPrompt.get();
    return o ? o->find_child(path) : nullptr;
}

engine::Object* inAppScript::confirmation_child(const char* path) const {
    engine::Object* o = In_appConfirmationPrompt.get();
    return o ? o->find_child(path) : nullptr;
}

void inAppScript::reset_statics() { OnClicked.clear(); }

WS_REGISTER_COMPONENT(inAppScript)

}  // namespace game

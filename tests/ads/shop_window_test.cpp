// The shop window: the first home visit's event, its two pages and their looks, the swipe
// between them, the gem exchange with its shortfall sequence, closing, and the gem packs bought
// through the platform's store.
#include <string>
#include <vector>

#include "ads/ad_engine.h"
#include "ads/in_app_script.h"
#include "engine/animator.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "platform/desktop_purchase_store.h"
#include "platform/main_thread_queue.h"
#include "platform/services.h"
#include "shell/tarvex_engine.h"
#include "support/scene_fixture.h"

namespace game::testing {
namespace {

// Runs the shop window in a small built scene against a desktop purchase store whose answers wait
// in a main-thread queue. A test opens a screen, calls the shop's methods or feeds it touches,
// lets frames or seconds pass, and then reads which objects are active, the labels and the stored
// wallet. A purchase has no outcome until the test runs the queue, which makes the time between
// tap and answer testable. The service pointers and several flags are global, so the fixture
// installs and resets them around each test. Wallet and language must be stored before the screen
// or call that reads them.
constexpr const char* SHOP = "UI Root/INAppHandler";
constexpr const char* WINDOW = "UI Root/INAppHandler/In_appPrompt";
constexpr const char* CONFIRMATION = "UI Root/INAppHandler/In_appConfirmationPrompt";

class ShopWindowTest : public SceneFixture {
protected:
    // The services are installed before the base fixture sets up, so that whatever it creates
    // already finds the store and the queue.
    void SetUp() override {
        platform::services().main_queue = &queue;
        platform::services().store = &store;
        SceneFixture::SetUp();
    }
    void prepare_world() override {
        SceneFixture::prepare_world();
        reset();
    }
    void finish_world() override {
        SceneFixture::finish_world();
        reset();
    }
    // The global pointers refer to members of this fixture and would dangle once it is destroyed,
    // so they are cleared here. A test may already have cleared the store itself, which does no
    // harm.
    void TearDown() override {
        platform::services().store = nullptr;
        platform::services().main_queue = nullptr;
        SceneFixture::TearDown();
    }
    // Also called in the middle of a test to make the next home visit count as the first again,
    // since tarvex_engine::first_home_visit outlives a scene load.
    static void reset() {
        inAppScript::reset_statics();
        AdEngine::reset_statics();
        tarvex_engine::reset_statics();
    }

    // Can be called repeatedly within a test: every call builds new objects with the builder's
    // texts and a closed window, while the stored preferences stay. The step runs the shop's first
    // frame, after which the window and its arrows are hidden.
    void open_screen(const std::string& scene) {
        world->register_scene(scene, [](engine::World& w) { build_shop(w); });
        ASSERT_TRUE(world->load_scene_now(scene).ok());
        step();
    }

    static engine::Object* child(engine::World& w, engine::Object* parent, const std::string& name) {
        return w.create_object(name, parent);
    }
    static engine::Label* text(engine::World& w, engine::Object* parent, const std::string& name, const std::string& v) {
        auto* l = child(w, parent, name)->add_component<engine::Label>();
        l->set_text(v);
        return l;
    }
    static engine::Sprite* picture(engine::World& w, engine::Object* parent, const std::string& name, const std::string& p) {
        auto* s = child(w, parent, name)->add_component<engine::Sprite>();
        s->set_picture(p);
        return s;
    }
    // An exchange entry: its coins beside a button that shows the gem price.
    static void exchange_entry(engine::World& w, engine::Object* page, const std::string& name,
                               const std::string& coins, const std::string& gems) {
        engine::Object* entry = child(w, page, name);
        text(w, entry, "coin_amount", coins);
        text(w, child(w, entry, "buy"), "amount", gems);
    }
    // Names and nesting matter here. The shop gets references to some parts below, but others,
    // such as the arrows, the pages and the shortfall label, are not handed over and can be
    // reached only by their place in the tree.
    static void build_shop(engine::World& w) {
        engine::Object* root = w.create_object("UI Root");
        auto* money = text(w, root, "money_label", "0");
        auto* gems = text(w, root, "gem_label", "0");
        auto* energy = text(w, root, "energy_label", "0");
        engine::Object* looks = child(w, root, "looks");
        auto* earn_coins = picture(w, looks, "watch_earncoin", "watch_coins");
        auto* earn_gems = picture(w, looks, "watch_eargems", "watch_gems");

        engine::Object* handler = child(w, root, "INAppHandler");
        engine::Object* window = child(w, handler, "In_appPrompt");
        engine::Object* panel = child(w, window, "Panel");
        panel->add_component<engine::Animator>();
        text(w, panel, "text", "scene title");
        engine::Object* coin_page = child(w, panel, "CoinInApp");
        exchange_entry(w, coin_page, "pack1", "500", "5");
        // "lots" is no number, so this entry must neither pay coins nor take gems, however full
        // the wallet is.
        exchange_entry(w, coin_page, "broken", "lots", "5");
        engine::Object* gem_page = child(w, panel, "GemsInApp");
        // The entry's object name is the product id that reaches the store. The last one is not
        // sold there and serves the refusal test.
        for (const char* product : {"gems_pack_20", "gems_pack_60", "no_such_pack"})
            text(w, child(w, child(w, gem_page, product), "buy"), "price", "0.99");
        child(w, panel, "nextBtn");
        child(w, panel, "backBtn");
        auto* video = picture(w, panel, "video_btn", "blank");
        engine::Object* confirmation = child(w, handler, "In_appConfirmationPrompt");
        engine::Object* confirmation_panel = child(w, confirmation, "Panel");
        text(w, confirmation_panel, "notGemsLbl", "scene shortfall");

        // Added once the whole tree exists, and its references are filled before the first frame
        // runs.
        auto* shop = handler->add_component<inAppScript>();
        shop->money_label = engine::CompRef<engine::Label>(money);
        shop->gem_label = engine::CompRef<engine::Label>(gems);
        shop->energy_label = engine::CompRef<engine::Label>(energy);
        shop->In_appPrompt = window->ref();
        shop->In_appConfirmationPrompt = confirmation->ref();
        shop->watch_earncoin = engine::CompRef<engine::Sprite>(earn_coins);
        shop->watch_eargems = engine::CompRef<engine::Sprite>(earn_gems);
        shop->shop_video_btn = video->object().ref();
    }

    engine::Object* find(const std::string& path) const { return world->find_any(path); }
    bool shown(const std::string& path) const { return find(path)->active_self(); }
    inAppScript& shop() const { return *find(SHOP)->get_component<inAppScript>(); }
    std::string label(const std::string& path) const { return find(path)->get_component<engine::Label>()->text(); }
    std::string video_look() const {
        return find(std::string(WINDOW) + "/Panel/video_btn")->get_component<engine::Sprite>()->picture();
    }
    // The page the window shows: "coins", "gems" or "closed".
    std::string page() const {
        // The window is asked first because active_self tells an object's own state: a page can
        // still be marked active inside a hidden window. "both or none" matches no expected value,
        // so a broken page switch fails the test.
        if (!shown(WINDOW)) return "closed";
        const bool coins = shown(std::string(WINDOW) + "/Panel/CoinInApp");
        const bool gems = shown(std::string(WINDOW) + "/Panel/GemsInApp");
        return coins && !gems ? "coins" : gems && !coins ? "gems" : "both or none";
    }
    // The shop is given the "buy" button, not the entry. The price label lies below the button and
    // the coin amount beside it, so the entry is found from the button's parent.
    engine::ObjectRef button_of(const std::string& page_and_entry) const {
        return find(std::string(WINDOW) + "/Panel/" + page_and_entry + "/buy")->ref();
    }
    // The fixed energy of 15 is what later appears as "15/15" when the labels are refreshed.
    void wallet(int coins, int gems) {
        world->prefs().set_int("Total_money", coins);
        world->prefs().set_int("Total_gem", gems);
        world->prefs().set_int("Total_energy", 15);
    }
    int pref(const char* key) const { return world->prefs().get_int(key); }

    // A touch of the first finger in this frame, then the frame. x from the left edge and the
    // height from the top edge, as fractions of the 1280 x 720 screen.
    void touch(engine::TouchPhase phase, float x, float from_top, float dx = 0) {
        engine::Touch t;
        t.phase = phase;
        t.x = x * world->input().screen_width();
        // Touch heights count from the bottom edge, so the fraction is turned over: 0.6 from the
        // top of 720 pixels gives y = 288. The movement dx is passed on in pixels, not as a
        // fraction.
        t.y = world->input().screen_height() * (1 - from_top);
        t.dx = dx;
        world->input().add_touch(t);
        step();
    }
    // Takes two frames, one for the landing finger and one for its movement. The finger is not
    // lifted, so a later Moved touch still belongs to the same swipe.
    void swipe(float x, float from_top, float dx) {
        touch(engine::TouchPhase::Began, x, from_top);
        touch(engine::TouchPhase::Moved, x, from_top, dx);
    }

    // Declared before the store, which is constructed with a reference to it. Members are
    // destroyed in reverse order, so the queue also outlives the store.
    platform::MainThreadQueue queue;
    platform::DesktopPurchaseStore store{queue, platform::PurchaseOutcome::Purchased};
};

TEST_F(ShopWindowTest, TheFirstHomeVisitRaisesOnClickedOnceUnlessTheHomeTutorialIsPending) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, bool>> visits;  // scene, both tutorial flags set
        int raised;
    };
    // Only a home visit uses up the chance. A pending tutorial on that visit uses it up silently,
    // so the second case counts 0 although its later visit has no tutorial, while a visit to the
    // upgrade screen leaves the chance for home.
    const std::vector<Case> cases = {
        {"plain first visit, then again", {{"home", false}, {"home", false}}, 1},
        {"tutorial on the first visit", {{"home", true}, {"home", false}}, 0},
        {"upgrade screen first, then home", {{"lunvek_store", false}, {"home", false}}, 1},
        {"tutorial flags on a non-home screen", {{"lunvek_store", true}, {"home", false}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Comes before the handler is added, so that each case starts with a first visit ahead of
        // it and with no handler but its own.
        reset();
        int raised = 0;
        inAppScript::OnClicked.add(this, [&raised] { ++raised; });
        for (const auto& [scene, tutorial] : c.visits) {
            // Both flags are written before the screen opens, because the decision is made as the
            // screen starts.
            world->prefs().set_int("isHospitalTutorial", tutorial ? 1 : 0);
            world->prefs().set_int("isHome_tuto", tutorial ? 1 : 0);
            open_screen(scene);
        }
        EXPECT_EQ(raised, c.raised);
        EXPECT_FALSE(tarvex_engine::first_home_visit);
        // The handler refers to the local counter of this pass and must be gone before the counter
        // is.
        inAppScript::OnClicked.remove(this);
    }
}

TEST_F(ShopWindowTest, TheScreenStartsWithTheWindowsAndArrowsHidden) {
    open_screen("home");
    EXPECT_EQ(page(), "closed");
    EXPECT_FALSE(shown(CONFIRMATION));
    EXPECT_FALSE(shown(std::string(WINDOW) + "/Panel/nextBtn"));
    EXPECT_FALSE(shown(std::string(WINDOW) + "/Panel/backBtn"));
}

TEST_F(ShopWindowTest, EachPageHasItsVideoLookAndTitleAndSwitchingPlaysTheOpeningSoundAgain) {
    struct Case {
        const char* language;
        const char* title;
        const char* shortfall;
    };
    // An unknown language is treated differently by the two texts: the title falls back to "Shop",
    // while the shortfall label keeps what the scene holds.
    for (const Case& c : {Case{"english", "Shop", "Not enough Gems!"}, Case{"german", "Geschäft", "Nicht genug Edelsteine!"},
                          Case{"korean", "가게", "충분하지 않은 보석들!"}, Case{"klingon", "Shop", "scene shortfall"}}) {
        SCOPED_TRACE(c.language);
        world->prefs().set_string("language_select", c.language);
        open_screen("home");
        EXPECT_EQ(label(std::string(CONFIRMATION) + "/Panel/notGemsLbl"), c.shortfall) << "written at scene start";

        shop().moneyBuy_fn_call();
        EXPECT_EQ(page(), "coins");
        EXPECT_EQ(video_look(), "watch_coins");
        EXPECT_EQ(label(std::string(WINDOW) + "/Panel/text"), c.title);
        EXPECT_TRUE(SoundHandler::isopen_prompt);

        // Lowered by hand, so that finding it raised afterwards proves that the second call asked
        // for the sound again.
        SoundHandler::isopen_prompt = false;
        shop().gemsBuy_fun_call();
        EXPECT_EQ(page(), "gems");
        EXPECT_EQ(video_look(), "watch_gems");
        EXPECT_TRUE(SoundHandler::isopen_prompt) << "the sound again on a page switch";
        EXPECT_FALSE(shown(std::string(WINDOW) + "/Panel/backBtn"));
        EXPECT_FALSE(shown(std::string(WINDOW) + "/Panel/nextBtn"));
    }
}

TEST_F(ShopWindowTest, TheExchangePaysWithEnoughGemsAndOtherwiseEndsOnTheGemPage) {
    struct Case {
        const char* name;
        int gems;
        const char* entry;
        int coins_after, gems_after;
        bool shortfall;
    };
    // The entry sells 500 coins for 5 gems. With 9 gems the wallet goes from 1000 to 1500 coins
    // and 4 gems remain; exactly 5 is enough and leaves 0; with 4 nothing is exchanged and the
    // shortfall sequence starts.
    for (const Case& c : {Case{"exactly the price", 5, "pack1", 1500, 0, false},
                          Case{"more than the price", 9, "pack1", 1500, 4, false},
                          Case{"one gem short", 4, "pack1", 1000, 4, true},
                          Case{"an entry without numbers", 50, "broken", 1000, 50, false}}) {
        SCOPED_TRACE(c.name);
        wallet(1000, c.gems);
        open_screen("Hospital_Mode2_Store");
        shop().moneyBuy_fn_call();
        step();
        shop().coin_Pack(button_of(std::string("CoinInApp/") + c.entry));
        EXPECT_EQ(pref("Total_money"), c.coins_after);
        EXPECT_EQ(pref("Total_gem"), c.gems_after);
        if (c.shortfall) {
            EXPECT_TRUE(shown(CONFIRMATION));
            EXPECT_TRUE(shown(std::string(CONFIRMATION) + "/Panel/notGemsLbl"));
            // The sequence lasts about half a second. The checks sit on both sides of that: at
            // 0.45 s the coin page is still there, at 0.55 s the panel is gone and the gem page is
            // open.
            run(0.45);
            EXPECT_EQ(page(), "coins");
            run(0.1);
            EXPECT_FALSE(shown(CONFIRMATION));
            EXPECT_FALSE(shown(std::string(CONFIRMATION) + "/Panel/notGemsLbl"));
            EXPECT_EQ(page(), "gems") << "the page where a video earns gems";
        } else {
            EXPECT_FALSE(shown(CONFIRMATION));
            EXPECT_EQ(page(), "coins");
        }
        // Labels are compared only after a paid exchange. The builder starts them at "0", so the
        // new texts show that the exchange refreshed all three, energy included.
        if (c.coins_after != 1000) {
            EXPECT_EQ(label("UI Root/money_label"), std::to_string(c.coins_after));
            EXPECT_EQ(label("UI Root/gem_label"), std::to_string(c.gems_after));
            EXPECT_EQ(label("UI Root/energy_label"), "15/15");
        }
    }
}

TEST_F(ShopWindowTest, ASwipeInTheLowerRightChangesThePageOncePerTouch) {
    struct Case {
        const char* name;
        float x, from_top, dx;
        const char* before;
        const char* after;
    };
    // The cases pin the limits of the swipe area. Movement must exceed 5 pixels, so -5 does
    // nothing and -6 turns the page; x must lie beyond 0.44 of the width, the edge itself
    // excluded; heights of 0.43 and 0.91 from the top fall outside, 0.6 and 0.89 inside. The large
    // movements in the outside cases show that position alone rejects them.
    for (const Case& c : {Case{"leftward inside", 0.7f, 0.6f, -6, "gems", "coins"},
                          Case{"rightward inside", 0.7f, 0.6f, 6, "coins", "gems"},
                          Case{"near the right and bottom edges", 0.99f, 0.89f, -6, "gems", "coins"},
                          Case{"exactly five pixels", 0.7f, 0.6f, -5, "gems", "gems"},
                          Case{"left part of the screen", 0.43f, 0.6f, -40, "gems", "gems"},
                          Case{"on the left edge of the area", 0.44f, 0.6f, -40, "gems", "gems"},
                          Case{"top part", 0.7f, 0.43f, 40, "coins", "coins"},
                          Case{"bottom tenth", 0.7f, 0.91f, -40, "gems", "gems"}}) {
        SCOPED_TRACE(c.name);
        // A new screen for each case keeps a page turned by the previous case from deciding this
        // one.
        open_screen("home");
        if (std::string(c.before) == "coins") shop().moneyBuy_fn_call();
        else shop().gemsBuy_fun_call();
        swipe(c.x, c.from_top, c.dx);
        EXPECT_EQ(page(), c.after);
    }

    // Further movement of the same finger changes nothing until a new touch begins.
    open_screen("home");
    shop().gemsBuy_fun_call();
    swipe(0.7f, 0.6f, -20);
    ASSERT_EQ(page(), "coins");
    // A movement of 20 would turn back to the gem page if the touch had not already spent its one
    // page change.
    touch(engine::TouchPhase::Moved, 0.7f, 0.6f, 20);
    EXPECT_EQ(page(), "coins");
    touch(engine::TouchPhase::Ended, 0.7f, 0.6f);
    // This movement has no Began before it. Lifting the finger must not by itself make a new swipe
    // possible.
    touch(engine::TouchPhase::Moved, 0.7f, 0.6f, 20);
    EXPECT_EQ(page(), "coins") << "a lifted finger moves nothing";
    swipe(0.7f, 0.6f, 20);
    EXPECT_EQ(page(), "gems");
}

TEST_F(ShopWindowTest, NoSwipeWhileTheConfirmationPanelShows) {
    wallet(0, 0);
    open_screen("home");
    shop().moneyBuy_fn_call();
    // With no gems the price of 5 cannot be met, so this call brings up the confirmation panel.
    shop().coin_Pack(button_of("CoinInApp/pack1"));
    // Rightward over the coin page, which would otherwise lead to the gem page. The two frames
    // must stay well within the half second after which the shortfall sequence opens that page by
    // itself.
    swipe(0.7f, 0.6f, 30);
    EXPECT_EQ(page(), "coins");
}

TEST_F(ShopWindowTest, ClosingAnimatesForHalfASecondEvenIfAPageOpensMeanwhile) {
    open_screen("home");
    shop().moneyBuy_fn_call();
    shop().cross_btn();
    EXPECT_TRUE(find(std::string(WINDOW) + "/Panel")->get_component<engine::Animator>()->get_bool("exit"));
    EXPECT_TRUE(SoundHandler::isclose_prompt);
    run(0.2);
    // Opening a page in the middle of the closing must not cancel it: the page changes, but the
    // window still goes away at its original time. The waits add up to 0.45 s before the close and
    // 0.55 s after it.
    shop().gemsBuy_fun_call();
    run(0.25);
    EXPECT_EQ(page(), "gems");
    run(0.1);
    EXPECT_EQ(page(), "closed");
    EXPECT_FALSE(find(std::string(WINDOW) + "/Panel")->get_component<engine::Animator>()->get_bool("exit"))
        << "shown again, the window opens";
}

TEST_F(ShopWindowTest, AGemPackIsGrantedOnlyWhenTheStoreSaysItWasPaid) {
    struct Case {
        platform::PurchaseOutcome answer;
        int gems_after;
    };
    for (const Case& c : {Case{platform::PurchaseOutcome::Purchased, 23}, Case{platform::PurchaseOutcome::Failed, 3},
                          Case{platform::PurchaseOutcome::Cancelled, 3}}) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        wallet(0, 3);
        // The answer is chosen before the tap, so the purchase made below meets it.
        store.set_answer(c.answer);
        open_screen("home");
        shop().gemsBuy_fun_call();
        shop().gem_Pack(button_of("GemsInApp/gems_pack_20"));
        // Ignored because a purchase is already pending. Without that guard a paid answer would be
        // granted twice, giving 43 gems instead of 23.
        shop().gem_Pack(button_of("GemsInApp/gems_pack_20"));  // a second tap while the store asks
        EXPECT_EQ(pref("Total_gem"), 3) << "nothing before the store answers";
        EXPECT_TRUE(shop().purchase_pending());
        // Delivers the store's answer. Whatever it is, the pending state must end with it, or no
        // further pack could be bought.
        queue.run_pending();
        EXPECT_EQ(pref("Total_gem"), c.gems_after);
        EXPECT_FALSE(shop().purchase_pending());
        // The label is refreshed only by a grant. After a failed or cancelled purchase it still
        // shows the builder's "0", although the wallet holds 3.
        EXPECT_EQ(label("UI Root/gem_label"), c.gems_after == 3 ? "0" : "23");
    }
    // Three cases with two taps each leave three entries, so the second taps did not reach the
    // store. Failed and cancelled purchases are listed too.
    EXPECT_EQ(store.purchases(), std::vector<std::string>(3, "gems_pack_20")) << "one purchase per pack tapped";
}

TEST_F(ShopWindowTest, APackThatIsNotSoldOrAMissingStoreBuysNothing) {
    wallet(0, 3);
    open_screen("home");
    shop().gem_Pack(button_of("GemsInApp/no_such_pack"));
    // Taken away after the first tap, so the two refusals are tested apart: a product the store
    // does not know, then no store at all. Neither may leave a purchase pending.
    platform::services().store = nullptr;
    shop().gem_Pack(button_of("GemsInApp/gems_pack_60"));
    queue.run_pending();
    EXPECT_TRUE(store.purchases().empty());
    EXPECT_FALSE(shop().purchase_pending()) << "the next tap may try again";
    EXPECT_EQ(pref("Total_gem"), 3);
}

TEST_F(ShopWindowTest, APaidPackReachesTheWalletWhenTheScreenHasGoneMeanwhile) {
    wallet(0, 3);
    open_screen("home");
    shop().gem_Pack(button_of("GemsInApp/gems_pack_60"));
    // The shop that asked is replaced before the answer is delivered, so the grant cannot rely on
    // it or its labels. The 60 paid gems must still reach the stored total: 3 + 60 = 63.
    open_screen("Hospital_Mode2_Store");
    queue.run_pending();
    EXPECT_EQ(pref("Total_gem"), 63);
}

}  // namespace
}  // namespace game::testing

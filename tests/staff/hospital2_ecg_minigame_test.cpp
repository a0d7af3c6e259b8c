// The ECG test: the lab door opens it, a tapped lead grows and the free spots light up, a
// tapped spot takes the lead in a short flight, four placed leads win once, and the completion
// (once per opening) turns the time left into the bonus and hands the test back.
#include "staff/hospital2_ecg_minigame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation.h"
#include "engine/collider.h"
#include "engine/label.h"
#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "level/hospital2_customer.h"
#include "shell/sound_handler.h"
#include "tests/staff/mini_game_lab_fixture.h"

namespace game::testing {
namespace {

using Game = Hospital2_ECG_minigame;
// From the spot tap to the lead's arrival, with a frame to spare.
constexpr double FLIGHT = 0.6 + 2.0 / 60;

// Builds the game's panel by hand inside the shared lab: a tray with four leads, a skin with four
// spots, and a tick and a label per step. The tests then tap through the game's named operations
// and step time.
class EcgGame : public MiniGameLab {
protected:
    void prepare_world() override {
        MiniGameLab::prepare_world();
        // These flags are static and outlive a world, so one left over from an earlier test would
        // make a sound check pass falsely.
        SoundHandler::isButton_popup = SoundHandler::is_mini_game_tick = SoundHandler::is_ecg_lead_placed = false;
        build_lab("room12", "Food112");
        record = patient->get_component<Hospital2_customer>();
        // A second request behind the test's own. Handing the test back leaves one entry, "Food3";
        // handing it back twice would use that up as well, which is how the tests notice a double
        // completion.
        record->food_req_list.push_back("Food3");
        build_panel();
        // Comes last because it needs the finished panel and game.
        connect(panel, *game);
    }

    // Fills only lead_list by hand. The spots in lead_Placed_list and the home positions in
    // lead_list_pos are left for the game to collect when it opens, and the tests check that it
    // does.
    void build_panel() {
        panel = world->create_object("mini_game12", games);
        // Hidden from the start, so that the lab door is what first shows it.
        panel->set_active(false);
        panel->add_component<engine::Animation>();
        game = panel->add_component<Game>();
        world->create_object("Game_name", panel)->add_component<engine::Label>()->set_text("ECG");
        engine::Object* bar = world->create_object("time_bar", panel);
        bar->add_component<engine::Sprite>();
        game->bar = engine::ObjectRef(bar);
        // Pointers to the game's separate fields, so that one loop can fill them by index.
        engine::ObjectRef* ticks[] = {&game->tick_1, &game->tick_2, &game->tick_3, &game->tick_4};
        engine::ObjectRef* texts[] = {&game->text1, &game->text2, &game->text3, &game->text4};
        for (int i = 0; i < 4; ++i) {
            engine::Object* tick = world->create_object("tick_" + std::to_string(i + 1), panel);
            tick->set_active(false);
            *ticks[i] = engine::ObjectRef(tick);
            engine::Object* text = world->create_object("text" + std::to_string(i + 1), panel);
            text->add_component<engine::Label>()->set_text("step " + std::to_string(i + 1));
            engine::Clip clip;
            clip.name = MiniGameFrame::HIGHLIGHT_CLIP;
            clip.length = 0.6;
            // A looping clip plays until something stops it, so is_playing can stand for "this
            // step is lit" however much time has passed.
            clip.loop = true;
            text->add_component<engine::Animation>()->add_clip(clip);
            *texts[i] = engine::ObjectRef(text);
        }
        engine::Object* tray = world->create_object("Base_2", panel);
        // Tray and skin sit at different offsets, so a lead on its spot matches it only in world
        // position. The landing checks therefore use position() and not local_position().
        tray->set_local_position({2.5f, 0, 0});
        engine::Object* skin = world->create_object("skin", panel);
        skin->set_local_position({0.5f, 0, 0});
        for (int i = 0; i < 4; ++i) {
            engine::Object* lead = world->create_object("lead_" + std::to_string(i + 1), tray);
            // The four leads stand at heights 1.2, 0.4, -0.4 and -1.2. home() repeats this
            // formula, so the two must change together.
            lead->set_local_position({0, 1.2f - 0.8f * static_cast<float>(i), 0});
            world->create_object("lead_touch", lead);
            game->lead_list.push_back(lead->ref());
            engine::Object* spot = world->create_object("spot_" + std::to_string(i + 1), skin);
            // Two columns and two rows: spots 0 and 1 at height 0.6, spots 2 and 3 at -0.4, with
            // the even ones on the left.
            spot->set_local_position({i % 2 ? 0.5f : -0.5f, i < 2 ? 0.6f : -0.4f, 0});
            spot->add_component<engine::BoxCollider>();
            world->create_object("Circle_particle", spot)->set_active(false);
        }
    }

    // Indexes start at 0 and object names at 1, so lead(0) is "lead_1". The path goes through the
    // tray, so a lead has to stay its child even after it has landed.
    engine::Object* lead(int i) { return panel->find_child("Base_2/lead_" + std::to_string(i + 1)); }
    engine::Object* spot(int i) { return panel->find_child("skin/spot_" + std::to_string(i + 1)); }
    // An enabled collider is what marks a spot as free; it goes off at the tap, while the spot
    // itself stays visible until the lead arrives.
    bool spot_open(int i) { return spot(i)->get_component<engine::Collider>()->enabled(); }
    bool ring_shown(int i) { return spot(i)->find_child("Circle_particle")->active_self(); }
    bool touch_hint_shown(int i) { return lead(i)->find_child("lead_touch")->active_self(); }
    bool highlighted(const engine::ObjectRef& text) {
        return text->get_component<engine::Animation>()->is_playing(MiniGameFrame::HIGHLIGHT_CLIP);
    }
    float fill() { return game->bar->get_component<engine::Sprite>()->fill_amount(); }
    int counter() { return world->prefs().get_int(Game::ACHIEVEMENT_COUNTER); }
    void tap_lead(int i) { game->call("Lead", lead(i)->ref()); }
    void tap_spot(int i) { game->call("Lead_placed", spot(i)->ref()); }
    // Both taps fall between two frames, so the flight has begun but not yet moved when this
    // returns.
    void send(int lead_index, int spot_index) {
        tap_lead(lead_index);
        tap_spot(spot_index);
    }
    // Each lead lands before the next one leaves. Four flights of about 0.63 s take roughly 2.5 s
    // from the bar.
    void place_all() {
        for (int i = 0; i < 4; ++i) {
            send(i, i);
            run(FLIGHT);
        }
    }
    engine::Vec3 home(int i) { return {0, 1.2f - 0.8f * static_cast<float>(i), 0}; }

    // Every lead at home at half size with its hint, every spot free, no ticks, first label lit, full bar.
    void expect_fresh_game() {
        EXPECT_FALSE(game->is_completed());
        EXPECT_FALSE(game->is_won());
        // Both sizes are settled before the loop indexes lead_list.
        ASSERT_EQ(game->lead_list.size(), 4u);
        ASSERT_EQ(game->lead_Placed_list.size(), 4u);
        const engine::ObjectRef* ticks[] = {&game->tick_1, &game->tick_2, &game->tick_3, &game->tick_4};
        const engine::ObjectRef* texts[] = {&game->text1, &game->text2, &game->text3, &game->text4};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(game->lead_list[i].get(), lead(i)) << "the tray's order";
            EXPECT_EQ(lead(i)->local_position().y, home(i).y) << i;
            EXPECT_EQ(lead(i)->local_position().x, home(i).x) << i;
            EXPECT_EQ(lead(i)->local_scale().x, Game::HOME_SCALE) << i;
            EXPECT_TRUE(touch_hint_shown(i)) << i;
            EXPECT_TRUE(spot(i)->active_self()) << i;
            EXPECT_TRUE(spot_open(i)) << i;
            EXPECT_FALSE((*ticks[i])->active_self()) << i;
            EXPECT_EQ(highlighted(*texts[i]), i == 0) << i;
        }
        // Not compared with exactly 1, as the bar may already have started to run.
        EXPECT_GT(fill(), 0.99f);
    }

    Hospital2_customer* record = nullptr;
    engine::Object* panel = nullptr;
    Game* game = nullptr;
};

TEST_F(EcgGame, TheLabDoorOpensAFreshGameOverTheLevelOnlyWhileTheLevelRuns) {
    // With the level over, the door must not open the panel or mark a mini-game as running. The
    // flag is static, so it is set back before the second try.
    Hospital2_UIManager::is_game_over = true;
    open();
    EXPECT_FALSE(panel->active_self());
    EXPECT_FALSE(customers->is_minigame);

    Hospital2_UIManager::is_game_over = false;
    open();
    EXPECT_TRUE(panel->active_self());
    EXPECT_TRUE(blocker->active_self());
    EXPECT_TRUE(customers->is_minigame);
    EXPECT_TRUE(holder->stop_bar_bool);
    EXPECT_EQ(game->game_time, 30.0f);
    ASSERT_EQ(game->lead_list_pos.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(game->lead_list_pos[i].y, home(i).y);
    expect_fresh_game();
}

TEST_F(EcgGame, ATappedLeadGrowsAndLightsEveryFreeSpot) {
    open();
    // A spot tapped with no lead chosen must change nothing: it stays free, stays in the list, and
    // no flight gets a target.
    tap_spot(0);  // nothing chosen yet
    EXPECT_TRUE(spot_open(0));
    EXPECT_EQ(game->lead_Placed_list.size(), 4u);
    EXPECT_FALSE(game->Target) << "no move started";

    tap_lead(1);
    EXPECT_TRUE(SoundHandler::isButton_popup);
    EXPECT_EQ(game->selected_lead.get(), lead(1));
    EXPECT_FALSE(touch_hint_shown(1));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(lead(i)->local_scale().x, i == 1 ? Game::SELECTED_SCALE : Game::HOME_SCALE) << i;
        EXPECT_TRUE(ring_shown(i)) << i;
    }
    // Another lead takes the choice; the first keeps its hint hidden.
    tap_lead(2);
    // Choosing another lead shrinks the first back to its home size, so there is never more than
    // one grown lead on the tray.
    EXPECT_EQ(game->selected_lead.get(), lead(2));
    EXPECT_EQ(lead(1)->local_scale().x, Game::HOME_SCALE);
    EXPECT_EQ(lead(2)->local_scale().x, Game::SELECTED_SCALE);
    EXPECT_FALSE(touch_hint_shown(1));
}

TEST_F(EcgGame, ATappedSpotTakesTheChosenLeadInAFlightAndTicksTheFirstStep) {
    open();
    // Lead and spot have different indexes here, since a lead may go to any free spot.
    send(0, 2);
    EXPECT_TRUE(SoundHandler::isButtonClick);
    EXPECT_FALSE(spot_open(2));
    // The rings go out on all four spots, also on the three still free, because they only light up
    // while a lead is chosen.
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(ring_shown(i)) << i;
    EXPECT_FALSE(game->selected_lead);
    EXPECT_EQ(game->Object.get(), lead(0));
    EXPECT_EQ(game->Target.get(), spot(2));
    // Lead and spot leave their lists at the tap, not at the landing, so neither can be used again
    // during the flight.
    EXPECT_EQ(game->lead_list.size(), 3u);
    EXPECT_EQ(game->lead_Placed_list.size(), 3u);

    // Halfway through the 0.6 s flight the lead's size must lie strictly between chosen and
    // placed, which shows that it grows gradually.
    run(0.3);
    const float mid = lead(0)->local_scale().x;
    EXPECT_GT(mid, Game::SELECTED_SCALE);
    EXPECT_LT(mid, Game::PLACED_SCALE);
    EXPECT_TRUE(spot(2)->active_self()) << "the spot goes at the arrival";
    EXPECT_FALSE(game->tick_1->active_self());

    run(FLIGHT - 0.3);
    EXPECT_EQ(lead(0)->local_scale().x, Game::PLACED_SCALE);
    EXPECT_NEAR(lead(0)->position().x, spot(2)->position().x, 1e-4);
    EXPECT_NEAR(lead(0)->position().y, spot(2)->position().y, 1e-4);
    EXPECT_FALSE(spot(2)->active_self());
    EXPECT_TRUE(SoundHandler::is_mini_game_tick);
    EXPECT_TRUE(SoundHandler::is_ecg_lead_placed);
    // The lead went to the third spot, yet the first tick lights: ticks do not follow the spot's
    // number.
    EXPECT_TRUE(game->tick_1->active_self());
    EXPECT_FALSE(game->tick_2->active_self());
    EXPECT_FALSE(highlighted(game->text1));
    EXPECT_TRUE(highlighted(game->text2));
    EXPECT_FALSE(game->is_won());
}

// Tries a sent lead both in the air and after landing, then a used spot, and expects each tap to
// be ignored.
TEST_F(EcgGame, ALeadAlreadySentCannotBeChosenAgain) {
    open();
    send(0, 0);
    tap_lead(0);  // in flight
    EXPECT_FALSE(game->selected_lead);
    run(FLIGHT);
    tap_lead(0);  // on its spot
    tap_spot(1);
    EXPECT_FALSE(game->selected_lead);
    EXPECT_TRUE(spot_open(1));
    EXPECT_EQ(game->lead_Placed_list.size(), 3u);
    EXPECT_EQ(lead(0)->local_scale().x, Game::PLACED_SCALE);
    // A used spot takes no second lead either.
    tap_lead(1);
    tap_spot(0);
    // The refused spot does not cancel the choice: lead 1 stays selected and can still go to a
    // free spot.
    EXPECT_EQ(game->selected_lead.get(), lead(1));
    EXPECT_EQ(game->lead_list.size(), 3u);
}

TEST_F(EcgGame, FourPlacedLeadsWinOnceWithTheBonusOfTheTimeLeft) {
    struct Case {
        double wait;  // before the first lead; the four flights and the win's pause add 3.3 s
        int bonus;
    };
    // With 3.3 s added to each wait, about 26.7, 14.7, 6.7 and 0.3 s of the 30 are left, or
    // roughly 0.89, 0.49, 0.22 and 0.01 of the bar. These shares earn 30, 20, 10 and 0.
    for (const Case c : {Case{0, 30}, Case{12, 20}, Case{20, 10}, Case{26.4, 0}}) {
        // Each row needs its own world, as the achievement count and the patient's request list
        // would otherwise carry over.
        fresh_world();
        open();
        run(c.wait);
        place_all();
        // The win is counted at the last landing, before the completion has run.
        EXPECT_EQ(counter(), 1) << c.wait;
        EXPECT_TRUE(game->tick_4->active_self()) << c.wait;
        for (const engine::ObjectRef* t : {&game->text1, &game->text2, &game->text3, &game->text4})
            EXPECT_FALSE(highlighted(*t)) << c.wait;
        EXPECT_FALSE(game->is_completed()) << "the completion waits a moment after the win";
        run(0.5);
        ASSERT_TRUE(game->is_completed()) << c.wait;
        EXPECT_EQ(holder->mini_game_bonus, c.bonus) << c.wait << " s, fill " << fill();
        EXPECT_FALSE(customers->is_minigame);
        EXPECT_FALSE(blocker->active_self());
        EXPECT_TRUE(SoundHandler::is_minigame_complete);
        EXPECT_EQ(record->food_req_list.size(), 1u) << "the test handed back";
        // The panel outlasts the completion: the result is handed over first, and the panel is
        // hidden a little later.
        run(1.6);
        EXPECT_FALSE(panel->active_self());
    }
    // The bar that would have run out later brings no second hand-back.
    holder->mini_game_bonus = -1;
    // Longer than a whole bar. Since -1 matches no bonus in the table, a late second completion
    // would show by overwriting it.
    run(30);
    EXPECT_EQ(holder->mini_game_bonus, -1);
    EXPECT_EQ(record->food_req_list.size(), 1u);
    EXPECT_EQ(counter(), 1);
}

// Leaves one lead placed and another grown at the time-out, so that the reopening has something
// real to undo.
TEST_F(EcgGame, ATimeOutWithLeadsLeftHandsTheTestBackWithNoBonusAndReopensFresh) {
    open();
    send(3, 0);
    run(FLIGHT);
    tap_lead(1);  // chosen when the time runs out
    // Together with the flight before it this passes the 30 s of the bar.
    run(30);
    ASSERT_TRUE(game->is_completed());
    EXPECT_EQ(holder->mini_game_bonus, 0);
    // A time-out with leads still on the tray is no win, though the test is handed back all the
    // same.
    EXPECT_EQ(counter(), 0);
    EXPECT_EQ(record->food_req_list.size(), 1u);
    EXPECT_FALSE(customers->is_minigame);
    run(1.6);
    EXPECT_FALSE(panel->active_self());

    open();
    // Lead 3 has to return from its spot to the tray, lead 1 has to shrink, and the spot, the tick
    // and the lists have to come back.
    expect_fresh_game();
    // Opening again must not hand anything back by itself.
    EXPECT_EQ(record->food_req_list.size(), 1u);
}

TEST_F(EcgGame, TwoFlightsAtOnceEachLandOnTheirOwnSpotAndWinOnce) {
    open();
    for (int i = 0; i < 2; ++i) {
        send(i, i);
        run(FLIGHT);
    }
    // The last two leads cross, 2 to spot 3 and 3 to spot 2, so a flight that picked up the
    // other's target would land visibly wrong.
    send(2, 3);
    run(0.3);
    send(3, 2);  // the last lead leaves while the third is still flying
    EXPECT_TRUE(game->lead_list.empty());
    // Object and Target hold only the latest flight. The third lead must therefore keep its own
    // target in order to land correctly after they change.
    EXPECT_EQ(game->Object.get(), lead(3));
    // Lead 2 has now flown 0.65 s and is down; lead 3 has flown 0.35 s of its 0.6.
    run(0.35);
    // The first of the two is down on its own spot; the second still grows.
    EXPECT_EQ(lead(2)->local_scale().x, Game::PLACED_SCALE);
    EXPECT_FALSE(spot(3)->active_self());
    EXPECT_TRUE(spot(2)->active_self());
    EXPECT_LT(lead(3)->local_scale().x, Game::PLACED_SCALE);
    EXPECT_GT(lead(3)->local_scale().x, Game::SELECTED_SCALE);
    // Already counted while lead 3 is in the air, because the tray is empty when lead 2 lands.
    // Lead 3's own landing must then not count a second win.
    EXPECT_EQ(counter(), 1);
    run(0.3);
    EXPECT_EQ(lead(3)->local_scale().x, Game::PLACED_SCALE);
    EXPECT_NEAR(lead(3)->position().y, spot(2)->position().y, 1e-4);
    EXPECT_NEAR(lead(2)->position().y, spot(3)->position().y, 1e-4);
    EXPECT_FALSE(spot(2)->active_self());
    EXPECT_EQ(counter(), 1) << "won once";
    run(0.5);
    ASSERT_TRUE(game->is_completed());
    EXPECT_EQ(holder->mini_game_bonus, 30);
    EXPECT_EQ(record->food_req_list.size(), 1u);
}

// The last flight and the end of the bar nearly meet, once with the landing first and once with
// the time-out first. Either way there must be one win and one hand-back.
TEST_F(EcgGame, ALastLeadLandingCloseToTheTimeOutCountsButHandsBackOnce) {
    struct Case {
        double left;  // seconds on the bar when the last lead leaves
        bool lands_before_time_out;
    };
    // A flight needs about 0.63 s. With 0.8 s left it lands in time, but the bar runs out during
    // the pause after the win; with 0.3 s left the time-out comes in mid-flight.
    for (const Case c : {Case{0.8, true}, Case{0.3, false}}) {
        fresh_world();
        open();
        for (int i = 0; i < 3; ++i) {
            send(i, i);
            run(FLIGHT);
        }
        while (fill() > c.left / 30) step();
        send(3, 3);
        run(FLIGHT);
        // Right after the landing the game is completed only in the second case, where the bar ran
        // out first.
        EXPECT_EQ(game->is_completed(), !c.lands_before_time_out) << c.left;
        run(1.0);
        ASSERT_TRUE(game->is_completed()) << c.left;
        EXPECT_EQ(holder->mini_game_bonus, 0) << "the time-out completes it: " << c.left;
        // A lead that lands after the time-out still counts as the win, so both cases give 1.
        EXPECT_EQ(counter(), 1) << c.left;
        EXPECT_EQ(record->food_req_list.size(), 1u) << "the patient's next request is untouched: " << c.left;
        EXPECT_EQ(record->food_req_list.front(), "Food3");
    }
}

// Each row needs a new world, because the labels are set when the panel first starts and not at
// every opening.
TEST_F(EcgGame, TheLabelsTakeTheStoredLanguageAtTheFirstStart) {
    struct Case {
        const char* language;  // nullptr: no key
        const char* title;
        const char* first;
        const char* fourth;
    };
    // Keys match exactly, letter case included: "English" leaves the built texts as they are, just
    // like no key at all, while "english" replaces them. Rows with nullptr steps check the title
    // alone by its exact text.
    const Case cases[] = {
        {nullptr, "ECG", "step 1", "step 4"},
        {"English", "ECG", "step 1", "step 4"},
        {"english", "ECG Lab", "Place 1st lead", "Place 4th lead"},
        {"france", "Lab ECG", "Place 1ère avance", "Place 4ère avance"},
        {"german", "EKG-Labor", "Lege die erste Runde", "Platziere die vierte Runde"},
        {"spanish", "Laboratorio de ECG", "Coloca la 1ra ventaja", "Coloca 4a 1ra ventaja"},
        {"japenese", "ECGラボ", "第1リードを配置", "第4リードを配置"},
        {"russian", "Лаборатория ЭКГ", nullptr, nullptr},
        {"portuguese", "Laboratório de ECG", nullptr, nullptr},
        {"italian", "Laboratorio ECG", nullptr, nullptr},
        {"korean", "심전도 실험실", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        fresh_world();
        // Written before the opening, since the language is read at the panel's start.
        if (c.language) world->prefs().set_string("language_select", c.language);
        open();
        auto text_of = [](engine::Object* o) { return o->get_component<engine::Label>()->text(); };
        // A std::string must not be built from a null pointer, so the row without a key gets a
        // name of its own for the messages.
        const std::string name = c.language ? c.language : "(none)";
        EXPECT_EQ(text_of(panel->find_child("Game_name")), c.title) << name;
        if (c.first) EXPECT_EQ(text_of(game->text1.get()), c.first) << name;
        if (c.fourth) EXPECT_EQ(text_of(game->text4.get()), c.fourth) << name;
        // For the rows without step texts it is enough that the third label no longer shows its
        // built text, which proves that the steps were translated too.
        if (!c.first) EXPECT_NE(text_of(game->text3.get()), "step 3") << name;
        // The table holds only the first and fourth steps, so German stands in for the middle two
        // with their exact wording.
        if (name == "german") {
            EXPECT_EQ(text_of(game->text2.get()), "Lege die 2. Führung an");
            EXPECT_EQ(text_of(game->text3.get()), "Lege die 3. Lead");
        }
    }
}

}  // namespace
}  // namespace game::testing

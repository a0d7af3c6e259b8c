// The blood-pressure test: the lab door opens it, a first pumping of five readings settles the
// meter low or high, the syringe and the blinking spot inject, a second pumping settles it
// normal and wins; the completion (once per opening) turns the time left into the bonus.
#include "staff/hospital2_bp_minigame4.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation.h"
#include "engine/collider.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/presentation.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "hud/hospital2_ui_manager.h"
#include "level/hospital2_customer.h"
#include "level/hospital2_customer_manager.h"
#include "level/hospital2_rooms.h"
#include "shell/sound_handler.h"
#include "staff/hospital2_animation_events.h"
#include "staff/hospital2_injection_anim.h"
#include "staff/hospital2_minigame_handler.h"
#include "tests/staff/mini_game_lab_fixture.h"
#include "visits/hospital2_way_holder.h"

namespace game::testing {
namespace {

using Game = Hospital2_BP_minigame4;
// One pump stroke with one reading; five strokes and the last reading's tween.
constexpr double STROKE = 0.8;
// The pump clip fires its reading 0.4 s into a 0.8 s stroke, so the fifth comes at 0.4 + 4 * 0.8 =
// 3.6 s; 0.7 s for its tween makes 4.3 s in all.
constexpr double PUMPING = 0.4 + 4 * STROKE + 0.7;
// The reading that settles the meter after the fifth.
constexpr double SETTLE = 0.7;

// The tests name no object by reference in a field, so references are never resolved.
struct NoRefs : engine::RefContext {
    // Answers a reference with null and refuses to read one back, which is enough for setting
    // fields that hold a string or a bool.
    nlohmann::json encode(const engine::ObjectRef&) const override { return {}; }
    bool decode(const nlohmann::json&, engine::ObjectRef&) const override { return false; }
};

// Events are given as a time in seconds from the clip's start, then the name to call; without
// events the clip is motion only.
engine::Clip clip(std::string name, double length, bool loop, std::vector<engine::ClipEvent> events = {}) {
    engine::Clip c;
    c.name = std::move(name);
    c.length = length;
    c.loop = loop;
    c.events = std::move(events);
    return c;
}

// Sets the two fields by name through the type's field table, as loaded scene data would. With
// play_automatically off, a clip runs once the game plays it, so the tests can tell who started
// it. The clips come in by value and are moved out, hence the non-const loop variable.
engine::Animation* animated(engine::Object* o, std::vector<engine::Clip> clips, const std::string& default_clip) {
    auto* a = o->add_component<engine::Animation>();
    for (auto& c : clips) a->add_clip(std::move(c));
    a->type().field("clip")->set(*a, nlohmann::json(default_clip), NoRefs{});
    a->type().field("play_automatically")->set(*a, nlohmann::json(false), NoRefs{});
    return a;
}

class BloodPressureGame : public MiniGameLab {
protected:
    // The base and the lab come first because build_panel() hangs its objects under the lab's
    // games object, and connect() needs the finished game. The sound flags and the step ID are
    // static and outlive a world, so without the reset a test would start from whatever the one
    // before it left there.
    void prepare_world() override {
        MiniGameLab::prepare_world();
        build_lab("room16", "Food116");
        SoundHandler::is_bp_balloon = SoundHandler::is_bp_injection = SoundHandler::is_mini_game_tick = false;
        Game::ID = Game::NOT_STARTED;
        build_panel(games);
        connect(panel, *game);
    }

    // Builds the objects the game refers to and fills its reference fields by hand. The panel is
    // hidden before its components are added, so that it is open() that shows it. Names such as
    // Game_name matter where a test looks the child up by path.
    void build_panel(engine::Object* games) {
        engine::Object* star = world->create_object("Star_particle", games);
        engine::Object* implode = world->create_object("Injection_Implode_particle", games);
        star->set_active(false);
        implode->set_active(false);
        panel = world->create_object("mini_game16", games);
        panel->set_active(false);
        panel->add_component<engine::Animation>();
        game = panel->add_component<Game>();
        game->Star_particle = engine::ObjectRef(star);
        game->Injection_Implode_particle = engine::ObjectRef(implode);
        world->create_object("Game_name", panel)->add_component<engine::Label>()->set_text("BP");
        engine::Object* bar = world->create_object("time_bar", panel);
        bar->add_component<engine::Sprite>();
        game->bar = engine::ObjectRef(bar);
        // Pointers to the game's own fields, so the loop can fill them by index: i = 0 makes
        // tick_1 and text1.
        engine::ObjectRef* ticks[] = {&game->tick_1, &game->tick_2, &game->tick_3, &game->tick_4};
        engine::ObjectRef* texts[] = {&game->text1, &game->text2, &game->text3, &game->text4};
        for (int i = 0; i < 4; ++i) {
            engine::Object* tick = world->create_object("tick_" + std::to_string(i + 1), panel);
            tick->set_active(false);
            *ticks[i] = engine::ObjectRef(tick);
            engine::Object* text = world->create_object("text" + std::to_string(i + 1), panel);
            text->add_component<engine::Label>()->set_text("step " + std::to_string(i + 1));
            // The highlight clip loops, so highlighted() stays true until the game stops it,
            // however long a test has run meanwhile.
            animated(text, {clip("highlight", 0.6, true)}, "");
            *texts[i] = engine::ObjectRef(text);
        }
        // The fill amount of this sprite is the reading, from 0 for empty to 1 for full; reading()
        // takes it from here.
        engine::Object* meter = world->create_object("meter", panel);
        meter->add_component<engine::Sprite>()->set_fill_amount(0);
        game->meter = engine::ObjectRef(meter);

        bulb = world->create_object("bulb", panel);
        // The looping clip raises BP_Baloon once per stroke, so an unbroken run of five strokes
        // yields the five readings of one pumping.
        animated(bulb, {clip("pump", STROKE, true, {{0.4, "BP_Baloon", {}}})}, "pump");
        bulb->add_component<Hospital2_Animation_Events>();

        syringe = world->create_object("injection", panel);
        // The idle clip loops while the syringe waits. The injecting clip plays once: the burst
        // starts at 0.2 s and ends at 0.3 s, and the injection itself starts at 0.4 s, all within
        // its 1.0 s.
        animated(syringe, {clip("injection_idle", 0.6, true),
                           clip("injection_false", 1.0, false,
                                {{0.2, "BP_Injection_Implode_Start", {}}, {0.3, "BP_Injection_Implode_Finish", {}},
                                 {0.4, "Injection_start", {}}})},
                 "injection_idle");
        syringe->add_component<Hospital2_Animation_Events>();
        engine::Object* contents = world->create_object("injection_fill", syringe);
        contents->add_component<engine::Sprite>();
        // The syringe's component and the game's injection_fill point at the same contents object,
        // so what one of them shows, hides or empties the other sees too.
        syringe->add_component<Hospital2_Injection_Anim>()->injection = engine::ObjectRef(contents);
        game->injection = engine::ObjectRef(syringe);
        game->injection_fill = engine::ObjectRef(contents);

        // The spot starts hidden, since taking the syringe is what reveals it; the bulb's hint is
        // left shown, as the opening expects it.
        spot = world->create_object("injection_placed_particle", panel);
        spot->set_active(false);
        game->injection_placed_particle = engine::ObjectRef(spot);
        hint = world->create_object("baloon_touch_particle", panel);
        game->baloon_touch_particle = engine::ObjectRef(hint);
    }

    // The three taps call the game's handler by name with the tapped object as argument. They
    // check nothing themselves, so a test can send a tap at the wrong step and see what the game
    // makes of it.
    void pump() { game->call("BP_Check", bulb->ref()); }
    void tap_syringe() { game->call("Injection", syringe->ref()); }
    void tap_spot() { game->call("Injection_Place", spot->ref()); }
    float reading() const { return game->meter->get_component<engine::Sprite>()->fill_amount(); }
    std::string meter_picture() const { return game->meter->get_component<engine::Sprite>()->picture(); }
    bool highlighted(const engine::ObjectRef& text) const {
        return text->get_component<engine::Animation>()->is_playing("highlight");
    }
    // The four tick marks in step order, so one comparison covers both those that must be set and
    // those that must not.
    std::vector<bool> ticks() const {
        return {game->tick_1->active_self(), game->tick_2->active_self(), game->tick_3->active_self(),
                game->tick_4->active_self()};
    }
    // From the opening to the second pumping: first pumping, syringe, spot, empty syringe.
    void play_to_second_pumping() {
        // Needs a freshly opened game. The syringe can be taken as soon as the fifth reading ends,
        // before the meter has settled, so no SETTLE is waited for. The last run covers the 1.0 s
        // injecting clip, the emptying and 0.3 s to spare.
        pump();
        run(PUMPING);
        tap_syringe();
        tap_spot();
        run(1.0 + Hospital2_Injection_Anim::EMPTY_TIME + 0.3);
    }
    // Steps until the completion, at most one whole bar.
    void run_until_completed() {
        // At sixty steps a second this is 81 s, one more than the 80 s bar. The limit keeps a game
        // that fails to complete from looping forever, so callers must still check is_completed()
        // afterwards.
        for (int i = 0; i < 81 * 60 && !game->is_completed(); ++i) step();
    }
    // The win count lives in the world's prefs and not in the game, so it can still be read after
    // the panel has closed.
    int counter() const { return world->prefs().get_int(Game::ACHIEVEMENT_COUNTER); }

    // Null until build_panel() has run; the objects are created through the world, and nothing
    // here deletes them.
    engine::Object* panel = nullptr;
    engine::Object* bulb = nullptr;
    engine::Object* syringe = nullptr;
    engine::Object* spot = nullptr;
    engine::Object* hint = nullptr;
    Game* game = nullptr;
};

// Checks both sides of the opening: the room around the game is held up (blocker, minigame flag,
// stopped bars), and the game stands at step one with 80 s to play, its first text highlighted and
// no tick set.
TEST_F(BloodPressureGame, TheLabDoorOpensTheGameAtItsFirstStep) {
    open();
    EXPECT_TRUE(panel->active_self());
    EXPECT_TRUE(blocker->active_self());
    EXPECT_TRUE(customers->is_minigame);
    EXPECT_TRUE(holder->stop_bar_bool);
    EXPECT_EQ(Game::ID, Game::NOT_STARTED);
    EXPECT_EQ(game->game_time, 80.0f);
    EXPECT_TRUE(syringe->active_self());
    EXPECT_FALSE(game->injection_fill->active_self());
    EXPECT_TRUE(hint->active_self());
    EXPECT_TRUE(highlighted(game->text1));
    EXPECT_EQ(ticks(), (std::vector<bool>{false, false, false, false}));
}

// Plays the whole game through its clips and tweens, without setting the step by hand, and checks
// every state on the way. The order of the checks follows the clock, so a changed run() time
// shifts all that come after it.
TEST_F(BloodPressureGame, PumpInjectAndPumpAgainWinsOnceWithTheBonusOfTheTimeLeft) {
    open();
    pump();
    EXPECT_EQ(Game::ID, Game::FIRST_PUMPING);
    EXPECT_TRUE(bulb->get_component<engine::Animation>()->is_playing("pump"));
    EXPECT_FALSE(hint->active_self());
    EXPECT_EQ(ticks(), (std::vector<bool>{true, false, false, false}));
    EXPECT_FALSE(highlighted(game->text1));
    EXPECT_EQ(game->tick_1->children().size(), 1u) << "a star burst at the tick";
    run(PUMPING + SETTLE);

    // Five readings: the meter settles abnormal and the syringe waits to be taken.
    EXPECT_EQ(Game::ID, Game::SYRINGE_TO_TAKE);
    // The draw is not scripted here, so either abnormal side is accepted.
    EXPECT_TRUE(reading() < Game::LOW_BELOW || reading() > Game::HIGH_ABOVE) << reading();
    EXPECT_FALSE(bulb->get_component<engine::Animation>()->is_playing());
    EXPECT_TRUE(syringe->get_component<engine::Animation>()->is_playing("injection_idle"));
    EXPECT_TRUE(highlighted(game->text2));
    EXPECT_TRUE(game->tick_1->children().empty()) << "the star burst is gone after 0.8 s";

    tap_syringe();
    EXPECT_EQ(Game::ID, Game::SYRINGE_IN_USE);
    EXPECT_TRUE(SoundHandler::is_bp_injection);
    EXPECT_TRUE(spot->active_self());
    EXPECT_FALSE(syringe->get_component<engine::Animation>()->is_playing());
    EXPECT_TRUE(highlighted(game->text3));
    tap_spot();
    EXPECT_FALSE(spot->active_self());
    EXPECT_TRUE(syringe->get_component<engine::Animation>()->is_playing("injection_false"));
    EXPECT_EQ(ticks(), (std::vector<bool>{true, true, true, false}));
    // At 0.6 s the three events at 0.2, 0.3 and 0.4 s have fired, while the 1.0 s clip is still
    // running.
    run(0.6);
    EXPECT_TRUE(game->injection_fill->active_self()) << "the contents show as the needle goes in";
    EXPECT_EQ(syringe->children().size(), 2u) << "the contents and the needle's burst";
    // Now 1.2 s after the tap on the spot: the clip has ended, yet the step must not move on until
    // the syringe is empty.
    run(0.6);
    EXPECT_EQ(Game::ID, Game::SYRINGE_IN_USE) << "still emptying";
    run(Hospital2_Injection_Anim::EMPTY_TIME);
    EXPECT_EQ(Game::ID, Game::SECOND_PUMPING);
    EXPECT_FALSE(game->injection_fill->active_self());
    EXPECT_TRUE(hint->active_self());
    EXPECT_TRUE(highlighted(game->text4));
    EXPECT_EQ(game->bulb_pressed_picture(), game->pressed);

    pump();
    EXPECT_EQ(ticks(), (std::vector<bool>{true, true, true, true}));
    EXPECT_FALSE(highlighted(game->text4));
    // The win is counted as the fifth reading ends, while the meter still has to settle; hence the
    // counter is already 1 with the game not yet completed.
    run(PUMPING);
    EXPECT_EQ(counter(), 1);
    EXPECT_FALSE(game->is_completed()) << "the completion waits a moment after the win";
    run(SETTLE);
    // The second settling range, 0.38 to 0.65, lies wholly inside the band that shows the normal
    // picture, so a win cannot end on a low or high one.
    EXPECT_GE(reading(), 0.38f);
    EXPECT_LE(reading(), 0.65f);
    EXPECT_EQ(meter_picture(), game->bp_normal);
    ASSERT_TRUE(game->is_completed());
    // The runs so far add up to 5.0 + 1.2 + 4.3 + 0.7 = 11.2 s plus EMPTY_TIME.
    EXPECT_EQ(holder->mini_game_bonus, 30);  // about 14 s of 80
    EXPECT_FALSE(customers->is_minigame);
    EXPECT_FALSE(blocker->active_self());
    EXPECT_TRUE(SoundHandler::is_minigame_complete);
    run(1.6);
    EXPECT_FALSE(panel->active_self());
    // The bar that would have run out later brings no second hand-back.
    holder->mini_game_bonus = -1;
    // The -1 is a mark that no hand-back in these tests leaves. Running 80 s more outlasts the
    // rest of the bar, so a late time-out would overwrite the mark with a bonus.
    run(80);
    EXPECT_EQ(holder->mini_game_bonus, -1);
    EXPECT_EQ(counter(), 1);
}

// Calls Update_Meter() directly, without opening the game, with values on both sides of the
// limits: 0.36 is still low and 0.37 normal, 0.65 still normal and 0.66 high.
TEST_F(BloodPressureGame, TheMeterPictureFollowsTheReading) {
    struct Case {
        float value;
        // A pointer to member, so the expected picture is read from the game under test and the
        // table repeats no picture names.
        const std::string Game::*picture;
    };
    for (const Case c : {Case{0.0f, &Game::bp_low}, Case{0.36f, &Game::bp_low}, Case{0.37f, &Game::bp_normal},
                         Case{0.5f, &Game::bp_normal}, Case{0.65f, &Game::bp_normal}, Case{0.66f, &Game::bp_high},
                         Case{1.0f, &Game::bp_high}}) {
        game->Update_Meter(c.value);
        EXPECT_EQ(meter_picture(), game->*c.picture) << c.value;
        EXPECT_EQ(reading(), c.value);
    }
}

// Skips the pumping: the game is put one reading short of the end, and the fifth is completed by
// hand with scripted draws.
TEST_F(BloodPressureGame, TheFirstPumpingSettlesLowOnceInThreeAndHighOtherwise) {
    // Random draws: the kind (0, 1, 2 from [0, 1)), then the reading within its range.
    struct Case {
        double kind, within;
        float from, to;
    };
    // With three kinds, 0.3 * 3 = 0.9 gives kind 0 and a low reading, while 0.34 * 3 = 1.02 gives
    // kind 1 and 0.999 * 3 = 2.997 gives kind 2, both high. The second draw of 0.999 tries the
    // upper end of a range.
    for (const Case c : {Case{0.0, 0.0, 0.0f, 0.35f}, Case{0.3, 0.999, 0.0f, 0.35f}, Case{0.34, 0.5, 0.66f, 1.0f},
                         Case{0.999, 0.999, 0.66f, 1.0f}}) {
        open();
        Game::ID = Game::FIRST_PUMPING;
        // Four readings done, so the OnComplete_Meter() below counts as the fifth and settles the
        // meter.
        game->count = Game::READINGS_PER_PUMPING - 1;
        // Scripted after open() and right before the call that draws, so the two values go to the
        // kind and the reading in that order.
        world->random().script({c.kind, c.within});
        game->OnComplete_Meter();
        EXPECT_EQ(Game::ID, Game::SYRINGE_TO_TAKE);
        run(1);
        EXPECT_GE(reading(), c.from) << c.kind;
        EXPECT_LE(reading(), c.to) << c.kind;
        EXPECT_EQ(meter_picture(), c.from == 0.0f ? game->bp_low : game->bp_high) << c.kind;
        // The settling tween ends in OnComplete_Meter() as well, taking the count from 5 to 6; by
        // then the step is no longer a pumping one, so it must not settle the meter a second time.
        EXPECT_EQ(game->count, Game::READINGS_PER_PUMPING + 1) << "the settling reading changes nothing";
        EXPECT_EQ(Game::ID, Game::SYRINGE_TO_TAKE);
        // Hides the panel and lets a step pass so that the next case opens the game afresh.
        panel->set_active(false);
        step();
    }
}

// Sends taps at three moments (before the start, during the first pumping, while the syringe
// waits) and checks that neither the step nor the ticks move. The sound flags show whether a
// handler got past its step check.
TEST_F(BloodPressureGame, TapsThatDoNotFitTheStepDoNothing) {
    open();
    SoundHandler::isButtonClick = false;  // the door's own click
    tap_syringe();
    tap_spot();
    EXPECT_EQ(Game::ID, Game::NOT_STARTED);
    EXPECT_FALSE(SoundHandler::is_bp_injection);
    EXPECT_FALSE(SoundHandler::isButtonClick);
    EXPECT_FALSE(spot->active_self());
    pump();
    // Readings fire at 0.4 s and 1.2 s, so 1.0 s lies between the first and the second.
    run(1.0);  // one reading in
    SoundHandler::is_bp_balloon = SoundHandler::is_mini_game_tick = SoundHandler::isButtonClick = false;
    // The first pump has already hidden the hint. It is shown again by hand, so that finding it
    // hidden below proves that the second pump did it.
    hint->set_active(true);
    const int readings = game->count;
    pump();  // during the first pumping: only the bulb's sound
    tap_syringe();
    tap_spot();
    EXPECT_TRUE(SoundHandler::is_bp_balloon);
    EXPECT_FALSE(hint->active_self());
    EXPECT_FALSE(SoundHandler::is_mini_game_tick);
    EXPECT_FALSE(SoundHandler::is_bp_injection);
    EXPECT_FALSE(SoundHandler::isButtonClick);
    EXPECT_EQ(Game::ID, Game::FIRST_PUMPING);
    EXPECT_EQ(game->count, readings);
    EXPECT_EQ(ticks(), (std::vector<bool>{true, false, false, false}));
    run(PUMPING);
    tap_spot();  // the syringe is not taken yet
    EXPECT_FALSE(SoundHandler::isButtonClick);
    EXPECT_FALSE(game->tick_3->active_self());
    EXPECT_EQ(Game::ID, Game::SYRINGE_TO_TAKE);
}

// Lets the bar run out in the middle of a game, then opens it again to see that nothing of the
// abandoned round is left.
TEST_F(BloodPressureGame, ATimeOutWhileTheSyringeWaitsHandsBackNoBonusAndReopensFresh) {
    open();
    pump();
    run(PUMPING);
    ASSERT_EQ(Game::ID, Game::SYRINGE_TO_TAKE);
    // Stands for a syringe caught in the middle of its motion; the reopening has to bring the
    // scale back to 1.
    syringe->set_local_scale({0.4f, 0.4f, 0.4f});
    run_until_completed();
    ASSERT_TRUE(game->is_completed());
    EXPECT_EQ(holder->mini_game_bonus, 0);
    EXPECT_EQ(counter(), 0);
    EXPECT_FALSE(customers->is_minigame);
    run(1.6);
    EXPECT_FALSE(panel->active_self());

    open();
    EXPECT_FALSE(game->is_completed());
    EXPECT_EQ(Game::ID, Game::NOT_STARTED);
    EXPECT_EQ(game->count, 0);
    EXPECT_TRUE(syringe->active_self());
    EXPECT_EQ(syringe->local_scale().x, 1.0f);
    EXPECT_FALSE(game->injection_fill->active_self());
    EXPECT_TRUE(hint->active_self());
    EXPECT_EQ(ticks(), (std::vector<bool>{false, false, false, false}));
    // Not compared with exactly 1, since the bar may already have begun to run down during the
    // opening.
    EXPECT_GT(game->bar->get_component<engine::Sprite>()->fill_amount(), 0.99f);
}

// The pump clip is stopped at once, so no reading arrives by itself, and the last one is completed
// by hand at a chosen time.
TEST_F(BloodPressureGame, TheLastReadingWithThirtySecondsLeftEarnsTen) {
    open();
    play_to_second_pumping();
    pump();
    // Hold the second pumping back until 50 s of the bar have gone, then let it end.
    bulb->get_component<engine::Animation>()->stop();
    // Takes off what play_to_second_pumping() has already used, so the bar stands at 50 s gone and
    // 30 s left whatever EMPTY_TIME is.
    run(50.0 - (PUMPING + 1.0 + Hospital2_Injection_Anim::EMPTY_TIME + 0.3));
    game->count = Game::READINGS_PER_PUMPING - 1;
    game->OnComplete_Meter();
    EXPECT_EQ(counter(), 1);
    run(0.6);
    ASSERT_TRUE(game->is_completed());
    EXPECT_EQ(holder->mini_game_bonus, 10);
}

// The step stays at the second pumping after the time-out, so a late fifth reading still counts as
// a win. The completion has already been used up for this opening, so the bonus must keep its -1
// mark.
TEST_F(BloodPressureGame, AWinAfterTheTimeOutCountsButHandsNothingBackAgain) {
    open();
    play_to_second_pumping();
    run_until_completed();
    ASSERT_TRUE(game->is_completed());
    EXPECT_EQ(holder->mini_game_bonus, 0);
    holder->mini_game_bonus = -1;
    // A reading that ends during the closing finishes the second pumping.
    game->count = Game::READINGS_PER_PUMPING - 1;
    game->OnComplete_Meter();
    run(0.6);
    EXPECT_EQ(counter(), 1);
    EXPECT_EQ(holder->mini_game_bonus, -1);
}

// A null first or fourth means that the exact text is not compared. The keys must match letter for
// letter: "English" with a capital leaves the labels as built, while "english" replaces them.
TEST_F(BloodPressureGame, TheLabelsTakeTheStoredLanguageAtTheFirstStart) {
    struct Case {
        const char* language;  // nullptr: no key
        const char* title;
        const char* first;
        const char* fourth;
    };
    const Case cases[] = {
        {nullptr, "BP", "step 1", "step 4"},
        {"English", "BP", "step 1", "step 4"},
        {"english", "Blood Pressure Lab", "Tap on pump", "Tap on pump."},
        {"france", "Laboratoire de tension artérielle", "Tapez sur la pompe", "Appuyez sur la pompe."},
        {"portuguese", "Laboratório de Pressão Arterial", "Toque na bomba", "Toque na bomba."},
        {"japenese", "血圧検査室", nullptr, nullptr},
        {"korean", "혈압 연구소", nullptr, nullptr},
        {"german", "Blutdruck Labor", nullptr, nullptr},
        {"spanish", "Laboratorio de presión arterial", nullptr, nullptr},
        {"russian", "Лаборатория артериального давления", nullptr, nullptr},
        {"italian", "Laboratorio di pressione sanguigna", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        // The labels are set at the game's first start, so every language needs a world in which
        // it has not started yet.
        fresh_world();
        if (c.language) world->prefs().set_string("language_select", c.language);
        open();
        step();
        auto text_of = [](engine::Object* o) { return o->get_component<engine::Label>()->text(); };
        EXPECT_EQ(text_of(panel->find_child("Game_name")), c.title) << (c.language ? c.language : "(none)");
        if (c.first) EXPECT_EQ(text_of(game->text1.get()), c.first) << c.title;
        if (c.fourth) EXPECT_EQ(text_of(game->text4.get()), c.fourth) << c.title;
        // Where no exact text is given, it is enough that the second label no longer reads as it
        // was built.
        if (!c.first) EXPECT_NE(text_of(game->text2.get()), "step 2") << c.title;
        if (c.language && std::string(c.language) == "france") {
            EXPECT_EQ(text_of(game->text2.get()), "Tapez sur l'injection");
            EXPECT_EQ(text_of(game->text3.get()), "Touchez le point clignotant.");
        }
    }
}

}  // namespace
}  // namespace game::testing

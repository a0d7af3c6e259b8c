// The ECHO test: the probe tool, then a nerve, starts that nerve's cleaning; each finished
// cleaning ticks a step and the third wins; the monitor trace scrolls while any cleaning
// runs. The frame (time bar, bonus, one hand-back per opening) is shared with the other games.
#include "staff/hospital2_echo_minigame3.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/animation.h"
#include "engine/animator.h"
#include "engine/collider.h"
#include "engine/label.h"
#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "shell/sound_handler.h"
#include "staff/hospital2_animation_events.h"
#include "staff/hospital2_wave_movement.h"
#include "tests/staff/mini_game_lab_fixture.h"

namespace game::testing {
namespace {

// Seconds. The end event sits at this moment of the clip, so the run times below are written
// relative to it: CLEANING + 0.1 is just past the end.
constexpr double CLEANING = 2.0;  // the fixture's cleaning clip
// Differs from opaque white in all four channels, so a germ that reads as white after opening must
// have been reset, alpha included.
constexpr engine::Color GERMY{0.2f, 0.8f, 0.2f, 0.5f};

class EchoGame : public MiniGameLab {
protected:
    // The sound flags and movement_count are static and outlive a world, so they are cleared
    // before the panel is built. The scrolling test, for one, ends with movement_count at 1, and a
    // leftover 1 would set the trace moving in the next test before a nerve is treated.
    void prepare_world() override {
        MiniGameLab::prepare_world();
        SoundHandler::is_echo_nerve = SoundHandler::is_echo_spring = SoundHandler::is_echo_nerve_clean = false;
        Hospital2_wave_movement::movement_count = 0;
        build_lab("room17", "Food117");
        world->create_object("tutorial");
        engine::Object* star = world->create_object("Star_particle", games);
        star->set_active(false);
        build_panel(games);
        // Has to follow build_panel, which is what sets `game`. The star itself stays inactive;
        // the burst is looked for later as an active child of the tick.
        game->Star_particle = engine::ObjectRef(star);
        connect(panel, *game);
    }

    // Returns the new object so that calls nest into a path, the innermost call being the topmost
    // parent.
    engine::Object* child(engine::Object* parent, const std::string& name, bool active = true) {
        engine::Object* o = world->create_object(name, parent);
        o->set_active(active);
        return o;
    }

    void build_panel(engine::Object* games) {
        // Starts closed, so an active panel after open() is the opening's doing.
        panel = child(games, "mini_game17", false);
        panel->add_component<engine::Animation>();
        game = panel->add_component<Hospital2_ECHO_minigame3>();
        engine::Object* bar = child(panel, "time_bar");
        bar->add_component<engine::Sprite>();
        game->bar = engine::ObjectRef(bar);
        // Builds the path the language test looks up as TITLE, so the names must keep this exact
        // spelling. The text "title" marks a label that has not been translated.
        child(child(child(panel, "Hesder_Panel"), "Header"), "Game_name")->add_component<engine::Label>()->set_text("title");
        // Pointers to the game's numbered fields, so that one loop can fill them: index i = 0
        // fills tick_1, text1, bone1_particle and animator_Bone1, and the objects are named with n
        // = i + 1.
        engine::ObjectRef* ticks[] = {&game->tick_1, &game->tick_2, &game->tick_3};
        engine::ObjectRef* texts[] = {&game->text1, &game->text2, &game->text3};
        engine::ObjectRef* hints[] = {&game->bone1_particle, &game->bone2_particle, &game->bone3_particle};
        engine::CompRef<engine::Animator>* animators[] = {&game->animator_Bone1, &game->animator_Bone2,
                                                          &game->animator_Bone3};
        for (int i = 0; i < 3; ++i) {
            const std::string n = std::to_string(i + 1);
            *ticks[i] = engine::ObjectRef(child(panel, "tick_" + n, false));
            engine::Object* text = child(panel, "text" + n);
            text->add_component<engine::Label>()->set_text("step " + n);
            engine::Clip glow;
            glow.name = MiniGameFrame::HIGHLIGHT_CLIP;
            // A looping clip plays until it is stopped, so highlighted() reports what the game
            // chose and not that the glow happened to run out.
            glow.loop = true;
            text->add_component<engine::Animation>()->add_clip(glow);
            *texts[i] = engine::ObjectRef(text);
            *hints[i] = engine::ObjectRef(child(panel, "hint_" + n, false));

            engine::Object* nerve = child(panel, "nerve_" + n);
            engine::AnimatorState cleaning;
            cleaning.clip.name = "cleaning";
            cleaning.clip.length = CLEANING;
            // For i = 0 the event is ECHO_Bone1_Complete, at the very end of the clip. It fires on
            // the nerve's own object, which is why the animation events component is added there
            // too.
            cleaning.clip.events = {{CLEANING, "ECHO_Bone" + n + "_Complete", {}}};
            auto* animator = nerve->add_component<engine::Animator>();
            animator->add_state(cleaning);
            // A nerve lies still until it is treated. Treating enables the animator and finishing
            // disables it, so the tests read enabled() as "is being cleaned".
            animator->set_enabled(false);
            nerve->add_component<Hospital2_Animation_Events>();
            *animators[i] = engine::CompRef<engine::Animator>(animator);
            auto* wire = child(nerve, "Wire_" + n, false)->add_component<engine::Animation>();
            for (const char* clip : {Hospital2_ECHO_minigame3::WIRE_UP_CLIP, Hospital2_ECHO_minigame3::WIRE_DOWN_CLIP}) {
                engine::Clip c;
                c.name = clip;
                // Long enough to be caught playing: the tick test looks at the reverse clip about
                // 0.1 s after a cleaning ends, well within this half second.
                c.length = 0.5;
                wire->add_clip(c);
            }
            child(nerve, Hospital2_ECHO_minigame3::BUBBLES, false);
            child(nerve, Hospital2_ECHO_minigame3::HEARTS, false);
            // Nerves 1 and 2 get two germs and nerve 3 gets three, so a reset that counts on a
            // fixed two would leave one germ green.
            for (int g = 1; g <= (i == 2 ? 3 : 2); ++g)
                child(nerve, "Germ_" + std::to_string(g))->add_component<engine::Sprite>()->set_color(GERMY);
        }
        game->heart1_particle = engine::ObjectRef(child(panel, "heart_1", false));
        game->heart2_particle = engine::ObjectRef(child(panel, "heart_2", false));
        engine::Object* holder_of_tool = child(panel, "Spring");
        // The glow is a sibling of the probe, not its child, and starts hidden; picking the probe
        // has to show it.
        child(holder_of_tool, "Spring_glow", false);
        tool = child(holder_of_tool, "probe");
        engine::Object* trace = child(panel, "wave");
        wave = trace->add_component<Hospital2_wave_movement>();
        wave->base1 = engine::ObjectRef(child(trace, "strip_1"));
        wave->base2 = engine::ObjectRef(child(trace, "strip_2"));
        // base1 keeps its default position, so the strips start 200 units apart. The scrolling
        // test expects the same distance in the targets, 200 and -200.
        wave->base2->set_local_position({-200, 0, 0});
    }

    // Numbers run from 1 to 3, as in the button names, and the nerve is reached through the game's
    // own animator reference.
    engine::Object* nerve(int n) { return &game->nerve_animator(n)->object(); }
    // Reads only the part's own flag, not its parents', so it gives a useful answer for parts of a
    // closed panel too.
    bool shown(const std::string& path) { return panel->find_child(path)->active_self(); }
    // k counts from 1, hence the k - 1 into the array.
    bool highlighted(int k) {
        const engine::ObjectRef* texts[] = {&game->text1, &game->text2, &game->text3};
        return texts[k - 1]->get()->get_component<engine::Animation>()->is_playing(MiniGameFrame::HIGHLIGHT_CLIP);
    }
    // Calls the button handler by name and passes the probe as the pressed object; that object is
    // what Selected_Object then holds.
    void pick_tool() { game->call("Spring_Btn", tool->ref()); }
    void tap_nerve(int n) { game->call("Bone" + std::to_string(n) + "_Btn", nerve(n)->ref()); }
    // The order matters: a tap without the tool does nothing, and a successful tap uses the tool
    // up, so each nerve needs its own pick.
    void treat(int n) {
        pick_tool();
        tap_nerve(n);
    }
    // Wins are counted in the stored preferences, which read 0 here until the first win.
    int counter() { return world->prefs().get_int(Hospital2_ECHO_minigame3::ACHIEVEMENT_COUNTER); }

    engine::Object* tool = nullptr;
    Hospital2_ECHO_minigame3* game = nullptr;
    Hospital2_wave_movement* wave = nullptr;
    engine::Object* panel = nullptr;
};

TEST_F(EchoGame, TheLabDoorOpensAFreshGame) {
    open();
    EXPECT_TRUE(panel->active_self());
    EXPECT_TRUE(blocker->active_self());
    EXPECT_TRUE(customers->is_minigame);
    EXPECT_TRUE(holder->stop_bar_bool);
    EXPECT_EQ(game->game_time, 80.0f);
    EXPECT_TRUE(highlighted(1));
    EXPECT_EQ(game->ID, 0);
    EXPECT_FALSE(game->Selected_Object);
    for (int n = 1; n <= 3; ++n) {
        EXPECT_FALSE(game->treated(n)) << n;
        EXPECT_FALSE(game->nerve_animator(n)->enabled()) << n;
        // The nerve's children also include the wire, the bubbles and the hearts, which were given
        // no sprite, so the germs are picked out by name before the colour is read.
        for (const auto& part : nerve(n)->children())
            if (part->name().starts_with("Germ_")) {
                EXPECT_EQ(part->get_component<engine::Sprite>()->color(), (engine::Color{1, 1, 1, 1})) << part->path();
            }
    }
    EXPECT_FALSE(game->tick_1->active_self());
    EXPECT_FALSE(game->heart1_particle->active_self());
}

TEST_F(EchoGame, TheToolShowsTheHintsOfNervesStillToTreatAndANerveNeedsTheTool) {
    open();
    tap_nerve(1);
    EXPECT_FALSE(game->treated(1));
    EXPECT_FALSE(SoundHandler::is_echo_nerve) << "a tap without the tool is silent";
    EXPECT_FALSE(game->nerve_animator(1)->enabled());

    pick_tool();
    EXPECT_TRUE(SoundHandler::is_echo_spring);
    EXPECT_EQ(game->Selected_Object.get(), tool);
    EXPECT_TRUE(shown("Spring/Spring_glow"));
    for (const char* hint : {"hint_1", "hint_2", "hint_3"}) EXPECT_TRUE(shown(hint)) << hint;

    // Starts with the middle nerve, so a game that treated them in a fixed order would be noticed.
    tap_nerve(2);
    EXPECT_TRUE(game->treated(2));
    EXPECT_TRUE(SoundHandler::is_echo_nerve);
    EXPECT_FALSE(game->Selected_Object) << "the tool is needed again for the next nerve";
    for (const char* hint : {"hint_1", "hint_2", "hint_3"}) EXPECT_FALSE(shown(hint)) << hint;
    EXPECT_TRUE(shown("nerve_2/Wire_2"));
    EXPECT_TRUE(shown("nerve_2/Bubbles_07"));
    EXPECT_TRUE(panel->find_child("nerve_2/Wire_2")->get_component<engine::Animation>()->is_playing("Spring_pop_up"));
    EXPECT_TRUE(game->nerve_animator(2)->enabled());
    EXPECT_EQ(Hospital2_wave_movement::movement_count, 1);

    // A treated nerve tapped again, even with the tool, starts nothing.
    pick_tool();
    // Nerve 2 is already treated, so the second pick shows hints only for the nerves left.
    EXPECT_FALSE(shown("hint_2"));
    EXPECT_TRUE(shown("hint_1"));
    // The first tap left the flag set; without clearing it, the check after the second tap could
    // not tell a new sound from the old one.
    SoundHandler::is_echo_nerve = false;
    tap_nerve(2);
    EXPECT_FALSE(SoundHandler::is_echo_nerve);
    // A second count for the same nerve would be taken back only once when its cleaning ends, and
    // the trace would go on scrolling.
    EXPECT_EQ(Hospital2_wave_movement::movement_count, 1);
    // A refused tap does not use the tool up, unlike the tap that started the cleaning.
    EXPECT_EQ(game->Selected_Object.get(), tool);
}

TEST_F(EchoGame, TicksFollowTheNumberOfFinishedCleaningsNotWhichNerve) {
    open();
    // Nerve 2 starts at 0 s and ends at 2.0 s; nerve 1 starts at 0.5 s and ends at 2.5 s. The
    // checks fall at about 2.1 s, 2.6 s and 3.1 s.
    treat(2);
    run(0.5);
    treat(1);
    run(CLEANING - 0.4);  // nerve 2 has finished, nerve 1 still cleans
    EXPECT_EQ(game->ID, 1);
    EXPECT_TRUE(SoundHandler::is_echo_nerve_clean);
    EXPECT_FALSE(game->nerve_animator(2)->enabled());
    EXPECT_TRUE(shown("nerve_2/Hearts_02"));
    EXPECT_TRUE(panel->find_child("nerve_2/Wire_2")->get_component<engine::Animation>()->is_playing("Spring_pop_up_reverse"));
    // Nerve 2 finished first, yet tick_1 lights up: the step shown comes from the count in ID, not
    // from the nerve's number.
    EXPECT_TRUE(game->tick_1->active_self());
    EXPECT_FALSE(game->tick_2->active_self());
    EXPECT_FALSE(highlighted(1));
    EXPECT_TRUE(highlighted(2));
    ASSERT_EQ(game->tick_1->children().size(), 1u) << "a star burst at the tick";
    EXPECT_TRUE(game->tick_1->children().front()->active_self());
    EXPECT_EQ(Hospital2_wave_movement::movement_count, 1);

    run(0.5);
    EXPECT_EQ(game->ID, 2);
    EXPECT_TRUE(game->tick_2->active_self());
    EXPECT_FALSE(highlighted(2));
    EXPECT_TRUE(highlighted(3));
    EXPECT_FALSE(game->tick_3->active_self());
    EXPECT_EQ(Hospital2_wave_movement::movement_count, 0);
    // The first burst began at about 2.0 s and lasts until 2.8 s, so it is gone now, at 3.1 s. The
    // second, begun at 2.5 s, is not checked.
    run(0.5);
    EXPECT_TRUE(game->tick_1->children().empty()) << "the burst goes after 0.8 s";
    EXPECT_EQ(counter(), 0);
}

TEST_F(EchoGame, TheThirdCleaningWinsOnceAndHandsTheTestBackOnce) {
    open();
    // No time passes between the three treatments, so all three cleanings end in the same moment.
    // Each must still count once: ID reaches 3 and the win counter only 1.
    for (int n : {3, 1, 2}) treat(n);
    run(CLEANING + 0.1);
    EXPECT_EQ(game->ID, 3);
    EXPECT_EQ(counter(), 1);
    EXPECT_TRUE(game->tick_3->active_self());
    for (int k = 1; k <= 3; ++k) EXPECT_FALSE(highlighted(k)) << k;
    EXPECT_TRUE(game->heart1_particle->active_self());
    EXPECT_TRUE(game->heart2_particle->active_self());
    EXPECT_FALSE(game->is_completed()) << "the completion waits a moment after the win";
    // Brings the clock to about 0.6 s after the win, past the half second the completion waits.
    run(0.5);
    ASSERT_TRUE(game->is_completed());
    EXPECT_EQ(holder->mini_game_bonus, 30);
    EXPECT_FALSE(customers->is_minigame);
    EXPECT_FALSE(blocker->active_self());
    EXPECT_TRUE(SoundHandler::is_minigame_complete);

    // A stray late end event brings no second win; nor does the bar running out later.
    holder->mini_game_bonus = -1;
    // Nerve 1 has already finished, so this call repeats an end that was counted. The bonus was
    // set to -1 just before, a value that none of the results here (30, 20 or 0) gives, so a
    // second hand-back would overwrite it.
    game->call("Bone1_Complete");
    run(1.6);
    EXPECT_FALSE(panel->active_self());
    // As long as the whole 80 s bar, so a bar still running after the win would have run out by
    // now.
    run(80);
    EXPECT_EQ(holder->mini_game_bonus, -1);
    EXPECT_EQ(counter(), 1);
}

TEST_F(EchoGame, ALastCleaningWithHalfTheBarLeftEarnsTwenty) {
    open();
    treat(1);
    treat(2);
    // Nerves 1 and 2 finish at 2 s; the rest of the wait only uses up the bar. Nerve 3 then ends
    // at 38 + 2 = 40 s, half of the 80.
    run(38);
    treat(3);
    run(CLEANING + 0.6);  // the cleaning ends about 40 s in, the completion half a second later
    ASSERT_TRUE(game->is_completed());
    EXPECT_EQ(holder->mini_game_bonus, 20);
    EXPECT_EQ(counter(), 1);
}

TEST_F(EchoGame, ATimeOutDuringACleaningHandsTheTestBackAndTheNextOpeningStartsStill) {
    open();
    treat(1);
    run(CLEANING + 0.1);
    // 2.1 + 77.5 puts the clock at 79.6 s. Nerve 2, treated now, would end at 81.6 s, while the
    // bar runs out at 80 s, within the next half second.
    run(77.5);
    treat(2);  // its cleaning would end after the panel has closed
    run(0.5);
    ASSERT_TRUE(game->is_completed());
    EXPECT_EQ(holder->mini_game_bonus, 0);
    EXPECT_EQ(counter(), 0);
    // The time-out does not take back the count of the cut-off cleaning. The next opening has to
    // reset it, as checked further down.
    EXPECT_EQ(Hospital2_wave_movement::movement_count, 1);

    // Taps after the end start nothing.
    SoundHandler::is_echo_nerve = SoundHandler::is_echo_spring = false;
    treat(3);
    EXPECT_FALSE(SoundHandler::is_echo_spring);
    EXPECT_FALSE(game->treated(3));
    EXPECT_FALSE(game->nerve_animator(3)->enabled());
    run(1.6);
    ASSERT_FALSE(panel->active_self());

    open();
    EXPECT_FALSE(game->is_completed());
    EXPECT_EQ(game->ID, 0);
    EXPECT_EQ(Hospital2_wave_movement::movement_count, 0);
    EXPECT_FALSE(game->nerve_animator(2)->enabled()) << "the cut-off cleaning never ends";
    EXPECT_FALSE(game->tick_1->active_self());
    EXPECT_TRUE(highlighted(1));
    for (const char* part : {"nerve_1/Wire_1", "nerve_1/Hearts_02", "nerve_2/Bubbles_07"}) EXPECT_FALSE(shown(part)) << part;
    const engine::Vec3 before = wave->base1->local_position();
    // Nothing should move, so the position is compared exactly and not within a tolerance.
    run(1);
    EXPECT_EQ(wave->base1->local_position().x, before.x) << "the trace stands still until a nerve is treated";
    // Three seconds after the reopening, more than a whole cleaning, an end event left over from
    // the last game would have shown up in ID.
    run(CLEANING);
    EXPECT_EQ(game->ID, 0);
}

TEST_F(EchoGame, TheTraceScrollsWhileAnyCleaningRunsAndWrapsAtItsEnd) {
    wave->translate = 40;  // slow enough to stay short of the end while the cleanings run
    open();
    EXPECT_EQ(wave->target1.x, 200.0f);
    EXPECT_EQ(wave->target2.x, -200.0f);
    // Nerve 1 runs from 0 to 2 s and nerve 2 from 1 to 3 s. The looks at 2.5 s and 2.9 s find one
    // cleaning left, and the one at 3.1 s finds none.
    treat(1);
    run(1);
    treat(2);
    run(CLEANING - 0.5);  // nerve 1 done, nerve 2 still cleaning
    EXPECT_EQ(Hospital2_wave_movement::movement_count, 1);
    const float moving = wave->base1->local_position().x;
    // At 40 units a second the strip is near 100 after 2.5 s, so 90 leaves some slack for the time
    // steps.
    EXPECT_GT(moving, 90.0f);
    run(0.4);
    EXPECT_GT(wave->base1->local_position().x, moving);
    run(0.2);
    EXPECT_EQ(Hospital2_wave_movement::movement_count, 0);
    const float stopped = wave->base1->local_position().x;
    run(1);
    EXPECT_EQ(wave->base1->local_position().x, stopped);

    // A strip that reaches the end starts over at the far side, all three coordinates.
    wave->base1->set_local_position({199, 3, 1});
    // Set by hand to make the trace scroll with no cleaning running. From 199 the strip needs one
    // more unit to reach its end at 200.
    Hospital2_wave_movement::movement_count = 1;
    run(0.1);
    const engine::Vec3 p = wave->base1->local_position();
    EXPECT_LT(p.x, -190.0f);
    // The strip was placed at y = 3 and z = 1, so zeros here show that the whole position is
    // replaced and not just x.
    EXPECT_EQ(p.y, 0.0f);
    EXPECT_EQ(p.z, 0.0f);
}

TEST_F(EchoGame, TheLabelsFollowTheStoredLanguage) {
    struct Case {
        const char* language;  // nullptr: no key
        const char* title;
        const char* first;
        const char* second;
    };
    // No key and "German" with a capital both leave the built texts alone, so the match is
    // case-sensitive. "spanish" is accepted but gives the English texts.
    for (const Case c : {Case{nullptr, "title", "step 1", "step 2"}, Case{"German", "title", "step 1", "step 2"},
                         Case{"english", "Cardiology Lab", "Clear 1st nerve", "Clear 2nd nerve"},
                         Case{"spanish", "Cardiology Lab", "Clear 1st nerve", "Clear 2nd nerve"},
                         Case{"german", "Kardiologie-Labor", "Clear 1. Nerv", "Klare 2. Nerv"},
                         Case{"korean", "심장학 연구실", "제 1 신경을 깨끗하게하십시오", "제 2 신경을 맑게해라."},
                         Case{"france", "Laboratoire de cardiologie", "Nettoyer le 1er nerf", "Nettoyer le 2e nerf"}}) {
        // Opening overwrites the labels, so each case needs newly built ones; otherwise the texts
        // of the case before could pass for an untouched label.
        fresh_world();
        // Stored before open(), because the opening is what writes the labels.
        if (c.language) world->prefs().set_string("language_select", c.language);
        open();
        const std::string which = c.language ? c.language : "(none)";
        EXPECT_EQ(panel->find_child(Hospital2_ECHO_minigame3::TITLE)->get_component<engine::Label>()->text(), c.title) << which;
        EXPECT_EQ(game->text1->get_component<engine::Label>()->text(), c.first) << which;
        EXPECT_EQ(game->text2->get_component<engine::Label>()->text(), c.second) << which;
    }
}

}  // namespace
}  // namespace game::testing

// The skin test and the mini-game frame it runs in: the lab door opens the panel, bandages go
// only on wounds of their shape, four covered wounds win, and the completion (once per
// opening) turns the time left into the patient's bonus and closes the panel.
#include "staff/hospital2_skin_minigame1.h"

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
#include "level/tutorial_flags.h"
#include "shell/sound_handler.h"
#include "staff/hospital2_animation_events.h"
#include "staff/hospital2_minigame_handler.h"
#include "tests/staff/mini_game_lab_fixture.h"
#include "visits/hospital2_way_holder.h"

namespace game::testing {
namespace {

constexpr const char* PANEL = "UI Root/mini_games/mini_game11";
// Tray order and the wound of each tray bandage.
constexpr const char* WOUNDS[] = {"single_1_wound", "circle_2_wound", "squre_3_wound", "cross_4_wound"};
// PICKS, COVERS and WOUNDS share one index. For index 1 they give round_bandage,
// round_bandage_wound and circle_2_wound, so the order must change in all three together. The
// first two are method names called by string.
constexpr const char* PICKS[] = {"single_bandage", "round_bandage", "square_bandage", "cross_bandage"};
constexpr const char* COVERS[] = {"single_bandage_wound", "round_bandage_wound", "square_bandage_wound",
                                  "cross_bandage_wound"};

class SkinGame : public MiniGameLab {
protected:
    void prepare_world() override {
        MiniGameLab::prepare_world();
        build_lab("room11", "Food111");
        // The chosen shape is static and outlives the world. Without this reset a choice from an
        // earlier test would still hold where a test expects that none has been made.
        Hospital2_Skin_minigame1::bandage_ID = Hospital2_Skin_minigame1::NONE;
        engine::Object* tutorial = world->create_object("tutorial");
        // The tutorial steps start hidden, so a test that finds one active knows the game showed
        // it.
        for (const char* step : {"tut_16", "tut_16_1", "tut_19"}) world->create_object(step, tutorial)->set_active(false);
        build_panel(games);
        // Comes after build_panel, which sets both the panel and the game pointers passed here.
        connect(panel, *game);
    }

    void build_panel(engine::Object* games) {
        panel = world->create_object("mini_game11", games);
        // Hidden from the start, since the door tests tell an opened panel from a refused one by
        // this state.
        panel->set_active(false);
        panel->add_component<engine::Animation>();
        game = panel->add_component<Hospital2_Skin_minigame1>();
        engine::Object* bar = world->create_object("time_bar", panel);
        bar->add_component<engine::Sprite>();
        game->bar = engine::ObjectRef(bar);
        // Pointers to the game's four separate tick fields let the loop below fill them by index.
        engine::ObjectRef* ticks[] = {&game->tick_1, &game->tick_2, &game->tick_3, &game->tick_4};
        for (int i = 0; i < 4; ++i) {
            engine::Object* tick = world->create_object("tick_" + std::to_string(i + 1), panel);
            tick->set_active(false);
            *ticks[i] = engine::ObjectRef(tick);
        }
        // These two names are part of the paths used by tray_piece and wound, such as
        // "Base_2/bandage_2" and "skin/circle_2_wound".
        engine::Object* tray = world->create_object("Base_2", panel);
        engine::Object* skin = world->create_object("skin", panel);
        for (int i = 0; i < 4; ++i) {
            engine::Object* piece = world->create_object("bandage_" + std::to_string(i + 1), tray);
            // The picture has to be the first child of its piece, as the door test reads it
            // through children().front(). It is left without a picture here, so the one found
            // later was set by the game.
            world->create_object("picture", piece)->add_component<engine::Sprite>();
            engine::Object* wound = world->create_object(WOUNDS[i], skin);
            // A distinct picture for each wound shows whether it is still bare, was covered, or
            // got its own picture back after a reopening.
            wound->add_component<engine::Sprite>()->set_picture(std::string("sore ") + WOUNDS[i]);
            wound->add_component<engine::BoxCollider2D>();
            world->create_object("Pop_up_Paticle", wound)->set_active(false);
            // The wound's clip turns it covered half-way and counts it at its end.
            engine::Clip clip;
            // The clip lasts 0.4 s, so the run(0.5) used after a cover takes it past its last
            // event. A longer clip needs longer runs in the tests, or ticks and wins would be
            // checked too early.
            clip.name = "place";
            clip.length = 0.4;
            clip.events = {{0.2, "Skin_Object_Change", {}}, {0.4, "Skin_Object_Placed", {}}};
            wound->add_component<engine::Animation>()->add_clip(clip);
            wound->add_component<Hospital2_Animation_Events>();
        }
    }

    engine::Object* tray_piece(int i) { return panel->find_child("Base_2/bandage_" + std::to_string(i + 1)); }
    engine::Object* wound(int i) { return panel->find_child(std::string("skin/") + WOUNDS[i]); }
    std::string wound_picture(int i) { return wound(i)->get_component<engine::Sprite>()->picture(); }
    // An enabled collider means the wound can still be tapped. It says nothing about the picture,
    // which changes later, when the clip reaches 0.2 s.
    bool wound_open(int i) { return wound(i)->get_component<engine::BoxCollider2D>()->enabled(); }
    void pick(int i) { game->call(PICKS[i], tray_piece(i)->ref()); }
    // One index gives the wound, the other the shape whose handler is called. The tests pass equal
    // values and create a mismatch through the bandage picked before: pick(1) then cover(2, 2)
    // offers the round bandage to the square wound.
    void cover(int wound_index, int method_index) { game->call(COVERS[method_index], wound(wound_index)->ref()); }
    // Each wound gets its own half second, so its clip has finished and been counted before the
    // next bandage is picked.
    void cover_all() {
        for (int i = 0; i < 4; ++i) {
            pick(i);
            cover(i, i);
            run(0.5);
        }
    }

    engine::Object* panel = nullptr;
    Hospital2_Skin_minigame1* game = nullptr;
};

TEST_F(SkinGame, TheLabDoorOpensTheGameOverTheLevelAndEndsThePatientsBar) {
    open();
    EXPECT_TRUE(panel->active_self());
    EXPECT_TRUE(blocker->active_self());
    EXPECT_TRUE(customers->is_minigame);
    EXPECT_TRUE(holder->stop_bar_bool);
    EXPECT_TRUE(SoundHandler::isButtonClick);
    EXPECT_EQ(game->bandage.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(wound_open(i)) << WOUNDS[i];
    // Index 1 is the round bandage, so the tray must have been given that picture when the game
    // opened.
    EXPECT_EQ(tray_piece(1)->children().front()->get_component<engine::Sprite>()->picture(), game->round_bandage_sprite);
}

TEST_F(SkinGame, TheLabDoorDoesNothingOnceTheLevelIsOver) {
    Hospital2_UIManager::is_game_over = true;
    open();
    // The refusal must come before any change: panel, blocker and the customers' flag all stay as
    // they were.
    EXPECT_FALSE(panel->active_self());
    EXPECT_FALSE(blocker->active_self());
    EXPECT_FALSE(customers->is_minigame);
}

TEST_F(SkinGame, ALabDoorWhosePanelHasNoGameStaysShut) {
    // A panel without the game component. Showing the blocker for it would cover the level with
    // nothing that could complete and take the blocker away again.
    engine::Object* empty = world->create_object("mini_game12", world->find("mini_games"));
    empty->set_active(false);
    door->mini_game_panel = engine::ObjectRef(empty);
    open();
    EXPECT_FALSE(empty->active_self());
    EXPECT_FALSE(blocker->active_self());
    EXPECT_FALSE(customers->is_minigame);
    // The patient's bar goes on too, since no test has begun.
    EXPECT_FALSE(holder->stop_bar_bool);
}

TEST_F(SkinGame, ABandageGoesOnlyOnTheWoundOfItsShape) {
    open();
    // None chosen yet, then the round bandage on the square and cross wounds: nothing.
    cover(2, 2);
    pick(1);
    cover(2, 2);
    cover(3, 3);
    // Longer than the wound's clip, so a wrongly started cover would have counted itself by now.
    run(0.5);
    EXPECT_TRUE(wound_open(2));
    EXPECT_TRUE(wound_open(3));
    EXPECT_EQ(game->bandage.size(), 4u);
    // The chosen piece is marked by its scale, and a piece that was not chosen stays at 1.
    EXPECT_EQ(tray_piece(1)->local_scale().x, Hospital2_Skin_minigame1::SELECTED_SCALE);
    EXPECT_EQ(tray_piece(0)->local_scale().x, 1.0f);

    cover(1, 1);
    // The collider goes off and the bandage leaves the list within the call itself, before the
    // clip has run a frame. A second tap during the animation therefore has no open wound to hit.
    EXPECT_FALSE(wound_open(1));
    EXPECT_TRUE(wound(1)->find_child("Pop_up_Paticle")->active_self());
    EXPECT_EQ(game->bandage.size(), 3u);
    run(0.5);
    EXPECT_EQ(wound_picture(1), game->round_bandage_sprite);
    // Ticks follow the number of covered wounds and not their place: the wound at index 1 was the
    // first one covered, so it lights tick_1.
    EXPECT_TRUE(game->tick_1->active_self());
    EXPECT_FALSE(game->tick_2->active_self());
    EXPECT_EQ(wound_picture(0), "sore single_1_wound");
}

TEST_F(SkinGame, FourCoveredWoundsWinOnceAndTheCompletionHandsTheTestBack) {
    open();
    cover_all();  // about 2 s of the 15 s bar
    EXPECT_EQ(world->prefs().get_int(Hospital2_Skin_minigame1::ACHIEVEMENT_COUNTER), 1);
    EXPECT_TRUE(game->tick_4->active_self());
    EXPECT_FALSE(game->is_completed()) << "the completion waits a moment after the win";
    // Gives the delayed completion time to arrive. Up to here about 2.5 s of the 15 s bar have
    // passed, leaving roughly 0.83 of it, well above the 0.7 needed for a bonus of 30.
    run(0.5);
    ASSERT_TRUE(game->is_completed());
    EXPECT_EQ(holder->mini_game_bonus, 30);
    EXPECT_FALSE(customers->is_minigame);
    EXPECT_FALSE(blocker->active_self());
    EXPECT_TRUE(SoundHandler::is_minigame_complete);
    // The results are handed over while the panel is still visible; it closes only within the next
    // 1.6 s.
    EXPECT_TRUE(panel->active_self());
    run(1.6);
    EXPECT_FALSE(panel->active_self());
    // A bar that would have run out later brings no second hand-back.
    holder->mini_game_bonus = -1;
    // Longer than what was left of the bar. The -1 set above is not among the bonus values the
    // rules give here, so a second hand-back would show.
    run(15);
    EXPECT_EQ(holder->mini_game_bonus, -1);
    EXPECT_EQ(world->prefs().get_int(Hospital2_Skin_minigame1::ACHIEVEMENT_COUNTER), 1);
}

TEST_F(SkinGame, ATimeOutHandsTheTestBackWithNoBonusAndNoCount) {
    open();
    pick(0);
    cover(0, 0);
    // Just past the bar's 15 s. One covered wound of four earns nothing: the bonus comes from the
    // time left, which is 0.
    run(15.5);
    ASSERT_TRUE(game->is_completed());
    EXPECT_EQ(holder->mini_game_bonus, 0);
    EXPECT_EQ(world->prefs().get_int(Hospital2_Skin_minigame1::ACHIEVEMENT_COUNTER), 0);
    run(1.6);
    EXPECT_FALSE(panel->active_self());
    // Reopened: the tray is full again, the wounds bare, the shape still chosen.
    open();
    EXPECT_FALSE(game->is_completed());
    EXPECT_EQ(game->bandage.size(), 4u);
    EXPECT_TRUE(wound_open(0));
    EXPECT_EQ(wound_picture(0), "sore single_1_wound");
    // The choice is static and reopening does not clear it, so SINGLE from pick(0) is still in
    // force although the tray and the wounds were reset.
    EXPECT_EQ(Hospital2_Skin_minigame1::bandage_ID, Hospital2_Skin_minigame1::SINGLE);
}

// Each limit belongs to the higher bonus: 0.7 gives 30 and 0.6999 gives 20. On the 15 s bar the
// limits are 10.5 s, 6 s and 1.5 s left, and below the last one the bonus is 0.
TEST_F(SkinGame, TheBonusFollowsTheTimeLeft) {
    struct Case {
        float fill;
        int bonus;
    };
    for (const Case c : {Case{1.0f, 30}, Case{0.7f, 30}, Case{0.6999f, 20}, Case{0.4f, 20}, Case{0.3999f, 10},
                         Case{0.1f, 10}, Case{0.0999f, 0}, Case{0.0f, 0}})
        EXPECT_EQ(MiniGameFrame::bonus_for(c.fill), c.bonus) << c.fill;
}

TEST_F(SkinGame, InTheFirstLevelsTutorialTheGameWaitsAtItsStartAndAfterTheFirstWound) {
    world->prefs().set_int(TutorialFlags::IS_HOSPITAL_TUTORIAL, 1);
    world->prefs().set_int(TutorialFlags::IS_TUTO_LEVEL_1, 1);
    world->find_any("tutorial/tut_16")->set_active(true);
    // Time is already held when the door is used, so opening the panel and moving to the next
    // tutorial step must both work without game time passing.
    world->time().time_scale = 0;
    open();
    EXPECT_FALSE(world->find_any("tutorial/tut_16")->active_self());
    step();
    EXPECT_TRUE(world->find_any("tutorial/tut_16_1")->active_self());
    EXPECT_EQ(world->time().time_scale, 0.0f);
    // Longer than the whole bar; at normal speed this would have ended the game.
    run(20);
    EXPECT_FALSE(game->is_completed()) << "the bar stands still while time is held";

    // The test releases the hold itself. At scale 0 the wound's clip would not advance, and the
    // first wound would never be counted.
    world->time().time_scale = 1;
    pick(0);
    cover(0, 0);
    run(0.5);
    EXPECT_TRUE(world->find_any("tutorial/tut_19")->active_self());
    EXPECT_EQ(world->time().time_scale, 0.0f);
}

TEST_F(SkinGame, TheLabelsTakeTheStoredLanguageAtTheFirstStart) {
    // A null second or fourth text means that the exact wording is not checked for that language.
    // Such a row checks the title and only that the third label no longer reads "step 3".
    struct Case {
        const char* language;  // nullptr: no key
        const char* title;
        const char* second;
        const char* fourth;
    };
    // The stored key must match exactly: "french" is not covered here, while "French" leaves the
    // labels as they were and "france" translates them, just as no key at all changes nothing.
    const Case cases[] = {
        {nullptr, "Skin", "step 2", "step 4"},
        {"French", "Skin", "step 2", "step 4"},
        {"english", "Dermatology Lab", "Band-aid 2nd.", "Band-aid 4th."},
        {"france", "Laboratoire de dermatologie", "Pansement 2ème.", "Pansement 4ème"},
        {"portuguese", "Laboratório de Dermatologia", "Band-aid 2", "Band-aid 4º."},
        {"spanish", "Laboratorio de Dermatología", "Band-aid 2nd.", "Band-aid 4to."},
        {"italian", "Dermatologia Lab", "Cerotto 2 °.", "Cerotto 4 °."},
        {"korean", "피부 과학 연구실", nullptr, nullptr},
    };
    auto text_of = [](engine::Object* o) { return o->get_component<engine::Label>()->text(); };
    for (const Case& c : cases) {
        // Labels are translated at the first start, so each language needs a new world. panel and
        // game are used right after this call and must point into that new world.
        fresh_world();
        world->create_object("Game_name", panel)->add_component<engine::Label>()->set_text("Skin");
        engine::ObjectRef* labels[] = {&game->text1, &game->text2, &game->text3, &game->text4};
        for (int k = 0; k < 4; ++k) {
            engine::Object* label = world->create_object("text" + std::to_string(k + 1), panel);
            label->add_component<engine::Label>()->set_text("step " + std::to_string(k + 1));
            *labels[k] = engine::ObjectRef(label);
        }
        // Stored before the door opens, because the game reads the language when it starts.
        if (c.language) world->prefs().set_string("language_select", c.language);
        open();
        const std::string name = c.language ? c.language : "(none)";
        EXPECT_EQ(text_of(panel->find_child("Game_name")), c.title) << name;
        if (c.second) EXPECT_EQ(text_of(game->text2.get()), c.second) << name;
        if (c.fourth) EXPECT_EQ(text_of(game->text4.get()), c.fourth) << name;
        if (!c.second) EXPECT_NE(text_of(game->text3.get()), "step 3") << name;
    }
}

}  // namespace
}  // namespace game::testing

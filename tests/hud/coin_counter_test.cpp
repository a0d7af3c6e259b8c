// The coin counter after a payment, in each hospital's own form, and the second hospital's
// mini-game bonus.
#include <gtest/gtest.h>

#include "engine/animation.h"
#include "hud_scene.h"
#include "level/hospital2_player.h"
#include "shell/sound_handler.h"

namespace game::testing {
namespace {

int active_children_named(engine::Object& parent, const std::string& name) {
    int n = 0;
    // Looks at direct children only. Hidden ones and those already marked for destruction may
    // still be in the list and don't count as coins in flight.
    for (auto& child : parent.children())
        if (child->name() == name && child->active_self() && !child->is_being_destroyed()) ++n;
    return n;
}

class SecondHospitalCoinCounter : public HudScene<Hospital2_UIManager> {
protected:
    static constexpr const char* COUNTER = "UI Root/money_bg/money_label";
    int coins_in_flight() { return active_children_named(*find("UI Root"), "coin_animation"); }
    bool shining() { return find("UI Root/money_bg/gold")->get_component<engine::Animation>()->is_playing(); }
};

TEST_F(SecondHospitalCoinCounter, FourCoinsFlyThenTheCounterCountsUpToTheLevelTotal) {
    load();
    set_level_total(120);
    // The argument is the amount just paid, while the counter ends on the level total, here 120
    // and not 45.
    screen().counter_amount_anim(45);
    EXPECT_TRUE(SoundHandler::isamount_transfer);
    EXPECT_EQ(coins_in_flight(), 1);
    // The first coin left at once, and by 0.35 s the other three have followed. The counter hasn't
    // moved yet.
    run(0.35);
    EXPECT_EQ(coins_in_flight(), 4);
    EXPECT_EQ(text(COUNTER), "0");
    run(0.1);  // the count-up starts after the fourth coin's 0.1 s
    EXPECT_TRUE(shining());
    // About 0.95 s in, the count is under way. The bounds are wide because only a value clearly
    // between 0 and 120 matters, not the exact one.
    run(0.5);
    const int halfway = std::stoi(text(COUNTER));
    EXPECT_GT(halfway, 20);
    EXPECT_LT(halfway, 100);
    run(0.6);
    EXPECT_EQ(text(COUNTER), "120");
    EXPECT_FALSE(shining());
    EXPECT_EQ(coins_in_flight(), 0);
}

TEST_F(SecondHospitalCoinCounter, TwoQuickPaymentsEndOnTheLevelTotal) {
    load();
    set_level_total(80);
    screen().counter_amount_anim(80);
    run(0.2);
    // The second payment arrives while the first one's coins are still flying. The counter must
    // end on 200, neither stuck at 80 nor adding the first payment twice.
    set_level_total(200);
    screen().counter_amount_anim(120);
    run(2.0);
    EXPECT_EQ(text(COUNTER), "200");
}

TEST_F(SecondHospitalCoinCounter, PausingHoldsTheCountUp) {
    load();
    set_level_total(300);
    screen().counter_amount_anim(300);
    // By 0.9 s the count-up has started and isn't finished, so the pause catches it in the middle.
    run(0.9);
    world->time().time_scale = 0;
    const std::string held = text(COUNTER);
    run(3.0);
    EXPECT_EQ(text(COUNTER), held);
    world->time().time_scale = 1;
    run(1.0);
    EXPECT_EQ(text(COUNTER), "300");
}

// A bonus of 30 joins the level's total, and may lift a level over its one-star mark.
TEST_F(SecondHospitalCoinCounter, MiniGameBonusJoinsTheLevelTotalAndItsStars) {
    load();  // level 12: one star at 600
    set_level_total(580);
    screen().ICU_Bonus_amount_anim(30);
    EXPECT_EQ(find("Player")->get_component<Hospital2_player>()->player_collect_money, 610);
    // No time has been run since the call, so the bonus reaches the counter at once, without a
    // count-up.
    EXPECT_EQ(text(COUNTER), "610");
    EXPECT_TRUE(SoundHandler::isamount_transfer);
    engine::Object* root = find("UI Root");
    ASSERT_EQ(active_children_named(*root, "ICUBonus_coin_animation"), 1);
    // The bonus coin lives for about five seconds: it is still there after 4.9 s and gone after
    // 5.1 s.
    run(4.9);
    EXPECT_EQ(active_children_named(*root, "ICUBonus_coin_animation"), 1);
    run(0.2);
    EXPECT_EQ(active_children_named(*root, "ICUBonus_coin_animation"), 0);

    // Lets patient_left() end the level. The 580 collected before the bonus lies under the mark of
    // 600, so the one-star image shows that the 610 was used.
    Hospital2_customer_manager::level_com_check = 1;
    screen().patient_left();
    EXPECT_TRUE(shown("UI Root/comp_prompt3"));
    EXPECT_FALSE(shown("UI Root/fail_prompt"));
}

class FirstHospitalCoinCounter : public HudScene<Hospital_UIManager> {};

TEST_F(FirstHospitalCoinCounter, TheCounterShowsTheTotalAtOnceWithACoinAtTheCashDesk) {
    load();
    set_level_total(75);
    screen().counter_amount_anim(75, "room11");
    EXPECT_TRUE(SoundHandler::isamount_transfer);
    // Read without running any time: this hospital's counter jumps to the total and doesn't count
    // up.
    EXPECT_EQ(text("UI Root/money_bg/money_label"), "75");
    engine::Object* root = find("UI Root");
    ASSERT_EQ(active_children_named(*root, "coin_animation"), 1);
    // The assert above makes sure one active coin exists, so the position checks in this loop do
    // run.
    for (auto& child : root->children())
        if (child->name() == "coin_animation" && child->active_self()) {
            EXPECT_FLOAT_EQ(child->position().x, 3);
            EXPECT_FLOAT_EQ(child->position().y, -4);
        }
    run(5.1);
    EXPECT_EQ(active_children_named(*root, "coin_animation"), 0);
}

TEST_F(FirstHospitalCoinCounter, WithoutACoinPlaceOnlyTheCounterChanges) {
    load();
    world->destroy(find("floor_Counters/Exit_reception/coin_place"));
    // The step lets the destruction take effect before the payment looks for the place.
    step();
    set_level_total(40);
    // Sent by name with the amount alone, without a room, so this also covers the form of the call
    // that carries a single argument.
    world->find("UI Root")->send_message("counter_amount_anim", 40);
    EXPECT_EQ(text("UI Root/money_bg/money_label"), "40");
    EXPECT_EQ(active_children_named(*find("UI Root"), "coin_animation"), 0);
}

}  // namespace
}  // namespace game::testing

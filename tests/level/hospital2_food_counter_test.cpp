// The second hospital's item counters and coffee machine in the level scene: stock by item
// level, the task queue and its badges, the refusals, the tutorial step and the timed refill.
#include "level/hospital2_food_counter.h"

#include <gtest/gtest.h>

#include "engine/animator.h"
#include "hospital2_stations_fixture.h"
#include "level/hospital2_coffee_machine_working.h"
#include "shell/sound_handler.h"

namespace game::testing {
namespace {

using CountersScene = Hospital2StationsScene;

// Counters 1 and 5 hold three servings per level and have no wait. Machines 3 and 4 go from one
// serving and 5 seconds at level 1 to two servings and 3 seconds at level 2, and for Food4 level 3
// brings nothing more.
TEST_F(CountersScene, CountersStartWithTheCapacityOfTheirLevelAndAsManyShownServings) {
    struct Case {
        int counter;
        int level;  // 0: no stored level
        int servings;
        int wait;
    };
    const Case cases[] = {
        {1, 0, 3, 0}, {1, 2, 6, 0}, {1, 3, 9, 0}, {5, 1, 3, 0}, {5, 3, 9, 0},
        {3, 1, 1, 5}, {3, 2, 2, 3}, {4, 1, 1, 5}, {4, 2, 2, 3}, {4, 3, 2, 3},
    };
    for (const Case& c : cases) {
        fresh_world();
        if (c.level) load_with_levels({{c.counter, c.level}});
        else load_with_levels();
        // A case with level 0 passes no level to the loader, yet is checked as level 1: {1, 0, 3,
        // 0} must end with 1 under the upgrade key and three servings.
        const int level = c.level ? c.level : 1;
        SCOPED_TRACE("Food" + std::to_string(c.counter) + " at level " + std::to_string(level));
        Hospital2_food_counter& food = counter(c.counter);
        EXPECT_EQ(world->prefs().get_int(Hospital2_food_counter::upgrade_key(c.counter)), level);
        EXPECT_EQ(food.upgrade_value, level);
        EXPECT_EQ(food.counter_number, c.counter);
        EXPECT_EQ(food.food_counter_name, "Food" + std::to_string(c.counter));
        EXPECT_EQ(food.max_health, c.servings);
        EXPECT_EQ(food.health, c.servings);
        EXPECT_EQ(food.waiting_time_in_sec, c.wait);
        // The count in health and the servings visible in the scene are checked separately,
        // because a change to one need not reach the other.
        EXPECT_EQ(shown_servings(c.counter), c.servings);
        // Exactly one look may be active, the one of the current level; two active looks would
        // draw over each other.
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(food.object().find_child("upgrade" + std::to_string(k))->active_self(), k == level) << "look " << k;
        EXPECT_EQ(badge("floor_Counters/Food" + std::to_string(c.counter)), "");
    }
}

// The queue shows in two parallel lists, numbers and names, which must keep the same order. A
// badge is the counter's place in them, counted from 1.
TEST_F(CountersScene, TapsQueueEachCounterOnceWithItsPlaceAndTheDequeueRenumbers) {
    load_with_levels();
    FakeRouteBuilder& nurse = install_route_builder();
    tap("floor_Counters/Food1");
    tap("floor_Counters/Food5");
    tap("floor_Counters/Food1");  // already queued: no second task, its badge keeps 1
    tap("floor_Counters/Food2");
    EXPECT_EQ(player().Food_counter_filling_list, (std::vector<std::string>{"1", "5", "2"}));
    EXPECT_EQ(player().Food_counter_name_list, (std::vector<std::string>{"Food1", "Food5", "Food2"}));
    EXPECT_EQ(badge("floor_Counters/Food1"), "1");
    EXPECT_EQ(badge("floor_Counters/Food5"), "2");
    EXPECT_EQ(badge("floor_Counters/Food2"), "3");
    // Four taps give three calls: the repeated tap on Food1 must not reach the nurse either.
    EXPECT_EQ(nurse.click_on_item_calls, 3);

    // The nurse has served the front station.
    queue().pop_front(*world);
    EXPECT_EQ(player().Food_counter_name_list, (std::vector<std::string>{"Food5", "Food2"}));
    EXPECT_EQ(badge("floor_Counters/Food1"), "");
    EXPECT_EQ(badge("floor_Counters/Food5"), "1");
    EXPECT_EQ(badge("floor_Counters/Food2"), "2");

    // Served once, a counter may be queued again, at the end.
    tap("floor_Counters/Food1");
    // Food5 and Food2 still hold places 1 and 2, so the returning Food1 gets 3.
    EXPECT_EQ(badge("floor_Counters/Food1"), "3");
}

// A refused tap must leave no trace in the list, the nurse's calls or the badge. Clearing the flag
// is enough to make the same counter work again, without a reload.
TEST_F(CountersScene, AWheelchairRequestShutsTheCounters) {
    load_with_levels();
    FakeRouteBuilder& nurse = install_route_builder();
    player().is_wheel_chair_req = true;
    tap("floor_Counters/Food1");
    EXPECT_TRUE(player().Food_counter_filling_list.empty());
    EXPECT_EQ(nurse.click_on_item_calls, 0);
    EXPECT_EQ(badge("floor_Counters/Food1"), "");
    player().is_wheel_chair_req = false;
    tap("floor_Counters/Food1");
    EXPECT_EQ(badge("floor_Counters/Food1"), "1");
}

TEST_F(CountersScene, InTheFirstLevelTutorialACounterTapResumesTimeAndClosesItsStep) {
    set_first_level_tutorial();
    load_with_levels();
    engine::Object* step = world->find("tutorial")->find_child("tut_22");
    // The step is opened and time stopped by hand, so the checks after the tap see a real change
    // and not the state the scene loaded with.
    step->set_active(true);
    world->time().time_scale = 0.0f;
    tap("floor_Counters/Food5");
    EXPECT_FALSE(step->active_self());
    EXPECT_FLOAT_EQ(world->time().time_scale, 1.0f);
    EXPECT_EQ(badge("floor_Counters/Food5"), "1");

    // Outside the tutorial a tap leaves time and the steps alone.
    fresh_world();
    load_with_levels();
    // The step is looked up again because the earlier pointer belongs to the scene that
    // fresh_world() replaced.
    step = world->find("tutorial")->find_child("tut_22");
    step->set_active(true);
    world->time().time_scale = 0.0f;
    tap("floor_Counters/Food5");
    EXPECT_TRUE(step->active_self());
    EXPECT_FLOAT_EQ(world->time().time_scale, 0.0f);
}

// The machine's routine and its animator sit on the same object, Food4/light. Both accessors
// dereference the component at once, so a scene must be loaded before they are used.
class CoffeeMachineScene : public Hospital2StationsScene {
protected:
    Hospital2_coffee_machine_working& machine() {
        return *station("floor_Counters/Food4/light").get_component<Hospital2_coffee_machine_working>();
    }
    engine::Animator& light() { return *station("floor_Counters/Food4/light").get_component<engine::Animator>(); }
    // What the nurse does at the empty machine.
    void start_refill() {
        // The caller raises isworking before starting the routine, and the routine lowers it when
        // the refill ends. A failed ASSERT_TRUE leaves only this helper, so the calling test would
        // still run on.
        machine().isworking = true;
        ASSERT_TRUE(machine().start_routine("WorkingStart"));
    }
};

TEST_F(CoffeeMachineScene, ARefillLeavesOneServingAtLevelOneAndTwoAboveAfterItsWait) {
    struct Case {
        int level;
        int servings;
        double wait;
    };
    for (const Case& c : {Case{1, 1, 5}, Case{2, 2, 3}, Case{3, 2, 3}}) {
        fresh_world();
        load_with_levels({{4, c.level}});
        SCOPED_TRACE("coffee level " + std::to_string(c.level));
        EXPECT_FALSE(light().enabled());
        while (counter(4).health > 0) take_serving(4);
        EXPECT_EQ(shown_servings(4), 0);

        start_refill();
        EXPECT_TRUE(light().enabled());
        EXPECT_EQ(light().current_state(), Hospital2_coffee_machine_working::BREWING_STATE);
        // The end of the wait is bracketed: at level 1 the checks fall at 4.9 and 5.1 seconds, at
        // levels 2 and 3 at 2.9 and 3.1.
        run(c.wait - 0.1);
        EXPECT_TRUE(machine().isworking);
        EXPECT_EQ(counter(4).health, 0);
        EXPECT_EQ(shown_servings(4), 0);
        // The sound flag is static and outlives a case, so it is cleared just before the end;
        // finding it true afterwards proves that this refill set it.
        SoundHandler::ismicrowave_sound = false;
        run(0.2);
        EXPECT_FALSE(machine().isworking);
        EXPECT_EQ(counter(4).health, c.servings);
        EXPECT_EQ(shown_servings(4), c.servings);
        EXPECT_EQ(light().current_state(), Hospital2_coffee_machine_working::FILLED_STATE);
        EXPECT_FALSE(light().enabled());
        EXPECT_TRUE(SoundHandler::ismicrowave_sound);
    }
}

TEST_F(CoffeeMachineScene, ARefillWaitsOnGameTimeAndStandsStillAtTimeScaleZero) {
    load_with_levels({{4, 2}});
    take_serving(4);
    take_serving(4);
    start_refill();
    run(1.0);
    world->time().time_scale = 0.0f;
    run(10.0);
    EXPECT_TRUE(machine().isworking);
    EXPECT_EQ(shown_servings(4), 0);
    world->time().time_scale = 1.0f;
    run(1.9);
    EXPECT_TRUE(machine().isworking);
    run(0.2);
    EXPECT_FALSE(machine().isworking);
    EXPECT_EQ(shown_servings(4), 2);
}

// Here the refill starts with one serving still in stock, unlike in the tests above, which empty
// the machine first.
TEST_F(CoffeeMachineScene, ARefillAfterOneServingWasTakenSetsTheStockRatherThanAddingToIt) {
    // Both servings at level 2 come back as two: taking one and refilling gives 2, not 3.
    load_with_levels({{4, 2}});
    take_serving(4);
    start_refill();
    run(3.1);
    EXPECT_EQ(counter(4).health, 2);
    EXPECT_EQ(shown_servings(4), 2);
}

}  // namespace
}  // namespace game::testing

// The first hospital's item counters and soup machine: stock and looks by item level (four
// looks for Food1 to Food3), the task queue and its refusals, the first level's tutorial steps,
// and the soup machine's one serving at a time with level 21's tutorial.
#include "level/hospital_food_counter.h"

#include <gtest/gtest.h>

#include "engine/animator.h"
#include "hospital_cart_counters_scene.h"
#include "level/hospital_coffee_machine_working.h"
#include "shell/sound_handler.h"

namespace game::testing {
namespace {

using Strings = std::vector<std::string>;
using HospitalCounters = HospitalCartCountersScene;

// Loads a counter at a stored level, or with none stored, and checks that settings, stock, waiting
// time, visible servings and look all agree. A counter without a stored level must come up as
// level 1 and store that 1 itself.
TEST_F(HospitalCounters, CountersShowTheLookAndStockOfTheirFirstHospitalLevel) {
    struct Case {
        int counter;
        int level;  // 0: no stored level
        int servings;
        int wait;
    };
    // Counter, stored level, servings, seconds of waiting. Only the soup counter, Food4, has a
    // waiting time, and it falls from 5 to 3 to 2 as the servings rise from 1 to 4 to 6.
    const Case cases[] = {{1, 0, 3, 0}, {1, 4, 15, 0}, {3, 1, 6, 0}, {3, 4, 30, 0},
                          {4, 1, 1, 5}, {4, 2, 4, 3}, {4, 3, 6, 2}, {5, 2, 6, 0}};
    for (const Case& c : cases) {
        const int level = c.level ? c.level : 1;
        SCOPED_TRACE("Food" + std::to_string(c.counter) + " at level " + std::to_string(level));
        fresh_world();
        if (c.level) load({{c.counter, c.level}});
        else load();
        Hospital_food_counter& food = counter(c.counter);
        EXPECT_EQ(world->prefs().get_int("HospitalFood" + std::to_string(c.counter) + "_upgrade"), level);
        // Asks for the key and not its value, so that even a default written under the second
        // hospital's name would be noticed.
        EXPECT_FALSE(world->prefs().has_key("Hospital2Food" + std::to_string(c.counter) + "_upgrade"));
        EXPECT_EQ(food.food_counter_name, "Food" + std::to_string(c.counter));
        EXPECT_EQ(food.upgrade_value, level);
        EXPECT_EQ(food.max_health, c.servings);
        EXPECT_EQ(food.health, c.servings);
        EXPECT_EQ(food.waiting_time_in_sec, c.wait);
        EXPECT_EQ(shown_servings(c.counter), c.servings);
        // Tries four looks for each counter. One with fewer returns null for the missing names and
        // those are skipped; of the looks that exist, only the one of the current level may be on.
        for (int k = 1; k <= 4; ++k)
            if (engine::Object* look = food.object().find_child("upgrade" + std::to_string(k)))
                EXPECT_EQ(look->active_self(), k == level) << "look " << k;
        EXPECT_EQ(badge(c.counter), "");
    }
}

TEST_F(HospitalCounters, TapsQueueEachCounterOnceWithItsPlaceAndNothingDuringAWheelchairRequest) {
    load();
    tap("floor_Counters/Food3");
    tap("floor_Counters/Food1");
    tap("floor_Counters/Food3");  // already queued: no second task, its badge keeps 1
    // The two lists run in parallel, the counter's number in one and its object name in the other,
    // so an entry must be added to both or to neither.
    EXPECT_EQ(play_state().Food_counter_filling_list, (Strings{"3", "1"}));
    EXPECT_EQ(play_state().Food_counter_name_list, (Strings{"Food3", "Food1"}));
    EXPECT_EQ(badge(3), "1");
    EXPECT_EQ(badge(1), "2");
    // Three taps but two starts: the repeated tap on Food3 must not send the nurse again.
    EXPECT_EQ(nurse_starts(), 2);

    // While this flag is set a tap leaves no trace: no task, no badge and no start.
    play_state().is_wheel_chair_req = true;
    tap("floor_Counters/Food5");
    EXPECT_EQ(play_state().Food_counter_name_list, (Strings{"Food3", "Food1"}));
    EXPECT_EQ(badge(5), "");
    EXPECT_EQ(nurse_starts(), 2);

    play_state().is_wheel_chair_req = false;
    tap("floor_Counters/Food5");
    // Third place, after Food3 and Food1, so the refused tap did not use up a number.
    EXPECT_EQ(badge(5), "3");
}

TEST_F(HospitalCounters, TheFirstLevelsCounterStepsLetTimeRunAndTheWaterTapStepEndsItsTaps) {
    struct Case {
        const char* what;
        bool tutorial;
        bool water_tap_step;
        bool item_add_step;
        bool time_runs;
        bool water_tap_taps_after;
    };
    // The first row shows both steps and the second only the item step, which tells their effects
    // apart: both let time run, but only the water tap step takes the taps away. In the last row
    // both steps are visible without the tutorial, and the tap must leave them and the time alone.
    const Case cases[] = {
        {"water tap step", true, true, true, true, false},
        {"item step", true, false, true, true, true},
        {"no step shown", true, false, false, false, true},
        {"no tutorial", false, true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh_world();
        if (c.tutorial) set_first_level_tutorial();
        load();
        object("tutorial/tut_waterTap").set_active(c.water_tap_step);
        object("tutorial/tut_itemAdd").set_active(c.item_add_step);
        world->time().time_scale = 0;

        tap("floor_Counters/Food1");
        EXPECT_EQ(world->time().time_scale, c.time_runs ? 1.0f : 0.0f);
        EXPECT_EQ(shown("tutorial/tut_waterTap"), c.water_tap_step && !c.tutorial);
        EXPECT_EQ(shown("tutorial/tut_itemAdd"), c.item_add_step) << "the item step stays for the nurse's side";
        // Looks at Food3 although Food1 was tapped, which shows that the end of the taps reaches
        // other counters too.
        EXPECT_EQ(collider_on("floor_Counters/Food3"), c.water_tap_taps_after);
        // The tapped counter is queued in every row; the tutorial's effects come on top of the
        // normal visit.
        EXPECT_EQ(play_state().Food_counter_name_list, Strings{"Food1"});
    }
}

// The machine and its animator sit on the same object, the counter's "light" child, while stock
// and waiting time belong to the counter above it. Both are looked up anew on each call, so they
// follow the world a test has just loaded.
class SoupMachine : public HospitalCartCountersScene {
protected:
    Hospital_coffee_machine_working& machine() {
        return *object("floor_Counters/Food4/light").get_component<Hospital_coffee_machine_working>();
    }
    engine::Animator& animator() { return *object("floor_Counters/Food4/light").get_component<engine::Animator>(); }
};

TEST_F(SoupMachine, MakesOneServingInTheCountersTimeAndLeavesTheCounterAlone) {
    struct Case {
        int level;
        double wait;
    };
    // The waits are those the counter itself reports at levels 1 to 3, so the machine has to take
    // its time from the counter.
    for (const Case c : {Case{1, 5}, Case{2, 3}, Case{3, 2}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        fresh_world();
        load({{4, c.level}});
        EXPECT_FALSE(animator().enabled()) << "idle until the nurse starts it";
        const int health = counter(4).health;
        const int servings = shown_servings(4);
        machine().iscoffee_ready = true;  // a serving left from before: the new one replaces it

        machine().start_routine("WorkingStart");
        // One frame is enough for the started routine to clear the old serving and switch the
        // animator on.
        step();
        EXPECT_FALSE(machine().iscoffee_ready);
        EXPECT_TRUE(animator().enabled());
        EXPECT_EQ(animator().current_state(), "MachineLight");
        // Stops just short of the wait, and the 0.2 seconds further down cross it. At level 1 the
        // soup must not be ready after about 4.9 seconds but must be after about 5.1.
        run(c.wait - 0.1);
        EXPECT_FALSE(machine().iscoffee_ready);
        EXPECT_FALSE(SoundHandler::ismicrowave_sound);
        run(0.2);
        EXPECT_TRUE(machine().iscoffee_ready);
        EXPECT_TRUE(SoundHandler::ismicrowave_sound);
        EXPECT_EQ(animator().current_state(), "fill_coffee");
        EXPECT_TRUE(animator().enabled()) << "it glows until the nurse takes the soup";
        // A finished serving is reported only through iscoffee_ready; neither the counter's stock
        // nor its visible servings change while it is made.
        EXPECT_EQ(counter(4).health, health);
        EXPECT_EQ(shown_servings(4), servings);
    }
}

TEST_F(SoupMachine, InLevel21sTutorialTheReadySoupSwitchesTheStationsBackOn) {
    struct Case {
        const char* what;
        int level;
        bool flags;
        bool tutorial_step;
    };
    // The second row changes only the level and the third only the hospital's tutorial flag; the
    // level-21 flag is 1 in all three. Both conditions are therefore needed.
    for (const Case c : {Case{"level 21 tutorial", 21, true, true}, Case{"another level", 20, true, false},
                         Case{"tutorial done", 21, false, false}}) {
        SCOPED_TRACE(c.what);
        fresh_world();
        // The level number is static and not part of the world, so each row sets it itself, before
        // load().
        home_script::mode1_level_no = c.level;
        world->prefs().set_int(TutorialFlags::IS_HOSPITAL_TUTORIAL, c.flags ? 1 : 0);
        world->prefs().set_int(TutorialFlags::IS_TUTO_LEVEL_21, 1);
        load();
        for (const char* s : {"tut_itemRequest_soup", "tut_itemRequest_soup2", "tut_itemRequest_soup3"})
            object(std::string("tutorial/") + s).set_active(true);
        // Switched off by hand, so finding it on afterwards proves that the finished soup switched
        // it on.
        object("floor_Counters/Food4").get_component<engine::BoxCollider2D>()->set_enabled(false);

        machine().start_routine("WorkingStart");
        // Just over the 5 seconds that the soup takes at level 1, as no level is stored here.
        run(5.2);
        ASSERT_TRUE(machine().iscoffee_ready);
        for (const char* s : {"tut_itemRequest_soup", "tut_itemRequest_soup2", "tut_itemRequest_soup3"})
            EXPECT_EQ(shown(std::string("tutorial/") + s), !c.tutorial_step) << s;
        // The fourth step does the opposite of the first three: it appears when they are hidden,
        // and stays hidden in the rows where they remain.
        EXPECT_EQ(shown("tutorial/tut_itemRequest_soup4"), c.tutorial_step);
        EXPECT_EQ(collider_on("floor_Counters/Food4"), c.tutorial_step);
        // In the tutorial row only the stations from index 20 on come back; station 19 and those
        // below it stay off. In the other rows all of them stay off.
        for (int i = 0; i < SCREEN_STATIONS; ++i)
            EXPECT_EQ(collider_on("stations/station" + std::to_string(i)), c.tutorial_step && i >= 20) << "station " << i;
    }
}

}  // namespace
}  // namespace game::testing

// The level controller of both hospitals: the clock and its time-out, the level-end rule and
// the two ends, the coin counter, tap blocking and the level's start.
#include <gtest/gtest.h>

#include "engine/animator.h"
#include "hud_scene.h"
#include "shell/hospital_save_data.h"
#include "shell/sound_handler.h"
#include "shell/tarvex_engine.h"

namespace game::testing {
namespace {

// Fixture for the level tests, instantiated for both screen types. The base depends on the Screen
// parameter, so its members are reached through this-> and its types are re-exported here for the
// tests to name as TestFixture::CustomerManager and TestFixture::Traits.
template <class Screen>
class LevelControllerTest : public HudScene<Screen> {
protected:
    using Base = HudScene<Screen>;
    using typename Base::CustomerManager;
    using typename Base::Traits;

    // True as soon as one of the four result images is up, the failure image or a success image.
    // Tests use it to state that a level has not shown its result yet, whichever result it would
    // be.
    bool any_result_image_shown() const {
        for (const char* image : {"UI Root/fail_prompt", "UI Root/comp_prompt1", "UI Root/comp_prompt2",
                                  "UI Root/comp_prompt3"})
            if (this->shown(image)) return true;
        return false;
    }
};

TYPED_TEST_SUITE(LevelControllerTest, BothScreens, ScreenName);

// The clock drops by one per second and the time-out comes one tick after it reads zero. With 75
// seconds: 74 left after 1 second, 9 after 66, 0 after 75, and the time-out at 76.
TYPED_TEST(LevelControllerTest, SeventyFiveSecondClockShowsMinutesAndSecondsAndTimesOutAfterZero) {
    using CM = typename TestFixture::CustomerManager;
    this->load({.level_time = 75});
    this->run(1.0);
    EXPECT_EQ(this->text("UI Root/time_bg/time_label"), "01:14");
    this->run(65.0);  // 9 seconds left
    EXPECT_EQ(this->text("UI Root/time_bg/time_label"), "00:09");
    this->run(9.0);
    EXPECT_EQ(this->text("UI Root/time_bg/time_label"), "00:00");
    // 75.9 seconds have passed: the label already reads zero but the tick that raises the time-out
    // is still a tenth of a second away.
    this->run(0.9);
    EXPECT_FALSE(CM::isTimeOut);
    this->run(0.1);
    EXPECT_TRUE(CM::isTimeOut);
    // The tick that raises the time-out must not take the count below zero, or the label would
    // show a negative time.
    EXPECT_EQ(this->screen().time_seconds, 0);
    EXPECT_EQ(this->text("UI Root/time_bg/time_label"), "00:00");
}

// Fifteen ticks take the clock from 14 down to 0, so the last eleven are those that show 10 to 0.
// The sum checks how many ticks asked for the sound, not which ones.
TYPED_TEST(LevelControllerTest, CountdownSoundOnTheLastElevenTicksInTheSecondHospitalOnly) {
    this->load({.level_time = 15});
    int requests = 0;
    for (int tick = 0; tick < 15; ++tick) {
        this->run(1.0);
        requests += SoundHandler::is_countdown ? 1 : 0;
        // The test lowers the flag itself after reading it. Left up, one request would be counted
        // again on every later tick.
        SoundHandler::is_countdown = false;
    }
    EXPECT_EQ(requests, EXPECTED<TypeParam>.clock_sounds ? 11 : 0);
}

// Of the four objects added, two count: cust1 and cust2. The companion hangs under the couple's
// object, and the object tagged "empty" is already leaving. With patients still inside, the
// time-out neither shows a result nor stops the level.
TYPED_TEST(LevelControllerTest, TimeOutCountsThePatientsInsideButNotTheirCompanions) {
    using Screen = TypeParam;
    this->load({.level_time = 2});
    engine::Object* couple = this->add_patient("cust1");
    this->add_patient("cust1_companion", couple);
    this->add_patient("cust2");
    this->add_patient("cust3")->set_tag("empty");  // on its way out
    // Two seconds of clock plus the one tick after zero that raises the time-out.
    this->run(3.0);
    EXPECT_EQ(Screen::customer_leftAfterTime, 2);
    EXPECT_FALSE(this->any_result_image_shown());
    EXPECT_FALSE(Screen::customer_stopped);
}

TYPED_TEST(LevelControllerTest, TimeOutWithNobodyInsideEndsTheLevelAtOnceAndItsImageWaitsForATap) {
    using Screen = TypeParam;
    this->load({.level_time = 2});
    // The total has to be in place before the time-out, because with nobody inside the result is
    // chosen in that same tick.
    this->set_level_total(650);  // one star at level 12
    this->run(3.0);
    EXPECT_TRUE(Screen::customer_stopped);
    EXPECT_TRUE(this->shown("UI Root/comp_prompt3"));
    EXPECT_TRUE(Hospital_SaveData::isSaveDataOnServer);
    // The time-out end does not suspend the nurse; it only switches her off.
    EXPECT_FALSE(this->walker->suspended);
    EXPECT_FALSE(this->walker->enabled());
    // Longer than the 5 seconds after which the image of the all-done end closes by itself, so an
    // image still up here shows that this end has no such timer.
    this->run(6.0);
    EXPECT_TRUE(this->shown("UI Root/comp_prompt3"));
    EXPECT_FALSE(this->shown("UI Root/level_complete_panel"));
}

TYPED_TEST(LevelControllerTest, ClosedSignWaitsWhilePatientsAreStillWalkingIn) {
    this->load({.level_time = 1});
    this->add_patient("cust1");
    auto* manager = this->find("customer_manager")->template get_component<typename TestFixture::CustomerManager>();
    // Fills the manager's list of entering patients by hand. While a name is in it the time-out is
    // raised but the sign, the prompt and the sound are held back.
    manager->cust_on_enter = {"cust1"};
    this->run(2.0);
    EXPECT_TRUE(TestFixture::CustomerManager::isTimeOut);
    EXPECT_FALSE(this->shown("UI Root/Close_Stand"));
    EXPECT_FALSE(this->shown("UI Root/Hospital_Close_prompt"));
    EXPECT_FALSE(SoundHandler::is_time_over);
}

// The counterpart of the test above: the patient is inside but not in the entering list, so the
// sign comes up with the time-out. The patient also keeps the level from ending at once.
TYPED_TEST(LevelControllerTest, ClosedSignShowsAtTimeOutWhenNobodyIsWalkingIn) {
    this->load({.level_time = 1});
    this->add_patient("cust1");
    this->run(2.0);
    EXPECT_TRUE(this->shown("UI Root/Close_Stand"));
    EXPECT_TRUE(this->shown("UI Root/Hospital_Close_prompt"));
    EXPECT_EQ(SoundHandler::is_time_over, EXPECTED<TypeParam>.clock_sounds);
}

// Two counters fall with each departure after the time-out: customer_leftAfterTime for those still
// inside (2 to 0) and level_com_check for the level's patients (5 to 3). The first reaching zero
// while the second has not gives the time-out end.
TYPED_TEST(LevelControllerTest, TheLastPatientInsideLeavingAfterTheTimeOutEndsTheLevel) {
    using Screen = TypeParam;
    using CM = typename TestFixture::CustomerManager;
    this->load({.level_time = 1});
    this->add_patient("cust1");
    this->add_patient("cust2");
    this->run(2.0);
    ASSERT_EQ(Screen::customer_leftAfterTime, 2);
    // Must stay above 2 here. Were it to reach zero together with the patients inside, the
    // all-done end would run instead.
    CM::level_com_check = 5;  // three of the level's patients never came

    this->screen().patient_left();
    EXPECT_EQ(Screen::customer_leftAfterTime, 1);
    EXPECT_FALSE(this->any_result_image_shown());
    this->screen().patient_left();
    EXPECT_EQ(Screen::customer_leftAfterTime, 0);
    EXPECT_EQ(CM::level_com_check, 3);
    EXPECT_TRUE(Screen::customer_stopped);
    EXPECT_TRUE(Screen::customer_stopped_fail_level);
    EXPECT_TRUE(this->shown("UI Root/fail_prompt"));
    // The time-out end's image stays until it is tapped.
    this->run(6.0);
    EXPECT_TRUE(this->shown("UI Root/fail_prompt"));
}

// Both counters reach zero with the same departure, and the all-done end wins. The two ends differ
// in what follows: customer_stopped stays false here, and the image goes away without a tap.
TYPED_TEST(LevelControllerTest, TheLastPatientOfTheLevelLeavingAfterTheTimeOutEndsItAllDone) {
    using Screen = TypeParam;
    using CM = typename TestFixture::CustomerManager;
    this->load({.level_time = 1});
    this->add_patient("cust1");
    this->run(2.0);
    // Set after the time-out and equal to the one patient inside, so that this departure is also
    // the last of the level.
    CM::level_com_check = 1;
    this->set_level_total(960);
    this->screen().patient_left();
    EXPECT_FALSE(Screen::customer_stopped);  // not the time-out end
    EXPECT_TRUE(this->shown("UI Root/comp_prompt1"));
    // The all-done end's image closes by itself after 5 seconds and opens the panel.
    this->run(5.0);
    EXPECT_FALSE(this->shown("UI Root/comp_prompt1"));
    EXPECT_TRUE(this->shown("UI Root/level_complete_panel"));
}

// Here the level ends with time left on the clock: 3 of 75 seconds are used when the last patient
// goes. Unlike the time-out end, this one also suspends the nurse besides switching her off.
TYPED_TEST(LevelControllerTest, AllDoneEndStopsTheClockBlocksTheStationsAndFreezesTheNurse) {
    using CM = typename TestFixture::CustomerManager;
    this->load({.level_time = 75});
    this->run(3.0);
    CM::level_com_check = 1;
    this->screen().patient_left();
    // Read after the end, so three more seconds of running must leave the label exactly as it is.
    const std::string clock = this->text("UI Root/time_bg/time_label");
    this->run(3.0);
    EXPECT_EQ(this->text("UI Root/time_bg/time_label"), clock);
    for (const std::string& station : TestFixture::Names::stations()) EXPECT_FALSE(this->collider_on(station)) << station;
    EXPECT_TRUE(this->walker->suspended);
    EXPECT_FALSE(this->walker->enabled());
    EXPECT_FALSE(this->find("Player")->get_component(TestFixture::Traits::PLAYER_RECORD_TYPE)->enabled());
    EXPECT_FALSE(this->find("Player/p_img")->template get_component<engine::Animator>()->enabled());
    if constexpr (std::is_same_v<TypeParam, Hospital2_UIManager>) EXPECT_TRUE(Hospital2_UIManager::is_game_over);
}

// Only the first hospital asks for a save when the all-done end shows a success; the second
// asks at its result panel.
TYPED_TEST(LevelControllerTest, AllDoneEndAsksForASaveOnSuccessInTheFirstHospitalOnly) {
    using CM = typename TestFixture::CustomerManager;
    this->load();
    // 700 lies above level 12's one-star mark of 600, which makes the end a success. A failed
    // level asks for no save at this point.
    this->set_level_total(700);
    CM::level_com_check = 1;
    this->screen().patient_left();
    EXPECT_EQ(Hospital_SaveData::isSaveDataOnServer, EXPECTED<TypeParam>.saves_at_all_done_end);
}

// The marks are worked out from the record, not copied from it: a target of 300 and a maximum of
// 1000 give 700, 900 and 950.
TYPED_TEST(LevelControllerTest, StarMarksComeFromTheLevelRecord) {
    this->load({.level = 21, .level_target = 300, .max_money = 1000});
    EXPECT_EQ(this->screen().one_star_amount, 700);
    EXPECT_EQ(this->screen().two_star_amount, 900);
    EXPECT_EQ(this->screen().three_star_amount, 950);
}

// Unblocking must not open a room the player has not bought. Flags are set for the indices 0 to
// BUY_FLAG_STATIONS - 2, so the station at BUY_FLAG_STATIONS - 1 has to stay off. Stations past
// that index get no flag here and still come back on.
TYPED_TEST(LevelControllerTest, UnblockingLeavesUnboughtRoomsOff) {
    using Traits = typename TestFixture::Traits;
    this->load();
    const std::vector<std::string> stations = TestFixture::Names::stations();
    // Every bought room but the last of the rooms that are bought in the upgrade screen.
    for (int i = 0; i + 1 < Traits::BUY_FLAG_STATIONS; ++i) {
        // Keeps what follows the first slash of the station's path. A path without a slash stays
        // whole, since npos + 1 wraps round to 0.
        const std::string room = stations[i].substr(stations[i].find('/') + 1);
        this->prefs().set_int(std::string(Traits::PREFIX) + room + "_buy", 1);
    }
    // Everything goes off first, bought or not, so the check after unblocking shows what the
    // second call turned on.
    this->screen().set_counter_collider_false();
    for (const std::string& station : stations) EXPECT_FALSE(this->collider_on(station)) << station;
    this->screen().set_counter_collider_true();
    for (int i = 0; i < static_cast<int>(stations.size()); ++i)
        EXPECT_EQ(this->collider_on(stations[i]), i != Traits::BUY_FLAG_STATIONS - 1) << stations[i];
}

TYPED_TEST(LevelControllerTest, LevelStartShowsTheBoughtFoodCountersAndEndsTheLoadingSwitch) {
    using Traits = typename TestFixture::Traits;
    // The flags are stored before the load because the level's start reads them. Flag i belongs to
    // counter i, so counters 0 and 2 show and the others stay hidden.
    this->prefs().set_int(Traits::FOOD_COUNTER_FLAGS[0], 1);
    this->prefs().set_int(Traits::FOOD_COUNTER_FLAGS[2], 1);
    this->load();
    const std::vector<std::string> counters = TestFixture::Names::food_counters();
    for (int i = 0; i < static_cast<int>(counters.size()); ++i)
        EXPECT_EQ(this->shown(counters[i]), i == 0 || i == 2) << counters[i];
    EXPECT_FALSE(this->shown("Loading_root/LoadingPanel"));
    EXPECT_FALSE(this->shown("UI Root/level_complete_panel"));
    EXPECT_TRUE(this->prefs().has_key("isHospitalTutorial"));
}

TYPED_TEST(LevelControllerTest, PauseButtonCoinsAndClockPopInATenthOfASecondApart) {
    this->load();
    const char* parts[] = {"UI Root/pause_btn", "UI Root/money_bg", "UI Root/time_bg"};
    for (const char* p : parts) EXPECT_FALSE(this->shown(p)) << p;
    // After n steps of a tenth of a second the first n parts are up and the rest are still hidden,
    // which fixes the order as well as the pace.
    for (int shown = 1; shown <= 3; ++shown) {
        // Lowered before each step, so every part has to ask for its own pop-up sound.
        SoundHandler::isButton_popup = false;
        this->run(0.1);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(this->shown(parts[i]), i < shown) << parts[i];
        EXPECT_TRUE(SoundHandler::isButton_popup);
    }
}

// In the second hospital the first level's tutorial runs without a clock and without pause;
// the first hospital's clock runs in it too.
TYPED_TEST(LevelControllerTest, FirstLevelTutorialHoldsTheClockInTheSecondHospital) {
    using Traits = typename TestFixture::Traits;
    this->load({.level = 1, .level_time = 75, .tutorial = true});
    this->run(2.0);
    // Two seconds of play: 75 - 2 = 73 where the clock runs in the tutorial, the full 75 where it
    // is held.
    EXPECT_EQ(this->screen().time_seconds, Traits::CLOCK_IN_TUTORIAL ? 73 : 75);
    EXPECT_FALSE(this->shown("UI Root/pause_btn"));
    for (const std::string& station : TestFixture::Names::stations()) EXPECT_FALSE(this->collider_on(station)) << station;
}

TYPED_TEST(LevelControllerTest, TheStartUpsExtraSecondsJoinTheSecondHospitalsLevel) {
    // Set before the load, since the level takes the extra seconds when it starts: 75 + 30 = 105.
    // The other hospital ignores them.
    tarvex_engine::level_time = 30;
    this->load({.level_time = 75});
    EXPECT_EQ(this->screen().time_seconds, TestFixture::Traits::TAKES_EXTRA_LEVEL_TIME ? 105 : 75);
}

TYPED_TEST(LevelControllerTest, LeavingInTheTutorialShowsTheThankYouInsteadOfTheResult) {
    using CM = typename TestFixture::CustomerManager;
    this->load({.level = 1, .tutorial = true});
    // One patient left, so outside the tutorial this departure would bring the all-done end and a
    // result image.
    CM::level_com_check = 1;
    // Switched on first, so that finding it off below proves the departure switched it off.
    this->find("tutorial/tut_Tankyou_Panel/black_screen")->template get_component<engine::Collider>()->set_enabled(true);
    this->screen().patient_left();
    EXPECT_TRUE(this->shown("tutorial/tut_Tankyou_Panel"));
    EXPECT_FALSE(this->collider_on("tutorial/tut_Tankyou_Panel/black_screen"));
    EXPECT_FALSE(this->any_result_image_shown());
}

}  // namespace
}  // namespace game::testing

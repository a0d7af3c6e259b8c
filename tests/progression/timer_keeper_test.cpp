// The timer keepers on "Engine": a countdown's notification, its badge on the open upgrade
// screen, its end (level, keys, save request, the screen's item), and what happens across a
// restart, a focus change, a paused level, a restored save and the other hospital's
// countdowns.
#include "timed_upgrade_fixture.h"

#include <algorithm>
#include <optional>

#include "engine/encodings.h"

namespace game::testing {
namespace {

using std::chrono::minutes;
using std::chrono::seconds;

// The helpers read the two places where a countdown leaves its traces, the settings store and the
// platform's scheduled notifications, so tests can check what was stored as well as what the
// keeper holds in memory.
class TimerKeeperTest : public TimedUpgradeFixture {
protected:
    // The decoded result is dereferenced unchecked, so the key must already hold an encoded array.
    // The keepers write theirs on their first start, which takes a frame.
    std::vector<bool> stored_flags(const char* key) { return *engine::decode_bool_array(prefs().get_string(key)); }
    std::vector<int> stored_levels(const char* key) { return *engine::decode_int_array(prefs().get_string(key)); }
    // Returns a copy, which stays valid when the list changes later, or nullopt when nothing is
    // scheduled under the id.
    std::optional<platform::LocalNotification> notification(int id) const {
        for (const auto& n : notifications.scheduled()) {
            if (n.id == id) return n;
        }
        return std::nullopt;
    }
};

struct StartCase {
    bool second_hospital;
    int slot;
    int minutes;
    // The length expected from the minutes asked for: 5 gives 300 seconds, while 0 gives 180
    // rather than an immediate end.
    int seconds;
    // The slot plus 100 in the second hospital and plus 200 in the first, so slot 16 of the first
    // has 216.
    int id;  // the notification's id on the platform
    const char* title;
};

class CountdownStartTest : public TimerKeeperTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(CountdownStartTest, ACountdownRunsItsMinutesAndSchedulesItsNotificationForTheEnd) {
    const StartCase& c = GetParam();
    frame();
    // The two keepers have different types, so one arm is cast to the shared base to give the
    // conditional a common type.
    TimerKeeper& keeper = c.second_hospital ? static_cast<TimerKeeper&>(*keeper2()) : *keeper1();
    keeper.set_running(c.slot, true);
    // Both hospitals are passed slot + 100, and the keeper adds its own offset: for slot 5 the
    // first hospital gets 105 and schedules 205. The slot is marked running beforehand, and
    // CallBackTimer then reads the remaining time back.
    keeper.NotificationCalling(c.slot + 100, c.minutes);
    keeper.CallBackTimer();

    EXPECT_EQ(keeper.running_seconds(c.slot), c.seconds);
    const auto n = notification(c.id);
    ASSERT_TRUE(n.has_value()) << c.id;
    EXPECT_EQ(n->title, c.title);
    EXPECT_EQ(n->text, "Some items in your store are updated now");
    // The wall clock has not moved since the start, so the fire time can be compared exactly.
    EXPECT_EQ(n->fire_time, NOW + seconds(c.seconds));
    EXPECT_TRUE(prefs().has_key("Noti_" + std::to_string(c.id)));
}

INSTANTIATE_TEST_SUITE_P(
    Steps, CountdownStartTest,
    ::testing::Values(StartCase{true, 5, 5, 300, 105, "Caldrift : Time Management Hospital game"},
                      StartCase{true, 3, 0, 180, 103, "Caldrift : Time Management Hospital game"},
                      StartCase{false, 5, 5, 300, 205, "Caldrift : Hospital Game"},
                      StartCase{false, 16, 0, 180, 216, "Caldrift : Hospital Game"}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, giving for example
        // first_hospital_slot16_0_minutes.
        return std::string(info.param.second_hospital ? "second" : "first") + "_hospital_slot" +
               std::to_string(info.param.slot) + "_" + std::to_string(info.param.minutes) + "_minutes";
    });

TEST_F(TimerKeeperTest, TheBadgeShowsMinutesAndTwoDigitSecondsEachSecond) {
    open_idle(STORE2, IDLE_LEVEL);
    counting(*keeper2(), 5, 66);
    // Slightly more than a second, so that one tick has surely passed: 66 becomes 65, shown as
    // 1:05 with the seconds padded.
    advance(1.05);
    UpgradeDetail* papers = item(5);
    EXPECT_EQ(text(counter(5) + "/timer_on/timer_value"), "1:05");
    EXPECT_TRUE(shown(counter(5) + "/timer_on"));
    EXPECT_FALSE(shown(counter(5) + "/upgrade_anim"));
    EXPECT_TRUE(papers->timer_on);
    EXPECT_EQ(papers->min_remaining, 1);

    // Now 7.25 seconds in, seven ticks have passed and 59 seconds are left, which takes the
    // minutes down to 0.
    advance(6.2);
    EXPECT_EQ(text(counter(5) + "/timer_on/timer_value"), "0:59");
    EXPECT_EQ(papers->min_remaining, 0);
    // Slots count from 1 and the keeper's arrays from 0, so slot 5 is index 4.
    EXPECT_EQ(keeper2()->min_cal[4], 0);
    EXPECT_EQ(keeper2()->sec_cal[4], 59);
    EXPECT_EQ(keeper2()->count_on, 1);
}

TEST_F(TimerKeeperTest, TheEndOfACountdownRaisesTheLevelAndShowsItOnTheOpenScreen) {
    open_idle(STORE2, IDLE_LEVEL);
    counting(*keeper2(), 5, 3);
    advance(1.05);
    // Tapping an item that is counting opens the finish-now dialog instead of the upgrade prompt.
    tap(counter(5));
    ASSERT_TRUE(shown("UI Root/finish_now_prompt"));
    // Cleared after the tap, so a true value below must come from the end of the countdown.
    SoundHandler::isupgrade_item = false;

    // Brings the total to 3.15 seconds, just past the end of the 3-second countdown.
    advance(2.1);
    EXPECT_EQ(prefs().get_int("Hospital2Food5_upgrade"), 2);
    EXPECT_EQ(keeper2()->upgrade_value[4], 2);
    EXPECT_EQ(stored_levels(Hospital2_store::UPGRADE_VALUE_KEY)[4], 2);
    EXPECT_FALSE(keeper2()->counter_timer_check[4]);
    EXPECT_FALSE(stored_flags(Hospital2_store::TIMER_ON_KEY)[4]);
    EXPECT_TRUE(Hospital_SaveData::isSaveDataOnServer);
    EXPECT_FALSE(prefs().has_key("Noti_105")) << "its notification is cancelled";

    UpgradeDetail* papers = item(5);
    EXPECT_EQ(text(counter(5) + "/timer_on/timer_value"), "0:00");
    EXPECT_FALSE(shown(counter(5) + "/timer_on"));
    EXPECT_EQ(papers->current_upgrade, 2);
    EXPECT_FALSE(papers->timer_on);
    EXPECT_TRUE(shown(counter(5) + "/upgrade2"));
    EXPECT_FALSE(shown(counter(5) + "/upgrade1"));
    EXPECT_TRUE(SoundHandler::isupgrade_item);
    EXPECT_TRUE(shown(counter(5) + "/upgrade_effect_particle"));
    EXPECT_TRUE(shown(counter(5) + "/upgrade_anim")) << "the refresh offers the next step";

    EXPECT_FALSE(shown("UI Root/finish_now_prompt")) << "the dialog of the finished step closes";
    EXPECT_FALSE(screen()->isprompt);
    EXPECT_TRUE(tappable(counter(10)));

    // The tick gets one more second in which to find nothing counting before it is expected to
    // have stopped.
    advance(1.1);
    EXPECT_FALSE(keeper2()->is_routine_running("time_sub")) << "the tick stops once nothing counts";
}

// What the player has open when another item's countdown ends stays open, with the items
// under it still blocked.
struct OpenPromptCase {
    const char* name;
    // Decides which prompt opens: slot 10 is not counting and gets the upgrade prompt, slot 1 is
    // counting and gets finish-now.
    int tapped;
    const char* prompt;
};

class PromptAtCompletionTest : public TimerKeeperTest, public ::testing::WithParamInterface<OpenPromptCase> {};

TEST_P(PromptAtCompletionTest, ACountdownEndingLeavesAnotherItemsPromptOpen) {
    const OpenPromptCase& c = GetParam();
    open_idle(STORE2, IDLE_LEVEL);
    counting(*keeper2(), 5, 2);
    // Long enough to outlast the test, so slot 1 is still counting when slot 5 ends.
    counting(*keeper2(), 1, 600);
    advance(1.05);
    tap(counter(c.tapped));
    ASSERT_TRUE(shown(c.prompt));

    advance(1.1);
    // Confirms that the countdown did end; without that, an open prompt would prove nothing.
    ASSERT_EQ(prefs().get_int("Hospital2Food5_upgrade"), 2);
    EXPECT_TRUE(shown(c.prompt));
    EXPECT_TRUE(screen()->isprompt);
    EXPECT_TRUE(shown("UI Root/sprite_no_touch"));
    EXPECT_FALSE(tappable(counter(12)));
}

INSTANTIATE_TEST_SUITE_P(Prompts, PromptAtCompletionTest,
                         ::testing::Values(OpenPromptCase{"item prompt", 10, "UI Root/upgrade_prompt"},
                                           OpenPromptCase{"another finish-now", 1, "UI Root/finish_now_prompt"}),
                         [](const auto& info) {
                             // Spaces and hyphens are not allowed in test names, so "another
                             // finish-now" becomes another_finish_now.
                             std::string n = info.param.name;
                             std::replace(n.begin(), n.end(), ' ', '_');
                             std::replace(n.begin(), n.end(), '-', '_');
                             return n;
                         });

TEST_F(TimerKeeperTest, TwoCountdownsEndingInOneTickBothRaiseTheirLevels) {
    open_idle(STORE2, IDLE_LEVEL);
    counting(*keeper2(), 1, 2);
    counting(*keeper2(), 5, 2);
    advance(1.05);
    // Opens the dialog of one of the two countdowns. It must close even though another slot ends
    // in the same tick.
    tap(counter(1));
    advance(1.1);
    for (const char* key : {"Hospital2Food1_upgrade", "Hospital2Food5_upgrade"}) EXPECT_EQ(prefs().get_int(key), 2) << key;
    for (int slot : {1, 5}) {
        EXPECT_EQ(item(slot)->current_upgrade, 2) << slot;
        EXPECT_TRUE(shown(counter(slot) + "/upgrade2")) << slot;
        EXPECT_FALSE(shown(counter(slot) + "/timer_on")) << slot;
    }
    EXPECT_FALSE(shown("UI Root/finish_now_prompt"));
}

struct RestartCase {
    int away_minutes;
    bool done;
    // What is left of 5 minutes: 2 minutes away leave 300 - 120 = 180 seconds. It is not checked
    // when the step is done.
    int seconds_left;
};

class RestartTest : public TimerKeeperTest, public ::testing::WithParamInterface<RestartCase> {};

TEST_P(RestartTest, ACountdownGoesOnWhileTheGameIsClosed) {
    const RestartCase& c = GetParam();
    frame();
    keeper2()->set_running(5, true);
    keeper2()->NotificationCalling(105, 5);
    keeper2()->CallBackTimer();

    restart_after(minutes(c.away_minutes));
    // The new world's "Engine" starts on this frame, and that start settles a countdown that ran
    // out in the meantime.
    frame();
    // The default of 1 makes a missing key count as the first level.
    EXPECT_EQ(prefs().get_int("Hospital2Food5_upgrade", 1), c.done ? 2 : 1);
    EXPECT_EQ(keeper2()->upgrade_value[4], c.done ? 2 : 1);
    EXPECT_EQ(keeper2()->counter_timer_check[4], !c.done);
    EXPECT_EQ(stored_flags(Hospital2_store::TIMER_ON_KEY)[4], !c.done);
    EXPECT_EQ(Hospital_SaveData::isSaveDataOnServer, c.done);
    EXPECT_EQ(prefs().has_key("Noti_105"), !c.done);
    if (!c.done) EXPECT_EQ(keeper2()->running_seconds(5), c.seconds_left);
}

// Being away for exactly 5 minutes leaves 0 seconds, and that boundary counts as done.
INSTANTIATE_TEST_SUITE_P(Away, RestartTest,
                         ::testing::Values(RestartCase{6, true, 0}, RestartCase{2, false, 180}, RestartCase{5, true, 0}),
                         [](const auto& info) { return std::to_string(info.param.away_minutes) + "_minutes_away"; });

TEST_F(TimerKeeperTest, AFocusRegainedAfterTheFireTimeFinishesTheStepOneSecondLater) {
    frame();
    counting(*keeper2(), 5, 300);
    world->application_focus(false);
    // The jump passes the fire time by 100 seconds, yet the remaining time must read 0, not a
    // negative number.
    world->clock().jump(seconds(400));
    world->application_focus(true);
    EXPECT_TRUE(keeper2()->counter_timer_check[4]) << "nothing is finished on the focus change itself";
    EXPECT_EQ(keeper2()->running_seconds(5), 0);
    // The step is finished by the next one-second tick: not yet after 0.9 seconds, but done after
    // 1.05.
    run(0.9);
    EXPECT_EQ(prefs().get_int("Hospital2Food5_upgrade", 1), 1);
    run(0.15);
    EXPECT_EQ(prefs().get_int("Hospital2Food5_upgrade"), 2);
    EXPECT_FALSE(keeper2()->counter_timer_check[4]);
}

TEST_F(TimerKeeperTest, TheSameSlotOfBothHospitalsCountsApart) {
    frame();
    keeper2()->set_running(5, true);
    keeper2()->NotificationCalling(105, 5);
    keeper2()->CallBackTimer();
    keeper1()->set_running(5, true);
    // The same slot and the same id argument as for the second hospital, but 10 minutes. The two
    // stay apart because this one is scheduled as 205.
    keeper1()->NotificationCalling(105, 10);
    keeper1()->CallBackTimer();
    EXPECT_TRUE(scheduled(105));
    EXPECT_TRUE(scheduled(205));

    restart_after(minutes(6));
    frame();
    EXPECT_EQ(prefs().get_int("Hospital2Food5_upgrade"), 2);
    EXPECT_EQ(prefs().get_int("HospitalFood5_upgrade", 1), 1);
    // 10 minutes less the 6 away leave 4 minutes, or 240 seconds, while the 5-minute countdown has
    // finished.
    EXPECT_EQ(keeper1()->running_seconds(5), 240);
    EXPECT_TRUE(scheduled(205));
}

TEST_F(TimerKeeperTest, TheOtherHospitalsCountdownLeavesThisScreensItemsAlone) {
    open_idle(STORE2, IDLE_LEVEL);
    // Runs slot 5 of the first hospital while the second hospital's screen is open, so the slot
    // number alone must not decide which item is updated.
    counting(*keeper1(), 5, 3);
    advance(1.05);
    EXPECT_FALSE(shown(counter(5) + "/timer_on"));
    EXPECT_FALSE(item(5)->timer_on);
    advance(2.1);
    EXPECT_EQ(prefs().get_int("HospitalFood5_upgrade"), 2);
    EXPECT_EQ(item(5)->current_upgrade, 1);
    EXPECT_TRUE(shown(counter(5) + "/upgrade1"));
}

TEST_F(TimerKeeperTest, AStepEndsOneAboveTheStoredLevelEvenAfterARestoreRaisedIt) {
    frame();
    counting(*keeper2(), 14, 2);
    // The keeper still holds the level it had when the countdown began. The end must add to the
    // stored 3 and give 4, since raising the old level 1 would overwrite the restored save with 2.
    prefs().set_int("Hospital2player_upgrade", 3);  // a save restored during the run
    advance(2.1);
    EXPECT_EQ(prefs().get_int("Hospital2player_upgrade"), 4);
    EXPECT_EQ(keeper2()->upgrade_value[13], 4);
}

TEST_F(TimerKeeperTest, APausedLevelDoesNotHoldACountdownBack) {
    frame();
    counting(*keeper2(), 5, 2);
    // Scaled time stands still from here on, while advance keeps moving the wall clock and running
    // frames. The countdown must still reach its end.
    world->time().time_scale = 0;
    advance(2.1);
    EXPECT_EQ(prefs().get_int("Hospital2Food5_upgrade"), 2);
}

TEST_F(TimerKeeperTest, TheFirstStartWritesTheArraysAndTheStartTime) {
    frame();
    // The array lengths are the slot counts: 18 in the second hospital and 16 in the first, with
    // all levels at 1.
    EXPECT_EQ(stored_levels(Hospital2_store::UPGRADE_VALUE_KEY), std::vector<int>(18, 1));
    EXPECT_EQ(stored_levels(Hospital_store::UPGRADE_VALUE_KEY), std::vector<int>(16, 1));
    EXPECT_EQ(stored_flags(Hospital2_store::TIMER_ON_KEY), std::vector<bool>(18, false));
    EXPECT_EQ(stored_flags(Hospital_store::TIMER_ON_KEY), std::vector<bool>(16, false));
    EXPECT_FALSE(prefs().has_key("Hospital2Food1_upgrade")) << "without the array the level keys are left alone";
    for (const char* key : {Hospital2_store::LAST_TIME_KEY, Hospital_store::LAST_TIME_KEY}) {
        auto stored = engine::DateValue::from_text(prefs().get_string(key));
        ASSERT_TRUE(stored.ok()) << key;
        EXPECT_EQ(stored->kind, engine::DateKind::Local);
        // The stored date is of the local kind but must still convert back to the same instant.
        EXPECT_EQ(stored->to_time_point(), NOW) << key;
    }
    const auto lines = engine::log_lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Check Time "), 1) << "only the second hospital's keeper logs it";
}

TEST_F(TimerKeeperTest, ALaterStartReadsTheLevelsAndCreatesTheMissingOnes) {
    frame();
    prefs().set_int("Hospital2sofa_upgrade", 3);
    // The first frame has written the arrays, so this start takes the path that reads the level
    // keys. The changed sofa level sits at index 12, slot 13.
    restart_after(minutes(1));
    frame();
    EXPECT_EQ(keeper2()->upgrade_value[12], 3);
    EXPECT_EQ(keeper2()->upgrade_value[0], 1);
    // This key was absent after the first start; a later start creates it at level 1.
    EXPECT_EQ(prefs().get_int("Hospital2Food1_upgrade"), 1);
    EXPECT_TRUE(prefs().has_key("Hospital2room4_medicine_upgrade"));
    // The last index of each keeper, 17 and 15, pins the end of its key list, where a shifted
    // order would show.
    EXPECT_EQ(keeper2()->counter_name[17], "Hospital2room4_medicine_upgrade");
    EXPECT_EQ(keeper1()->counter_name[15], "Hospitalplayer_upgrade");
}

}  // namespace
}  // namespace game::testing

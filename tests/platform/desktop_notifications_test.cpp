// Desktop local notifications across restarts and wall-clock jumps: each one is shown once, when
// its time has come; a cancelled one never is.
#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/wall_clock.h"
#include "platform/desktop_notifications.h"
#include "platform/fake_notifications.h"
#include "platform_test_support.h"

namespace {

using namespace platform;
using namespace std::chrono;
using platform_test::TempDir;

// Every field but the id, fire time and text is fixed, so two notices built from the same
// arguments compare equal and a test can check a whole notification at once.
LocalNotification notice(int id, engine::WallClock::TimePoint fire, std::string text = "Some items in your store are updated now") {
    return {id, "Caldrift : Hospital Game", std::move(text), "icon_1", "icon_2", GAME_CHANNEL.id, fire};
}

std::vector<int> ids(const std::vector<LocalNotification>& list) {
    std::vector<int> out;
    for (const auto& n : list) out.push_back(n.id);
    return out;
}

class DesktopNotificationsTest : public ::testing::Test {
protected:
    // Every test starts at 10:00:00 UTC on the same day and time moves only by explicit jumps, so
    // no result depends on the real clock.
    void SetUp() override { clock.set(sys_days{year{2025} / 7 / 1} + hours(10)); }

    TempDir dir;
    engine::WallClock clock;
};

TEST_F(DesktopNotificationsTest, AScheduledOneIsShownOnceAfterARestartAndACancelledOneNever) {
    // Due at 10:05:00; 102 follows at 10:06:00. 103 shares the time of 101, so only its
    // cancellation can keep it out of the due list.
    auto due_at = clock.now_utc() + seconds(300);
    {
        DesktopNotifications first(dir.path());
        first.register_channel(GAME_CHANNEL);
        first.schedule(notice(101, due_at));
        first.schedule(notice(102, due_at + seconds(60)));
        first.schedule(notice(103, due_at));
        first.cancel(103);
        EXPECT_TRUE(first.take_due(clock.now_utc()).empty());
    }  // the program ends

    // Now 10:04:59, the last whole second at which nothing may be due.
    clock.jump(seconds(299));
    DesktopNotifications second(dir.path());
    EXPECT_TRUE(second.take_due(clock.now_utc()).empty()) << "a second early";
    // Now 10:05:29, which is 29 seconds past 101 and 31 seconds short of 102. A late check must
    // still deliver 101, without bringing 102 along.
    clock.jump(seconds(30));
    auto due = second.take_due(clock.now_utc());
    // Fatal on a mismatch, because the next line reads the first element.
    ASSERT_EQ(ids(due), std::vector<int>{101});
    EXPECT_EQ(due[0], notice(101, due_at)) << "title, text, icons, channel and fire time all kept";
    EXPECT_TRUE(second.take_due(clock.now_utc()).empty()) << "shown once";
    second.cancel(102);

    clock.jump(hours(5));
    // The second instance is still alive here, so the third sees its changes only if take_due and
    // cancel stored them at once rather than on destruction.
    DesktopNotifications third(dir.path());
    EXPECT_TRUE(third.take_due(clock.now_utc()).empty()) << "neither the shown one again nor the cancelled ones";
    EXPECT_EQ(ids(third.shown()), std::vector<int>{101});
    EXPECT_TRUE(third.scheduled().empty());
}

TEST_F(DesktopNotificationsTest, TheSameIdReplacesAndDueOnesComeOldestFirst) {
    DesktopNotifications notifications(dir.path());
    auto now = clock.now_utc();
    notifications.schedule(notice(105, now + seconds(10), "first"));
    notifications.schedule(notice(105, now + seconds(20), "second"));
    notifications.schedule(notice(104, now + seconds(15)));
    notifications.schedule(notice(106, now + seconds(5)));
    // The surviving fire times are 106 at +5, 104 at +15 and 105 at +20. Had the first 105 been
    // kept, its +10 would have put it ahead of 104.
    auto due = notifications.take_due(now + seconds(30));
    EXPECT_EQ(ids(due), (std::vector<int>{106, 104, 105}));
    EXPECT_EQ(due.back().text, "second");
}

TEST_F(DesktopNotificationsTest, ClearingRemovesTheShownOnesAndKeepsTheScheduled) {
    auto now = clock.now_utc();
    {
        DesktopNotifications notifications(dir.path());
        // A fire time equal to the moment asked about already counts as due.
        notifications.schedule(notice(101, now));
        notifications.schedule(notice(102, now + hours(1)));
        notifications.take_due(now);
        ASSERT_EQ(ids(notifications.shown()), std::vector<int>{101});
        notifications.clear_shown();
    }
    DesktopNotifications restarted(dir.path());
    EXPECT_TRUE(restarted.shown().empty());
    EXPECT_EQ(ids(restarted.scheduled()), std::vector<int>{102});
    // Taking 102 moves it from the scheduled list to the shown list, which gives the cancel below
    // a shown notification to remove.
    EXPECT_EQ(ids(restarted.take_due(now + hours(2))), std::vector<int>{102});
    restarted.cancel(102);
    EXPECT_TRUE(restarted.shown().empty()) << "cancel also removes a shown notification";
}

TEST_F(DesktopNotificationsTest, ADamagedFileReadsAsEmpty) {
    // Damage at three depths: text that is not JSON, a number where a list belongs, and a list
    // entry with an id but no other field.
    for (const char* text : {"not json", "{\"scheduled\": 3}", "{\"channels\": [], \"scheduled\": [{\"id\": 1}], \"shown\": []}"}) {
        SCOPED_TRACE(text);
        platform_test::write_text(dir / "notifications.json", text);
        // The load is expected to log a complaint, so it is kept off the test output. Clearing the
        // log first makes the count below cover this one load.
        engine::set_log_to_stderr(false);
        engine::clear_log();
        DesktopNotifications notifications(dir.path());
        engine::set_log_to_stderr(true);
        EXPECT_TRUE(notifications.scheduled().empty());
        EXPECT_EQ(engine::log_lines().size(), 1u);
        notifications.schedule(notice(101, clock.now_utc()));
        // A temporary second instance reads the folder while the first is still open, so schedule
        // itself must have replaced the damaged file.
        EXPECT_EQ(ids(DesktopNotifications(dir.path()).scheduled()), std::vector<int>{101}) << "and is written anew";
    }
}

TEST(FakeNotifications, FollowsTheSameRulesAndRecordsTheCalls) {
    FakeNotifications fake;
    auto now = engine::WallClock::TimePoint{} + hours(1000);
    fake.register_channel(GAME_CHANNEL);
    fake.schedule(notice(101, now));
    fake.cancel(101);
    fake.schedule(notice(102, now));
    // Taking due notifications leaves no entry in the recorded calls, as the list below shows.
    EXPECT_EQ(ids(fake.take_due(now)), std::vector<int>{102});
    fake.clear_shown();
    EXPECT_EQ(fake.calls, (std::vector<std::string>{"register_channel game_channel0", "schedule 101", "cancel 101",
                                                    "schedule 102", "clear_shown"}));
    EXPECT_EQ(fake.schedule_state().channels().at("game_channel0").name, "Default Channel");
}

}  // namespace

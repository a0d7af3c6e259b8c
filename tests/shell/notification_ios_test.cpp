// Local notifications by id: what is scheduled on the platform, what the settings store keeps
// under "Noti_" + id, and the seconds left, including across a restart and a change of zone.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/world.h"
#include "platform/desktop_notifications.h"
#include "platform/fake_notifications.h"
#include "platform/services.h"
#include "shell/notification_ios.h"

using namespace std::chrono;
using game::Notification_IOS;

namespace {

// 2027-03-14 09:26:53 UTC, a fixed "now".
const system_clock::time_point NOW = sys_days{year{2027} / 3 / 14} + hours{9} + minutes{26} + seconds{53};

class NotificationTest : public ::testing::Test {
public:
    // The service and the clock are set before the component is added, because waking already
    // registers the channel and clears the shown notifications. The instance is emptied first, or
    // a wrapper left by an earlier test would keep its place.
    void SetUp() override {
        engine::set_log_to_stderr(false);
        Notification_IOS::instance = nullptr;
        saved = platform::services();
        platform::services().notifications = &fake;
        world.clock().set(NOW);
        engine_obj = world.create_object("Engine");
        noti = engine_obj->add_component<Notification_IOS>();
    }
    // The services and the instance are process-wide, so they are put back here for the tests that
    // follow.
    void TearDown() override {
        platform::services() = saved;
        Notification_IOS::instance = nullptr;
    }

    bool scheduled(int id) const {
        for (auto& n : fake.scheduled())
            if (n.id == id) return true;
        return false;
    }
    // Moves only the clock. No frame runs, so whatever a test sees afterwards comes from its own
    // calls.
    void advance(duration<double> by) { world.clock().jump(by); }

    platform::Services saved;
    // Declared before the world and therefore destroyed after it, since members go in reverse
    // order. Objects in the world never outlive the service they were given.
    platform::FakeNotifications fake;
    engine::World world;
    engine::Object* engine_obj = nullptr;
    Notification_IOS* noti = nullptr;
};

// One row of the timer table: what happens before, how far the clock then moves, and what reading
// the time left must return and leave behind.
struct TimerCase {
    const char* name;
    // Runs at NOW, before the clock moves. It gets the fixture as well, so a row can write a raw
    // value into the settings instead of sending a notification.
    std::function<void(NotificationTest&, Notification_IOS&)> before;
    duration<double> later;
    int want_seconds;
    bool key_kept;
    bool still_scheduled;
};

// GoogleTest finds this by its name and argument types and prints the row's name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const TimerCase& c, std::ostream* os) { *os << c.name; }

class CallBackTimerTable : public NotificationTest, public ::testing::WithParamInterface<TimerCase> {};

// Reading the time can also clean up, so the key and the schedule are checked after the call. All
// rows use id 101, which makes the settings key "Noti_101".
TEST_P(CallBackTimerTable, SecondsLeftAndWhatIsKept) {
    const TimerCase& c = GetParam();
    c.before(*this, *noti);
    advance(c.later);
    EXPECT_EQ(noti->CallBackTimer(101), c.want_seconds);
    EXPECT_EQ(world.prefs().has_key("Noti_101"), c.key_kept);
    EXPECT_EQ(scheduled(101), c.still_scheduled);
}

// Sent at 09:26:53, so the fire time is 09:28:24, the time that the rows with hand-written text
// also use.
void send_91(NotificationTest&, Notification_IOS& n) { n.SendNotification("Upgrade", "Your upgrade is ready", 91, 101); }

// Seconds are cut, not rounded: 0.3 s after sending, 90.7 are left and 90 is returned. At exactly
// 91 s the result is 0 but key and notification stay; only past the fire time, as at 91.4 s, are
// both removed. A result of 0 alone therefore does not tell whether the notification is still
// scheduled.
INSTANTIATE_TEST_SUITE_P(
    Notifications, CallBackTimerTable,
    ::testing::Values(
        TimerCase{"never_sent", [](NotificationTest&, Notification_IOS&) {}, seconds(0), 0, false, false},
        TimerCase{"cancelled",
                  [](NotificationTest& t, Notification_IOS& n) {
                      send_91(t, n);
                      n.CancelNotification(101);
                  },
                  seconds(0), 0, false, false},
        TimerCase{"just_sent", send_91, seconds(0), 91, true, true},
        TimerCase{"left_90_7_reads_90", send_91, duration<double>(0.3), 90, true, true},
        TimerCase{"at_the_fire_time", send_91, seconds(91), 0, true, true},
        TimerCase{"past_the_fire_time_cancels", send_91, duration<double>(91.4), 0, false, false},
        TimerCase{"days_later_cancels", send_91, hours(72), 0, false, false},
        // Values that cannot be read count as missing: 0, and the key goes.
        TimerCase{"local_culture_text",
                  [](NotificationTest& t, Notification_IOS&) { t.world.prefs().set_string("Noti_101", "3/14/2027 9:28:24 AM"); },
                  seconds(0), 0, false, false},
        TimerCase{"impossible_date",
                  [](NotificationTest& t, Notification_IOS&) {
                      // Well formed, but February has no 30th day, so the reader has to check the
                      // calendar and not just the pattern.
                      t.world.prefs().set_string("Noti_101", "2027-02-30T09:28:24.000Z");
                  },
                  seconds(0), 0, false, false},
        TimerCase{"no_zone_marker",
                  [](NotificationTest& t, Notification_IOS&) {
                      // The same instant as a valid value but without the closing Z. It is refused
                      // and not taken as local or UTC time.
                      t.world.prefs().set_string("Noti_101", "2027-03-14T09:28:24.000");
                  },
                  seconds(0), 0, false, false},
        TimerCase{"empty_text", [](NotificationTest& t, Notification_IOS&) { t.world.prefs().set_string("Noti_101", ""); },
                  seconds(0), 0, false, false},
        TimerCase{"a_number_not_a_text", [](NotificationTest& t, Notification_IOS&) { t.world.prefs().set_int("Noti_101", 91); },
                  seconds(0), 0, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// An id has one notification and one stored time. The second send replaces both, so the list holds
// a single entry and the time left is 300 and not 60.
TEST_F(NotificationTest, SendingAnIdAgainReplacesTheNotificationAndItsTime) {
    noti->SendNotification("First", "one", 60, 101);
    noti->SendNotification("Second", "two", 300, 101);
    ASSERT_EQ(fake.scheduled().size(), 1u);
    const auto n = fake.scheduled().front();
    EXPECT_EQ(n.title, "Second");
    EXPECT_EQ(n.text, "two");
    EXPECT_EQ(n.fire_time, NOW + seconds(300));
    EXPECT_EQ(noti->CallBackTimer(101), 300);
    // NOW plus 300 s, 09:26:53 to 09:31:53, written as UTC with milliseconds and a closing Z.
    // Reading accepts this form, so a change to the writer needs the same change in the reader.
    EXPECT_EQ(world.prefs().get_string("Noti_101"), "2027-03-14T09:31:53.000Z");
}

// The notification names its channel by id, so that channel must be registered under the same id;
// it was registered when the component woke.
TEST_F(NotificationTest, TheNotificationCarriesItsIconsAndChannel) {
    noti->SendNotification("Coffee", "Machine upgraded", 5, 104);
    ASSERT_EQ(fake.scheduled().size(), 1u);
    const auto n = fake.scheduled().front();
    EXPECT_EQ(n.id, 104);
    EXPECT_EQ(n.small_icon, "icon_1");
    EXPECT_EQ(n.large_icon, "icon_2");
    EXPECT_EQ(n.channel, "game_channel0");
    ASSERT_EQ(fake.schedule_state().channels().count("game_channel0"), 1u);
    const auto& ch = fake.schedule_state().channels().at("game_channel0");
    EXPECT_EQ(ch.name, "Default Channel");
    EXPECT_EQ(ch.description, "Generic notifications");
    EXPECT_EQ(ch.importance, 3);
}

// At an offset of -5 hours the stored text is still 10:26:53Z, one hour after NOW in UTC. Ten
// minutes later, under an offset of +9, the time left is 3600 - 600 = 3000 s. Using local time on
// either side would shift it by hours.
TEST_F(NotificationTest, TheStoredTimeIsTheUtcInstantWhateverTheZone) {
    world.clock().set_zone_offset(hours(-5));
    noti->SendNotification("t", "m", 3600, 102);
    EXPECT_EQ(world.prefs().get_string("Noti_102"), "2027-03-14T10:26:53.000Z");
    // A zone or daylight-saving change before reading moves nothing.
    world.clock().set_zone_offset(hours(9));
    advance(minutes(10));
    EXPECT_EQ(noti->CallBackTimer(102), 3000);
}

// Cancelling must stay limited to the key and the notification of its own id; neither other timers
// nor other settings, such as the money, may change.
TEST_F(NotificationTest, CancellingAnIdNeverSentTouchesNothingElse) {
    noti->SendNotification("t", "m", 100, 101);
    world.prefs().set_int("Total_money", 5000);
    noti->CancelNotification(107);
    EXPECT_TRUE(world.prefs().has_key("Noti_101"));
    EXPECT_EQ(world.prefs().get_int("Total_money"), 5000);
    EXPECT_TRUE(scheduled(101));
    EXPECT_EQ(noti->CallBackTimer(101), 100);
}

// Taking the due ones at 10 s moves the notification from scheduled to shown. Cancelling has to
// cover both states, or a notification already on display would stay there.
TEST_F(NotificationTest, CancelRemovesAShownNotificationToo) {
    noti->SendNotification("t", "m", 10, 103);
    ASSERT_EQ(fake.take_due(NOW + seconds(10)).size(), 1u);
    ASSERT_EQ(fake.shown().size(), 1u);
    noti->CancelNotification(103);
    EXPECT_TRUE(fake.shown().empty());
}

// Shown notifications are cleared on waking and on the return from a pause, not on the way into
// one. Id 101 is due after 10 s and becomes shown; id 102, due after 1000 s, has to remain
// scheduled throughout.
TEST_F(NotificationTest, WakingAndComingBackFromAPauseClearTheShownOnes) {
    EXPECT_EQ(Notification_IOS::instance, noti);
    // The order counts too: the channel is registered first, then the shown ones are cleared.
    EXPECT_EQ(fake.calls, (std::vector<std::string>{"register_channel game_channel0", "clear_shown"}));
    noti->SendNotification("t", "m", 10, 101);
    noti->SendNotification("t", "m", 1000, 102);
    (void)fake.take_due(NOW + seconds(10));
    world.application_pause(true);
    EXPECT_EQ(fake.shown().size(), 1u) << "going into a pause clears nothing";
    world.application_pause(false);
    EXPECT_TRUE(fake.shown().empty());
    EXPECT_TRUE(scheduled(102)) << "scheduled ones stay";

    // A second wrapper does not take over.
    auto* second = world.create_object("Other")->add_component<Notification_IOS>();
    // The first wrapper stays the instance. The second component exists but does not replace it.
    EXPECT_EQ(Notification_IOS::instance, noti);
    EXPECT_NE(second, noti);
}

// The time left is computed from the settings store and not from the platform, so sending, reading
// and cancelling must all work with a null service.
TEST_F(NotificationTest, WithoutAServiceTheTimeIsStillKept) {
    platform::services().notifications = nullptr;
    noti->SendNotification("t", "m", 50, 105);
    EXPECT_EQ(noti->CallBackTimer(105), 50);
    noti->CancelNotification(105);
    EXPECT_FALSE(world.prefs().has_key("Noti_105"));
}

// Two blocks stand for two runs of the program. Only the files in the directory connect them: the
// settings store keeps the time and the desktop service keeps the notification.
TEST(NotificationRestart, AScheduledNotificationSurvivesARestart) {
    engine::set_log_to_stderr(false);
    namespace fs = std::filesystem;
    // The process id in the name keeps test processes running side by side apart, and removing the
    // directory first clears what an aborted run may have left.
    const fs::path dir = fs::temp_directory_path() / ("wardshift_noti_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    platform::Services saved = platform::services();

    {  // First run: schedule, then quit.
        Notification_IOS::instance = nullptr;
        // Declared before the world in both blocks, so the world and its component are destroyed
        // while the service still exists.
        platform::DesktopNotifications desk(dir);
        platform::services().notifications = &desk;
        engine::World world;
        world.set_prefs(engine::SettingsStore::open(dir / "settings.db"));
        world.clock().set(NOW);
        auto* n = world.create_object("Engine")->add_component<Notification_IOS>();
        n->SendNotification("Upgrade", "Food counter ready", 3600, 101);
        // Without this frame the stored time would not be committed before the world is destroyed,
        // and the second run would find no key to read.
        world.step(1.0 / 60);  // the frame's end commits the store
    }
    {  // Second run, ten minutes later.
        Notification_IOS::instance = nullptr;
        platform::DesktopNotifications desk(dir);
        platform::services().notifications = &desk;
        engine::World world;
        world.set_prefs(engine::SettingsStore::open(dir / "settings.db"));
        world.clock().set(NOW + minutes(10));
        auto* n = world.create_object("Engine")->add_component<Notification_IOS>();
        // 3600 s less the ten minutes between the runs.
        EXPECT_EQ(n->CallBackTimer(101), 3000);
        ASSERT_EQ(desk.scheduled().size(), 1u) << "waking clears only the shown notifications";
        EXPECT_EQ(desk.scheduled().front().title, "Upgrade");
        EXPECT_EQ(desk.scheduled().front().fire_time, NOW + seconds(3600));
    }
    platform::services() = saved;
    Notification_IOS::instance = nullptr;
    fs::remove_all(dir);
}

}  // namespace

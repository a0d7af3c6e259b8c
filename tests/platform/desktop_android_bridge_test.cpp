// The desktop emulation of the Android side: the plug-in class reached by name and its "ctx",
// its methods over the game-services client, and its call-backs, which reach the game's sink
// only through the main-thread queue.
#include <thread>

#include <gtest/gtest.h>

#include "engine/log.h"
#include "platform/desktop_android_bridge.h"
#include "platform/fake_android_bridge.h"
#include "platform/fake_game_services.h"

namespace {

using namespace platform;

// Drives the plug-in the way the game does, by class name, "ctx" and method name, against a
// scripted game-services client, and compares the call-backs and service calls that result.
// Service answers and call-backs wait in one MainThreadQueue, so a test makes its call, runs the
// queue, and only then looks at what was received. The last tests do the same with the recording
// FakeAndroidBridge, alone and without the fixture.
struct Received {
    std::string method;
    std::string arg;
    // Equality lets a test compare the whole received list at once, which checks the order and
    // number of call-backs as well as their content.
    friend bool operator==(const Received&, const Received&) = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// Received. A failed comparison then prints onLoadGame("#Text") and not raw bytes.
void PrintTo(const Received& r, std::ostream* os) { *os << r.method << "(\"" << r.arg << "\")"; }

class DesktopAndroidBridgeTest : public ::testing::Test {
protected:
    // The services and the bridge are given the queue, so it is declared before them: members are
    // built in declaration order and destroyed in reverse, which keeps the queue alive around
    // both.
    DesktopAndroidBridgeTest() : services(queue), bridge(services, queue, plugin_settings()) {
        bridge.set_callback_sink([this](const std::string& method, const std::string& arg) {
            received.push_back({method, arg});
            // Checked inside the sink, so every call-back of every test in this fixture is also
            // tested for its thread.
            EXPECT_EQ(std::this_thread::get_id(), main_thread);
        });
        // The ids and names repeat those in plugin_settings. They have to agree for an unlock by
        // name to reach the right id.
        services.achievement_list = {{"PLACEHOLDER_ACH_01", "Earn Coins I", false},
                                     {"PLACEHOLDER_ACH_02", "Earn Coins II", false}};
    }

    // Package data, leaderboard names with their ids, achievements, and last the saved-game name,
    // which must be the key the tests use in services.snapshots.
    static PluginSettings plugin_settings() {
        return {{"com.example.wardshift", 7, "1.2.3"},
                {{"Best Score", "PLACEHOLDER_BOARD1"}},
                {{"PLACEHOLDER_ACH_01", "Earn Coins I"}, {"PLACEHOLDER_ACH_02", "Earn Coins II"}},
                "Merlowe"};
    }

    // Calls a plug-in method the way the game does: class by name, static "ctx", then the method.
    engine::Result<JavaValue> call(const std::string& method, JavaArgs args = {}) {
        auto ctx = plugin_context(bridge);
        // An unreachable class or "ctx" comes back as an ordinary error, so the pointer below is
        // only followed when there is one.
        if (!ctx) return engine::make_error(ctx.error());
        return (*ctx)->call(method, args);
    }

    // Sign-in is a chain: sign in, open the saved game, read it, call back. Several passes leave
    // room for it to finish when one step queues the next.
    void run_frames(int n = 4) {
        for (int i = 0; i < n; ++i) queue.run_pending();
    }

    std::thread::id main_thread = std::this_thread::get_id();
    MainThreadQueue queue;
    FakeGameServices services;
    DesktopAndroidBridge bridge;
    std::vector<Received> received;
};

TEST_F(DesktopAndroidBridgeTest, AnswersThePluginQueriesOfTheGame) {
    auto cls = bridge.find_class(PLUGIN_CLASS);
    ASSERT_TRUE(cls.ok());
    auto ctx = (*cls)->get_object_field("ctx");
    ASSERT_TRUE(ctx.ok());
    EXPECT_EQ((*ctx)->call_bool("isOreo").value(), true);
    EXPECT_EQ((*ctx)->call_bool("isLogin").value(), false);
    // Changed after "ctx" was fetched, to show that isLogin asks the services at each call and
    // keeps no earlier answer.
    services.signed_in = true;
    EXPECT_EQ((*ctx)->call_bool("isLogin").value(), true);

    auto version = read_package_version(bridge);
    ASSERT_TRUE(version.ok()) << version.error();
    EXPECT_EQ(version->code, 7);
    EXPECT_EQ(version->name, "1.2.3");
}

TEST_F(DesktopAndroidBridgeTest, MisuseFailsAsJavaWouldInsteadOfCrashing) {
    auto ctx = *plugin_context(bridge);
    struct Case {
        engine::Result<void> outcome;
        std::string error;
    };
    // The calls return results of different types. This keeps only success or the error text, so
    // that all of them fit in one table.
    auto as_void = [](auto r) { return r.ok() ? engine::Result<void>() : engine::Result<void>(engine::make_error(r.error())); };
    // The calls run while the table is being built, before the loop looks at any outcome. The last
    // two rows are wrong arguments: a leaderboard name without the score that belongs before it,
    // and a number where a text is expected.
    Case cases[] = {
        {as_void(bridge.find_class("com.example.Missing")), "ClassNotFoundException"},
        {as_void((*bridge.find_class(PLUGIN_CLASS))->get_field("nope")), "NoSuchFieldError"},
        {as_void(ctx->call("noSuchMethod", {})), "NoSuchMethodError"},
        {as_void(ctx->call_int("isLogin")), "ClassCastException"},
        {as_void(ctx->call_string("isOreo")), "ClassCastException"},
        {as_void(ctx->call("submitScoreOnGBoard", {std::string("Best Score")})), "IllegalArgumentException"},
        {as_void(ctx->call("CallUnlockAchievements", {42})), "IllegalArgumentException"},
    };
    for (const auto& c : cases) {
        ASSERT_FALSE(c.outcome.ok()) << c.error;
        EXPECT_NE(c.outcome.error().find(c.error), std::string::npos) << c.outcome.error();
    }
}

TEST_F(DesktopAndroidBridgeTest, SignInSendsConnectedThenTheCloudTextOnTheMainThread) {
    // Stored under the same name as in plugin_settings; under another name the sign-in would find
    // an empty cloud.
    services.snapshots["Merlowe"].data = {'#', 'T', 'e', 'x', 't'};
    ASSERT_TRUE(call("onSignInButtonClicked").ok());
    EXPECT_TRUE(received.empty()) << "call-backs never arrive inside the call";
    run_frames();
    EXPECT_EQ(received, (std::vector<Received>{{"onGoogleConnected", "true"}, {"onLoadGame", "#Text"}}));
    EXPECT_TRUE(services.signed_in);
}

TEST_F(DesktopAndroidBridgeTest, SignInReportsAnEmptyCloudAsAnEmptyText) {
    // No snapshot was prepared, yet onLoadGame is still sent. The game can thus tell an empty
    // cloud from a failed read, after which no text arrives at all.
    ASSERT_TRUE(call("onSignInButtonClicked").ok());
    run_frames();
    EXPECT_EQ(received, (std::vector<Received>{{"onGoogleConnected", "true"}, {"onLoadGame", ""}}));
}

TEST_F(DesktopAndroidBridgeTest, NothingIsSentWhenSignInOrTheCloudFails) {
    struct Case {
        FakeAnswer sign_in, open, read;
        bool conflict;
        std::vector<Received> sent;
    };
    // The columns are the answers to sign-in, open and read. Each row fails one step later than
    // the one before, and what is sent stops at the step that failed.
    const Case cases[] = {
        {FakeAnswer::Fail, FakeAnswer::Succeed, FakeAnswer::Succeed, false, {}},
        {FakeAnswer::Never, FakeAnswer::Succeed, FakeAnswer::Succeed, false, {}},
        {FakeAnswer::Succeed, FakeAnswer::Fail, FakeAnswer::Succeed, false, {{"onGoogleConnected", "true"}}},
        {FakeAnswer::Succeed, FakeAnswer::Succeed, FakeAnswer::Fail, false, {{"onGoogleConnected", "true"}}},
        // A waiting conflict is left for the game's own choice, not settled by the plug-in.
        {FakeAnswer::Succeed, FakeAnswer::Succeed, FakeAnswer::Succeed, true, {{"onGoogleConnected", "true"}}},
    };
    for (const auto& c : cases) {
        // All rows share one fixture, so the received list, the sign-in state and any conflict are
        // put back before each of them.
        received.clear();
        services.signed_in = false;
        services.sign_in_answer = c.sign_in;
        services.open_answer = c.open;
        services.read_answer = c.read;
        services.snapshots["Merlowe"].conflict.reset();
        if (c.conflict) services.snapshots["Merlowe"].conflict = Bytes{'x'};
        ASSERT_TRUE(call("onSignInButtonClicked").ok());
        run_frames();
        EXPECT_EQ(received, c.sent);
    }
    // This looks at what the last row left behind, so the row with the conflict has to stay last.
    EXPECT_TRUE(services.snapshots["Merlowe"].conflict) << "the conflict still waits";
}

TEST_F(DesktopAndroidBridgeTest, ScoresGoToTheLeaderboardNamed) {
    services.signed_in = true;
    ASSERT_TRUE(call("submitScoreOnGBoard", {11200, std::string("Best Score")}).ok());
    // 5000000000 is above 2147483647, the largest 32-bit signed value, so a score cut to 32 bits
    // on the way would show up below.
    ASSERT_TRUE(call("submitScoreOnGBoard", {int64_t{5000000000}, std::string("Best Score")}).ok());
    run_frames();
    // The game passes the name "Best Score" and the services receive the id that plugin_settings
    // pairs with it.
    EXPECT_EQ(services.calls, (std::vector<std::string>{"score PLACEHOLDER_BOARD1 11200", "score PLACEHOLDER_BOARD1 5000000000"}));
}

TEST_F(DesktopAndroidBridgeTest, UnlocksTheAchievementTheTextNames) {
    services.signed_in = true;
    // The name is accepted with or without the leading word "achievement". A name that matches
    // nothing is still a successful call, but it leads to no unlock and no call-back, so three
    // calls give two entries.
    for (const char* text : {"achievement Earn Coins I", "Earn Coins II", "achievement Nothing Like It"})
        ASSERT_TRUE(call("CallUnlockAchievements", {std::string(text)}).ok());
    run_frames();
    EXPECT_EQ(services.calls, (std::vector<std::string>{"unlock PLACEHOLDER_ACH_01", "unlock PLACEHOLDER_ACH_02"}));
    EXPECT_EQ(received, (std::vector<Received>{{"onAchievementLoaded", "Earn Coins I"}, {"onAchievementLoaded", "Earn Coins II"}}));
}

TEST_F(DesktopAndroidBridgeTest, HidingTheSplashIsMarkedForTheWindow) {
    EXPECT_FALSE(bridge.is_splash_hidden());
    ASSERT_TRUE(call("hideSplashView").ok());
    EXPECT_TRUE(bridge.is_splash_hidden());
}

TEST(AndroidBridgeCallbacks, ThoseWithNobodyToReceiveThemAreDroppedWithALogLine) {
    // The log is shared by the whole process, so it is silenced and emptied first and the output
    // is switched back on at the end.
    engine::set_log_to_stderr(false);
    engine::clear_log();
    MainThreadQueue queue;
    std::vector<std::string> got;
    {
        // The inner block ends the bridge's life while the queue lives on, so that a call-back can
        // still be waiting when its bridge is destroyed.
        FakeAndroidBridge bridge(queue);
        bridge.send_callback("onSaved", "early");
        // Run before a sink is set, so "early" is dropped, and this is the one log line counted
        // below.
        queue.run_pending();
        bridge.set_callback_sink([&](const std::string& m, const std::string& a) { got.push_back(m + " " + a); });
        bridge.send_callback("onSaved", "late");
        bridge.send_callback("onLoadGame", "after the bridge is gone");
        // Despite its text, the second call-back is delivered here, because the bridge still
        // exists when the queue runs.
        queue.run_pending();
        // Left in the queue when the block ends. The later run must neither touch the destroyed
        // bridge nor call the sink, and it adds no log line.
        bridge.send_callback("onLoadGame", "never delivered");
    }
    queue.run_pending();
    EXPECT_EQ(got, (std::vector<std::string>{"onSaved late", "onLoadGame after the bridge is gone"}));
    auto lines = engine::log_lines();
    EXPECT_EQ(lines.size(), 1u);
    EXPECT_NE(lines.at(0).find("onSaved"), std::string::npos);
    engine::set_log_to_stderr(true);
}

TEST(FakeAndroidBridge, RecordsCallsAndCanBeUnreachable) {
    MainThreadQueue queue;
    FakeAndroidBridge bridge(queue);
    auto ctx = *plugin_context(bridge);
    EXPECT_FALSE(ctx->call_bool("isLogin").value());
    // A scripted answer applies from now on, even to a "ctx" fetched earlier.
    bridge.context().answer("isLogin", true);
    EXPECT_TRUE(ctx->call_bool("isLogin").value());
    EXPECT_TRUE(ctx->call_void("submitScoreOnGBoard", {1200, std::string("Best Score")}).ok());
    // Repeated queries are recorded each time, with text arguments in quotes and numbers without.
    EXPECT_EQ(bridge.calls(), (std::vector<std::string>{"isLogin()", "isLogin()", "submitScoreOnGBoard(1200, \"Best Score\")"}));
    EXPECT_EQ(read_package_version(bridge)->name, "1.0");

    // Cuts off both ways in, the plug-in context and the package version, as errors and not as
    // crashes.
    bridge.set_reachable(false);
    EXPECT_FALSE(plugin_context(bridge).ok());
    EXPECT_FALSE(read_package_version(bridge).ok());
}

// The plug-in's record of calls, which the desktop bridge is built on too: a long session calls
// it on every level, so it keeps the newest calls only, in order.
TEST(FakeAndroidBridge, KeepsTheNewestCallsOfALongSession) {
    MainThreadQueue queue;
    FakeAndroidBridge bridge(queue);
    auto ctx = *plugin_context(bridge);
    for (int i = 0; i < 5'000; ++i) ASSERT_TRUE(ctx->call_void("submitScoreOnGBoard", {i}).ok());
    const auto& calls = bridge.calls();
    // The size is only bounded, between 1000 and 2000, which leaves the record free to drop old
    // calls in batches.
    ASSERT_GE(calls.size(), 1'000u);
    ASSERT_LE(calls.size(), 2'000u);
    // Walks back from the newest call: k = 0 must be 4999, k = 1 must be 4998 and so on, so a gap,
    // a swap or a lost newest call fails.
    for (size_t k = 0; k < calls.size(); ++k)
        ASSERT_EQ(calls[calls.size() - 1 - k], "submitScoreOnGBoard(" + std::to_string(4'999 - k) + ")") << k;
}

}  // namespace

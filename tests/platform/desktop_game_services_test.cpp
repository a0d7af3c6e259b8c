// The desktop game-services client: its answers come later on the main thread, its profile and
// saved games live in the data folder (across processes too), conflicts are put to the caller's
// choice, and damaged files read as absent.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/log.h"
#include "platform/desktop_game_services.h"
#include "platform/fake_game_services.h"
#include "platform_test_support.h"

namespace {

using namespace platform;
using platform_test::TempDir;
using platform_test::write_text;

Bytes bytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

// The order matters: the loaded list is compared by index, with "Earn Coins II" at 1.
const std::vector<AchievementDefinition> ACHIEVEMENTS = {
    {"PLACEHOLDER_ACH_01", "Earn Coins I"}, {"PLACEHOLDER_ACH_02", "Earn Coins II"}, {"PLACEHOLDER_ACH_07", "Cure Patients I"}};

// A client over the test's data folder with helpers that wait for each answer.
struct Client {
    Client(const TempDir& dir) : services(dir.path(), ACHIEVEMENTS, queue) {}

    void sign_in() {
        // Starts without a value, so an answer that never came differs from a refusal. Either one
        // fails the assertion.
        std::optional<bool> ok;
        services.sign_in([&](bool r) { ok = r; });
        queue.run_pending();
        ASSERT_EQ(ok, true);
    }
    std::optional<Snapshot> open(const std::string& name, ConflictResolver resolve = {}) {
        std::optional<Snapshot> opened;
        // The answer writes into a local variable by reference, so it has to arrive in the
        // run_pending below, before this function returns. The other helpers depend on the same
        // thing.
        services.open_snapshot(name, std::move(resolve), [&](bool ok, const Snapshot& s) {
            if (ok) opened = s;
        });
        queue.run_pending();
        return opened;
    }
    std::optional<Bytes> read(const Snapshot& s) {
        std::optional<Bytes> data;
        services.read_snapshot(s, [&](bool ok, const std::optional<Bytes>& d) {
            // Success without any data is turned into the bytes 9, 9, 9. The caller can then tell
            // it from a failed read, which has no value, and from an empty save, which is an empty
            // list.
            if (ok) data = d.value_or(Bytes{9, 9, 9});
        });
        queue.run_pending();
        return data;
    }
    bool commit(const Snapshot& s, const std::string& text) {
        // False means either a refused commit or no answer.
        bool ok = false;
        services.commit_snapshot(s, bytes(text), [&](bool r) { ok = r; });
        queue.run_pending();
        return ok;
    }
    std::vector<Achievement> achievements() {
        std::vector<Achievement> list;
        services.load_achievements([&](const std::vector<Achievement>& l) { list = l; });
        queue.run_pending();
        return list;
    }

    // Declared before the services, which are handed it in the constructor, so it is built first
    // and destroyed last.
    MainThreadQueue queue;
    DesktopGameServices services;
};

class DesktopGameServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The log belongs to the whole process. Emptying it here means that logged() finds only
        // lines from the current test.
        engine::set_log_to_stderr(false);
        engine::clear_log();
    }
    void TearDown() override { engine::set_log_to_stderr(true); }

    bool logged(const std::string& part) {
        auto lines = engine::log_lines();
        return std::any_of(lines.begin(), lines.end(), [&](auto& l) { return l.find(part) != std::string::npos; });
    }

    TempDir dir;
};

TEST_F(DesktopGameServicesTest, SignInAnswersLaterAndIsRemembered) {
    {
        Client first(dir);
        EXPECT_FALSE(first.services.is_signed_in());
        std::optional<bool> ok;
        first.services.sign_in([&](bool r) { ok = r; });
        EXPECT_FALSE(ok) << "never answered inside the call";
        first.queue.run_pending();
        EXPECT_EQ(ok, true);
        EXPECT_TRUE(first.services.is_signed_in());
    }
    // A second client over the same folder stands for a restart: it never signs in, so the state
    // can only come from disk.
    Client restarted(dir);
    EXPECT_TRUE(restarted.services.is_signed_in());
}

TEST_F(DesktopGameServicesTest, ASavedGameCommittedInAnotherProcessIsReadAnew) {
    // A real second process shares no memory with the parent, so the text can reach the reader
    // only through the files.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Client writer(dir);
        writer.sign_in();
        auto s = writer.open("Merlowe");
        bool ok = s && writer.commit(*s, "#TotalLevelUnlock_mode1#\n7\n#end#\n");
        // The child leaves with _exit, so it does not run the fixture's destructors or the rest of
        // the test program, which belong to the parent. Its result travels in the exit code,
        // because the parent never sees a failed check made in the child.
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Also fails when the child was ended by a signal, which leaves no exit code to trust.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    Client reader(dir);
    EXPECT_TRUE(reader.services.is_signed_in());
    auto s = reader.open("Merlowe");
    ASSERT_TRUE(s);
    EXPECT_EQ(reader.read(*s), bytes("#TotalLevelUnlock_mode1#\n7\n#end#\n"));
}

TEST_F(DesktopGameServicesTest, ANewSnapshotHoldsEmptyBytes) {
    Client client(dir);
    client.sign_in();
    auto s = client.open("Merlowe");
    ASSERT_TRUE(s);
    // Empty bytes, not the 9, 9, 9 with which read() marks missing data.
    EXPECT_EQ(client.read(*s), Bytes{});
}

TEST_F(DesktopGameServicesTest, AStaleCommitWaitsForTheNextOpenToChoose) {
    struct Case {
        ConflictChoice choice;
        std::string kept;
    };
    for (const Case& c : {Case{ConflictChoice::Base, "from B"}, Case{ConflictChoice::Conflicting, "from A"}}) {
        TempDir folder;
        // Two clients share one folder, like two devices on one account.
        Client a(folder), b(folder);
        a.sign_in();
        auto opened_by_a = a.open("Merlowe");
        auto opened_by_b = b.open("Merlowe");
        ASSERT_TRUE(opened_by_a && opened_by_b);
        // Both opened the same state, and B commits first, so its text becomes the base. A's
        // snapshot is then out of date, and its text is kept beside the base as the conflicting
        // one.
        ASSERT_TRUE(b.commit(*opened_by_b, "from B"));
        ASSERT_TRUE(a.commit(*opened_by_a, "from A")) << "a stale commit is taken, as a conflict";

        Client c_client(folder);
        EXPECT_FALSE(c_client.open("Merlowe")) << "without a resolver the conflict stays open";
        std::optional<Bytes> seen_base, seen_conflicting;
        // The resolver is given the base first and the conflicting text second. Seeing both here
        // also shows that the refused open just before it lost neither.
        auto s = c_client.open("Merlowe", [&](const std::optional<Bytes>& base, const std::optional<Bytes>& conflicting) {
            seen_base = base;
            seen_conflicting = conflicting;
            return c.choice;
        });
        ASSERT_TRUE(s);
        EXPECT_EQ(seen_base, bytes("from B"));
        EXPECT_EQ(seen_conflicting, bytes("from A"));
        EXPECT_EQ(c_client.read(*s), bytes(c.kept));

        int asked = 0;
        // A fresh client is used, so the settled state must come from the files and not from the
        // memory of c_client.
        auto again = Client(folder).open("Merlowe", [&](auto&, auto&) {
            ++asked;
            return ConflictChoice::Base;
        });
        EXPECT_TRUE(again);
        EXPECT_EQ(asked, 0) << "the choice settled the conflict for good";
    }
}

TEST_F(DesktopGameServicesTest, DamagedFilesReadAsAbsent) {
    // The cases are cut-off JSON, an array in place of an object, an empty file, bytes that are
    // not UTF-8, fields of the wrong type, and a data value of 300, which does not fit in a byte
    // (0 to 255).
    const std::string damaged[] = {"{", "[1, 2]", "", "\xff\xfe", R"({"revision": "x", "data": []})",
                                   R"({"revision": 1, "data": [300]})", R"({"unlocked": 5, "best": [], "signed_in": 1})"};
    for (const auto& text : damaged) {
        SCOPED_TRACE(text);
        TempDir folder;
        // The account file stays sound, so the client is signed in and only the other three files
        // are put to the test.
        write_text(folder / "game_services/account.json", R"({"signed_in": true})");
        write_text(folder / "game_services/snapshots/Merlowe.json", text);
        write_text(folder / "game_services/achievements.json", text);
        write_text(folder / "game_services/leaderboards.json", text);
        // Emptied for each text, or a line logged for an earlier one would satisfy the check
        // below.
        engine::clear_log();
        Client client(folder);
        auto s = client.open("Merlowe");
        ASSERT_TRUE(s);
        EXPECT_EQ(client.read(*s), Bytes{});
        for (const auto& a : client.achievements()) EXPECT_FALSE(a.unlocked);
        EXPECT_FALSE(client.services.best_score("PLACEHOLDER_BOARD1"));
        EXPECT_TRUE(logged("damaged file")) << "a damaged file is worth a log line";
        // Damage must not block later saves: the commit replaces the bad file, and the next open
        // reads the new text.
        EXPECT_TRUE(client.commit(*s, "fresh"));
        EXPECT_EQ(client.read(*client.open("Merlowe")), bytes("fresh"));
    }
    TempDir folder;
    // A damaged account file reads as signed out, never as signed in.
    write_text(folder / "game_services/account.json", "garbage");
    EXPECT_FALSE(Client(folder).services.is_signed_in());
}

TEST_F(DesktopGameServicesTest, AchievementsAndScoresAreKeptForSignedInPlayersOnly) {
    Client client(dir);
    EXPECT_TRUE(client.achievements().empty());
    // Starts as true, so the false expected below proves that the answer came and was a refusal.
    // The variable "unknown" is set up in the same way.
    bool unlocked = true;
    client.services.unlock_achievement("PLACEHOLDER_ACH_02", [&](bool ok) { unlocked = ok; });
    client.queue.run_pending();
    EXPECT_FALSE(unlocked);

    client.sign_in();
    client.services.unlock_achievement("PLACEHOLDER_ACH_02", [&](bool ok) { unlocked = ok; });
    bool unknown = true;
    client.services.unlock_achievement("NO_SUCH_ID", [&](bool ok) { unknown = ok; });
    client.queue.run_pending();
    EXPECT_TRUE(unlocked);
    EXPECT_FALSE(unknown);
    client.services.report_score("PLACEHOLDER_BOARD1", 11200);
    // The lower score comes second, so a client that kept the latest score would give 5300 and not
    // 11200 after the restart.
    client.services.report_score("PLACEHOLDER_BOARD1", 5300);
    client.queue.run_pending();

    Client restarted(dir);
    auto list = restarted.achievements();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1].name, "Earn Coins II");
    EXPECT_EQ((std::vector<bool>{list[0].unlocked, list[1].unlocked, list[2].unlocked}),
              (std::vector<bool>{false, true, false}));
    EXPECT_EQ(restarted.services.best_score("PLACEHOLDER_BOARD1"), 11200);
}

TEST_F(DesktopGameServicesTest, ScreensAreRequestsTheWindowTakesOnce) {
    Client client(dir);
    EXPECT_FALSE(client.services.take_screen_request());
    // Two requests are made before one is taken. The later one replaces the earlier, and taking it
    // leaves nothing behind.
    client.services.show_achievements_screen();
    client.services.show_leaderboard_screen("PLACEHOLDER_BOARD1");
    auto request = client.services.take_screen_request();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->kind, ScreenRequest::Kind::Leaderboard);
    EXPECT_EQ(request->leaderboard_id, "PLACEHOLDER_BOARD1");
    EXPECT_FALSE(client.services.take_screen_request());
}

TEST_F(DesktopGameServicesTest, SnapshotNamesCannotLeaveTheFolder) {
    Client client(dir);
    client.sign_in();
    // The names hold a step to the parent folder, a path separator, nothing at all, a leading dot
    // and a line break.
    for (const char* name : {"../escaped", "a/b", "", ".hidden", "x\ny"}) EXPECT_FALSE(client.open(name)) << name;
    // From the snapshots folder, "../escaped" would have landed here.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "game_services/escaped.json"));
    // Spaces, digits, underscores, hyphens and a dot inside the name are allowed.
    EXPECT_TRUE(client.open("Merlowe 2_b-c.d"));
}

TEST(FakeGameServices, AnswersAsScripted) {
    MainThreadQueue queue;
    FakeGameServices fake(queue);
    std::vector<std::string> answers;
    // A held answer waits until release_held, and even then it arrives only when the queue runs,
    // hence the second run_pending.
    fake.sign_in_answer = FakeAnswer::Hold;
    fake.sign_in([&](bool ok) { answers.push_back(ok ? "signed in" : "refused"); });
    queue.run_pending();
    EXPECT_TRUE(answers.empty());
    fake.answers().release_held();
    queue.run_pending();
    EXPECT_EQ(answers, std::vector<std::string>{"signed in"});
    EXPECT_TRUE(fake.signed_in);

    fake.open_answer = FakeAnswer::Never;
    fake.open_snapshot("Merlowe", {}, [&](bool, const Snapshot&) { answers.push_back("opened"); });
    fake.commit_answer = FakeAnswer::Fail;
    fake.commit_snapshot({"Merlowe", 0}, bytes("x"), [&](bool ok) { answers.push_back(ok ? "committed" : "not committed"); });
    queue.run_pending();
    EXPECT_EQ(answers, (std::vector<std::string>{"signed in", "not committed"}));
    // The open is recorded although it was never answered: the record shows what was asked for,
    // not what succeeded.
    EXPECT_EQ(fake.calls, (std::vector<std::string>{"sign_in", "open Merlowe", "commit Merlowe"}));

    // This setting wins over the stored text, so the read succeeds and still brings no data.
    fake.read_gives_no_data = true;
    fake.snapshots["Merlowe"].data = bytes("text");
    // The outer optional says whether a successful answer came, the inner one whether it carried
    // data.
    std::optional<std::optional<Bytes>> read;
    fake.read_snapshot({"Merlowe", 0}, [&](bool ok, const std::optional<Bytes>& d) {
        if (ok) read = d;
    });
    queue.run_pending();
    ASSERT_TRUE(read);
    EXPECT_FALSE(*read) << "success with no data, unlike empty bytes";
}

}  // namespace

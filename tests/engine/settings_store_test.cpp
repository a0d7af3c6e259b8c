/*
 * Exercises the settings store through its public calls, then checks what reached storage by going
 * round it: raw SQL on the file, the main file read without its log, the log index, and the
 * system's count of unwritten pages. The fixture gives each test its own folder and database path.
 * A typical test sets keys, commits or closes, and reopens, because only a second store shows what
 * was saved rather than what the first one held in memory. Typed-access tests run on both the
 * in-memory and the file-backed store. Later tests bring in damage, locks, read-only folders, full
 * disks and a killed process, silencing stderr logging around the failures they expect.
 */
#include "engine/settings_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <optional>
#include <random>
#include <sstream>

#include "engine/log.h"
#include "engine/settings_log_sync.h"
#include "engine/world.h"
#include "tests/support/faulty_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// A fresh folder per test, removed afterwards.
class TempDir {
public:
    TempDir() {
        // mkdtemp overwrites the six X's in place, so the pattern must be a writable string, and
        // afterwards it holds the real folder name.
        std::string pattern = (fs::temp_directory_path() / "wardshift-settings-XXXXXX").string();
        char* made = mkdtemp(pattern.data());
        EXPECT_NE(made, nullptr);
        m_path = pattern;
    }
    ~TempDir() {
        // The error_code overload keeps a failed removal from throwing out of a destructor; the
        // folder is then simply left behind.
        std::error_code ec;
        fs::remove_all(m_path, ec);
    }
    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

// Returns the bytes unchanged, including any NULs. A file that cannot be opened gives an empty
// string, which log_index() relies on for a missing index.
std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// Replaces whatever the file held, since an ofstream opened this way truncates.
void write_file(const fs::path& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary);
    out << content;
}

// Runs SQL on the file behind the store's back, to look at or change what is really stored.
void raw_sql(const fs::path& path, const std::string& sql) {
    sqlite3* db = nullptr;
    // A failed ASSERT returns from this helper only, so the calling test carries on. It also
    // requires the helper to return void.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    // SQLite allocates the message only on an error, so it stays null on success; sqlite3_free
    // accepts null, which lets one path serve both.
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    EXPECT_EQ(rc, SQLITE_OK) << sql << ": " << (message ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
}

// The integer key `key` as the main database file alone holds it (its log left out), or -1.
int main_file_int(const fs::path& path, const std::string& key) {
    sqlite3* db = nullptr;
    // Stands for a failed open, a missing table and a missing row alike, so tests can use -1 to
    // mean that the main file does not have the key yet.
    int value = -1;
    // immutable=1 is what leaves the log out: SQLite then treats the file as unchanging, takes no
    // locks and does not look at the log beside it. A plain read-only open would merge the log's
    // content into the answer.
    const std::string uri = "file:" + path.string() + "?mode=ro&immutable=1";
    if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT ivalue FROM prefs WHERE key = ?1", -1, &query, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(query, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(query) == SQLITE_ROW) value = sqlite3_column_int(query, 0);
        }
        // The statement must be finalized before the close, because sqlite3_close refuses a
        // connection with statements still open. Finalizing null, after a failed prepare, does
        // nothing.
        sqlite3_finalize(query);
    }
    sqlite3_close(db);
    return value;
}

// Pages of `file` that the system holds changed in memory and has not yet written to the disk
// (the cachestat call), or nullopt where the system cannot tell.
std::optional<uint64_t> unwritten_pages(const fs::path& file) {
    struct Range {
        uint64_t offset = 0, length = 0;  // 0: to the end of the file
    } range;
    struct Stat {
        uint64_t cached, dirty, writeback, evicted, recently_evicted;
    } stat{};
    // The call is made by number, so no library wrapper is needed. A kernel without it makes
    // syscall return -1, which becomes nullopt, and the callers then skip their page check.
    constexpr long CACHESTAT = 451;
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    const long rc = syscall(CACHESTAT, fd, &range, &stat, 0);
    ::close(fd);
    if (rc != 0) return std::nullopt;
    // Pages under writeback have left the dirty count but are not yet known to be on the disk, so
    // both are added: 2 dirty and 1 in writeback give 3.
    return stat.dirty + stat.writeback;
}

// What the log index beside `path` says, in the layout SQLite's file format documents: the
// pages in the log (offset 16) and how many of them are in the main file (offset 96).
struct LogIndex {
    uint32_t pages = 0, checkpointed = 0;
};
// Both numbers come back as 0 when the index is missing or shorter than 100 bytes, the end of the
// second field (96 + 4). The count is of log entries, so a page written by two commits counts
// twice. The fields are copied in the machine's own byte order, as SQLite keeps them there.
LogIndex log_index(const fs::path& path) {
    const std::string index = read_file(path.string() + "-shm");
    LogIndex read;
    if (index.size() < 100) return read;
    std::memcpy(&read.pages, index.data() + 16, 4);
    std::memcpy(&read.checkpointed, index.data() + 96, 4);
    return read;
}

// Waits, a bounded while, for `done` to hold.
template <typename Done>
bool eventually(Done done) {
    // 3000 waits of 10 ms bound this at about 30 seconds. The condition is asked once more after
    // the loop, so it must be cheap and free of side effects.
    for (int i = 0; i < 3000 && !done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return done();
}

// Base of the file tests. The path is built from the folder, so m_dir has to be declared before
// m_file. Stores made in a test body are destroyed before the fixture, so they close while their
// folder still exists.
class SettingsStoreTest : public ::testing::Test {
protected:
    // The store's file with the log and log index SQLite keeps beside it: a file put in its
    // place stands alone only once they are gone too.
    void remove_store_files() {
        // fs::remove merely returns false for a file that is not there, so this can be called
        // whichever of the three exist.
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(m_file.string() + suffix);
    }

    // Opens the store and insists on a healthy result: no warning and a file behind it. Tests that
    // expect trouble call SettingsStore::open themselves.
    std::unique_ptr<SettingsStore> open_store() {
        std::string warning;
        auto store = SettingsStore::open(m_file, &warning);
        EXPECT_EQ(warning, "");
        EXPECT_TRUE(store->is_file_backed());
        return store;
    }

    TempDir m_dir;
    fs::path m_file = m_dir.path() / "prefs.db";
};

// Typed access behaves the same in memory and on file.
class SettingsStoreTypedTest : public SettingsStoreTest, public ::testing::WithParamInterface<bool> {
protected:
    // The parameter true picks the file-backed store and false the in-memory one.
    std::unique_ptr<SettingsStore> make() { return GetParam() ? open_store() : SettingsStore::in_memory(); }
};

TEST_P(SettingsStoreTypedTest, MissingKeysReadTheFallback) {
    auto store = make();
    EXPECT_EQ(store->get_int("coins"), 0);
    EXPECT_EQ(store->get_int("coins", 250), 250);
    EXPECT_EQ(store->get_float("music_value"), 0.0f);
    EXPECT_EQ(store->get_float("music_value", 0.33f), 0.33f);
    EXPECT_EQ(store->get_string("lagguage"), "");
    EXPECT_EQ(store->get_string("lagguage", "english"), "english");
    EXPECT_FALSE(store->has_key("coins"));
    EXPECT_FALSE(store->raw("coins").has_value());
    // Reading with a fallback must not create the key, or every question would leave something to
    // commit.
    EXPECT_FALSE(store->is_dirty());
}

TEST_P(SettingsStoreTypedTest, KeysReadBackOnlyAsTheTypeTheyHold) {
    auto store = make();
    store->set_int("i", 7);
    store->set_float("f", 0.5f);
    store->set_string("s", "text");
    struct Case {
        const char* key;
        int as_int;
        float as_float;
        std::string as_string;
    };
    // A key of another type reads the fallback (-1, -1.0, "fallback").
    for (const Case& c : {Case{"i", 7, -1.0f, "fallback"}, Case{"f", -1, 0.5f, "fallback"},
                          Case{"s", -1, -1.0f, "text"}}) {
        EXPECT_TRUE(store->has_key(c.key));
        EXPECT_EQ(store->get_int(c.key, -1), c.as_int) << c.key;
        EXPECT_EQ(store->get_float(c.key, -1.0f), c.as_float) << c.key;
        EXPECT_EQ(store->get_string(c.key, "fallback"), c.as_string) << c.key;
    }
    // Setting another type replaces the value and its type.
    store->set_string("i", "now text");
    // The old int must be gone, not merely hidden behind the new text, so asking for an int gives
    // the fallback.
    EXPECT_EQ(store->get_int("i", -1), -1);
    EXPECT_EQ(store->get_string("i"), "now text");
}

TEST_P(SettingsStoreTypedTest, DeletingRemovesOneKeyOrAll) {
    auto store = make();
    store->set_int("a", 1);
    store->set_int("b", 2);
    // Committing first makes the deletion below a change against saved content rather than the
    // undoing of a pending write.
    ASSERT_TRUE(store->commit().ok());
    store->delete_key("a");
    EXPECT_FALSE(store->has_key("a"));
    EXPECT_EQ(store->get_int("a", 9), 9);
    EXPECT_TRUE(store->has_key("b"));
    EXPECT_TRUE(store->is_dirty());
    store->delete_all();
    EXPECT_TRUE(store->all().empty());
    EXPECT_TRUE(store->commit().ok());
    EXPECT_FALSE(store->is_dirty());
    // Deleting a key that is not there leaves a clean store clean, so there is nothing to commit
    // afterwards.
    store->delete_key("never there");
    EXPECT_FALSE(store->is_dirty());
}

TEST_P(SettingsStoreTypedTest, SettingTheValueAKeyAlreadyHoldsIsNoChange) {
    auto store = make();
    store->set_int("sound", 1);
    store->set_float("music_value", 0.33f);
    store->set_string("name", "x");
    // The commit gives a clean starting point; without it the store would be dirty from the first
    // three writes and the check below would show nothing.
    ASSERT_TRUE(store->commit().ok());
    store->set_int("sound", 1);
    store->set_float("music_value", 0.33f);
    store->set_string("name", "x");
    EXPECT_FALSE(store->is_dirty());
    // The two zeros compare equal with ==, so a store that compared floats that way would drop the
    // second write and keep -0.0. The sign check at the end catches that; the dirty check alone
    // would pass, because 0.33 had already been replaced.
    store->set_float("music_value", -0.0f);
    store->set_float("music_value", 0.0f);  // a different value again, not the same as -0.0
    EXPECT_TRUE(store->is_dirty());
    EXPECT_FALSE(std::signbit(store->get_float("music_value")));
}

// A kept key answers as get_int() would after every kind of write, whether it was first read
// before or after the write.
TEST_P(SettingsStoreTypedTest, AKeptKeyFollowsEveryWriteOfIt) {
    // Being static, the pointers are usable in the lambdas without a capture. The same address is
    // also passed in each question, which matters because kept values are told apart by the
    // address of the name.
    static constexpr const char* FLAG = "isHospitalTutorial";
    static constexpr const char* OTHER = "is_tuto_Level_1";
    auto store = make();
    // One key is written before it is first asked for and the other is asked for while missing, so
    // both orders are covered from the start.
    store->set_int(OTHER, 1);
    EXPECT_EQ(store->kept_int(FLAG), 0);
    EXPECT_EQ(store->kept_int(FLAG, 7), 7) << "missing: the fallback of each question";
    EXPECT_EQ(store->kept_int(OTHER), 1) << "written before its first question";

    struct Step {
        const char* what;
        std::function<void(SettingsStore&)> write;
        int flag;  // the flag's answer with the fallback -1
        int other;
    };
    // Taken while only OTHER exists, with the value 1. That is why the restore step further down
    // expects -1 for the flag and 1 for the other key.
    auto saved = store->snapshot();
    // The steps run in order on one store, so each expected pair depends on the steps before it:
    // once OTHER is deleted it reads -1 until the restore brings it back. The write through a
    // temporary string must reach the value kept for the literal, so writes have to match by text
    // and not by address.
    for (const Step& s : std::initializer_list<Step>{
             {"set", [](SettingsStore& p) { p.set_int(FLAG, 1); }, 1, 1},
             {"set again to another value", [](SettingsStore& p) { p.set_int(FLAG, 0); }, 0, 1},
             {"the same value", [](SettingsStore& p) { p.set_int(FLAG, 0); }, 0, 1},
             {"a float", [](SettingsStore& p) { p.set_float(FLAG, 1.0f); }, -1, 1},
             {"a text", [](SettingsStore& p) { p.set_string(FLAG, "1"); }, -1, 1},
             {"an int again", [](SettingsStore& p) { p.set_int(FLAG, 1); }, 1, 1},
             {"another key deleted", [](SettingsStore& p) { p.delete_key(OTHER); }, 1, -1},
             {"deleted", [](SettingsStore& p) { p.delete_key(FLAG); }, -1, -1},
             {"written through a copy of the name", [](SettingsStore& p) { p.set_int(std::string("isHospital") + "Tutorial", 3); }, 3, -1},
             {"all deleted", [](SettingsStore& p) { p.delete_all(); }, -1, -1},
             {"a snapshot restored", [&](SettingsStore& p) { p.restore(saved); }, -1, 1},
             {"committed", [](SettingsStore& p) { p.set_int(FLAG, 1); ASSERT_TRUE(p.commit().ok()); }, 1, 1},
         }) {
        s.write(*store);
        EXPECT_EQ(store->kept_int(FLAG, -1), s.flag) << s.what;
        EXPECT_EQ(store->kept_int(OTHER, -1), s.other) << s.what;
        // The plain lookup is the reference: a kept answer that went stale would differ from it.
        EXPECT_EQ(store->get_int(FLAG, -1), s.flag) << s.what;
    }
    // The same name at another address is kept apart and answers the same.
    static const char COPY[] = "isHospitalTutorial";
    // This address is asked for the first time here, after the last step committed the flag as 1.
    // The write of 5 below must then update both kept entries for the one name.
    EXPECT_EQ(store->kept_int(COPY), 1);
    store->set_int(FLAG, 5);
    EXPECT_EQ(store->kept_int(COPY), 5);
    EXPECT_EQ(store->kept_int(FLAG), 5);

    // A name made at run time in one buffer, holding one key and then another, reads each.
    store->set_int(OTHER, 2);
    // One address now carries two different names in turn. An answer found by address alone would
    // give 5 for OTHER, where 2 is right, so the text has to be checked as well.
    char made[32];
    std::snprintf(made, sizeof made, "%s", FLAG);
    EXPECT_EQ(store->kept_int(made), 5);
    std::snprintf(made, sizeof made, "%s", OTHER);
    EXPECT_EQ(store->kept_int(made), 2) << "not the key first asked for at this address";
    store->set_int(OTHER, 3);
    // The write must reach the entry for the name the buffer holds now, not the one it held first.
    EXPECT_EQ(store->kept_int(made), 3);
    std::snprintf(made, sizeof made, "%s", FLAG);
    EXPECT_EQ(store->kept_int(made), 5);
}

// Bool() supplies false and true, so each typed test runs twice, and the suffix names the kind of
// store in the test output.
INSTANTIATE_TEST_SUITE_P(InMemoryAndOnFile, SettingsStoreTypedTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "OnFile" : "InMemory"; });

TEST(SettingsStoreInMemory, RestoreOfASnapshotStandsForARestart) {
    auto store = SettingsStore::in_memory();
    store->set_int("Hospital_level", 4);
    store->set_string("dailybonus_date", "-8586237700854775808");
    auto saved = store->snapshot();
    store->set_int("Hospital_level", 5);
    store->delete_key("dailybonus_date");
    store->set_float("extra", 1.5f);

    store->restore(saved);
    EXPECT_EQ(store->get_int("Hospital_level"), 4);
    EXPECT_EQ(store->get_string("dailybonus_date"), "-8586237700854775808");
    EXPECT_FALSE(store->has_key("extra"));
    // An in-memory store counts as clean after a restore, as if just started with that content. A
    // file-backed one is dirty at this point, since its file still has to follow.
    EXPECT_FALSE(store->is_dirty());
    EXPECT_EQ(store->all(), saved);
}

TEST_F(SettingsStoreTest, ReopeningFindsCommittedKeysWithTheirTypesAndExactValues) {
    // Covers quotes, an SQL fragment, a newline, a non-ASCII character and an embedded NUL. The s
    // suffix is needed: built from a plain char pointer, the string would end at the NUL and lose
    // "tail".
    const std::string awkward = "it's \"quoted\"'); DROP TABLE prefs; --\n\xc3\xa9\0tail"s;
    {
        auto store = open_store();
        store->set_int("min", std::numeric_limits<int>::min());
        store->set_int("max", std::numeric_limits<int>::max());
        store->set_float("music_value", 0.33f);
        store->set_float("tiny", 1e-30f);
        store->set_string("awkward", awkward);
        store->set_string("key with 'quote", "v");
        store->set_string("empty", "");
        ASSERT_TRUE(store->commit().ok());
    }
    auto store = open_store();
    EXPECT_EQ(store->get_int("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(store->get_int("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(store->get_float("music_value"), 0.33f);  // float32 in, the same float32 out
    EXPECT_EQ(store->get_float("music_value") / 0.33f, 1.0f);
    EXPECT_EQ(store->get_float("tiny"), 1e-30f);
    EXPECT_EQ(store->get_string("awkward"), awkward);
    EXPECT_EQ(store->get_string("key with 'quote"), "v");
    EXPECT_TRUE(store->has_key("empty"));
    // The empty text is a stored string, so the key exists and yet reads as the fallback when
    // asked for as an int.
    EXPECT_EQ(store->get_int("empty", 3), 3);
    EXPECT_EQ(store->all().size(), 7u);
}

TEST_F(SettingsStoreTest, ACommitWritesOnlyTheChangedKeys) {
    {
        auto store = open_store();
        store->set_int("a", 1);
        store->set_int("b", 2);
        ASSERT_TRUE(store->commit().ok());
        // Someone else changes b in the file; a commit that rewrote every key would undo that.
        raw_sql(m_file, "UPDATE prefs SET ivalue = 99 WHERE key = 'b'");
        store->set_int("a", 10);
        store->set_int("c", 3);
        ASSERT_TRUE(store->commit().ok());
        EXPECT_FALSE(store->is_dirty());
        ASSERT_TRUE(store->commit().ok());  // nothing pending: nothing written
    }
    // Reopening shows what the file holds: a went from 1 to 10, c is new, and b still has the 99
    // written by the other connection.
    auto store = open_store();
    EXPECT_EQ(store->get_int("a"), 10);
    EXPECT_EQ(store->get_int("b"), 99);
    EXPECT_EQ(store->get_int("c"), 3);
}

TEST_F(SettingsStoreTest, KeysSetBackToWhatTheyHeldAtTheLastCommitAreNotWritten) {
    auto store = open_store();
    store->set_int("a", 1);
    store->set_int("b", 2);
    store->set_int("c", 3);
    ASSERT_TRUE(store->commit().ok());
    raw_sql(m_file, "UPDATE prefs SET ivalue = 99 WHERE key = 'b'");  // someone else's change
    // Counted after the outside update, because that update adds to the same log. Any growth from
    // here on would come from the store's own commit.
    const uint32_t pages = log_index(m_file).pages;

    // As the level map counts its unlocked levels up to the number it already held.
    for (int n = 1; n <= 2; ++n) store->set_int("b", n);
    store->delete_key("c");
    store->set_int("c", 3);
    store->set_int("d", 4);
    store->delete_key("d");
    // The dirty flag only says that something was set since the last commit. Whether the values
    // really differ is settled by the commit, which here finds no difference for b, c or d.
    EXPECT_TRUE(store->is_dirty());
    ASSERT_TRUE(store->commit().ok());
    EXPECT_FALSE(store->is_dirty());
    EXPECT_EQ(log_index(m_file).pages, pages) << "nothing written, so nothing to sync at quit";
    // The first commit's sync runs on the store's thread and may still be on its way.
    EXPECT_TRUE(eventually([&] { return store->is_on_disk(); }));

    // With one real change present the commit does write, so b's 99 surviving below shows that
    // keys are judged one by one and not as a batch.
    store->set_int("a", 10);  // among keys set back, one real change
    store->set_int("b", 7);
    store->set_int("b", 2);
    store->set_float("c", 3.0f);  // the same number as another type is a change
    ASSERT_TRUE(store->commit().ok());
    store.reset();
    auto reopened = open_store();
    EXPECT_EQ(reopened->get_int("a"), 10);
    EXPECT_EQ(reopened->get_int("b"), 99) << "a key set back was not written over the other change";
    EXPECT_EQ(reopened->get_float("c"), 3.0f);
    EXPECT_FALSE(reopened->has_key("d"));
}

TEST_F(SettingsStoreTest, DeletionsPersistAndUncommittedChangesOnlyReachTheFileOnCommitOrClose) {
    {
        auto store = open_store();
        store->set_int("a", 1);
        store->set_int("b", 2);
        store->set_int("c", 3);
        ASSERT_TRUE(store->commit().ok());
        store->delete_key("a");
        store->set_int("temp", 5);
        // Neither a row to write nor one to delete may remain from this pair; the key must simply
        // not appear in the file.
        store->delete_key("temp");  // set and deleted between commits
        ASSERT_TRUE(store->commit().ok());
        // Clears b and c and then adds d in one commit, so the deletions must not swallow the key
        // set after them. Only d and the key committed on close are left at the end.
        store->delete_all();
        store->set_int("d", 4);
        ASSERT_TRUE(store->commit().ok());
        store->set_int("on close", 1);  // committed by the destructor
    }
    auto store = open_store();
    EXPECT_EQ(store->all(), (std::map<std::string, SettingsStore::Value>{{"d", 4}, {"on close", 1}}));
}

TEST_F(SettingsStoreTest, AFailedCommitKeepsItsChangesPendingForTheNextOne) {
    auto store = open_store();
    store->set_int("kept", 1);
    ASSERT_TRUE(store->commit().ok());
    // Removing the table under the open store makes the next commit fail without touching locks or
    // file permissions.
    raw_sql(m_file, "DROP TABLE prefs");
    store->set_int("pending", 2);
    // Emptied so that any line found below comes from the failed commit.
    clear_log();
    set_log_to_stderr(false);
    auto failed = store->commit();
    set_log_to_stderr(true);
    ASSERT_FALSE(failed.ok());
    EXPECT_NE(failed.error().find("settings commit failed"), std::string::npos) << failed.error();
    EXPECT_FALSE(log_lines().empty());
    EXPECT_TRUE(store->is_dirty());

    // The same columns the store uses, so its retry can succeed. No key is set again before that
    // commit: the value 2 must come from the change kept after the failure.
    raw_sql(m_file, "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER, ivalue INTEGER, fvalue REAL, svalue TEXT)");
    ASSERT_TRUE(store->commit().ok());
    store.reset();
    EXPECT_EQ(open_store()->get_int("pending"), 2);
}

TEST_F(SettingsStoreTest, RestoreOnAFileBackedStoreWritesTheWholeContent) {
    auto store = open_store();
    store->set_int("old", 1);
    ASSERT_TRUE(store->commit().ok());
    // The commit must both add "new" and remove "old", although neither was set or deleted by a
    // call of its own.
    store->restore({{"new", 2}});
    EXPECT_TRUE(store->is_dirty());
    ASSERT_TRUE(store->commit().ok());
    store.reset();
    EXPECT_EQ(open_store()->all(), (std::map<std::string, SettingsStore::Value>{{"new", 2}}));
}

TEST_F(SettingsStoreTest, EveryCommittedKeySurvivesAKilledProcess) {
    constexpr int ROUNDS = 20;
    constexpr int KEYS_PER_ROUND = 25;
    int pipe_fds[2];
    // The pipe carries a single byte telling the parent that the child's commits are done, so the
    // kill cannot come too early.
    ASSERT_EQ(pipe(pipe_fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child leaves only by _exit or by the kill. Returning from the test would run the
    // fixture's destructor in the child and delete the folder the parent still needs.
    if (child == 0) {
        close(pipe_fds[0]);
        set_log_to_stderr(false);
        auto store = SettingsStore::open(m_file);
        for (int round = 0; round < ROUNDS; ++round) {
            for (int k = 0; k < KEYS_PER_ROUND; ++k) store->set_int("key" + std::to_string(k), round);
            store->set_string("round" + std::to_string(round), std::string(500, 'x'));
            // Each round drops the text of the round before, so after the last round just
            // "round19" is left and "round18" is gone.
            if (round > 0) store->delete_key("round" + std::to_string(round - 1));
            if (!store->commit().ok()) _exit(2);
        }
        store->set_int("never committed", 1);
        char done = 'k';
        if (write(pipe_fds[1], &done, 1) != 1) _exit(3);
        // pause returns if a handled signal arrives, hence the loop. The store's destructor does
        // not run here, so the pending change is not committed on the way out.
        for (;;) pause();  // killed here, with a change still pending
    }
    // The parent has to give up its own writing end. Otherwise a child that died early would leave
    // the read below waiting instead of returning 0.
    close(pipe_fds[1]);
    char done = 0;
    ASSERT_EQ(read(pipe_fds[0], &done, 1), 1) << "the writer died before it committed";
    close(pipe_fds[0]);
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Confirms that the kill ended the child and not one of its own exits with 2 or 3.
    ASSERT_TRUE(WIFSIGNALED(status));

    // The commits are in the log the killed process left, not yet in the main file.
    ASSERT_TRUE(fs::exists(m_file.string() + "-wal"));
    // Shows the last round's value, 19, is absent from the main file, so the right values read
    // below must have come from the log.
    EXPECT_NE(main_file_int(m_file, "key0"), ROUNDS - 1);
    auto store = open_store();
    for (int k = 0; k < KEYS_PER_ROUND; ++k) EXPECT_EQ(store->get_int("key" + std::to_string(k), -1), ROUNDS - 1) << k;
    EXPECT_EQ(store->get_string("round" + std::to_string(ROUNDS - 1)), std::string(500, 'x'));
    EXPECT_FALSE(store->has_key("round" + std::to_string(ROUNDS - 2)));
    EXPECT_FALSE(store->has_key("never committed"));
    // 25 numbered keys plus the one remaining round text make 26; a leftover from an earlier round
    // or the uncommitted key would raise it.
    EXPECT_EQ(store->all().size(), static_cast<size_t>(KEYS_PER_ROUND + 1));
}

TEST_F(SettingsStoreTest, ClosingMovesNothingIntoTheMainFileAndTheNextOpenReadsTheLog) {
    {
        auto store = open_store();
        store->set_int("coins", 250);
        ASSERT_TRUE(store->commit().ok());
        store->set_int("gems", 7);  // committed by the destructor
    }
    EXPECT_TRUE(fs::exists(m_file.string() + "-wal")) << "the log stays beside the file";
    // The -1 means that the main file on its own has no such row, though the key was committed and
    // the store closed.
    EXPECT_EQ(main_file_int(m_file, "coins"), -1) << "no checkpoint at close";
    {
        auto store = open_store();
        EXPECT_EQ(store->get_int("coins"), 250);
        EXPECT_EQ(store->get_int("gems"), 7);
        // Written to a store that started from a leftover log, and saved by the close. The third
        // open must then find the new coins and the untouched gems together.
        store->set_int("coins", 300);
    }
    auto store = open_store();
    EXPECT_EQ(store->get_int("coins"), 300);
    EXPECT_EQ(store->get_int("gems"), 7);
}

TEST_F(SettingsStoreTest, EveryCommitReachesTheDiskItselfWithoutTheCommitWaitingForIt) {
    const fs::path log_file = m_file.string() + "-wal";
    auto store = open_store();
    store->set_int("coins", 1);
    ASSERT_TRUE(store->commit().ok());
    // commit() returns before the log is synced, so the test has to poll. The page check after it
    // asks the system itself instead of trusting the store's answer, where the system can tell.
    ASSERT_TRUE(eventually([&] { return store->is_on_disk(); })) << "the store's thread syncs the log";
    if (auto pages = unwritten_pages(log_file)) {
        EXPECT_EQ(*pages, 0u) << "the log is on the disk";
    }

    // flush() differs from commit() in returning after the sync, so no polling is allowed here:
    // the store must report the data on disk straight away.
    for (int round = 0; round < 3; ++round) {
        store->set_int("coins", 10 + round);
        ASSERT_TRUE(store->flush().ok());
        EXPECT_TRUE(store->is_on_disk()) << "the quit's commit returns once it is on the disk";
        if (auto pages = unwritten_pages(log_file)) {
            EXPECT_EQ(*pages, 0u) << round;
        }
    }
    store->set_int("coins", 20);
    ASSERT_TRUE(store->commit().ok());
    store.reset();  // closing waits for the sync
    if (auto pages = unwritten_pages(log_file)) {
        EXPECT_EQ(*pages, 0u) << "after close";
    }
    EXPECT_EQ(open_store()->get_int("coins"), 20);
}

TEST_F(SettingsStoreTest, ALongLogIsMovedIntoTheMainFileOffTheCommittingThreadAndStartsOver) {
    auto store = open_store();
    int count = 0;
    // Each commit rewrites a value of a few pages, until the log is past the checkpoint length.
    while (log_index(m_file).pages < SettingsLogSync::CHECKPOINT_PAGES) {
        store->set_int("count", ++count);
        store->set_string("big", std::string(3 * 4096, 'x') + std::to_string(count));
        ASSERT_TRUE(store->commit().ok()) << count;
        // Keeps the loop from running without end: if each commit adds at least one page, the
        // length is reached within that many commits.
        ASSERT_LT(count, SettingsLogSync::CHECKPOINT_PAGES) << "a commit writes a page or more";
    }
    // The checkpoint runs on another thread, so it is waited for. It is complete when as many log
    // pages have been moved to the main file as the log holds.
    ASSERT_TRUE(eventually([&] {
        auto index = log_index(m_file);
        return index.checkpointed == index.pages;
    })) << "no checkpoint came";
    EXPECT_EQ(main_file_int(m_file, "count"), count) << "the main file alone holds what the log held";
    // The log then starts over from its beginning instead of growing further.
    for (int i = 0; i < 20; ++i) {
        store->set_int("count", ++count);
        ASSERT_TRUE(store->commit().ok());
    }
    // The 20 small commits may use fewer than 80 log pages in all, about four each. Such a low
    // count is possible because the log restarted rather than adding to the pages before.
    EXPECT_LT(log_index(m_file).pages, 20u * 4);
    store.reset();
    EXPECT_EQ(open_store()->get_int("count"), count);
}

TEST_F(SettingsStoreTest, TheLogFileIsLaidOutOnceSoNoCommitChangesItsLength) {
    const fs::path log_file = m_file.string() + "-wal";
    std::vector<uintmax_t> sizes;
    // Three runs of a player's commits, all within the log's room.
    for (int run = 0; run < 3; ++run) {
        auto store = open_store();
        // Measured right after opening and before any commit, so the full length must already be
        // laid out by the open.
        sizes.push_back(fs::file_size(log_file));
        for (int i = 0; i < 30; ++i) {
            store->set_int("count", run * 100 + i);
            // The text grows from 0 to 2900 characters over a run, so commits of different sizes
            // are covered while the file length has to stay the same.
            store->set_string("note", std::string(static_cast<size_t>(100 * i), 'n'));
            ASSERT_TRUE(store->commit().ok());
            ASSERT_EQ(fs::file_size(log_file), sizes.back()) << run << " " << i;
        }
    }
    EXPECT_GE(sizes[0], SettingsLogSync::LOG_BYTES);
    EXPECT_EQ(sizes[1], sizes[0]);
    EXPECT_EQ(sizes[2], sizes[0]);
    auto store = open_store();
    // The last write was run 2, step 29: 2 * 100 + 29 = 229.
    EXPECT_EQ(store->get_int("count"), 229) << "the zeros past the last page read as no log";
    EXPECT_EQ(store->get_string("note"), std::string(100 * 29, 'n'));
    EXPECT_LT(log_index(m_file).pages, static_cast<uint32_t>(SettingsLogSync::CHECKPOINT_PAGES)) << "within the room";
}

// The fixed seed gives the same bytes on each run, so a failing case can be repeated.
std::string random_bytes(size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(count, '\0');
    for (auto& b : bytes) b = static_cast<char>(random() & 0xff);
    return bytes;
}

TEST_F(SettingsStoreTest, AFileThatIsNotADatabaseIsMovedAsideAndAFreshStoreOpens) {
    // Three kinds of damage: plain text, noise, and the right opening bytes followed by noise. The
    // explicit length 16 keeps the NUL that ends the SQLite header text, and 16 + 4080 makes 4096
    // bytes.
    const std::pair<const char*, std::string> cases[] = {
        {"text", "coins=250\nsound=1\n"},
        {"random bytes", random_bytes(8192, 7)},
        {"broken header", std::string("SQLite format 3\0", 16) + random_bytes(4080, 11)},
    };
    for (const auto& [name, content] : cases) {
        SCOPED_TRACE(name);
        // Drops the copy set aside by the case before, so that the comparison below sees this
        // case's content.
        fs::remove(m_file.string() + ".bad");
        write_file(m_file, content);
        clear_log();
        set_log_to_stderr(false);
        std::string warning;
        auto store = SettingsStore::open(m_file, &warning);
        set_log_to_stderr(true);

        EXPECT_NE(warning.find("not a readable settings database"), std::string::npos) << warning;
        EXPECT_NE(warning.find(m_file.string() + ".bad"), std::string::npos) << warning;
        auto lines = log_lines();
        EXPECT_NE(std::find(lines.begin(), lines.end(), warning), lines.end());
        // The damaged file must be moved byte for byte, so nothing the player had is lost.
        EXPECT_EQ(read_file(m_file.string() + ".bad"), content);
        ASSERT_TRUE(store->is_file_backed());
        EXPECT_TRUE(store->all().empty());

        store->set_int("coins", 250);
        ASSERT_TRUE(store->commit().ok());
        store.reset();
        EXPECT_EQ(open_store()->get_int("coins"), 250);
        // The log has to go too, or the next case's file would start with this case's log beside
        // it.
        remove_store_files();
    }
}

TEST_F(SettingsStoreTest, AFileThatCannotBeOpenedIsLeftAloneAndSettingsStayInMemory) {
    // SQLite cannot open a folder as a database. This is a failure to open and not damaged
    // content, so nothing may be renamed to .bad.
    fs::create_directory(m_file);  // a folder where the file should be
    std::string warning;
    set_log_to_stderr(false);
    auto store = SettingsStore::open(m_file, &warning);
    set_log_to_stderr(true);
    EXPECT_NE(warning.find("settings stay in memory"), std::string::npos) << warning;
    EXPECT_FALSE(store->is_file_backed());
    EXPECT_TRUE(fs::is_directory(m_file));
    EXPECT_FALSE(fs::exists(m_file.string() + ".bad"));
    EXPECT_TRUE(store->is_fresh());
    store->set_int("coins", 3);
    set_log_to_stderr(false);
    // The commit reports failure, yet the value stays readable and pending, so the session can go
    // on from memory.
    EXPECT_FALSE(store->commit().ok());
    set_log_to_stderr(true);
    EXPECT_EQ(store->get_int("coins"), 3);
    EXPECT_TRUE(store->is_dirty());
}

// Another connection that holds the write lock, as another program would.
class ForeignLock {
public:
    // BEGIN EXCLUSIVE takes the write lock at once instead of at the first write, so the lock is
    // held as soon as the object exists.
    explicit ForeignLock(const fs::path& path) {
        EXPECT_EQ(sqlite3_open(path.c_str(), &m_db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(m_db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    ~ForeignLock() { release(); }
    // May be called more than once: the pointer is cleared at the end, so the destructor does
    // nothing after an early release.
    void release() {
        if (!m_db) return;
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(m_db);
        m_db = nullptr;
    }

private:
    sqlite3* m_db = nullptr;
};

TEST_F(SettingsStoreTest, ALockedStoreNeverHoldsUpAFrameAndTakesItsChangesOnceTheLockGoes) {
    auto store = open_store();
    store->set_int("coins", 100);
    ASSERT_TRUE(store->commit().ok());
    ForeignLock lock(m_file);
    set_log_to_stderr(false);
    clear_log();
    constexpr int FRAMES = 20;
    auto started = std::chrono::steady_clock::now();
    for (int frame = 1; frame <= FRAMES; ++frame) {
        store->set_int("coins", 100 + frame);
        // Each call tries or skips the commit without waiting, and the newest value stays pending.
        // After the loop that value is 120.
        store->commit_when_due();
    }
    auto spent = std::chrono::steady_clock::now() - started;
    // Waiting out any busy time-out at all would take seconds over these frames.
    EXPECT_LT(spent, std::chrono::milliseconds(500));
    EXPECT_EQ(store->trouble(), SettingsStore::Trouble::Locked);
    EXPECT_TRUE(store->is_dirty());
    EXPECT_EQ(log_lines().size(), 1u) << "one line for the whole time the lock is held";
    EXPECT_EQ(store->take_notice(), "") << "a lock is no news for the player";

    lock.release();
    // A single call after the release must be enough to save; there is no loop here, unlike in the
    // read-only and full-disk tests.
    store->commit_when_due();
    set_log_to_stderr(true);
    EXPECT_FALSE(store->is_dirty());
    EXPECT_EQ(store->trouble(), SettingsStore::Trouble::None);
    store.reset();
    EXPECT_EQ(open_store()->get_int("coins"), 100 + FRAMES);
}

TEST_F(SettingsStoreTest, QuittingWaitsForALockThatGoesSoon) {
    auto store = open_store();
    // Held by pointer so the helper thread can release it while this thread is inside flush().
    auto lock = std::make_unique<ForeignLock>(m_file);
    store->set_int("coins", 7);
    set_log_to_stderr(false);
    // An ordinary commit gives up under the lock at once, whereas the flush below has to outlast
    // the 200 ms until the lock goes.
    EXPECT_FALSE(store->commit().ok());
    std::thread other([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        lock->release();
    });
    auto flushed = store->flush();
    // Joined before anything else is checked, because destroying a thread that is still joinable
    // would end the process.
    other.join();
    set_log_to_stderr(true);
    EXPECT_TRUE(flushed.ok()) << flushed.error();
    store.reset();
    EXPECT_EQ(open_store()->get_int("coins"), 7);
}

TEST_F(SettingsStoreTest, AFrameCommitUnderALockDoesNotHoldUpTheWorld) {
    {
        // Creates the database first, so that the lock below is taken on an existing store.
        auto store = open_store();
        store->set_int("coins", 1);
    }
    World world;
    world.set_prefs(SettingsStore::open(m_file));
    ForeignLock lock(m_file);
    set_log_to_stderr(false);
    auto started = std::chrono::steady_clock::now();
    // Changing a setting in each frame keeps a commit pending throughout, so each step could meet
    // the lock.
    for (int frame = 0; frame < 30; ++frame) {
        world.prefs().set_int("coins", frame);
        world.step(1.0 / 60);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(500));
    lock.release();
    // One step after the release must save the last value, which shows that the world's own step
    // drives the commits.
    world.step(1.0 / 60);
    set_log_to_stderr(true);
    EXPECT_FALSE(world.prefs().is_dirty());
    EXPECT_EQ(world.notice(), "");
}

TEST_F(SettingsStoreTest, AReadOnlyFolderShowsWhatTheStoreHoldsAndKeepsChangesUntilItCanBeWritten) {
    {
        auto store = open_store();
        store->set_int("coins", 1234);
        store->set_string("name", "Ada");
    }
    // Made read-only only after the first store has closed and written its settings, so there is
    // something to read back.
    test_support::ReadOnlyFolder read_only(m_dir.path());
    if (!read_only.ok()) GTEST_SKIP() << "cannot make a folder read-only here: " << read_only.why_not();
    std::string warning;
    set_log_to_stderr(false);
    auto store = SettingsStore::open(m_file, &warning);
    EXPECT_NE(warning.find("cannot open " + m_file.string() + " for writing"), std::string::npos) << warning;
    EXPECT_NE(warning.find("its settings were read"), std::string::npos) << warning;
    EXPECT_EQ(store->get_int("coins"), 1234);
    EXPECT_EQ(store->get_string("name"), "Ada");
    EXPECT_FALSE(store->is_fresh());
    // The content was read, but the store does not count as file-backed while it cannot write. It
    // is not fresh either, since earlier settings were found.
    EXPECT_FALSE(store->is_file_backed());
    // Taking the notice also clears it, so the second call returns an empty text.
    EXPECT_NE(store->take_notice().find("cannot be saved"), std::string::npos);
    EXPECT_EQ(store->take_notice(), "") << "said once";

    store->set_int("coins", 1300);
    EXPECT_FALSE(store->commit().ok());
    EXPECT_EQ(store->get_int("coins"), 1300);
    EXPECT_EQ(store->trouble(), SettingsStore::Trouble::Unwritable);
    EXPECT_FALSE(fs::exists(m_file.string() + ".bad"));

    read_only.release();
    // Saving may take several calls after the folder becomes writable, so up to 200 are allowed;
    // the loop stops as soon as nothing is pending.
    for (int frame = 0; frame < 200 && store->is_dirty(); ++frame) store->commit_when_due();
    set_log_to_stderr(true);
    EXPECT_FALSE(store->is_dirty());
    EXPECT_EQ(store->take_notice(), "");
    store.reset();
    auto reopened = open_store();
    EXPECT_EQ(reopened->get_int("coins"), 1300);
    EXPECT_EQ(reopened->get_string("name"), "Ada");
}

TEST_F(SettingsStoreTest, AReadOnlyFolderWithoutAStoreStartsFreshAndSaysSoOnScreen) {
    test_support::ReadOnlyFolder read_only(m_dir.path());
    if (!read_only.ok()) GTEST_SKIP() << "cannot make a folder read-only here: " << read_only.why_not();
    World world;
    set_log_to_stderr(false);
    world.set_prefs(SettingsStore::open(m_file));
    EXPECT_TRUE(world.prefs().is_fresh());
    world.step(1.0 / 60);
    set_log_to_stderr(true);
    EXPECT_NE(world.notice().find("cannot be saved"), std::string::npos) << world.notice();
    // 600 steps of 1/60 second are ten seconds of world time, by the end of which the notice must
    // be gone.
    for (int frame = 0; frame < 60 * 10; ++frame) world.step(1.0 / 60);
    EXPECT_EQ(world.notice(), "") << "the notice goes after a while";
}

TEST_F(SettingsStoreTest, AFullDiskKeepsTheChangesSaysSoOnceAndSavesWhenThereIsRoom) {
    fs::path disk = m_dir.path() / "disk";
    fs::create_directory(disk);
    // A separate 4 MiB disk lets the test fill it completely without touching the space of the
    // real one.
    test_support::TinyDisk tiny(disk, 4 * 1024 * 1024);
    if (!tiny.ok()) GTEST_SKIP() << "cannot mount a small disk here: " << tiny.why_not();
    fs::path file = disk / "prefs.db";
    auto store = SettingsStore::open(file);
    store->set_int("coins", 10);
    ASSERT_TRUE(store->commit().ok());

    tiny.fill();
    set_log_to_stderr(false);
    // Longer than the room the log file was laid out with.
    const size_t diary_size = SettingsLogSync::LOG_BYTES + 256 * 1024;
    // The laid-out log already owns its space, so a small commit could still succeed on a full
    // disk. Text 256 KiB longer than that room forces the log to grow, which then fails.
    store->set_string("diary", std::string(diary_size, 'd'));
    store->set_int("coins", 20);
    // The commit fails as a whole: the small coins change is held back together with the diary,
    // and both must arrive later.
    EXPECT_FALSE(store->commit().ok());
    EXPECT_EQ(store->trouble(), SettingsStore::Trouble::Full);
    EXPECT_NE(store->take_notice().find("disk is full"), std::string::npos);
    // Retries go on while the disk is full, but 100 of them must not raise the notice a second
    // time.
    for (int frame = 0; frame < 100; ++frame) store->commit_when_due();
    EXPECT_EQ(store->take_notice(), "") << "said once";
    EXPECT_TRUE(store->is_dirty());
    EXPECT_EQ(store->get_int("coins"), 20);

    tiny.free_up();
    for (int frame = 0; frame < 200 && store->is_dirty(); ++frame) store->commit_when_due();
    set_log_to_stderr(true);
    EXPECT_FALSE(store->is_dirty());
    store.reset();
    auto reopened = SettingsStore::open(file);
    EXPECT_EQ(reopened->get_int("coins"), 20);
    EXPECT_EQ(reopened->get_string("diary").size(), diary_size);
}

TEST_F(SettingsStoreTest, AStoreTellsWhetherItHeldEarlierSettings) {
    set_log_to_stderr(false);
    // The temporary store is closed again at the end of the statement.
    EXPECT_TRUE(SettingsStore::open(m_file)->is_fresh()) << "first run";
    // No commit is called: the temporary store's destructor saves the coins, and the next open
    // must then count as not fresh.
    open_store()->set_int("coins", 5);
    EXPECT_FALSE(open_store()->is_fresh());
    fs::remove(m_file);
    write_file(m_file, "");
    clear_log();
    auto empty = SettingsStore::open(m_file);
    EXPECT_TRUE(empty->is_fresh()) << "an empty file";
    auto lines = log_lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.find("was empty") != std::string::npos; }));
    // Closed before its files are removed, so that the close does not write into what the next
    // case puts there.
    empty.reset();
    remove_store_files();
    write_file(m_file, "not a database at all, just some text that is long enough");
    EXPECT_TRUE(SettingsStore::open(m_file)->is_fresh()) << "a damaged file";
    set_log_to_stderr(true);
    // A store that was in memory by choice is not reported as fresh, unlike one whose file was
    // missing, empty or damaged.
    EXPECT_FALSE(SettingsStore::in_memory()->is_fresh());
}

TEST_F(SettingsStoreTest, OpeningCreatesTheDataFolder) {
    // Neither "data" nor "wardshift" exists yet, so the open has to create both levels and not
    // just the last one.
    fs::path nested = m_dir.path() / "data" / "wardshift" / "prefs.db";
    {
        auto store = SettingsStore::open(nested);
        ASSERT_TRUE(store->is_file_backed());
        store->set_int("a", 1);
    }
    EXPECT_EQ(SettingsStore::open(nested)->get_int("a"), 1);
}

}  // namespace
}  // namespace engine

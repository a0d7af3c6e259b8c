// The settings store's disk helper: a thread of its own that puts each commit's log pages on the
// disk itself and, once the log has grown long, moves it into the main file, so that neither a
// frame's commit nor the quit waits for the disk to do that.
//
// The store writes in SQLite's write-ahead log without a sync of its own: a commit is in the
// log file (the system's cache) when it returns, so it outlives a killed process at once, and
// this helper's sync of the log file, a moment later, makes it outlive a power cut too. Closing
// the store does not move the log into the main file (the next open reads the log as it finds
// it); it only waits for the sync of the last commits.
#pragma once

#include <sqlite3.h>

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

class SettingsLogSync {
public:
    // Log pages past which the helper moves the log into the main file (about 1 MB). The log is
    // read through at every open (a quarter of SQLite's own 1,000 pages costs a returning
    // player's start up to about 2 ms), and each move costs the next commit one wait for the
    // disk, as the log then starts over from its beginning: at 2 to 4 pages a commit, one
    // commit in about a hundred.
    static constexpr int CHECKPOINT_PAGES = 256;
    // The length the log file is laid out to once, in zeros, with room for the commits made
    // while a checkpoint runs (pages of 4 KB, each with its 24-byte header, after the log's own).
    static constexpr uint64_t LOG_BYTES = 32 + (CHECKPOINT_PAGES + CHECKPOINT_PAGES / 2) * uint64_t{4096 + 24};

    // For the database file at `database` (its log is "<database>-wal"). Starts no thread yet.
    explicit SettingsLogSync(std::filesystem::path database);
    // Syncs whatever was committed and not yet synced, cuts short a checkpoint in progress (it
    // is taken up again at a later one) and ends the thread.
    ~SettingsLogSync();
    SettingsLogSync(const SettingsLogSync&) = delete;
    SettingsLogSync& operator=(const SettingsLogSync&) = delete;

    // Hooks the helper to `db`'s commits: after each one, the log is synced (and moved into the
    // main file once it holds CHECKPOINT_PAGES pages). Turns off SQLite's own checkpoints, which
    // would run in the committing thread, and the one at close. A log file shorter than
    // LOG_BYTES is first lengthened with zeros (read as no log at all), so that the commits
    // write their pages in place and a sync has no new file length to wait for.
    void attach(sqlite3* db);
    // Waits until every commit reported so far is on the disk itself (or its sync has failed,
    // which is logged).
    void wait_synced();
    // Commits reported and commits synced so far (tests).
    uint64_t committed_count() const;
    uint64_t synced_count() const;

private:
    void committed(int log_pages);
    void lay_out_log(sqlite3* db);
    void run();
    int sync_log();  // 0, or the error number
    void checkpoint();

    const std::filesystem::path m_database;
    const std::string m_log;

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    uint64_t m_committed = 0;
    uint64_t m_synced = 0;
    bool m_checkpoint_due = false;
    bool m_stopping = false;
    bool m_told_sync_failed = false;
    sqlite3* m_checkpointer = nullptr;  // the helper's own connection, while it has one open
    // The log file, opened once at attach() (or at the first sync after a failed try) and kept
    // for every sync: the log stays the same file while the store has it open.
    int m_log_fd = -1;
    std::thread m_thread;               // started at the first commit
};

}  // namespace engine

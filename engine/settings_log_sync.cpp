#include "engine/settings_log_sync.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include "engine/log.h"

namespace engine {

SettingsLogSync::SettingsLogSync(std::filesystem::path database)
    : m_database(std::move(database)), m_log(m_database.string() + "-wal") {}

SettingsLogSync::~SettingsLogSync() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        if (m_checkpointer) sqlite3_interrupt(m_checkpointer);
    }
    m_changed.notify_all();
    if (m_thread.joinable()) m_thread.join();
    if (m_log_fd >= 0) ::close(m_log_fd);
}

void SettingsLogSync::attach(sqlite3* db) {
    lay_out_log(db);
    m_log_fd = ::open(m_log.c_str(), O_RDONLY | O_CLOEXEC);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Replaces SQLite's automatic checkpoint, which is itself a log hook.
    sqlite3_wal_hook(
        db,
        [](void* self, sqlite3*, const char*, int log_pages) {
            static_cast<SettingsLogSync*>(self)->committed(log_pages);
            return SQLITE_OK;
        },
        this);
}

void SettingsLogSync::lay_out_log(sqlite3* db) {
    std::error_code ec;
    if (const auto size = std::filesystem::file_size(m_log, ec); ec || size >= LOG_BYTES) return;
    // The log's write lock keeps every other writer from adding pages at its end meanwhile.
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return;
    if (const int fd = ::open(m_log.c_str(), O_WRONLY | O_CLOEXEC); fd >= 0) {
        struct stat st {};
        if (::fstat(fd, &st) == 0) {
            static constexpr char ZEROS[64 * 1024] = {};
            // Only past the file's end, where no page of the log can be; a full disk just
            // leaves it shorter.
            for (auto at = static_cast<uint64_t>(st.st_size); at < LOG_BYTES;) {
                const ssize_t n = ::pwrite(fd, ZEROS, std::min<uint64_t>(sizeof ZEROS, LOG_BYTES - at), static_cast<off_t>(at));
                if (n <= 0) break;
                at += static_cast<uint64_t>(n);
            }
        }
        ::close(fd);
    }
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
}

void SettingsLogSync::committed(int log_pages) {
    std::unique_lock lock(m_mutex);
    ++m_committed;
    if (log_pages >= CHECKPOINT_PAGES) m_checkpoint_due = true;
    if (!m_thread.joinable()) {
        try {
            m_thread = std::thread([this] { run(); });
        } catch (const std::system_error&) {
            // No thread to be had: this commit waits for its own sync (called from SQLite's C
            // code, nothing may be thrown).
            const uint64_t covered = m_committed;
            lock.unlock();
            sync_log();
            lock.lock();
            m_synced = covered;
            return;
        }
    }
    lock.unlock();
    m_changed.notify_all();
}

void SettingsLogSync::wait_synced() {
    std::unique_lock lock(m_mutex);
    const uint64_t wanted = m_committed;
    m_changed.wait(lock, [&] { return m_synced >= wanted; });
}

uint64_t SettingsLogSync::committed_count() const {
    std::lock_guard lock(m_mutex);
    return m_committed;
}

uint64_t SettingsLogSync::synced_count() const {
    std::lock_guard lock(m_mutex);
    return m_synced;
}

void SettingsLogSync::run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [&] { return m_stopping || m_synced < m_committed || m_checkpoint_due; });
        if (m_synced < m_committed) {
            // Every commit reported by now is in the log file: one sync covers them all.
            const uint64_t covered = m_committed;
            lock.unlock();
            const int error = sync_log();
            lock.lock();
            if (error != 0 && !m_told_sync_failed) {
                m_told_sync_failed = true;
                log("settings: the log " + m_log + " could not be synced to the disk (" + std::strerror(error) +
                    "); the last commits may not outlive a power cut");
            }
            m_synced = covered;
            m_changed.notify_all();
            continue;
        }
        if (m_stopping) break;
        m_checkpoint_due = false;
        lock.unlock();
        checkpoint();
        lock.lock();
    }
    sqlite3* own = std::exchange(m_checkpointer, nullptr);
    lock.unlock();
    if (own) sqlite3_close_v2(own);
}

int SettingsLogSync::sync_log() {
    // A descriptor of our own: a sync writes out the file's pages whoever wrote them. Only the
    // helper's thread (or, before there is one, the committing thread) uses it.
    if (m_log_fd < 0) m_log_fd = ::open(m_log.c_str(), O_RDONLY | O_CLOEXEC);
    if (m_log_fd < 0) return errno;
    int rc = 0;
    do rc = ::fdatasync(m_log_fd);
    while (rc != 0 && errno == EINTR);
    return rc == 0 ? 0 : errno;
}

void SettingsLogSync::checkpoint() {
    sqlite3* db = nullptr;
    {
        std::lock_guard lock(m_mutex);
        db = m_checkpointer;
    }
    if (!db) {
        if (sqlite3_open_v2(m_database.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            sqlite3_close_v2(db);
            return;
        }
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
        std::lock_guard lock(m_mutex);
        if (m_stopping) {
            sqlite3_close_v2(db);
            return;
        }
        m_checkpointer = db;
    }
    // Passive: copies what no reader still needs and never holds up the store's commits; what
    // it leaves (or an interrupted one leaves) is copied by a later one.
    int log_pages = 0, copied = 0;
    sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &log_pages, &copied);
}

}  // namespace engine

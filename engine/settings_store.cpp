#include "engine/settings_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <utility>
#include <limits>
#include <system_error>

#include "engine/log.h"
#include "engine/settings_log_sync.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The kind column: the index of the value's alternative in SettingsStore::Value.
enum class StoredKind : int { Int = 0, Float = 1, String = 2 };

// Opening waits a little for another program's lock (the start is no frame); commits in frames
// never wait.
constexpr int OPEN_WAIT_MS = 2000;
constexpr int MAX_WAIT_FRAMES = 64;

// Codes that mean the file is not (or no longer) a settings database we can read. Anything else
// (locked, no permission, disk full) leaves the file alone.
bool is_bad_file(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR;
}

// A file URI for `path` (for opening it read-only), with the characters URIs reserve escaped.
std::string file_uri(const fs::path& path, bool immutable) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : path.string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += HEX[c >> 4];
            uri += HEX[c & 0xf];
        }
    }
    return uri + (immutable ? "?mode=ro&immutable=1" : "?mode=ro");
}

bool same_value(const SettingsStore::Value& a, const SettingsStore::Value& b) {
    if (a.index() != b.index()) return false;
    // Bitwise, so -0.0 replaces 0.0 and a NaN that is set again is no change.
    if (auto* fa = std::get_if<float>(&a)) return std::bit_cast<uint32_t>(*fa) == std::bit_cast<uint32_t>(std::get<float>(b));
    return a == b;
}

std::string text_column(sqlite3_stmt* stmt, int column) {
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column))) : std::string();
}

// What kind of trouble a failed open or commit had.
SettingsStore::Trouble trouble_of(int code) {
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return SettingsStore::Trouble::Locked;
        case SQLITE_FULL: return SettingsStore::Trouble::Full;
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_IOERR:
        case SQLITE_AUTH: return SettingsStore::Trouble::Unwritable;
        default: return SettingsStore::Trouble::Failed;
    }
}

// A failed step: the SQLite code (for deciding whether the file is bad) and a readable text.
struct DbError {
    int code = SQLITE_OK;
    std::string message;
};

}  // namespace

struct SettingsStore::Db {
    sqlite3* handle = nullptr;
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* end = nullptr;
    sqlite3_stmt* rollback = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* remove_all = nullptr;
    std::unique_ptr<SettingsLogSync> log_sync;  // while `handle` is open for writing

    ~Db() { close(); }

    // Closing moves nothing into the main file: it waits only for the sync of the last commits.
    void close() {
        for (auto** stmt : {&begin, &end, &rollback, &upsert, &remove, &remove_all}) {
            sqlite3_finalize(*stmt);
            *stmt = nullptr;
        }
        if (handle) sqlite3_close_v2(handle);
        handle = nullptr;
        log_sync.reset();
    }

    DbError fail(int code) const {
        return DbError{code == SQLITE_OK ? SQLITE_ERROR : code, handle ? sqlite3_errmsg(handle) : sqlite3_errstr(code)};
    }

    // Whether the file already held the settings table (false for a new or empty file).
    DbError has_table(bool& found) {
        sqlite3_stmt* query = nullptr;
        int rc = sqlite3_prepare_v2(handle, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", -1,
                                    &query, nullptr);
        if (rc != SQLITE_OK) return fail(rc);
        rc = sqlite3_step(query);
        found = rc == SQLITE_ROW;
        sqlite3_finalize(query);
        return rc == SQLITE_ROW || rc == SQLITE_DONE ? DbError{} : fail(rc);
    }

    // Reads every key of the file into `values` without writing anything beside it (a folder
    // that cannot be written, a full disk), then closes it again. A log left beside the file is
    // read too when it can be; otherwise the file is read as it stands.
    DbError read_only(const fs::path& path, std::map<std::string, Value>& values, bool& found) {
        DbError error;
        for (bool immutable : {false, true}) {
            close();
            values.clear();
            int rc = sqlite3_open_v2(file_uri(path, immutable).c_str(), &handle, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                                     nullptr);
            if (rc != SQLITE_OK) {
                error = fail(rc);
                continue;
            }
            sqlite3_busy_timeout(handle, OPEN_WAIT_MS);
            error = has_table(found);
            if (error.code == SQLITE_OK && found) error = load(values);
            if (error.code == SQLITE_OK) break;
        }
        close();
        return error;
    }

    // Opens the file, sets it up and reads every key into `values`; `found` tells whether the
    // file held settings before.
    DbError open(const fs::path& path, std::map<std::string, Value>& values, bool& found) {
        int rc = sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) return fail(rc);
        // SQLite opens a file it cannot write read-only without a word; with the log and its
        // index still beside it, even setting it up would then work, and only commits would fail.
        if (sqlite3_db_readonly(handle, "main") == 1) return DbError{SQLITE_READONLY, "the file is read-only"};
        sqlite3_extended_result_codes(handle, 1);
        sqlite3_busy_timeout(handle, OPEN_WAIT_MS);
        if (auto error = has_table(found); error.code != SQLITE_OK) return error;
        // WAL with NORMAL sync: a commit is in the log file once it returns, so it outlives a
        // killed process, and never waits for the disk; the log sync's thread then puts it on
        // the disk, so that it outlives a power cut too.
        for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL",
                                "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind INTEGER, "
                                "ivalue INTEGER, fvalue REAL, svalue TEXT)"}) {
            rc = sqlite3_exec(handle, sql, nullptr, nullptr, nullptr);
            if (rc != SQLITE_OK) return fail(rc);
        }
        log_sync = std::make_unique<SettingsLogSync>(path);
        log_sync->attach(handle);
        if (auto error = load(values); error.code != SQLITE_OK) return error;
        struct Statement {
            sqlite3_stmt** stmt;
            const char* sql;
        };
        for (auto [stmt, sql] : {Statement{&begin, "BEGIN IMMEDIATE"}, Statement{&end, "COMMIT"},
                                 Statement{&rollback, "ROLLBACK"},
                                 // A key already there is changed in its row (one page written)
                                 // rather than deleted and added again (its row and its index).
                                 Statement{&upsert, "INSERT INTO prefs(key, kind, ivalue, fvalue, svalue) "
                                                    "VALUES(?1, ?2, ?3, ?4, ?5) ON CONFLICT(key) DO UPDATE SET "
                                                    "kind = excluded.kind, ivalue = excluded.ivalue, "
                                                    "fvalue = excluded.fvalue, svalue = excluded.svalue"},
                                 Statement{&remove, "DELETE FROM prefs WHERE key = ?1"},
                                 Statement{&remove_all, "DELETE FROM prefs"}}) {
            rc = sqlite3_prepare_v3(handle, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
            if (rc != SQLITE_OK) return fail(rc);
        }
        sqlite3_busy_timeout(handle, 0);
        return {};
    }

    DbError load(std::map<std::string, Value>& values) {
        sqlite3_stmt* select = nullptr;
        int rc = sqlite3_prepare_v2(handle, "SELECT key, kind, ivalue, fvalue, svalue FROM prefs", -1, &select, nullptr);
        if (rc != SQLITE_OK) return fail(rc);
        while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
            std::string key = text_column(select, 0);
            auto kind = static_cast<StoredKind>(sqlite3_column_int(select, 1));
            sqlite3_int64 ivalue = sqlite3_column_int64(select, 2);
            if (kind == StoredKind::Int && ivalue >= std::numeric_limits<int>::min() &&
                ivalue <= std::numeric_limits<int>::max())
                values[key] = static_cast<int>(ivalue);
            else if (kind == StoredKind::Float)
                values[key] = static_cast<float>(sqlite3_column_double(select, 3));
            else if (kind == StoredKind::String)
                values[key] = text_column(select, 4);
            else
                log("settings: key \"" + key + "\" holds an unreadable value; ignored");
        }
        sqlite3_finalize(select);
        return rc == SQLITE_DONE ? DbError{} : fail(rc);
    }

    int step(sqlite3_stmt* stmt) {
        int rc = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        return rc == SQLITE_DONE || rc == SQLITE_ROW ? SQLITE_OK : rc;
    }

    int write_value(const std::string& key, const Value& value) {
        sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(upsert, 2, static_cast<int>(value.index()));
        if (auto* i = std::get_if<int>(&value)) sqlite3_bind_int(upsert, 3, *i);
        if (auto* f = std::get_if<float>(&value)) sqlite3_bind_double(upsert, 4, *f);
        if (auto* s = std::get_if<std::string>(&value))
            sqlite3_bind_text(upsert, 5, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
        return step(upsert);
    }

    int write_changes(const std::map<std::string, Value>& values, const std::map<std::string, bool>& changed,
                      bool cleared) {
        int rc = SQLITE_OK;
        if (cleared) rc = step(remove_all);
        for (auto it = changed.begin(); rc == SQLITE_OK && it != changed.end(); ++it) {
            if (it->second) {
                rc = write_value(it->first, values.at(it->first));
            } else {
                sqlite3_bind_text(remove, 1, it->first.data(), static_cast<int>(it->first.size()), SQLITE_TRANSIENT);
                rc = step(remove);
            }
        }
        return rc;
    }

    DbError commit(const std::map<std::string, Value>& values, const std::map<std::string, bool>& changed,
                   bool cleared, int wait_ms) {
        sqlite3_busy_timeout(handle, wait_ms);
        int rc = SQLITE_OK;
        if (!cleared && changed.size() == 1) {
            // One key (a level's counter, most often): its statement is a transaction of its own.
            rc = write_changes(values, changed, cleared);
        } else {
            rc = step(begin);
            if (rc == SQLITE_OK) rc = write_changes(values, changed, cleared);
            if (rc == SQLITE_OK) rc = step(end);
        }
        DbError error = rc == SQLITE_OK ? DbError{} : fail(rc);
        if (rc != SQLITE_OK && !sqlite3_get_autocommit(handle)) step(rollback);
        sqlite3_busy_timeout(handle, 0);
        return error;
    }
};

SettingsStore::SettingsStore() = default;

SettingsStore::~SettingsStore() {
    if (m_path.empty() || !is_dirty()) return;
    (void)flush();
}

std::unique_ptr<SettingsStore> SettingsStore::in_memory() { return std::unique_ptr<SettingsStore>(new SettingsStore()); }

std::unique_ptr<SettingsStore> SettingsStore::open(const fs::path& path, std::string* warning) {
    std::unique_ptr<SettingsStore> store(new SettingsStore());
    store->m_path = path;
    if (warning) warning->clear();
    auto report = [&](const std::string& text) {
        log(text);
        if (warning) *warning = text;
    };
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    bool empty_file = fs::is_regular_file(path, ec) && fs::file_size(path, ec) == 0;

    auto db = std::make_unique<Db>();
    bool found = false;
    DbError error = db->open(path, store->m_values, found);
    if (error.code != SQLITE_OK && is_bad_file(error.code)) {
        db->close();
        store->m_values.clear();
        store->m_fresh = true;
        fs::path bad = path.string() + ".bad";
        fs::rename(path, bad, ec);
        if (ec) {
            report("settings: " + path.string() + " is not a readable settings database (" + error.message +
                   ") and could not be moved aside (" + ec.message() + "); settings stay in memory for this run");
            store->m_path.clear();
            return store;
        }
        // A log left beside the bad file would be replayed into the fresh one; keep it with the bad file.
        fs::rename(path.string() + "-wal", bad.string() + "-wal", ec);
        fs::remove(path.string() + "-shm", ec);
        std::string moved = "settings: " + path.string() + " is not a readable settings database (" + error.message +
                            "); moved it to " + bad.string() + " and started with empty settings";
        error = db->open(path, store->m_values, found);
        if (error.code == SQLITE_OK) {
            report(moved);
            store->m_db = std::move(db);
            return store;
        }
        report(moved + ", but the new file failed too (" + error.message + "); settings stay in memory for this run");
        store->m_values.clear();
        store->m_path.clear();
        return store;
    }
    if (error.code != SQLITE_OK) {
        // Most often a folder that cannot be written or a full disk: show what the file holds and
        // keep every change until a commit can open it.
        db->close();
        store->m_values.clear();
        std::string held = "nothing could be read from it";
        if (fs::exists(path, ec)) {
            DbError read = db->read_only(path, store->m_values, found);
            if (read.code == SQLITE_OK) held = "its settings were read";
        } else {
            found = false;
        }
        store->m_fresh = !found;
        store->note_trouble(trouble_of(error.code), error.message);
        report("settings: cannot open " + path.string() + " for writing (" + error.message + "); " + held +
               "; settings stay in memory until it can be written");
        return store;
    }
    store->m_fresh = !found;
    if (empty_file) log("settings: " + path.string() + " was empty; started with empty settings");
    store->m_db = std::move(db);
    return store;
}

int SettingsStore::get_int(const std::string& key, int fallback) const { return int_value(key).value_or(fallback); }

std::optional<int> SettingsStore::int_value(const std::string& key) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return std::nullopt;
    auto* v = std::get_if<int>(&it->second);
    return v ? std::optional<int>(*v) : std::nullopt;
}

std::optional<int> SettingsStore::keep_int(const char* key) const {
    // The same key at another address: keep one entry for it, found from now on at this one.
    for (Kept& kept : m_kept)
        if (kept.key == key) {
            kept.name = key;
            return kept.value;
        }
    Kept kept{key, key, std::nullopt};
    kept.value = int_value(kept.key);
    m_kept.push_back(std::move(kept));
    return m_kept.back().value;
}

void SettingsStore::refresh_kept(const std::string& key) {
    for (Kept& kept : m_kept)
        if (kept.key == key) kept.value = int_value(key);
}

void SettingsStore::refresh_kept() {
    for (Kept& kept : m_kept) kept.value = int_value(kept.key);
}

float SettingsStore::get_float(const std::string& key, float fallback) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return fallback;
    auto* v = std::get_if<float>(&it->second);
    return v ? *v : fallback;
}

std::string SettingsStore::get_string(const std::string& key, const std::string& fallback) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return fallback;
    auto* v = std::get_if<std::string>(&it->second);
    return v ? *v : fallback;
}

bool SettingsStore::has_key(const std::string& key) const { return m_values.contains(key); }

std::optional<SettingsStore::Value> SettingsStore::raw(const std::string& key) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return std::nullopt;
    return it->second;
}

void SettingsStore::set_value(const std::string& key, Value value) {
    auto it = m_values.find(key);
    if (it != m_values.end() && same_value(it->second, value)) return;
    note_before(key);
    m_values.insert_or_assign(key, std::move(value));
    mark(key);
    refresh_kept(key);
}

void SettingsStore::set_int(const std::string& key, int value) { set_value(key, value); }
void SettingsStore::set_float(const std::string& key, float value) { set_value(key, value); }
void SettingsStore::set_string(const std::string& key, const std::string& value) { set_value(key, value); }

void SettingsStore::delete_key(const std::string& key) {
    if (!m_values.contains(key)) return;
    note_before(key);
    m_values.erase(key);
    mark(key);
    refresh_kept(key);
}

void SettingsStore::delete_all() {
    if (m_values.empty() && m_changed.empty()) return;
    m_values.clear();
    m_changed.clear();
    m_before.clear();
    m_cleared = true;
    refresh_kept();
}

void SettingsStore::note_before(const std::string& key) {
    if (m_cleared || m_changed.contains(key)) return;
    auto it = m_values.find(key);
    m_before.emplace(key, it == m_values.end() ? std::nullopt : std::optional<Value>(it->second));
}

void SettingsStore::drop_unchanged() {
    if (m_cleared) return;
    std::erase_if(m_changed, [&](const auto& change) {
        const auto& [key, present] = change;
        auto before = m_before.find(key);
        if (before == m_before.end()) return false;
        if (!present) return !before->second.has_value();
        return before->second.has_value() && same_value(*before->second, m_values.at(key));
    });
}

void SettingsStore::forget_changes() {
    m_changed.clear();
    m_before.clear();
    m_cleared = false;
}

void SettingsStore::mark(const std::string& key) { m_changed[key] = m_values.contains(key); }

bool SettingsStore::is_file_backed() const { return m_db != nullptr; }

Result<void> SettingsStore::commit() { return commit_waiting(0); }

Result<void> SettingsStore::flush() {
    auto result = commit_waiting(static_cast<int>(QUIT_WAIT * 1000));
    if (m_db && m_db->log_sync) m_db->log_sync->wait_synced();
    return result;
}

bool SettingsStore::is_on_disk() const {
    return !m_db || !m_db->log_sync || m_db->log_sync->synced_count() >= m_db->log_sync->committed_count();
}

void SettingsStore::commit_due() {
    if (m_wait_frames > 0) {
        --m_wait_frames;
        return;
    }
    (void)commit();
}

Result<void> SettingsStore::commit_waiting(int wait_ms) {
    // A key set back to what the file holds needs no writing (nor a sync at quit).
    drop_unchanged();
    if (!is_dirty()) {
        forget_changes();
        return {};
    }
    if (m_path.empty()) {
        forget_changes();
        return {};
    }
    DbError error;
    if (!m_db) {
        // The file could not be opened for writing before: try again, keeping what memory holds.
        auto db = std::make_unique<Db>();
        std::map<std::string, Value> ignored;
        bool found = false;
        error = db->open(m_path, ignored, found);
        if (error.code == SQLITE_OK) {
            m_db = std::move(db);
            if (!found) {
                // A new file: everything memory holds goes into it.
                m_cleared = true;
                for (const auto& [key, value] : m_values) m_changed[key] = true;
            }
        }
    }
    if (m_db) error = m_db->commit(m_values, m_changed, m_cleared, wait_ms);
    if (error.code != SQLITE_OK) {
        note_trouble(trouble_of(error.code), error.message);
        return make_error("settings commit failed: " + error.message);
    }
    if (m_trouble != Trouble::None)
        log("settings: saved again after " + std::to_string(m_failures) + " failed tries; nothing was lost");
    m_trouble = Trouble::None;
    m_failures = 0;
    m_wait_frames = 0;
    forget_changes();
    return {};
}

void SettingsStore::note_trouble(Trouble trouble, const std::string& message) {
    ++m_failures;
    // A lock goes by itself soon: try again next frame. Anything else waits longer each time.
    m_wait_frames = trouble == Trouble::Locked ? 0 : std::min(MAX_WAIT_FRAMES, 1 << std::min(m_failures, 6));
    if (trouble != m_trouble) {
        log("settings not saved (" + message + "); the changes are kept and tried again");
        m_trouble = trouble;
    }
    if (trouble == Trouble::Full && !m_told_full) {
        m_told_full = true;
        m_notice = "The disk is full: your progress is kept and will be saved when there is room.";
    } else if (trouble == Trouble::Unwritable && !m_told_unwritable) {
        m_told_unwritable = true;
        m_notice = "Your progress cannot be saved: the game's data folder cannot be written. "
                   "It is kept and will be saved when the folder can be written.";
    }
}

void SettingsStore::restore(std::map<std::string, Value> values) {
    m_values = std::move(values);
    refresh_kept();
    forget_changes();
    if (!m_db) return;
    m_cleared = true;
    for (const auto& [key, value] : m_values) m_changed[key] = true;
}

}  // namespace engine

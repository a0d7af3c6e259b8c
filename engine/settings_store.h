// The key-value settings store: integers, floats and texts by key. A missing key (or a key
// holding another type) reads 0, 0.0 or "". Booleans are stored as the integers 1 and 0.
//
// Writes land in memory at once; commit() writes every change since the last commit to the
// backing SQLite database in one transaction. The frame loop commits at the end of every frame
// that changed something, and on pause, focus loss and quit. A commit in a frame never waits:
// when another program holds the file locked, the disk is full or the folder cannot be written,
// the changes stay pending in memory and a later frame tries again; only quitting waits a little
// for a lock to go. Nor does a commit wait for the disk: once it returns it outlives a killed
// process, and a thread of the store's own (settings_log_sync.h) puts it on the disk a moment
// later, so that it outlives a power cut too; flush() and closing wait for that.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/result.h"
#include "engine/types.h"

namespace engine {

class SettingsStore {
public:
    using Value = std::variant<int, float, std::string>;

    // A store kept in memory only (tests); snapshot() and restore() stand for a restart.
    static std::unique_ptr<SettingsStore> in_memory();
    // A store backed by the SQLite file at `path` (created when missing, with its folder). A file
    // that is not a readable database is moved aside to "<path>.bad" and a fresh store is opened;
    // the warning text (also logged) says so and the store is still returned. When the file cannot
    // be opened for writing (read-only folder, full disk, locked), what it holds is read without
    // writing, and changes stay pending until a later commit can open it. The warning is left
    // empty when all went well.
    static std::unique_ptr<SettingsStore> open(const std::filesystem::path& path, std::string* warning = nullptr);

    // Commits what is still pending and waits until it is on the disk, so a normal shutdown
    // loses nothing, not even to a power cut just after it.
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    int get_int(const std::string& key, int fallback = 0) const;
    float get_float(const std::string& key, float fallback = 0.0f) const;
    std::string get_string(const std::string& key, const std::string& fallback = "") const;
    bool has_key(const std::string& key) const;
    // get_int() for a key read every frame (the tutorial flags): the store keeps the key's
    // integer up to date through every write (set, delete, delete_all, restore), so a read is no
    // lookup by name. A key is found again by the address of its text, confirmed by its content,
    // so a text built at run time in a reused buffer still reads its own key.
    int kept_int(const char* key, int fallback = 0) const {
        for (const Kept& kept : m_kept)
            if (kept.name == key && kept.key == key) return kept.value.value_or(fallback);
        return keep_int(key).value_or(fallback);
    }

    void set_int(const std::string& key, int value);
    void set_float(const std::string& key, float value);
    void set_string(const std::string& key, const std::string& value);
    void delete_key(const std::string& key);
    void delete_all();

    // True when something changed since the last commit.
    bool is_dirty() const { return m_cleared || !m_changed.empty(); }
    // Writes the changes to the database in one transaction (nothing to do in memory), without
    // waiting on another program's lock. Setting a key to the value it already holds is no
    // change, nor is a key set back, before the commit, to the value it held at the last one.
    // On failure the changes stay pending; a failure is logged once until a commit works.
    Result<void> commit();
    // The frame loop's commit: commits when something changed, unless a recent failure other than
    // a lock asks to wait some more frames first (so a full disk is not rewritten every frame).
    void commit_when_due() {
        if (is_dirty()) commit_due();
    }
    // The quit's commit: like commit(), but waits up to QUIT_WAIT for another program's lock,
    // then until every commit so far is on the disk itself.
    Result<void> flush();
    // True when every commit so far is on the disk itself (no commit waits for that; closing
    // the store does).
    bool is_on_disk() const;
    static constexpr Seconds QUIT_WAIT = 5.0;

    // False for in_memory() stores and while the file cannot be opened for writing.
    bool is_file_backed() const;
    // True when no earlier settings were read from the file: a first run, an empty or damaged
    // file that was replaced, or a file that could not be read at all. Another copy of the
    // player's progress (the save file) is then the better one.
    bool is_fresh() const { return m_fresh; }
    // What kept the last commit from landing (None once one lands).
    enum class Trouble { None, Locked, Full, Unwritable, Failed };
    Trouble trouble() const { return m_trouble; }
    // A text for the player, handed out once per kind of trouble in a run: the store cannot be
    // written (read-only folder) or the disk is full. Empty when there is nothing new to say.
    std::string take_notice() { return m_notice.empty() ? std::string() : std::exchange(m_notice, {}); }

    // Every key with its value, for `pref` listings and tests.
    const std::map<std::string, Value>& all() const { return m_values; }
    std::optional<Value> raw(const std::string& key) const;

    // The whole content, and putting it back: a test's stand-in for quitting and starting again.
    // An in-memory store comes back clean; a file-backed one writes the content on its next commit.
    std::map<std::string, Value> snapshot() const { return m_values; }
    void restore(std::map<std::string, Value> values);

private:
    struct Db;
    // A key kept for kept_int(): its integer, none while it is missing or holds another type.
    struct Kept {
        const char* name;
        std::string key;
        std::optional<int> value;
    };
    std::optional<int> keep_int(const char* key) const;
    std::optional<int> int_value(const std::string& key) const;
    void refresh_kept(const std::string& key);
    void refresh_kept();
    SettingsStore();
    void mark(const std::string& key);
    void note_before(const std::string& key);
    void drop_unchanged();
    void forget_changes();
    void set_value(const std::string& key, Value value);
    Result<void> commit_waiting(int wait_ms);
    void commit_due();
    void note_trouble(Trouble trouble, const std::string& message);

    std::filesystem::path m_path;  // the file, also while it cannot be opened for writing
    bool m_fresh = false;
    Trouble m_trouble = Trouble::None;
    int m_failures = 0;       // commits that failed in a row
    int m_wait_frames = 0;    // frames commit_when_due() still skips
    bool m_told_full = false;
    bool m_told_unwritable = false;
    std::string m_notice;

    std::map<std::string, Value> m_values;
    std::map<std::string, bool> m_changed;  // key -> still present (false: deleted)
    std::map<std::string, std::optional<Value>> m_before;  // changed key -> its committed value (none: absent)
    bool m_cleared = false;
    mutable std::vector<Kept> m_kept;
    std::unique_ptr<Db> m_db;
};

}  // namespace engine

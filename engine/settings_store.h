// The key-value settings store: integers, floats and texts by key. A missing key (or a key
// holding another type) reads 0, 0.0 or "". Booleans are stored as the integers 1 and 0.
//
// Writes land in memory at once; commit() writes every change since the last commit to the
// backing SQLite database in one transaction. The frame loop commits at the end of every frame
// that changed something, and on pause, focus loss and quit.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/result.h"

namespace engine {

class SettingsStore {
public:
    using Value = std::variant<int, float, std::string>;

    // A store kept in memory only (tests); snapshot() and restore() stand for a restart.
    static std::unique_ptr<SettingsStore> in_memory();
    // A store backed by the SQLite file at `path` (created when missing, with its folder). A file
    // that is not a readable database is moved aside to "<path>.bad" and a fresh store is opened;
    // the warning text (also logged) says so and the store is still returned. When the file cannot
    // be opened at all (no permission, locked), the store keeps its settings in memory for the run.
    // The warning is left empty when all went well.
    static std::unique_ptr<SettingsStore> open(const std::filesystem::path& path, std::string* warning = nullptr);

    // Commits what is still pending, so a normal shutdown loses nothing.
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    int get_int(const std::string& key, int fallback = 0) const;
    float get_float(const std::string& key, float fallback = 0.0f) const;
    std::string get_string(const std::string& key, const std::string& fallback = "") const;
    bool has_key(const std::string& key) const;

    void set_int(const std::string& key, int value);
    void set_float(const std::string& key, float value);
    void set_string(const std::string& key, const std::string& value);
    void delete_key(const std::string& key);
    void delete_all();

    // True when something changed since the last commit.
    bool is_dirty() const;
    // Writes the changes to the database in one transaction (nothing to do in memory). Setting a
    // key to the value it already holds is no change. On failure the changes stay pending.
    Result<void> commit();
    // False for in_memory() stores and for a file that could not be opened.
    bool is_file_backed() const;

    // Every key with its value, for `pref` listings and tests.
    const std::map<std::string, Value>& all() const { return m_values; }
    std::optional<Value> raw(const std::string& key) const;

    // The whole content, and putting it back: a test's stand-in for quitting and starting again.
    // An in-memory store comes back clean; a file-backed one writes the content on its next commit.
    std::map<std::string, Value> snapshot() const { return m_values; }
    void restore(std::map<std::string, Value> values);

private:
    struct Db;
    SettingsStore();
    void mark(const std::string& key);
    void set_value(const std::string& key, Value value);

    std::map<std::string, Value> m_values;
    std::map<std::string, bool> m_changed;  // key -> still present (false: deleted)
    bool m_cleared = false;
    std::unique_ptr<Db> m_db;
};

}  // namespace engine

/*
 * Keeps a local game-services account as JSON files in one folder: the sign-in flag, unlocked
 * achievements, best scores and one file per snapshot. Queries go to the files at each call, while
 * changes read a file, alter it in memory and write it back through write_json(). Outcomes are
 * posted to the main-thread queue. Snapshots take separate steps: open_snapshot() settles a
 * conflict and keeps the state in m_opened, read_snapshot() serves that copy while the revision
 * matches, and commit_snapshot() stores new data and drops the copy.
 */
#include "platform/desktop_game_services.h"

#include <algorithm>
#include <fcntl.h>
#include <set>
#include <sys/file.h>
#include <unistd.h>

#include "engine/log.h"
#include "platform/data_file.h"

namespace platform {
namespace {

constexpr const char* WHAT = "game services";
constexpr const char* ACCOUNT_FILE = "account.json";
constexpr const char* ACHIEVEMENTS_FILE = "achievements.json";
constexpr const char* LEADERBOARDS_FILE = "leaderboards.json";
// Leaves room for the endings added to the name, such as ".json.lock", within the usual limit of
// 255 bytes for a file name.
constexpr size_t MAX_SNAPSHOT_NAME = 100;

// For files that parse as JSON but have the wrong shape, or are too big; the wording matches the
// line that read_json_object() logs.
void log_damaged(const std::filesystem::path& path, const std::string& why) {
    engine::log(std::string(WHAT) + ": damaged file " + path.string() + " read as absent (" + why + ")");
}

void log_unwritten(const engine::Result<void>& written) {
    if (!written) engine::log(std::string(WHAT) + ": " + written.error());
}

// Snapshot names become file names, so only plain ones are taken.
bool is_plain_name(const std::string& name) {
    // Refusing a leading dot rules out "." and ".." as well as hidden files. The slash is absent
    // from the accepted characters, so a name cannot lead to another folder.
    if (name.empty() || name.size() > MAX_SNAPSHOT_NAME || name[0] == '.') return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.' || c == ' ';
    });
}

// An exclusive lock held across a read-change-write of one snapshot, between processes too.
class FileLock {
public:
    // Callers lock a separate ".lock" file because the data file is replaced by a rename: a lock
    // on the old file would not hold back someone who opens the new one.
    explicit FileLock(const std::filesystem::path& path) {
        std::error_code ec;
        std::filesystem::create_directories(path.parent_path(), ec);
        m_fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        // Blocks until the present holder lets go. The lock belongs to the open file, so a second
        // FileLock on the same path in the same thread would wait for itself.
        if (m_fd >= 0) ::flock(m_fd, LOCK_EX);
    }
    ~FileLock() {
        if (m_fd < 0) return;
        ::flock(m_fd, LOCK_UN);
        ::close(m_fd);
    }
    // A copy would unlock and close the same descriptor twice.
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    // Stays -1 when the file could not be opened, and the destructor then has nothing to release.
    int m_fd = -1;
};

// The member `key` of the object stored in `path` when it has the wanted type; a file without
// it counts as damaged.
std::optional<nlohmann::json> read_member(const std::filesystem::path& path, const char* key,
                                          bool (nlohmann::json::*wanted)() const noexcept, const char* meaning) {
    // A missing file returns here without a log line from this function, since having no file yet
    // is normal before the first write.
    auto root = read_json_object(path, WHAT);
    if (!root) return std::nullopt;
    auto member = root->find(key);
    // `wanted` is a type test such as is_array; it is called only after the member is known to
    // exist.
    if (member == root->end() || !((*member).*wanted)()) {
        log_damaged(path, std::string("no ") + meaning);
        return std::nullopt;
    }
    return *member;
}

// Entries that are not strings are skipped and the rest kept. The set drops duplicates and sorts,
// so the list is written back in a steady order.
std::set<std::string> read_unlocked(const std::filesystem::path& path) {
    std::set<std::string> ids;
    if (auto list = read_member(path, "unlocked", &nlohmann::json::is_array, "list of unlocked achievements"))
        for (const auto& id : *list)
            if (id.is_string()) ids.insert(id.get<std::string>());
    return ids;
}

// Scores that are not whole numbers, such as 12.5 or a text, are left out while the others stay.
std::map<std::string, int64_t> read_scores(const std::filesystem::path& path) {
    std::map<std::string, int64_t> scores;
    if (auto best = read_member(path, "best", &nlohmann::json::is_object, "table of best scores"))
        for (auto& [id, score] : best->items())
            if (score.is_number_integer()) scores[id] = score.get<int64_t>();
    return scores;
}

// Far beyond what a game keeps in a saved game (the JSON spells each byte in up to four
// characters): a bigger file is refused before it is parsed, as a damaged one would be.
constexpr std::uintmax_t MAX_SNAPSHOT_FILE_BYTES = 4 * 1024 * 1024;

SnapshotState read_snapshot_file(const std::filesystem::path& path) {
    std::error_code ec;
    // A missing file sets `ec` and passes this test; the read below then finds nothing and a
    // default state is returned.
    if (auto size = std::filesystem::file_size(path, ec); !ec && size > MAX_SNAPSHOT_FILE_BYTES) {
        log_damaged(path, std::to_string(size) + " bytes, more than any saved game; refused unread");
        return {};
    }
    auto root = read_json_object(path, WHAT);
    if (!root) return {};
    auto state = SnapshotState::from_json(*root);
    if (!state) {
        log_damaged(path, "not a snapshot record");
        return {};
    }
    return *state;
}

}  // namespace

DesktopGameServices::DesktopGameServices(std::filesystem::path data_folder,
                                         std::vector<AchievementDefinition> achievements, MainThreadQueue& main_thread)
    : m_folder(std::move(data_folder) / "game_services"),
      m_definitions(std::move(achievements)),
      m_main_thread(main_thread) {}

// The name goes into the path as it is, so callers check it with is_plain_name() first: "slot1"
// becomes "game_services/snapshots/slot1.json".
std::filesystem::path DesktopGameServices::snapshot_file(const std::string& name) const {
    return m_folder / "snapshots" / (name + ".json");
}

// Posting instead of calling means the caller's code does not run in the middle of a method, for
// instance while commit_snapshot() holds its lock. With no call-back nothing is queued.
void DesktopGameServices::answer(Done done, bool ok) {
    if (done) m_main_thread.post([done = std::move(done), ok] { done(ok); });
}

// Read from disk each time, so a change made by another process is seen. A missing file, or a flag
// that is not a boolean, counts as signed out.
bool DesktopGameServices::is_signed_in() const {
    auto account = read_json_object(file(ACCOUNT_FILE), WHAT);
    if (!account) return false;
    auto flag = account->find("signed_in");
    return flag != account->end() && flag->is_boolean() && flag->get<bool>();
}

void DesktopGameServices::sign_in(Done done) {
    log_unwritten(write_json(file(ACCOUNT_FILE), {{"signed_in", true}}));
    answer(std::move(done), true);
}

std::vector<Achievement> DesktopGameServices::achievements() const {
    auto unlocked = read_unlocked(file(ACHIEVEMENTS_FILE));
    std::vector<Achievement> list;
    // The definitions set the order and content of the list; a stored identifier without a
    // definition does not appear.
    for (const auto& d : m_definitions) list.push_back({d.id, d.name, unlocked.count(d.id) > 0});
    return list;
}

std::optional<int64_t> DesktopGameServices::best_score(const std::string& leaderboard_id) const {
    auto scores = read_scores(file(LEADERBOARDS_FILE));
    auto it = scores.find(leaderboard_id);
    // No value means that no score is stored, which differs from a stored score of 0.
    return it == scores.end() ? std::nullopt : std::optional<int64_t>(it->second);
}

void DesktopGameServices::load_achievements(std::function<void(const std::vector<Achievement>&)> done) {
    // Signed out gives an empty list rather than an error. The list is built now, so later unlocks
    // do not show in it.
    auto list = is_signed_in() ? achievements() : std::vector<Achievement>{};
    if (done) m_main_thread.post([done = std::move(done), list = std::move(list)] { done(list); });
}

void DesktopGameServices::unlock_achievement(const std::string& id, Done done) {
    bool known = std::any_of(m_definitions.begin(), m_definitions.end(), [&](const auto& d) { return d.id == id; });
    if (!is_signed_in() || !known) return answer(std::move(done), false);
    auto path = file(ACHIEVEMENTS_FILE);
    auto unlocked = read_unlocked(path);
    // An achievement that is already unlocked counts as success and needs no write.
    if (!unlocked.insert(id).second) return answer(std::move(done), true);
    auto written = write_json(path, {{"unlocked", unlocked}});
    log_unwritten(written);
    answer(std::move(done), written.ok());
}

void DesktopGameServices::report_score(const std::string& leaderboard_id, int64_t score, Done done) {
    if (!is_signed_in() || leaderboard_id.empty()) return answer(std::move(done), false);
    auto path = file(LEADERBOARDS_FILE);
    auto scores = read_scores(path);
    auto [it, added] = scores.emplace(leaderboard_id, score);
    // With 500 stored, a report of 400 succeeds without a write, while 600 replaces it. A first
    // score is stored whatever its value, even 0 or below, because `added` is then true.
    if (!added && it->second >= score) return answer(std::move(done), true);
    it->second = score;
    auto written = write_json(path, {{"best", scores}});
    log_unwritten(written);
    answer(std::move(done), written.ok());
}

void DesktopGameServices::show_achievements_screen() { m_screen = ScreenRequest{ScreenRequest::Kind::Achievements, {}}; }

// Only notes the request; a later one replaces an earlier one that has not been taken.
void DesktopGameServices::show_leaderboard_screen(const std::string& leaderboard_id) {
    m_screen = ScreenRequest{ScreenRequest::Kind::Leaderboard, leaderboard_id};
}

// Clears the request as it hands it out, so one request is acted on once.
std::optional<ScreenRequest> DesktopGameServices::take_screen_request() { return std::exchange(m_screen, std::nullopt); }

void DesktopGameServices::open_snapshot(const std::string& name, ConflictResolver resolve,
                                        std::function<void(bool ok, const Snapshot& snapshot)> done) {
    // Moves the call-back away, so it may be used once per call; each early exit therefore returns
    // straight after it.
    auto reply = [&](bool ok, Snapshot snapshot) {
        if (done) m_main_thread.post([done = std::move(done), ok, snapshot = std::move(snapshot)] { done(ok, snapshot); });
    };
    if (!is_signed_in()) return reply(false, {name, 0});
    if (!is_plain_name(name)) {
        engine::log(std::string(WHAT) + ": refused snapshot name \"" + name + "\"");
        return reply(false, {name, 0});
    }
    auto path = snapshot_file(name);
    // Held until return, over the read, the conflict choice and the write, so another process
    // cannot change the snapshot in between.
    FileLock lock(path.string() + ".lock");
    // Asked before reading, because a missing file reads as a default state and could not be told
    // apart afterwards.
    bool existed = std::filesystem::exists(path);
    SnapshotState state = read_snapshot_file(path);
    // Noted before the conflict is resolved, since the state may no longer show it afterwards.
    bool had_conflict = state.conflict.has_value();
    // An unresolved conflict fails the open and leaves the file as it was; the reply carries the
    // stored revision.
    if (!state.resolve_conflict(resolve)) return reply(false, {name, state.revision});
    // An existing snapshot without a conflict is not rewritten; a new one is written so that its
    // file exists from the first open.
    if (had_conflict || !existed) {
        auto written = write_json(path, state.to_json());
        log_unwritten(written);
        if (!written) return reply(false, {name, state.revision});
    }
    // Built before the next line moves `state` away.
    Snapshot snapshot{name, state.revision};
    m_opened[name] = std::move(state);
    reply(true, std::move(snapshot));
}

void DesktopGameServices::read_snapshot(const Snapshot& snapshot,
                                        std::function<void(bool ok, const std::optional<Bytes>& data)> done) {
    auto it = m_opened.find(snapshot.name);
    // The answer comes from the copy kept at opening, not from the disk. If the name was opened
    // again at another revision, or has been committed, the older handle fails here.
    bool ok = it != m_opened.end() && it->second.revision == snapshot.revision;
    std::optional<Bytes> data;
    // Copied, so the same snapshot can be read again. Success without data is possible: `ok` is
    // then true and `data` empty.
    if (ok) data = it->second.data;
    if (done) m_main_thread.post([done = std::move(done), ok, data = std::move(data)] { done(ok, data); });
}

void DesktopGameServices::commit_snapshot(const Snapshot& snapshot, const Bytes& data, Done done) {
    if (!is_signed_in() || !is_plain_name(snapshot.name)) return answer(std::move(done), false);
    auto path = snapshot_file(snapshot.name);
    FileLock lock(path.string() + ".lock");
    // Read again under the lock, because the file may have changed since the snapshot was opened;
    // commit() gets the revision that the caller's data was based on.
    SnapshotState state = read_snapshot_file(path);
    state.commit(snapshot.revision, data);
    auto written = write_json(path, state.to_json());
    log_unwritten(written);
    m_opened.erase(snapshot.name);  // a committed snapshot is used up, as on the device
    answer(std::move(done), written.ok());
}

}  // namespace platform

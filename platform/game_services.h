// The game-services client: sign-in, achievements, a leaderboard and saved games ("snapshots").
// Every answer comes through a call-back on the main thread at a later frame, never inside the
// call. The achievements and leaderboard screens are requests that the window takes and shows.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

using Bytes = std::vector<uint8_t>;

struct Achievement {
    std::string id;
    std::string name;
    bool unlocked = false;
};

// An opened snapshot; commit and read work on the version it was opened at.
struct Snapshot {
    std::string name;
    int64_t revision = 0;
};

enum class ConflictChoice { Base, Conflicting };

// Chooses between two versions of a snapshot: the base one (the stored version) and the
// conflicting one (a commit made from a version that had changed meanwhile). Each one's data is
// empty when it holds none.
using ConflictResolver =
    std::function<ConflictChoice(const std::optional<Bytes>& base, const std::optional<Bytes>& conflicting)>;

struct ScreenRequest {
    enum class Kind { Achievements, Leaderboard } kind = Kind::Achievements;
    std::string leaderboard_id;  // for Kind::Leaderboard
};

class GameServices {
public:
    using Done = std::function<void(bool ok)>;

    virtual ~GameServices() = default;

    // Makes the client the active social platform, its own debug log off.
    virtual void activate() = 0;
    virtual bool is_signed_in() const = 0;
    // Signs the local player in; `done` says whether the player is signed in afterwards.
    virtual void sign_in(Done done) = 0;

    // The player's achievements in the client's order (empty when not signed in).
    virtual void load_achievements(std::function<void(const std::vector<Achievement>&)> done) = 0;
    virtual void unlock_achievement(const std::string& id, Done done = {}) = 0;
    virtual void report_score(const std::string& leaderboard_id, int64_t score, Done done = {}) = 0;
    virtual void show_achievements_screen() = 0;
    virtual void show_leaderboard_screen(const std::string& leaderboard_id) = 0;
    // The screen asked for since the last take, if any; the window shows it as a panel.
    virtual std::optional<ScreenRequest> take_screen_request() = 0;

    // Opens the snapshot `name` (created empty when new). A pending conflict is put to `resolve`
    // first; without a resolver such an open fails.
    virtual void open_snapshot(const std::string& name, ConflictResolver resolve,
                               std::function<void(bool ok, const Snapshot& snapshot)> done) = 0;
    // The snapshot's bytes; nothing when it holds no data (an empty snapshot holds empty bytes).
    virtual void read_snapshot(const Snapshot& snapshot,
                               std::function<void(bool ok, const std::optional<Bytes>& data)> done) = 0;
    // Stores `data` with an empty metadata update. Committing to a version that changed since it
    // was opened succeeds and leaves a conflict for the next open to resolve.
    virtual void commit_snapshot(const Snapshot& snapshot, const Bytes& data, Done done = {}) = 0;
};

}  // namespace platform

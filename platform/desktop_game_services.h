// The desktop game-services client: a local profile kept in "<data>/game_services/". Sign-in
// always succeeds and is remembered; achievements come from the settings file's list with their
// unlocked flags stored here; a leaderboard keeps each board's best score; saved games are one
// JSON file per snapshot, changed under a file lock so two running copies of the game meet as
// two devices would: a stale commit becomes a conflict. A damaged file reads as absent and
// logs one line.
#pragma once

#include <filesystem>
#include <map>

#include "platform/config.h"
#include "platform/game_services.h"
#include "platform/main_thread_queue.h"
#include "platform/snapshot_state.h"

namespace platform {

class DesktopGameServices : public GameServices {
public:
    DesktopGameServices(std::filesystem::path data_folder, std::vector<AchievementDefinition> achievements,
                        MainThreadQueue& main_thread);

    void activate() override { m_active = true; }
    bool is_active() const { return m_active; }
    bool is_signed_in() const override;
    void sign_in(Done done) override;

    void load_achievements(std::function<void(const std::vector<Achievement>&)> done) override;
    void unlock_achievement(const std::string& id, Done done = {}) override;
    void report_score(const std::string& leaderboard_id, int64_t score, Done done = {}) override;
    void show_achievements_screen() override;
    void show_leaderboard_screen(const std::string& leaderboard_id) override;
    std::optional<ScreenRequest> take_screen_request() override;

    void open_snapshot(const std::string& name, ConflictResolver resolve,
                       std::function<void(bool ok, const Snapshot& snapshot)> done) override;
    void read_snapshot(const Snapshot& snapshot,
                       std::function<void(bool ok, const std::optional<Bytes>& data)> done) override;
    void commit_snapshot(const Snapshot& snapshot, const Bytes& data, Done done = {}) override;

    // For the window's panels: the achievements as stored now, and a board's best score.
    std::vector<Achievement> achievements() const;
    std::optional<int64_t> best_score(const std::string& leaderboard_id) const;

private:
    std::filesystem::path file(const std::string& name) const { return m_folder / name; }
    std::filesystem::path snapshot_file(const std::string& name) const;
    void answer(Done done, bool ok);

    std::filesystem::path m_folder;
    std::vector<AchievementDefinition> m_definitions;
    MainThreadQueue& m_main_thread;
    bool m_active = false;
    std::optional<ScreenRequest> m_screen;
    // What each snapshot held when this client opened it, by name: reads answer from here.
    std::map<std::string, SnapshotState> m_opened;
};

}  // namespace platform

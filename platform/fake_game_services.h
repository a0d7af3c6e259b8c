// A scriptable game-services client for tests: the signed-in state, the achievement list and
// the snapshots are plain fields; each kind of call answers as its FakeAnswer says (at once,
// failing, held until released, never); every call is written to `calls`.
#pragma once

#include <map>

#include "platform/game_services.h"
#include "platform/scripted_answers.h"
#include "platform/snapshot_state.h"

namespace platform {

class FakeGameServices : public GameServices {
public:
    explicit FakeGameServices(MainThreadQueue& main_thread) : m_answers(main_thread) {}

    void activate() override;
    bool is_signed_in() const override { return signed_in; }
    // A succeeding sign-in signs the player in before it answers true.
    void sign_in(Done done) override;
    void load_achievements(std::function<void(const std::vector<Achievement>&)> done) override;
    void unlock_achievement(const std::string& id, Done done = {}) override;
    void report_score(const std::string& leaderboard_id, int64_t score, Done done = {}) override;
    void show_achievements_screen() override;
    void show_leaderboard_screen(const std::string& leaderboard_id) override;
    std::optional<ScreenRequest> take_screen_request() override { return std::exchange(m_screen, std::nullopt); }
    void open_snapshot(const std::string& name, ConflictResolver resolve,
                       std::function<void(bool ok, const Snapshot& snapshot)> done) override;
    void read_snapshot(const Snapshot& snapshot,
                       std::function<void(bool ok, const std::optional<Bytes>& data)> done) override;
    void commit_snapshot(const Snapshot& snapshot, const Bytes& data, Done done = {}) override;

    bool signed_in = false;
    FakeAnswer sign_in_answer = FakeAnswer::Succeed;
    FakeAnswer achievements_answer = FakeAnswer::Succeed;
    FakeAnswer unlock_answer = FakeAnswer::Succeed;
    FakeAnswer score_answer = FakeAnswer::Succeed;
    FakeAnswer open_answer = FakeAnswer::Succeed;
    FakeAnswer read_answer = FakeAnswer::Succeed;
    FakeAnswer commit_answer = FakeAnswer::Succeed;
    bool read_gives_no_data = false;  // a successful read answers "no data"

    std::vector<Achievement> achievement_list;
    std::map<std::string, int64_t> scores;  // every reported score, the last one per board
    std::map<std::string, SnapshotState> snapshots;
    std::vector<std::string> calls;  // "sign_in", "unlock ID", "score ID 1200", "open NAME", ...

    ScriptedAnswers& answers() { return m_answers; }

private:
    ScriptedAnswers m_answers;
    std::optional<ScreenRequest> m_screen;
};

}  // namespace platform

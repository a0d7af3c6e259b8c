/*
 * Logs each call at once, then hands most of them to m_answers as a callback that gets the
 * scripted result and does the work. State is thus examined when the answer is delivered: an
 * unlock held back until after a sign-in can still succeed. The callbacks capture this, so the
 * object must exist when they run. The two screen calls bypass the answers and overwrite one
 * pending request.
 */
#include "platform/fake_game_services.h"

#include <algorithm>

namespace platform {

void FakeGameServices::activate() { calls.push_back("activate"); }

void FakeGameServices::sign_in(Done done) {
    calls.push_back("sign_in");
    m_answers.deliver(sign_in_answer, [this, done = std::move(done)](bool ok) {
        if (ok) signed_in = true;
        if (done) done(ok);
    });
}

void FakeGameServices::load_achievements(std::function<void(const std::vector<Achievement>&)> done) {
    calls.push_back("load_achievements");
    m_answers.deliver(achievements_answer, [this, done = std::move(done)](bool ok) {
        // Failure and being signed out both give an empty list, the same as having no
        // achievements.
        if (done) done(ok && signed_in ? achievement_list : std::vector<Achievement>{});
    });
}

void FakeGameServices::unlock_achievement(const std::string& id, Done done) {
    calls.push_back("unlock " + id);
    m_answers.deliver(unlock_answer, [this, id, done = std::move(done)](bool ok) {
        // Searched at delivery because a test may change the list while the answer is held, which
        // could invalidate an earlier iterator. An unknown id answers false.
        auto it = std::find_if(achievement_list.begin(), achievement_list.end(), [&](auto& a) { return a.id == id; });
        ok = ok && signed_in && it != achievement_list.end();
        if (ok) it->unlocked = true;
        if (done) done(ok);
    });
}

void FakeGameServices::report_score(const std::string& leaderboard_id, int64_t score, Done done) {
    calls.push_back("score " + leaderboard_id + " " + std::to_string(score));
    m_answers.deliver(score_answer, [this, leaderboard_id, score, done = std::move(done)](bool ok) {
        ok = ok && signed_in;
        // The last score wins, not the best: 1200 followed by 900 leaves 900.
        if (ok) scores[leaderboard_id] = score;
        if (done) done(ok);
    });
}

void FakeGameServices::show_achievements_screen() {
    calls.push_back("show_achievements");
    m_screen = ScreenRequest{ScreenRequest::Kind::Achievements, {}};
}

void FakeGameServices::show_leaderboard_screen(const std::string& leaderboard_id) {
    calls.push_back("show_leaderboard " + leaderboard_id);
    m_screen = ScreenRequest{ScreenRequest::Kind::Leaderboard, leaderboard_id};
}

void FakeGameServices::open_snapshot(const std::string& name, ConflictResolver resolve,
                                     std::function<void(bool ok, const Snapshot& snapshot)> done) {
    calls.push_back("open " + name);
    m_answers.deliver(open_answer, [this, name, resolve = std::move(resolve), done = std::move(done)](bool ok) {
        // Creates an empty entry for a new name, even when the open then fails.
        SnapshotState& state = snapshots[name];
        // The resolver is passed on only if the answer succeeds and the player is signed in. The
        // revision handed out below is read after this step.
        ok = ok && signed_in && state.resolve_conflict(resolve);
        if (done) done(ok, Snapshot{name, state.revision});
    });
}

void FakeGameServices::read_snapshot(const Snapshot& snapshot,
                                     std::function<void(bool ok, const std::optional<Bytes>& data)> done) {
    calls.push_back("read " + snapshot.name);
    m_answers.deliver(read_answer, [this, snapshot, done = std::move(done)](bool ok) {
        std::optional<Bytes> data;
        auto it = snapshots.find(snapshot.name);
        // Sign-in is not checked here; a name without an entry fails.
        ok = ok && it != snapshots.end();
        // With the flag set, ok stays true while data is empty, so callers must check both.
        if (ok && !read_gives_no_data) data = it->second.data;
        if (done) done(ok, data);
    });
}

void FakeGameServices::commit_snapshot(const Snapshot& snapshot, const Bytes& data, Done done) {
    calls.push_back("commit " + snapshot.name);
    m_answers.deliver(commit_answer, [this, snapshot, data, done = std::move(done)](bool ok) {
        ok = ok && signed_in;
        // Passes the revision the caller opened, not the current one, so that a stale commit can
        // be recognised. The answer below does not reflect what commit() made of it.
        if (ok) snapshots[snapshot.name].commit(snapshot.revision, data);
        if (done) done(ok);
    });
}

}  // namespace platform

// A first-hospital level run headless by the bot, from a fresh data folder: the level's rooms
// bought and its counters in place as the upgrade screen leaves them by then, no tutorial, the
// level scene loaded with the level's number, then the bot's taps before every frame of 1/60 s.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "app/auto_player.h"
#include "app/headless_session.h"
#include "engine/object.h"
#include "engine/world.h"
#include "shell/home_script.h"
#include "visits/hospital_way_holder.h"

namespace first_hospital {

constexpr double STEP = 1.0 / 60.0;

class LevelRun {
public:
    enum class Upgrades { None, All };

    // `upgrades`: none, as a new player has, or every item of the upgrade screen at its top level
    // (rooms, counters, the cart, the carpet, the entry floor and the sofas).
    LevelRun(int level, uint64_t seed, app::AutoPlayer::Policy policy, Upgrades upgrades = Upgrades::None)
        : m_data_dir(std::filesystem::temp_directory_path() /
                     ("wardshift-first-hospital-" + std::to_string(::getpid()) + "-" + std::to_string(level))),
          m_session(std::make_unique<app::HeadlessSession>(m_data_dir, seed)) {
        for (const auto& line : app::first_hospital_level_prefs(level)) execute(line);
        if (upgrades == Upgrades::All) {
            // Rooms by their place in the upgrade list (1 to 7); glucose, injections and the
            // medicine store have a fourth level.
            for (int n = 1; n <= 7; ++n) execute("pref set Hospitalroom" + std::to_string(n) + "_upgrade int 3");
            for (int n = 1; n <= 5; ++n)
                execute("pref set HospitalFood" + std::to_string(n) + "_upgrade int " + (n <= 3 ? "4" : "3"));
            for (const char* item : {"player", "carpet", "entry_floor", "sofa"})
                execute(std::string("pref set Hospital") + item + "_upgrade int 3");
        }
        game::home_script::mode1_level_no = level;
        execute("load lunvek_gameplay");
        execute("frames 1");
        m_bot = std::make_unique<app::AutoPlayer>(world(), policy);
    }

    ~LevelRun() {
        m_bot.reset();
        m_session.reset();
        std::error_code ec;
        std::filesystem::remove_all(m_data_dir, ec);
    }

    // The bot plays until the level's result shows, for at most `limit` seconds of game time;
    // true when the result shows.
    bool play(double limit) {
        for (long i = 0, n = std::lround(limit / STEP); i < n && !m_bot->level_over(); ++i) {
            m_bot->step();
            m_session->host().frame(STEP);
        }
        return m_bot->level_over();
    }
    // Frames without taps.
    void run(double seconds) {
        for (long i = 0, n = std::lround(seconds / STEP); i < n; ++i) m_session->host().frame(STEP);
    }

    engine::World& world() { return m_session->world(); }
    const app::AutoPlayer& bot() const { return *m_bot; }
    int stars() { return app::AutoPlayer::stars(world()); }

    // Patients and companions still in the building, leaving or not.
    int people_inside() {
        int n = 0;
        for (auto* h : world().find_components<game::Hospital_wayHolder>())
            if (h->object().active_in_hierarchy()) ++n;
        return n;
    }

    // What the driver said (errors of its set-up lines).
    std::string output() const { return m_session->output(); }

private:
    void execute(const std::string& line) {
        const std::string error = m_session->execute(line);
        if (!error.empty()) ADD_FAILURE() << line << ": " << error;
    }

    std::filesystem::path m_data_dir;
    std::unique_ptr<app::HeadlessSession> m_session;
    std::unique_ptr<app::AutoPlayer> m_bot;
};

}  // namespace first_hospital

// A long session's memory: one run of the game plays many second-hospital levels in a row (the
// home screen's map, the upgrade screen's Play, the driver's bot until the result, then home) and
// prints the heap in use and the resident size after each level, and the peak of each quarter
// of the run. A session that keeps something per level shows as a last quarter above the second.
//
//   ./build/bench/wardshift_soak [LEVELS] [SEED]      (200 levels and seed 1 by default)
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/headless_session.h"

namespace {

// Levels without a tutorial step of their own, opened by the map's first screen.
constexpr int LEVELS[] = {2, 3, 4, 7, 8, 9, 10};

struct Sample {
    double heap_mb;
    double rss_mb;
};

Sample sample() {
    struct mallinfo2 info = mallinfo2();
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return {static_cast<double>(info.uordblks) / 1e6, static_cast<double>(resident) * 4096 / 1e6};
}

}  // namespace

int main(int argc, char** argv) {
    const int levels = argc > 1 ? std::atoi(argv[1]) : 200;
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 1;
    if (levels < 4) {
        std::fprintf(stderr, "wardshift_soak: at least 4 levels\n");
        return 2;
    }
    app::HeadlessSession session(std::filesystem::temp_directory_path() / "wardshift_soak", seed);
    std::vector<std::string> start = app::returning_player_prefs();
    start.insert(start.end(), {"boot", "run 1.5", "expect scene home"});
    std::string error = session.execute_all(start);
    if (!error.empty()) {
        std::fprintf(stderr, "wardshift_soak: %s\n", error.c_str());
        return 1;
    }
    std::vector<Sample> samples;
    for (int i = 0; i < levels; ++i) {
        const int level = LEVELS[i % std::size(LEVELS)];
        error = session.execute_all({
            "frames 1", "tap UI Root/map_btn",
            "tap UI Root/Level_prompt_mode1/mode1_panel/screen1/" + std::to_string(level), "run 1.6",
            "expect scene Hospital_Mode2_Store", "tap UI Root/briefing/Panel/close", "run 0.5",
            "tap UI Root/base_ui/start_btn", "run 0.7", "expect scene hospital2_gameplay",
        });
        // The driver's own bot plays, as a script's `autoplay` does, so that what the driver keeps
        // between levels counts too.
        if (error.empty()) error = session.execute_all({"autoplay 600", "expect result", "run 2", "load home", "run 1.5",
                                                          "expect scene home"});
        session.clear_output();
        if (!error.empty()) {
            std::fprintf(stderr, "wardshift_soak: level %d of the run: %s\n", i + 1, error.c_str());
            return 1;
        }
        samples.push_back(sample());
        std::printf("level %3d (%2d): heap %.2f MB, resident %.2f MB\n", i + 1, level, samples.back().heap_mb,
                    samples.back().rss_mb);
        std::fflush(stdout);
    }
    const size_t quarter = samples.size() / 4;
    double peaks[4][2] = {};
    for (size_t q = 0; q < 4; ++q)
        for (size_t i = q * quarter; i < (q == 3 ? samples.size() : (q + 1) * quarter); ++i) {
            peaks[q][0] = std::max(peaks[q][0], samples[i].heap_mb);
            peaks[q][1] = std::max(peaks[q][1], samples[i].rss_mb);
        }
    for (int q = 0; q < 4; ++q) std::printf("quarter %d: peak heap %.2f MB, peak resident %.2f MB\n", q + 1, peaks[q][0], peaks[q][1]);
    const double growth = (peaks[3][1] - peaks[1][1]) / peaks[1][1] * 100;
    std::printf("last quarter against the second: resident %+.2f %%, heap %+.2f %%\n", growth,
                (peaks[3][0] - peaks[1][0]) / peaks[1][0] * 100);
    return 0;
}

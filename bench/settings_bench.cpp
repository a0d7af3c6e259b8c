// The settings commit runs at the end of every frame that changed something, so it has to stay
// well inside a frame: the goal is under 1 ms for a typical handful of changed keys.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/settings_store.h"

namespace {

namespace fs = std::filesystem;

void settings_commit_of_10_changed_keys(benchmark::State& state) {
    std::string pattern = (fs::temp_directory_path() / "wardshift-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    fs::path dir = pattern;
    {
        auto store = engine::SettingsStore::open(dir / "prefs.db");
        // A realistic file: a few hundred keys of which a frame changes ten.
        for (int i = 0; i < 300; ++i) store->set_int("Hospital_item_" + std::to_string(i), i);
        if (!store->commit().ok()) state.SkipWithError("setup commit failed");
        int round = 0;
        for (auto _ : state) {
            ++round;
            for (int k = 0; k < 10; ++k) store->set_int("Hospital_item_" + std::to_string(k * 7), round);
            if (!store->commit().ok()) {
                state.SkipWithError("commit failed");
                break;
            }
        }
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace

BENCHMARK(settings_commit_of_10_changed_keys)->Name("a settings commit of 10 changed keys");

// Command-line options of the wardshift program, shared by the window and the headless driver.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/result.h"

namespace app {

struct AppOptions {
    bool headless = false;
    std::string script;                  // --script FILE ("-" is standard input); window too
    std::filesystem::path data_dir;      // --data-dir (default $XDG_DATA_HOME/wardshift)
    bool fresh_data = false;             // --fresh-data: empty the data folder first (tests)
    std::optional<uint64_t> seed;        // --seed
    std::string scene = "engine";        // --scene NAME
    std::filesystem::path config_file;   // --config FILE (default config/settings.json)
    std::filesystem::path root;          // where scenes/, config/ and assets/ are
    std::string screenshot;              // --screenshot FILE: window only, save a frame and quit
    int frames = -1;                     // --frames N: window only, quit after N frames
};

engine::Result<AppOptions> parse_options(const std::vector<std::string>& args);
std::string usage();

// The folder holding scenes/, config/ and assets/: $WARDSHIFT_ROOT; else, for an installed
// program, share/wardshift beside its bin/ folder (installed_root); else the source tree it was
// built from.
std::filesystem::path default_root();
// share/wardshift beside the bin/ folder of `program` when it holds the scenes, else empty.
std::filesystem::path installed_root(const std::filesystem::path& program);
std::filesystem::path default_data_dir();

}  // namespace app

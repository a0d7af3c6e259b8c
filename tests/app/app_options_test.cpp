// Where the program takes its scenes, settings and assets from: an installed program from
// share/wardshift beside its bin/ folder, wherever the prefix lies; anything else falls back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "app/app_options.h"

namespace {

namespace fs = std::filesystem;

// Gives each test a folder path of its own under the system's temporary folder. The process id in
// the name keeps test processes that run side by side apart.
class InstalledRoot : public ::testing::Test {
protected:
    void SetUp() override {
        base = fs::temp_directory_path() / ("wardshift-root-test-" + std::to_string(::getpid()));
        // Clears what an earlier run with the same process id may have left.
        fs::remove_all(base);
    }
    void TearDown() override { fs::remove_all(base); }
    void make_file(const fs::path& p) {
        fs::create_directories(p.parent_path());
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a caller looks for it.
        std::ofstream(p) << "{}";
    }
    fs::path base;
};

TEST_F(InstalledRoot, IsShareWardshiftBesideBinWhenItHoldsTheScenes) {
    struct Case { const char* name; const char* scenes_file; const char* program; const char* root; };
    const Case cases[] = {
        {"an installed prefix", "usr/share/wardshift/scenes/engine.json", "usr/bin/wardshift", "usr/share/wardshift"},
        {"a prefix moved elsewhere", "opt/game/share/wardshift/scenes/engine.json", "opt/game/bin/wardshift",
         "opt/game/share/wardshift"},
        {"a build tree, no data beside it", "build/app/other.json", "build/app/wardshift", ""},
        {"a data folder without its boot scene", "usr/share/wardshift/scenes/home.json", "usr/bin/wardshift", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first and last cases share usr/bin/wardshift. Were the first case's engine.json
        // still there, the last would find a root instead of none.
        fs::remove_all(base);
        make_file(base / c.scenes_file);
        // An empty root stands for "not installed" and must become an empty path; base joined with
        // "" would not be empty.
        fs::path expected = *c.root ? base / c.root : fs::path();
        EXPECT_EQ(app::installed_root(base / c.program), expected);
    }
}

TEST_F(InstalledRoot, TheEnvironmentStillWinsForDevelopment) {
    const char* was = std::getenv("WARDSHIFT_ROOT");
    // Copied because setenv may invalidate the pointer that getenv returned.
    const std::string before = was ? was : "";
    ::setenv("WARDSHIFT_ROOT", base.c_str(), 1);
    // The folder does not exist at this point, so the variable's value is taken as it is, with no
    // check for scenes.
    EXPECT_EQ(app::default_root(), base);
    auto options = app::parse_options({});
    ASSERT_TRUE(options.ok());
    EXPECT_EQ(options->config_file, base / "config/settings.json");
    ::unsetenv("WARDSHIFT_ROOT");
    // The test program is no installed one: the source tree it was built from.
    EXPECT_EQ(app::default_root(), fs::path(WARDSHIFT_SOURCE_DIR));
    if (!before.empty()) ::setenv("WARDSHIFT_ROOT", before.c_str(), 1);
}

}  // namespace

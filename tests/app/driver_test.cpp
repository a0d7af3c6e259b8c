// The headless driver: a failing expect or a malformed line stops the script with a message that
// names the line and says what was expected and what was found.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include <unistd.h>

#include "app/driver.h"
#include "app/game_host.h"

namespace {

namespace fs = std::filesystem;

// What a script left behind: the driver's exit status, 0 when it passed and 1 when a line failed,
// and the text it printed.
struct DriverRun {
    int status = 0;
    std::string output;
};

// Runs a script in a new headless host and hands back its result. The text reaches the driver
// through a string stream, and the name "script" given to run() is what the messages put before
// the line number, as in "script:3:".
DriverRun run_script(const std::string& script) {
    // A data folder of this test process's own: the tests run side by side, and --fresh-data
    // empties the folder it is given.
    const fs::path dir = fs::temp_directory_path() / ("wardshift-driver-test-" + std::to_string(::getpid()));
    DriverRun r;
    {
        // Goes through the real option parser, so the host is set up as it would be from a command
        // line.
        auto options = app::parse_options({"--headless", "--script", "-", "--data-dir", dir.string(), "--fresh-data"});
        EXPECT_TRUE(options.ok());
        app::GameHost host(*options);
        std::ostringstream out;
        app::Driver driver(host, out);
        std::istringstream in(script);
        r.status = driver.run(in, "script");
        r.output = out.str();
    }
    // Comes after the inner block, so the host is already destroyed and no longer uses the folder
    // when it is deleted.
    fs::remove_all(dir);
    return r;
}

TEST(Driver, PassingScriptEndsWithItsCount) {
    auto r = run_script("load test_driver\nexpect scene test_driver\ntap button\nexpect tapped button\n");
    EXPECT_EQ(r.status, 0) << r.output;
    // Only the expect lines are counted: the script has four lines, and two of them are
    // expectations.
    EXPECT_NE(r.output.find("2 passed, 0 failed"), std::string::npos) << r.output;
}

TEST(Driver, FailuresNameTheLineAndWhatWasFound) {
    struct Case {
        std::string script;
        std::string line_tag;
        std::string says;
    } cases[] = {
        {"load test_driver\n# comment\nexpect scene home\n", "script:3:", "found \"test_driver\""},
        {"load test_driver\npref set coins int 7\nexpect pref coins = 8\n", "script:3:", "found 7"},
        {"load test_driver\nfly away\n", "script:2:", "unknown command \"fly\""},
        {"load test_driver\nframes lots\n", "script:2:", "needs a number"},
        {"load test_driver\ntap nowhere\n", "script:2:", "no active object at \"nowhere\""},
        {"load no_such_scene\n", "script:1:", "no scene file"},
        {"load ../config/settings\n", "script:1:", "scene \"../config/settings\" refused"},
        {"load test_driver\nexpect field button BoxCollider2D.size = [1, 1, 1]\n", "script:2:", "found [2.0,1.0,1.0]"},
        {"load test_driver\nexpect active button/hidden_child\n", "script:2:", "found it inactive"},
        {"load test_driver\nexpect played a then b\n", "script:2:", "expected \"a\" to have played in \"a then b\"; played: nothing"},
        {"load test_driver\ntype hello\n", "script:2:", "no text field has the keyboard"},
        {"load test_driver\nkey backspace\n", "script:2:", "no text field has the keyboard"},
        {"load test_driver\nkey enter\n", "script:2:", "no text field has the keyboard"},
        {"load test_driver\nkey up\n", "script:2:", "key takes back, backspace or enter"},
    };
    for (const auto& c : cases) {
        auto r = run_script(c.script);
        // A malformed line gives the same status as a failed expectation; only the message tells
        // them apart.
        EXPECT_EQ(r.status, 1) << c.script;
        EXPECT_NE(r.output.find(c.line_tag), std::string::npos) << c.script << "\n" << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.script << "\n" << r.output;
    }
}

// The values sit just past a limit or far beyond it. For example 2147483648 is one more than a
// 32-bit int holds, and 4294967296 is 2 to the power 32, which would wrap to 0 and look like a
// valid argument.
TEST(Driver, NumbersOutOfRangeFailNamingTheLineInsteadOfWrapping) {
    struct Case {
        std::string line;
        std::string says;
    } cases[] = {
        {"frames 1e12", "frames needs a number, whole and from 0 to 10000000, not 1e12"},
        {"frames 2147483648", "frames needs a number, whole and from 0 to 10000000, not 2147483648"},
        {"frames 2.5", "whole and from 0 to 10000000, not 2.5"},
        {"frames -1", "not -1"},
        {"run 1e300", "run needs a number, from 0 to"},
        {"step 1e9", "step needs a number, from 0 to 86400, not 1e9"},
        {"timescale 1e40", "timescale needs a number, from 0 to 1000, not 1e40"},
        {"autoplay 1e15", "autoplay needs a number, from 0 to"},
        {"clock +1e300", "clock needs a number, from 0 to 3153600000, not 1e300"},
        {"pref set k int 1e300", "int VALUE needs a whole number that an int holds, not 1e300"},
        {"pref set k int 2147483648", "not 2147483648"},
        {"pref set k int 1.5", "not 1.5"},
        {"pref set k float 1e300", "float VALUE needs a finite number that a float holds, not 1e300"},
        {"call button OnClick int:4294967296", "not int:4294967296"},
        {"call button OnClick float:1e39", "not float:1e39"},
    };
    for (const auto& c : cases) {
        // The line under test is always the third. The preference is set to 5 before it and
        // expected to be 5 after it, so a refused line is the only thing that should fail the
        // script.
        auto r = run_script("load test_driver\npref set k int 5\n" + c.line + "\nexpect pref k = 5\n");
        EXPECT_EQ(r.status, 1) << c.line;
        EXPECT_NE(r.output.find("script:3: " + c.line), std::string::npos) << c.line << "\n" << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.line << "\n" << r.output;
    }
    // The largest values in range still pass.
    auto r = run_script("load test_driver\npref set k int 2147483647\nexpect pref k = 2147483647\n"
                        "pref set k int -2147483648\nexpect pref k = -2147483648\nframes 0\ntimescale 1000\n");
    // The script holds both ends of the int range, zero frames and the top timescale, so the
    // limits themselves count as in range.
    EXPECT_EQ(r.status, 0) << r.output;
}

TEST(Driver, BadOptionsAreRefusedWithAReason) {
    // Headless mode needs more than its own flag; run_script shows a set of options that is
    // accepted.
    EXPECT_FALSE(app::parse_options({"--headless"}).ok());
    EXPECT_FALSE(app::parse_options({"--seed", "x"}).ok());
    auto r = app::parse_options({"--frobnicate"});
    // Stops here if the option was accepted, since the next line reads the error. The message has
    // to repeat the unknown option so the user can see which one was refused.
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.error().find("--frobnicate"), std::string::npos);
}

}  // namespace

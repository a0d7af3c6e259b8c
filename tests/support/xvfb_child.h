// Tests that need a display run a copy of their own test program as a child under xvfb-run
// (a virtual X server): the test checks an environment variable to know which side it is on.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace wardshift_test {

// Runs the current test again in a child under xvfb-run with `env`=`value`; returns its exit
// status (0 when the child's test passed). The child's audio goes to SDL's dummy driver.
// Each caller gives its own first display number, so tests run side by side by CTest do not
// race for the same free display.
inline int run_current_test_under_xvfb(const char* env, const std::string& value, int first_display, int width = 1280,
                                       int height = 720) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string filter = std::string("--gtest_filter=") + info->test_suite_name() + "." + info->name();
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    pid_t pid = fork();
    if (pid == 0) {
        setenv(env, value.c_str(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The system's GL and X libraries keep some allocations until the process ends; a
        // sanitizer build must not count those as the window's leaks.
        const char* asan = std::getenv("ASAN_OPTIONS");
        std::string options = asan && *asan ? std::string(asan) + ":detect_leaks=0" : "detect_leaks=0";
        setenv("ASAN_OPTIONS", options.c_str(), 1);
        std::string screen = "-screen 0 " + std::to_string(width) + "x" + std::to_string(height) + "x24";
        std::vector<std::string> args = {"xvfb-run", "-a", "-n", std::to_string(first_display), "-s", screen, self, filter};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execvp("xvfb-run", argv.data());
        _exit(127);  // no xvfb-run: .ci/install puts it there
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace wardshift_test

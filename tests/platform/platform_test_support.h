// Helpers shared by the platform tests: a fresh temporary folder per test, pumping the
// main-thread queue until an answer from a real peer has arrived, and starting helper programs
// (openssl, the SMTP peer) without a shell.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "platform/main_thread_queue.h"

namespace platform_test {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

// Runs the queue's tasks until `done` holds or `limit` has passed; true when it holds. The
// limit only bounds a broken run: passing tests end as soon as the answer is in.
bool pump_until(platform::MainThreadQueue& queue, const std::function<bool()>& done,
                std::chrono::milliseconds limit = std::chrono::seconds(20));

void write_text(const std::filesystem::path& path, const std::string& text);
std::string read_text(const std::filesystem::path& path);

// Runs a program to its end; returns its exit status (-1 when it could not start).
int run_program(const std::vector<std::string>& argv);

// A program running beside the test, its standard output readable line by line; stopped (by its
// own pid) when this goes.
class ChildProcess {
public:
    explicit ChildProcess(const std::vector<std::string>& argv);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return m_pid > 0; }
    // The next line of its output, or "" when it ended or `limit` passed first.
    std::string read_line(std::chrono::milliseconds limit = std::chrono::seconds(20));

private:
    pid_t m_pid = -1;
    int m_out = -1;
    std::string m_buffer;
};

}  // namespace platform_test

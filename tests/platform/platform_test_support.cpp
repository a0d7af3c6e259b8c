/*
 * Gives the platform tests their temporary folders, text files, queue pumping and helper programs.
 * Programs are started with posix_spawnp from an argument list, either run to their end or kept
 * beside the test with their output read through a pipe. A ChildProcess owns its pid and the
 * pipe's read end, and its destructor gives both back.
 */
#include "platform_test_support.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace platform_test {
namespace {

// The pointers lead into the strings of args, so args must outlive the result and stay unchanged.
// The null entry ends the list for posix_spawnp.
std::vector<char*> c_args(std::vector<std::string>& args) {
    std::vector<char*> out;
    for (auto& a : args) out.push_back(a.data());
    out.push_back(nullptr);
    return out;
}

}  // namespace

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "wardshift-platform-XXXXXX").string();
    // mkdtemp replaces the X's in the string itself, so pattern holds the real name afterwards.
    if (!mkdtemp(pattern.data())) std::abort();
    m_path = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

bool pump_until(platform::MainThreadQueue& queue, const std::function<bool()>& done, std::chrono::milliseconds limit) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        // The short wait lets done() be asked again even when no task arrives.
        queue.wait_for_pending(std::chrono::milliseconds(50));
        queue.run_pending();
    }
    return true;
}

void write_text(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so a program started next can read
    // the whole text.
    std::ofstream(path, std::ios::binary) << text;
}

std::string read_text(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int run_program(const std::vector<std::string>& argv) {
    auto args = argv;
    auto c = c_args(args);
    pid_t pid = 0;
    if (posix_spawnp(&pid, c[0], nullptr, nullptr, c.data(), environ) != 0) return -1;
    int status = 0;
    // A signal can interrupt the wait, which is then simply repeated.
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

ChildProcess::ChildProcess(const std::vector<std::string>& argv) {
    int fds[2];
    if (pipe(fds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    auto args = argv;
    auto c = c_args(args);
    pid_t pid = 0;
    int error = posix_spawnp(&pid, c[0], &actions, nullptr, c.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // Without closing the parent's write end, read() would never report the end of the output
    // after the child exits.
    close(fds[1]);
    if (error != 0) {
        close(fds[0]);
        return;
    }
    m_pid = pid;
    m_out = fds[0];
}

ChildProcess::~ChildProcess() {
    if (m_out >= 0) close(m_out);
    // This also keeps kill() from getting -1, which would signal every process the user may
    // signal.
    if (m_pid <= 0) return;
    kill(m_pid, SIGTERM);
    waitpid(m_pid, nullptr, 0);
}

std::string ChildProcess::read_line(std::chrono::milliseconds limit) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        // Looking in the buffer before the clock returns a line that is already read even after
        // the limit. From "8025\nready" it returns "8025" and keeps "ready" for the next call.
        if (auto end = m_buffer.find('\n'); end != std::string::npos) {
            std::string line = m_buffer.substr(0, end);
            m_buffer.erase(0, end + 1);
            return line;
        }
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (m_out < 0 || left.count() <= 0) return {};
        pollfd p{m_out, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
        char chunk[256];
        ssize_t n = read(m_out, chunk, sizeof chunk);
        if (n <= 0) return {};
        m_buffer.append(chunk, static_cast<size_t>(n));
    }
}

}  // namespace platform_test

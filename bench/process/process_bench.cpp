// Whole runs of the game's own program, each a new process, as a player starts and quits it.
//
//   ./build/bench/wardshift_process_bench boot [RUNS]   (200 by default)
//   ./build/bench/wardshift_process_bench exit [RUNS]   (500 by default)
//   add --window to run the window program on a script, with SDL's dummy video and audio
//   drivers, instead of the headless driver
//
// Both start from a returning player's data folder, made once by a first run (the privacy
// notice accepted, the tutorials seen, levels open) and kept from run to run, with the shipped
// settings file, so each run's services start as they do for a player. Each run boots, plays up
// to the home screen (its loading bar takes 1.4 s of game time), prints a line and quits. Its
// standard output and error are a terminal of the benchmark's own, so each line reaches the
// benchmark as it is written.
//
// boot: the real time of a run from its start to its end, against an empty C++ program and
// /bin/true run the same way in turn; prints the medians and the game's excess over each, and
// the processor time of the game and of the empty program (which waits on the disk leave out).
// exit: the time from the run's last output line to its end, as a player sees a quit take;
// prints the distribution and the runs over 1 s.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/headless_session.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

struct RunResult {
    int status = -1;
    double total_ms = 0;      // start to end
    double after_last_ms = 0; // last output line to end
    double cpu_ms = 0;        // the program's own processor time, user and system
    std::string output;
};

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Runs `argv` with its output on a terminal of ours; the program's end is taken from a process
// file descriptor, so it is exact whether or not the output has all been read by then.
std::optional<RunResult> run(const std::vector<std::string>& argv, const std::vector<std::string>& extra_env) {
    int master = -1, slave = -1;
    if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, slave, 1);
    posix_spawn_file_actions_adddup2(&actions, slave, 2);
    posix_spawn_file_actions_addclose(&actions, master);
    posix_spawn_file_actions_addclose(&actions, slave);
    std::vector<char*> args;
    for (auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    std::vector<std::string> env_text(extra_env);
    for (char** e = environ; *e; ++e) env_text.emplace_back(*e);
    std::vector<char*> env;
    for (auto& e : env_text) env.push_back(e.data());
    env.push_back(nullptr);

    RunResult result;
    pid_t pid = 0;
    const auto start = Clock::now();
    const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    close(slave);
    if (spawned != 0) {
        close(master);
        return std::nullopt;
    }
    const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    auto last_line = start;
    std::optional<Clock::time_point> end;
    bool output_open = true;
    char buffer[4096];
    auto read_some = [&] {
        const ssize_t n = read(master, buffer, sizeof buffer);
        if (n <= 0) output_open = false;  // the program and its children have let the terminal go
        else result.output.append(buffer, static_cast<size_t>(n));
        return n > 0 && std::memchr(buffer, '\n', static_cast<size_t>(n));
    };
    while (!end) {
        pollfd fds[2] = {{output_open ? master : -1, POLLIN, 0}, {pidfd, POLLIN, 0}};
        if (poll(fds, 2, -1) < 0) break;
        const auto now = Clock::now();
        if (fds[0].revents && read_some()) last_line = now;
        if (fds[1].revents) end = now;
    }
    // What is still on the terminal once the program has ended.
    for (pollfd rest{master, POLLIN, 0}; output_open && poll(&rest, 1, 0) > 0;) read_some();
    rusage usage{};
    wait4(pid, &result.status, 0, &usage);
    result.cpu_ms = (static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                     static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3);
    close(pidfd);
    close(master);
    result.total_ms = ms(*end - start);
    result.after_last_ms = ms(*end - last_line);
    return result;
}

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const size_t i = std::min(values.size() - 1, static_cast<size_t>(p * static_cast<double>(values.size() - 1) + 0.5));
    return values[i];
}

fs::path beside_program(const char* argv0, const fs::path& relative) {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) self = fs::absolute(argv0);
    return self.parent_path() / relative;
}

bool write_file(const fs::path& file, const std::string& text) {
    std::ofstream out(file);
    out << text;
    return static_cast<bool>(out);
}

int fail(const std::string& text) {
    std::fprintf(stderr, "wardshift_process_bench: %s\n", text.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const bool window = std::erase(args, "--window") > 0;
    if (args.empty() || (args[0] != "boot" && args[0] != "exit")) {
        std::fprintf(stderr, "usage: wardshift_process_bench boot|exit [RUNS] [--window]\n");
        return 2;
    }
    const bool boot = args[0] == "boot";
    const int runs = args.size() > 1 ? std::atoi(args[1].c_str()) : (boot ? 200 : 500);
    if (runs < 1) return fail("at least one run");

    const fs::path game = beside_program(argv[0], "../app/wardshift");
    const fs::path empty = beside_program(argv[0], "wardshift_empty_process");
    if (!fs::exists(game)) return fail("no game program at " + game.string());
    const fs::path folder = fs::temp_directory_path() / ("wardshift_process_bench-" + std::to_string(getpid()));
    const fs::path data = folder / "data";
    fs::create_directories(folder);

    // The returning player: the same settings lines as the level benchmarks start from, up to home.
    std::string setup;
    for (const auto& line : app::returning_player_prefs()) setup += line + "\n";
    setup += "boot\nrun 1.5\nexpect scene home\n";
    const std::string script = "boot\nrun 1.5\nexpect scene home\necho quit\n";
    if (!write_file(folder / "setup.txt", setup) || !write_file(folder / "run.txt", script))
        return fail("cannot write in " + folder.string());

    auto game_args = [&](const char* script_file) {
        std::vector<std::string> a{game.string()};
        if (!window) a.push_back("--headless");
        for (const std::string& s : {std::string("--data-dir"), data.string(), std::string("--script"),
                                     (folder / script_file).string()})
            a.push_back(s);
        return a;
    };
    const std::vector<std::string> env =
        window ? std::vector<std::string>{"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"} : std::vector<std::string>{};
    auto checked_game_run = [&](const char* script_file) -> std::optional<RunResult> {
        auto r = run(game_args(script_file), env);
        if (!r || !WIFEXITED(r->status) || WEXITSTATUS(r->status) != 0) {
            std::fprintf(stderr, "wardshift_process_bench: a run failed:\n%s\n", r ? r->output.c_str() : "(not started)");
            return std::nullopt;
        }
        return r;
    };
    if (!checked_game_run("setup.txt")) return 1;

    std::vector<double> game_ms, empty_ms, true_ms, exit_ms, game_cpu, empty_cpu;
    for (int i = 0; i < runs; ++i) {
        auto r = checked_game_run("run.txt");
        if (!r) return 1;
        game_ms.push_back(r->total_ms);
        game_cpu.push_back(r->cpu_ms);
        exit_ms.push_back(r->after_last_ms);
        if (boot) {
            if (auto e = run({empty.string()}, {})) {
                empty_ms.push_back(e->total_ms);
                empty_cpu.push_back(e->cpu_ms);
            }
            if (auto t = run({"/bin/true"}, {})) true_ms.push_back(t->total_ms);
        }
    }
    std::error_code ec;
    fs::remove_all(folder, ec);

    const char* mode = window ? "window program on a script (SDL dummy drivers)" : "headless";
    if (boot) {
        if (empty_ms.empty() || true_ms.empty()) return fail("the empty processes did not run");
        const double g = percentile(game_ms, 0.5), e = percentile(empty_ms, 0.5), t = percentile(true_ms, 0.5);
        std::printf("boot to the home screen, %s, %d runs (medians):\n", mode, runs);
        std::printf("  game %.2f ms, empty C++ program %.2f ms, /bin/true %.2f ms\n", g, e, t);
        std::printf("  game above the empty C++ program: %.2f ms; above /bin/true: %.2f ms\n", g - e, g - t);
        std::printf("  game runs: 10th percentile %.2f ms, 90th %.2f ms\n", percentile(game_ms, 0.1),
                    percentile(game_ms, 0.9));
        std::printf("  processor time (user and system): game %.2f ms, empty C++ program %.2f ms\n",
                    percentile(game_cpu, 0.5), percentile(empty_cpu, 0.5));
        return 0;
    }
    const long over = std::count_if(exit_ms.begin(), exit_ms.end(), [](double v) { return v > 1000; });
    std::printf("exit after the last line, %s, %d runs:\n", mode, runs);
    std::printf("  median %.2f ms, 90th percentile %.2f ms, 99th %.2f ms, slowest %.2f ms\n", percentile(exit_ms, 0.5),
                percentile(exit_ms, 0.9), percentile(exit_ms, 0.99), percentile(exit_ms, 1.0));
    std::printf("  runs over 1 s: %ld; whole run median %.2f ms, slowest %.2f ms\n", over, percentile(game_ms, 0.5),
                percentile(game_ms, 1.0));
    return over == 0 ? 0 : 1;
}

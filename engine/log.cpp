/*
 * Keeps the log in one process-wide queue behind a mutex that every function here takes, so calls
 * from several threads are serialised.
 */
#include "engine/log.h"

#include <cstdio>
#include <deque>
#include <mutex>

namespace engine {
namespace {
constexpr size_t MAX_LINES = 10000;
std::mutex g_mutex;
std::deque<std::string> g_lines;
bool g_to_stderr = true;
}  // namespace

void log(std::string_view line) {
    std::lock_guard lock(g_mutex);
    // The view need not end in a zero byte, so its length is passed as the precision.
    if (g_to_stderr) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    g_lines.emplace_back(line);
    if (g_lines.size() > MAX_LINES) g_lines.pop_front();
}

std::vector<std::string> log_lines() {
    std::lock_guard lock(g_mutex);
    return {g_lines.begin(), g_lines.end()};
}

void clear_log() {
    std::lock_guard lock(g_mutex);
    g_lines.clear();
}

void set_log_to_stderr(bool on) {
    std::lock_guard lock(g_mutex);
    g_to_stderr = on;
}

}  // namespace engine

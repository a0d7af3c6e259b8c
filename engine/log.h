// The engine's debug log: plain lines, no levels. Lines go to standard error and to a
// bounded in-memory buffer that tests can read and clear.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

void log(std::string_view line);

// The lines logged since the last clear (the newest 10,000 at most).
std::vector<std::string> log_lines();
void clear_log();
// Silence standard error (tests that provoke many log lines); lines are still buffered.
void set_log_to_stderr(bool on);

}  // namespace engine

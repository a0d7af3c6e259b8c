/*
 * Starts the program without waiting for it and keeps its pid until waitpid has collected it.
 */
#include "platform/xdg_url_opener.h"

#include <cstring>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace platform {

engine::Result<void> XdgUrlOpener::open(const std::string& url) {
    reap();
    if (!is_openable_url(url)) return engine::make_error("refused to open \"" + url + "\"");
    std::string program = m_program;
    // argv needs writable characters, which the const url cannot give.
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) return engine::make_error("cannot start " + program + ": " + std::strerror(error));
    m_children.push_back(pid);
    return {};
}

void XdgUrlOpener::reap() {
    // WNOHANG gives 0 while a child still runs, so only running children stay listed.
    std::erase_if(m_children, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace platform

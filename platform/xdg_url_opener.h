// The desktop URL opener: starts xdg-open with the address as its one argument, through
// posix_spawn, so no shell ever reads the address. The started programs are reaped without
// waiting, at the next open and when the opener goes.
#pragma once

#include <sys/types.h>

#include "platform/url_opener.h"

namespace platform {

class XdgUrlOpener : public UrlOpener {
public:
    // `program` is looked up in PATH unless it holds a '/'.
    explicit XdgUrlOpener(std::string program = "xdg-open") : m_program(std::move(program)) {}
    ~XdgUrlOpener() override { reap(); }
    XdgUrlOpener(const XdgUrlOpener&) = delete;
    XdgUrlOpener& operator=(const XdgUrlOpener&) = delete;

    engine::Result<void> open(const std::string& url) override;

private:
    void reap();

    std::string m_program;
    std::vector<pid_t> m_children;
};

}  // namespace platform

// wardshift: the window program, or with --headless the script driver; a --script without
// --headless runs in the window.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "app/app_options.h"
#include "app/driver.h"
#include "app/game_host.h"
#include "app/window_app.h"
#include "engine/log.h"
#include "platform/short_join_thread.h"

namespace {

int run(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto options = app::parse_options(args);
    if (!options) {
        std::cerr << "wardshift: " << options.error() << "\n";
        return 2;
    }
    app::GameHost host(*options);
    if (options->script.empty()) return app::run_window(host);
    std::ifstream file;
    if (options->script != "-") {
        file.open(options->script);
        if (!file) {
            std::cerr << "wardshift: cannot read script " << options->script << "\n";
            return 2;
        }
    }
    std::istream& in = options->script == "-" ? std::cin : file;
    std::string name = options->script == "-" ? "stdin" : options->script;
    if (!options->headless) return app::run_window_script(host, in, name, std::cout);
    app::Driver driver(host, std::cout);
    return driver.run(in, name);
}

}  // namespace

int main(int argc, char** argv) {
    const int code = run(argc, argv);
    // Everything is saved once the host is gone. A network worker let go at quit (a mail still
    // in its TLS exchange, say) may still be inside libcurl or OpenSSL, whose exit-time clean-up
    // must not run under it: end the process here without the exit handlers.
    if (platform::ShortJoinThread::running_unjoined() > 0) {
        std::cout.flush();
        std::cerr.flush();
        std::fflush(nullptr);
        std::_Exit(code);
    }
    return code;
}

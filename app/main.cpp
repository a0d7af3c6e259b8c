// wardshift: the window program, or with --headless the script driver.
#include <fstream>
#include <iostream>

#include "app/app_options.h"
#include "app/driver.h"
#include "app/game_host.h"
#include "app/window_app.h"
#include "engine/log.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto options = app::parse_options(args);
    if (!options) {
        std::cerr << "wardshift: " << options.error() << "\n";
        return 2;
    }
    app::GameHost host(*options);
    if (options->headless) {
        app::Driver driver(host, std::cout);
        if (options->script == "-") return driver.run(std::cin, "stdin");
        std::ifstream in(options->script);
        if (!in) {
            std::cerr << "wardshift: cannot read script " << options->script << "\n";
            return 2;
        }
        return driver.run(in, options->script);
    }
    return app::run_window(host);
}

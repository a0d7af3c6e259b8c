/*
 * Turns the argument list into a filled AppOptions or the first error met. parse_options sets the
 * root first, walks the flags, checks combinations once all are known, then fills the paths left
 * empty, the config path from the root. The folder helpers try their candidates in order and treat
 * an empty environment variable as unset.
 */
#include "app/app_options.h"

#include <cstdlib>

namespace app {

std::filesystem::path installed_root(const std::filesystem::path& program) {
    std::error_code ec;
    std::filesystem::path root = (program.parent_path() / WARDSHIFT_DATA_FROM_BIN).lexically_normal();
    // With the error_code overload, a path that can't be examined counts as not installed instead
    // of throwing.
    return std::filesystem::is_regular_file(root / "scenes" / "engine.json", ec) ? root : std::filesystem::path();
}

std::filesystem::path default_root() {
    if (const char* r = std::getenv("WARDSHIFT_ROOT"); r && *r) return r;
    std::error_code ec;
    // The link names the running binary, so the result doesn't depend on the working directory; if
    // it can't be read, the source tree is used.
    if (auto program = std::filesystem::read_symlink("/proc/self/exe", ec); !ec)
        if (auto installed = installed_root(program); !installed.empty()) return installed;
    return WARDSHIFT_SOURCE_DIR;
}

std::filesystem::path default_data_dir() {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::filesystem::path(x) / "wardshift";
    if (const char* h = std::getenv("HOME"); h && *h) return std::filesystem::path(h) / ".local/share/wardshift";
    return std::filesystem::temp_directory_path() / "wardshift";
}

std::string usage() {
    return "usage: wardshift [--headless] [--script FILE|-] [--data-dir DIR] [--fresh-data] [--seed N]\n"
           "                 [--scene NAME] [--config FILE] [--screenshot FILE.png] [--frames N]\n";
}

engine::Result<AppOptions> parse_options(const std::vector<std::string>& args) {
    AppOptions o;
    o.root = default_root();
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i onto the value so the loop's own step passes it, while `a` still refers to the
        // flag. The next argument is taken whatever it looks like: "--script --seed" makes
        // "--seed" the script.
        auto value = [&](const char* flag) -> engine::Result<std::string> {
            if (i + 1 >= args.size()) return engine::make_error(std::string(flag) + " needs a value");
            return args[++i];
        };
        if (a == "--headless") o.headless = true;
        else if (a == "--fresh-data") o.fresh_data = true;
        else if (a == "--script" || a == "--data-dir" || a == "--seed" || a == "--scene" || a == "--config" ||
                 a == "--screenshot" || a == "--frames") {
            auto v = value(a.c_str());
            if (!v) return engine::make_error(v.error());
            if (a == "--script") o.script = *v;
            else if (a == "--data-dir") o.data_dir = *v;
            else if (a == "--scene") o.scene = *v;
            else if (a == "--config") o.config_file = *v;
            else if (a == "--screenshot") o.screenshot = *v;
            else {
                char* end = nullptr;
                unsigned long long n = std::strtoull(v->c_str(), &end, 10);
                // strtoull stops at the first character it can't use, so "12x" leaves end on 'x'.
                // An empty value leaves end on the terminator and needs its own test.
                if (v->empty() || *end) return engine::make_error(a + " takes a whole number, not \"" + *v + "\"");
                if (a == "--seed") o.seed = n;
                else o.frames = static_cast<int>(n);
            }
        } else {
            return engine::make_error("unknown option \"" + a + "\"\n" + usage());
        }
    }
    if (o.headless && o.script.empty()) return engine::make_error("--headless needs --script FILE (or -)");
    // frames starts at -1, so 0 or more means --frames was given.
    if (!o.script.empty() && (!o.screenshot.empty() || o.frames >= 0))
        return engine::make_error("a script takes its own screenshots and frames (its screenshot and frames commands), not --screenshot or --frames");
    if (o.data_dir.empty()) o.data_dir = default_data_dir();
    if (o.config_file.empty()) o.config_file = o.root / "config/settings.json";
    return o;
}

}  // namespace app

/*
 * Reads and writes whole files, with JSON helpers on top. write_file_atomically() first asks
 * holds() whether there is anything to change, then fills a temporary file beside the target,
 * syncs it, renames it over the target and syncs the folder; that order is what makes the
 * replacement survive a crash. read_json_object() builds on read_file() and turns errors into a
 * log line and an empty result, while write_json() passes write errors back to its caller.
 */
#include "platform/data_file.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/log.h"

namespace platform {
namespace {

// Reads errno, so it has to run before another system call can overwrite the failed one's code.
std::string errno_text(const std::string& what, const std::filesystem::path& path) {
    return what + " " + path.string() + ": " + std::strerror(errno);
}

// write() may take only part of the data: if 4 of 10 bytes go out, the next round offers the
// remaining 6. A call interrupted by a signal is simply repeated.
engine::Result<void> write_all(int fd, std::string_view content) {
    while (!content.empty()) {
        ssize_t n = ::write(fd, content.data(), content.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return engine::make_error(std::strerror(errno));
        }
        content.remove_prefix(static_cast<size_t>(n));
    }
    return {};
}

// The rename is durable only once the folder entry itself reaches the disk.
void sync_folder(const std::filesystem::path& folder) {
    // An empty folder means the path had no parent part, so the file lies in the current
    // directory. Failure here is not reported, since the rename has already taken place.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// True when `path` is a file holding exactly `content` (so replacing it would change nothing).
bool holds(const std::filesystem::path& path, std::string_view content) {
    struct stat st {};
    // Comparing sizes first spares reading a file that cannot match.
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || static_cast<size_t>(st.st_size) != content.size())
        return false;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    std::string old(content.size(), '\0');
    size_t done = 0;
    while (done < old.size()) {
        ssize_t n = ::read(fd, old.data() + done, old.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    // One more read must find the end of the file; this catches a file that grew after stat(). A
    // false answer costs no more than a rewrite.
    char more = 0;
    const bool at_end = done == old.size() && ::read(fd, &more, 1) == 0;
    ::close(fd);
    return at_end && old == content;
}

}  // namespace

engine::Result<void> write_file_atomically(const std::filesystem::path& path, std::string_view content) {
    static std::atomic<unsigned> counter{0};
    // A file that already holds the content stays as it is: the game saves the same state on
    // every start, and each replacement waits for the disk three times.
    if (holds(path, content)) return {};
    std::error_code ec;
    auto folder = path.parent_path();
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, ec);
        if (ec) return engine::make_error("cannot create " + folder.string() + ": " + ec.message());
    }
    auto temp = path;
    // The process id and counter keep writers apart: "a.json" in process 1234 becomes
    // "a.json.tmp1234.0", then "a.json.tmp1234.1". Being in the same folder, the file can be
    // renamed without crossing file systems.
    temp += ".tmp" + std::to_string(::getpid()) + "." + std::to_string(counter++);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return engine::make_error(errno_text("cannot create", temp));
    auto written = write_all(fd, content);
    // The data must reach the disk before the rename, or a crash could leave the final name on
    // incomplete content.
    bool synced = written.ok() && ::fsync(fd) == 0;
    std::string sync_error = synced ? "" : errno_text("cannot write", temp);
    ::close(fd);
    if (!written.ok() || !synced) {
        std::filesystem::remove(temp, ec);
        return engine::make_error(written.ok() ? sync_error : "cannot write " + temp.string() + ": " + written.error());
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        // The message is built before remove(), which may change errno.
        auto error = errno_text("cannot replace", path);
        std::filesystem::remove(temp, ec);
        return engine::make_error(error);
    }
    sync_folder(folder);
    return {};
}

engine::Result<std::optional<std::string>> read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) return std::optional<std::string>{};
        return engine::make_error(errno_text("cannot open", path));
    }
    std::ostringstream text;
    // An empty file inserts nothing, which marks `text` as failed but not `in`, so the result is a
    // present, empty string.
    text << in.rdbuf();
    if (in.bad()) return engine::make_error("cannot read " + path.string());
    return std::optional<std::string>{text.str()};
}

std::optional<nlohmann::json> read_json_object(const std::filesystem::path& path, std::string_view what) {
    auto text = read_file(path);
    auto damaged = [&](const std::string& why) {
        engine::log(std::string(what) + ": damaged file " + path.string() + " read as absent (" + why + ")");
        return std::nullopt;
    };
    if (!text) return damaged(text.error());
    if (!text->has_value()) return std::nullopt;
    // With exceptions off, a syntax error, including an empty file, comes back as a discarded
    // value.
    auto value = nlohmann::json::parse(**text, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) return damaged("not JSON");
    if (!value.is_object()) return damaged("not a JSON object");
    return value;
}

engine::Result<void> write_json(const std::filesystem::path& path, const nlohmann::json& value) {
    // nlohmann::json sorts object keys by default, so equal values give equal text and holds() can
    // recognise an unchanged file.
    return write_file_atomically(path, value.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

}  // namespace platform

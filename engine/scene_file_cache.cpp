/*
 * Keeps parsed scene documents in one process-wide state: a list in order of use and a map from
 * normalized path into it, both behind one mutex. A read stamps the file, returns the kept
 * document if the stamps agree, and otherwise parses the file with the lock released and stores
 * the result if it may be kept. Documents are handed out by shared pointer, so one that is dropped
 * here lives on for a load still using it.
 */
#include "engine/scene_file_cache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <algorithm>
#include <iterator>
#include <list>
#include <mutex>
#include <string>
#include <unordered_map>

namespace engine {

namespace {

// What tells a file's content has not changed since it was read.
struct Stamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    bool operator==(const Stamp& o) const {
        return device == o.device && inode == o.inode && size == o.size && modified.tv_sec == o.modified.tv_sec &&
               modified.tv_nsec == o.modified.tv_nsec;
    }
};

struct Kept {
    std::string file;
    Stamp stamp;
    std::shared_ptr<const SceneDoc> parsed;
};

// The mutex must be held for any use of the other members; fit and forget expect it held already.
// Each list entry has one map entry, and bytes is the sum of the entries' stamp sizes.
struct State {
    std::mutex mutex;
    bool enabled = true;
    std::list<Kept> kept;  // the most recently loaded first
    std::unordered_map<std::string, std::list<Kept>::iterator> by_file;
    std::uintmax_t bytes = 0;
    std::uintmax_t max_bytes = SceneFileCache::MAX_BYTES;

    // Drops entries from the back until the new size fits: with a limit of 16, kept sizes of 8 and
    // 6 and 5 more to come, the entry at the back goes.
    void fit(std::uintmax_t more) {
        while (!kept.empty() && bytes + more > max_bytes) forget(std::prev(kept.end()));
    }
    // The iterator comes by value because callers pass the one stored in the map node erased here,
    // and the list node goes last since its file and size are still read.
    void forget(std::list<Kept>::iterator it) {
        bytes -= static_cast<std::uintmax_t>(it->stamp.size);
        by_file.erase(it->file);
        kept.erase(it);
    }
};

// Never destroyed: freeing every kept scene at the process's end would only make quitting slower
// (by a sixth of a boot's processor time for the home screen's scene).
State& state() {
    static State* s = new State;
    return *s;
}

bool stamp_of(const std::filesystem::path& file, Stamp& out) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    out = {st.st_dev, st.st_ino, st.st_size, st.st_mtim};
    return true;
}

// The whole file (one read for a regular file), into a buffer that is not cleared first.
bool read_whole(const std::filesystem::path& file, std::unique_ptr<char[]>& data, size_t& size) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        return false;
    }
    // One byte beyond the file's size lets the last read return 0 without growing the buffer:
    // 10000 bytes get room for 10001.
    size_t room = std::max<size_t>(S_ISREG(st.st_mode) ? static_cast<size_t>(st.st_size) + 1 : 0, 4096);
    data = std::make_unique_for_overwrite<char[]>(room);
    size = 0;
    for (;;) {
        // A read into no room returns 0 and would pass for the end of the file.
        if (size == room) {
            auto larger = std::make_unique_for_overwrite<char[]>(room * 2);
            std::memcpy(larger.get(), data.get(), size);
            data = std::move(larger);
            room *= 2;
        }
        const ssize_t n = ::read(fd, data.get() + size, room - size);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        size += static_cast<size_t>(n);
    }
    ::close(fd);
    return true;
}

}  // namespace

Result<std::shared_ptr<const SceneDoc>> SceneFileCache::read(const std::filesystem::path& file) {
    State& s = state();
    // Only the spelling is normalized: a/./b and a/b share an entry, while a symlink has its own.
    const std::string key = file.lexically_normal().string();
    Stamp stamp;
    const bool stamped = stamp_of(file, stamp);
    {
        std::lock_guard lock(s.mutex);
        auto found = s.by_file.find(key);
        if (found != s.by_file.end()) {
            if (stamped && found->second->stamp == stamp) {
                // Splicing relinks the node, so the iterator in the map stays valid.
                s.kept.splice(s.kept.begin(), s.kept, found->second);
                return found->second->parsed;
            }
            s.forget(found->second);
        }
    }
    // The stamp is taken before the read: a file changed while it is read is read again next time.
    std::unique_ptr<char[]> text;
    size_t text_size = 0;
    if (!read_whole(file, text, text_size)) return make_error("no scene file " + file.string());
    auto doc = SceneDoc::parse(std::string_view(text.get(), text_size));
    if (!doc) return make_error(file.string() + ": not valid JSON: " + doc.error());
    auto parsed = std::make_shared<const SceneDoc>(std::move(*doc));
    const auto size = static_cast<std::uintmax_t>(stamp.size);
    std::lock_guard lock(s.mutex);
    // Another thread may have stored this file while the lock was released; its entry then stays
    // and this result is only returned.
    if (stamped && s.enabled && size <= s.max_bytes && !s.by_file.count(key)) {
        s.fit(size);
        s.kept.push_front({key, stamp, parsed});
        s.by_file[key] = s.kept.begin();
        s.bytes += size;
    }
    return parsed;
}

void SceneFileCache::set_enabled(bool enabled) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.enabled = enabled;
    if (!enabled)
        while (!s.kept.empty()) s.forget(s.kept.begin());
}

size_t SceneFileCache::kept() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return s.kept.size();
}

std::uintmax_t SceneFileCache::kept_bytes() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return s.bytes;
}

void SceneFileCache::set_max_bytes(std::uintmax_t bytes) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.max_bytes = bytes;
    s.fit(0);
}

void SceneFileCache::clear() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    while (!s.kept.empty()) s.forget(s.kept.begin());
}

}  // namespace engine

// SceneFileCache: the parsed form of every scene file read in this run, kept for the next load
// of the same file, so that a scene is parsed once per run rather than on every load. A kept
// form is used only while the file still has the size, modification time and identity it had
// when it was read; an edited or replaced file is read again. Only the parsing is kept: each
// load still builds the scene from the parsed form with every check of the loader.
//
// A parsed file takes about its size in memory (engine/scene_doc.h). At most MAX_BYTES of files
// are kept (the least recently loaded go first; tests may set another limit) and a larger file
// is parsed at every load.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/result.h"
#include "engine/scene_doc.h"

namespace engine {

class SceneFileCache {
public:
    static constexpr std::uintmax_t MAX_BYTES = 16u << 20;  // of files, by their size on disk

    // The file's parsed JSON; an error names the file ("no scene file ...", "...: not valid JSON: line
    // L, column C: ...").
    static Result<std::shared_ptr<const SceneDoc>> read(const std::filesystem::path& file);
    // Off, every read parses (benchmarks of the whole load); turning it off forgets what is kept.
    static void set_enabled(bool enabled);
    // Files kept now, and the sum of their sizes.
    static size_t kept();
    static std::uintmax_t kept_bytes();
    // The limit on the sizes of the files kept (MAX_BYTES unless set); lowering it forgets the oldest.
    static void set_max_bytes(std::uintmax_t bytes);
    static void clear();
};

}  // namespace engine

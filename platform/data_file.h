// Small files in the data folder: written atomically (a temporary file, fsync, rename, fsync of
// the folder), so a crash leaves either the old content or the new one, never a mix; and read
// back with damage treated as absence, so a broken file costs its content but never a crash.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/result.h"

namespace platform {

// Replaces `path` with `content`, creating missing parent folders; a file that already holds
// `content` is left untouched.
engine::Result<void> write_file_atomically(const std::filesystem::path& path, std::string_view content);

// The whole file; empty when it does not exist. A file that exists but cannot be read is an error.
engine::Result<std::optional<std::string>> read_file(const std::filesystem::path& path);

// The JSON object in `path`, or nothing when the file is missing. A file that cannot be read or
// does not hold a JSON object reads as missing and logs one line naming `what`.
std::optional<nlohmann::json> read_json_object(const std::filesystem::path& path, std::string_view what);

// Writes `value` as JSON text (invalid UTF-8 in texts is replaced, never an error).
engine::Result<void> write_json(const std::filesystem::path& path, const nlohmann::json& value);

}  // namespace platform

// Small files of the data folder: an atomic replacement of a file with new content, and no
// replacement at all (no temporary file, no wait for the disk) when the file already holds it.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/data_file.h"
#include "platform_test_support.h"

namespace {

namespace fs = std::filesystem;
using platform_test::TempDir;

ino_t inode(const fs::path& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0);
    return st.st_ino;
}

TEST(DataFile, AFileIsReplacedOnlyWhenItsContentChanges) {
    TempDir dir;
    const fs::path file = dir / "state" / "saved.json";
    ASSERT_TRUE(platform::write_file_atomically(file, "{\"coins\": 50}\n").ok());
    EXPECT_EQ(platform_test::read_text(file), "{\"coins\": 50}\n");

    // The same content again: the very same file, with its old modification time.
    const auto old_time = fs::last_write_time(file) - std::chrono::hours(1);
    fs::last_write_time(file, old_time);
    const ino_t first = inode(file);
    ASSERT_TRUE(platform::write_file_atomically(file, "{\"coins\": 50}\n").ok());
    EXPECT_EQ(inode(file), first);
    EXPECT_EQ(fs::last_write_time(file), old_time);

    // Any other content replaces it: the same size, shorter, longer, empty.
    for (const char* content : {"{\"coins\": 60}\n", "{\"coins\": 5}\n", "{\"coins\": 50}\n\n", ""}) {
        const ino_t before = inode(file);
        ASSERT_TRUE(platform::write_file_atomically(file, content).ok()) << content;
        EXPECT_EQ(platform_test::read_text(file), content);
        EXPECT_NE(inode(file), before) << content;
    }
    // No temporary file is left behind.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir / "state")) ++files;
    EXPECT_EQ(files, 1);
}

}  // namespace

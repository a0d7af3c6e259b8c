// Scene files are parsed once per run: a second load of an unchanged file takes its kept parsed
// form, an edited or replaced file is read again, and every check of the loader still runs on
// each load.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/scene_file_cache.h"
#include "engine/world.h"

namespace {

namespace fs = std::filesystem;
using engine::SceneFileCache;

class SceneFileCacheTest : public ::testing::Test {
protected:
    SceneFileCacheTest() : m_dir(fs::temp_directory_path() / ("wardshift-scene-cache-" + std::to_string(::getpid()))) {
        fs::create_directories(m_dir);
        SceneFileCache::clear();
        SceneFileCache::set_max_bytes(SceneFileCache::MAX_BYTES);
        world.set_scenes_dir(m_dir);
    }
    ~SceneFileCacheTest() override {
        world.clear();
        SceneFileCache::clear();
        SceneFileCache::set_max_bytes(SceneFileCache::MAX_BYTES);
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }

    fs::path write(const std::string& name, const std::string& text) {
        fs::path file = m_dir / (name + ".json");
        std::ofstream(file) << text;
        return file;
    }
    // The scene file of one root object named `root`.
    fs::path write_scene(const std::string& name, const std::string& root) {
        return write(name, R"({"objects": [{"name": ")" + root + R"("}]})");
    }
    const engine::SceneDoc* parsed(const fs::path& file) {
        auto r = SceneFileCache::read(file);
        EXPECT_TRUE(r.ok()) << r.error();
        return r.ok() ? r->get() : nullptr;
    }

    engine::World world;
    fs::path m_dir;
};

TEST_F(SceneFileCacheTest, ASecondLoadOfAnUnchangedFileTakesTheKeptParsedForm) {
    const fs::path file = write_scene("hall", "Hall");
    const engine::SceneDoc* first = parsed(file);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(parsed(file), first);
    EXPECT_EQ(SceneFileCache::kept(), 1u);

    // Through the world, each load still builds a scene of its own from it.
    ASSERT_TRUE(world.load_scene_now("hall").ok());
    engine::Object* hall = world.find("Hall");
    ASSERT_NE(hall, nullptr);
    const uint64_t first_id = hall->id();
    ASSERT_TRUE(world.load_scene_now("hall").ok());
    ASSERT_NE(world.find("Hall"), nullptr);
    EXPECT_NE(world.find("Hall")->id(), first_id);
    EXPECT_EQ(SceneFileCache::kept(), 1u);
}

TEST_F(SceneFileCacheTest, AnEditedOrReplacedFileIsReadAgain) {
    const fs::path file = write_scene("hall", "Hall");
    ASSERT_TRUE(world.load_scene_now("hall").ok());
    const auto stamp = fs::last_write_time(file);

    struct Case {
        const char* what;
        std::function<void()> change;
        const char* root;
    };
    const Case cases[] = {
        // Same size, a later modification time.
        {"edited in place", [&] {
             write_scene("hall", "Aisl");
             fs::last_write_time(file, stamp + std::chrono::seconds(5));
         }, "Aisl"},
        // Same size and the same modification time as before, but another file put in its place.
        {"replaced by a rename", [&] {
             const fs::path other = write_scene("next", "Ward");
             fs::last_write_time(other, fs::last_write_time(file));
             fs::rename(other, file);
         }, "Ward"},
        // A longer text with the modification time set back to what it was.
        {"grown, time kept", [&] {
             const auto before = fs::last_write_time(file);
             write_scene("hall", "Corridor");
             fs::last_write_time(file, before);
         }, "Corridor"},
    };
    for (const Case& c : cases) {
        c.change();
        ASSERT_TRUE(world.load_scene_now("hall").ok()) << c.what;
        EXPECT_NE(world.find(c.root), nullptr) << c.what;
        EXPECT_EQ(SceneFileCache::kept(), 1u) << c.what;
    }
}

TEST_F(SceneFileCacheTest, EveryLoadStillRunsTheLoadersChecks) {
    // A field of the wrong type, named by its object path, on the first load and on the second.
    write("broken", R"({"objects": [{"name": "Desk", "children": [{"name": "bell",
        "components": [{"type": "BoxCollider2D", "size": "large"}]}]}]})");
    for (int load = 0; load < 2; ++load) {
        auto r = world.load_scene_now("broken");
        ASSERT_FALSE(r.ok()) << load;
        EXPECT_NE(r.error().find("broken.json: Desk/bell: BoxCollider2D: field size"), std::string::npos) << r.error();
        EXPECT_EQ(world.find("Desk"), nullptr);
    }
    // A file that is not JSON is not kept: each load says so, until it is mended.
    write("torn", R"({"objects": [)");
    for (int load = 0; load < 2; ++load) {
        auto r = world.load_scene_now("torn");
        ASSERT_FALSE(r.ok());
        EXPECT_NE(r.error().find("torn.json: not valid JSON"), std::string::npos) << r.error();
    }
    write_scene("torn", "Mended");
    EXPECT_TRUE(world.load_scene_now("torn").ok());
    EXPECT_NE(world.find("Mended"), nullptr);
    // A file kept and then removed is missing, not loaded from memory.
    fs::remove(m_dir / "torn.json");
    auto r = world.load_scene_now("torn");
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.error().find("no scene file"), std::string::npos) << r.error();
    // Names outside the scenes folder are refused before any file is read.
    EXPECT_FALSE(world.load_scene_now("../hall").ok());
}

TEST_F(SceneFileCacheTest, KeptFilesStayWithinTheLimitOldestFirst) {
    // Three files of 100 bytes each under a limit of 250: the least recently loaded goes.
    auto padded = [&](const std::string& name) {
        std::string text = R"({"objects": [{"name": ")" + name + R"("}]})";
        return write(name, text + std::string(100 - text.size(), ' '));
    };
    const fs::path a = padded("a"), b = padded("b"), c = padded("c");
    ASSERT_EQ(fs::file_size(a), 100u);
    SceneFileCache::set_max_bytes(250);
    const engine::SceneDoc* kept_a = parsed(a);
    parsed(b);
    EXPECT_EQ(parsed(a), kept_a);  // a is now the most recent, b the oldest
    parsed(c);
    EXPECT_EQ(SceneFileCache::kept(), 2u);
    EXPECT_EQ(SceneFileCache::kept_bytes(), 200u);
    EXPECT_EQ(parsed(a), kept_a);

    // A file above the limit is parsed at each load and changes nothing kept.
    const fs::path big = write("big", R"({"objects": []})" + std::string(300, ' '));
    EXPECT_NE(parsed(big), nullptr);
    EXPECT_EQ(SceneFileCache::kept(), 2u);
    EXPECT_EQ(SceneFileCache::kept_bytes(), 200u);

    // A lower limit forgets the oldest at once; switched off, nothing is kept.
    SceneFileCache::set_max_bytes(150);
    EXPECT_EQ(SceneFileCache::kept(), 1u);
    EXPECT_EQ(parsed(a), kept_a);
    SceneFileCache::set_enabled(false);
    EXPECT_EQ(SceneFileCache::kept(), 0u);
    parsed(a);
    EXPECT_EQ(SceneFileCache::kept(), 0u);
    SceneFileCache::set_enabled(true);
}

}  // namespace

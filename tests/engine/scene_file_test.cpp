// Scene files as the loader reads them: every key checked for its type with the object's path in
// the error, nesting limited, scene names kept inside the scenes folder, references resolved.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core_fixture.h"
#include "engine/scene_loader.h"

using namespace engine;
using engine::testing::Probe;

namespace {

using SceneFileTest = engine::testing::CoreTest;

// All three loads share one roots vector, so the single check at the end covers each failure:
// nothing built before an error may be handed back to the caller.
TEST_F(SceneFileTest, BrokenSceneFileNamesTheObjectPathAndKeepsTheScene) {
    // The fault sits one level down, in "money" under "UI Root", so the error has to join the
    // names with a slash; the Probe's counter is given a text where it takes a number.
    Json bad = Json::parse(R"({"objects": [{"name": "UI Root", "children": [
        {"name": "money", "components": [{"type": "Probe", "counter": "lots"}]}]}]})");
    std::vector<std::shared_ptr<Object>> roots;
    auto r = SceneLoader::load_json(world, bad, "test.json", roots);
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.error().find("UI Root/money"), std::string::npos) << r.error();
    EXPECT_NE(r.error().find("counter"), std::string::npos) << r.error();
    Json unknown = Json::parse(R"({"objects": [{"name": "A", "components": [{"type": "NoSuchThing"}]}]})");
    r = SceneLoader::load_json(world, unknown, "test.json", roots);
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.error().find("NoSuchThing"), std::string::npos);
    // Type and field are both right here. Only the path is wrong, as the scene holds no object B,
    // so this load fails on resolving the reference rather than on a type check.
    Json badref = Json::parse(R"({"objects": [{"name": "A", "components": [{"type": "Probe", "target": "B/C"}]}]})");
    r = SceneLoader::load_json(world, badref, "test.json", roots);
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.error().find("B/C"), std::string::npos);
    EXPECT_TRUE(roots.empty());
}

TEST_F(SceneFileTest, EveryKeyOfASceneFileIsCheckedForItsTypeAndTheErrorNamesTheObject) {
    struct Case {
        const char* object;  // the JSON of the one object under "UI Root"
        // Text expected straight after "test.json: ". More may follow it, so a case such as "UI
        // Root/A: position:" leaves the rest of the message open.
        const char* says;
    } cases[] = {
        {R"({"name": "Engine", "persistent": "yes"})", "UI Root/Engine: persistent must be true or false"},
        {R"({"name": "A", "tag": 5})", "UI Root/A: tag must be a text"},
        {R"({"name": "A", "active": "no"})", "UI Root/A: active must be true or false"},
        {R"({"name": "A", "position": "up"})", "UI Root/A: position:"},
        {R"({"name": "A", "scale": [1, "big"]})", "UI Root/A: scale:"},
        {R"({"name": "A", "rotation": [1e300, 0, 0]})", "UI Root/A: rotation: the number 1e+300 is out of range"},
        {R"({"name": "A", "components": {"type": "Probe"}})", "UI Root/A: components must be a list"},
        {R"({"name": "A", "children": {"name": "B"}})", "UI Root/A: children must be a list"},
        {R"({"name": 7})", "UI Root: an object without a \"name\""},
        {R"({"name": "A", "components": [{"type": "Probe", "enabled": "yes"}]})", "UI Root/A: Probe: enabled must be true or false"},
        {R"({"name": "A", "components": [{"type": "Probe", "counter": 1e300}]})", "UI Root/A: Probe: field counter: the number 1e+300 is out of range"},
        {R"({"name": "A", "components": [{"type": "Probe", "counter": 2.5}]})", "UI Root/A: Probe: field counter: expected a whole number, not 2.5"},
        {R"({"name": "A", "components": [{"type": "Probe", "label": ["x"]}]})", "UI Root/A: Probe: field label: expected a text"},
    };
    for (const auto& c : cases) {
        // Each case becomes the only child of "UI Root"; the tail closes the children list, the
        // root, the objects list and the document in that order. An object whose own name is
        // unusable is therefore reported under its parent, as the {"name": 7} case expects.
        Json scene = Json::parse(std::string(R"({"objects": [{"name": "UI Root", "children": [)") + c.object + "]}]}");
        // A fresh vector for each case, so objects left over from one failure can't be blamed on
        // the next.
        std::vector<std::shared_ptr<Object>> roots;
        auto r = SceneLoader::load_json(world, scene, "test.json", roots);
        ASSERT_FALSE(r.ok()) << c.object;
        EXPECT_NE(r.error().find(std::string("test.json: ") + c.says), std::string::npos) << c.object << "\n" << r.error();
        EXPECT_TRUE(roots.empty());
    }
}

TEST_F(SceneFileTest, NestingIsLimitedWithAClearErrorInsteadOfOverflowingTheStack) {
    // Builds one chain of objects, each the only child of the one before: nested(2) gives an n
    // holding an n whose children list is empty. The text goes through Json::parse first, so the
    // parser meets the same depth as the loader.
    auto nested = [](int depth) {
        std::string text = R"({"objects": [)";
        for (int i = 0; i < depth; ++i) text += R"({"name": "n", "children": [)";
        for (int i = 0; i < depth; ++i) text += "]}";
        return Json::parse(text + "]}");
    };
    std::vector<std::shared_ptr<Object>> roots;
    // The limit itself must still load; the first depth refused is one more, tried below.
    EXPECT_TRUE(SceneLoader::load_json(world, nested(SceneLoader::MAX_DEPTH), "ok.json", roots).ok());
    ASSERT_EQ(roots.size(), 1u);
    const Object* deepest = roots[0].get();
    // Counting starts at 1 for the root and adds one for each child stepped into, so a chain of
    // 100 objects gives 100. This also pins MAX_DEPTH to the 100 that the error text names.
    int depth = 1;
    while (!deepest->children().empty()) {
        deepest = deepest->children()[0].get();
        ++depth;
    }
    EXPECT_EQ(depth, 100);
    // The good load above filled roots, and the loop below expects it to be empty after each
    // failure.
    roots.clear();
    for (int depth : {101, 14'000}) {
        auto r = SceneLoader::load_json(world, nested(depth), "deep.json", roots);
        ASSERT_FALSE(r.ok()) << depth;
        // The search runs over the whole error; only the printed part is cut to 300 characters,
        // since the path in it repeats a name for each level.
        EXPECT_NE(r.error().find(": children nested deeper than 100 levels"), std::string::npos) << r.error().substr(0, 300);
        // rfind with a start of 0 can match only at the very beginning, so this asks that the
        // error starts with the file name and the path from the root.
        EXPECT_EQ(r.error().rfind("deep.json: n/n/n/", 0), 0u) << r.error().substr(0, 300);
        EXPECT_TRUE(roots.empty());
    }
}

TEST_F(SceneFileTest, SceneNamesArePlainNamesInsideTheScenesFolder) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("wardshift-scene-names-" + std::to_string(::getpid()));
    fs::create_directories(dir / "scenes");
    // A valid scene one level above the scenes folder: if "../settings" were simply joined to the
    // folder it would load, and the search for "outside" below would find it.
    std::ofstream(dir / "settings.json") << R"({"objects": [{"name": "outside"}]})";
    std::ofstream(dir / "scenes" / "inside.json") << R"({"objects": [{"name": "inside"}]})";
    world.set_scenes_dir(dir / "scenes");
    for (const char* name : {"../settings", "/etc/passwd", "sub/inside", ".hidden", "", "in\\side"}) {
        auto r = world.load_scene_now(name);
        ASSERT_FALSE(r.ok()) << name;
        // Matching the refusal text matters, because names such as "sub/inside" have no file here
        // and would also fail as merely missing.
        EXPECT_NE(r.error().find("refused: a scene is a plain name"), std::string::npos) << name << ": " << r.error();
    }
    EXPECT_EQ(world.find("outside"), nullptr);
    // Shows that the folder is set up properly, so the refusals above came from the names and not
    // from a wrong path.
    EXPECT_TRUE(world.load_scene_now("inside").ok());
    EXPECT_NE(world.find("inside"), nullptr);
    world.clear();
    fs::remove_all(dir);
}

TEST_F(SceneFileTest, SceneReferencesResolveIncludingInactiveObjects) {
    // A stands before B in the file and points at an inactive child of B. Looking only among
    // objects already read, or only among active ones, would miss the target.
    Json scene = Json::parse(R"({"objects": [
        {"name": "A", "components": [{"type": "Probe", "target": "B/hidden"}]},
        {"name": "B", "children": [{"name": "hidden", "active": false}]}]})");
    std::vector<std::shared_ptr<Object>> roots;
    ASSERT_TRUE(SceneLoader::load_json(world, scene, "s", roots).ok());
    auto* p = roots[0]->get_component<Probe>();
    ASSERT_TRUE(p->target);
    EXPECT_EQ(p->target->name(), "hidden");
}

}  // namespace

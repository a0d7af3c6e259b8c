// Removing many objects at once (a scene change, a frame that destroys many) keeps the habits of
// removing them one by one: each subtree hears its disable and destroy calls in scene order,
// an earlier one is gone before a later one hears them, and none of their routines, delayed
// calls or colliders outlives them. Also how scene references resolve through long lists of
// names alike.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/button.h"
#include "engine/collider.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/scene_loader.h"
#include "engine/world.h"

using namespace engine;

namespace {

std::vector<std::string>* g_notes = nullptr;
int g_ticks = 0;     // frames counted by every Ticker's routine
int g_invokes = 0;   // delayed calls that arrived

// Counts frames in a routine, has a delayed call pending, and on its removal notes what the
// world still shows of its neighbours (by name: the one before and the one after it).
class Ticker : public Component {
    WS_COMPONENT(Ticker)
public:
    std::string before, after;
    static void declare(TypeBuilder<Ticker>& t) {
        t.field("before", &Ticker::before).field("after", &Ticker::after);
        t.method("arrive", &Ticker::arrive).routine("tick", &Ticker::tick);
    }
    void start() override {
        start_routine("tick");
        invoke("arrive", 0.5);
    }
    void on_disable() override { g_notes->push_back(object().name() + ".disable"); }
    void on_destroy() override {
        std::string seen = object().name() + ".destroy";
        if (!before.empty()) seen += world().find(before) ? " sees " + before : " not " + before;
        if (!after.empty()) seen += world().find(after) ? " sees " + after : " not " + after;
        g_notes->push_back(seen);
    }
    void arrive() { ++g_invokes; }
    Routine tick() {
        for (;;) {
            ++g_ticks;
            co_await next_frame();
        }
    }
};
WS_REGISTER_COMPONENT(Ticker)

class SceneChangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        set_log_to_stderr(false);
        g_notes = &notes;
        g_ticks = 0;
        g_invokes = 0;
    }
    void TearDown() override { g_notes = nullptr; }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step(1.0 / 60);
    }
    Ticker* ticker(Object* o, std::string before = {}, std::string after = {}) {
        auto* t = o->add_component<Ticker>();
        t->before = std::move(before);
        t->after = std::move(after);
        o->add_component<BoxCollider2D>();
        return t;
    }

    std::vector<std::string> notes;
    World world;
};

// 20 roots r0..r19, each with a child c0..c19; two persistent roots among them.
TEST_F(SceneChangeTest, ASceneChangeRemovesEveryRootInTurnAndStopsAllItsWork) {
    world.register_scene("many", [this](World& w) {
        for (int i = 0; i < 20; ++i) {
            if (i == 0 || i == 11) {
                Object* keep = w.create_object(i == 0 ? "Engine" : "Loading_root");
                keep->dont_destroy_on_load();
                ticker(keep);
            }
            const std::string name = "r" + std::to_string(i);
            Object* root = w.create_object(name);
            ticker(root, i > 0 ? "r" + std::to_string(i - 1) : "", i < 19 ? "r" + std::to_string(i + 1) : "");
            ticker(w.create_object("c" + std::to_string(i), root));
        }
    });
    world.register_scene("next", [](World& w) { w.create_object("fresh"); });
    ASSERT_TRUE(world.load_scene_now("many").ok());
    frames(2);
    ASSERT_EQ(g_ticks, 2 * 42);
    ASSERT_EQ(world.tracked(BoxCollider2D::static_type()).size(), 42u);
    notes.clear();

    ASSERT_TRUE(world.load_scene_now("next").ok());
    std::vector<std::string> expected;
    for (int i = 0; i < 20; ++i) {
        const std::string r = "r" + std::to_string(i), c = "c" + std::to_string(i);
        std::string destroy = r + ".destroy";
        if (i > 0) destroy += " not r" + std::to_string(i - 1);
        if (i < 19) destroy += " sees r" + std::to_string(i + 1);
        expected.insert(expected.end(), {r + ".disable", c + ".disable", destroy, c + ".destroy"});
    }
    EXPECT_EQ(notes, expected);

    ASSERT_EQ(world.roots().size(), 3u);
    EXPECT_EQ(world.roots()[0]->name(), "Engine");
    EXPECT_EQ(world.roots()[1]->name(), "Loading_root");
    EXPECT_EQ(world.roots()[2]->name(), "fresh");
    EXPECT_EQ(world.tracked(BoxCollider2D::static_type()).size(), 2u) << "only the persistent roots' colliders";
    g_ticks = 0;
    frames(60);
    EXPECT_EQ(g_ticks, 2 * 60) << "only the persistent roots' routines run on";
    EXPECT_EQ(g_invokes, 2) << "only the persistent roots' delayed calls arrive";
}

TEST_F(SceneChangeTest, ManyRemovalsInOneFrameEachHappenOnceAndKeepTheCollidersInWakeOrder) {
    Object* hall = world.create_object("hall");
    std::vector<Object*> rooms;
    for (int i = 0; i < 30; ++i) {
        rooms.push_back(world.create_object("room" + std::to_string(i), hall));
        ticker(rooms.back());
    }
    Object* bed = world.create_object("bed", rooms[3]);
    ticker(bed);
    frames(1);
    // Every odd room, and a room together with its own child: the child goes with its room.
    for (int i = 1; i < 30; i += 2) world.destroy(rooms[static_cast<size_t>(i)]);
    world.destroy(bed);
    notes.clear();
    frames(1);
    std::vector<std::string> expected;
    for (int i = 1; i < 30; i += 2) {
        const std::string r = "room" + std::to_string(i);
        if (i == 3) expected.insert(expected.end(), {r + ".disable", "bed.disable", r + ".destroy", "bed.destroy"});
        else expected.insert(expected.end(), {r + ".disable", r + ".destroy"});
    }
    EXPECT_EQ(notes, expected);
    ASSERT_EQ(hall->child_count(), 15u);
    for (size_t i = 0; i < 15; ++i) EXPECT_EQ(hall->child(i)->name(), "room" + std::to_string(2 * i));

    // The list of colliders keeps the order they woke in, with new ones after.
    ticker(world.create_object("late", hall));
    std::vector<std::string> listed;
    for (Component* c : world.tracked(BoxCollider2D::static_type())) listed.push_back(c->object().name());
    std::vector<std::string> woke;
    for (int i = 0; i < 30; i += 2) woke.push_back("room" + std::to_string(i));
    woke.push_back("late");
    EXPECT_EQ(listed, woke);
    g_ticks = 0;
    frames(1);
    EXPECT_EQ(g_ticks, 16) << "the 15 rooms left tick, and the late one, which starts on this frame";
}

TEST_F(SceneChangeTest, ReferencesFindTheFirstMatchAmongManyNamesAlike) {
    // Root "A" twice (only the second has "x" and the many "k"), "x" twice under it (only the
    // first has "y"), 500 roots "flat"; "item0" is a root of the world outside the scene.
    Json objects = Json::array();
    objects.push_back({{"name", "A"}, {"tag", "one"}, {"children", Json::array({{{"name", "other"}}})}});
    Json kids = Json::array({{{"name", "x"}, {"tag", "first"}, {"children", Json::array({{{"name", "y"}}})}},
                             {{"name", "x"}, {"tag", "second"}}});
    for (int i = 0; i < 500; ++i) kids.push_back({{"name", "k" + std::to_string(i)}});
    objects.push_back({{"name", "A"}, {"tag", "two"}, {"children", kids}});
    for (int i = 0; i < 500; ++i) objects.push_back({{"name", "flat" + std::to_string(i)}});
    world.create_object("item0")->set_tag("outside");
    struct Case {
        std::string path;
        std::string found;  // the path and tag of the object it names; empty for a miss
    };
    const std::vector<Case> cases = {
        {"A", "A one"},       {"A/other", "A/other "}, {"A/x", "A/x first"}, {"A/x/y", "A/x/y "},
        {"A/k499", "A/k499 "}, {"flat499", "flat499 "}, {"item0", "item0 outside"},
        {"A/k500", ""},       {"A/x/z", ""},           {"A/", ""},           {"nobody", ""},
    };
    for (const Case& c : cases) {
        Json scene = {{"objects", objects}};
        scene["objects"].push_back(
            {{"name", "ref"}, {"components", Json::array({{{"type", "Button"}, {"target", c.path}}})}});
        std::vector<std::shared_ptr<Object>> built;
        auto r = SceneLoader::load_json(world, scene, "refs", built);
        if (c.found.empty()) {
            EXPECT_FALSE(r.ok()) << c.path;
            continue;
        }
        ASSERT_TRUE(r.ok()) << c.path << ": " << r.error();
        Object* named = built.back()->get_component<Button>()->target().get();
        ASSERT_NE(named, nullptr) << c.path;
        EXPECT_EQ(named->path() + " " + named->tag(), c.found) << c.path;
    }
}

}  // namespace

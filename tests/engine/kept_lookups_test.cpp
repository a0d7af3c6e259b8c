// Lists the world keeps between lookups (by tag, the colliders a tap is tested against) follow
// every change of the scene made between two lookups.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/collider.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/world.h"

using namespace engine;

namespace {

// What a lookup by tag and a tap at the origin find, asked once before and once after a change.
struct KeptListCase {
    const char* change;
    std::function<void(World&, Object& root, Object& tagged)> apply;
    std::vector<std::string> tagged_after;  // names found by tag, in scene order
    std::string tapped_after;               // "" when the tap finds no collider
};

Object* tagged_box(World& w, const std::string& name, Object* parent, float z) {
    Object* o = w.create_object(name, parent);
    o->set_tag("customer");
    o->set_local_position({0, 0, z});
    o->add_component<BoxCollider2D>()->size = {2, 2, 1};
    return o;
}

}  // namespace

TEST(KeptLookupLists, FollowEveryChangeOfTheSceneBetweenLookups) {
    const std::vector<KeptListCase> cases = {
        {"nothing", [](World&, Object&, Object&) {}, {"p1"}, "p1"},
        {"a tagged object made", [](World& w, Object& root, Object&) { tagged_box(w, "p2", &root, -1); },
         {"p1", "p2"}, "p2"},
        {"its tag changed", [](World&, Object&, Object& p1) { p1.set_tag("empty"); }, {}, "p1"},
        {"another object takes the tag",
         [](World& w, Object& root, Object&) { w.create_object("plain", &root)->set_tag("customer"); },
         {"p1", "plain"}, "p1"},
        {"its parent hidden", [](World&, Object& root, Object&) { root.set_active(false); }, {}, ""},
        {"moved under a hidden object",
         [](World& w, Object&, Object& p1) {
             Object* shelf = w.create_object("shelf");
             shelf->set_active(false);
             p1.set_parent(shelf);
         },
         {}, ""},
        {"removed at the frame's end", [](World& w, Object&, Object& p1) { w.destroy(&p1); w.step(1.0 / 60); }, {}, ""},
        {"a clone of it", [](World& w, Object&, Object& p1) { w.instantiate(p1)->set_local_position({0, 0, -2}); },
         {"p1", "p1"}, "p1"},
        {"a twin at the same depth, then it moved to a later root",
         [](World& w, Object& root, Object& p1) {
             Object* shelf = w.create_object("shelf");
             Object* twin = w.create_object("twin", &root);
             twin->add_component<BoxCollider2D>()->size = {2, 2, 1};
             p1.set_parent(shelf);  // now later in scene order than the twin, though it woke first
         },
         {"p1"}, "p1"},
        {"a collider added in front",
         [](World& w, Object& root, Object&) {
             Object* glass = w.create_object("glass", &root);
             glass->set_local_position({0, 0, -3});
             glass->add_component<BoxCollider2D>()->size = {2, 2, 1};
         },
         {"p1"}, "glass"},
    };
    set_log_to_stderr(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        World w;
        Object* root = w.create_object("hall");
        Object* p1 = tagged_box(w, "p1", root, 0);
        float sx = 0, sy = 0;
        w.input().world_to_screen({0, 0, 0}, sx, sy);
        // Asked once, so that what is kept is what the change must refresh.
        ASSERT_EQ(w.find_all_with_tag("customer").size(), 1u);
        ASSERT_EQ(w.hit_test(sx, sy), p1);
        c.apply(w, *root, *p1);
        std::vector<std::string> names;
        for (Object* o : w.find_all_with_tag("customer")) names.push_back(o->name());
        EXPECT_EQ(names, c.tagged_after);
        EXPECT_EQ(w.find_with_tag("customer") ? w.find_with_tag("customer")->name() : "",
                  c.tagged_after.empty() ? "" : c.tagged_after.front());
        Object* hit = w.hit_test(sx, sy);
        EXPECT_EQ(hit ? hit->name() : "", c.tapped_after);
    }
}

namespace {

// What a global find by path answers after a change, when the same find was asked just before.
struct KeptFindCase {
    const char* change;
    const char* path;
    std::function<void(World&, Object& hall, Object& p1)> apply;
    std::string found_after;  // the path of the object found, "" for none
};

}  // namespace

TEST(KeptLookupLists, FindsByPathFollowEveryChangeOfTheSceneBetweenLookups) {
    const std::vector<KeptFindCase> cases = {
        {"nothing", "hall/p1", [](World&, Object&, Object&) {}, "hall/p1"},
        {"renamed", "hall/p1", [](World&, Object&, Object& p1) { p1.set_name("p9"); }, ""},
        {"another renamed to the name", "p2", [](World&, Object&, Object& p1) { p1.set_name("p2"); }, "hall/p2"},
        {"hidden", "p1", [](World&, Object&, Object& p1) { p1.set_active(false); }, ""},
        {"its parent hidden", "hall/p1", [](World&, Object& hall, Object&) { hall.set_active(false); }, ""},
        {"the first of two hidden", "p1",
         [](World& w, Object&, Object& p1) {
             w.create_object("p1", w.create_object("yard"));
             p1.set_active(false);
         },
         "yard/p1"},
        {"a twin made later in the scene", "p1",
         [](World& w, Object&, Object&) { w.create_object("p1", w.create_object("yard")); }, "hall/p1"},
        {"moved under another object", "hall/p1",
         [](World& w, Object&, Object& p1) { p1.set_parent(w.create_object("shelf")); }, ""},
        {"moved, found by its new path", "shelf/p1",
         [](World& w, Object&, Object& p1) { p1.set_parent(w.create_object("shelf")); }, "shelf/p1"},
        {"destroyed, before the frame's end", "p1", [](World& w, Object&, Object& p1) { w.destroy(&p1); }, "hall/p1"},
        {"removed at the frame's end", "p1",
         [](World& w, Object&, Object& p1) {
             w.destroy(&p1);
             w.step(1.0 / 60);
         },
         ""},
        {"moved behind a twin made after it", "p1",
         [](World& w, Object& hall, Object& p1) {
             w.create_object("p1", &hall);
             p1.set_parent(w.create_object("box", &hall));
         },
         "hall/p1"},
        {"moved behind a twin, found by its path", "box/p1",
         [](World& w, Object& hall, Object& p1) {
             w.create_object("p1", &hall);
             p1.set_parent(w.create_object("box", &hall));
         },
         "hall/box/p1"},
        {"a twin whose path does not go on before one whose path does", "p1/seat",
         [](World& w, Object& hall, Object& p1) {
             w.create_object("seat", &p1);
             w.instantiate(p1, w.create_object("front"));
             hall.set_parent(w.create_object("back"));
             w.find("front/p1/seat")->set_name("chair");
         },
         "back/hall/p1/seat"},
        {"a miss made", "hall/ghost", [](World& w, Object& hall, Object&) { w.create_object("ghost", &hall); },
         "hall/ghost"},
        {"a miss cloned", "hall/p1(Clone)",
         [](World& w, Object&, Object& p1) { w.instantiate(p1)->set_name("p1(Clone)"); }, "hall/p1(Clone)"},
    };
    set_log_to_stderr(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        World w;
        Object* hall = w.create_object("hall");
        Object* p1 = w.create_object("p1", hall);
        w.create_object("p2", hall)->set_active(false);
        (void)w.find(c.path);  // asked once, so that what is kept is what the change must refresh
        c.apply(w, *hall, *p1);
        Object* found = w.find(c.path);
        EXPECT_EQ(found ? found->path() : "", c.found_after);
    }
}

namespace {

// The active objects of a tag, by a plain depth-first walk of the scene from its roots.
std::vector<Object*> walked_with_tag(const World& w, const std::string& tag) {
    std::vector<Object*> out;
    std::function<void(Object&)> walk = [&](Object& o) {
        if (!o.active_self()) return;
        if (o.tag() == tag) out.push_back(&o);
        for (const auto& child : o.children()) walk(*child);
    };
    for (const auto& root : w.roots()) walk(*root);
    return out;
}

// A change to the scene, after which every find by tag must answer what the walk finds.
struct TagChangeCase {
    const char* change;
    std::function<void(World&, Object& hall, Object& p1)> apply;
};

}  // namespace

TEST(KeptLookupLists, FindsByTagAnswerWhatAWalkOfTheSceneFinds) {
    const std::vector<TagChangeCase> cases = {
        {"nothing", [](World&, Object&, Object&) {}},
        {"made at the front",
         [](World& w, Object&, Object&) {
             w.create_object("late")->set_tag("customer");
             w.create_object("early", w.roots().front().get())->set_tag("customer");
         }},
        {"cloned with its subtree",
         [](World& w, Object& hall, Object& p1) {
             w.create_object("seat", &p1)->set_tag("nurse");
             w.instantiate(p1, w.create_object("front", &hall));
         }},
        {"a clone of a hidden template shown",
         [](World& w, Object&, Object&) { w.instantiate(*w.find_any("templates/t"), w.roots().front().get())->set_active(true); }},
        {"re-tagged, one by one and back",
         [](World& w, Object& hall, Object& p1) {
             p1.set_tag("nurse");
             hall.children().back()->set_tag("customer");
             w.create_object("x", &hall)->set_tag("nurse");
             p1.set_tag("customer");
         }},
        {"untagged", [](World&, Object&, Object& p1) { p1.set_tag(""); }},
        {"hidden and shown", [](World&, Object& hall, Object& p1) {
             p1.set_active(false);
             hall.children()[1]->set_active(false);
             p1.set_active(true);
         }},
        {"its parent hidden", [](World&, Object& hall, Object&) { hall.set_active(false); }},
        {"moved under another, later root", [](World& w, Object&, Object& p1) { p1.set_parent(w.create_object("shelf")); }},
        {"moved under a hidden object", [](World& w, Object&, Object& p1) { p1.set_parent(w.find_any("templates")); }},
        {"the hall moved under its own child's sibling",
         [](World& w, Object& hall, Object&) {
             Object* box = w.create_object("box");
             hall.set_parent(box);
             box->set_parent(w.roots().front().get());
         }},
        {"destroyed, before the frame's end", [](World& w, Object&, Object& p1) { w.destroy(&p1); }},
        {"destroyed with its parent, after the frame",
         [](World& w, Object& hall, Object&) {
             w.destroy(&hall);
             w.step(1.0 / 60);
         }},
        {"a scene change, a kept object surviving",
         [](World& w, Object&, Object&) {
             Object* kept = w.create_object("kept");
             kept->set_tag("customer");
             kept->dont_destroy_on_load();
             w.register_scene("ward", [](World& w2) {
                 w2.create_object("bed")->set_tag("customer");
                 w2.create_object("desk")->set_tag("nurse");
             });
             ASSERT_TRUE(w.load_scene_now("ward"));
         }},
        {"many sharing a tag, then most removed",
         [](World& w, Object& hall, Object&) {
             std::vector<Object*> many;
             for (int i = 0; i < 100; ++i) {
                 many.push_back(w.create_object("m" + std::to_string(i), i % 2 ? &hall : nullptr));
                 many.back()->set_tag("customer");
             }
             EXPECT_EQ(w.find_all_with_tag("customer"), walked_with_tag(w, "customer"));
             for (int i = 0; i < 95; ++i) w.destroy(many[i]);
             w.step(1.0 / 60);
         }},
    };
    set_log_to_stderr(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        World w;
        Object* templates = w.create_object("templates");
        templates->set_active(false);
        w.create_object("t", templates)->set_tag("customer");
        Object* hall = w.create_object("hall");
        Object* p1 = w.create_object("p1", hall);
        p1->set_tag("customer");
        w.create_object("n1", hall)->set_tag("nurse");
        Object* room = w.create_object("room", hall);
        w.create_object("p2", room)->set_tag("customer");
        w.create_object("p3", hall)->set_tag("customer");
        for (const char* tag : {"customer", "nurse", ""}) (void)w.find_all_with_tag(tag);  // kept before the change
        c.apply(w, *hall, *p1);
        for (const char* tag : {"customer", "nurse", "", "none"}) {
            SCOPED_TRACE(tag);
            const std::vector<Object*> walked = walked_with_tag(w, tag);
            EXPECT_EQ(w.find_all_with_tag(tag), walked);
            EXPECT_EQ(w.find_with_tag(tag), walked.empty() ? nullptr : walked.front());
        }
    }
}

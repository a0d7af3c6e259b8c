// Lists the world keeps between lookups (by tag, the colliders a tap is tested against) follow
// every change of the scene made between two lookups.
#include <functional>
#include <string>
#include <utility>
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
    // Printed through SCOPED_TRACE, so a failure inside the shared loop names the case it came
    // from.
    const char* change;
    // Receives the fresh world, its root "hall" and the tagged box "p1" under it. It runs between
    // the two rounds of lookups and must leave the scene in the state the expected values
    // describe.
    std::function<void(World&, Object& root, Object& tagged)> apply;
    std::vector<std::string> tagged_after;  // names found by tag, in scene order
    std::string tapped_after;               // "" when the tap finds no collider
};

// The box is 2 by 2 around the object's own position, so with x and y at 0 a tap at the origin
// passes through each box made here and depth decides between them. A smaller z is nearer: "p2" at
// -1 is hit before "p1" at 0.
Object* tagged_box(World& w, const std::string& name, Object* parent, float z) {
    Object* o = w.create_object(name, parent);
    o->set_tag("customer");
    o->set_local_position({0, 0, z});
    o->add_component<BoxCollider2D>()->size = {2, 2, 1};
    return o;
}

}  // namespace

// Each case runs the same three steps in its own world: look up by tag and by tap, apply the
// change, look up again. Only the second answers are compared with the table, while the first ones
// make sure there is something kept that could go stale.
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
             // The shelf is hidden before "p1" moves in, so "p1" never changes its own active
             // flag. It has to drop out of both lookups because of its new parent alone.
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
             // The shelf becomes a root after "hall". The scene order goes from hall, p1, twin to
             // hall, twin, shelf, p1, and with both boxes at z 0 the tap is expected to give "p1",
             // the later of the two.
             Object* shelf = w.create_object("shelf");
             Object* twin = w.create_object("twin", &root);
             twin->add_component<BoxCollider2D>()->size = {2, 2, 1};
             p1.set_parent(shelf);  // now later in scene order than the twin, though it woke first
         },
         {"p1"}, "p1"},
        {"a collider added in front",
         [](World& w, Object& root, Object&) {
             // The glass has no tag, so the tag lookup must stay {"p1"} while the tap changes from
             // "p1" at z 0 to "glass" at z -3. The two lookups are thus shown to follow a change
             // independently.
             Object* glass = w.create_object("glass", &root);
             glass->set_local_position({0, 0, -3});
             glass->add_component<BoxCollider2D>()->size = {2, 2, 1};
         },
         {"p1"}, "glass"},
    };
    set_log_to_stderr(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        // A new world for each case keeps lists and objects of one change from reaching the next.
        World w;
        Object* root = w.create_object("hall");
        Object* p1 = tagged_box(w, "p1", root, 0);
        float sx = 0, sy = 0;
        // Turns the world origin into the screen point that hit_test expects. The point is worked
        // out once and used again after the change, so a case must not move the view.
        w.input().world_to_screen({0, 0, 0}, sx, sy);
        // Asked once, so that what is kept is what the change must refresh.
        ASSERT_EQ(w.find_all_with_tag("customer").size(), 1u);
        // Besides filling the kept colliders, this proves that the tap hits "p1" at the start.
        // Without that, an expected answer after the change could be right for the wrong reason.
        ASSERT_EQ(w.hit_test(sx, sy), p1);
        c.apply(w, *root, *p1);
        std::vector<std::string> names;
        // Names are compared instead of pointers because the table is written before the objects
        // exist. A clone keeps the name of its source, which is why the clone case expects "p1"
        // twice.
        for (Object* o : w.find_all_with_tag("customer")) names.push_back(o->name());
        EXPECT_EQ(names, c.tagged_after);
        // The single lookup must agree with the front of the full list, and must give null when
        // that list is empty. Null is turned into a string first so that both outcomes fit one
        // comparison.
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
    // Used for the find before the change and for the one after it. Where the first find misses,
    // as with "hall/ghost", the case checks that a remembered miss is dropped too.
    const char* path;
    std::function<void(World&, Object& hall, Object& p1)> apply;
    // A full path from the root, even when the searched path is shorter: searching "p2" can give
    // "hall/p2". This tells apart objects that share a name.
    std::string found_after;  // the path of the object found, "" for none
};

}  // namespace

// The cases pin down what a find means as well as its freshness: hidden objects are passed over,
// the first match in scene order wins, and a path may begin below a root, as "box/p1" does for
// "hall/box/p1".
TEST(KeptLookupLists, FindsByPathFollowEveryChangeOfTheSceneBetweenLookups) {
    const std::vector<KeptFindCase> cases = {
        {"nothing", "hall/p1", [](World&, Object&, Object&) {}, "hall/p1"},
        {"renamed", "hall/p1", [](World&, Object&, Object& p1) { p1.set_name("p9"); }, ""},
        {"another renamed to the name", "p2", [](World&, Object&, Object& p1) { p1.set_name("p2"); }, "hall/p2"},
        {"hidden", "p1", [](World&, Object&, Object& p1) { p1.set_active(false); }, ""},
        {"its parent hidden", "hall/p1", [](World&, Object& hall, Object&) { hall.set_active(false); }, ""},
        {"the first of two hidden", "p1",
         [](World& w, Object&, Object& p1) {
             // The yard is a later root, so "hall/p1" still comes first until it is hidden on the
             // next line. Then the search has to move on to "yard/p1" instead of answering null.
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
             // Destroying alone leaves the object findable, as the case before this one expects.
             // It is the step that removes it, so the two calls together must turn the hit into a
             // miss.
             w.destroy(&p1);
             w.step(1.0 / 60);
         },
         ""},
        {"moved behind a twin made after it", "p1",
         [](World& w, Object& hall, Object& p1) {
             // The twin is added behind "p1" in the hall, and the box behind the twin. Once "p1"
             // sits in the box, the order is twin, box, p1, so the plain name must now lead to the
             // twin at "hall/p1".
             w.create_object("p1", &hall);
             p1.set_parent(w.create_object("box", &hall));
         },
         "hall/p1"},
        {"moved behind a twin, found by its path", "box/p1",
         [](World& w, Object& hall, Object& p1) {
             // Same scene as the case above, but the path names the parent. The twin comes first
             // and matches "p1", yet its parent is the hall, so it must be passed over for
             // "hall/box/p1".
             w.create_object("p1", &hall);
             p1.set_parent(w.create_object("box", &hall));
         },
         "hall/box/p1"},
        {"a twin whose path does not go on before one whose path does", "p1/seat",
         [](World& w, Object& hall, Object& p1) {
             // The seat is added before cloning so that the clone in "front" gets one as well.
             // Until this line "p1/seat" has no match, so the find made before the change was a
             // miss.
             w.create_object("seat", &p1);
             w.instantiate(p1, w.create_object("front"));
             // Moving the hall under the later root "back" puts the clone in "front" ahead of the
             // original in scene order.
             hall.set_parent(w.create_object("back"));
             // The first "p1" in scene order now holds only a "chair". A find that stops at the
             // first object matching the start of the path would answer null, while the right
             // answer is the seat under "back/hall/p1".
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
        // Hidden from the start, so the first find for "p2" misses. The case that renames "p1" to
        // "p2" then has to find the active one and ignore this one.
        w.create_object("p2", hall)->set_active(false);
        (void)w.find(c.path);  // asked once, so that what is kept is what the change must refresh
        c.apply(w, *hall, *p1);
        Object* found = w.find(c.path);
        // A missing object is turned into a string before the comparison, so a null answer is
        // reported as a mismatch and does not crash the test.
        EXPECT_EQ(found ? found->path() : "", c.found_after);
    }
}

namespace {

// The active objects of a tag, by a plain depth-first walk of the scene from its roots.
// Calls `f` on every active object, by a plain depth-first walk of the scene from its roots.
void walk_active(const World& w, const std::function<void(Object&)>& f) {
    // The lambda is held in a std::function because it calls itself through the captured
    // reference. An inactive object ends the walk of its branch, so active children of a hidden
    // parent are not visited, and a parent is visited before its children.
    std::function<void(Object&)> walk = [&](Object& o) {
        if (!o.active_self()) return;
        f(o);
        for (const auto& child : o.children()) walk(*child);
    };
    for (const auto& root : w.roots()) walk(*root);
}

// The reference answer for tag lookups. It reads the scene anew on each call and keeps nothing, so
// it cannot go stale, and its result is in scene order.
std::vector<Object*> walked_with_tag(const World& w, const std::string& tag) {
    std::vector<Object*> out;
    walk_active(w, [&](Object& o) {
        if (o.tag() == tag) out.push_back(&o);
    });
    return out;
}

// A change to the scene, after which a kept list must answer what the walk finds.
struct SceneChangeCase {
    const char* change;
    // There is no expected value here: the tests using this type work it out with a fresh walk
    // after the change. New cases therefore need only the change itself.
    std::function<void(World&, Object& hall, Object& p1)> apply;
};

}  // namespace

// Both sides are lists of pointers taken from the same world, so the comparison checks identity
// and order, not just names.
TEST(KeptLookupLists, FindsByTagAnswerWhatAWalkOfTheSceneFinds) {
    const std::vector<SceneChangeCase> cases = {
        {"nothing", [](World&, Object&, Object&) {}},
        {"made at the front",
         [](World& w, Object&, Object&) {
             // "late" joins as the last root. "early" goes under the first root, which is the
             // hidden "templates", so it must stay out of the answer although it carries the tag.
             w.create_object("late")->set_tag("customer");
             w.create_object("early", w.roots().front().get())->set_tag("customer");
         }},
        {"cloned with its subtree",
         [](World& w, Object& hall, Object& p1) {
             // One clone has to reach two kept lists. Customers become p1, p2, p3 and the cloned
             // p1, since "front" is the hall's last child; nurses become the seat, n1 and the
             // cloned seat.
             w.create_object("seat", &p1)->set_tag("nurse");
             w.instantiate(p1, w.create_object("front", &hall));
         }},
        {"a clone of a hidden template shown",
         [](World& w, Object&, Object&) { w.instantiate(*w.find_any("templates/t"), w.roots().front().get())->set_active(true); }},
        {"re-tagged, one by one and back",
         [](World& w, Object& hall, Object& p1) {
             // "p1" leaves the customers and comes back last, but must return to its old place:
             // p1, p2, p3.
             p1.set_tag("nurse");
             // The hall's last child is "p3", which already has this tag. Setting it again must
             // not list it twice.
             hall.children().back()->set_tag("customer");
             w.create_object("x", &hall)->set_tag("nurse");
             p1.set_tag("customer");
         }},
        {"untagged", [](World&, Object&, Object& p1) { p1.set_tag(""); }},
        {"hidden and shown", [](World&, Object& hall, Object& p1) {
             p1.set_active(false);
             // Index 1 is "n1", the only active nurse, so that list must become empty. "p1" is
             // shown again after this and must stand ahead of "p2" and "p3" as before.
             hall.children()[1]->set_active(false);
             p1.set_active(true);
         }},
        {"its parent hidden", [](World&, Object& hall, Object&) { hall.set_active(false); }},
        {"moved under another, later root", [](World& w, Object&, Object& p1) { p1.set_parent(w.create_object("shelf")); }},
        {"moved under a hidden object", [](World& w, Object&, Object& p1) { p1.set_parent(w.find_any("templates")); }},
        {"the hall moved under its own child's sibling",
         [](World& w, Object& hall, Object&) {
             // Two moves carry the whole hall along, ending at templates/box/hall. As "templates"
             // is hidden, the tagged objects inside must leave the lists though none of them was
             // touched directly.
             Object* box = w.create_object("box");
             hall.set_parent(box);
             box->set_parent(w.roots().front().get());
         }},
        {"destroyed, before the frame's end", [](World& w, Object&, Object& p1) { w.destroy(&p1); }},
        {"destroyed with its parent, after the frame",
         [](World& w, Object& hall, Object&) {
             // Only the hall is named here, but its tagged children go with it in the step. The
             // references to the hall and "p1" must not be used after that.
             w.destroy(&hall);
             w.step(1.0 / 60);
         }},
        {"a scene change, a kept object surviving",
         [](World& w, Object&, Object&) {
             Object* kept = w.create_object("kept");
             kept->set_tag("customer");
             // Marks the object to outlive the scene change below, so the new lists must mix an
             // old object with ones made by the scene's own function.
             kept->dont_destroy_on_load();
             w.register_scene("ward", [](World& w2) {
                 w2.create_object("bed")->set_tag("customer");
                 w2.create_object("desk")->set_tag("nurse");
             });
             // A failed ASSERT returns from this lambda only, so the checks in the test's loop
             // still run afterwards.
             ASSERT_TRUE(w.load_scene_now("ward"));
         }},
        {"many sharing a tag, then most removed",
         [](World& w, Object& hall, Object&) {
             std::vector<Object*> many;
             for (int i = 0; i < 100; ++i) {
                 // Odd numbers go under the hall and even ones become roots, so the new entries
                 // fall in two separate stretches of scene order.
                 many.push_back(w.create_object("m" + std::to_string(i), i % 2 ? &hall : nullptr));
                 many.back()->set_tag("customer");
             }
             // Checks the long list of 103 and also makes it the kept one, so the removals start
             // from a full list.
             EXPECT_EQ(w.find_all_with_tag("customer"), walked_with_tag(w, "customer"));
             // Leaves m95 to m99 beside p1, p2 and p3. The expected order is p1, p2, p3, m95, m97,
             // m99 in the hall, then the roots m96 and m98.
             for (int i = 0; i < 95; ++i) w.destroy(many[i]);
             w.step(1.0 / 60);
         }},
    };
    set_log_to_stderr(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        World w;
        // Made first so that it is the front root, and hidden so that the tagged "t" inside stays
        // unfound until a case clones it or moves it out.
        Object* templates = w.create_object("templates");
        templates->set_active(false);
        w.create_object("t", templates)->set_tag("customer");
        // The hall's children end up as p1, n1, room, p3. The cases pick them by index, so adding
        // or reordering children here changes what those cases do.
        Object* hall = w.create_object("hall");
        Object* p1 = w.create_object("p1", hall);
        p1->set_tag("customer");
        w.create_object("n1", hall)->set_tag("nurse");
        Object* room = w.create_object("room", hall);
        w.create_object("p2", room)->set_tag("customer");
        w.create_object("p3", hall)->set_tag("customer");
        for (const char* tag : {"customer", "nurse", ""}) (void)w.find_all_with_tag(tag);  // kept before the change
        c.apply(w, *hall, *p1);
        // "none" was not asked before the change, so it also covers a first lookup of a tag that
        // no object has: an empty list and a null object.
        for (const char* tag : {"customer", "nurse", "", "none"}) {
            SCOPED_TRACE(tag);
            const std::vector<Object*> walked = walked_with_tag(w, tag);
            EXPECT_EQ(w.find_all_with_tag(tag), walked);
            EXPECT_EQ(w.find_with_tag(tag), walked.empty() ? nullptr : walked.front());
        }
    }
}

namespace {

// Notes its object's path each time the update pass calls it; a change of the scene may be
// made from inside the pass by the first ticker (`during`).
std::vector<std::string>* g_ticks = nullptr;
// Like g_ticks, this points at a local of the running test and is reset to null before that local
// goes away. While it is null, tickers only note their paths.
std::function<void(World&)>* g_during_pass = nullptr;

class Ticker : public Component {
    WS_COMPONENT(Ticker)
public:
    static void declare(TypeBuilder<Ticker>&) {}
    // The path is read at the moment of the call, so an object moved earlier in the same pass is
    // noted under its new path.
    void update() override {
        if (g_ticks) g_ticks->push_back(object().path());
        if (g_during_pass && *g_during_pass) {
            // Emptying the shared function before calling it makes the change happen once: later
            // tickers in the pass find it empty. The local copy keeps the callable alive while it
            // runs.
            auto change = std::exchange(*g_during_pass, {});
            change(world());
        }
    }
};
WS_REGISTER_COMPONENT(Ticker)

// A look with no update of its own: never on the update list.
class Still : public Component {
    WS_COMPONENT(Still)
public:
    static void declare(TypeBuilder<Still>&) {}
};
WS_REGISTER_COMPONENT(Still)

// Shows the object at `path` (an inactive one, found from the roots) as its own object goes.
class ShowOnDestroy : public Component {
    WS_COMPONENT(ShowOnDestroy)
public:
    std::string path;
    static void declare(TypeBuilder<ShowOnDestroy>& t) { t.field("path", &ShowOnDestroy::path); }
    // Runs while the removal is under way, so showing an object here changes the scene in the
    // middle of it. find_any is needed because find passes over hidden objects, and a path that
    // leads nowhere is ignored.
    void on_destroy() override {
        if (Object* o = world().find_any(path)) o->set_active(true);
    }
};
WS_REGISTER_COMPONENT(ShowOnDestroy)

// What a frame's update pass calls, by a plain depth-first walk of the scene from its roots:
// every started, enabled ticker of an active object, in component order.
std::vector<std::string> walked_ticks(const World& w) {
    // Looks only at the active and enabled flags, not at whether a ticker has started. Callers
    // must step once after a change before comparing. An object with two tickers is listed twice.
    std::vector<std::string> out;
    walk_active(w, [&](Object& o) {
        for (const auto& c : o.components())
            if (component_cast<Ticker>(c.get()) && c->enabled()) out.push_back(o.path());
    });
    return out;
}

Object* ticking(World& w, const std::string& name, Object* parent) {
    Object* o = w.create_object(name, parent);
    o->add_component<Ticker>();
    return o;
}

}  // namespace

// The order of calls is compared as well as their number, since the expected list comes from the
// same depth-first walk that defines scene order.
TEST(KeptLookupLists, UpdatePassCallsWhatAWalkOfTheSceneFinds) {
    const std::vector<SceneChangeCase> cases = {
        {"nothing", [](World&, Object&, Object&) {}},
        {"made and given a ticker at the front and the back",
         [](World& w, Object& hall, Object&) {
             // "late" ends up last. "early" is placed under the hidden first root and must not be
             // called, while "mid" goes under "n1" and must be called between "hall/p1" and
             // "hall/room/p2".
             ticking(w, "late", nullptr);
             ticking(w, "early", w.roots().front().get());
             ticking(w, "mid", hall.children()[1].get());
         }},
        {"a second ticker added to an object with ticking children",
         [](World&, Object& hall, Object&) { hall.add_component<Ticker>(); }},
        {"a ticker added to a hidden object, then shown",
         [](World& w, Object&, Object&) {
             // The ticker is added while its object cannot be called. Showing the parent must
             // bring it in at the very front, as "templates" is the first root.
             Object* t = w.find_any("templates/t");
             t->add_component<Ticker>();
             w.find_any("templates")->set_active(true);
         }},
        {"a look added (no update)", [](World&, Object&, Object& p1) { p1.add_component<Still>(); }},
        {"cloned with its subtree, in the middle",
         [](World& w, Object& hall, Object& p1) {
             // Index 2 is the room, so the clone and its seat land behind "p2": the calls go
             // hall/room/p2, hall/room/p1, hall/room/p1/seat and only then hall/p3.
             ticking(w, "seat", &p1);
             w.instantiate(p1, hall.children()[2].get());
         }},
        {"cloned to the roots, twice", [](World& w, Object&, Object& p1) {
             w.instantiate(p1, Vec3{1, 2, 0});
             w.instantiate(p1, Vec3{3, 4, 0});
         }},
        {"a clone of a hidden template, then shown",
         [](World& w, Object& hall, Object&) { w.instantiate(*w.find_any("templates/t"), &hall)->set_active(true); }},
        {"a clone into a hidden parent", [](World& w, Object&, Object& p1) { w.instantiate(p1, w.find_any("templates")); }},
        {"hidden and shown in turn",
         [](World&, Object& hall, Object& p1) {
             // "n1" at index 1 has no ticker, while "p3" at index 3 has two. The expected calls
             // are hall, hall/p1 and hall/room/p2, with "p1" back in its old place.
             p1.set_active(false);
             hall.children()[1]->set_active(false);
             p1.set_active(true);
             hall.children()[3]->set_active(false);
         }},
        {"its parent hidden, a child hidden inside, the parent shown",
         [](World&, Object& hall, Object&) {
             hall.set_active(false);
             // The room is hidden while its parent already is. Showing the hall again must not
             // bring back "p2", because the room's own flag stays off.
             hall.children()[2]->set_active(false);
             hall.set_active(true);
         }},
        {"a disabled ticker", [](World&, Object&, Object& p1) { p1.components().front()->set_enabled(false); }},
        {"moved under another, later root", [](World& w, Object&, Object& p1) { p1.set_parent(w.create_object("shelf")); }},
        {"moved to the front of the roots' children",
         [](World& w, Object& hall, Object&) { hall.children()[2]->set_parent(w.roots().front().get()); }},
        {"moved under a hidden object", [](World& w, Object&, Object& p1) { p1.set_parent(w.find_any("templates")); }},
        {"moved out of a hidden object", [](World&, Object& hall, Object&) {
             // "t" is itself active and was silent only because of its parent, so the move alone
             // must make it tick, as the hall's last child.
             Object* t = hall.world().find_any("templates/t");
             t->add_component<Ticker>();
             t->set_parent(&hall);
         }},
        {"the hall moved under a box, the box under the first root",
         [](World& w, Object& hall, Object&) {
             Object* box = ticking(w, "box", nullptr);
             hall.set_parent(box);
             box->set_parent(w.roots().front().get());
         }},
        {"destroyed, before the frame's end", [](World& w, Object&, Object& p1) { w.destroy(&p1); }},
        {"destroyed with its parent, after the frame",
         [](World& w, Object& hall, Object&) {
             w.destroy(&hall);
             w.step(1.0 / 60);
         }},
        {"removed, showing a hidden ticker inside it and one outside as it goes",
         [](World& w, Object& hall, Object& p1) {
             // This hidden child sits inside the object being removed, so showing it from
             // on_destroy must not leave it on the update list once its parent is gone.
             Object* inner = ticking(w, "inner", &p1);
             inner->set_active(false);
             p1.add_component<ShowOnDestroy>()->path = "hall/p1/inner";
             hall.children()[1]->add_component<ShowOnDestroy>()->path = "templates";
             w.find_any("templates/t")->add_component<Ticker>();
             w.destroy(&p1);
             // "p1" stays among the children until the frame's end, so index 1 still means "n1"
             // here. Its removal shows "templates", whose ticker must then be called.
             w.destroy(hall.children()[1].get());
             w.step(1.0 / 60);
         }},
        {"a scene change, a kept object surviving",
         [](World& w, Object&, Object&) {
             Object* kept = ticking(w, "kept", nullptr);
             kept->dont_destroy_on_load();
             w.register_scene("ward", [](World& w2) {
                 ticking(w2, "bed", nullptr);
                 ticking(w2, "desk", w2.create_object("room"));
             });
             ASSERT_TRUE(w.load_scene_now("ward"));
             ticking(w, "after", nullptr);
         }},
        {"everything cleared, then made again",
         [](World& w, Object&, Object&) {
             w.clear();
             // The inner call runs first and makes the parent. After clear() the references to the
             // hall and "p1" must not be used, and this case leaves them alone.
             ticking(w, "again", ticking(w, "top", nullptr));
         }},
        {"many made and most removed",
         [](World& w, Object& hall, Object&) {
             std::vector<Object*> many;
             for (int i = 0; i < 60; ++i) many.push_back(ticking(w, "m" + std::to_string(i), i % 2 ? &hall : nullptr));
             // Lets the 60 new tickers start and be called before most are removed, so the list
             // shrinks from its full length to a few entries.
             w.step(1.0 / 60);
             for (int i = 0; i < 55; ++i) w.destroy(many[i]);
             w.step(1.0 / 60);
         }},
    };
    set_log_to_stderr(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        World w;
        Object* templates = w.create_object("templates");
        templates->set_active(false);
        w.create_object("t", templates);
        Object* hall = ticking(w, "hall", nullptr);
        hall->add_component<Still>();
        Object* p1 = ticking(w, "p1", hall);
        w.create_object("n1", hall)->add_component<Still>();
        Object* room = w.create_object("room", hall);
        ticking(w, "p2", room);
        // With two tickers on "p3", the pass before any change calls hall, hall/p1, hall/room/p2,
        // hall/p3, hall/p3. A list that held objects once each would miss the last call.
        ticking(w, "p3", hall)->add_component<Ticker>();
        std::vector<std::string> ticks;
        g_ticks = &ticks;
        w.step(1.0 / 60);  // the list is made and kept before the change
        c.apply(w, *hall, *p1);
        w.step(1.0 / 60);  // what the change woke starts
        // Drops the paths noted by earlier steps, including those taken inside a case, so that
        // exactly one frame is compared with the walk.
        ticks.clear();
        w.step(1.0 / 60);
        EXPECT_EQ(ticks, walked_ticks(w));
        g_ticks = nullptr;
    }
}

namespace {

// A change made by the first ticker from inside the update pass, and what that pass calls.
struct ChangeDuringPassCase {
    const char* change;
    std::function<void(World&)> apply;
    // Written out by hand because the walk can only describe the scene as it is after the change,
    // not as it was when the pass began.
    std::vector<std::string> ticks;  // of the frame of the change
};

}  // namespace

// The cases set the rule for changes made in mid-pass: a hidden object is skipped at once, while
// new, shown or moved ones do not alter the order or add calls until the next frame.
TEST(KeptLookupLists, AChangeDuringTheUpdatePassLeavesThatPassAsItBegan) {
    const std::vector<ChangeDuringPassCase> cases = {
        {"nothing", [](World&) {}, {"a", "a/b", "c", "d"}},
        {"a later object hidden: not called", [](World& w) { w.find("c")->set_active(false); }, {"a", "a/b", "d"}},
        {"a hidden object shown: from the next frame", [](World& w) { w.find_any("e")->set_active(true); },
         {"a", "a/b", "c", "d"}},
        {"a ticker added to a later object: from the next frame",
         [](World& w) { w.find("d")->add_component<Ticker>(); }, {"a", "a/b", "c", "d"}},
        {"a later object cloned: the clone starts next frame", [](World& w) { w.instantiate(*w.find("c")); },
         {"a", "a/b", "c", "d"}},
        {"a later object moved in front of the first", [](World& w) { w.find("d")->set_parent(w.find("a")); },
         {"a", "a/b", "c", "a/d"}},
        {"the first's own child hidden and shown again",
         [](World& w) {
             // Unlike an object that stays hidden, this one is active again by the time its turn
             // comes, so it keeps its call in the same pass.
             Object* b = w.find("a/b");
             b->set_active(false);
             b->set_active(true);
         },
         {"a", "a/b", "c", "d"}},
        {"a later object destroyed: removed at the frame's end", [](World& w) { w.destroy(w.find("c")); },
         {"a", "a/b", "c", "d"}},
    };
    set_log_to_stderr(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        World w;
        // "a" is the first root and so the first called, which means the change happens before b,
        // c and d have had their turn. "e" starts hidden for the case that shows it.
        Object* a = ticking(w, "a", nullptr);
        ticking(w, "b", a);
        ticking(w, "c", nullptr);
        ticking(w, "d", nullptr);
        ticking(w, "e", nullptr)->set_active(false);
        std::vector<std::string> ticks;
        g_ticks = &ticks;
        w.step(1.0 / 60);
        ticks.clear();
        // A copy is needed because the ticker empties the function it runs, and the case table is
        // const.
        std::function<void(World&)> during = c.apply;
        g_during_pass = &during;
        w.step(1.0 / 60);
        // Reset before the following frames so that they run without a change, and before the
        // local function goes out of scope.
        g_during_pass = nullptr;
        EXPECT_EQ(ticks, c.ticks);
        w.step(1.0 / 60);  // what the change woke starts
        ticks.clear();
        w.step(1.0 / 60);
        // The pass of the change was checked above; this checks that the list has caught up with
        // the scene two frames later.
        EXPECT_EQ(ticks, walked_ticks(w));
        g_ticks = nullptr;
    }
}

namespace {

// The first ticker of the handle's object, by a plain look at its components.
Ticker* first_ticker(const CompRef<Ticker>& ref) {
    // Starts from the object handle alone and never asks the component handle for its component,
    // so it stays independent of what that handle keeps.
    Object* o = ref.object().get();
    if (!o) return nullptr;
    for (const auto& c : o->components())
        if (auto* t = component_cast<Ticker>(c.get())) return t;
    return nullptr;
}

struct CompRefCase {
    const char* change;
    // Changes the scene or the handle (read once before); returns the handle to check.
    std::function<CompRef<Ticker>(World&, CompRef<Ticker>& ref, Object& a, Object& b)> apply;
    bool found_after;
};

}  // namespace

TEST(KeptLookupLists, AComponentHandleAnswersWhatALookAtItsObjectFinds) {
    const std::vector<CompRefCase> cases = {
        {"nothing", [](World&, CompRef<Ticker>& r, Object&, Object&) { return r; }, true},
        {"a second ticker added behind",
         [](World&, CompRef<Ticker>& r, Object& a, Object&) {
             // The new ticker stands behind the old one, so the handle must go on answering the
             // first.
             a.add_component<Ticker>();
             return r;
         },
         true},
        {"its object destroyed, before the frame's end",
         [](World& w, CompRef<Ticker>& r, Object& a, Object&) {
             w.destroy(&a);
             return r;
         },
         true},
        {"its object removed at the frame's end",
         [](World& w, CompRef<Ticker>& r, Object& a, Object&) {
             w.destroy(&a);
             w.step(1.0 / 60);
             return r;
         },
         false},
        {"pointed at another object", [](World&, CompRef<Ticker>& r, Object&, Object& b) {
             // The object is replaced through the reference that object() returns, not by
             // assigning a new handle. What was kept for "a" must not be answered for "b".
             r.object() = b.ref();
             return r;
         },
         true},
        {"pointed at an object without one, then one added",
         [](World& w, CompRef<Ticker>& r, Object&, Object&) {
             Object* plain = w.create_object("plain");
             r.object() = plain->ref();
             // Makes the handle look once while there is nothing to find. The ticker added
             // afterwards must still be found, so a miss must not be kept for good.
             EXPECT_EQ(r.get(), nullptr);
             plain->add_component<Still>();
             plain->add_component<Ticker>();
             return r;
         },
         true},
        {"copied, then its object removed",
         [](World& w, CompRef<Ticker>& r, Object& a, Object&) {
             // The copy is taken while the component still exists, so anything kept that is copied
             // along has to be noticed as gone later.
             CompRef<Ticker> copy = r;
             w.destroy(&a);
             w.step(1.0 / 60);
             return copy;
         },
         false},
        {"assigned another handle",
         [](World&, CompRef<Ticker>& r, Object&, Object& b) {
             // This handle is read once before the assignment, so both sides hold an answer of
             // their own and the one for "b" must win.
             CompRef<Ticker> other(b.get_component<Ticker>());
             (void)other.get();
             r = other;
             return r;
         },
         true},
        {"its object removed, new ones made and the handle pointed at the last",
         [](World& w, CompRef<Ticker>& r, Object& a, Object&) {
             w.destroy(&a);
             w.step(1.0 / 60);
             Object* again = nullptr;
             // New objects may be given the memory of the removed one, and they share its name
             // too, so neither is enough to tell whether a kept component is still the right one.
             for (int i = 0; i < 8; ++i) again = ticking(w, "a", nullptr);
             r.object() = again->ref();
             return r;
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        World w;
        Object* a = ticking(w, "a", nullptr);
        a->add_component<Still>();
        // The ticker is the first component of "a" but the second of "b", so a handle that
        // remembered only a position in the list would find the wrong component after being
        // pointed at "b".
        Object* b = w.create_object("b");
        b->add_component<Still>();
        b->add_component<Ticker>();
        CompRef<Ticker> ref(a->get_component<Ticker>());
        ASSERT_EQ(ref.get(), a->get_component<Ticker>());  // found once, so that it is kept
        CompRef<Ticker> after = c.apply(w, ref, *a, *b);
        EXPECT_EQ(after.get(), first_ticker(after));
        // Guards the comparison above, which would also hold if both sides were null when a ticker
        // should have been found.
        EXPECT_EQ(after.get() != nullptr, c.found_after);
    }
}

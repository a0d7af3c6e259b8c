// The world's hit test against a plain walk of every collider of the scene, after every kind of
// change a game makes between two taps: the tap takes the frontmost enabled collider of a shown
// object under the touch (sorting layer, then order in layer, then the smaller z, then the later
// in scene order), and nothing behind it.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/collider.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "support/test_component.h"

using namespace engine;

namespace {

// The box of a collider from its object's world position and scale (x and y).
struct Box {
    Vec3 centre;
    float half_width, half_height;
};
Box plain_box(const Collider& col) {
    const Object& o = col.object();
    const Vec3 s = o.world_scale();
    return {o.position() + col.center.scaled(s), std::fabs(col.size.x * s.x) * 0.5f, std::fabs(col.size.y * s.y) * 0.5f};
}
bool plain_contains(const Collider& col, Vec3 p) {
    const Box b = plain_box(col);
    return p.x >= b.centre.x - b.half_width && p.x <= b.centre.x + b.half_width && p.y >= b.centre.y - b.half_height &&
           p.y <= b.centre.y + b.half_height;
}

// The answer of the plain walk: every shown object in scene order (an object before its
// children, siblings in order), every enabled collider on it, its box from the object's world
// position and scale. An object without a look sorts as the back-most layer, order 0.
Object* plain_hit(const World& w, Vec3 p) {
    Object* best = nullptr;
    SortKey best_key;
    float best_z = 0;
    std::function<void(Object&)> visit = [&](Object& o) {
        if (!o.active_self()) return;
        for (auto& c : o.components()) {
            auto* col = dynamic_cast<Collider*>(c.get());
            if (!col || !col->enabled()) continue;
            if (!plain_contains(*col, p)) continue;
            SortKey key;
            for (auto& look : o.components())
                if (auto k = look->sort_key()) {
                    key = *k;
                    break;
                }
            const float z = o.position().z;
            // Visited in scene order: of two equal in the draw order, the later one is in front.
            if (!best || key > best_key || (key == best_key && z <= best_z)) {
                best = &o;
                best_key = key;
                best_z = z;
            }
        }
        for (auto& child : o.children()) visit(*child);
    };
    for (auto& r : w.roots()) visit(*r);
    return best;
}

// A scene of nested objects with colliders of both kinds, looks on many of them, mixed scales
// (halves, doubles, mirrored, and scales that round) and few depths and orders, so that ties
// in the draw order are common.
class HitScene {
public:
    explicit HitScene(uint64_t seed) : r(seed) {
        for (int i = 0; i < 70; ++i) {
            // Often under one of the last few made, so that chains of parents are long.
            Object* parent = (i < 6 || r.value() < 0.15) ? nullptr
                             : r.value() < 0.5            ? objects[objects.size() - 1 - r.range(0, 4)].get()
                                                          : pick();
            make(parent);
        }
        w.step(1.0 / 60);
    }

    Object* make(Object* parent) {
        Object* o = w.create_object("o" + std::to_string(made++), parent);
        place(*o);
        o->set_local_scale({scale(), scale(), 1});
        if (r.value() < 0.6) add_collider(*o);
        if (r.value() < 0.5) add_look(*o);
        if (r.value() < 0.08) o->set_active(false);
        objects.push_back(o->ref());
        return o;
    }
    void place(Object& o) {
        const float zs[] = {-1, 0, 0, 0, 1, 0.3f};
        o.set_local_position({r.range(-6.0f, 6.0f), r.range(-4.0f, 4.0f), zs[r.range(0, 6)]});
    }
    float scale() {
        const float scales[] = {1, 1, 1, 0.5f, 2, -1, 1.3f, 0.7f, 1.1f, 0.9f, 1.7f, 0.3f};
        return scales[r.range(0, 12)];
    }
    void add_collider(Object& o) {
        Collider* c = r.value() < 0.5 ? static_cast<Collider*>(o.add_component<BoxCollider2D>())
                                      : static_cast<Collider*>(o.add_component<BoxCollider>());
        c->size = {r.range(0.4f, 5.0f), r.range(0.4f, 4.0f), 1};
        if (r.value() < 0.3) c->center = {r.range(-1.0f, 1.0f), r.range(-1.0f, 1.0f), 0};
        if (r.value() < 0.1) c->set_enabled(false);
    }
    void add_look(Object& o) {
        const char* layers[] = {"Default", "Floor", "Characters", "UI"};
        if (r.value() < 0.8) {
            auto* s = o.add_component<Sprite>();
            s->set_sorting_layer(layers[r.range(0, 4)]);
            s->set_sorting_order(r.range(-2, 3));
        } else {
            auto* l = o.add_component<Label>();
            l->set_sorting_layer(layers[r.range(0, 4)]);
            l->set_sorting_order(r.range(-2, 3));
        }
    }
    // A present object, any one.
    Object* pick() {
        std::vector<Object*> live;
        for (auto& ref : objects)
            if (Object* o = ref.get()) live.push_back(o);
        return live.empty() ? nullptr : live[r.range(0, static_cast<int>(live.size()))];
    }
    std::vector<Collider*> colliders_of(Object& o) { return o.get_components<Collider>(); }
    // A collider of a present object, any one (nullptr when there is none).
    Collider* pick_collider() {
        for (int tries = 0; tries < 50; ++tries) {
            Object* o = pick();
            if (!o) return nullptr;
            auto cs = colliders_of(*o);
            if (!cs.empty()) return cs[r.range(0, static_cast<int>(cs.size()))];
        }
        return nullptr;
    }

    World w;
    Random r;
    std::vector<ObjectRef> objects;
    int made = 0;
};

bool is_below(const Object* o, const Object* ancestor) {
    for (; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

struct Change {
    const char* what;
    std::function<void(HitScene&)> apply;
};

const std::vector<Change>& changes() {
    static const std::vector<Change> all = {
        {"an object moved", [](HitScene& s) { if (Object* o = s.pick()) s.place(*o); }},
        {"an object scaled", [](HitScene& s) { if (Object* o = s.pick()) o->set_local_scale({s.scale(), s.scale(), 1}); }},
        {"an object hidden or shown", [](HitScene& s) { if (Object* o = s.pick()) o->set_active(!o->active_self()); }},
        {"a collider disabled or enabled",
         [](HitScene& s) { if (Collider* c = s.pick_collider()) c->set_enabled(!c->enabled()); }},
        {"a collider resized or its centre moved",
         [](HitScene& s) {
             if (Collider* c = s.pick_collider()) {
                 c->size = {s.r.range(0.4f, 5.0f), s.r.range(0.4f, 4.0f), 1};
                 c->center = {s.r.range(-1.0f, 1.0f), s.r.range(-1.0f, 1.0f), 0};
             }
         }},
        {"a collider added to an object", [](HitScene& s) { if (Object* o = s.pick()) s.add_collider(*o); }},
        {"an object with a collider made", [](HitScene& s) { s.add_collider(*s.make(s.r.value() < 0.5 ? s.pick() : nullptr)); }},
        {"an object removed (present until the frame ends)", [](HitScene& s) { if (Object* o = s.pick()) s.w.destroy(o); }},
        {"a frame", [](HitScene& s) { s.w.step(1.0 / 60); }},
        {"a look's order in its layer changed",
         [](HitScene& s) {
             if (Object* o = s.pick())
                 if (auto* sp = o->get_component<Sprite>()) sp->set_sorting_order(s.r.range(-2, 3));
         }},
        {"a look's layer changed",
         [](HitScene& s) {
             if (Object* o = s.pick())
                 if (auto* sp = o->get_component<Sprite>()) sp->set_sorting_layer(s.r.value() < 0.5 ? "UI" : "Floor");
         }},
        {"a look added", [](HitScene& s) { if (Object* o = s.pick()) s.add_look(*o); }},
        {"an object moved under another (last of its children)",
         [](HitScene& s) {
             Object* o = s.pick();
             Object* to = s.r.value() < 0.2 ? nullptr : s.pick();
             if (o && !is_below(to, o)) o->set_parent(to);
         }},
        {"an object cloned", [](HitScene& s) { if (Object* o = s.pick()) s.objects.push_back(s.w.instantiate(*o)->ref()); }},
    };
    return all;
}

// Every collider of the scene, shown or not, in scene order.
std::vector<Collider*> all_colliders(const World& w) {
    std::vector<Collider*> out;
    std::function<void(Object&)> visit = [&](Object& o) {
        for (auto* col : o.get_components<Collider>()) out.push_back(col);
        for (auto& child : o.children()) visit(*child);
    };
    for (auto& r : w.roots()) visit(*r);
    return out;
}

// The corners and edge midpoints of a collider's box as the plain walk places it (a touch on an
// edge is inside), and the points just outside its corners.
std::vector<Vec3> edge_points(const Collider& col) {
    const Box b = plain_box(col);
    std::vector<Vec3> points;
    for (float dx : {-1.0f, 0.0f, 1.0f})
        for (float dy : {-1.0f, 0.0f, 1.0f}) points.push_back({b.centre.x + dx * b.half_width, b.centre.y + dy * b.half_height, 0});
    for (float dx : {-1.0f, 1.0f})
        for (float dy : {-1.0f, 1.0f}) {
            const float x = b.centre.x + dx * b.half_width, y = b.centre.y + dy * b.half_height;
            points.push_back({std::nextafter(x, dx * 1e9f), std::nextafter(y, dy * 1e9f), 0});
        }
    return points;
}

// Where to tap: a grid over the view, and the edges of some colliders (every one in turn, as
// `turn` goes on; each collider's own answer is compared on the edges of all of them).
constexpr int GRID_X = 12, GRID_Y = 7;
std::vector<Vec3> touch_points(const World& w, size_t turn) {
    std::vector<Vec3> points;
    for (int i = 0; i < GRID_X; ++i)
        for (int j = 0; j < GRID_Y; ++j) points.push_back({-8.8f + 1.6f * static_cast<float>(i), -4.9f + 1.63f * static_cast<float>(j), 0});
    const auto colliders = all_colliders(w);
    constexpr size_t SOME = 12;
    for (size_t i = 0; i < std::min(SOME, colliders.size()); ++i)
        for (Vec3 p : edge_points(*colliders[(turn * SOME + i) % colliders.size()])) points.push_back(p);
    return points;
}

// Compares the hit test at the touch points of this turn (the grid alone when `grid_only`);
// returns how many answers differ (the first few are reported).
int compare(World& w, const std::string& after, size_t turn, bool grid_only = false) {
    int differ = 0;
    std::vector<Vec3> points = touch_points(w, turn);
    if (grid_only) points.resize(GRID_X * GRID_Y);
    for (Vec3 p : points) {
        float sx = 0, sy = 0;
        w.input().world_to_screen(p, sx, sy);
        const Vec3 at = w.input().screen_to_world(sx, sy);
        Object* fast = w.hit_test(sx, sy);
        Object* plain = plain_hit(w, at);
        if (fast != plain && ++differ <= 3)
            ADD_FAILURE() << "after " << after << ", a touch at (" << at.x << ", " << at.y << ") hit "
                          << (fast ? fast->path() : "nothing") << " instead of " << (plain ? plain->path() : "nothing");
    }
    // A touch goes through the screen's pixels, which rarely land on an edge exactly: each
    // collider's own answer is compared on its edges and just outside them as well.
    for (Collider* col : all_colliders(w))
        for (Vec3 p : edge_points(*col))
            if (col->contains(p) != plain_contains(*col, p) && ++differ <= 3)
                ADD_FAILURE() << "after " << after << ", " << col->object().path() << " answers " << col->contains(p)
                              << " for (" << p.x << ", " << p.y << ")";
    return differ;
}

TEST(HitTest, AnswersAsAPlainWalkOfEveryColliderAfterEveryKindOfChange) {
    set_log_to_stderr(false);
    for (uint64_t seed : {1u, 7u, 12345u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        HitScene s(seed);
        int hits = 0;
        size_t turn = 0;
        ASSERT_EQ(compare(s.w, "the scene's first frame", turn++), 0);
        for (int round = 0; round < 5; ++round) {
            for (const Change& c : changes()) {
                c.apply(s);
                ASSERT_EQ(compare(s.w, c.what, turn++), 0) << "round " << round;
                // Asked again: what the first answers keep must not change the next.
                ASSERT_EQ(compare(s.w, std::string(c.what) + ", asked again", turn, true), 0) << "round " << round;
            }
            for (Vec3 p : touch_points(s.w, turn)) hits += plain_hit(s.w, p) != nullptr;
        }
        // The scene keeps colliders under many touches, so the comparisons are not all misses.
        EXPECT_GT(hits, 200);
    }
}

// The tie rules on their own, each with the answer written out.
TEST(HitTest, TiesInTheDrawOrderGoToTheSmallerDepthThenToTheLaterInSceneOrder) {
    World w;
    auto box = [&](const std::string& name, Object* parent, float z) {
        Object* o = w.create_object(name, parent);
        o->set_local_position({0, 0, z});
        o->add_component<BoxCollider2D>()->size = {2, 2, 1};
        return o;
    };
    Object* a = box("a", nullptr, 0);
    Object* b = box("b", nullptr, 0);
    float sx = 0, sy = 0;
    w.input().world_to_screen({0, 0, 0}, sx, sy);
    EXPECT_EQ(w.hit_test(sx, sy), b) << "the later root";
    Object* a_child = box("a_child", a, 0);
    EXPECT_EQ(w.hit_test(sx, sy), b) << "a child comes after its parent, but before the parent's later sibling";
    b->set_active(false);
    EXPECT_EQ(w.hit_test(sx, sy), a_child) << "a child comes after its parent";
    a_child->set_local_position({0, 0, 1});
    EXPECT_EQ(w.hit_test(sx, sy), a) << "the smaller depth, whatever the scene order";
    a_child->add_component<Sprite>()->set_sorting_layer("UI");
    EXPECT_EQ(w.hit_test(sx, sy), a_child) << "a higher layer, whatever the depth";
    auto* look = a->add_component<Sprite>();
    look->set_sorting_layer("UI");
    look->set_sorting_order(1);
    EXPECT_EQ(w.hit_test(sx, sy), a) << "a higher order in the same layer, whatever the depth";
}

// Asks for a hit test at the origin as it wakes, as a game's set-up may, before the colliders
// below its object have woken.
class WakeTapper : public game::testing::TestComponent<WakeTapper> {
public:
    static constexpr const char* TYPE_NAME = "WakeTapper";
    static void declare(TypeBuilder<WakeTapper>&) {}
    void awake() override {
        float sx = 0, sy = 0;
        world().input().world_to_screen({0, 0, 0}, sx, sy);
        seen = world().hit_test(sx, sy);
    }
    Object* seen = nullptr;
};

TEST(HitTest, CollidersThatWakeAfterAHitTestAreTestedByTheNext) {
    World w;
    Object* group = w.create_object("group");
    group->set_active(false);
    group->add_component<WakeTapper>();
    Object* box = w.create_object("box", group);
    box->add_component<BoxCollider2D>()->size = {2, 2, 1};
    float sx = 0, sy = 0;
    w.input().world_to_screen({0, 0, 0}, sx, sy);
    // Shown, the group wakes top down: the tapper first, while the box has not woken.
    group->set_active(true);
    EXPECT_EQ(group->get_component<WakeTapper>()->seen, nullptr);
    EXPECT_EQ(w.hit_test(sx, sy), box);
}

}  // namespace

// The waypoint-walking core over small scenes built in code: walking, restarts, pauses and
// delays, arrival and leave call-backs, speed rules, loop types, headings, the nearest start,
// blocking, the look-ahead, moving points, the turning modes and walkers with shared indices.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene_loader.h"
#include "engine/world.h"
#include "support/world_fixture.h"
#include "visits/waypoint_walker.h"

using namespace engine;
using game::FollowType;
using game::LoopType;
using game::Route;
using game::wayPoint;
using game::testing::WorldFixture;

namespace {

// World::step gets this frame length, so 60 frames make one second of game time and a walker at
// speed 5 covers 5/60, about 0.083 units, a frame. The frame counts in the tests rest on it.
constexpr double DT = 1.0 / 60;

// One operation call as it was answered. Index and position are read at that moment, so a test can
// tell where and at which route index the call came, even after the walker has moved on.
struct Call {
    std::string what;  // "label.operation"
    int index;         // the walker's currentWaypoint when it ran
    Vec3 at;           // where the walker stood
};
// The recorders are components and hold no link to the fixture, so they reach its list through
// this pointer. It is null outside a world's lifetime, and each recorder checks it before writing.
std::vector<Call>* g_calls = nullptr;

// A walker the tests drive: its route is its own list, its walking flag `walking`.
template <class Self>
class ProbeWalker : public game::WaypointWalker<Self> {
public:
    Route waypoints;
    bool walking = false;
    // False makes walk_route() return null, which is a different case from a route that is present
    // but empty.
    bool has_route = true;
    // Besides being checked, this count is what many tests wait on to know that the last point was
    // reached.
    int route_ends = 0;
    std::vector<float> headings;
    // Runs inside on_route_end(), after the count has risen, so at the first ending it sees
    // route_ends == 1.
    std::function<void(Self&)> at_route_end;
    std::optional<float> obstacle;  // what the look-ahead meets

    // Hands out the list itself and not a copy, so a call-back that edits waypoints changes the
    // route being walked.
    Route* walk_route() { return has_route ? &waypoints : nullptr; }
    void on_route_end() {
        ++route_ends;
        if (at_route_end) at_route_end(static_cast<Self&>(*this));
    }
    void on_heading(float h) { headings.push_back(h); }
    // Ignores the ray it is asked about and answers with the distance the test has set. The
    // slowing rule can so be tested without any colliders.
    std::optional<float> look_ahead_hit(Vec3, Vec3, float, float) { return obstacle; }
    void start() override { this->init_walk(); }
    // start() does not depend on the flag. A frame run with walking false therefore initialises
    // the walker but takes no step, and several tests use that to change its state between the
    // two.
    void update() override {
        if (walking) this->walk_step();
    }
};

// Speed rule of the first hospital, the nurse and the doctor.
class HallWalker : public ProbeWalker<HallWalker> {
    WS_COMPONENT(HallWalker)
public:
    // The walker's members are registered under their names here, which is what lets a scene file
    // set them, as the last test does.
    static void declare(TypeBuilder<HallWalker>& t) {
        declare_walker_settings(t);
        declare_walker_state(t);
    }
};
WS_REGISTER_COMPONENT(HallWalker)

// Speed rule of the second hospital's patients.
class RoomWalker : public ProbeWalker<RoomWalker> {
    WS_COMPONENT(RoomWalker)
public:
    // HallWalker defines no rule of its own and takes the inherited one. This constant hides that
    // one for RoomWalker.
    static constexpr game::SpeedRule SPEED_RULE = game::SpeedRule::ResetAtEveryPoint;
    float char_speed = 0;
    static void declare(TypeBuilder<RoomWalker>& t) {
        declare_walker_settings(t);
        declare_walker_state(t);
        t.field("char_speed", &RoomWalker::char_speed);
    }
    // Keeps the speed the object was set up with, before any arrival can change movementSpeed. The
    // second hospital's rule goes back to this value.
    void start() override {
        char_speed = movementSpeed;
        init_walk();
    }
};
WS_REGISTER_COMPONENT(RoomWalker)

// Indices and target held class-wide, as the nurse's are.
class SharedIndexWalker : public ProbeWalker<SharedIndexWalker> {
    WS_COMPONENT(SharedIndexWalker)
public:
    // These three statics hide the per-object members of the same names that the other walkers
    // inherit. The shared walk has to work on the statics, and so does w->currentWaypoint in the
    // walker() helper.
    static inline int currentWaypoint = 0;
    static inline int previousWaypoint = 0;
    static inline Vec3 targetPosition{};
    // Statics outlive a world: without this, the -1 left by one finished route would make the next
    // test's walker begin as already ended.
    static void reset() {
        currentWaypoint = 0;
        previousWaypoint = 0;
        targetPosition = {};
    }
    // Only the settings are declared, because the indices and the target are not per-object
    // members in this class.
    static void declare(TypeBuilder<SharedIndexWalker>& t) { declare_walker_settings(t); }
};
WS_REGISTER_COMPONENT(SharedIndexWalker)

// Answers the operation names the test points carry and notes each call.
class CallRecorder : public Component {
    WS_COMPONENT(CallRecorder)
public:
    std::string label;
    // A function and not a number, so that the index is read when the call comes in. Left empty,
    // the record shows -99.
    std::function<int()> index;
    std::function<void()> action;  // run by "act"

    // The strings given here are the names that a point's callFunction, callFunction_2 and
    // callExitFunction can hold. A name that is not registered finds no answer in this component.
    static void declare(TypeBuilder<CallRecorder>& t) {
        t.method("first", &CallRecorder::first).method("second", &CallRecorder::second);
        t.method("leave", &CallRecorder::leave).method("act", &CallRecorder::act);
    }
    void first() { note("first"); }
    void second() { note("second"); }
    void leave() { note("leave"); }
    // Notes first and acts second, so the record keeps the index and position from before the
    // action changes them.
    void act() {
        note("act");
        if (action) action();
    }

private:
    void note(const char* what) {
        // Neither a route index nor the -1 of an ended route can be mistaken for -99, so a
        // recorder without an index function shows up in a failed comparison.
        if (g_calls) g_calls->push_back({label + "." + what, index ? index() : -99, object().position()});
    }
};
WS_REGISTER_COMPONENT(CallRecorder)

// Answers only "first".
class FirstOnly : public Component {
    WS_COMPONENT(FirstOnly)
public:
    static void declare(TypeBuilder<FirstOnly>& t) { t.method("first", &FirstOnly::first); }
    // Has no walker to ask, so its index is a fixed -1, and its label is the fixed "O". That sets
    // its records apart from those of the "A" recorder on the same object.
    void first() {
        if (g_calls) g_calls->push_back({"O.first", -1, object().position()});
    }
};
WS_REGISTER_COMPONENT(FirstOnly)

std::vector<std::string> names_of(const std::vector<Call>& calls) {
    std::vector<std::string> out;
    // Joins name and index into one string such as "A.first@0", so that a whole run is compared,
    // order included, in one expectation.
    for (const auto& c : calls) out.push_back(c.what + "@" + std::to_string(c.index));
    return out;
}

// Compares each axis by itself. A tolerance of 0 demands exactly equal floats, and the tests pass
// it where a value must not have changed at all.
void expect_near(Vec3 a, Vec3 b, const std::string& what, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol) << what;
    EXPECT_NEAR(a.y, b.y, tol) << what;
    EXPECT_NEAR(a.z, b.z, tol) << what;
}

class WalkerTest : public WorldFixture {
protected:
    // Each world (a test's, or a table row's from fresh_world()) records into an empty list.
    void prepare_world() override {
        // The base builds the world first. The list is emptied and the shared indices are reset
        // before the test adds its objects, so rows of a table do not see each other's calls.
        WorldFixture::prepare_world();
        calls.clear();
        g_calls = &calls;
        SharedIndexWalker::reset();
    }
    void finish_world() override {
        // The base tears the world down while g_calls still points to a live list. Only then is
        // the pointer dropped, so nothing can write through it once the fixture is gone.
        WorldFixture::finish_world();
        g_calls = nullptr;
    }

    // A route point at `at` with its two arrival names and pause; other fields set on it.
    wayPoint* point(Vec3 at, const std::string& first = "", const std::string& second = "", float delay = 0,
                    const std::string& name = "") {
        // Unnamed points are numbered "way 1", "way 2" and so on, and the count runs on across
        // fresh_world(). A test passes a name of its own where the name decides the result, as in
        // the speed rules.
        Object* o = world->create_object(name.empty() ? "way " + std::to_string(++m_points) : name);
        o->set_position(at);
        auto* p = o->add_component<wayPoint>();
        p->callFunction = first;
        p->callFunction_2 = second;
        p->delay = delay;
        return p;
    }
    Route route(const std::vector<wayPoint*>& pts) {
        Route r;
        for (auto* p : pts) r.emplace_back(p);
        return r;
    }
    // A walking object at `at` with the walker and a call recorder "A"; walking switched on.
    template <class W>
    W* walker(Vec3 at, const std::vector<wayPoint*>& pts, float speed = 5) {
        // The walker is set up before its first frame, so start() sees the final speed and route.
        // That first frame both starts it and takes the first walk step: with point 0 under its
        // feet, it arrives there and moves off at once.
        Object* o = world->create_object("walker");
        o->set_position(at);
        W* w = o->add_component<W>();
        w->movementSpeed = speed;
        w->waypoints = route(pts);
        w->walking = true;
        // Added after the walker and before anything a test adds later. Operations reach the
        // components in that order, so "A" records come ahead of "O" records.
        auto* rec = o->add_component<CallRecorder>();
        rec->label = "A";
        // The recorder sits on the same object as the walker it captures. For SharedIndexWalker
        // the same expression reads the static index.
        rec->index = [w] { return w->currentWaypoint; };
        return w;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world->step(DT);
    }
    // Frames run until `done` holds (at most `limit`); the count, or -1.
    int frames_until(const std::function<bool()>& done, int limit = 2000) {
        // The condition is checked after each step, so the smallest count is 1 and "greater than
        // 0" in the tests means that it was met within the limit.
        for (int i = 1; i <= limit; ++i) {
            world->step(DT);
            if (done()) return i;
        }
        return -1;
    }
    static Vec3 pos(const Component* c) { return c->object().position(); }

    std::vector<Call> calls;

private:
    // Only grows during a test, so generated point names stay distinct.
    int m_points = 0;
};

// Checks the path in three stages: after six steps, at the end of the route, and ten frames later.
TEST_F(WalkerTest, WalksAtSpeedTimesFrameTimeAndStopsOnTheLastPoint) {
    struct Case {
        const char* name;
        float speed;
        Vec3 last;
        bool ignore_y;
        Vec3 lands;
    } cases[] = {
        {"speed 5", 5, {3, 0, 0}, false, {3, 0, 0}},
        {"speed 8", 8, {0, -4, 0}, false, {0, -4, 0}},
        {"speed 15, diagonal", 15, {3, 4, 0}, false, {3, 4, 0}},
        {"y ignored keeps the walker's own y", 5, {3, 2, 0}, true, {3, 0, 0}},
    };
    for (const auto& c : cases) {
        fresh_world();
        auto* w = walker<HallWalker>({0, 0, 0}, {point({0, 0, 0}), point(c.last)}, c.speed);
        w->ignorePositionAtAxis_Y = c.ignore_y;
        frames(6);
        // Point 0 lies under the walker, so the first frame already steps and six frames give six
        // steps: 0.5 units at speed 5, 0.8 at speed 8, 1.5 at speed 15.
        const float along = 6 * c.speed * static_cast<float>(DT);
        // The direction is taken from the landing place and not from the point. In the
        // ignored-axis row the point is (3, 2, 0), yet all movement must run along x.
        const Vec3 dir = c.lands * (1.0f / c.lands.length());
        expect_near(pos(w), dir * along, c.name);
        EXPECT_EQ(w->currentWaypoint, 1) << c.name;
        EXPECT_TRUE(w->isMoving()) << c.name;
        EXPECT_GT(frames_until([&] { return w->route_ends > 0; }), 0) << c.name;
        // Arrived within the arrival radius; no step overshoots the point.
        expect_near(pos(w), c.lands, c.name, 0.01f);
        // Distance from the origin can only exceed this length if a step went past the point,
        // which the tolerance of the check above would hide.
        EXPECT_LE(distance(pos(w), {0, 0, 0}), c.lands.length()) << c.name;
        EXPECT_EQ(w->currentWaypoint, -1) << c.name;
        const Vec3 stands = pos(w);
        // Ten more frames with walking still on must neither move the walker nor run the end
        // handling a second time.
        frames(10);
        expect_near(pos(w), stands, std::string(c.name) + ", standing after the end", 0);
        EXPECT_EQ(w->route_ends, 1) << c.name;
    }
}

TEST_F(WalkerTest, RestartAtTheEndOfTheOldRouteCountsPointZeroReachedAndHeadsForPointOne) {
    struct Case {
        const char* name;
        Vec3 first;  // where the new route's point 0 is
    } cases[] = {
        {"point 0 where the walker stands", {2, 0, 0}},
        {"point 0 somewhere else", {-5, 5, 0}},
    };
    for (const auto& c : cases) {
        fresh_world();
        auto* w = walker<HallWalker>({0, 0, 0}, {point({0, 0, 0}), point({2, 0, 0})});
        ASSERT_GT(frames_until([&] { return w->route_ends == 1; }), 0);
        // Stored as it is, since the walker stops within the arrival radius and not always exactly
        // on the point. The call-back's position is later compared with it exactly.
        const Vec3 end = pos(w);
        wayPoint* q1 = point({2, 3, 0}, "second");
        w->waypoints = route({point(c.first, "first"), q1, point({2, 6, 0})});
        // The restart sets the index back but keeps the old target, here the point where the
        // walker stands. The next step finds it within the arrival radius and counts new point 0
        // as reached, even when that point is at (-5, 5, 0).
        w->restart_route();
        frames(1);
        EXPECT_EQ(names_of(calls), (std::vector<std::string>{"A.first@0"})) << c.name;
        expect_near(calls.at(0).at, end, std::string(c.name) + ": the call-backs run where it stands", 0);
        EXPECT_EQ(w->currentWaypoint, 1) << c.name;
        expect_near(w->targetPosition, {2, 3, 0}, c.name, 0);
        // Arrival and first step share one frame: from (2, 0, 0) toward (2, 3, 0) at speed 5 gives
        // y = 5/60, about 0.083.
        expect_near(pos(w), {2, 5 * static_cast<float>(DT), 0}, std::string(c.name) + ": first step toward point 1");
    }
}

// Differs from the test before in when the restart comes. Inside the end handling the walk goes on
// in the same frame and picks the new point 0 as its target, so that point is really walked to.
TEST_F(WalkerTest, RestartFromTheEndOfRouteHandlingHeadsForTheNewPointZeroAtOnce) {
    auto* w = walker<HallWalker>({0, 0, 0}, {point({0, 0, 0}), point({1, 0, 0})});
    wayPoint* q0 = point({1, 2, 0}, "first");
    Route next = route({q0, point({1, 4, 0})});
    w->at_route_end = [&](HallWalker& self) {
        // Only the first ending starts a new route. Without this return, each later ending would
        // begin the same route again.
        if (self.route_ends > 1) return;
        self.waypoints = next;
        self.restart_route();
    };
    ASSERT_GT(frames_until([&] { return w->route_ends == 1; }), 0);
    EXPECT_EQ(w->currentWaypoint, 0);
    expect_near(w->targetPosition, {1, 2, 0}, "targets the new point 0", 0);
    expect_near(pos(w), {1, 5 * static_cast<float>(DT), 0}, "already stepped toward it in the ending frame");
    // No call yet shows that point 0 is still ahead and was not counted as reached at the old end.
    EXPECT_TRUE(calls.empty());
    ASSERT_GT(frames_until([&] { return !calls.empty(); }), 0);
    expect_near(calls[0].at, {1, 2, 0}, "point 0 reached where it lies", 1e-2f);
}

TEST_F(WalkerTest, RestartAwayFromTheOldTargetFirstWalksThere) {
    auto* w = walker<HallWalker>({0, 0, 0}, {point({0, 0, 0}), point({4, 0, 0})});
    // Twelve frames at speed 5 bring it to x = 1, well short of the old target at 4.
    frames(12);
    ASSERT_LT(pos(w).x, 2.0f);
    // Suspended halfway, then given a new route whose points lie elsewhere.
    w->suspended = true;
    frames(5);
    w->waypoints = route({point({0, 3, 0}, "first"), point({0, 6, 0}, "second")});
    // Nothing else in this test clears suspended, so the walk that follows also shows that a
    // restart lifts the suspension.
    w->restart_route();
    ASSERT_GT(frames_until([&] { return !calls.empty(); }), 0);
    EXPECT_EQ(names_of(calls), (std::vector<std::string>{"A.first@0"}));
    // The old target (4, 0, 0) is still in force after the restart. Point 0's operation therefore
    // runs there, and the walker never goes to (0, 3, 0).
    expect_near(calls[0].at, {4, 0, 0}, "point 0 counted reached at the old target", 1e-2f);
    EXPECT_EQ(w->currentWaypoint, 1);
    expect_near(w->targetPosition, {0, 6, 0}, "then heads for point 1", 0);
    ASSERT_GT(frames_until([&] { return calls.size() == 2; }), 0);
    expect_near(calls[1].at, {0, 6, 0}, "arrives at point 1", 1e-2f);
}

// The delay is measured from the arrival frame. 0.51 s falls between frame 30 (0.500 s) and frame
// 31 (0.517 s), so movement starts at frame 31, clear of rounding at a frame boundary. At time
// scale 0 game time stands still, so a pause of 45 frames moves the start to frame 76.
TEST_F(WalkerTest, PointDelayHoldsOnGameTimeAndAPauseHoldsBothWalkingAndTheDelay) {
    struct Case {
        const char* name;
        int pause_from;    // frames after the arrival at the delaying point
        int pause_frames;  // at time scale 0
        int moves_again;   // frames after the arrival
    } cases[] = {
        {"no pause: 0.51 s of game time", 0, 0, 31},
        {"a pause inside the delay adds its length", 10, 45, 31 + 45},
        {"a pause at once after the arrival", 1, 20, 31 + 20},
    };
    for (const auto& c : cases) {
        fresh_world();
        auto* w = walker<HallWalker>({0, 0, 0},
                                     {point({0, 0, 0}), point({1, 0, 0}, "", "", 0.51f), point({3, 0, 0})}, 6);
        ASSERT_GT(frames_until([&] { return w->currentWaypoint == 2; }), 0) << c.name;
        // One step toward the next point on the arrival frame, delay or not.
        expect_near(pos(w), {1.1f, 0, 0}, std::string(c.name) + ": the arrival frame's step", 1e-3f);
        const Vec3 held = pos(w);
        int moved_at = -1;
        // Frame 1 is the first after the arrival. The limit of 200 leaves ample room beyond the
        // latest expected start, 76, and a walker that never moves leaves moved_at at -1.
        for (int k = 1; k <= 200 && moved_at < 0; ++k) {
            // Set again on every frame, so the scale returns to 1 by itself once the pause window
            // is over.
            world->time().time_scale = (c.pause_frames > 0 && k >= c.pause_from && k < c.pause_from + c.pause_frames) ? 0 : 1;
            frames(1);
            if (pos(w).x != held.x) moved_at = k;
            else EXPECT_FALSE(w->isMoving()) << c.name << " frame " << k;
        }
        EXPECT_EQ(moved_at, c.moves_again) << c.name;
    }
}

// The walker's update still runs at time scale 0, only with a frame time of zero, so the step has
// no length.
TEST_F(WalkerTest, TimeScaleZeroFreezesAWalkerMidWay) {
    auto* w = walker<HallWalker>({0, 0, 0}, {point({0, 0, 0}), point({0, 5, 0}, "first")}, 8);
    frames(10);
    const Vec3 at = pos(w);
    world->time().time_scale = 0;
    frames(120);
    expect_near(pos(w), at, "no movement while paused", 0);
    EXPECT_TRUE(calls.empty());
    // A zero step still reports its heading, atan2(0, 0) = 0.
    EXPECT_EQ(w->headings.back(), 0.0f);
    world->time().time_scale = 1;
    frames(2);
    EXPECT_GT(pos(w).y, at.y);
}

TEST_F(WalkerTest, ArrivalNamesReachEveryComponentInOrderAndUnknownNamesAreIgnored) {
    wayPoint* p2 = point({2, 0, 0}, "act", "second");
    auto* w = walker<HallWalker>({0, 0, 0}, {point({0, 0, 0}, "first", "second"),
                                             point({1, 0, 0}, "nobody_answers_this", "second"), p2}, 10);
    // Comes after the recorder in component order, which is why each "O.first" follows an
    // "A.first" in the expected list.
    w->object().add_component<FirstOnly>();
    auto* rec = w->object().get_component<CallRecorder>();
    // The point's first call-back rewrites its second name, as a point that clears it does.
    rec->action = [&] { p2->callFunction_2 = "first"; };
    ASSERT_GT(frames_until([&] { return w->route_ends == 1; }), 0);
    const std::vector<std::string> want = {
        "A.first@0", "O.first@-1", "A.second@0",  // every component, first name before second
        "A.second@1",                             // an unknown first name does not stop the second
        "A.act@2", "A.first@2", "O.first@-1",     // the second name is read after the first ran
    };
    EXPECT_EQ(names_of(calls), want);
}

TEST_F(WalkerTest, CallBacksMayInsertTheNextPoint) {
    // As a lift point does: insert a point right after the current one, inside the arrival.
    auto* w = walker<HallWalker>({0, 0, 0}, {point({0, 0, 0}, "act"), point({0, 2, 0}, "second")}, 10);
    wayPoint* cabin = point({1, 0, 0}, "first");
    auto* rec = w->object().get_component<CallRecorder>();
    // Runs during the arrival at index 0, so the new point goes in at index 1 and the old last
    // point moves to index 2. The next point must be looked up after the call-backs, or the walker
    // would go straight to (0, 2, 0).
    rec->action = [&] { w->waypoints.insert(w->waypoints.begin() + w->currentWaypoint + 1, game::Route::value_type(cabin)); };
    frames(1);
    expect_near(w->targetPosition, {1, 0, 0}, "the inserted point is targeted at once", 0);
    ASSERT_GT(frames_until([&] { return w->route_ends == 1; }), 0);
    EXPECT_EQ(names_of(calls), (std::vector<std::string>{"A.act@0", "A.first@1", "A.second@2"}));
}

// The first hospital's rule takes a value above 0 as the new speed and ignores the rest. The
// second's only uses the sign: 0 or more resets the speed, to 8 after an interior point and
// otherwise to the start speed, and below 0 changes nothing.
TEST_F(WalkerTest, SpeedRulesOfBothHospitals) {
    struct Case {
        const char* name;
        bool second_hospital;
        const char* point_name;
        float newMoverSpeed;
        float speed;  // after the arrival
    } cases[] = {
        {"first: 0 leaves the speed", false, "way 3", 0, 3},
        {"first: above 0 replaces it", false, "way 3", 4.5f, 4.5f},
        {"first: an interior name means nothing", false, "way_room1 30", 0, 3},
        {"first: below 0 leaves it", false, "way 3", -1, 3},
        {"second: 0 resets to the start speed", true, "way 3", 0, 6},
        {"second: the value itself is not used", true, "way 12", 12, 6},
        {"second: 0 after an interior point gives 8", true, "way_room1 30", 0, 8},
        {"second: above 0 after an interior point gives 8", true, "way_room1 5", 2, 8},
        {"second: below 0 leaves it", true, "way_room1 30", -1, 3},
        {"second: below 0 leaves it, hall", true, "way 12", -0.5f, 3},
    };
    for (const auto& c : cases) {
        fresh_world();
        wayPoint* at = point({0, 0, 0}, "", "", 0, c.point_name);
        at->newMoverSpeed = c.newMoverSpeed;
        // Far enough off that no second arrival can touch the speed.
        wayPoint* far = point({100, 0, 0});
        // A generic lambda, because the two walkers are unrelated instances of the template and
        // share no type that has these members.
        auto check = [&](auto* w) {
            w->walking = false;
            frames(1);  // start: the template speed 6 is the start speed
            // An earlier point slowed it to 3.
            w->movementSpeed = 3;
            w->initialMovementSpeed = 3;
            w->walking = true;
            frames(1);
            EXPECT_FLOAT_EQ(w->movementSpeed, c.speed) << c.name;
            EXPECT_FLOAT_EQ(w->initialMovementSpeed, c.speed) << c.name;
            // The speed changes before the step of the same frame. With a result of 8 the walker
            // stands at 8/60, about 0.133, and not at 3/60 = 0.05.
            EXPECT_NEAR(pos(w).x, c.speed * DT, 1e-5) << c.name << ": the arrival frame already steps at it";
        };
        if (c.second_hospital)
            check(walker<RoomWalker>({0, 0, 0}, {at, far}, 6));
        else
            check(walker<HallWalker>({0, 0, 0}, {at, far}, 6));
    }
}

// At speed 30 a step is 0.5 units and a leg between neighbouring points takes about two frames, so
// 150 frames hold more arrivals than the longest list here.
TEST_F(WalkerTest, LoopTypes) {
    struct Case {
        const char* name;
        LoopType loop;
        int loops;
        std::vector<int> arrivals;  // indices in arrival order
        bool all;                   // the whole sequence (the walker stops), or only its start
        int route_ends;
    } cases[] = {
        {"Once ends with -1 and the end handling", LoopType::Once, 0, {0, 1, 2}, true, 1},
        {"Cycled goes back to point 0", LoopType::Cycled, 0, {0, 1, 2, 0, 1, 2, 0}, false, 0},
        {"PingPong re-arrives at each end point", LoopType::PingPong, 0, {0, 1, 2, 2, 1, 0, 0, 1, 2, 2}, false, 0},
        {"SeveralTimes walks its laps, then stops without end handling", LoopType::SeveralTimes, 2, {0, 1, 2, 0, 1, 2}, true, 0},
    };
    for (const auto& c : cases) {
        fresh_world();
        auto* w = walker<HallWalker>(
            {0, 0, 0}, {point({0, 0, 0}, "first"), point({1, 0, 0}, "first"), point({2, 0, 0}, "first")}, 30);
        w->loopingType = c.loop;
        w->numberOfLoops = c.loops;
        frames(150);
        std::vector<int> got;
        for (const auto& call : calls) {
            got.push_back(call.index);
            // Point i stands at x = i: each arrival happens at its own point.
            EXPECT_NEAR(call.at.x, static_cast<float>(call.index), 0.01f) << c.name;
        }
        if (c.all) {
            EXPECT_EQ(got, c.arrivals) << c.name;
            EXPECT_EQ(w->currentWaypoint, -1) << c.name;
        } else {
            ASSERT_GE(got.size(), c.arrivals.size()) << c.name;
            // Cycled and PingPong never finish, so only the start of the recorded sequence is
            // compared.
            got.resize(c.arrivals.size());
            EXPECT_EQ(got, c.arrivals) << c.name;
        }
        // SeveralTimes ends with index -1 and yet 0 route ends, so the index alone does not tell
        // whether the end handling ran.
        EXPECT_EQ(w->route_ends, c.route_ends) << c.name;
    }
}

// Headings are in degrees with 0 for left, growing through down (90) and right (180) to up (270).
// They match the atan2 of the vector from target to walker, brought into the range from 0 to 360.
TEST_F(WalkerTest, EachSimpleStepReportsItsHeading) {
    struct Case {
        const char* name;
        Vec3 toward;
        float heading;
    } cases[] = {
        {"left", {-1, 0, 0}, 0},     {"down", {0, -1, 0}, 90},      {"right", {1, 0, 0}, 180},
        {"up", {0, 1, 0}, 270},      {"down-left", {-1, -1, 0}, 45}, {"up-right", {1, 1, 0}, 225},
        {"up-left", {-1, 1, 0}, 315},
    };
    for (const auto& c : cases) {
        fresh_world();
        // Five times the direction puts the target well beyond the two steps of 0.083 units, so no
        // arrival adds to the headings.
        auto* w = walker<HallWalker>({0, 0, 0}, {point({0, 0, 0}), point({c.toward * 5})});
        frames(2);
        // The arrival frame also steps, so two frames give two headings.
        ASSERT_EQ(w->headings.size(), 2u) << c.name;
        EXPECT_NEAR(w->headings.back(), c.heading, 1e-3f) << c.name;
        EXPECT_FLOAT_EQ(w->rotat, w->headings.back()) << c.name;
    }
}

// The leave operation is looked at in the frame after the first step, against a radius of 0.01.
// Speed 0.59 steps 0.00983 and is still inside; speed 0.61 steps 0.01017 and is already out. At
// 0.1 several steps stay inside, and the call must still come only once.
TEST_F(WalkerTest, LeaveCallRunsOnlyWhileStillWithinTheArrivalRadius) {
    struct Case {
        const char* name;
        float speed;
        int leave_calls;
    } cases[] = {
        {"game speed: the first step leaves the radius", 8, 0},
        {"a step just under 0.01", 0.59f, 1},
        {"a step just over 0.01", 0.61f, 0},
        {"several short steps inside the radius: called once", 0.1f, 1},
    };
    for (const auto& c : cases) {
        fresh_world();
        wayPoint* left = point({0, 0, 0});
        left->callExitFunction = "leave";
        walker<HallWalker>({0, 0, 0}, {left, point({1, 0, 0})}, c.speed);
        frames(30);
        int n = 0;
        for (const auto& call : calls) {
            if (call.what != "A.leave") continue;
            ++n;
            EXPECT_LT(call.at.length(), 0.01f) << c.name;
            // By then the arrival has moved the index on, so the operation of point 0 runs with
            // index 1.
            EXPECT_EQ(call.index, 1) << c.name << ": heading for the next point";
        }
        EXPECT_EQ(n, c.leave_calls) << c.name;
    }
}

// The leave row needs two frames, because the walker has to arrive and step before it can be found
// leaving. Its speed of 0.1 keeps that first step inside the radius.
TEST_F(WalkerTest, ACallBackThatMovesTheWalkerSendsTheStepOnFromItsNewPlace) {
    // The call-back puts the walker at (0, 2, 0) while it heads for (5, 0, 0): the step of that
    // frame starts there, not where the walker stood before the call.
    struct Case {
        const char* name;
        bool on_leaving;  // the leave operation moves it (else the arrival operation)
        float speed;
        int frames;
    } cases[] = {
        {"arrival call-back", false, 5, 1},
        {"leave call-back", true, 0.1f, 2},
    };
    for (const auto& c : cases) {
        fresh_world();
        wayPoint* first = point({0, 0, 0}, c.on_leaving ? "" : "act");
        if (c.on_leaving) first->callExitFunction = "act";
        auto* w = walker<HallWalker>({0, 0, 0}, {first, point({5, 0, 0})}, c.speed);
        Object* body = &w->object();
        body->get_component<CallRecorder>()->action = [body] { body->set_position({0, 2, 0}); };
        frames(c.frames);
        ASSERT_EQ(calls.size(), 1u) << c.name;
        EXPECT_EQ(calls[0].what, "A.act") << c.name;
        const float step = c.speed / 60.0f, len = std::sqrt(29.0f);
        // The way from (0, 2, 0) to (5, 0, 0) has the length of the root of 29, about 5.385. At
        // speed 5 the step of 0.0833 ends near (0.077, 1.969, 0).
        expect_near(pos(w), {5 * step / len, 2 - 2 * step / len, 0}, c.name, 1e-5f);
        // Away from (0, 2, 0) toward the lower right: atan2(2, -5) in degrees.
        EXPECT_NEAR(w->headings.back(), 158.1986f, 0.05f) << c.name;
    }
}

// Every row runs twice: once where the walker only targets the nearest point and once where
// MoveOnWayImmediately puts it there. Ignoring y turns (1, 50, 0) into a point at distance 1,
// nearer than (3, 0, 0).
TEST_F(WalkerTest, NearestStartTakesTheFirstOfEquallyNearPoints) {
    struct Case {
        const char* name;
        std::vector<Vec3> points;
        bool ignore_y;
        int start;
    } cases[] = {
        {"the strictly nearest", {{3, 0, 0}, {1, 0, 0}, {2, 0, 0}}, false, 1},
        {"equally near: the earliest", {{5, 0, 0}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}}, false, 1},
        {"all equally near: point 0", {{0, 2, 0}, {2, 0, 0}, {0, -2, 0}}, false, 0},
        {"an ignored axis does not count", {{3, 0, 0}, {1, 50, 0}}, true, 1},
        {"the same without ignoring it", {{3, 0, 0}, {1, 50, 0}}, false, 0},
        {"an empty route", {}, false, 0},
    };
    for (const auto& c : cases) {
        for (bool place : {false, true}) {
            fresh_world();
            std::vector<wayPoint*> pts;
            for (Vec3 at : c.points) pts.push_back(point(at));
            auto* w = walker<HallWalker>({0, 0, 0}, pts);
            // Only start() is under test. With walking on, the first step would change the index
            // and target before they are checked.
            w->walking = false;
            w->StartFromNearestWaypoint = true;
            w->MoveOnWayImmediately = place;
            w->ignorePositionAtAxis_Y = c.ignore_y;
            w->targetPosition = {7, 7, 0};  // a configured target stays when there is no point
            frames(1);
            EXPECT_EQ(w->currentWaypoint, c.start) << c.name;
            const Vec3 want = c.points.empty() ? Vec3{7, 7, 0} : c.points[static_cast<size_t>(c.start)];
            if (!c.points.empty() && place) expect_near(pos(w), want, std::string(c.name) + ": placed there", 0);
            // With y ignored, the target takes the walker's own y, which is 0 here. A walker
            // placed on the point has taken over the point's y of 50, so in that case the target
            // equals the point.
            if (!c.points.empty() && !place && c.ignore_y) {
                expect_near(w->targetPosition, {want.x, 0, 0}, std::string(c.name) + ": targeted, own y kept", 0);
            } else {
                expect_near(w->targetPosition, want, std::string(c.name) + ": targeted", 0);
            }
        }
    }
}

// The walker stands on a point that has both an arrival and a leave operation, so a step that
// slipped past the block would show in the calls.
TEST_F(WalkerTest, ABlockedWalkerNeitherArrivesNorLeavesNorMoves) {
    struct Case {
        const char* name;
        std::function<void(HallWalker&)> block;
        std::function<void(HallWalker&)> release;
    } cases[] = {
        {"suspended", [](HallWalker& w) { w.suspended = true; }, [](HallWalker& w) { w.suspended = false; }},
        {"collision prevented", [](HallWalker& w) { w.collisionPrevented = true; },
         [](HallWalker& w) { w.collisionPrevented = false; }},
        {"route ended", [](HallWalker& w) { w.currentWaypoint = -1; }, [](HallWalker& w) { w.currentWaypoint = 0; }},
        {"delayed", [](HallWalker& w) { w.delayTillTime = w.world().time().time + 1.0; }, [](HallWalker&) {}},
    };
    for (const auto& c : cases) {
        fresh_world();
        wayPoint* here = point({0, 0, 0}, "first");
        here->callExitFunction = "leave";
        auto* w = walker<HallWalker>({0, 0, 0}, {here, point({3, 0, 0})});
        w->walking = false;
        // Lets start() run first, so each block is put on a walker that is already initialised.
        frames(1);
        c.block(*w);
        w->walking = true;
        // Half a second, shorter than the one-second delay of the last row. That row has an empty
        // release and simply runs out within the 120 frames allowed below.
        frames(30);
        EXPECT_TRUE(calls.empty()) << c.name;
        expect_near(pos(w), {0, 0, 0}, c.name, 0);
        EXPECT_FALSE(w->isMoving()) << c.name;
        // The ended row holds -1 as its block. Mapping it to 0 lets one check serve all four rows.
        EXPECT_EQ(w->currentWaypoint == -1 ? 0 : w->currentWaypoint, 0) << c.name << ": index kept";
        c.release(*w);
        ASSERT_GT(frames_until([&] { return !calls.empty(); }, 120), 0) << c.name;
        EXPECT_EQ(names_of(calls), (std::vector<std::string>{"A.first@0"})) << c.name;
        EXPECT_TRUE(w->isMoving()) << c.name;
    }
}

TEST_F(WalkerTest, LookAheadSlowsOrStopsBeforeAnObstacle) {
    struct Case {
        const char* name;
        std::optional<float> hit;
        bool smooth;
        float speed;
        bool prevented;
    } cases[] = {
        {"nothing ahead: the initial speed comes back", std::nullopt, true, 6, false},
        {"smooth, obstacle at 1.5 of 2", 1.5f, true, 4.5f, false},
        {"smooth, obstacle nearer than one unit", 0.5f, true, 1.5f, true},
        {"not smooth: any obstacle stops", 1.5f, false, 1, true},
    };
    for (const auto& c : cases) {
        fresh_world();
        auto* w = walker<HallWalker>({0, 0, 0}, {point({0, 0, 0}), point({5, 0, 0})}, 6);
        // Smooth slowing scales the initial speed by the hit distance over this one: 6 * 1.5 / 2 =
        // 4.5 and 6 * 0.5 / 2 = 1.5. Only a hit nearer than one unit also sets collisionPrevented.
        w->preventCollisionDistance = 2;
        w->smoothCollisionPreventing = c.smooth;
        w->walking = false;
        frames(1);
        // A speed that differs from the initial 6 shows which value is used: the first row returns
        // to 6, while the stop without smoothing leaves the 1 as it is.
        w->movementSpeed = 1;
        w->obstacle = c.hit;
        w->walking = true;
        frames(1);
        EXPECT_FLOAT_EQ(w->movementSpeed, c.speed) << c.name;
        EXPECT_EQ(w->collisionPrevented, c.prevented) << c.name;
        // The way is free again, yet the flag must stay as it was, so whoever uses the walker has
        // to clear it.
        w->obstacle.reset();
        frames(3);
        EXPECT_EQ(w->collisionPrevented, c.prevented) << c.name << ": nothing in the walk clears it";
    }
}

TEST_F(WalkerTest, AMovingPointIsFollowedOnlyWhenAsked) {
    for (bool follow : {false, true}) {
        fresh_world();
        wayPoint* moving = point({5, 0, 0});
        auto* w = walker<HallWalker>({0, 0, 0}, {point({0, 0, 0}), moving});
        w->dynamicWaypointsUpdate = follow;
        // By now the walker has passed point 0 and is heading for the point that is about to move.
        frames(3);
        moving->object().set_position({5, 3, 0});
        frames(1);
        // Without dynamicWaypointsUpdate the target stays the position that was read when the
        // walker set off for the point.
        expect_near(w->targetPosition, follow ? Vec3{5, 3, 0} : Vec3{5, 0, 0}, follow ? "followed" : "not followed", 0);
    }
}

// Ten frames at speed 5 cover about 0.83 units, so coming at least 0.5 closer marks a mode that
// moves. SmoothDamping is expected to stay exactly in place, and SmoothFacing is judged only by
// its turning.
TEST_F(WalkerTest, TurningModesMoveTowardTheTarget) {
    enum class Expect { Closer, TurnsToward, Stays };
    struct Case {
        FollowType mode;
        Expect expect;
    } cases[] = {
        {FollowType::Facing, Expect::Closer},      {FollowType::SmoothFacing, Expect::TurnsToward},
        {FollowType::SmoothDamping, Expect::Stays}, {FollowType::Simple2D, Expect::Closer},
        {FollowType::Facing2D, Expect::Closer},
    };
    const Vec3 target{4, 1, 0};
    for (const auto& c : cases) {
        fresh_world();
        auto* w = walker<HallWalker>({0, 0, 0}, {point(target)});
        w->followingType = c.mode;
        const float angle_before = game::unsigned_angle(game::forward_axis({}), target);
        frames(10);
        const std::string name = "mode " + std::to_string(static_cast<int>(c.mode));
        if (c.expect == Expect::Closer) {
            EXPECT_LT(distance(pos(w), target), target.length() - 0.5f) << name;
        } else if (c.expect == Expect::Stays) {
            expect_near(pos(w), {0, 0, 0}, name, 0);
        } else {
            // The direction is measured again from the current position, so the check also holds
            // if the walker has moved while turning.
            EXPECT_LT(game::unsigned_angle(game::forward_axis(w->object().rotation()), target - pos(w)), angle_before) << name;
        }
    }
}

TEST_F(WalkerTest, SmoothFacing2DTurnsByAFractionOfTheAngleEachFrame) {
    const Vec3 target{4, 1, 0};
    auto* w = walker<HallWalker>({0, 0, 0}, {point(target)});
    w->followingType = FollowType::SmoothFacing2D;
    // The share of the remaining angle that one frame turns.
    const float t = w->damping * static_cast<float>(DT);
    for (int i = 0; i < 3; ++i) {
        const Vec3 r = w->object().rotation();
        // Measured before the frame, from the rotation and place that the step starts with. The
        // result is unsigned, and the step subtracts its share from the z rotation.
        const float a = game::unsigned_angle(target - pos(w), game::right_axis(r));
        // Keeps the check below from passing on an angle too small to show a turn.
        ASSERT_GT(a, 3.0f);
        frames(1);
        // Not the old angle plus the turned one, which would double the angle every frame.
        EXPECT_NEAR(w->object().rotation().z, r.z - a * t, 1e-3f) << "frame " << i;
    }
}

TEST_F(WalkerTest, AMissingPointIsPassedAndAWalkerWithoutARouteEndsWhereItStands) {
    wayPoint* gone = point({1, 0, 0}, "second");
    auto* w = walker<HallWalker>({0, 0, 0}, {point({0, 0, 0}, "first"), gone, point({2, 0, 0}, "first")});
    // The route keeps its entry for the destroyed point. The later arrival is therefore still at
    // index 2, and "second" is never called.
    world->destroy(&gone->object());
    ASSERT_GT(frames_until([&] { return w->route_ends == 1; }), 0);
    EXPECT_EQ(names_of(calls), (std::vector<std::string>{"A.first@0", "A.first@2"}));
    expect_near(pos(w), {2, 0, 0}, "reached the last point", 0);

    auto* lone = walker<HallWalker>({0, 0, 0}, {});
    // A null route counts as one that has ended: the end handling runs once, not on each of the
    // two frames, and the index goes to -1.
    lone->has_route = false;
    frames(2);
    EXPECT_EQ(lone->route_ends, 1);
    EXPECT_EQ(lone->currentWaypoint, -1);
    expect_near(pos(lone), {0, 0, 0}, "no route: it stays", 0);
}

TEST_F(WalkerTest, IndicesHeldClassWideWorkTheSame) {
    auto* w = walker<SharedIndexWalker>({0, 0, 0}, {point({0, 0, 0}, "first"), point({1, 0, 0}, "first")});
    ASSERT_GT(frames_until([&] { return w->route_ends == 1; }), 0);
    EXPECT_EQ(SharedIndexWalker::currentWaypoint, -1);
    // After the end the previous index still names the last point reached, while the current one
    // is already -1.
    EXPECT_EQ(SharedIndexWalker::previousWaypoint, 1);
    expect_near(SharedIndexWalker::targetPosition, {1, 0, 0}, "class-wide target", 0);
    // Another component restarts it through the class-wide fields.
    w->waypoints = route({point({1, 0, 0}, "second"), point({1, 1, 0}, "second")});
    // Writing both indices does the restart here, without restart_route(). The target is still (1,
    // 0, 0), where the walker stands and where the new point 0 lies, so that point is reached at
    // once.
    SharedIndexWalker::currentWaypoint = 0;
    SharedIndexWalker::previousWaypoint = 0;
    ASSERT_GT(frames_until([&] { return w->route_ends == 2; }), 0);
    EXPECT_EQ(names_of(calls), (std::vector<std::string>{"A.first@0", "A.first@1", "A.second@0", "A.second@1"}));
}

// Enum fields are written by name in scene files, and describe_fields gives the same names back.
TEST_F(WalkerTest, SceneFilesNameTheModesAndThePointFields) {
    const Json scene = Json::parse(R"({"objects": [
        {"name": "way 0", "position": [1, 2, 0],
         "components": [{"type": "wayPoint", "delay": 0.5, "callFunction": "a", "callFunction_2": "b",
                         "callExitFunction": "c", "newMoverSpeed": 4, "radius": 0.3}]},
        {"name": "walker", "components": [{"type": "HallWalker", "followingType": "Simple2D",
                                           "loopingType": "PingPong", "movementSpeed": 8, "numberOfLoops": 3}]}]})");
    std::vector<std::shared_ptr<Object>> roots;
    ASSERT_TRUE(SceneLoader::load_json(*world, scene, "s", roots).ok());
    const auto* p = roots[0]->get_component<wayPoint>();
    ASSERT_NE(p, nullptr);
    EXPECT_FLOAT_EQ(p->delay, 0.5f);
    EXPECT_EQ(p->callFunction, "a");
    EXPECT_EQ(p->callFunction_2, "b");
    EXPECT_EQ(p->callExitFunction, "c");
    EXPECT_FLOAT_EQ(p->newMoverSpeed, 4);
    const auto* w = roots[1]->get_component<HallWalker>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->followingType, FollowType::Simple2D);
    EXPECT_EQ(w->loopingType, LoopType::PingPong);
    EXPECT_FLOAT_EQ(w->movementSpeed, 8);
    const Json shown = SceneLoader::describe_fields(*w);
    EXPECT_EQ(shown["followingType"], "Simple2D");
    EXPECT_EQ(shown["loopingType"], "PingPong");

    // A name outside the enum makes the whole load fail and does not fall back to a default loop
    // type.
    const Json bad = Json::parse(R"({"objects": [{"name": "w", "components": [{"type": "HallWalker", "loopingType": "Forever"}]}]})");
    std::vector<std::shared_ptr<Object>> none;
    EXPECT_FALSE(SceneLoader::load_json(*world, bad, "bad", none).ok());
}

}  // namespace

// The second hospital's visit holder on a small hall: the entrance route to the desk, the
// route into each room along its wing, the companion walking the same route list, the way back
// to the pay point with its spawn request, and what the walker does when a route ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/collider.h"
#include "engine/sprite.h"
#include "hospital2_visit_scene.h"
#include "shell/sound_handler.h"
#include "visits/route_end.h"

namespace game::testing {
namespace {

using Names = std::vector<std::string>;

// Plays patient visits against the hall fixture, where a test spawns or seats a patient, changes
// flags or picks a room, advances the world and reads the outcome. The holder supplies the route
// and stage flags, the walker follows the route and sets currentWaypoint to -1 at its end, and the
// manager's lists show who holds the desk. StageProbe records later stages as named calls, so a
// test can tell which one was reached without running it. Desk state outlives a single patient, so
// tests that send several in a row must free the desk between them. The precedence table alone
// runs without a world.
class Hospital2WayHolder : public Hospital2VisitScene {};

// Follows one arrival in two phases: two steps after spawning, when the route and flags exist but
// bubble and collider are still off, and then at the route's end, when the arrival has switched
// everything on.
TEST_F(Hospital2WayHolder, ANewPatientWalksTheEntranceRouteAndWaitsAtTheDeskWithBubbleBarAndCollider) {
    engine::Object* p = spawn("cust1");
    step(2);
    EXPECT_EQ(route_names(p), (Names{"way 0_1", "way 00_1", "way 0"}));
    EXPECT_TRUE(holder(p)->move_to_reception);
    EXPECT_TRUE(walker(p)->customer_StartMoving);
    EXPECT_FALSE(shown(p, "resuest_bar"));
    EXPECT_FALSE(collider(p)->enabled()) << "not tappable on the way";

    ASSERT_TRUE(run_until([&] { return walker(p)->currentWaypoint == -1; }));
    EXPECT_LT(engine::distance(p->position(), point_position("way 0")), 0.01f);
    EXPECT_EQ(cm->customer_onreception, Names{"cust1"});
    EXPECT_EQ(cm->on_recption, Names{"cust1"});
    EXPECT_TRUE(cm->on_recption_standing);
    EXPECT_TRUE(cm->cust_on_enter.empty()) << "it passed the desk road's chair point";
    EXPECT_EQ(receptionist_state(), "receptionist_anim");
    EXPECT_TRUE(SoundHandler::is_reception);

    ASSERT_TRUE(shown(p, "resuest_bar"));
    // The template builds the bubble at its parent's origin with an empty item picture, so this
    // offset and the picture "11", the patient's disease, can only have been set after the clone
    // was made.
    const engine::Vec3 bubble = child(p, "resuest_bar")->local_position();
    EXPECT_FLOAT_EQ(bubble.x, 0.61f);
    EXPECT_FLOAT_EQ(bubble.y, 2.47f);
    EXPECT_EQ(child(p, "resuest_bar/request_item")->get_component<engine::Sprite>()->picture(), "11");
    EXPECT_TRUE(collider(p)->enabled());
    // The template only disables the collider and gives it no shape, so centre and size are also
    // set during the visit.
    EXPECT_FLOAT_EQ(collider(p)->center.x, 0.62f);
    EXPECT_FLOAT_EQ(collider(p)->center.y, 1.76f);
    EXPECT_FLOAT_EQ(collider(p)->size.x, 1.43f);
    EXPECT_FLOAT_EQ(collider(p)->size.y, 2.98f);

    engine::Object* bar = bar_of(p);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->parent(), p);
    EXPECT_TRUE(bar->active_self());
    EXPECT_FLOAT_EQ(bar->local_position().x, 1.238f);
    // The manager's alert list must hold this patient exactly once while its bar runs; the next
    // test checks that the entry goes away together with the bar.
    ASSERT_EQ(cm->alert_outter_cust.size(), 1u);
    EXPECT_EQ(cm->alert_outter_cust[0].get(), p);
    EXPECT_TRUE(SoundHandler::ismale_waiting) << "bruno waits with the male voice";
}

TEST_F(Hospital2WayHolder, TheFloorBarFillsInTheWaitTimeAndHandsOverWhenFull) {
    engine::Object* p = at_desk("cust1");
    engine::Object* bar = bar_of(p);
    ASSERT_NE(bar, nullptr);
    // A run of 7 brings the bar to about 0.5, so a full wait is about 14 at that pace. The limit
    // of 10 below leaves room for the remaining 7 or so.
    run(7.0);
    EXPECT_NEAR(holder(p)->bar_value, 0.5f, 0.05f);
    EXPECT_EQ(bar->get_component<engine::Sprite>()->picture(), "normal");
    EXPECT_EQ(bar->find_child("FrontBar")->get_component<engine::Sprite>()->picture(), "bar_yellow");
    // Child 0 is FrontBar, the only child the template gives the bar. Its y scale is the fill
    // itself, so 0.5 draws it at half height.
    EXPECT_NEAR(bar->child(0)->local_scale().y, holder(p)->bar_value, 1e-5f);
    ASSERT_TRUE(run_until([&] { return !probe(p)->calls.empty(); }, 10));
    EXPECT_EQ(probe(p)->calls, Names{"outterblock_method"});
    EXPECT_GE(holder(p)->bar_value, 1.0f);
    // The handover is recorded before the bar is gone, so one more step is needed before looking
    // for its removal. bar_of also treats a bar that is being destroyed as absent.
    step();
    EXPECT_EQ(bar_of(p), nullptr) << "the bar goes when it has run out";
    EXPECT_TRUE(cm->alert_outter_cust.empty());
}

// The flag is raised only after the patient has reached the desk, so the bar is already running
// when it gets held. The fill must then stay exactly equal, not merely close.
TEST_F(Hospital2WayHolder, TheTutorialFlagsHoldTheBarWhileItsStopFlagStillEndsIt) {
    engine::Object* p = at_desk("cust1");
    world->prefs().set_int("isHospitalTutorial", 1);
    const float held = holder(p)->bar_value;
    run(3);
    EXPECT_FLOAT_EQ(holder(p)->bar_value, held);
    // The tutorial flag is still 1 here, which shows that the stop flag is looked at even while
    // filling is held.
    holder(p)->reception_bar_bool = true;
    step(2);
    EXPECT_EQ(bar_of(p), nullptr);
    EXPECT_FALSE(holder(p)->reception_bar_bool) << "the bar took its stop flag down";
}

// One row per tutorial count. step_shown also decides the expected clock: a named step means
// time_scale 0, an empty one means it stays at 1.
struct DeskTutorialCase {
    int tuto_count;
    const char* step_shown;  // "" for none
    bool tappable;
};

// All three rows share one world, so each round sets the flags, clock and count before spawning,
// and undoes the panels, clock and desk entries afterwards.
TEST_F(Hospital2WayHolder, InTheFirstLevelsTutorialTheDeskShowsTheStepForThePatientAndStopsTheClock) {
    const DeskTutorialCase cases[] = {
        {1, "tut_3", false},  // the player is shown the desk; the patient is not tapped yet
        {2, "tut_20", true},
        {3, "", true},
    };
    int n = 0;
    for (const DeskTutorialCase& c : cases) {
        SCOPED_TRACE("tuto_count " + std::to_string(c.tuto_count));
        world->prefs().set_int("isHospitalTutorial", 1);
        world->prefs().set_int("is_tuto_Level_1", 1);
        world->time().time_scale = 1.0f;
        cm->tuto_count = c.tuto_count;
        engine::Object* p = spawn("cust" + std::to_string(++n));
        // Waits on the walker and not through at_desk, because at_desk also wants an enabled
        // collider, and with count 1 the patient stands at the desk with its collider off.
        ASSERT_TRUE(run_until([&] { return walker(p)->currentWaypoint == -1; }));
        const bool stopped = std::string(c.step_shown) != "";
        EXPECT_EQ(world->time().time_scale, stopped ? 0.0f : 1.0f);
        for (const char* step_name : {"tut_3", "tut_20"})
            EXPECT_EQ(world->find_any("tutorial/" + std::string(step_name))->active_self(),
                      std::string(c.step_shown) == step_name);
        EXPECT_EQ(collider(p)->enabled(), c.tappable);
        EXPECT_TRUE(shown(p, "resuest_bar"));
        for (const char* step_name : {"tut_3", "tut_20"}) world->find_any("tutorial/" + std::string(step_name))->set_active(false);
        // The clock has to run again before the next round, since a walker cannot be expected to
        // reach the desk at time_scale 0.
        world->time().time_scale = 1.0f;
        world->destroy(p);
        // Frees the desk by hand, clearing the same two lists and standing flag that assign_room
        // releases when a patient is given a room.
        cm->customer_onreception.clear();
        cm->on_recption.clear();
        cm->on_recption_standing = false;
        step();
    }
}

struct RoomRouteCase {
    const char* room;
    // Only the wing part of the route; the seven points up to the lift's top are common to both
    // rooms and are added in the test.
    Names route;
    // Zero-based place of the door point among the wing's points way 2_1, way 11, way 12, way 13,
    // so room12 has 2.
    int door_index;
};

TEST_F(Hospital2WayHolder, TheRoomRouteLeadsAlongTheWingToTheDoorAndIntoTheRoom) {
    // Ends with way 2_1 while each wing part begins with it, so the joined route holds that point
    // twice. For room11 that makes 7 + 3 = 10 points.
    const Names start{"way 0", "way 0_2", "way 6", "way 5", "way 4", "way 1_1", "way 2_1"};
    const RoomRouteCase cases[] = {
        // Points after the door point in the wing lead to other rooms and are never walked.
        {"room11", {"way 2_1", "way 11", "way 111"}, 1},
        {"room12", {"way 2_1", "way 11", "way 12", "way 112"}, 2},
    };
    int n = 0;
    for (const RoomRouteCase& c : cases) {
        // The second patient can reach the desk because assign_room released it for the first, who
        // is left standing in its room.
        engine::Object* p = at_desk("cust" + std::to_string(++n));
        assign_room(p, c.room);
        Names expected = start;
        expected.insert(expected.end(), c.route.begin(), c.route.end());
        EXPECT_EQ(route_names(p), expected) << c.room;
        EXPECT_EQ(holder(p)->save_room_index, c.door_index) << c.room;
        EXPECT_EQ(holder(p)->rooms_desti_parent.size(), 4u) << "the whole wing of " << c.room;
        EXPECT_TRUE(holder(p)->move_to_room);
        EXPECT_FALSE(shown(p, "resuest_bar"));
        EXPECT_EQ(walker(p)->currentWaypoint, 0) << "restarted";
        EXPECT_TRUE(walker(p)->customer_StartMoving);
        // It starts at the desk, so the first point counts as reached at once.
        step();
        EXPECT_EQ(walker(p)->currentWaypoint, 1) << c.room;
        ASSERT_TRUE(run_until([&] { return walker(p)->currentWaypoint == -1; }, 20)) << c.room;
        // substr(4) cuts "room" off the name, so "room12" gives "12" and the room point becomes
        // "way 112".
        EXPECT_LT(engine::distance(p->position(), point_position("way 1" + std::string(c.room).substr(4))), 0.01f);
        EXPECT_TRUE(holder(p)->iscust_in_room) << "the room stay begins on the floor";
    }
}

TEST_F(Hospital2WayHolder, WalkingIntoTheRoomOpensItsDoorAndDrawsThePatientInsideUntilItComesOut) {
    engine::Object* p = at_desk("cust1");
    engine::Object* door = room_object(12)->find_child("upgrade1/door/door_Close");
    assign_room(p, "room12");
    ASSERT_TRUE(run_until([&] { return walker(p)->currentWaypoint == -1; }, 20));
    EXPECT_FALSE(door->active_self()) << "open while the patient goes in";
    EXPECT_EQ(child(p, "img")->get_component<engine::Sprite>()->sorting_layer(), "room12");
    EXPECT_EQ(child(p, "img/shadow")->get_component<engine::Sprite>()->sorting_layer(), "room12");

    holder(p)->total_money_given = 5;
    holder(p)->exit_counter();
    // Looks the passed point up by name. On the way out way 11 follows way 12, so the patient is
    // already beyond room12's own door when the door and layer are checked.
    ASSERT_TRUE(run_until([&] { return PatientRoutes::name_at(*holder(p)->waypoints, walker(p)->previousWaypoint) == "way 11"; }));
    EXPECT_TRUE(door->active_self()) << "closed again behind the patient";
    EXPECT_EQ(child(p, "img")->get_component<engine::Sprite>()->sorting_layer(), "Default");
}

// Checks the shared route by pointer, not by content: equal lists would look the same until one
// walker inserted a point that the other never saw.
TEST_F(Hospital2WayHolder, ACompanionWalksBehindItsPatientAndSharesItsRoomRouteUntilThePatientGetsANewOne) {
    engine::Object* p = at_desk("cust1", DISEASE, true);
    engine::Object* c = companion_of(p);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->name(), "cust1_child");
    EXPECT_EQ(holder(c)->customer_parent.get(), p);
    EXPECT_FALSE(holder(c)->move_to_reception) << "a companion does not queue for the desk";
    EXPECT_FALSE(walker(c)->check_wait_on_enter);
    EXPECT_EQ(route_names(c), (Names{"way 0_1", "way 00_1", "way 0"}));
    EXPECT_FALSE(contains(cm->customer_onreception, "cust1_child"));
    EXPECT_TRUE(walker(c)->suspended) << "held beside its patient at the desk";

    assign_room(p, "room11");
    EXPECT_EQ(holder(c)->waypoints.get(), holder(p)->waypoints.get()) << "one list object for both";
    EXPECT_FALSE(holder(c)->move_to_room) << "only the patient's own stay begins in the room";
    EXPECT_FALSE(walker(c)->suspended);
    EXPECT_EQ(walker(c)->currentWaypoint, 0);

    // A point one walker inserts is seen by the other.
    holder(p)->waypoints->push_back(PatientRoutes::point(*world, "way 13"));
    EXPECT_EQ(route_names(c).back(), "way 13");

    holder(p)->exit_counter();
    EXPECT_TRUE(holder(p)->is_routine_running("enable_child2")) << "the companion's way to the cash desk begins";
    EXPECT_NE(holder(c)->waypoints.get(), holder(p)->waypoints.get()) << "a new route is a new list";
    // The companion still holds the old room list, which starts at the desk, while the patient's
    // new list starts at its room point.
    EXPECT_EQ(route_names(c).front(), "way 0");
}

// The room name is written straight onto the record and the patient never walks in. It is
// therefore still at the desk when exit_counter runs, which makes the jump to way 112 visible.
TEST_F(Hospital2WayHolder, LeavingTheRoomFreesItAsksForTheNextPatientAndBuildsTheWayToThePayPoint) {
    engine::Object* p = at_desk("cust1");
    record(p)->alloted_room_name = "room12";
    FakeRoom* r = room(12);
    r->isroom_empty = false;
    r->istest = true;
    r->room_customer = p->ref();
    room_object(12)->get_component<engine::BoxCollider2D>()->set_enabled(true);
    // Drops requests left from earlier so that the single true expected below can only come from
    // this exit.
    cm->isGenerateCustomer.clear();

    holder(p)->exit_counter();
    EXPECT_TRUE(r->isroom_empty);
    EXPECT_FALSE(r->istest);
    EXPECT_TRUE(r->room_customer.empty());
    EXPECT_FALSE(room_object(12)->get_component<engine::BoxCollider2D>()->enabled());
    EXPECT_EQ(cm->isGenerateCustomer, std::vector<bool>{true}) << "one spawn request";
    // From the room point back along the wing, door first, then down to the pay point.
    EXPECT_EQ(route_names(p), (Names{"way 112", "way 12", "way 11", "way 2_1", "way 1_1", "way 3", "way 2", "way 1",
                                     "way 00", "way Exit"}));
    EXPECT_TRUE(holder(p)->exit_customer);
    // It is placed on the room point, where the new route begins.
    EXPECT_LT(engine::distance(p->position(), point_position("way 112")), 1e-5f);
    EXPECT_LT(engine::distance(walker(p)->targetPosition, point_position("way 112")), 1e-5f);
    EXPECT_EQ(walker(p)->currentWaypoint, 0);
    EXPECT_TRUE(walker(p)->customer_StartMoving);

    ASSERT_TRUE(run_until([&] { return walker(p)->currentWaypoint == -1; }, 20));
    EXPECT_LT(engine::distance(p->position(), point_position("way Exit")), 0.01f);
    // PayBill is the sole entry: no room stay was recorded, as this patient was never walked into
    // the room.
    EXPECT_EQ(probe(p)->calls, Names{"PayBill"});
}

// The level flag is raised after the arrival, so the patient reaches the desk in ordinary play.
// isHospitalTutorial stays 0, so is_tuto_Level_1 alone is enough to hold back the request.
TEST_F(Hospital2WayHolder, LeavingTheRoomInTheFirstLevelsTutorialAsksForNoPatient) {
    engine::Object* p = at_desk("cust1");
    record(p)->alloted_room_name = "room11";
    world->prefs().set_int("is_tuto_Level_1", 1);
    cm->isGenerateCustomer.clear();
    holder(p)->exit_counter();
    EXPECT_TRUE(cm->isGenerateCustomer.empty());
    EXPECT_TRUE(room(11)->isroom_empty);
    EXPECT_EQ(route_names(p).front(), "way 111");
}

// With no room name on the record there is no room to free and no new route to build. The entrance
// route is kept and restarted at 0, and the position is compared before any step can move the
// patient.
TEST_F(Hospital2WayHolder, LeavingWithoutARoomOnlyTurnsThePatientOutAlongItsOldRoute) {
    engine::Object* p = at_desk("cust1");
    cm->isGenerateCustomer.clear();
    const engine::Vec3 before = p->position();
    holder(p)->exit_counter();
    EXPECT_EQ(route_names(p), (Names{"way 0_1", "way 00_1", "way 0"}));
    EXPECT_TRUE(cm->isGenerateCustomer.empty());
    EXPECT_TRUE(holder(p)->exit_customer);
    EXPECT_EQ(walker(p)->currentWaypoint, 0);
    EXPECT_LT(engine::distance(p->position(), before), 1e-6f) << "not moved";
}

// ---- the end of a route ----

struct PrecedenceCase {
    RouteEndFlags flags;
    RouteEnd expected;
    const char* why;
};

TEST(RouteEndPrecedence, TheFirstStageWhoseFlagsHoldWins) {
    // Argument order is the column order of the table: removal, desk flag, route ends at the desk
    // point, room, exit, requests done, sofa.
    auto f = [](bool end, bool reception, bool desk, bool room, bool exit, bool ready, bool sofa) {
        return RouteEndFlags{end, reception, desk, room, exit, ready, sofa};
    };
    // The desk stage needs both its flag and the desk point, so (0,1,0,1,0,0,0) passes on to
    // RoomStay. Exit or finished requests rule the room out, so (0,0,0,1,1,0,1) goes to the sofa,
    // which is tried before paying.
    const PrecedenceCase cases[] = {
        {f(1, 1, 1, 1, 1, 1, 1), RouteEnd::Remove, "removal wins over everything"},
        {f(0, 1, 1, 1, 1, 1, 1), RouteEnd::DeskArrival, "the desk over the room, sofa and paying"},
        {f(0, 1, 0, 0, 0, 0, 0), RouteEnd::Stand, "a desk route that does not end at the desk"},
        {f(0, 1, 0, 1, 0, 0, 0), RouteEnd::RoomStay, "which falls through to the room"},
        {f(0, 0, 1, 0, 0, 0, 0), RouteEnd::Stand, "a route to the desk point without the desk flag"},
        {f(0, 0, 0, 1, 0, 0, 1), RouteEnd::RoomStay, "the room over the sofa"},
        {f(0, 0, 0, 1, 1, 0, 0), RouteEnd::PayBill, "on the way out the room counts for nothing"},
        {f(0, 0, 0, 1, 0, 1, 0), RouteEnd::PayBill, "nor once the requests are done"},
        {f(0, 0, 0, 1, 1, 0, 1), RouteEnd::SofaSitting, "the sofa over paying"},
        {f(0, 0, 0, 0, 0, 0, 1), RouteEnd::SofaSitting, "the sofa"},
        {f(0, 0, 0, 0, 1, 0, 0), RouteEnd::PayBill, "paying"},
        {f(0, 0, 0, 0, 0, 1, 0), RouteEnd::PayBill, "paying once the requests are done"},
        {f(0, 0, 0, 0, 0, 0, 0), RouteEnd::Stand, "no flag: the walker stands"},
    };
    for (const PrecedenceCase& c : cases) EXPECT_EQ(route_end_case(c.flags), c.expected) << c.why;
}

// What each stage looks like on the walker, for a short route ending at `last`.
struct RouteEndCase {
    const char* last;
    // Same order as the columns below. The first five go onto the holder, while is_interior goes
    // onto the patient's record and turns a room stay into the inside-room one.
    bool end_customer, move_to_reception, move_to_room, exit_customer, move_tosofa, is_interior;
    const char* expected;  // "removed", "desk", "room", "interior", "sofa30", "PayBill", "stands"
};

TEST_F(Hospital2WayHolder, AtTheEndOfARouteTheWalkerTakesTheStageTheFlagsChoose) {
    const RouteEndCase cases[] = {
        {"way 0", true, true, false, false, false, false, "removed"},
        {"way 0", false, true, true, false, false, false, "desk"},
        {"way 4", false, true, false, false, false, false, "stands"},
        {"way 0", false, false, false, false, false, false, "stands"},
        {"way 4", false, false, true, false, true, false, "room"},
        {"way 4", false, false, true, false, false, true, "interior"},
        {"way 30", false, false, false, false, true, false, "sofa30"},
        {"way 4", false, false, true, true, false, false, "PayBill"},
    };
    int n = 0;
    for (const RouteEndCase& c : cases) {
        const std::string name = "cust" + std::to_string(++n);
        engine::Object* p = spawn(name);
        // Lets the new patient set up its entrance route and flags first; the values written below
        // must come afterwards to replace them.
        step(2);
        Hospital2_wayHolder* h = holder(p);
        h->end_customer = c.end_customer;
        h->move_to_reception = c.move_to_reception;
        h->move_to_room = c.move_to_room;
        h->exit_customer = c.exit_customer;
        h->move_tosofa = c.move_tosofa;
        record(p)->is_interior = c.is_interior;
        record(p)->alloted_room_name = "room12";
        // The sofa's request slot has to name this patient before it arrives.
        if (std::string(c.expected) == "sofa30") ps->sofa1_request_customer = name;
        send_straight_to(p, c.last);
        // In the removal row the object disappears while the loop waits. The reference notices
        // that, and the test of ref comes first so that the walker is not read from a destroyed
        // patient.
        engine::ObjectRef ref = p->ref();
        ASSERT_TRUE(run_until([&] { return !ref || walker(p)->currentWaypoint == -1; }, 5)) << name;
        step();
        const std::string expected = c.expected;
        if (expected == "removed") {
            EXPECT_TRUE(ref.empty()) << name;
            continue;
        }
        ASSERT_FALSE(ref.empty()) << name;
        EXPECT_EQ(shown(p, "resuest_bar"), expected == "desk") << name;
        // Only the floor stay raises iscust_in_room; the interior row also has move_to_room set
        // but must leave it false.
        EXPECT_EQ(h->iscust_in_room, expected == "room") << name;
        EXPECT_EQ(shown(p, "sitting_anim"), expected == "sofa30") << name;
        const Names calls = probe(p)->calls;
        if (expected == "PayBill") EXPECT_EQ(calls, Names{"PayBill"}) << name;
        else if (expected == "sofa30") EXPECT_EQ(calls, Names{"cust_next_request1"}) << name;
        else if (expected == "room") EXPECT_EQ(calls, Names{"customer_hold room12"}) << name;
        else if (expected == "interior") EXPECT_EQ(calls, Names{"customer_hold_inside_room"}) << name;
        else EXPECT_TRUE(calls.empty()) << name;
        if (expected == "sofa30") {
            EXPECT_FALSE(shown(p, "img"));
            // The template places sitting_anim at y 1.2, so 0.35 shows it was moved to the
            // sittingPosition of sofa30.
            const engine::Vec3 at = child(p, "sitting_anim")->local_position();
            EXPECT_FLOAT_EQ(at.y, 0.35f) << "the sofa's sitting spot";
            EXPECT_GT(p->local_scale().x, 0);
        }
        world->destroy(p);
        step();
    }
}

// The template's x scale is 0.7, so a negative value can only come from turning the patient round.
// The x of 0.1 belongs to sofa31's sitting spot; sofa30's is 0.
TEST_F(Hospital2WayHolder, OnTheSecondSofaThePatientSitsFacingTheOtherWay) {
    engine::Object* p = spawn("cust1");
    step(2);
    // Spawning leaves the desk flag up, so it is lowered here to let the sofa flag alone decide
    // the stage.
    holder(p)->move_to_reception = false;
    holder(p)->move_tosofa = true;
    ps->sofa2_request_customer = "cust1";
    send_straight_to(p, "way 31");
    ASSERT_TRUE(run_until([&] { return walker(p)->currentWaypoint == -1; }));
    EXPECT_LT(p->local_scale().x, 0);
    EXPECT_TRUE(shown(p, "sitting_anim"));
    EXPECT_FLOAT_EQ(child(p, "sitting_anim")->local_position().x, 0.1f);
}

}  // namespace
}  // namespace game::testing

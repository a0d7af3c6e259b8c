// A patient's visit inside its room's interior: the interior routes, entering from the room on
// the floor, the arrival at the desk and at each spot, the intensive-care spot, leaving, and the
// same visit played with the interior closed.
#include "visits/hospital2_interior_visit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/sprite.h"
#include "interior_visit_scene.h"

namespace game::testing {
namespace {

using V = Hospital2_interior_visit;

// Adds nothing to the scene it derives from; it gives these tests their own suite name, and gtest
// builds a new fixture object for each of them.
class InteriorVisitTest : public InteriorVisitScene {};

// Walks through the 36 ordered pairs of the six places, a place to itself included: 13 must have a
// route and the other 23 must give an empty one.
TEST_F(InteriorVisitTest, ThirteenPairsOfPlacesHaveARouteAndNoOtherPair) {
    // The key is (from, to) and the value the numbers of the interior points in walking order. The
    // right chair can be reached from the bed alone, and intensive care leads nowhere but outside,
    // so tests that need those places must go through the ones before them. Each way outside ends
    // 1, 0, 100.
    const std::map<std::pair<int, int>, std::vector<int>> expected = {
        {{V::OUTSIDE, V::DESK}, {100, 0, 1, 3}},
        {{V::DESK, V::LEFT_CHAIR}, {3, 5, 8, 9, 10}},
        {{V::DESK, V::BED}, {3, 5, 18, 19, 29, 30}},
        {{V::DESK, V::OUTSIDE}, {3, 1, 0, 100}},
        {{V::LEFT_CHAIR, V::OUTSIDE}, {10, 9, 8, 5, 1, 0, 100}},
        {{V::LEFT_CHAIR, V::BED}, {10, 29, 30}},
        {{V::LEFT_CHAIR, V::INTENSIVE_CARE}, {10, 19, 18, 38, 39, 40}},
        {{V::RIGHT_CHAIR, V::OUTSIDE}, {20, 19, 18, 5, 1, 0, 100}},
        {{V::RIGHT_CHAIR, V::INTENSIVE_CARE}, {20, 19, 18, 38, 39, 40}},
        {{V::BED, V::OUTSIDE}, {30, 29, 19, 18, 5, 1, 0, 100}},
        {{V::BED, V::RIGHT_CHAIR}, {30, 29, 20}},
        {{V::BED, V::INTENSIVE_CARE}, {30, 29, 19, 18, 38, 39, 40}},
        {{V::INTENSIVE_CARE, V::OUTSIDE}, {40, 39, 38, 18, 5, 1, 0, 100}},
    };
    const int places[] = {V::OUTSIDE, V::DESK, V::LEFT_CHAIR, V::RIGHT_CHAIR, V::BED, V::INTENSIVE_CARE};
    engine::Object* p = patient_in_room();
    for (int from : places) {
        for (int to : places) {
            SCOPED_TRACE(std::to_string(from) + " to " + std::to_string(to));
            const auto it = expected.find({from, to});
            const std::span<const int> route = V::interior_route(from, to);
            // A pair without a route must give an empty span. Both sides become vectors so that
            // they can be compared and a failure prints the points.
            EXPECT_EQ(std::vector<int>(route.begin(), route.end()), it == expected.end() ? std::vector<int>{} : it->second);

            // Built on the patient's route by the walk from one place to the other.
            const std::vector<std::string> before = {"way 111"};
            // A new route list for each pair, holding one floor point. Without it the points of
            // the pair before would still be there, and a pair without a route could not be told
            // from one that was rebuilt.
            holder(p)->waypoints = std::make_shared<Route>();
            PatientRoutes::append(*world, *holder(p)->waypoints, "way 111");
            // Needed for a route to be built at all: Room_Interior leaves the route of a character
            // outside the interior alone, as the next test checks.
            record(p)->is_interior = true;
            record(p)->current_pos = from;
            record(p)->destination_pos = to;
            visit(p)->Room_Interior(p->ref());
            std::vector<std::string> names;
            if (it != expected.end())
                for (int n : it->second) names.push_back(V::POINT_PREFIX + std::to_string(n));
            // A pair without a route must leave the old list as it was, not empty it: from the bed
            // to the desk, for example, the route is still the single point "way 111".
            EXPECT_EQ(route_names(p), it == expected.end() ? before : names);
        }
    }
}

// The desk to the bed is a pair that has a route, so the unchanged list can come from nothing but
// is_interior being false.
TEST_F(InteriorVisitTest, ACharacterOutsideTheInteriorGetsNoInteriorRoute) {
    engine::Object* p = patient_in_room();
    const std::vector<std::string> before = route_names(p);
    record(p)->is_interior = false;
    record(p)->current_pos = V::DESK;
    record(p)->destination_pos = V::BED;
    visit(p)->Room_Interior(p->ref());
    EXPECT_EQ(route_names(p), before);
}

// The entry runs in three timed stages, and the checks stand just before and just after each: at
// 0.03 s and 0.08 s for the hiding due at 0.05 s, at 0.53 s and 0.58 s for the door due at 0.55 s,
// and at 0.58 s and 1.58 s for the layer due at 1.55 s.
TEST_F(InteriorVisitTest, ReachingTheRoomClosesItsDoorAndSendsPatientAndCompanionInside) {
    engine::Object* p = patient_in_room(true);
    engine::Object* c = companion_of(p);
    ASSERT_NE(c, nullptr);
    reach_room(p);
    const std::string door = "rooms/room11/upgrade1/door/door_Close";

    run(0.03);
    EXPECT_TRUE(shown(p, "img")) << "nothing happens for 0.05 s";
    run(0.05);
    EXPECT_FALSE(shown(p, "img"));
    EXPECT_FALSE(shown(c, "img"));
    EXPECT_TRUE(record(c)->is_interior);
    // The two go inside at different moments: the companion counts as inside as soon as both are
    // hidden, the patient not until the door has closed.
    EXPECT_FALSE(record(p)->is_interior);
    EXPECT_FALSE(shown(door));
    EXPECT_EQ(sprite_at(c, "2D/walk2D")->sorting_order(), -1);

    run(0.45);
    EXPECT_FALSE(shown(door)) << "the door closes 0.5 s later";
    run(0.05);
    EXPECT_TRUE(shown(door));
    EXPECT_TRUE(record(p)->is_interior);
    EXPECT_EQ(record(p)->destination_pos, V::DESK);
    EXPECT_EQ(record(c)->destination_pos, V::DESK);
    // The walk in starts at the interior's entrance; the companion heads for the table.
    EXPECT_EQ(route_names(p).front(), interior_names({100}).front());
    // Both have the desk as their destination, but the companion's way in ends at point 2, its
    // table, where the patient's ends at point 3.
    EXPECT_EQ(route_names(c), interior_names({100, 0, 1, 2}));
    EXPECT_EQ(sprite_at(p, "img")->sorting_layer(), "Default") << "the floor layer changes after another 1 s";
    run(1.0);
    EXPECT_EQ(sprite_at(p, "img")->sorting_layer(), "room11");
    EXPECT_EQ(sprite_at(p, "img/shadow")->sorting_layer(), "room11");
}

TEST_F(InteriorVisitTest, AtTheInteriorDeskThePatientAsksForItsFirstSpotAndItsBarStarts) {
    // Opened before the visit starts because this test looks at what is drawn; with the interior
    // closed the 2D figures stay hidden, as the open and closed comparison further down shows.
    set_interior_open(true);
    engine::Object* p = patient_in_room(true);
    engine::Object* c = companion_of(p);
    walk_to_desk(p);
    EXPECT_EQ(world->find_any("rooms/room11/upgrade1/door/door_Close") != nullptr, true);
    EXPECT_EQ(nurse_state(), "Nurse_Idle_to_typing");
    EXPECT_EQ(sprite_at(p, "2D/resuest2D_bar/request_bg/request_item")->picture(), "30") << "its first spot";
    EXPECT_TRUE(shown(p, "2D/resuest2D_bar"));
    EXPECT_TRUE(shown(p, "2D/Side_idle"));
    EXPECT_FALSE(shown(p, "2D/walk2D"));
    const std::vector<std::string>& stages = calls(p);
    EXPECT_NE(std::find(stages.begin(), stages.end(), "reset_requestPos2D"), stages.end());
    EXPECT_NE(std::find(stages.begin(), stages.end(), "add_2Dbar_to_customer"), stages.end());
    EXPECT_EQ(std::count(stages.begin(), stages.end(), "cust_next_request1"), 0) << "a spot is asked for, no item";
    // The companion, whose way to the table is longer, is still walking there: not seated yet.
    ASSERT_NE(walker(c)->currentWaypoint, -1);
    EXPECT_FALSE(shown(c, "2D/Sitting2D"));
    EXPECT_TRUE(shown(c, "2D/walk2D"));

    run(0.25);
    EXPECT_EQ(nurse_state(), "Nurse_Activity");
    // It walks on, never shown seated, until its walk to the table ends; then it sits down there,
    // with its pictures in front of the table.
    for (int frame = 0; walker(c)->currentWaypoint != -1 && frame < 600; ++frame) {
        ASSERT_FALSE(shown(c, "2D/Sitting2D")) << "seated while walking, frame " << frame;
        ASSERT_TRUE(shown(c, "2D/walk2D")) << frame;
        step();
    }
    // The loop also gives up after 600 frames, so this tells a companion that arrived from one
    // that never does.
    ASSERT_EQ(walker(c)->currentWaypoint, -1);
    // One more frame, so that the end of the walk has been acted on before the seated picture is
    // checked.
    step();
    EXPECT_TRUE(shown(c, "2D/Sitting2D"));
    EXPECT_FALSE(shown(c, "2D/walk2D"));
    const engine::Vec3 at = c->find_child("2D/Sitting2D")->position();
    EXPECT_NEAR(at.x, seat("Table_Sitting").x, 1e-4);
    EXPECT_NEAR(at.y, seat("Table_Sitting").y, 1e-4);
    // The eyes and the glass follow at 4 and 5, so they stay in front of the body they belong to.
    EXPECT_EQ(sprite_at(c, "2D/Sitting2D")->sorting_order(), 3);
    EXPECT_EQ(sprite_at(c, "2D/Sitting2D/eye_blink")->sorting_order(), 4);
    EXPECT_EQ(sprite_at(c, "2D/Sitting2D/glass")->sorting_order(), 5);
    // Its first walk to the table ends in nothing more: no next spot is asked for yet.
    run(1.5);
    // 1.5 s is longer than the 1 s after which a companion back from a sofa trip makes its patient
    // ask for the next spot, so a wrong call would have shown up by now.
    EXPECT_EQ(std::count(calls(p).begin(), calls(p).end(), "move_next_counter"), 0);
}

TEST_F(InteriorVisitTest, ASeatedPatientsBarStandsJustAboveItsSeatedPicture) {
    struct Case {
        int spot;
        const char* figure;
        engine::Vec3 size;  // the picture's size in the patient's units
    };
    for (const Case& c : {Case{V::LEFT_CHAIR, "2D/Sitting2D", {1.2f, 2.2f, 0}}, Case{V::BED, "2D/Bedchar2D", {2.4f, 1.0f, 0}}}) {
        fresh_world();
        SCOPED_TRACE(c.figure);
        engine::Object* p = patient_in_room();
        engine::Object* bar_template = world->create_object("bar_template");
        // Inactive, so that the template itself is not drawn in the scene.
        bar_template->set_active(false);
        bar_template->add_component<engine::Sprite>()->set_size({0.45f, 0.45f, 0});
        // Set before the walk, since arriving at the desk already calls add_2Dbar_to_customer.
        holder(p)->CustomerBar2D = bar_template->ref();
        walk_to_desk(p);
        send_to(p, c.spot);
        ASSERT_TRUE(arrived(p, c.spot));
        run(0.1);
        engine::Object* picture = p->find_child(c.figure);
        // The picture gets a known size after the patient has settled, and the bar is then added
        // again so that its place is worked out from that size.
        picture->get_component<engine::Sprite>()->set_size(c.size);
        holder(p)->add_2Dbar_to_customer();
        engine::Object* bar = p->find_child("CustomerBar2D");
        ASSERT_NE(bar, nullptr);
        // The size is in the patient's units, so 0.7, its scale, turns it into world units, and
        // half of that reaches from the middle to the top edge: 2.2 * 0.7 / 2 = 0.77 above the
        // middle on the chair, 1.0 * 0.7 / 2 = 0.35 on the bed.
        const float top = picture->position().y + c.size.y * 0.7f / 2;
        // Over the figure's head, within about a bar's height of it: not floating far above.
        EXPECT_GT(bar->position().y, top);
        EXPECT_LT(bar->position().y, top + 0.7f) << "picture top " << top;
    }
}

TEST_F(InteriorVisitTest, TappingTheSpotThePatientAsksForWalksItThere) {
    set_interior_open(true);
    engine::Object* p = patient_in_room();
    walk_to_desk(p);
    // The spot's object is named by its number, and 30 is the first spot this patient asks for at
    // the desk. The tap alone has to set the destination and build the route; send_to is not used
    // here.
    world->find_any(std::string(INSIDE) + "/30")->get_component<Hospital2_treatment>()->on_tap();
    EXPECT_EQ(route_names(p), interior_names({3, 5, 18, 19, 29, 30}));
    ASSERT_TRUE(arrived(p, V::BED));
    run(0.1);
    EXPECT_TRUE(shown(p, "2D/Bedchar2D"));
}

TEST_F(InteriorVisitTest, AtAChairOrTheBedThePatientSitsDownAndAsksForItsItem) {
    struct Case {
        int spot;
        const char* figure;
        const char* seat;
    };
    for (const Case& c : {Case{V::LEFT_CHAIR, "2D/Sitting2D", "LeftChair_Sitting"}, Case{V::BED, "2D/Bedchar2D", "BedChair"}}) {
        fresh_world();
        SCOPED_TRACE(c.seat);
        engine::Object* p = patient_in_room();
        walk_to_desk(p);
        // Turned to face the other way before the walk, so that the check at the end can tell a
        // scale that was set on arrival from one that was left alone.
        p->set_local_scale({-0.7f, 0.7f, 0.7f});
        send_to(p, c.spot);
        EXPECT_TRUE(shown(p, "2D/walk2D")) << "it walks";
        EXPECT_FALSE(shown(p, "2D/resuest2D_bar"));
        ASSERT_TRUE(arrived(p, c.spot));
        run(0.1);
        EXPECT_FALSE(shown(p, "2D/walk2D"));
        EXPECT_TRUE(shown(p, c.figure));
        const engine::Vec3 at = p->find_child(c.figure)->position();
        EXPECT_NEAR(at.x, seat(c.seat).x, 1e-4);
        EXPECT_NEAR(at.y, seat(c.seat).y, 1e-4);
        // At the desk a spot is asked for and no item, so the single call comes from this arrival;
        // a second one would ask for the item twice.
        EXPECT_EQ(std::count(calls(p).begin(), calls(p).end(), "cust_next_request1"), 1);
        // The bed turns the patient back to 0.7, while the chair leaves the -0.7 it came with.
        EXPECT_EQ(p->local_scale().x, c.spot == V::BED ? 0.7f : -0.7f) << "only the bed sets the scale";
    }
    // The right chair, from the bed.
    fresh_world();
    engine::Object* p = patient_in_room();
    walk_to_desk(p);
    // The right chair has no route from the desk, so the patient must lie on the bed first.
    send_to(p, V::BED);
    ASSERT_TRUE(arrived(p, V::BED));
    run(0.1);
    send_to(p, V::RIGHT_CHAIR);
    EXPECT_EQ(route_names(p), interior_names({30, 29, 20}));
    ASSERT_TRUE(arrived(p, V::RIGHT_CHAIR));
    run(0.1);
    EXPECT_TRUE(shown(p, "2D/Sitting2D"));
    // The bed picture has to go when the patient gets up, or it would be shown in two places at
    // once.
    EXPECT_FALSE(shown(p, "2D/Bedchar2D"));
    EXPECT_NEAR(p->find_child("2D/Sitting2D")->position().x, seat("RightChair_Sitting").x, 1e-4);
}

TEST_F(InteriorVisitTest, TheIntensiveCareSpotHidesWhileThePatientPassesItsDoor) {
    engine::Object* p = patient_in_room();
    walk_to_desk(p);
    // There is no route from the desk to intensive care; the left chair is one of the places that
    // has one.
    send_to(p, V::LEFT_CHAIR);
    ASSERT_TRUE(arrived(p, V::LEFT_CHAIR));
    run(0.1);
    const std::string spot40 = std::string(INSIDE) + "/40";
    send_to(p, V::INTENSIVE_CARE);
    ASSERT_TRUE(run_until([&] { return !shown(spot40); })) << "hidden as the patient goes in";
    // currentWaypoint is the index of the point being walked to, so one less is the point last
    // reached. On the route 10, 19, 18, 38, 39, 40 the patient has passed 39, at index 4, and is
    // heading for 40, at index 5.
    EXPECT_EQ(PatientRoutes::name_at(*holder(p)->waypoints, walker(p)->currentWaypoint - 1), "way_room1 39");
    ASSERT_TRUE(run_until([&] { return shown(spot40); })) << "shown again once it lies on the bed";
    EXPECT_EQ(walker(p)->currentWaypoint, -1);
    EXPECT_FALSE(shown(std::string(INTERIOR) + "/ICU_Enter"));
    // A little over the 0.5 s that the door takes to open.
    run(0.6);
    EXPECT_TRUE(shown(std::string(INTERIOR) + "/ICU_Enter")) << "its door opens 0.5 s after it lies down";
    EXPECT_EQ(std::count(calls(p).begin(), calls(p).end(), "add_2Dbar_to_ICU"), 1);
    EXPECT_EQ(record(p)->current_pos, V::INTENSIVE_CARE);

    // Out again: hidden as it gets up, shown once it is through the door.
    holder(p)->total_money_given = 5;
    send_to(p, V::OUTSIDE);
    ASSERT_TRUE(run_until([&] { return !shown(spot40); }));
    ASSERT_TRUE(run_until([&] { return shown(spot40); }));
    // The way out begins 40, 39, 38, so the spot is shown again at the same point 39 at which it
    // was hidden on the way in.
    EXPECT_EQ(PatientRoutes::name_at(*holder(p)->waypoints, walker(p)->currentWaypoint - 1), "way_room1 39");
}

TEST_F(InteriorVisitTest, LeavingWithNothingEarnedGoesOutUnpaidAndWithCoinsToTheCashDesk) {
    // 0 and 1 stand on either side of the limit: one coin is already enough to go to the cash
    // desk.
    for (int coins : {0, 1, 12}) {
        fresh_world();
        SCOPED_TRACE(std::to_string(coins) + " coins");
        engine::Object* p = patient_in_room(true);
        engine::Object* c = companion_of(p);
        walk_to_desk(p);
        holder(p)->total_money_given = coins;
        send_to(p, V::OUTSIDE);
        EXPECT_EQ(route_names(p), interior_names({3, 1, 0, 100}));
        // Its way in ended at point 2, but its place is recorded as the desk, so its way out is
        // the desk's route and starts at point 3.
        EXPECT_EQ(route_names(c), interior_names({3, 1, 0, 100})) << "the companion walks out too";
        ASSERT_TRUE(run_until([&] { return !record(p)->is_interior; }));
        EXPECT_FALSE(shown(p, "2D"));
        EXPECT_FALSE(record(c)->is_interior);
        const bool unpaid = std::count(calls(p).begin(), calls(p).end(), "exit_customer_here") == 1;
        // Counted rather than just looked for, so leaving unpaid twice would fail as well.
        EXPECT_EQ(unpaid, coins < 1);
        EXPECT_TRUE(holder(p)->exit_customer) << "on its way out, paid or not";
        if (coins >= 1) {
            EXPECT_EQ(route_names(p).front(), "way 111") << "from the room point to the pay point";
            EXPECT_EQ(route_names(p).back(), "way Exit");
            // Read as soon as the patient is out of the interior, with the walk to the cash desk
            // still ahead of it: the room does not stay taken until it has paid.
            EXPECT_TRUE(room()->isroom_empty) << "the room is free again";
        }
    }
}

TEST_F(InteriorVisitTest, ThePatientLeavingFromASpotTakesItsCompanionOutWhenItPassesTheDeskCorner) {
    engine::Object* p = patient_in_room(true);
    engine::Object* c = companion_of(p);
    walk_to_desk(p);
    send_to(p, V::BED);
    ASSERT_TRUE(arrived(p, V::BED));
    run(0.1);
    holder(p)->total_money_given = 3;
    send_to(p, V::OUTSIDE);
    EXPECT_EQ(route_names(p), interior_names({30, 29, 19, 18, 5, 1, 0, 100}));
    // Leaving from the desk takes the companion along at once; from a spot further in it must
    // wait, or it would be out long before its patient.
    EXPECT_EQ(record(c)->destination_pos, V::DESK) << "the companion stays at its table for now";
    ASSERT_TRUE(run_until([&] { return record(c)->destination_pos == V::OUTSIDE; }));
    // Point 5 has just been passed, so the patient's next point is 1. The companion's route 3, 1,
    // 0, 100 joins the same way there, and the two leave together.
    EXPECT_EQ(PatientRoutes::name_at(*holder(p)->waypoints, walker(p)->currentWaypoint - 1), "way_room1 5");
    EXPECT_EQ(route_names(c), interior_names({3, 1, 0, 100}));
    EXPECT_TRUE(shown(c, "2D/walk2D"));
    EXPECT_FALSE(shown(c, "2D/Sitting2D"));
}

TEST_F(InteriorVisitTest, ACompanionGoesOutAloneForASofaTripAndBackAtItsTableAsksForTheNextSpot) {
    engine::Object* p = patient_in_room(true);
    engine::Object* c = companion_of(p);
    walk_to_desk(p);
    // The companion must have finished its first walk to the table before it is sent out again.
    ASSERT_TRUE(run_until([&] { return walker(c)->currentWaypoint == -1; }));
    record(p)->food_req_list = {"Food3"};
    record(p)->food_counter_list = {3};
    // Kept to show that the companion's trip leaves the patient's own route untouched.
    const std::vector<std::string> patient_route = route_names(p);

    // The patient's next request is a food for the companion on a sofa.
    record(c)->destination_pos = V::OUTSIDE;
    // Marks a walk by the companion alone. Room_Interior clears the flag as it builds the route,
    // so it must be set again for each trip.
    record(c)->is_child_food = true;
    visit(p)->Room_Interior(c->ref());
    EXPECT_FALSE(record(c)->is_child_food);
    EXPECT_EQ(route_names(p), patient_route) << "the patient stays at the desk";
    EXPECT_EQ(route_names(c), interior_names({3, 1, 0, 100}));
    EXPECT_EQ(record(c)->food_req_list, std::vector<std::string>{"Food3"}) << "it takes its patient's request";
    ASSERT_TRUE(run_until([&] { return !record(c)->is_interior; }));
    EXPECT_FALSE(shown(c, "2D"));
    EXPECT_EQ(std::count(calls(c).begin(), calls(c).end(), "move_to_sofa"), 1);

    // Back from the sofa at the room's point on the floor.
    record(c)->food_req_list.clear();
    // The sofa trip itself is skipped: the companion is put where its walk back would end, with
    // move_to_room set as send_childback_room sets it, and customer_hold then takes it in as on
    // reaching the room.
    c->set_position(world->find("way 111")->position());
    holder(c)->move_to_room = true;
    visit(c)->start_routine("customer_hold", world->find("rooms/room11")->ref());
    run(0.1);
    EXPECT_TRUE(record(c)->is_interior);
    EXPECT_EQ(route_names(c), interior_names({100, 0, 1, 2}));
    ASSERT_TRUE(run_until([&] { return shown(c, "2D/Sitting2D"); }));
    // Sitting down does not make the patient ask at once; the call follows 1 s later, which the
    // 1.05 s run just covers.
    EXPECT_EQ(std::count(calls(p).begin(), calls(p).end(), "move_next_counter"), 0);
    run(1.05);
    EXPECT_EQ(std::count(calls(p).begin(), calls(p).end(), "move_next_counter"), 1) << "1 s after it sits down";
}

TEST_F(InteriorVisitTest, TheSameVisitWithTheInteriorClosedGivesTheSameStateWithNothingDrawn) {
    // What the two runs are compared by: the places reached, the calls made, the last route and
    // the final position must match, while figure_shown is the one field that must differ.
    struct Snapshot {
        std::vector<int> positions;
        std::vector<std::string> calls;
        std::vector<std::string> route;
        engine::Vec3 where;
        bool figure_shown = false;
    };
    auto play = [&](bool open) {
        // Each run starts from a new world, so nothing the open run did can reach the closed one.
        fresh_world();
        set_interior_open(open);
        Snapshot s;
        engine::Object* p = patient_in_room(true);
        walk_to_desk(p);
        s.figure_shown = shown(p, "2D");
        s.positions.push_back(record(p)->current_pos);
        send_to(p, V::BED);
        // EXPECT and not ASSERT, because gtest's fatal checks return without a value and cannot
        // stand in a lambda that returns a Snapshot.
        EXPECT_TRUE(arrived(p, V::BED));
        run(0.1);
        s.positions.push_back(record(p)->current_pos);
        send_to(p, V::RIGHT_CHAIR);
        EXPECT_TRUE(arrived(p, V::RIGHT_CHAIR));
        run(0.1);
        s.positions.push_back(record(p)->current_pos);
        // Adds to what was seen at the desk, so the field is true if a figure was shown at either
        // moment, and false only if none was at both.
        s.figure_shown = s.figure_shown || shown(p, "2D") || shown(companion_of(p), "2D");
        s.calls = calls(p);
        s.route = route_names(p);
        s.where = p->position();
        return s;
    };
    const Snapshot open = play(true);
    const Snapshot closed = play(false);
    // The open run is checked against fixed places first; otherwise two runs that went wrong in
    // the same way would still agree.
    EXPECT_EQ(open.positions, (std::vector<int>{V::DESK, V::BED, V::RIGHT_CHAIR}));
    EXPECT_EQ(closed.positions, open.positions);
    EXPECT_EQ(closed.calls, open.calls);
    EXPECT_EQ(closed.route, open.route);
    EXPECT_EQ(closed.where, open.where);
    // Without this, a figure that is never shown in either run would let the closed check below
    // pass for nothing.
    EXPECT_TRUE(open.figure_shown);
    EXPECT_FALSE(closed.figure_shown) << "nothing of it is drawn";
}

TEST_F(InteriorVisitTest, TheNextSpotPictureComesFromTheRoomsOwnListForRooms12To17) {
    Hospital2_customer_manager& cm = *world->find("customer_manager")->get_component<Hospital2_customer_manager>();
    cm.total_food_items = std::vector<int>(28, 0);
    // Fillers from 100 to 123, which match none of the spots, so the four spots stand at indexes
    // 24 to 27.
    for (int i = 0; i < 24; ++i) cm.total_food_items[i] = 100 + i;
    cm.total_food_items[24] = 10;
    cm.total_food_items[25] = 20;
    cm.total_food_items[26] = 30;
    cm.total_food_items[27] = 40;
    // The other entries all read "floor", so a picture taken from a wrong index is noticed.
    cm.total_food_sprite = std::vector<std::string>(28, "floor");
    cm.total_food_sprite[26] = "30";
    cm.total_food_sprite2 = {"a10", "a20", "a30", "a40"};
    cm.total_food_sprite3 = {"b10", "b20", "b30", "b40"};
    cm.total_food_sprite4 = {"c10", "c20", "c30", "c40"};
    Hospital2_customer patient;
    patient.treatment_counter_list = {30};
    // Spot 30 is at index 26 of the items, and room 11 takes the picture at that same index.
    EXPECT_EQ(V::set_counter_image(patient, cm, 11), "30");
    // The rooms' own lists hold just the four spots, so index 26 becomes 26 - 24 = 2, the third
    // entry.
    EXPECT_EQ(V::set_counter_image(patient, cm, 12), "a30");
    EXPECT_EQ(V::set_counter_image(patient, cm, 17), "b30");
    // The lists do not follow the room numbers: room 17 uses the third list and room 16 the
    // fourth.
    EXPECT_EQ(V::set_counter_image(patient, cm, 16), "c30");
    // 99 is neither one of the four spots nor one of the fillers, which start at 100.
    patient.treatment_counter_list = {99};
    EXPECT_EQ(V::set_counter_image(patient, cm, 11), "") << "a spot the lists do not know shows nothing new";
}

}  // namespace
}  // namespace game::testing

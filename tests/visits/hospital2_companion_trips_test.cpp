// Couples in the second hospital on a small hall: the companion cloned behind its patient, its
// sofa trips (claiming a sofa, the walk there and back, the queue of companions waiting for a
// sofa, including one that finds both taken when it arrives) and following its patient to the
// cash desk and out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sprite.h"
#include "hospital2_visit_scene.h"
#include "visits/companion_trips.h"

namespace game::testing {
namespace {

using Names = std::vector<std::string>;

class CompanionTripsScene : public Hospital2VisitScene {
protected:
    void prepare_world() override {
        Hospital2VisitScene::prepare_world();
        // The interior route from the companion's table out to the room's entrance.
        engine::Object* interior = world->create_object("interior_points");
        float x = 0;
        for (const char* name : {"way_room1 3", "way_room1 1", "way_room1 0", "way_room1 100"}) {
            engine::Object* p = world->create_object(name, interior);
            p->set_local_position({x += 1, 8, 0});
            p->add_component<wayPoint>();
        }
        step();
    }

    // A couple in `room` whose companion has been cloned; the patient's next request is the
    // companion's `item` (a food or drink) and then a medicine. Both stand still in the room's
    // interior, where the patient waits for its companion.
    engine::Object* couple(const std::string& name, const std::string& room, const std::string& item = "Food1") {
        engine::Object* p = spawn(name, room.substr(4), true);
        EXPECT_TRUE(run_until([&] { return companion(p) != nullptr; }, 1)) << name << " has no companion";
        step();  // the companion starts
        for (engine::Object* who : {p, companion(p)}) {
            record(who)->alloted_room_name = room;
            walker(who)->customer_StartMoving = false;
        }
        holder(p)->move_to_reception = false;
        record(p)->food_req_list = {item, "Food11"};
        record(p)->food_counter_list = {item_number(item), 11};
        return p;
    }
    // The companion, once it is the clone (before, the link names its template).
    engine::Object* companion(engine::Object* p) {
        engine::Object* c = holder(p)->customer_child.get();
        return c && holder(c)->customer_parent.get() == p ? c : nullptr;
    }
    static int item_number(const std::string& item) { return std::stoi(item.substr(4)); }

    // The companion has walked out of its room's interior with its patient's requests, as the
    // interior visit sends it, and asks for a sofa.
    engine::Object* at_entrance(engine::Object* p) {
        engine::Object* c = companion(p);
        record(c)->food_req_list = record(p)->food_req_list;
        record(c)->food_counter_list = record(p)->food_counter_list;
        record(c)->is_interior = false;
        holder(c)->move_to_sofa();
        return c;
    }
    // A companion still at its patient's table, put in line for a sofa.
    engine::Object* waiting_inside(engine::Object* p) {
        engine::Object* c = companion(p);
        record(c)->is_interior = true;
        record(c)->current_pos = 3;
        cm->customer_waiting_for_sofa.push_back(c->ref());
        return c;
    }
    bool sits(engine::Object* c) {
        const auto& calls = probe(c)->calls;
        return std::find(calls.begin(), calls.end(), "cust_next_request1") != calls.end();
    }
    std::vector<engine::Object*> waiting() {
        std::vector<engine::Object*> out;
        for (const auto& ref : cm->customer_waiting_for_sofa) out.push_back(ref.get());
        return out;
    }
};

const Names ROOM11_TO_SOFA1 = {"way 111", "way 11", "way 2_1", "way 1_1", "way 00", "way 3_1", "way 30"};
const Names ROOM12_TO_SOFA2 = {"way 112", "way 12", "way 11", "way 2_1", "way 1_1", "way 00", "way 3_1", "way 3_2", "way 31"};
const Names OUT_OF_INTERIOR = {"way_room1 3", "way_room1 1", "way_room1 0", "way_room1 100"};

TEST_F(CompanionTripsScene, TheCompanionIsClonedBehindItsPatientAndNamedAfterIt) {
    engine::Object* p = spawn("cust4", "11", true);
    run(0.15);
    EXPECT_EQ(world->find("cust4_child"), nullptr);
    EXPECT_EQ(companion(p), nullptr);
    run(0.07);
    engine::Object* c = world->find("cust4_child");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(companion(p), c);
    EXPECT_EQ(holder(c)->customer_parent.get(), p);
    EXPECT_FALSE(holder(c)->move_to_reception) << "only its patient deals with the desk";
    step(2);
    EXPECT_EQ(route_names(c), (Names{"way 0_1", "way 00_1", "way 0"}));
    EXPECT_TRUE(walker(c)->customer_StartMoving);
}

TEST_F(CompanionTripsScene, TwoCompanionsUseBothSofasAndAThirdWaitingTakesTheOneThatFrees) {
    engine::Object* a = companion(couple("cust1", "room11"));
    engine::Object* b = companion(couple("cust2", "room12"));
    engine::Object* third_patient = couple("cust3", "room11", "Food5");
    EXPECT_TRUE(holder(a)->sofa_free());

    at_entrance(world->find("cust1"));
    EXPECT_EQ(ps->sofa1_request_customer, "cust1_child") << "claimed when its route is built";
    EXPECT_EQ(route_names(a), ROOM11_TO_SOFA1);
    EXPECT_TRUE(holder(a)->move_tosofa);
    EXPECT_FALSE(holder(a)->move_to_room);
    at_entrance(world->find("cust2"));
    EXPECT_EQ(ps->sofa2_request_customer, "cust2_child");
    EXPECT_EQ(route_names(b), ROOM12_TO_SOFA2) << "the second sofa lies past way 3_2";
    EXPECT_FALSE(holder(a)->sofa_free());

    engine::Object* c = waiting_inside(third_patient);
    ASSERT_TRUE(run_until([&] { return sits(a) && sits(b); }));
    EXPECT_TRUE(shown(a, "sitting_anim"));
    EXPECT_EQ(waiting(), std::vector<engine::Object*>{c});

    // The nurse serves the first: it walks back and the waiting one leaves its table.
    holder(a)->send_childback_room();
    EXPECT_EQ(ps->sofa1_request_customer, "");
    EXPECT_EQ(ps->sofa2_request_customer, "cust2_child");
    EXPECT_TRUE(waiting().empty());
    EXPECT_EQ(route_names(c), OUT_OF_INTERIOR);
    EXPECT_TRUE(holder(c)->move_to_room);
    EXPECT_EQ(record(c)->destination_pos, 0);
    EXPECT_EQ(record(c)->food_req_list, (Names{"Food5", "Food11"})) << "its patient's requests";
    EXPECT_EQ(record(c)->food_counter_list, (std::vector<int>{5, 11}));
    EXPECT_TRUE(shown(c, "img")) << "unchanged: it is still inside";

    // Out at the entrance it finds the freed sofa.
    record(c)->is_interior = false;
    holder(c)->move_to_sofa();
    EXPECT_EQ(ps->sofa1_request_customer, "cust3_child");
    EXPECT_EQ(route_names(c), ROOM11_TO_SOFA1);
    ASSERT_TRUE(run_until([&] { return sits(c); }));
}

TEST_F(CompanionTripsScene, ACompanionThatFindsBothSofasTakenOnArrivalWaitsFirstInLineAndGoesWhenOneFrees) {
    engine::Object* a = at_entrance(couple("cust1", "room11"));
    engine::Object* b = at_entrance(couple("cust2", "room12"));
    engine::Object* earlier = waiting_inside(couple("cust3", "room12"));
    engine::Object* late_patient = couple("cust4", "room11", "Food2");
    engine::Object* late = companion(late_patient);
    ASSERT_TRUE(run_until([&] { return sits(a) && sits(b); }));

    // It had been let out of the interior, but another took the sofa meanwhile.
    const Names before = route_names(late);
    at_entrance(late_patient);
    EXPECT_EQ(route_names(late), before) << "it stays where it is";
    EXPECT_FALSE(holder(late)->move_tosofa);
    EXPECT_EQ(waiting(), (std::vector<engine::Object*>{late, earlier})) << "it had been let out first";
    holder(late)->move_to_sofa();  // asked again while it waits: still one place in line
    EXPECT_EQ(waiting().size(), 2u);

    // A sofa frees: the one at the entrance goes straight to it.
    holder(a)->send_childback_room();
    EXPECT_EQ(ps->sofa1_request_customer, "cust4_child");
    EXPECT_EQ(route_names(late), ROOM11_TO_SOFA1);
    EXPECT_EQ(record(late)->food_req_list, (Names{"Food2", "Food11"}));
    EXPECT_EQ(waiting(), std::vector<engine::Object*>{earlier});
    ASSERT_TRUE(run_until([&] { return sits(late); }));

    // The next sofa to free lets the other out of its interior.
    holder(b)->send_childback_room();
    EXPECT_TRUE(waiting().empty());
    EXPECT_EQ(route_names(earlier), OUT_OF_INTERIOR);
}

TEST_F(CompanionTripsScene, ACompanionSentBackWithoutBeingServedEarnsNothingAndItsPatientsRequestIsGone) {
    struct Case {
        const char* room;
        Names back;
    };
    const Case cases[] = {
        {"room11", {"way 30", "way 3_1", "way 00", "way 1_1", "way 2_1", "way 2_1", "way 11", "way 111"}},
        {"room12", {"way 31", "way 3_2", "way 3_1", "way 00", "way 1_1", "way 2_1", "way 2_1", "way 11", "way 12", "way 112"}},
    };
    for (const Case& k : cases) {
        fresh_world();
        SCOPED_TRACE(k.room);
        // Room 12's companion gets the second sofa: the first is taken.
        if (std::string(k.room) == "room12") ps->sofa1_request_customer = "somebody";
        engine::Object* p = couple("cust1", k.room, "Food4");
        engine::Object* c = at_entrance(p);
        ASSERT_TRUE(run_until([&] { return sits(c); }));
        engine::Object* bar = world->create_object("CustomerBar(clone)", c);
        holder(c)->fillbar = bar->ref();

        // Its floor bar has run out.
        holder(c)->send_childback_room();
        EXPECT_TRUE(holder(c)->stop_bar_bool) << "its bar is asked to stop";
        EXPECT_EQ(holder(p)->total_money_given, 0);
        EXPECT_EQ(record(p)->food_req_list, Names{"Food11"}) << "the patient goes on with its next request";
        EXPECT_EQ(record(p)->food_counter_list, std::vector<int>{11});
        EXPECT_EQ(record(c)->food_req_list, Names{"Food11"});
        EXPECT_EQ(route_names(c), k.back);
        EXPECT_FALSE(holder(c)->move_tosofa);
        EXPECT_TRUE(holder(c)->move_to_room);
        EXPECT_EQ(std::string(k.room) == "room11" ? ps->sofa1_request_customer : ps->sofa2_request_customer, "");
        EXPECT_FALSE(shown(c, "sitting_anim"));
        EXPECT_TRUE(shown(c, "img"));
        EXPECT_FLOAT_EQ(c->find_child("resuest_bar/request_bg")->local_scale().x, -1.0f);
        ASSERT_TRUE(run_until([&] { return walker(c)->currentWaypoint == -1; }));
        EXPECT_LT(engine::distance(c->position(), point_position(k.back.back())), 0.01f);
    }
}

TEST_F(CompanionTripsScene, TheCompanionFollowsItsPatientToTheCashDeskAndOut) {
    engine::Object* p = couple("cust1", "room11");
    engine::Object* c = companion(p);
    // Somewhere else meanwhile (its table), hidden and with its walker off.
    c->set_position({7, 7, 0});
    c->find_child("img")->set_active(false);
    c->find_child("img/eye")->set_active(true);
    walker(c)->set_enabled(false);
    holder(c)->move_to_room = true;

    // The patient leaves its room for the cash desk.
    holder(p)->exit_counter();
    run(0.15);
    EXPECT_NE(holder(c)->waypoints, holder(p)->waypoints);
    ASSERT_TRUE(run_until([&] { return holder(c)->waypoints == holder(p)->waypoints; }, 0.1)) << "the very same route list";
    EXPECT_TRUE(walker(c)->enabled());
    EXPECT_TRUE(walker(c)->customer_StartMoving);
    EXPECT_TRUE(shown(c, "img"));
    EXPECT_FALSE(shown(c, "img/eye"));
    EXPECT_FALSE(holder(c)->move_to_room);
    EXPECT_FALSE(holder(c)->move_tosofa);
    // Placed on the route's first point, it has taken at most one step from there.
    EXPECT_LT(engine::distance(c->position(), point_position("way 111")), 0.15f);
    EXPECT_FALSE(holder(c)->end_customer);

    // The patient has paid and walks out of the building: the companion follows from where it
    // stands, on the patient's exit route, and goes at the end of it.
    ASSERT_TRUE(run_until([&] { return walker(c)->currentWaypoint == -1; }));
    const std::string_view exit_route[] = {"way Exit", "way 1"};
    holder(p)->waypoints = std::make_shared<Route>();
    PatientRoutes::append(*world, *holder(p)->waypoints, exit_route);
    holder(p)->start_routine("enable_child_Exit");
    run(0.1);
    EXPECT_FALSE(holder(c)->end_customer);
    run(0.1);
    EXPECT_TRUE(holder(c)->end_customer);
    EXPECT_EQ(holder(c)->waypoints, holder(p)->waypoints);
    EXPECT_TRUE(walker(c)->customer_StartMoving);
    ASSERT_TRUE(run_until([&] { return world->find("cust1_child") == nullptr; }, 5)) << "removed at the route's end";
    EXPECT_NE(world->find("cust1"), nullptr);
}

TEST_F(CompanionTripsScene, APatientWhoseCompanionLinkStillNamesTheTemplateSendsNobodyOn) {
    engine::Object* p = spawn("cust1", "11");
    step();
    engine::Object* companion_template = world->find_any("templates/patient");
    holder(p)->customer_child = companion_template->ref();
    holder(p)->start_routine("enable_child2");
    holder(p)->start_routine("enable_child_Exit");
    run(0.3);
    EXPECT_EQ(companion_template->parent(), world->find_any("templates")) << "the template stays a template";
    EXPECT_FALSE(walker(companion_template)->customer_StartMoving);
    EXPECT_FALSE(holder(companion_template)->end_customer);
    EXPECT_TRUE(holder(companion_template)->waypoints->empty());
}

}  // namespace
}  // namespace game::testing

// The second hospital's way out: the pay point, the slide to the pay slots, the cash desk's
// request, removal at the last exit point (also for a patient lost at the desk), leaving the
// room, the shared point that drops its second call-back, and the stage that follows each route
// the visit holder builds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sprite.h"
#include "hospital2_leaving_scene.h"
#include "shell/sound_handler.h"

namespace game::testing {
namespace {

using Names = std::vector<std::string>;

// Drives the way out from the pay point on. Most tests skip the walk: idle_patient() makes a
// patient that stands still, and arrive_at_pay_point() calls the pay point's call-back directly,
// which puts it into the manager's queue and starts the "maintain_queue" slide. The manager keeps
// two lists, the queue that gives the slots and the list of those who pay, and the tests compare
// both.
class Hospital2PayQueue : public Hospital2LeavingScene {
protected:
    // A patient (or companion) standing at the pay point, its walking over.
    void arrive_at_pay_point(engine::Object* p) {
        // Walking is switched off first, so that from here on only the slide moves the patient.
        walker(p)->customer_StartMoving = false;
        p->set_position(point_position("way Exit"));
        walker(p)->way_Exit_fn();
    }
    bool sliding(engine::Object* p) { return walker(p)->is_routine_running("maintain_queue"); }
    // A stand-alone patient, out of the way of the walking ones.
    engine::Object* idle_patient(const std::string& name, bool couple = false) {
        engine::Object* p = spawn(name, DISEASE, couple);
        step(2);
        walker(p)->customer_StartMoving = false;
        return p;
    }
    // Turns the references into plain pointers in queue order, so that a test can compare the
    // whole queue, order included, with the patients it made.
    std::vector<engine::Object*> queue() const {
        std::vector<engine::Object*> out;
        for (const engine::ObjectRef& r : cm->customer_onExitreception_Queue) out.push_back(r.get());
        return out;
    }
};

TEST_F(Hospital2PayQueue, PatientsSlideToTheirPaySlotsAndStopWithinAStepOfThem) {
    struct Slot {
        float x, y;
    };
    const Slot slots[] = {{-4.21f, -4.46f}, {-3.21f, -5.06f}, {-2.71f, -5.36f}};
    // The distance covered in one frame, which is the most a slide can get past its stopping
    // distance.
    const float step_length = Hospital2_waymover::PAY_QUEUE_SPEED * static_cast<float>(FRAME);
    std::vector<engine::Object*> patients;
    for (int i = 0; i < 3; ++i) {
        engine::Object* p = idle_patient("cust" + std::to_string(i + 1));
        patients.push_back(p);
        arrive_at_pay_point(p);
        EXPECT_TRUE(sliding(p));
        // Each slide ends before the next patient arrives and nobody leaves, so patient i is at
        // queue index i and takes slot i.
        ASSERT_TRUE(run_until([&] { return !sliding(p); }, 10)) << i;
        const engine::Vec3 slot{slots[i].x, slots[i].y, 0};
        EXPECT_NEAR(Hospital2_customer_manager::pay_slot(i).x, slot.x, 1e-5f);
        EXPECT_NEAR(Hospital2_customer_manager::pay_slot(i).y, slot.y, 1e-5f);
        const float d = engine::distance(p->position(), slot);
        EXPECT_LE(d, 0.05f) << "slot " << i;
        // One frame earlier the patient was still more than 0.05 away, and a frame brings it at
        // most one step closer. A smaller distance than this would mean that it went on after it
        // was near enough.
        EXPECT_GT(d, 0.05f - step_length) << "slot " << i << ": it stops as soon as it is near enough";
        step(10);
        EXPECT_FLOAT_EQ(engine::distance(p->position(), slot), d) << "and stays there";
        EXPECT_GT(p->local_scale().x, 0) << i << ": the wait pose faces the desk";
    }
    EXPECT_EQ(queue(), patients);
    // Nobody here is a companion, so the paying list is as long as the queue.
    ASSERT_EQ(cm->customer_onExitreception.size(), 3u);
    EXPECT_EQ(cm->customer_onExitreception[0].get(), patients[0]) << "the first to arrive pays first";
    EXPECT_TRUE(cash_desk_request()->active_self());
    EXPECT_EQ(world->find("floor_Counters/Exit_reception/Exitreceptionist")->get_component<engine::Animator>()->current_state(),
              "receptionist_anim");
    EXPECT_TRUE(SoundHandler::is_reception);
    // Each slide's end asks the head, and only the head, for its cash-desk bar.
    EXPECT_EQ(cash_probe(patients[0])->asked.size(), 3u);
    EXPECT_EQ(cash_probe(patients[0])->asked.front().get(), patients[0]);
    EXPECT_TRUE(cash_probe(patients[1])->asked.empty());
}

TEST_F(Hospital2PayQueue, ASecondArrivalOfTheSamePatientChangesNothing) {
    engine::Object* p = idle_patient("cust1");
    arrive_at_pay_point(p);
    // Long enough for the slide to be under way and too short for it to end, so the next call
    // comes in the middle of it.
    step(30);
    const engine::Vec3 at = p->position();
    // Mid-slide and again after it: the patient is queued and paying only once.
    walker(p)->way_Exit_fn();
    EXPECT_EQ(queue().size(), 1u);
    EXPECT_EQ(cm->customer_onExitreception.size(), 1u);
    // The first slide goes on afterwards, so the position is compared before any further step of
    // the world.
    EXPECT_EQ(p->position(), at) << "the second slide ended at once without a step";
    ASSERT_TRUE(run_until([&] { return !sliding(p); }, 10));
    const engine::Vec3 done = p->position();
    const std::size_t asked = cash_probe(p)->asked.size();
    // Started by hand on a patient that already stands at its slot. The routine has to end within
    // this call, which is why it is checked without a step in between.
    walker(p)->start_routine("maintain_queue");
    EXPECT_FALSE(sliding(p));
    step(5);
    EXPECT_EQ(queue().size(), 1u);
    EXPECT_EQ(p->position(), done);
    EXPECT_EQ(cash_probe(p)->asked.size(), asked) << "no second bar asked for";
}

TEST_F(Hospital2PayQueue, ASlideWhoseSlotEmptiesEndsAndAnEmptyQueueHidesTheCashDesksRequest) {
    // The scene creates the request hidden, so it is shown by hand first. Otherwise the check at
    // the end would hold even if nothing had hidden it.
    cash_desk_request()->set_active(true);
    engine::Object* p = idle_patient("cust1");
    arrive_at_pay_point(p);
    step(20);
    ASSERT_TRUE(sliding(p));
    // It paid and left the lists (as the cash desk's payment does) before reaching its slot.
    cm->customer_onExitreception.clear();
    cm->customer_onExitreception_Queue.clear();
    // One step is enough: the running slide looks for its slot in the queue, finds the queue empty
    // and ends.
    step();
    EXPECT_FALSE(sliding(p));
    EXPECT_FALSE(cash_desk_request()->active_self());
    EXPECT_TRUE(cash_probe(p)->asked.empty());
}

TEST_F(Hospital2PayQueue, TheSlotIsKeptWhileThoseAheadLeaveAndWhoeverStandsThereIsMovedOn) {
    engine::Object* first = idle_patient("cust1");
    engine::Object* second = idle_patient("cust2");
    engine::Object* third = idle_patient("cust3");
    // Put into both lists by hand, without a slide, so that the next arrival gets index 1.
    cm->customer_onExitreception_Queue = {first->ref()};
    cm->customer_onExitreception = {first->ref()};
    second->set_position(point_position("way Exit"));
    walker(second)->way_Exit_fn();  // slides toward slot 1
    // One unit below the pay point, so the third has a way to go and can't be taken for the
    // second, which stands at the point itself.
    third->set_position(point_position("way Exit") + engine::Vec3{0, -1, 0});
    // The queue is now first, second, third. Once the first is erased it is second, third, and
    // index 1, which the running slide keeps, belongs to the third.
    cm->customer_onExitreception_Queue.push_back(third->ref());
    // The first pays: the third now stands at index 1 and is the one moved to slot 1.
    cm->customer_onExitreception_Queue.erase(cm->customer_onExitreception_Queue.begin());
    const engine::Vec3 second_at = second->position();
    ASSERT_TRUE(run_until([&] { return !sliding(second); }, 10));
    EXPECT_LE(engine::distance(third->position(), Hospital2_customer_manager::pay_slot(1)), 0.05f);
    // Compared exactly: the slide moves whoever stands at its index, so the patient that started
    // it must not have moved at all.
    EXPECT_EQ(second->position(), second_at);
}

TEST_F(Hospital2PayQueue, ACompanionTakesASlotOfItsOwnAndIsHeldThereWithoutPaying) {
    engine::Object* p = idle_patient("cust1", true);
    // The companion appears some frames after its patient. Both directions of the link are
    // awaited, the patient's customer_child and the companion's customer_parent, before the two
    // are used as a couple.
    ASSERT_TRUE(run_until([&] { return companion_of(p) && holder(companion_of(p))->customer_parent; }, 1));
    step(2);
    engine::Object* c = companion_of(p);
    walker(c)->customer_StartMoving = false;
    // The order of these two calls decides the slots: the patient gets 0 and the companion 1.
    arrive_at_pay_point(p);
    arrive_at_pay_point(c);
    EXPECT_TRUE(walker(c)->suspended);
    ASSERT_TRUE(run_until([&] { return !sliding(p) && !sliding(c); }, 10));
    EXPECT_EQ(queue(), (std::vector<engine::Object*>{p, c}));
    // The queue holds two but the paying list only one, so a slot in the queue does not by itself
    // make someone pay.
    ASSERT_EQ(cm->customer_onExitreception.size(), 1u);
    EXPECT_EQ(cm->customer_onExitreception[0].get(), p);
    EXPECT_LE(engine::distance(c->position(), Hospital2_customer_manager::pay_slot(1)), 0.05f);
    // Allowing it to walk again must not free the companion, because suspended is a separate hold.
    walker(c)->customer_StartMoving = true;
    step(30);
    EXPECT_TRUE(walker(c)->suspended) << "held until its holder lets it go";
    EXPECT_LE(engine::distance(c->position(), Hospital2_customer_manager::pay_slot(1)), 0.05f);
}

TEST_F(Hospital2PayQueue, TheLastExitPointRemovesThePatientWithItsCompanionAndFreesTheirChairs) {
    engine::Object* p = idle_patient("cust1", true);
    ASSERT_TRUE(run_until([&] { return companion_of(p) && holder(companion_of(p))->customer_parent; }, 1));
    step(2);
    engine::Object* c = companion_of(p);
    // Chairs are numbered from 1 here, while chairs() lists them from the first: chair 2 is the
    // second entry. The one taken by "cust9" belongs to nobody in this couple and must stay taken,
    // which leaves 4 of 5 free.
    occupy_chair(2, "cust1");
    occupy_chair(4, "cust1_child");
    occupy_chair(5, "cust9");
    // References are taken while both objects are alive, since the plain pointers can't be used
    // once the objects are gone.
    engine::ObjectRef patient = p->ref();
    engine::ObjectRef child = c->ref();
    walker(p)->Destroy_customer();
    step();
    EXPECT_TRUE(patient.empty());
    EXPECT_TRUE(child.empty());
    EXPECT_EQ(chairs(), (Names{"Null", "Null", "Null", "Null", "cust9"}));
    EXPECT_EQ(cm->Empty_Chair, 4);
}

TEST_F(Hospital2PayQueue, ACouplesPatientLeavingBeforeItsCompanionIsClonedLeavesTheTemplateAlone) {
    engine::Object* p = spawn("cust1", DISEASE, true);
    // Called with no step after the spawn, so there is no companion of its own yet. The removal
    // must not reach the template, which new patients are copied from.
    walker(p)->Destroy_customer();
    step();
    EXPECT_NE(world->find_any("templates/patient"), nullptr);
}

TEST_F(Hospital2PayQueue, APatientLostAtTheDeskWalksOutAndIsRemovedWithItsCompanion) {
    engine::Object* p = at_desk("cust1", DISEASE, true);
    engine::Object* c = companion_of(p);
    ASSERT_NE(c, nullptr);
    engine::ObjectRef patient = p->ref();
    engine::ObjectRef child = c->ref();
    // The loss sends it back out along "way 0", "way 0_3".
    holder(p)->exit_customer = true;
    // The way out replaces the old route. The scene gave "way 0_3" the call-back Destroy_customer,
    // so reaching the last point is what removes the patient.
    holder(p)->waypoints = std::make_shared<Route>();
    PatientRoutes::append(*world, *holder(p)->waypoints, "way 0");
    PatientRoutes::append(*world, *holder(p)->waypoints, "way 0_3");
    holder(p)->moving();
    ASSERT_TRUE(run_until([&] { return patient.empty(); }, 5));
    EXPECT_TRUE(child.empty());
}

TEST_F(Hospital2PayQueue, LeavingTheRoomShowsThePatientAndOpensTheDoorOnlyOnTheWayFromRoomPointToDoor) {
    struct Case {
        Names route;
        int at;
        bool acts;
    };
    // It acts only if the current point is the allotted room's inner point and the door point
    // comes next. For room11 that is "way 111" followed by "way 11", as in the first row; each
    // other row breaks one part of this.
    const Case cases[] = {
        {{"way 111", "way 11", "way 2_1"}, 0, true},
        {{"way 11", "way 111"}, 0, false},          // walking in
        {{"way 2_1", "way 111", "way 11"}, 0, false}, // not at the room point
        {{"way 112", "way 12"}, 0, false},          // another room's points
        {{"way 11", "way 111"}, 1, false},          // the room point is the route's last
    };
    int n = 0;
    for (const Case& k : cases) {
        engine::Object* p = idle_patient("cust" + std::to_string(++n));
        record(p)->alloted_room_name = "room11";
        holder(p)->waypoints = std::make_shared<Route>();
        for (const std::string& name : k.route) PatientRoutes::append(*world, *holder(p)->waypoints, name);
        // The index is set directly and nobody walks, so cabin_to_outside() is tested on this one
        // position in the route.
        walker(p)->currentWaypoint = k.at;
        engine::Object* door = world->find_any("rooms/room11/upgrade1/door/door_Close");
        // The state of a patient inside the room is set up in full for each row: door shut, image
        // hidden, disabled and on the room's layer, sitting pose shown. Each effect is then
        // visible where it should happen, and a row that must not act has to leave all of it as it
        // was.
        door->set_active(true);
        child(p, "img")->set_active(false);
        child(p, "img")->get_component<engine::Sprite>()->set_enabled(false);
        child(p, "img")->get_component<engine::Sprite>()->set_sorting_layer("room11");
        child(p, "sitting_anim")->set_active(true);
        walker(p)->cabin_to_outside();
        EXPECT_EQ(shown(p, "img"), k.acts) << n;
        EXPECT_EQ(child(p, "img")->get_component<engine::Sprite>()->enabled(), k.acts) << n;
        EXPECT_EQ(child(p, "img")->get_component<engine::Sprite>()->sorting_layer(), k.acts ? "Default" : "room11") << n;
        EXPECT_EQ(shown(p, "sitting_anim"), !k.acts) << n;
        EXPECT_EQ(door->active_self(), !k.acts) << n;
        world->destroy(p);
        step();
    }
}

TEST_F(Hospital2PayQueue, AfterDestroyOutsideLaterWalkersGetOnlyThePointsFirstCallBack) {
    // The point is shared by all walkers, so what destroy_outside changes on it for the first
    // patient also holds for the second.
    set_call_backs("way 00", "destroy_outside", "way_Exit_fn");
    engine::Object* first = idle_patient("cust1");
    engine::Object* second = idle_patient("cust2");
    for (engine::Object* p : {first, second}) {
        // idle_patient() switched walking off, so it has to be on again before the patient is sent
        // to the point.
        walker(p)->customer_StartMoving = true;
        send_straight_to(p, "way 00");
        ASSERT_TRUE(run_until([&] { return walker(p)->currentWaypoint == -1; }, 10));
    }
    EXPECT_TRUE(world->find("way 00")->get_component<wayPoint>()->callFunction_2.empty());
    // way_Exit_fn would have put its caller into this list, so an empty list shows that neither
    // patient received it, not even the first.
    EXPECT_TRUE(cm->customer_onExitreception.empty()) << "the point's second call-back went before it was sent";
}

// Every route the holder builds leads to its stage: the desk, the room stay, the pay queue (and
// paying), and out of the building.
TEST_F(Hospital2PayQueue, EachRouteOfTheVisitEndsInTheStageThatFollowsIt) {
    engine::Object* p = at_desk("cust1");
    EXPECT_TRUE(shown(p, "resuest_bar")) << "the entrance route ends at the desk";

    assign_room(p, "room11");
    ASSERT_TRUE(run_until([&] { return walker(p)->currentWaypoint == -1; }, 20));
    EXPECT_EQ(probe(p)->calls, Names{"customer_hold room11"});
    EXPECT_TRUE(holder(p)->iscust_in_room);

    // Cleared so that the next comparison sees only the calls made on the way to the pay point.
    probe(p)->calls.clear();
    holder(p)->exit_counter();
    ASSERT_TRUE(run_until([&] { return walker(p)->currentWaypoint == -1; }, 20));
    EXPECT_EQ(probe(p)->calls, Names{"PayBill"});
    ASSERT_EQ(queue().size(), 1u);
    EXPECT_EQ(queue()[0], p);
    // The slide must be over before the route is replaced below, or it would still be moving the
    // patient when the walk out begins.
    ASSERT_TRUE(run_until([&] { return !sliding(p); }, 10));

    // Paid: out by the exit points, where it is removed.
    engine::ObjectRef patient = p->ref();
    // Stands in for the payment, which takes the patient off both lists.
    cm->customer_onExitreception.clear();
    cm->customer_onExitreception_Queue.clear();
    holder(p)->waypoints = std::make_shared<Route>();
    PatientRoutes::append(*world, *holder(p)->waypoints, "way Exit 0");
    PatientRoutes::append(*world, *holder(p)->waypoints, "way Exit 1");
    // Only the target is set, not the position, so the patient walks to the first exit point from
    // its pay slot. "way Exit 1" then calls Destroy_customer, and from there on only the reference
    // may be used.
    walker(p)->targetPosition = point_position("way Exit 0");
    holder(p)->moving();
    ASSERT_TRUE(run_until([&] { return patient.empty(); }, 10));
}

}  // namespace
}  // namespace game::testing

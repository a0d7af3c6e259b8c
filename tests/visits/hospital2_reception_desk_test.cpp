// The second hospital's reception desk and chairs on a small hall: which taps count, the room
// selection for a free room, the first free chair for a busy one, a full set of chairs,
// couples, patients sent to a chair on their way in, and the walk back to the desk when a
// seated patient is released.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/collider.h"
#include "engine/sprite.h"
#include "hospital2_visit_scene.h"

namespace game::testing {
namespace {

using Names = std::vector<std::string>;

// Tests here compare several separate records of the same event: the manager's chair names and
// free-chair count, the patient's route and flags, and what is drawn or can be tapped. An action
// has to leave them all in agreement, so a change to one of them needs a check of the others.
class Hospital2ReceptionDesk : public Hospital2VisitScene {
protected:
    // How far a walker gets in one frame, with a little to spare.
    static constexpr float ONE_STEP = static_cast<float>(Hospital2_waymover::WALK_SPEED * FRAME) + 0.01f;

    // Calls the walker's handler directly, so a disabled collider does not stop the tap here.
    // Whether the patient can be touched has to be checked on the collider itself.
    void tap(engine::Object* p) { walker(p)->on_tap(); }
    // Both halves are needed: a companion waiting behind its patient is suspended too, but without
    // a sitting picture. Chairs that face away show the second picture.
    bool seated(engine::Object* p) const {
        return walker(p)->suspended && (shown(p, "sitting_anim") || shown(p, "back_sitting_anim"));
    }
    // The room of the disease is taken by someone else.
    void make_room_busy(int n) { room(n)->isroom_empty = false; }
};

// One reason to ignore a tap. The arrange step gets both the fixture and the patient, because four
// of the reasons lie in the scene or its managers and one in the patient's own holder.
struct IgnoredTapCase {
    const char* why;
    std::function<void(Hospital2ReceptionDesk&, engine::Object*)> arrange;
};

// Room 11 is free in every case, so a tap that got through would open the room selection. The
// chair and route checks cover the other branch, the one for a busy room.
TEST_F(Hospital2ReceptionDesk, ATapCountsForNothingWhileAPanelSelectionOrInteriorIsOpen) {
    const IgnoredTapCase cases[] = {
        {"the pause panel is open", [](auto& t, auto*) { t.world->find_any("UI Root/pause_panel")->set_active(true); }},
        {"a room selection is open", [](auto& t, auto*) { t.world->find_any("room_black_screen")->set_active(true); }},
        {"another patient is being placed", [](auto& t, auto*) { t.ps->Selected_Patient_Disease = 12; }},
        {"a room interior is open", [](auto& t, auto*) { t.cm->is_interior = true; }},
        {"the patient is no longer waiting for the desk",
         [](auto& t, engine::Object* p) { t.holder(p)->move_to_reception = false; }},
    };
    int n = 0;
    for (const IgnoredTapCase& c : cases) {
        engine::Object* p = at_desk("cust" + std::to_string(++n));
        // Read twice: this value is for the undo, the later one for the comparison. They differ in
        // the third case, where the arrangement itself sets 12; the tap must leave that 12 alone,
        // and the undo then brings back the earlier value.
        const int selected_before = ps->Selected_Patient_Disease;
        c.arrange(*this, p);
        const int selected = ps->Selected_Patient_Disease;
        tap(p);
        step();
        EXPECT_EQ(ps->Selected_Patient_Disease, selected) << c.why;
        EXPECT_TRUE(ps->room_req_customer.empty()) << c.why;
        EXPECT_TRUE(collider(p)->enabled()) << c.why;
        EXPECT_NE(bar_of(p), nullptr) << c.why << ": the bar runs on";
        // A free chair is marked by the text "Null" and keeps its place in the list, so an
        // untouched hall reads as five such entries.
        EXPECT_EQ(chairs(), Names(5, "Null")) << c.why;
        // The route to the desk has three points: way 0_1, way 00_1 and way 0. A patient sent to a
        // chair would have a fourth.
        EXPECT_EQ(route_names(p).size(), 3u) << c.why;
        // Undo, and send the patient out of the way of the next case.
        world->find_any("UI Root/pause_panel")->set_active(false);
        world->find_any("room_black_screen")->set_active(false);
        ps->Selected_Patient_Disease = selected_before;
        cm->is_interior = false;
        assign_room(p, "room11");
        // Freed again after room 11 was given to the departing patient. If it stayed busy, the
        // next case would be testing the chair branch and not the selection.
        room(11)->isroom_empty = true;
    }
}

// The tap works in two stages. The selection, the arrow, the collider and the waiting flags change
// within the call, while the bar goes during the frames that follow, so it is checked only after
// the step.
TEST_F(Hospital2ReceptionDesk, WithItsRoomFreeATapStartsTheRoomSelection) {
    engine::Object* p = at_desk("cust1");
    tap(p);
    EXPECT_EQ(ps->Selected_Patient_Disease, 11);
    EXPECT_EQ(ps->room_req_customer, "cust1");
    EXPECT_TRUE(world->find_any("room_black_screen")->active_self()) << "the rooms darken";
    EXPECT_TRUE(room_object(11)->find_child("entry_arrow")->active_self()) << "the free room is shown";
    EXPECT_TRUE(room_object(11)->get_component<engine::BoxCollider2D>()->enabled());
    EXPECT_FALSE(collider(p)->enabled());
    EXPECT_FALSE(holder(p)->move_to_reception);
    EXPECT_FALSE(walker(p)->check_wait_on_enter);
    EXPECT_EQ(chairs(), Names(5, "Null"));
    step(2);
    EXPECT_EQ(bar_of(p), nullptr) << "the desk bar stops";
    EXPECT_FALSE(holder(p)->reception_bar_bool);
    EXPECT_TRUE(cm->alert_outter_cust.empty());

    EXPECT_EQ(receptionist_state(), "receptionist_anim");
    // The two frames already stepped plus 5.8 seconds fall just short of six; the further 0.3
    // seconds pass it. The two checks enclose the moment at which the receptionist turns idle.
    run(5.8);
    EXPECT_EQ(receptionist_state(), "receptionist_anim");
    run(0.3);
    EXPECT_EQ(receptionist_state(), "receptionist_idle") << "six seconds after the tap";
}

// The expected chair is the lowest number not in the taken list: with 1 and 3 taken it is 2, so a
// gap is filled before chair 4 is tried. Chairs 4 and 5 are the ones drawn from behind.
struct ChairCase {
    std::vector<int> taken;  // chairs somebody else holds
    int expected_chair;
    bool faces_away;
};

// Follows one patient per case from the tap, through the walk, to sitting still. The bookkeeping
// is checked straight after the tap because the chair is reserved then, long before the patient
// gets there.
TEST_F(Hospital2ReceptionDesk, WithItsRoomBusyThePatientTakesTheFirstFreeChairAndSitsThere) {
    const ChairCase cases[] = {
        {{}, 1, false},
        {{1, 3}, 2, false},
        {{1, 2, 3}, 4, true},
        {{1, 2, 3, 4}, 5, true},
    };
    int n = 0;
    for (const ChairCase& c : cases) {
        SCOPED_TRACE("first free chair " + std::to_string(c.expected_chair));
        const std::string name = "cust" + std::to_string(++n);
        engine::Object* p = at_desk(name);
        make_room_busy(11);
        for (int k : c.taken) occupy_chair(k, "other" + std::to_string(k));
        // Taken after the other patients are placed, so the check holds for each case. With chairs
        // 1 and 3 taken it is 3, and the tap leaves 2.
        const int free_before = cm->Empty_Chair;
        tap(p);
        // Chairs are numbered from 1 but the list starts at 0, so chair 4 is entry 3.
        EXPECT_EQ(chairs()[static_cast<std::size_t>(c.expected_chair - 1)], name);
        EXPECT_EQ(cm->Empty_Chair, free_before - 1);
        EXPECT_EQ(cm->customer_chair_disease, Names{"11"});
        EXPECT_EQ(walker(p)->chair_no, c.expected_chair);
        const std::string chair_point = "way R_" + std::to_string(c.expected_chair);
        // The chair point goes in before way 0 and does not replace it. The desk therefore stays
        // the last stop, and a released patient walks back there without a new route.
        EXPECT_EQ(route_names(p), (Names{"way 0_1", "way 00_1", chair_point, "way 0"})) << "before the last point";
        EXPECT_FALSE(collider(p)->enabled());
        EXPECT_FALSE(shown(p, "resuest_bar"));
        EXPECT_FALSE(contains(cm->on_recption, name));
        EXPECT_FALSE(cm->on_recption_standing);
        EXPECT_EQ(receptionist_state(), "Reception_wait_text");
        EXPECT_EQ(ps->Selected_Patient_Disease, 0);

        ASSERT_TRUE(run_until([&] { return seated(p); }));
        EXPECT_FALSE(shown(p, "img"));
        const char* picture = c.faces_away ? "back_sitting_anim" : "sitting_anim";
        EXPECT_TRUE(shown(p, picture));
        // Placed on the sitting spot as it arrives, then carried by the arrival frame's one step
        // toward the desk (every walker steps on the frame it arrives).
        const engine::Vec3 spot = world->find("decorations/carpet/Sitting_pos_" + std::to_string(c.expected_chair))->position();
        EXPECT_LT(engine::distance(child(p, picture)->position(), spot), ONE_STEP);
        // The sprite sits at different depths: on the back picture it is on the object itself, on
        // the front one it is on a child with the same name.
        const engine::Sprite* s = c.faces_away ? child(p, picture)->get_component<engine::Sprite>()
                                               : child(p, "sitting_anim/sitting_anim")->get_component<engine::Sprite>();
        EXPECT_EQ(s->sorting_layer(), c.faces_away ? "Recep_wall2" : "Recep_wall1");
        if (c.faces_away) EXPECT_EQ(s->sorting_order(), -3011);
        EXPECT_LT(engine::distance(p->position(), point_position(chair_point)), ONE_STEP);
        // A walker that was not suspended would use these thirty frames to move on toward the
        // desk, far beyond the single step allowed.
        step(30);
        EXPECT_LT(engine::distance(p->position(), point_position(chair_point)), ONE_STEP) << "held on its chair";
        EXPECT_EQ(bar_of(p), nullptr) << "no bar on a chair";

        // Clear the hall for the next case.
        world->destroy(p);
        // The names and the free count are stored separately, so both are put back together.
        // Resetting only one would leave the next case with a count that does not match its
        // chairs.
        cm->customer_onreception_chair.assign(5, "Null");
        cm->Empty_Chair = 5;
        cm->customer_chair_disease.clear();
        cm->customer_onreception.clear();
        cm->on_recption.clear();
        cm->on_recption_standing = false;
        step();
    }
}

// A tap with no room and no chair must change nothing about the wait: the bubble, collider, bar
// and three-point route stay, so that a later tap can still succeed.
TEST_F(Hospital2ReceptionDesk, WithEveryChairTakenThePatientStaysAtTheDeskAndMayBeTappedAgain) {
    engine::Object* p = at_desk("cust1");
    make_room_busy(11);
    for (int k = 1; k <= 5; ++k) occupy_chair(k, "other" + std::to_string(k));
    tap(p);
    EXPECT_EQ(receptionist_state(), "Reception_wait_text");
    // The count stays at 0 and does not drop to -1, since the tap took no chair.
    EXPECT_EQ(cm->Empty_Chair, 0);
    EXPECT_EQ(walker(p)->chair_no, 0);
    EXPECT_EQ(route_names(p), (Names{"way 0_1", "way 00_1", "way 0"}));
    EXPECT_TRUE(shown(p, "resuest_bar"));
    EXPECT_TRUE(collider(p)->enabled());
    step(3);
    EXPECT_NE(bar_of(p), nullptr) << "the bar runs on";
    EXPECT_TRUE(stands_at_desk(p));

    // A chair frees: the next tap seats the patient.
    cm->customer_onreception_chair[2] = "Null";
    // Raised by hand along with the name above, because the list and the count do not follow each
    // other. Entry 2 is chair 3.
    cm->Empty_Chair = 1;
    tap(p);
    EXPECT_EQ(chairs()[2], "cust1");
    EXPECT_EQ(cm->Empty_Chair, 0);
}

TEST_F(Hospital2ReceptionDesk, ReleasedFromItsChairThePatientComesBackToTheDeskWithAFreshBubbleBarAndCollider) {
    engine::Object* p = at_desk("cust1");
    ASSERT_NE(bar_of(p), nullptr);
    // The id is kept, not the pointer, because this bar is gone by the time the new one is
    // compared with it.
    const uint64_t first_bar = bar_of(p)->id();
    make_room_busy(11);
    tap(p);
    ASSERT_TRUE(run_until([&] { return seated(p); }));

    // The room frees; its per-frame check asks the customer manager to send the patient.
    room(11)->isroom_empty = true;
    // The manager only raises a flag on the walker. The walker uses it up on its next frame, and
    // that is when it leaves the chair, so the checks are split around the step.
    cm->Check_Customer_on_Waiting(11);
    EXPECT_TRUE(walker(p)->reset_check_wait_on_enter);
    step();
    EXPECT_FALSE(walker(p)->reset_check_wait_on_enter);
    EXPECT_FALSE(walker(p)->suspended);
    // The chair is given back at the moment of release, while the patient is still walking, so
    // somebody else could take it before the desk is reached.
    EXPECT_EQ(chairs(), Names(5, "Null"));
    EXPECT_EQ(cm->Empty_Chair, 5);
    EXPECT_TRUE(cm->customer_chair_disease.empty());
    EXPECT_TRUE(shown(p, "img"));
    EXPECT_FALSE(shown(p, "sitting_anim"));

    ASSERT_TRUE(run_until([&] { return stands_at_desk(p); }));
    // Tighter than the one-step allowance used for chairs: at the desk the patient must stand on
    // the point itself.
    EXPECT_LT(engine::distance(p->position(), point_position("way 0")), 0.01f);
    EXPECT_TRUE(shown(p, "resuest_bar"));
    EXPECT_EQ(child(p, "resuest_bar/request_item")->get_component<engine::Sprite>()->picture(), "11");
    EXPECT_TRUE(collider(p)->enabled());
    engine::Object* bar = bar_of(p);
    ASSERT_NE(bar, nullptr);
    EXPECT_NE(bar->id(), first_bar) << "a new bar";
    EXPECT_LT(holder(p)->bar_value, 0.1f) << "that starts empty";
    EXPECT_TRUE(holder(p)->move_to_reception);

    // This time the room is free: the tap starts the selection.
    tap(p);
    EXPECT_EQ(ps->Selected_Patient_Disease, 11);
}

// With chairs 1 to 4 held, the patient gets chair 5 and the companion none. The release must then
// raise the count from 0 to 1; counting the companion as well would give 2 with only one name
// cleared.
TEST_F(Hospital2ReceptionDesk, ACoupleWithOneFreeChairSeatsOnlyThePatientAndItsReleaseFreesThatChair) {
    engine::Object* p = at_desk("cust1", DISEASE, true);
    engine::Object* c = companion_of(p);
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(walker(c)->suspended) << "it waits behind its patient";
    make_room_busy(11);
    for (int k = 1; k <= 4; ++k) occupy_chair(k, "other" + std::to_string(k));
    tap(p);
    EXPECT_EQ(chairs()[4], "cust1");
    EXPECT_EQ(cm->Empty_Chair, 0);
    EXPECT_EQ(walker(c)->chair_no, 0) << "no chair left for the companion";
    EXPECT_FALSE(walker(c)->suspended) << "restarted with its patient";
    ASSERT_TRUE(run_until([&] { return seated(p); }));

    room(11)->isroom_empty = true;
    walker(p)->reset_check_wait_on_enter = true;
    step();
    EXPECT_EQ(cm->Empty_Chair, 1) << "one chair freed, once";
    EXPECT_EQ(chairs(), (Names{"other1", "other2", "other3", "other4", "Null"}));
}

// Chairs 4 and 5 are free, and the companion takes its own under the patient's name with "_child"
// added. The list of waiting diseases still gets a single entry for the couple.
TEST_F(Hospital2ReceptionDesk, ACoupleWithTwoFreeChairsSitsTogetherAndIsReleasedTogether) {
    engine::Object* p = at_desk("cust1", DISEASE, true);
    engine::Object* c = companion_of(p);
    ASSERT_NE(c, nullptr);
    make_room_busy(11);
    for (int k = 1; k <= 3; ++k) occupy_chair(k, "other" + std::to_string(k));
    tap(p);
    EXPECT_EQ(chairs(), (Names{"other1", "other2", "other3", "cust1", "cust1_child"}));
    EXPECT_EQ(cm->customer_chair_disease, Names{"11"}) << "companions are not counted by disease";
    EXPECT_EQ(walker(c)->chair_no, 5);
    // Unlike the patient's route, where the chair comes just before the desk, the companion's
    // chair comes directly after its first point.
    EXPECT_EQ(route_names(c), (Names{"way 0_1", "way R_5", "way 00_1", "way 0"})) << "its next place is the chair";
    ASSERT_TRUE(run_until([&] { return seated(p) && seated(c); }));
    EXPECT_TRUE(shown(c, "back_sitting_anim"));

    // Only the patient's flag is raised; the companion has to be released through its patient, and
    // both chairs come back, from 0 to 2.
    walker(p)->reset_check_wait_on_enter = true;
    step();
    EXPECT_EQ(cm->Empty_Chair, 2);
    EXPECT_FALSE(walker(c)->suspended);
    EXPECT_TRUE(shown(c, "img"));
    ASSERT_TRUE(run_until([&] { return stands_at_desk(p); }));
    EXPECT_TRUE(walker(c)->suspended) << "held beside its patient again";
}

// Nobody taps the second patient and its room is not made busy: the occupied desk alone diverts
// it. Its chair is booked as after a tap, but it gets no bubble, collider or bar until it has
// stood at the desk.
TEST_F(Hospital2ReceptionDesk, APatientComingInWhileAnotherStandsAtTheDeskIsSentToAChairWithoutDeskHandling) {
    engine::Object* first = at_desk("cust1");
    engine::Object* second = spawn("cust2", "12");
    ASSERT_TRUE(run_until([&] { return seated(second); }));
    step();  // it joins the reception queue once it heads for the desk again
    EXPECT_TRUE(walker(second)->waitingtest);
    EXPECT_EQ(chairs()[0], "cust2");
    EXPECT_EQ(cm->customer_chair_disease, Names{"12"});
    EXPECT_EQ(route_names(second), (Names{"way 0_1", "way 00_1", "way R_1", "way 0"}));
    EXPECT_FALSE(shown(second, "resuest_bar"));
    EXPECT_FALSE(collider(second)->enabled());
    EXPECT_EQ(bar_of(second), nullptr);
    // The two lists differ on purpose: the first holds everyone in the reception queue, seated or
    // not, the second just the patient whose turn at the desk it is.
    EXPECT_EQ(cm->customer_onreception, (Names{"cust1", "cust2"}));
    EXPECT_EQ(cm->on_recption, Names{"cust1"});
    EXPECT_TRUE(cm->cust_on_enter.empty());
    EXPECT_TRUE(stands_at_desk(first)) << "the one at the desk is not disturbed";

    // Once released it reaches the desk, clears the diversion and is handled there.
    walker(second)->reset_check_wait_on_enter = true;
    // The value -1 means that the route has no further point, so the patient has reached the desk,
    // which is its last one.
    ASSERT_TRUE(run_until([&] { return walker(second)->currentWaypoint == -1; }));
    EXPECT_FALSE(walker(second)->waitingtest);
    EXPECT_TRUE(shown(second, "resuest_bar"));
    EXPECT_TRUE(collider(second)->enabled());
}

TEST_F(Hospital2ReceptionDesk, ADivertedPatientWhoseRouteEndsAtTheDeskBeforeItsDiversionClearsGetsNoDeskHandling) {
    world->find("way 0")->get_component<wayPoint>()->callFunction.clear();  // no "waiting" at the desk
    engine::Object* p = at_desk("cust1");
    make_room_busy(11);
    tap(p);
    ASSERT_TRUE(run_until([&] { return seated(p); }));
    walker(p)->waitingtest = true;  // as if it had been sent to its chair on its way in
    walker(p)->reset_check_wait_on_enter = true;
    ASSERT_TRUE(run_until([&] { return walker(p)->currentWaypoint == -1; }));
    // One more frame, so that handling which started only after the end of the route would show up
    // in the checks.
    step();
    EXPECT_FALSE(shown(p, "resuest_bar"));
    EXPECT_FALSE(collider(p)->enabled());
    EXPECT_EQ(bar_of(p), nullptr);
}

TEST_F(Hospital2ReceptionDesk, ATapForAFreeRoomThatTakesNoPatientsInTheLevelStartsNoSelection) {
    // Room 16 is not bought: the level leaves it out, so no selection could ever pick it.
    engine::Object* p = at_desk("cust1", "16");
    // Makes sure the room counts as empty. Otherwise the tap could fail to open a selection simply
    // because the room was busy, and the test would prove nothing.
    ASSERT_TRUE(room(16)->isroom_empty);
    tap(p);
    EXPECT_EQ(ps->Selected_Patient_Disease, 0);
    EXPECT_FALSE(world->find_any("room_black_screen")->active_self());
    EXPECT_TRUE(collider(p)->enabled()) << "it goes on waiting at the desk";
    EXPECT_TRUE(holder(p)->move_to_reception);
    step(2);
    EXPECT_NE(bar_of(p), nullptr);
}

TEST_F(Hospital2ReceptionDesk, APatientTheRoomCheckQueuesOnItsWayToAChairIsStillReleasedToTheDesk) {
    engine::Object* first = at_desk("cust1");
    make_room_busy(12);
    engine::Object* second = spawn("cust2", "12");
    ASSERT_TRUE(run_until([&] { return walker(second)->waitingtest; })) << "sent to a chair on its way in";
    // The case depends on this short interval, with the patient already diverted but not yet on
    // its chair.
    ASSERT_FALSE(seated(second));
    // The first leaves the desk for its room before the second has joined the reception queue;
    // then the second's room frees: its check fills the empty queue from the chairs, and releases.
    assign_room(first, "room11");
    room(12)->isroom_empty = true;
    // The check runs twice because each call does one thing: the first finds the queue empty and
    // puts cust2 into it, the second finds cust2 there and raises its release flag.
    cm->Check_Customer_on_Waiting(12);
    EXPECT_EQ(cm->customer_onreception, Names{"cust2"});
    cm->Check_Customer_on_Waiting(12);
    EXPECT_TRUE(walker(second)->reset_check_wait_on_enter);
    ASSERT_TRUE(run_until([&] { return stands_at_desk(second); })) << "it must not wait on its chair for good";
    EXPECT_EQ(chairs(), Names(5, "Null"));
    EXPECT_TRUE(cm->customer_chair_disease.empty());
}

TEST_F(Hospital2ReceptionDesk, ATapInTheFrameItsBarRunsOutPlacesThePatientWithAllItsRequests) {
    engine::Object* p = at_desk("cust1");
    record(p)->food_req_list = {"Food11", "Food11"};
    record(p)->food_counter_list = {11, 11};
    record(p)->treatment_counter_list = {30, 20};
    // The bar has just filled; its run-out is handled on the next frame, which the tap starts.
    ASSERT_TRUE(run_until([&] { return holder(p)->bar_value >= 1.0f; }, 20));
    // The counter is static and shared by all patients, so the test compares it with its value
    // just before the tap.
    const int lost = Hospital2_customer_manager::customer_lost;
    tap(p);
    // The run-out would fall on the first of these frames. By then the tap must have stopped the
    // bar, or the requests would be cleared and a patient counted as lost.
    step(2);
    EXPECT_EQ(ps->Selected_Patient_Disease, 11) << "the tap came first: the room selection is open";
    EXPECT_EQ(record(p)->food_req_list, (Names{"Food11", "Food11"})) << "no request is dropped";
    EXPECT_EQ(record(p)->treatment_counter_list, (std::vector<int>{30, 20}));
    EXPECT_EQ(Hospital2_customer_manager::customer_lost, lost);
    EXPECT_FALSE(holder(p)->reception_bar_bool) << "the stop flag is used up";
    EXPECT_EQ(bar_of(p), nullptr);
}

}  // namespace
}  // namespace game::testing

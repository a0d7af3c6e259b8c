// The nurse's service stops in the real level scene: taps on counters, the coffee machine and a
// sofa send her walking in queue order, items leave the counters for her cart and reach the
// sofa's patient; a full cart, an empty counter and an empty machine; the price rules.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/collider.h"
#include "level/hospital2_coffee_machine_working.h"
#include "level/hospital2_counter_details.h"
#include "level/hospital2_customer.h"
#include "level/hospital2_stations_fixture.h"
#include "staff/hospital2_way_point_holder.h"
#include "staff/hospital2_way_point_mover.h"
#include "visits/hospital2_way_holder.h"

namespace game::testing {
namespace {

// Counts the visit operations the nurse calls by name on a patient.
class VisitCalls : public engine::Component {
    WS_COMPONENT(VisitCalls)
public:
    int next_request = 0;
    int back_to_room = 0;
    // The strings registered here are the lookup keys for calls by name. If one stops matching the
    // name the walker asks for, its counter stays 0 and the delivery checks fail.
    static void declare(engine::TypeBuilder<VisitCalls>& t) {
        t.method("remove_food_item_gen_next", &VisitCalls::remove_food_item_gen_next)
            .method("send_childback_room", &VisitCalls::send_childback_room);
    }
    void remove_food_item_gen_next() { ++next_request; }
    void send_childback_room() { ++back_to_room; }
};
WS_REGISTER_COMPONENT(VisitCalls)

class NurseStops : public Hospital2StationsScene {
protected:
    // The base scene has to exist before the levels are loaded into it, and the walker is looked
    // up last because it belongs to the finished scene. ASSERT_NE leaves just this function when
    // it fails.
    void prepare_world() override {
        Hospital2StationsScene::prepare_world();
        load_with_levels();
        ASSERT_NE(walker(), nullptr);
    }
    // Looked up afresh on each call, so no pointer to the walker is kept across a rebuilt world.
    Hospital2_wayPointMover* walker() { return world->find("Player")->get_component<Hospital2_wayPointMover>(); }

    // Plain borrowed pointers to one patient's object and components; nothing here frees them.
    struct Patient {
        engine::Object* object;
        Hospital2_customer* record;
        Hospital2_wayHolder* visit;
        VisitCalls* calls;
    };
    // A patient on the sofa "sofa30" asking for `item`; its visit holder stays still.
    Patient sofa_patient(const std::string& name, const std::string& item) {
        engine::Object* o = world->create_object(name);
        // The braces fill the struct in member order and are evaluated left to right, so the
        // components are added as record, visit, calls. Reordering the members of Patient means
        // reordering this list too.
        Patient p{o, o->add_component<Hospital2_customer>(), o->add_component<Hospital2_wayHolder>(),
                  o->add_component<VisitCalls>()};
        p.visit->set_enabled(false);
        p.record->requesting_item = true;
        p.record->food_req_list = {item};
        // The sofa refers to its patient by object name and holds one name. A second call
        // overwrites the first, so the patient created last is the one she serves; the companion
        // test builds on that.
        player().sofa1_request_customer = name;
        return p;
    }
    // Steps the world until the walk flag drops. Reaching the limit, in simulated seconds, is not
    // reported as a failure, so the checks after the call must notice an unfinished walk. If no
    // walk has started it returns at once.
    void walk_until_idle(double limit = 30) {
        for (double t = 0; t < limit && Hospital2_wayPointMover::isStartMoving; t += FRAME) world->step(FRAME);
    }
    // Gets the expected price from the service data instead of a literal: for "Food1" it calls
    // "Food1_fn" and takes the fourth value. at(3) throws if fewer than four values were filled
    // in, so a short entry can't pass as a price.
    int price(const std::string& item) {
        Hospital2_counter_details d;
        std::vector<int> v;
        d.call_fn(item + "_fn", world->prefs(), v);
        return v.at(3);
    }
};

TEST_F(NurseStops, TapsSendHerToEachStationInQueueOrderAndTheSofaPatientPays) {
    Patient p = sofa_patient("sofa_patient", counter(1).food_name);
    // Stock is noted before the taps, because the later checks are relative: each visited counter
    // must end exactly one lower.
    const int food1 = counter(1).health, food4 = counter(4).health;
    // With no serving ready at Food4 she would leave it empty-handed, and the cart expected after
    // the second stop would be wrong for another reason.
    ASSERT_GT(food4, 0);
    tap("floor_Counters/Food1");
    tap("floor_Counters/Food4");
    tap("sofa/sofa30");
    EXPECT_EQ(player().Food_counter_name_list, (std::vector<std::string>{"Food1", "Food4", "sofa30"}));

    // Each time the front task changes: which one was served, and the cart then.
    std::vector<std::pair<std::string, std::vector<std::string>>> served;
    // A finished task is noticed by the front name changing. This works because the three queued
    // names differ; two equal names in a row would look like one task.
    std::string front = player().Food_counter_name_list.front();
    for (double t = 0; t < 40 && !player().Food_counter_name_list.empty(); t += FRAME) {
        world->step(FRAME);
        const auto& q = player().Food_counter_name_list;
        if (q.empty() || q.front() != front) {
            // The cart is copied in the same frame the task disappears, so it shows what that stop
            // did before the next one can change it.
            served.push_back({front, player().cart_items});
            if (!q.empty()) front = q.front();
        }
    }
    // Fatal on purpose, since the next lines index served[0] to served[2].
    ASSERT_EQ(served.size(), 3u);
    EXPECT_EQ(served[0], (std::pair<std::string, std::vector<std::string>>{"Food1", {"Food1"}}));
    EXPECT_EQ(served[1], (std::pair<std::string, std::vector<std::string>>{"Food4", {"Food1", "Food4"}}));
    // The delivery takes out the requested item and not the latest one: the patient wanted Food1,
    // so Food4 stays in the cart.
    EXPECT_EQ(served[2], (std::pair<std::string, std::vector<std::string>>{"sofa30", {"Food4"}}));
    EXPECT_EQ(counter(1).health, food1 - 1);
    EXPECT_EQ(counter(4).health, food4 - 1);
    // Two pick-ups less one delivery leave 1. The index list has to shrink in step with the cart:
    // Food4 is stored as 3, one less than its number.
    EXPECT_EQ(player().Player_cart_health, 1);
    EXPECT_EQ(player().item_index_no, std::vector<int>{3});
    EXPECT_EQ(p.visit->total_money_given, price("Food1"));
    EXPECT_EQ(p.calls->next_request, 1);
    EXPECT_EQ(shown_servings(1), food1 - 1);
    EXPECT_EQ(badge("sofa/sofa30"), "");
}

TEST_F(NurseStops, ACompanionOnTheSofaPaysItsParentAndGoesBack) {
    Patient parent = sofa_patient("parent_patient", "Food5");
    // Created second, so the sofa now names the companion, while the parent is reached only
    // through the link set on the next line.
    Patient companion = sofa_patient("companion_patient", "Food5");
    companion.visit->customer_parent = parent.object->ref();
    // The cart is kept in three fields that must agree: the item name, its index (4 for Food5) and
    // the count of items carried. Setting them by hand skips the trip to the counter.
    player().cart_items = {"Food5"};
    player().item_index_no = {4};
    player().Player_cart_health = 1;
    tap("sofa/sofa30");
    walk_until_idle();
    // The money goes to the parent's visit and the companion's own total stays 0, although the
    // companion is the one served.
    EXPECT_EQ(parent.visit->total_money_given, price("Food5"));
    EXPECT_EQ(companion.visit->total_money_given, 0);
    EXPECT_EQ(world->prefs().get_int(Hospital2_wayPointMover::SERVE_ATTENDANT_KEY), 1);
    // A companion is sent back to the room instead of asking for a next item, so exactly one of
    // the two counters moves.
    EXPECT_EQ(companion.calls->back_to_room, 1);
    EXPECT_EQ(companion.calls->next_request, 0);
    EXPECT_TRUE(player().cart_items.empty());
}

TEST_F(NurseStops, FullCartEmptyCounterAndEmptyMachine) {
    auto* machine = world->find("floor_Counters/Food4/light")->get_component<Hospital2_coffee_machine_working>();
    ASSERT_NE(machine, nullptr);
    // Each row sets the cart and the stock of one station, then says whether the hands-full flag
    // and the machine must be on after the walk.
    struct Case {
        const char* what;
        int station;
        bool full;
        bool empty;
        bool bubble;
        bool brews;
    };
    const std::vector<Case> cases = {
        {"full cart at a counter: hands full, nothing taken", 1, true, false, true, false},
        {"empty counter: nothing", 2, false, true, false, false},
        {"full cart at the machine holding coffee: hands full", 4, true, false, true, false},
        {"full cart at the empty machine: it brews, no bubble", 4, true, true, false, true},
    };
    for (const Case& c : cases) {
        // The rows share one scene, so the flags a former row may have set are cleared first;
        // otherwise a bubble or a brew could be carried over.
        SoundHandler::ishand_full = false;
        machine->isworking = false;
        Hospital2_food_counter& k = counter(c.station);
        if (c.empty) k.health = 0;
        else k.health = std::max(k.health, 1);
        const int before = k.health;
        player().cart_items.clear();
        player().item_index_no.clear();
        // Fullness is set through the count alone while both lists stay empty. Any name found in
        // cart_items afterwards must therefore have been taken during this row.
        player().Player_cart_health = c.full ? player().Player_cart_max_health : 0;
        tap(("floor_Counters/Food" + std::to_string(c.station)).c_str());
        walk_until_idle();
        EXPECT_TRUE(player().Food_counter_name_list.empty()) << c.what;  // the task is gone either way
        // In the last row the stock is 0 before and after: the brew has started, but no serving
        // has been added by the time the walk ends.
        EXPECT_EQ(k.health, before) << c.what;
        EXPECT_TRUE(player().cart_items.empty()) << c.what;
        EXPECT_EQ(SoundHandler::ishand_full, c.bubble) << c.what;
        EXPECT_EQ(machine->isworking, c.brews) << c.what;
    }
}

TEST_F(NurseStops, FirstLevelTutorialPausesAfterTheNewspaperIsPicked) {
    world->prefs().set_int(TutorialFlags::IS_HOSPITAL_TUTORIAL, 1);
    world->prefs().set_int(TutorialFlags::IS_TUTO_LEVEL_1, 1);
    // The tutorial flags and the step count are set before the tap, so they are already in place
    // when she reaches the newspaper.
    world->find("customer_manager")->get_component<Hospital2_customer_manager>()->tuto_count = 2;
    auto collider = [this](const char* path) { return world->find_any(path)->get_component<engine::BoxCollider2D>(); };
    // Switched off first, so that finding them on at the end proves the pick-up enabled them.
    collider("sofa/sofa30")->set_enabled(false);
    collider("sofa/sofa31")->set_enabled(false);
    tap("floor_Counters/Food5");
    // The pause is the expected way out of this loop. The walk flag and the 30 seconds only keep
    // it from running on if the pause never comes.
    for (double t = 0; t < 30 && world->time().time_scale > 0 && Hospital2_wayPointMover::isStartMoving; t += FRAME)
        world->step(FRAME);
    EXPECT_EQ(world->time().time_scale, 0.0f);
    EXPECT_EQ(player().cart_items, std::vector<std::string>{counter(5).food_name});
    EXPECT_TRUE(find_anywhere("tutorial/tut_23")->active_self());
    EXPECT_TRUE(collider("sofa/sofa30")->enabled());
    EXPECT_TRUE(collider("sofa/sofa31")->enabled());
    EXPECT_FALSE(collider("floor_Counters/Food5")->enabled());
}

TEST_F(NurseStops, PriceRules) {
    Hospital2_wayPointMover* w = walker();
    EXPECT_EQ(w->item_price("Food1", 0), price("Food1"));
    EXPECT_EQ(w->item_price("Food1", 99), price("Food1"));  // only coffee and newspaper have an own price
    EXPECT_EQ(w->item_price("Food11", 99), price("Food11"));
    EXPECT_EQ(w->item_price("Food4", 7), 7);
    EXPECT_EQ(w->item_price("Food5", 3), 3);
    // Without an own price they are paid at the service data's price, not at nothing.
    EXPECT_EQ(w->item_price("Food4", 0), price("Food4"));
    EXPECT_EQ(w->item_price("Food5", 0), price("Food5"));
    // An unknown item gives -1 even though an own price of 5 was passed, so the name is what
    // decides and the result can't be mistaken for a price of 0.
    EXPECT_EQ(w->item_price("nothing", 5), -1);
}

}  // namespace
}  // namespace game::testing

// A food or drink in the requests of a second-hospital patient without a companion: only a
// companion is served those, on a sofa, so the patient passes them by unpaid and goes on to its
// next spot or to pay, instead of sitting in its room for good.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/visits/hospital2_visit_scene.h"

namespace game::testing {
namespace {

using Names = std::vector<std::string>;
using Numbers = std::vector<int>;

class CompanionItemTest : public Hospital2VisitScene {
protected:
    void prepare_world() override {
        Hospital2VisitScene::prepare_world();
        cm->total_food_items = {11, 12, 1, 5, 10, 20, 30, 40};
        cm->total_food_sprite = {"11", "12", "1", "5", "10", "20", "30", "40"};
    }
    // A walk-in seated at its first spot in room 11's interior, with the doctor's medicine just
    // served (`money` coins), whose remaining requests are `items`.
    engine::Object* served_walk_in(const std::string& name, const Names& items, const Numbers& counters,
                                   const Numbers& spots, int money) {
        engine::Object* p = spawn(name);
        step();
        engine::Object* two_d = world->create_object("2D", p);
        engine::Object* bubble = world->create_object("resuest2D_bar", two_d);
        engine::Object* bg = world->create_object("request_bg", bubble);
        world->create_object("request_item", bg)->add_component<engine::Sprite>();
        bubble->set_active(false);
        walker(p)->customer_StartMoving = false;
        holder(p)->move_to_reception = false;
        record(p)->alloted_room_name = "room11";
        record(p)->is_interior = true;
        record(p)->current_pos = record(p)->destination_pos = 10;
        record(p)->food_req_list = items;
        record(p)->food_counter_list = counters;
        record(p)->treatment_counter_list = spots;
        holder(p)->total_money_given = money;
        holder(p)->remove_food_item_gen_next();
        return p;
    }
    std::string interior_picture(engine::Object* p) {
        return p->find_child("2D/resuest2D_bar/request_bg/request_item")->get_component<engine::Sprite>()->picture();
    }
};

// After the doctor's pause (2 s) and the pause before the next request (1.5 s).
constexpr double NEXT_REQUEST_AT = 3.5;

TEST_F(CompanionItemTest, AWalkInPassesFoodAndDrinkByAndAsksForItsNextSpot) {
    struct Row {
        const char* what;
        Names items;
        Numbers counters;
    };
    const Row rows[] = {
        {"a newspaper between two medicines", {"Food11", "Food5", "Food12"}, {11, 5, 12}},
        {"a newspaper and a cold drink", {"Food11", "Food5", "Food1", "Food12"}, {11, 5, 1, 12}},
    };
    int n = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        engine::Object* p = served_walk_in("pat" + std::to_string(n++), row.items, row.counters, {30}, 35);
        run(NEXT_REQUEST_AT + 0.1);
        EXPECT_EQ(record(p)->food_req_list, Names{"Food12"});
        EXPECT_EQ(record(p)->food_counter_list, Numbers{12});
        EXPECT_TRUE(record(p)->requesting_item);
        EXPECT_TRUE(shown(p, "2D/resuest2D_bar"));
        EXPECT_EQ(interior_picture(p), "30");
        EXPECT_EQ(holder(p)->total_money_given, 35) << "nothing is paid for what was not served";
        EXPECT_TRUE(cm->customer_waiting_for_sofa.empty());
        EXPECT_TRUE(ps->sofa1_request_customer.empty() && ps->sofa2_request_customer.empty());
    }
}

TEST_F(CompanionItemTest, AWalkInWhoseLastRequestIsFoodGoesToPayWithWhatItEarned) {
    engine::Object* p = served_walk_in("pat", {"Food11", "Food5"}, {11, 5}, {}, 35);
    run(NEXT_REQUEST_AT + 0.1);
    EXPECT_TRUE(record(p)->food_req_list.empty());
    EXPECT_FALSE(record(p)->requesting_item);
    EXPECT_EQ(record(p)->destination_pos, 10) << "the pay routine waits a second first";
    run(1.0);
    EXPECT_EQ(record(p)->destination_pos, 0) << "on its way out of the interior";
    EXPECT_EQ(holder(p)->total_money_given, 35);
}

}  // namespace
}  // namespace game::testing

// The nurse's lift ride and drawing layers over the hall built in code: the cabin points her
// route gains, the doors, hiding and holding her in the cabin, and the layer by destination.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "nurse_hall_fixture.h"

namespace game::testing {
namespace {

using Names = std::vector<std::string>;

class NurseLift : public NurseHall {
protected:
    // Puts her on the first point and starts a route across the floors.
    void walk(const Names& points, bool up_down = true) {
        // Replaces the whole route, so that points added during an earlier walk, such as the
        // cabins, do not carry over.
        holder->waypoints.clear();
        for (const std::string& p : points) holder->waypoints.push_back(wayPoint::named(world, p));
        holder->player_move_up_down = up_down;
        player_object->set_position(world.find(points.front())->position());
        // Static, like the other walk state, so it is set to where she stands before moving()
        // starts the route.
        Hospital2_wayPointMover::targetPosition = player_object->position();
        holder->moving();
    }
    // Reads the route as it is now, with the points that were added on the way.
    long count(const std::string& name) const {
        const Names r = route();
        return std::count(r.begin(), r.end(), name);
    }
    // Looks at the picture object only; the nurse object itself is not what gets hidden.
    bool nurse_shown() const { return player_object->find_child("p_img")->active_self(); }
    double now() { return world.time().time; }
};

TEST_F(NurseLift, DownwardRideGainsTheCabinsOnceAndOpensUpperThenLowerDoors) {
    // The route goes down between the same two floor points twice, so a rule that acted at each
    // pass would add the cabins a second time.
    walk({"waypoint 2_1", "waypoint 1_1", "waypoint 2_1", "waypoint 1_1"});
    walk_until_idle();
    EXPECT_EQ(count("waypoint 1_bbb"), 1);
    EXPECT_EQ(count("waypoint 1_aaa"), 1);
    EXPECT_EQ(route(), (Names{"waypoint 2_1", "waypoint 1_bbb", "waypoint 1_aaa", "waypoint 1_1", "waypoint 2_1",
                              "waypoint 1_1"}));
    // On the way down, the upper cabin's two doors open first and the lower cabin's two after
    // them.
    EXPECT_EQ(doors_opened, (Names{"left_up1/lp_l_side", "left_up1/lp_r_side", "left_down1/l_r_side",
                                   "left_down1/l_l_side"}));
    EXPECT_TRUE(nurse_shown());
}

TEST_F(NurseLift, HiddenBetweenTheCabinsAndHeldForThreeTenthsOfGameTime) {
    walk({"waypoint 2_1", "waypoint 1_1"});
    // From the upper cabin she is out of sight.
    while (Hospital2_wayPointMover::previousWaypoint < 1 && Hospital2_wayPointMover::isStartMoving) world.step(DT);
    EXPECT_EQ(route()[static_cast<size_t>(Hospital2_wayPointMover::previousWaypoint)], "waypoint 1_bbb");
    EXPECT_FALSE(nurse_shown());
    // She arrives at the lower cabin and is held there, still hidden.
    while (!walker->suspended) {
        // Ends the test if she gets to the end of her route without being held; otherwise the loop
        // would go on for ever.
        ASSERT_TRUE(Hospital2_wayPointMover::isStartMoving);
        EXPECT_FALSE(nurse_shown());
        world.step(DT);
    }
    const double held_at = now();
    const engine::Vec3 at = player_object->position();
    // A pause holds the hold.
    world.time().time_scale = 0.0f;
    // With a time scale of 0 no game time passes, so a full second here must not use up the 0.3 s
    // hold.
    run(1.0);
    EXPECT_TRUE(walker->suspended);
    world.time().time_scale = 1.0f;
    while (walker->suspended) {
        EXPECT_FALSE(nurse_shown());
        world.step(DT);
    }
    // The end of the hold is seen only at a step, so it may come out about one step long; one and
    // a half steps allow for that.
    EXPECT_NEAR(now() - held_at, Hospital2_wayPointMover::LIFT_HOLD, DT * 1.5);
    EXPECT_TRUE(nurse_shown());
    // `at` was taken when the hold began. It is compared more loosely than the final stop, 0.2
    // against 0.01.
    EXPECT_LT(engine::distance(at, world.find("waypoint 1_aaa")->position()), 0.2f);
    walk_until_idle();
    EXPECT_LT(engine::distance(player_object->position(), world.find("waypoint 1_1")->position()), 0.01f);
}

TEST_F(NurseLift, UpwardRightRideOpensLowerThenUpperDoorsAndDrawsHerInside) {
    ps->Food_counter_filling_list = {"30"};
    ps->Food_counter_name_list = {"sofa30"};
    walk({"waypoint 1_2", "waypoint 2_2"});
    // She already stands on the first point, so a single step is enough to arrive and have the
    // cabins added.
    world.step(DT);  // arrives at the floor point below
    EXPECT_EQ(route(), (Names{"waypoint 1_2", "waypoint 1_ccc", "waypoint 1_ddd", "waypoint 2_2"}));
    EXPECT_EQ(player_object->find_child("p_img/cart")->get_component<engine::Sprite>()->sorting_order(),
              Hospital2_wayPointMover::RIGHT_LIFT_CART_ORDER);
    for (const auto& part : walker->p_img_plus_child)
        EXPECT_EQ(part->get_component<engine::Sprite>()->sorting_order(), Hospital2_wayPointMover::RIGHT_LIFT_PART_ORDER);
    // The hold is over long before the ride ends, so the loop has to remember that it saw one.
    bool held = false;
    while (Hospital2_wayPointMover::isStartMoving) {
        held = held || walker->suspended;
        world.step(DT);
    }
    EXPECT_TRUE(held);
    // Going up, the order is the other way round from the downward ride: the lower doors, then the
    // upper.
    EXPECT_EQ(doors_opened, (Names{"right_down/r_r_side", "right_down/r_l_side", "right_up2/rp_l_side",
                                   "right_up2/rp_r_side"}));
}

TEST_F(NurseLift, NoCabinsWithinOneGroupOrForStopSevenOrWithAnEmptyQueue) {
    // The same two floor points as in the downward ride, but without the flag for crossing groups,
    // so no cabins join the route.
    walk({"waypoint 2_1", "waypoint 1_1"}, false);
    walk_until_idle();
    EXPECT_EQ(route(), (Names{"waypoint 2_1", "waypoint 1_1"}));

    // Here the crossing flag is on, and only the front task, stop 7, keeps the cabins out.
    ps->Food_counter_filling_list = {"7"};
    ps->Food_counter_name_list = {"room7"};
    walk({"waypoint 1_2", "waypoint 2_2"});
    world.step(DT);
    EXPECT_EQ(route(), (Names{"waypoint 1_2", "waypoint 2_2"}));

    // Both task lists are emptied together, since they run in parallel. With no front task she
    // must walk the plain route.
    ps->Food_counter_filling_list.clear();
    ps->Food_counter_name_list.clear();
    walk({"waypoint 1_2", "waypoint 2_2"});
    world.step(DT);
    EXPECT_EQ(route(), (Names{"waypoint 1_2", "waypoint 2_2"}));
    EXPECT_TRUE(doors_opened.empty());
}

TEST_F(NurseLift, LeftFloorPointAddsWaypointZeroOnlyAcrossGroups) {
    walk({"waypoint 1_1", "waypoint 3_1"});
    world.step(DT);
    EXPECT_EQ(route(), (Names{"waypoint 1_1", "waypoint 0", "waypoint 3_1"}));
    // The same two points again with only the flag changed, so waypoint 0 depends on the flag and
    // not on the points.
    walk({"waypoint 1_1", "waypoint 3_1"}, false);
    world.step(DT);
    EXPECT_EQ(route(), (Names{"waypoint 1_1", "waypoint 3_1"}));
}

// One destination with the layer expected for all her sprites and the three drawing orders:
// picture, cart and the remaining parts.
struct LayerCase {
    int destination;
    const char* layer;
    int img_order, cart_order, part_order;
};

TEST_F(NurseLift, DrawingLayerByDestination) {
    const std::vector<LayerCase> cases = {
        {4, "Recep_wall1", -4200, -4250, -4100},
        {5, "Recep_wall1", -4200, -4250, -4100},
        {1, "Default", -1700, -1200, -1100},
        {30, "Default", -1700, -1200, -1100},
    };
    for (const LayerCase& c : cases) {
        // The layer is chosen by this value alone here; set_layer() is called directly, with no
        // walk.
        holder->desti_point_val = c.destination;
        // The left floor point switches the layer too, crossing groups or not.
        if (c.destination == 5) {
            holder->waypoints = {wayPoint::named(world, "waypoint 1_1"), wayPoint::named(world, "waypoint 1")};
            holder->player_move_up_down = false;
            // waypoint_1_1_fn() works from the current place on the route, so she is put at its
            // first point, with one more point ahead.
            Hospital2_wayPointMover::currentWaypoint = 0;
            walker->waypoint_1_1_fn();
        } else {
            walker->set_layer();
        }
        auto* img = ps->p_img->get_component<engine::Sprite>();
        auto* cart = ps->cart->get_component<engine::Sprite>();
        EXPECT_EQ(img->sorting_layer(), c.layer) << c.destination;
        EXPECT_EQ(img->sorting_order(), c.img_order) << c.destination;
        EXPECT_EQ(cart->sorting_layer(), c.layer) << c.destination;
        EXPECT_EQ(cart->sorting_order(), c.cart_order) << c.destination;
        for (const auto& part : walker->p_img_plus_child) {
            EXPECT_EQ(part->get_component<engine::Sprite>()->sorting_layer(), c.layer) << c.destination;
            EXPECT_EQ(part->get_component<engine::Sprite>()->sorting_order(), c.part_order) << c.destination;
        }
        // The name of the chosen layer is also kept on the player, and it must agree with what the
        // sprites got.
        EXPECT_EQ(ps->p_img_layer_name, c.layer);
    }
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

TEST_F(NurseLift, StepsPickTheWalkingPoseAndAxisAlignedStepsKeepIt) {
    // Starts from 3, a pose that none of the slanted legs below gives, so a 3 after the straight
    // leg means it was left alone.
    ps->facing_val_save = 3;
    walk({"waypoint 3_2", "waypoint 6"}, false);  // straight along the back counter
    walk_until_idle();
    EXPECT_EQ(ps->facing_val_save, 3);
    // Each leg starts at the point where the last one ended, and each must change the pose found
    // there: 3 to 1, then to 4, then to 2.
    walk({"waypoint 6", "waypoint 30"}, false);  // down and to the left: heading in (0, 90)
    walk_until_idle();
    EXPECT_EQ(ps->facing_val_save, 1);
    walk({"waypoint 30", "waypoint 5"}, false);  // up and a little left: heading in (270, 360)
    walk_until_idle();
    EXPECT_EQ(ps->facing_val_save, 4);
    walk({"waypoint 5", "waypoint 31"}, false);  // down and to the right: heading in (90, 180)
    walk_until_idle();
    EXPECT_EQ(ps->facing_val_save, 2);
    EXPECT_LT(engine::distance(player_object->position(), world.find("waypoint 31")->position()), 0.01f);
}

}  // namespace
}  // namespace game::testing

// The doctor's walker: his walking clip by heading and while paused, his walking on while the
// interior is closed, the drawing orders the points call for, and his service: the pick-up at
// the shelves with a full cart, the hand-over to the room's patient and the hand-overs that
// must not happen.
#include "staff/hospital2_doctorway_point_mover.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "doctor_interior_fixture.h"
#include "level/hospital2_counter_details.h"

namespace game::testing {
namespace {

using DoctorWalker = DoctorInterior;

// Looks the price up under the item's name plus "_fn", so "Food11" asks for "Food11_fn", and takes
// the fourth value of the answer. Fewer than four values give -1, which the callers' checks cannot
// mistake for a real price.
int service_price(engine::World& world, const std::string& item) {
    Hospital2_counter_details details;
    std::vector<int> answer;
    details.call_fn(item + "_fn", world.prefs(), answer);
    return answer.size() > 3 ? answer[3] : -1;
}

// Checks the choice of clip and facing on both sides of each band edge by handing headings
// straight to the walker, with no walk under way.
TEST_F(DoctorWalker, TheWalkClipFollowsTheHeadingBands) {
    struct Case {
        float heading;
        const char* clip;
        float facing;
    };
    // An upper edge belongs to the band it closes: 60 is still the side and 60.5 the front, 240
    // still the side and 240.5 the back. 90 is straight down and 270 straight up, and the last
    // band, above 300, has the same picture as the first.
    for (const Case& c : {Case{0, "Doctor_Side", -1}, Case{30, "Doctor_Side", -1}, Case{60, "Doctor_Side", -1},
                          Case{60.5f, "Doctor_Front", 1}, Case{90, "Doctor_Front", 1}, Case{110, "Doctor_Front", 1},
                          // Down and to the right, 20 to 40 degrees from the vertical: the side facing left.
                          Case{110.5f, "Doctor_Side", -1}, Case{120, "Doctor_Side", -1}, Case{130, "Doctor_Side", -1},
                          Case{130.5f, "Doctor_Side", 1}, Case{180, "Doctor_Side", 1}, Case{240, "Doctor_Side", 1},
                          Case{240.5f, "Doctor_Back", -1}, Case{270, "Doctor_Back", -1}, Case{300, "Doctor_Back", -1},
                          Case{300.5f, "Doctor_Side", -1}, Case{359.9f, "Doctor_Side", -1}}) {
        SCOPED_TRACE(c.heading);
        walker->on_heading(c.heading);
        EXPECT_EQ(walk_clip(), c.clip);
        EXPECT_EQ(body->local_scale().x, c.facing);
        // The bubbles turn with him so that they read the right way round.
        EXPECT_EQ(body->find_child("hand_full_anim")->local_scale().x, c.facing);
    }
}

// The same rule reached through a real step: the walker has to work out a heading of 90 from the
// two points by itself.
TEST_F(DoctorWalker, AStepStraightDownShowsHisFront) {
    tap("10");  // from the table: point 1 lies straight above point 2
    world->step(DT);
    EXPECT_EQ(walk_clip(), "Doctor_Front");
    EXPECT_EQ(body->local_scale().x, 1.0f);
}

TEST_F(DoctorWalker, WhilePausedHisPictureDoesNotChange) {
    tap("30");
    // Long enough to be moving, short enough to be still on the first stretch. The assertion on
    // the clip below confirms it before the pause begins.
    run(0.05);  // on the way down from point 1 to point 2
    const std::string clip = walk_clip();
    ASSERT_EQ(clip, "Doctor_Front");
    const engine::Vec3 at = body->position();
    const float facing = body->local_scale().x;
    // At time scale 0 the frames still run but no game time passes, so half a second of them must
    // move nothing.
    world->time().time_scale = 0;
    run(0.5);
    // Outside a pause, 180 would call for "Doctor_Side" and 270 for "Doctor_Back". Either would
    // replace the front clip, so both calls have to be ignored.
    walker->on_heading(180);
    walker->on_heading(270);
    EXPECT_EQ(walk_clip(), clip);
    EXPECT_EQ(body->local_scale().x, facing);
    EXPECT_EQ(body->position(), at);
    // The pause must only hold the walk, not end it: with time running again he still reaches the
    // bed.
    world->time().time_scale = 1;
    walk_until_still();
    EXPECT_EQ(doctor->current_pos, 30);
}

// The pick-up works on the shelf's stock, the cart and the badge, and all of them must change even
// with nobody looking at the room.
TEST_F(DoctorWalker, HeKeepsWalkingAndFetchingWhileTheInteriorIsClosed) {
    tap_shelf("12");
    close_interior();
    walk_until_still();
    EXPECT_EQ(body->position(), point(40));
    EXPECT_EQ(doctor->current_pos, 40);
    EXPECT_EQ(doctor->cart_items, std::vector<std::string>{"Food12"});
    EXPECT_EQ(shelf("12")->health, STOCK - 1);
    EXPECT_EQ(stock_digit("12"), std::to_string(STOCK - 1));
    EXPECT_FALSE(badge_shown("upgrade_1/12"));
    // Only after reopening can the pictures be compared: the cart's slot and his figure at the
    // shelves have to match what happened meanwhile.
    open_interior();
    EXPECT_EQ(slot_picture(1), "pill 12");
    EXPECT_TRUE(shown("doctor/Back_idle"));
}

// Waypoints send these callbacks by name as he passes, so the test sends the same messages without
// walking.
TEST_F(DoctorWalker, ThePointsSetTheDrawingOrderOfHisFigures) {
    const auto order = [&](const char* path) { return inside->find_child(path)->get_component<engine::Sprite>()->sorting_order(); };
    struct Case {
        const char* callback;
        int figures, eye, glass;
    };
    // The three body figures share one order, which changes from 15 to 7 to 5. The eye and glass
    // stay at 16 and 17, above even the highest of these, so they never drop behind the side
    // figure they belong to.
    for (const Case& c : {Case{"layer_for_bed", 15, 16, 17}, Case{"layer_for_middle", 7, 16, 17},
                          Case{"layer_for_table", 5, 16, 17}}) {
        SCOPED_TRACE(c.callback);
        interior->send_message(c.callback);
        EXPECT_EQ(order("doctor/walk"), c.figures);
        EXPECT_EQ(order("doctor/Side_idle"), c.figures);
        EXPECT_EQ(order("doctor/Back_idle"), c.figures);
        EXPECT_EQ(order("doctor/Side_idle/eye"), c.eye);
        EXPECT_EQ(order("doctor/Side_idle/glass"), c.glass);
    }
}

// The whole service in one run: pick-up at 40, walk to the patient at 10, payment, and the walk to
// the waiting spot afterwards.
TEST_F(DoctorWalker, AShelfThenThePatientsSpotMakeHimFetchWalkAndHandOver) {
    const int price = service_price(*world, "Food11");
    ASSERT_GT(price, 0);
    // The count is kept in the preferences, so it is compared as a difference and not as a fixed
    // number.
    const int served_before = world->prefs().get_int(Hospital2_DoctorwayPointMover::SERVED_MEDICINES_KEY);
    patient_asks(10, "Food11", "11");
    tap_shelf("11");
    tap("10");
    // Stopping at the shelves splits the run in two: the item is in the cart and the stock is one
    // lower, but nothing has been paid yet.
    for (double t = 0; t < 10 && doctor->current_pos != 40; t += DT) world->step(DT);
    EXPECT_EQ(doctor->cart_items, std::vector<std::string>{"Food11"});
    EXPECT_EQ(slot_picture(1), "pill 11");
    EXPECT_EQ(shelf("11")->health, STOCK - 1);
    EXPECT_TRUE(SoundHandler::is_item_pick);
    EXPECT_EQ(visit->total_money_given, 0);

    walk_until_still();
    EXPECT_EQ(doctor->current_pos, 10);
    EXPECT_EQ(visit->total_money_given, price);
    EXPECT_EQ(visit->next_request_calls, 1);
    EXPECT_EQ(world->prefs().get_int(Hospital2_DoctorwayPointMover::SERVED_MEDICINES_KEY), served_before + 1);
    EXPECT_TRUE(doctor->cart_items.empty());
    EXPECT_EQ(doctor->Doctor_cart_health, 0);
    EXPECT_EQ(slot_picture(1), "");
    EXPECT_TRUE(SoundHandler::is_item_serve);
    // The hand-over turns into treatment, and this flag makes later taps only queue until
    // Doctor_Idle is called.
    EXPECT_TRUE(doctor->is_doctor_activity);
    EXPECT_EQ(walk_clip(), "Doctor_Back_Activity");

    // The visit ends his treatment: with nothing queued he goes to wait.
    doctor->Doctor_Idle();
    EXPECT_EQ(route_names(), (std::vector<std::string>{"waypoint_room1 10", "waypoint_room1 9", "waypoint_room1 8",
                                                       "waypoint_room1 4", "waypoint_room1 50"}));
    walk_until_still();
    EXPECT_EQ(doctor->current_pos, 50);
    EXPECT_EQ(walk_clip(), "Doctor_Front_Idle");
    // Still 1 after a second arrival: walking on to the waiting spot must not ask the patient for
    // another request.
    EXPECT_EQ(visit->next_request_calls, 1);
}

// Standing at the place already means the arrival runs inside the tap, and the hand-over runs with
// it. No frame is stepped anywhere in this test.
TEST_F(DoctorWalker, AtThePatientsPlaceAlreadyHeHandsOverWithinTheTap) {
    doctor->current_pos = 20;
    carry({"Food13"});
    patient_asks(20, "Food13", "13");
    tap("20");
    EXPECT_EQ(visit->total_money_given, service_price(*world, "Food13"));
    EXPECT_TRUE(doctor->cart_items.empty());
    EXPECT_FALSE(walker->isStartMoving);
}

TEST_F(DoctorWalker, AThirdPickWithAFullCartShowsHandsFullForThreeSecondsAndTakesNothing) {
    // Two items fill the cart, so the third pick has to fail on the cart and not on the shelf,
    // which still has its full stock.
    carry({"Food11", "Food12"});
    tap_shelf("13");
    for (double t = 0; t < 10 && doctor->current_pos != 40; t += DT) world->step(DT);
    ASSERT_EQ(doctor->current_pos, 40);
    EXPECT_EQ(doctor->cart_items, (std::vector<std::string>{"Food11", "Food12"}));
    EXPECT_EQ(doctor->Doctor_cart_health, 2);
    EXPECT_EQ(shelf("13")->health, STOCK);
    EXPECT_EQ(stock_digit("13"), std::to_string(STOCK));
    EXPECT_FALSE(SoundHandler::is_item_pick);
    EXPECT_TRUE(SoundHandler::ishand_full);
    // The task is used up all the same.
    EXPECT_TRUE(doctor->Food_counter_filling_list.empty());
    for (const char* bubble : {"doctor/hand_full_anim/anim_1", "doctor/hand_full_anim/anim_2"}) {
        EXPECT_TRUE(shown(bubble));
        EXPECT_EQ(inside->find_child(bubble)->get_component<engine::Label>()->text(), "Hands Full");
    }
    EXPECT_EQ(inside->find_child("doctor/hand_full_anim/anim_1")->get_component<engine::Animator>()->current_state(), "move_up");
    EXPECT_EQ(inside->find_child("doctor/hand_full_anim/anim_2")->get_component<engine::Animator>()->current_state(), "move_up2");
    // The time runs from the arrival at the shelves: after 2.9 s the bubble is still there, after
    // 3.05 s both are gone.
    run(2.9);
    EXPECT_TRUE(shown("doctor/hand_full_anim/anim_1"));
    run(0.15);
    EXPECT_FALSE(shown("doctor/hand_full_anim/anim_1"));
    EXPECT_FALSE(shown("doctor/hand_full_anim/anim_2"));
}

// An empty shelf is not the same as full hands: he arrives and takes nothing, but neither the
// bubble nor the pick-up sound follows.
TEST_F(DoctorWalker, AnEmptyShelfGivesNothingAndShowsNothing) {
    shelf("11")->health = 0;
    tap_shelf("11");
    walk_until_still();
    EXPECT_EQ(doctor->current_pos, 40);
    EXPECT_TRUE(doctor->cart_items.empty());
    EXPECT_EQ(shelf("11")->health, 0);
    EXPECT_FALSE(shown("doctor/hand_full_anim/anim_1"));
    EXPECT_FALSE(SoundHandler::is_item_pick);
}

// Whatever slot the served item came from, the one left must end up in slot one, with the second
// slot cleared.
TEST_F(DoctorWalker, ServingOneOfTwoLeavesTheOtherInSlotOne) {
    struct Case {
        std::vector<std::string> carried;
        const char* picture_left;
        std::vector<int> index_left;
    };
    // The index list runs beside the cart, with 0 for "Food11" and 1 for "Food12". The second row
    // serves from slot two, so nothing has to move up. The third carries the item twice, and only
    // one of the two may go.
    for (const Case& c : {Case{{"Food11", "Food12"}, "pill 12", {1}}, Case{{"Food12", "Food11"}, "pill 12", {1}},
                          Case{{"Food11", "Food11"}, "pill 11", {0}}}) {
        SCOPED_TRACE(c.carried[0] + "," + c.carried[1]);
        // The rows share a world, so the cart's items, indexes and count are emptied together;
        // they describe the same contents.
        doctor->cart_items.clear();
        doctor->item_index_no.clear();
        doctor->Doctor_cart_health = 0;
        // The previous row's hand-over left him treating. With this still set, the tap would only
        // queue and no hand-over would follow.
        doctor->is_doctor_activity = false;
        // Put at the bed by hand, so that the tap is an immediate arrival.
        doctor->current_pos = 30;
        carry(c.carried);
        patient_asks(30, "Food11", "11");
        tap("30");
        EXPECT_EQ(doctor->Doctor_cart_health, 1);
        EXPECT_EQ(doctor->cart_items.size(), 1u);
        EXPECT_EQ(doctor->item_index_no, c.index_left);
        EXPECT_EQ(slot_picture(1), c.picture_left);
        EXPECT_EQ(slot_picture(2), "");
        EXPECT_TRUE(shown("Doctor_cart_panel/cart_item1/base1"));
        EXPECT_TRUE(shown("Doctor_cart_panel/cart_item1/Cross"));
        EXPECT_FALSE(shown("Doctor_cart_panel/cart_item2/base2"));
        EXPECT_FALSE(shown("Doctor_cart_panel/cart_item2/Cross"));
    }
}

// Each case sends him to shelf 11 with the patient's place also set to 40, so the arrival offers a
// chance to serve that one detail must prevent.
TEST_F(DoctorWalker, NoHandOverWhenTheRequestDoesNotMatch) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        bool error_sound;
    };
    // The first four cases fail quietly; only the empty room calls for the error sound. The
    // lambdas capture this and read record and room when they are called, so they act on the world
    // built for their own row.
    const std::vector<Case> cases = {
        // Codes meet at 40, but its request is its test, which no shelf holds.
        {"intensive-care patient at the shelves", [this] { patient_asks(40, "Food111", "111"); }, false},
        {"its bubble shows another station", [this] { patient_asks(40, "Food11", "12"); }, false},
        {"no request on show",
         [this] {
             patient_asks(40, "Food11", "11");
             record->requesting_item = false;
         },
         false},
        {"the cart lacks the item", [this] { patient_asks(40, "Food13", "13"); }, false},
        {"the room is empty",
         [this] {
             patient_asks(40, "Food11", "11");
             room->isroom_empty = true;
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Must come before arrange, which sets up the patient in the new world. It also keeps one
        // case's cart and sounds out of the next.
        fresh_world();
        c.arrange();
        const int served_before = world->prefs().get_int(Hospital2_DoctorwayPointMover::SERVED_MEDICINES_KEY);
        tap_shelf("11");
        walk_until_still();
        ASSERT_EQ(doctor->current_pos, 40);
        // The pick-up itself goes through in every case, so what fails is the hand-over and not
        // the trip to the shelf.
        EXPECT_EQ(doctor->cart_items, std::vector<std::string>{"Food11"});
        EXPECT_EQ(visit->total_money_given, 0);
        EXPECT_EQ(visit->next_request_calls, 0);
        EXPECT_EQ(world->prefs().get_int(Hospital2_DoctorwayPointMover::SERVED_MEDICINES_KEY), served_before);
        EXPECT_FALSE(doctor->is_doctor_activity);
        EXPECT_EQ(SoundHandler::is_error, c.error_sound);
    }
}

}  // namespace
}  // namespace game::testing

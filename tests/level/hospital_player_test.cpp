// The first hospital's play-state record in a small level scene: its scene start (service data,
// cart, rooms not bought, opening run, spawning also in the tutorial), the nurse's poses with her
// cart or the wheelchair and the patient seated in it, and the room selection's tutorial step.
#include "level/hospital_player.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animator.h"
#include "engine/collider.h"
#include "engine/object.h"
#include "engine/settings_store.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "level/hospital_customer.h"
#include "level/hospital_customer_manager.h"
#include "level/tutorial_flags.h"
#include "shell/home_script.h"
#include "support/json_scene.h"
#include "support/scene_fixture.h"
#include "support/test_component.h"

namespace game::testing {
namespace {

// A room as the record sees it: free or not.
class FakeRoom : public TestComponent<FakeRoom> {
public:
    // The component is registered under this name, so a lookup by the name "Hospital_rooms" meets
    // the fake and the real rooms stay out of these tests.
    static constexpr const char* TYPE_NAME = "Hospital_rooms";
    // A room starts free. A test that needs a taken one clears this after load(), which is what
    // adds the component.
    bool isroom_empty = true;
    static void declare(engine::TypeBuilder<FakeRoom>& t) { t.field("isroom_empty", &FakeRoom::isroom_empty); }
};

engine::Json sprite_json(const char* layer = "Default", int order = 0) {
    return {{"type", "Sprite"}, {"sorting_layer", layer}, {"sorting_order", order}};
}

// States are given by name only, half a second long each, because the tests compare the name of
// the current state and not its frames.
engine::Json animator_json(std::initializer_list<const char*> states) {
    engine::Json list = engine::Json::array();
    for (const char* s : states) list.push_back({{"name", s}, {"length", 0.5}});
    return {{"type", "Animator"}, {"states", list}};
}

// One side of the wheelchair, hidden at first. The front gets seat height 0.4 and the back 0.6, so
// a check of the patient's height also tells which seat was used.
engine::Json wheelchair_json(const char* name, float seat_y) {
    return {{"name", name},
            {"active", false},
            {"position", {0.5, -0.5, 0}},
            {"children", {{{"name", "Sitting_Pos"}, {"position", {0, seat_y, 0}}}}},
            {"components", {sprite_json(), animator_json({"wheel_move"})}}};
}

// The collider, the dimming screen and the arrow start off, so finding one on later shows that the
// room selection switched it.
engine::Json room_json(int number) {
    return {{"name", "room" + std::to_string(number)},
            {"children", {{{"name", "not_empty_screen"}, {"active", false}}, {{"name", "entry_arrow"}, {"active", false}}}},
            {"components", {{{"type", "BoxCollider2D"}, {"size", {1, 1}}, {"enabled", false}}}}};
}

// Settings, tutorial flags and the level number must be set before load(), since the starts that
// read them run in its first frame. Fields of the record are set after it.
class HospitalPlayerScene : public SceneFixture {
protected:
    // Rooms 7, 11 and 12 need no purchase flag; the last four do. Tests compare room lists in this
    // order.
    static constexpr int ROOMS[] = {7, 11, 12, 14, 16, 18, 19};

    // The base goes first, as the lines below use the world. The counters are reset through the
    // class and not through one manager, so they would otherwise carry over from an earlier world.
    void prepare_world() override {
        SceneFixture::prepare_world();
        Hospital_customer_manager::reset_level_counters();
        world->set_prefs(engine::SettingsStore::in_memory());
        // Written as 0 rather than left out, so the outcome does not hang on the default a reader
        // passes for a missing key.
        world->prefs().set_int(TutorialFlags::IS_HOSPITAL_TUTORIAL, 0);
        // The level number lives outside the world. Without this line a test that ends on level 26
        // would hand that level to the next one.
        home_script::mode1_level_no = 1;
    }
    void finish_world() override {
        SceneFixture::finish_world();
        Hospital_customer_manager::reset_level_counters();
    }

    // Call it after the world is prepared, which sets the first flag back to 0, and before load(),
    // where the starts run.
    void set_first_level_tutorial() {
        world->prefs().set_int(TutorialFlags::IS_HOSPITAL_TUTORIAL, 1);
        world->prefs().set_int(TutorialFlags::IS_TUTO_LEVEL_1, 1);
    }

    // Builds the scene and runs its first frame, in which every start runs.
    void load() {
        // The room objects and the paths the record refers to them by are built in one pass, so
        // both follow the order of ROOMS.
        engine::Json rooms = engine::Json::array();
        engine::Json room_paths = engine::Json::array();
        for (int n : ROOMS) {
            rooms.push_back(room_json(n));
            room_paths.push_back("rooms/room" + std::to_string(n));
        }
        // Pictures are named by cart level and side: c2b is level 2 seen from the back. Both cart
        // fields point at the same object, so a test has only one cart to look at.
        engine::Json record = {{"type", "Hospital_player"},
                               {"p_img", "Player/p_img"},
                               {"cart1_front", "c1f"}, {"cart1_back", "c1b"}, {"cart2_front", "c2f"},
                               {"cart2_back", "c2b"}, {"cart3_front", "c3f"}, {"cart3_back", "c3b"},
                               {"Wheel_chair_front", "Player/p_img/wheel_chair/Wheel_chair_front"},
                               {"Wheel_chair_back", "Player/p_img/wheel_chair/Wheel_chair_back"},
                               {"wheel_chair", "Player/p_img/wheel_chair"},
                               {"cart", "Player/p_img/cart"},
                               {"player_cart", "Player/p_img/cart"},
                               {"all_rooms", room_paths},
                               {"room_black_screen", "room_black_screen"},
                               {"hand_full_anim", "Player/hand_full_anim"}};
        // The scale of 0.7 lets a turn of the nurse show as a change of sign alone: 0.7 one way,
        // -0.7 the other.
        engine::Json player = {
            {"name", "Player"},
            {"scale", {0.7, 0.7, 0.7}},
            {"children",
             {{{"name", "p_img"},
               {"children",
                {{{"name", "cart"}, {"components", {sprite_json("Default", 5)}}},
                 {{"name", "wheel_chair"},
                  {"active", false},
                  {"children", {wheelchair_json("Wheel_chair_front", 0.4f), wheelchair_json("Wheel_chair_back", 0.6f)}}}}},
               // The layer the second hospital's nurse reads her orders by; this one keeps hers.
               {"components", {sprite_json("Recep_wall1"), animator_json({"front_walk_cart", "back_walk_cart",
                                                                           "idle_stand_left", "idle_stand_right",
                                                                           "idle_stand_front"})}}},
              {{"name", "hand_full_anim"}}}},
            {"components", {record}}};
        // The patient starts with the standing picture shown and both sitting poses hidden. The
        // sprites of the back pose, the nested part included, start on "Characters", so a move to
        // another layer can be seen.
        engine::Json patient = {
            {"name", "kari"},
            {"position", {3, 3, 0}},
            {"children",
             {{{"name", "back_sitting_anim"}, {"active", false}, {"children", {{{"name", "part"}, {"components", {sprite_json("Characters")}}}}},
               {"components", {sprite_json("Characters")}}},
              {{"name", "sitting_anim"}, {"active", false}},
              {{"name", "img"}}}},
            {"components", {{{"type", "Hospital_customer"}}, animator_json({"walk"})}}};
        // The tutorial starts with the key pointer shown and the room pointer hidden, the reverse
        // of what the tutorial patient's step must leave.
        engine::Json objects = {
            player,
            {{"name", "customer_manager"},
             {"components", {{{"type", "Hospital_Level_manager_lunvek"}}, {{"type", "Hospital_customer_manager"}}}}},
            {{"name", "rooms"}, {"children", rooms}},
            {{"name", "room_black_screen"}, {"active", false}},
            {{"name", "tutorial"}, {"children", {{{"name", "tut_tapKey"}}, {{"name", "tut_selectRoom"}, {"active", false}}}}},
            patient};
        load_json_scene(*world, {{"objects", objects}}, "hospital-player");
        // The fakes are C++ components that the scene data does not name, so they are added here,
        // before the step, to be in place when the record's start runs.
        for (int n : ROOMS) world->find_any("rooms/room" + std::to_string(n))->add_component<FakeRoom>();
        step();
    }

    // These accessors dereference what they find, so they may be used only after load() and with
    // names that the scene holds.
    Hospital_player& player() { return *world->find("Player")->get_component<Hospital_player>(); }
    Hospital_customer_manager& manager() {
        return *world->find("customer_manager")->get_component<Hospital_customer_manager>();
    }
    engine::Object& at(const std::string& path) { return *world->find_any(path); }
    engine::Sprite& sprite(const std::string& path) { return *at(path).get_component<engine::Sprite>(); }
    engine::Animator& animator(const std::string& path) { return *at(path).get_component<engine::Animator>(); }
    FakeRoom& room(int n) { return *at("rooms/room" + std::to_string(n)).get_component<FakeRoom>(); }
    // A reference whose object is gone reads "(gone)", so a wrong list shows up as a readable
    // difference and not as a null access.
    std::vector<std::string> names(const std::vector<engine::ObjectRef>& rooms) {
        std::vector<std::string> out;
        for (const auto& r : rooms) out.push_back(r ? r->name() : "(gone)");
        return out;
    }
    // The nurse on a wheelchair trip with `patient` to seat.
    void push_wheelchair(bool with_patient) {
        // The trip is set straight on the record, without the taps that lead to it. The patient is
        // optional because a pose must also work with an empty wheelchair.
        player().is_wheel_chair_Active = true;
        if (with_patient) player().Cust_on_wheelchair = at("kari").ref();
    }
};

// The capacity is the cart level plus two: level 1 carries 3, level 3 carries 5. With no stored
// level the nurse starts at 1, and that 1 is written back to the settings.
TEST_F(HospitalPlayerScene, CartCapacityAndPictureFollowTheFirstHospitalsCartLevel) {
    struct Case {
        int level;  // 0: no stored cart level
        int capacity;
        const char* picture;
    };
    for (const Case& c : {Case{1, 3, "c1f"}, Case{2, 4, "c2f"}, Case{3, 5, "c3f"}, Case{0, 3, "c1f"}}) {
        fresh_world();
        // Level 0 skips the write, so the key is missing altogether, which is not the same as a
        // stored 0.
        if (c.level) world->prefs().set_int("Hospitalplayer_upgrade", c.level);
        // The second hospital's key is not this nurse's.
        world->prefs().set_int("Hospital2player_upgrade", 3);
        load();
        EXPECT_EQ(world->prefs().get_int("Hospitalplayer_upgrade"), c.level ? c.level : 1);
        EXPECT_EQ(player().player_upgrade, c.level ? c.level : 1);
        EXPECT_EQ(player().Player_cart_max_health, c.capacity) << "cart level " << c.level;
        EXPECT_EQ(player().Player_detail_list.size(), 2u);
        EXPECT_EQ(player().Player_cart_health, 0);
        EXPECT_TRUE(player().player_cart_empty);
        EXPECT_EQ(sprite("Player/p_img/cart").picture(), c.picture);
        // The nurse starts with facing value 1, which the seating test below takes as its starting
        // point.
        EXPECT_EQ(player().facing_val_save, 1);
    }
}

// The seven rooms are split over two lists. A purchase puts a room back in its usual place: with
// 16 and 19 bought, all_rooms reads 7, 11, 12, 16, 19 and disable_room keeps 14 and 18.
TEST_F(HospitalPlayerScene, RoomsNotBoughtGoToDisableRoom) {
    struct Case {
        std::vector<const char*> bought;
        std::vector<std::string> all_rooms;
        std::vector<std::string> disabled;
    };
    const Case cases[] = {
        {{}, {"room7", "room11", "room12"}, {"room14", "room16", "room18", "room19"}},
        {{"room16", "room19"}, {"room7", "room11", "room12", "room16", "room19"}, {"room14", "room18"}},
        {{"room14", "room16", "room18", "room19"}, {"room7", "room11", "room12", "room14", "room16", "room18", "room19"}, {}},
    };
    for (const Case& c : cases) {
        fresh_world();
        // The key is built from the room's object name, as in "Hospitalroom16_buy", so renaming a
        // room object would cut it off from its flag.
        for (const char* r : c.bought) world->prefs().set_int(std::string("Hospital") + r + "_buy", 1);
        // The second hospital's flags leave this hospital's rooms alone.
        world->prefs().set_int("Hospital2room14_buy", 1);
        load();
        // Whole lists are compared, so a wrong order, a room missing from both or a room present
        // in both fails too.
        EXPECT_EQ(names(player().all_rooms), c.all_rooms);
        EXPECT_EQ(names(player().disable_room), c.disabled);
    }
}

TEST_F(HospitalPlayerScene, TheOpeningRunIsSetAndSpawningStartsAtOnceEvenInTheFirstLevelsTutorial) {
    struct Case {
        int level;
        bool tutorial;
        int run_length;
    };
    // The length changes between levels 25 and 26, from 4 to 3, so both sides of that step are
    // tested. The tutorial case differs from its neighbour in the flags alone and must give the
    // same run.
    for (const Case& c : {Case{1, true, 4}, Case{1, false, 4}, Case{25, false, 4}, Case{26, false, 3}}) {
        fresh_world();
        // Set after the world is prepared, which puts the level back to 1, and before load(),
        // where the starts read it.
        home_script::mode1_level_no = c.level;
        if (c.tutorial) set_first_level_tutorial();
        load();
        // The scene record gives no value for RCM, so the start must have found the manager
        // itself.
        EXPECT_EQ(player().RCM.get(), &manager());
        EXPECT_EQ(manager().initial_customer, c.run_length) << "level " << c.level;
        // The spawn routine's first wait ends within four seconds: the manager is ready again.
        EXPECT_FALSE(manager().isready);
        // Half a second more than the longest first wait, so the check does not depend on which
        // length was drawn.
        run(4.5);
        EXPECT_TRUE(manager().isready) << "level " << c.level << (c.tutorial ? " tutorial" : "");
    }
}

TEST_F(HospitalPlayerScene, PosesWithTheCartKeepTheDefaultOrdersAndHideTheWheelchair) {
    // The pose is a pointer to a member function, so one loop can run different poses through the
    // same checks.
    struct Case {
        void (Hospital_player::*pose)();
        const char* state;
        int order;
        float scale_x;
        const char* cart_picture;
    };
    // Go by the state here and not by the method's name: idle_stand_back_anim plays
    // "idle_stand_right". Front poses use order -1700 and cart picture c2f, back poses -1050 and
    // c2b.
    const Case cases[] = {
        {&Hospital_player::change_img_to_1, "front_walk_cart", -1700, 0.7f, "c2f"},
        {&Hospital_player::change_img_to_2_rotate, "back_walk_cart", -1050, -0.7f, "c2b"},
        {&Hospital_player::idle_stand_back_anim, "idle_stand_right", -1050, -0.7f, "c2b"},
        {&Hospital_player::idle_stand_front_anim, "idle_stand_front", -1700, -0.7f, "c2f"},
    };
    // Level 2 is neither the default nor the highest, so the expected c2 pictures can only come
    // from the stored level.
    world->prefs().set_int("Hospitalplayer_upgrade", 2);
    load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // Before each pose the two are put the wrong way round, so the pose itself has to show the
        // cart and hide the wheelchair.
        at("Player/p_img/wheel_chair").set_active(true);
        at("Player/p_img/cart").set_active(false);
        (player().*c.pose)();
        EXPECT_EQ(animator("Player/p_img").current_state(), c.state);
        EXPECT_EQ(sprite("Player/p_img").sorting_order(), c.order);
        // The last three cases expect -0.7 in a row. A pose that flipped the current sign, rather
        // than setting it, would fail at the third.
        EXPECT_FLOAT_EQ(at("Player").local_scale().x, c.scale_x);
        EXPECT_TRUE(at("Player/p_img/cart").active_self());
        EXPECT_EQ(sprite("Player/p_img/cart").sorting_order(), Hospital_player::CART_ORDER);
        EXPECT_EQ(sprite("Player/p_img/cart").picture(), c.cart_picture);
        EXPECT_FALSE(at("Player/p_img/wheel_chair").active_self());
    }
}

// The wheelchair replaces the cart for the whole trip, yet the nurse's own order follows the side
// she shows just as it does with the cart.
TEST_F(HospitalPlayerScene, OnAWheelchairTripThePoseShowsTheWheelchairSideAndTurnsItsWheelsOnlyWhileWalking) {
    struct Case {
        void (Hospital_player::*pose)();
        bool back;
        bool wheels_turn;
    };
    // Front and back alternate, so each pose must also hide the side that the one before it left
    // on view.
    const Case cases[] = {
        {&Hospital_player::change_img_to_1, false, true},
        {&Hospital_player::change_img_to_2, true, true},
        {&Hospital_player::idle_stand_left_anim, false, false},
        {&Hospital_player::idle_stand_right_anim, true, false},
    };
    load();
    // One call serves all four cases, since the loop stays in the same scene and the trip flag
    // stays set.
    push_wheelchair(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.back ? "back" : "front");
        // A picture name that no cart level uses shows whether the pose still writes to the cart
        // while it is hidden.
        sprite("Player/p_img/cart").set_picture("untouched");
        (player().*c.pose)();
        const std::string shown = c.back ? "Player/p_img/wheel_chair/Wheel_chair_back" : "Player/p_img/wheel_chair/Wheel_chair_front";
        const std::string hidden = c.back ? "Player/p_img/wheel_chair/Wheel_chair_front" : "Player/p_img/wheel_chair/Wheel_chair_back";
        EXPECT_FALSE(at("Player/p_img/cart").active_self());
        EXPECT_EQ(sprite("Player/p_img/cart").picture(), "untouched");
        EXPECT_TRUE(at("Player/p_img/wheel_chair").active_self());
        EXPECT_TRUE(at(shown).active_self());
        EXPECT_FALSE(at(hidden).active_self());
        // The third case has to stop the front wheels, which the first left turning; the fourth
        // does the same for the back wheels after the second.
        EXPECT_EQ(animator(shown).enabled(), c.wheels_turn);
        EXPECT_EQ(sprite("Player/p_img").sorting_order(), c.back ? -1050 : -1700);
    }
}

// Seating moves the patient under the wheelchair side, so it then travels with the nurse. The
// sitting pose and the sign of the scale are chosen by the same side.
TEST_F(HospitalPlayerScene, AWalkingPoseSeatsThePatientOnTheWheelchairSideItShows) {
    load();
    push_wheelchair(true);
    engine::Object& kari = at("kari");

    player().change_img_to_1_rotate();
    engine::Object& front = at("Player/p_img/wheel_chair/Wheel_chair_front");
    EXPECT_EQ(kari.parent(), &front);
    // World positions are compared, since the patient and the seat marker have different places in
    // the tree. The patient began at (3, 3), far from the seat. The tolerance covers rounding
    // through the scaled parents.
    EXPECT_NEAR(kari.position().x, front.find_child("Sitting_Pos")->position().x, 1e-4);
    EXPECT_NEAR(kari.position().y, front.find_child("Sitting_Pos")->position().y, 1e-4);
    EXPECT_FALSE(kari.find_child("back_sitting_anim")->active_self());
    EXPECT_TRUE(kari.find_child("sitting_anim")->active_self());
    // The front sitting pose has its own offset from the patient's origin; the scene gave it none,
    // so both numbers come from the seating.
    EXPECT_FLOAT_EQ(kari.find_child("sitting_anim")->local_position().x, -1.04f);
    EXPECT_FLOAT_EQ(kari.find_child("sitting_anim")->local_position().y, 0.3699f);
    EXPECT_FALSE(kari.find_child("img")->active_self());
    EXPECT_FLOAT_EQ(kari.local_scale().x, -0.7f);

    // The patient goes straight from one side to the other without getting up, so what the front
    // pose switched on has to be undone here.
    player().change_img_to_2();
    engine::Object& back = at("Player/p_img/wheel_chair/Wheel_chair_back");
    EXPECT_EQ(kari.parent(), &back);
    EXPECT_NEAR(kari.position().y, back.find_child("Sitting_Pos")->position().y, 1e-4);
    EXPECT_TRUE(kari.find_child("back_sitting_anim")->active_self());
    // The change of layer must reach the nested part as well, or it would be drawn apart from the
    // rest of the body.
    EXPECT_EQ(kari.find_child("back_sitting_anim/part")->get_component<engine::Sprite>()->sorting_layer(), "Default");
    EXPECT_FALSE(kari.find_child("sitting_anim")->active_self());
    EXPECT_FLOAT_EQ(kari.local_scale().x, 0.7f);

    // A standing pose leaves the patient where it sits.
    player().idle_stand_left_anim();
    // idle_stand_left_anim shows the front side, so a pose that seated the patient again would
    // have moved it there from the back.
    EXPECT_EQ(kari.parent(), &back);
}

// One call does three things in turn here: it seats the patient, turns the nurse and, when a
// disease is selected, opens the room selection.
TEST_F(HospitalPlayerScene, SeatingThePatientTurnsTheNurseToPushItAwayAndOpensTheRoomSelection) {
    load();
    // Nobody to seat: nothing changes.
    push_wheelchair(false);
    // A value other than "back", so an unwanted turn would show in the text as well as in the
    // number.
    player().facing_set = "left";
    player().Cust_Sit_on_wheelchair();
    EXPECT_EQ(player().facing_set, "left");
    EXPECT_EQ(player().facing_val_save, 1);

    engine::Object& kari = at("kari");
    player().Cust_on_wheelchair = kari.ref();
    // The disease number is also the number of the room that treats it, so 11 asks for room 11. It
    // must be set before the call, which opens the selection.
    player().Selected_Patient_Disease = 11;
    player().Cust_Sit_on_wheelchair();
    EXPECT_EQ(kari.parent(), &at("Player/p_img/wheel_chair/Wheel_chair_back"));
    EXPECT_FLOAT_EQ(kari.local_scale().x, 0.7f);
    EXPECT_EQ(kari.find_child("back_sitting_anim")->get_component<engine::Sprite>()->sorting_order(),
              Hospital_player::SEATED_BACK_ORDER);
    // Only the side now in use turns its wheels; the front side has to stand still although the
    // trip goes on.
    EXPECT_FALSE(animator("Player/p_img/wheel_chair/Wheel_chair_front").enabled());
    EXPECT_TRUE(animator("Player/p_img/wheel_chair/Wheel_chair_back").enabled());
    // The facing is kept twice, as text and as a number, and the two must change together: "back"
    // goes with 4.
    EXPECT_EQ(player().facing_set, "back");
    EXPECT_EQ(player().facing_val_save, 4);
    // Room 11 is free and fits: the selection is open on it.
    EXPECT_TRUE(at("room_black_screen").active_self());
    EXPECT_TRUE(at("rooms/room11").get_component<engine::BoxCollider2D>()->enabled());
    EXPECT_TRUE(at("rooms/room11/entry_arrow").active_self());
    // Room 12 is free as well but does not fit disease 11, so it is dimmed.
    EXPECT_TRUE(at("rooms/room12/not_empty_screen").active_self());

    // Without a selected disease no selection opens.
    player().rooms_touch_layer();
    // The dark layer is switched off by hand, so only the next call could bring it back.
    at("room_black_screen").set_active(false);
    player().Selected_Patient_Disease = 0;
    player().Cust_Sit_on_wheelchair();
    EXPECT_FALSE(at("room_black_screen").active_self());
}

// The tutorial flags alone do not start the step: the patient being placed must carry the tutorial
// mark too. Both passes use the same flags and differ only in that mark.
TEST_F(HospitalPlayerScene, TheRoomSelectionsTutorialStepIsOnlyForTheTutorialPatient) {
    for (const bool tutorial_patient : {false, true}) {
        SCOPED_TRACE(tutorial_patient ? "tutorial patient" : "other patient");
        fresh_world();
        set_first_level_tutorial();
        load();
        at("kari").get_component<Hospital_customer>()->is_tuto_cust = tutorial_patient;
        room(11).isroom_empty = false;  // taken: the tutorial still opens its collider
        // The patient is given by object name, so this text must match the name in the scene.
        player().room_req_customer = "kari";
        player().Selected_Patient_Disease = 11;
        player().checking_rooms_empty({});
        // Only the tutorial patient is stopped; another patient's animation runs on.
        EXPECT_EQ(at("kari").get_component<engine::Animator>()->enabled(), !tutorial_patient);
        EXPECT_EQ(at("tutorial/tut_tapKey").active_self(), !tutorial_patient);
        EXPECT_EQ(at("tutorial/tut_selectRoom").active_self(), tutorial_patient);
        EXPECT_EQ(at("rooms/room11").get_component<engine::BoxCollider2D>()->enabled(), tutorial_patient);
        // No free room fits: every room dimmed, no dark layer.
        EXPECT_FALSE(at("room_black_screen").active_self());
        // Room 11 is dimmed too, because it is taken, and so are the rooms not yet bought. The
        // number is streamed so a failure names its room.
        for (int n : ROOMS) EXPECT_TRUE(at("rooms/room" + std::to_string(n) + "/not_empty_screen").active_self()) << n;
    }
}

}  // namespace
}  // namespace game::testing

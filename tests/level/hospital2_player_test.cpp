// The second hospital's play-state record: its scene start (service data, cart, rooms not
// bought, opening run, first-level tutorial), the nurse's poses and the hands-full texts.
#include "level/hospital2_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <memory>
#include <string>
#include <vector>

#include "engine/animator.h"
#include "engine/collider.h"
#include "engine/object.h"
#include "engine/sprite.h"
#include "hospital2_scene_fixture.h"

namespace game::testing {
namespace {

// Runs the full scene. A test stores its preferences first and then calls load(), because the
// play-state record reads them when the scene starts.
class Hospital2PlayerScene : public Hospital2SceneFixture {
protected:
    // Looked up on each call and not kept, because fresh_world() replaces the world inside some
    // tests. The result is used without a check, so load() has to come first.
    Hospital2_player& player() { return *world->find("Player")->get_component<Hospital2_player>(); }
    Hospital2_customer_manager& manager() {
        return *world->find("customer_manager")->get_component<Hospital2_customer_manager>();
    }
    std::vector<std::string> names(const std::vector<engine::ObjectRef>& rooms) {
        std::vector<std::string> out;
        // A reference can outlive its object, so an empty one is listed as "(gone)" and shows up
        // in the comparison instead of crashing the test.
        for (const auto& r : rooms) out.push_back(r ? r->name() : "(gone)");
        return out;
    }
    int patients_in_scene() {
        int n = 0;
        // Counts the names cust1 to cust10, more than the longest opening run of four, so a
        // patient too many would be noticed.
        for (int i = 1; i <= 10; ++i) n += world->find("cust" + std::to_string(i)) != nullptr;
        return n;
    }
    // Writes keys such as Hospital2room16_buy, which must be stored before load() for the rooms to
    // count as bought.
    void buy_rooms(std::initializer_list<const char*> rooms) {
        for (const char* r : rooms) world->prefs().set_int(std::string("Hospital2") + r + "_buy", 1);
    }
};

TEST_F(Hospital2PlayerScene, CartCapacityAndPictureFollowTheCartLevel) {
    struct Case {
        int level;  // 0: no stored cart level
        int capacity;
        const char* picture;
    };
    for (const Case& c : {Case{1, 3, "cart1_front"}, Case{2, 4, "cart2_front"}, Case{3, 5, "cart3_front"},
                          Case{0, 3, "cart1_front"}}) {
        SCOPED_TRACE("cart level " + std::to_string(c.level));
        fresh_world();
        // Level 0 stores nothing, which leaves it to the scene start to write the missing level as
        // 1.
        if (c.level) world->prefs().set_int(Hospital2_player::PLAYER_UPGRADE_KEY, c.level);
        load();
        EXPECT_EQ(world->prefs().get_int(Hospital2_player::PLAYER_UPGRADE_KEY), c.level ? c.level : 1);
        EXPECT_EQ(player().Player_cart_max_health, c.capacity) << "cart level " << c.level;
        // The details are kept as text, the speed first and the capacity second. The capacity is
        // the cart level plus 2, so level 2 carries 4.
        EXPECT_EQ(player().Player_detail_list, (std::vector<std::string>{"4.5", std::to_string(c.capacity)}));
        EXPECT_EQ(player().Player_cart_health, 0);
        EXPECT_TRUE(player().player_cart_empty);
        EXPECT_EQ(world->find("Player/p_img/cart")->get_component<engine::Sprite>()->picture(), c.picture);
        EXPECT_EQ(player().p_img_layer_name, "Default");
    }
}

TEST_F(Hospital2PlayerScene, RoomsNotBoughtGoToDisableRoom) {
    struct Case {
        std::initializer_list<const char*> bought;
        std::vector<std::string> all_rooms;
        std::vector<std::string> disabled;
    };
    // Room 11 is open without being bought, so it is missing from the purchases and present in
    // each expected list of open rooms. Between them the two lists hold all four rooms, in order
    // of room number.
    const Case cases[] = {
        {{"room16", "room17"}, {"room11", "room16", "room17"}, {"room12"}},
        {{}, {"room11"}, {"room12", "room16", "room17"}},
        {{"room12", "room16", "room17"}, {"room11", "room12", "room16", "room17"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bought.size()) + " rooms bought");
        fresh_world();
        buy_rooms(c.bought);
        load();
        EXPECT_EQ(names(player().all_rooms), c.all_rooms);
        EXPECT_EQ(names(player().disable_room), c.disabled);
    }
}

TEST_F(Hospital2PlayerScene, TheOpeningRunIsFourPatientsUpToLevel25AndThreeFrom26) {
    // 25 and 26 lie on either side of the change, while 5 and 50 stand for the levels further away
    // from it.
    for (const auto& [level, run_length] : {std::pair{5, 4}, std::pair{25, 4}, std::pair{26, 3}, std::pair{50, 3}}) {
        SCOPED_TRACE("level " + std::to_string(level));
        fresh_world();
        home_script::mode1_level_no = level;
        load();
        EXPECT_EQ(manager().initial_customer, run_length) << "level " << level;
        // Each comes 3 or 4 seconds after the one before; nobody asks for more meanwhile.
        run(4.0 * 6);
        // The 24 seconds are enough for six patients at the longest gap of 4 seconds, so a run
        // that went on too long would show here.
        EXPECT_EQ(patients_in_scene(), run_length) << "level " << level;
    }
}

TEST_F(Hospital2PlayerScene, TheFirstLevelTutorialHoldsThePatientsBack) {
    // Both keys are needed to start the tutorial. The next test sets only the first and gets
    // patients without any step.
    world->prefs().set_int("isHospitalTutorial", 1);
    world->prefs().set_int("is_tuto_Level_1", 1);
    // As the upgrade screen leaves level 1: of the food counters only Food5 is bought.
    world->prefs().set_int("Hospital2food5_buy", 1);
    load();
    EXPECT_TRUE(find_anywhere("tutorial/tut_1")->active_self());
    for (const char* station : {"sofa/sofa30", "sofa/sofa31", "floor_Counters/Food5"})
        EXPECT_FALSE(world->find(station)->get_component<engine::BoxCollider2D>()->enabled()) << station;
    // The in-level screen shows only the bought counters and holds every station shut too.
    engine::Object* coffee = world->find_any("floor_Counters/Food4");
    // Food4 was not bought, so it is hidden, and its collider is off as well.
    EXPECT_FALSE(coffee->active_self());
    EXPECT_FALSE(coffee->get_component<engine::BoxCollider2D>()->enabled());
    // Longer than two of the usual gaps of 3 to 4 seconds, so an empty scene means the patients
    // are held back and not merely late.
    run(10.0);
    EXPECT_EQ(patients_in_scene(), 0);
    // The tutorial step lets the patients come.
    player().cust_genrate();
    run(1.5);
    EXPECT_EQ(patients_in_scene(), 1);
}

TEST_F(Hospital2PlayerScene, WithoutTheTutorialPatientsComeAtOnce) {
    world->prefs().set_int("isHospitalTutorial", 1);  // the level-1 step is over
    load();
    EXPECT_FALSE(find_anywhere("tutorial/tut_1")->active_self());
    EXPECT_TRUE(world->find("sofa/sofa30")->get_component<engine::BoxCollider2D>()->enabled());
    // Just past the longest gap of 4 seconds and too short for a second patient.
    run(4.1);
    EXPECT_EQ(patients_in_scene(), 1);
}

TEST_F(Hospital2PlayerScene, HandsFullTextsCalledAt0And2SecondsHideAt3) {
    load();
    engine::Object* anim_1 = world->find("Player")->find_child("hand_full_anim/anim_1");
    engine::Object* anim_2 = world->find("Player")->find_child("hand_full_anim/anim_2");
    ASSERT_FALSE(anim_1->active_self());
    player().hand_full_anim_play();
    EXPECT_TRUE(SoundHandler::ishand_full);
    EXPECT_TRUE(anim_1->active_self());
    EXPECT_EQ(anim_1->get_component<engine::Animator>()->current_state(), "move_up");
    EXPECT_EQ(anim_2->get_component<engine::Animator>()->current_state(), "move_up2");
    run(2.0);
    player().hand_full_anim_play();  // replays the texts
    // Now 2.9 seconds after the first call, just before its routine hides the texts.
    run(0.9);
    EXPECT_TRUE(anim_1->active_self());
    EXPECT_TRUE(anim_2->active_self());
    run(0.15);  // 3 seconds after the first call
    // The second call is only about one second old, yet the texts go. A replay does not extend the
    // time set by the first call, because each call runs its own timer.
    EXPECT_FALSE(anim_1->active_self());
    EXPECT_FALSE(anim_2->active_self());
    // The second call's own routine hides them again at 5 s; shown again in between, they go.
    anim_1->set_active(true);
    run(2.0);
    EXPECT_FALSE(anim_1->active_self());
}

TEST_F(Hospital2PlayerScene, NursePosesSetStateFacingBubbleCartAndOrder) {
    // Level 2 makes the expected pictures cart2_front and cart2_back, so a pose that fell back to
    // the level 1 cart would fail.
    world->prefs().set_int(Hospital2_player::PLAYER_UPGRADE_KEY, 2);
    load();
    // One pose method and what it should leave behind. In facing_val and bubble_x a 0 means that
    // the pose must not touch the value.
    struct Case {
        void (Hospital2_player::*pose)();
        int facing_val;  // 0: unchanged
        const char* state;
        float scale_x;
        float bubble_x;  // 0: unchanged
        const char* cart;
        int order_default;
        int order_recep_wall;
    };
    const Case cases[] = {
        {&Hospital2_player::change_img_to_1, 1, "front_walk_cart", 0.7f, 1, "cart2_front", -1700, -4300},
        {&Hospital2_player::change_img_to_1_rotate, 2, "front_walk_cart", -0.7f, -1, "cart2_front", -1700, -4300},
        {&Hospital2_player::change_img_to_2, 3, "back_walk_cart", 0.7f, 1, "cart2_back", -1050, -4200},
        {&Hospital2_player::change_img_to_2_rotate, 4, "back_walk_cart", -0.7f, -1, "cart2_back", -1050, -4200},
        {&Hospital2_player::idle_stand_left_anim, 0, "idle_stand_left", 0.7f, 0, "cart2_front", -1700, -4300},
        {&Hospital2_player::idle_stand_right_anim, 0, "idle_stand_right", 0.7f, 0, "cart2_back", -1050, -4200},
        {&Hospital2_player::idle_stand_front_anim, 0, "idle_stand_front", -0.7f, 0, "cart2_front", -1700, -4300},
        {&Hospital2_player::idle_stand_back_anim, 0, "idle_stand_right", -0.7f, 0, "cart2_back", -1050, -4200},
    };
    engine::Object* nurse = world->find("Player");
    engine::Object* p_img = nurse->find_child("p_img");
    engine::Object* cart = nurse->find_child("p_img/cart");
    engine::Object* bubble = nurse->find_child("hand_full_anim");
    for (const Case& c : cases) {
        // Only the first two layers have sorting orders of their own. "Top" stands for any other
        // layer, where the order must stay as it was.
        for (const char* layer : {"Default", "Recep_wall1", "Top"}) {
            Hospital2_player& p = player();
            p.p_img_layer_name = layer;
            // From here on the state is set to values that no pose produces, such as 9, 5 and 123,
            // with the cart hidden. A value that was left alone can then be told from one that was
            // written.
            p.facing_val_save = 9;
            bubble->set_local_scale({5, 1, 1});
            cart->set_active(false);
            p_img->get_component<engine::Sprite>()->set_sorting_order(123);
            (p.*c.pose)();
            EXPECT_EQ(p.facing_val_save, c.facing_val ? c.facing_val : 9) << c.state;
            EXPECT_EQ(p_img->get_component<engine::Animator>()->current_state(), c.state);
            // A negative width mirrors the nurse, which lets one animation serve two directions.
            // The height stays at 0.7.
            EXPECT_FLOAT_EQ(nurse->local_scale().x, c.scale_x) << c.state;
            EXPECT_FLOAT_EQ(nurse->local_scale().y, 0.7f);
            // The bubble is a child of the nurse and would be mirrored with her. In the walking
            // poses it takes the same sign, so -0.7 times -1 is positive again and its texts stay
            // readable.
            EXPECT_FLOAT_EQ(bubble->local_scale().x, c.bubble_x ? c.bubble_x : 5) << c.state;
            EXPECT_TRUE(cart->active_self());
            EXPECT_EQ(cart->get_component<engine::Sprite>()->picture(), c.cart) << c.state;
            const int order = std::string(layer) == "Default" ? c.order_default
                              : std::string(layer) == "Recep_wall1" ? c.order_recep_wall
                                                                    : 123;  // any other layer keeps it
            EXPECT_EQ(p_img->get_component<engine::Sprite>()->sorting_order(), order) << c.state << " on " << layer;
        }
    }
}

TEST_F(Hospital2PlayerScene, ACartLevelOutsideOneToThreeKeepsTheScenesCartPicture) {
    world->prefs().set_int(Hospital2_player::PLAYER_UPGRADE_KEY, 7);
    load();
    engine::Object* cart = world->find("Player/p_img/cart");
    // Copied as a string before the pose changes anything, so that the later comparison is with
    // the old picture.
    const std::string before = cart->get_component<engine::Sprite>()->picture();
    player().change_img_to_2();
    EXPECT_EQ(cart->get_component<engine::Sprite>()->picture(), before);
    // The capacity and the picture treat an unknown level differently: the capacity takes the last
    // row, while the picture is left alone.
    EXPECT_EQ(player().Player_cart_max_health, 5);  // the service data's last row
}

// Stands for the nurse walker, which is built elsewhere: it declares only the speed the
// play-state record writes when the scene starts.
class FakeNurseWalker : public engine::Component {
public:
    // Starts at a value other than the expected 4.5, so the test can see that the speed was
    // written.
    float movementSpeed = 5;
    const engine::ComponentType& type() const override {
        static const engine::ComponentType t = [] {
            engine::ComponentType type;
            // The component goes by this type name and its speed by the field name below. Both
            // must stay as they are, since the play-state record does not know this class.
            type.name = "Hospital2_wayPointMover";
            engine::TypeBuilder<FakeNurseWalker> b(type);
            b.field("movementSpeed", &FakeNurseWalker::movementSpeed);
            return type;
        }();
        return t;
    }
};

// Stands for a room, which is built elsewhere: only whether it is free.
class FakeRoom : public engine::Component {
public:
    // Registered below under the same name, so the room selection can read it without knowing this
    // class.
    bool isroom_empty = true;
    const engine::ComponentType& type() const override {
        static const engine::ComponentType t = [] {
            engine::ComponentType type;
            type.name = "Hospital2_rooms";
            engine::TypeBuilder<FakeRoom> b(type);
            b.field("isroom_empty", &FakeRoom::isroom_empty);
            return type;
        }();
        return t;
    }
};

// The room selection on a small hall: two rooms that take patients, one that does not.
class Hospital2RoomSelection : public ::testing::Test {
protected:
    // Declared before the pointers, which refer to objects this world owns and are valid only as
    // long as it lives.
    engine::World world;
    engine::Object* black = nullptr;
    Hospital2_player* record = nullptr;

    // Fills the record by hand and takes no step of the world, so the room lists stay as set here.
    void SetUp() override {
        black = world.create_object("room_black_screen");
        black->set_active(false);
        record = world.create_object("Player")->add_component<Hospital2_player>();
        record->room_black_screen = black->ref();
        record->all_rooms = {room("room11", true)->ref(), room("room12", true)->ref()};
        record->disable_room = {room("room16", true)->ref()};
    }
    // Starts with the collider off and both markers hidden, so whatever a test later finds
    // switched on was done by the room selection.
    engine::Object* room(const std::string& name, bool free) {
        engine::Object* r = world.create_object(name);
        r->add_component<engine::BoxCollider2D>()->set_enabled(false);
        // The cast is sound because the component returned is the FakeRoom that was just added.
        static_cast<FakeRoom*>(r->add_component(std::make_unique<FakeRoom>()))->isroom_empty = free;
        world.create_object("not_empty_screen", r)->set_active(false);
        world.create_object("entry_arrow", r)->set_active(false);
        return r;
    }
    engine::Object* find(const std::string& path) { return world.find_any(path); }
    bool shown(const std::string& path) { return find(path)->active_self(); }
};

TEST_F(Hospital2RoomSelection, TheFreeRoomOfTheDiseaseOpensAndTheOthersDim) {
    // The disease number picks the room by its name, so 12 opens room12.
    record->Selected_Patient_Disease = 12;
    record->checking_rooms_empty({});
    EXPECT_TRUE(find("room12")->get_component<engine::BoxCollider2D>()->enabled());
    EXPECT_TRUE(shown("room12/entry_arrow"));
    EXPECT_FALSE(shown("room12/not_empty_screen"));
    // Room 11 is free too but does not treat this disease, so it is dimmed and its collider stays
    // off.
    EXPECT_TRUE(shown("room11/not_empty_screen"));
    EXPECT_FALSE(find("room11")->get_component<engine::BoxCollider2D>()->enabled());
    EXPECT_TRUE(shown("room16/not_empty_screen")) << "a room that takes no patients stays dimmed";
    EXPECT_TRUE(black->active_self());
    // Counts the free rooms among all_rooms. Room 16 is also free but sits in disable_room and is
    // left out.
    EXPECT_EQ(record->empty_room_count(), 2);

    // Ends the selection: the markers go from the rooms of both lists, including the one that
    // takes no patients.
    record->rooms_touch_layer();
    for (const char* path : {"room11/not_empty_screen", "room12/not_empty_screen", "room12/entry_arrow",
                             "room16/not_empty_screen"})
        EXPECT_FALSE(shown(path)) << path;
}

TEST_F(Hospital2RoomSelection, ATakenRoomDimsEveryRoomAndShowsNoDarkLayer) {
    // The component is fetched by its type name, which gives the base class, so it is cast back to
    // set the flag.
    static_cast<FakeRoom*>(find("room12")->get_component("Hospital2_rooms"))->isroom_empty = false;
    record->Selected_Patient_Disease = 12;
    record->checking_rooms_empty({});
    EXPECT_TRUE(shown("room11/not_empty_screen"));
    EXPECT_TRUE(shown("room12/not_empty_screen"));
    EXPECT_FALSE(shown("room12/entry_arrow"));
    // With no room to choose, the dark layer stays off, unlike in the test above where a room
    // opened.
    EXPECT_FALSE(black->active_self());
    EXPECT_EQ(record->empty_room_count(), 1);
}

class Hospital2PlayerSpeed : public ::testing::Test {
protected:
    // The locale belongs to the whole process, so it is put back even after a failure. Otherwise
    // later tests would run with German number formats.
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(Hospital2PlayerSpeed, TheWalkerGets4Point5UnderAGermanLocale) {
    // The same locale has different spellings on different systems, so the second name is tried
    // only if the first is refused. Where neither is installed the test is skipped.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "de_DE.utf8")) GTEST_SKIP() << "no German locale";
    engine::World world;
    engine::Object* nurse = world.create_object("Player");
    // Placed on the same object as the record, before the step below in which the speed is
    // written.
    auto* walker = static_cast<FakeNurseWalker*>(nurse->add_component(std::make_unique<FakeNurseWalker>()));
    auto* record = nurse->add_component<Hospital2_player>();
    world.step(1.0 / 60);
    // The speed is stored as the text "4.5". German uses a decimal comma, so a conversion that
    // follows the locale would stop at the point and give 4.
    EXPECT_FLOAT_EQ(walker->movementSpeed, 4.5f);
    EXPECT_EQ(record->Player_cart_max_health, 3);
}

}  // namespace
}  // namespace game::testing

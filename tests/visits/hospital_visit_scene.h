// A small first-hospital hall built in code for the visit tests: the desk road, the way up to
// the wing of rooms 16 and 18 (with corridor points before, between and past their doors), the
// wheelchair room 7, the X-ray room 19, the sofas and the way to the pay point and out; the real
// customer manager; and a patient template (visit holder, record, pictures, bubble, tap
// collider, bed figure). The parts the visit reaches by name are stand-ins under their type
// names that note what is asked of them: the patient walker, the play-state record, the rooms,
// the room doctors, the call-outs, the in-level screen, the nurse (whose X-ray price and
// hand-over follow her contract: add the price, then hand over), the sofas and the cart panel.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation.h"
#include "engine/collider.h"
#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "hud/hospital_ui_manager.h"
#include "level/hospital_customer.h"
#include "level/hospital_customer_manager.h"
#include "support/scene_fixture.h"
#include "support/test_component.h"
#include "visits/hospital_way_holder.h"
#include "visits/patient_routes.h"
#include "visits/way_point.h"

namespace game::testing {

// The patient walker as the visit drives it.
class FakeHospitalWalker : public TestComponent<FakeHospitalWalker> {
public:
    static constexpr const char* TYPE_NAME = "Hospital_waymover";
    bool suspended = false;
    // Both indices begin at -1, so restarted() stays false until the holder writes a 0 into
    // currentWaypoint.
    int previousWaypoint = -1;
    int currentWaypoint = -1;
    bool customer_StartMoving = false;
    bool stop_next_bool = false;
    bool reset_check_wait_on_enter = false;
    engine::Vec3 targetPosition{};
    static void declare(engine::TypeBuilder<FakeHospitalWalker>& t) {
        // The visit reaches these fields by the names given here, so a renamed string cuts the
        // link even though the C++ member still compiles.
        t.field("suspended", &FakeHospitalWalker::suspended)
            .field("previousWaypoint", &FakeHospitalWalker::previousWaypoint)
            .field("currentWaypoint", &FakeHospitalWalker::currentWaypoint)
            .field("customer_StartMoving", &FakeHospitalWalker::customer_StartMoving)
            .field("stop_next_bool", &FakeHospitalWalker::stop_next_bool)
            .field("reset_check_wait_on_enter", &FakeHospitalWalker::reset_check_wait_on_enter)
            .field("targetPosition", &FakeHospitalWalker::targetPosition);
    }
    // A restart as the holder makes one: at the route's start and walking.
    bool restarted() const { return customer_StartMoving && currentWaypoint == 0 && !suspended; }
};

// A plain record that the visit writes and the tests read back. Its two methods only note that
// they were called; they open no selection and fetch no patient, so a test has to play the
// following step itself.
class FakePlayState : public TestComponent<FakePlayState> {
public:
    static constexpr const char* TYPE_NAME = "Hospital_player";
    std::string sofa1_request_customer;
    std::string sofa2_request_customer;
    int player_collect_money = 0;
    engine::ObjectRef Cust_on_wheelchair;
    engine::ObjectRef wheelchair_Cust;
    // Room numbers in the order the patients asked, so 18 followed by 16 means room18 is served
    // first.
    std::vector<int> wheelchair_needed;
    bool is_wheel_chair_req = false;
    // Kept out of declare(), like rooms_checked: these are the tests' own notes and not part of
    // what the visit can reach by name.
    int wheel_chair_checks = 0;
    int Selected_Patient_Disease = 0;
    std::string room_req_customer;
    int room_no_allocate = 0;
    std::vector<std::string> rooms_checked;  // the rooms asked to open their selection
    static void declare(engine::TypeBuilder<FakePlayState>& t) {
        t.field("sofa1_request_customer", &FakePlayState::sofa1_request_customer)
            .field("sofa2_request_customer", &FakePlayState::sofa2_request_customer)
            .field("player_collect_money", &FakePlayState::player_collect_money)
            .field("Cust_on_wheelchair", &FakePlayState::Cust_on_wheelchair)
            .field("wheelchair_Cust", &FakePlayState::wheelchair_Cust)
            .field("wheelchair_needed", &FakePlayState::wheelchair_needed)
            .field("is_wheel_chair_req", &FakePlayState::is_wheel_chair_req)
            .field("Selected_Patient_Disease", &FakePlayState::Selected_Patient_Disease)
            .field("room_req_customer", &FakePlayState::room_req_customer)
            .field("room_no_allocate", &FakePlayState::room_no_allocate)
            .method("checking_wheel_chair_req", &FakePlayState::checking_wheel_chair_req)
            .method("checking_rooms_empty", &FakePlayState::checking_rooms_empty);
    }
    void checking_wheel_chair_req() { ++wheel_chair_checks; }
    // A null room is noted as an empty name, so the call still counts as one entry.
    void checking_rooms_empty(engine::ObjectRef room) { rooms_checked.push_back(room ? room->name() : ""); }
};

// Notes the operations asked of it, with their argument when they take one.
template <class Self>
class CallNotes : public TestComponent<Self> {
public:
    // Notes are appended in call order and repeats are kept, so a test can count calls or compare
    // their sequence as well as use asked().
    std::vector<std::string> calls;
    // The whole text must match: a call that takes a number is found only with it, as in
    // "counter_amount_anim 30". A note is not removed once made, so a true answer means the call
    // came at some time since the world was built.
    bool asked(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
};

// Holds the occupancy that the visit reads and writes, and notes the two wheelchair calls without
// moving a nurse. After Player_Move_to_WheelChair a test must therefore call the holder's
// Wheelchair_to_room itself.
class FakeHospitalRoom : public CallNotes<FakeHospitalRoom> {
public:
    static constexpr const char* TYPE_NAME = "Hospital_rooms";
    bool isroom_empty = true;
    engine::ObjectRef room_customer;
    bool istest = false;
    // Must stay 1 unless a test builds more looks, because build_room makes only "upgrade1".
    int upgrade_value = 1;
    int counter_number = 0;
    // Null in the rooms other than room19, where build() fills it in.
    engine::ObjectRef Xray_Bar;
    engine::ObjectRef Room_callouts;
    static void declare(engine::TypeBuilder<FakeHospitalRoom>& t) {
        t.field("isroom_empty", &FakeHospitalRoom::isroom_empty)
            .field("room_customer", &FakeHospitalRoom::room_customer)
            .field("istest", &FakeHospitalRoom::istest)
            .field("upgrade_value", &FakeHospitalRoom::upgrade_value)
            .field("counter_number", &FakeHospitalRoom::counter_number)
            .field("Xray_Bar", &FakeHospitalRoom::Xray_Bar)
            .field("Room_callouts", &FakeHospitalRoom::Room_callouts)
            .method("Player_Move_to_WheelChair", &FakeHospitalRoom::Player_Move_to_WheelChair)
            .method("Towords_WheelChair", &FakeHospitalRoom::Towords_WheelChair);
    }
    void Player_Move_to_WheelChair() { calls.push_back("Player_Move_to_WheelChair"); }
    void Towords_WheelChair() { calls.push_back("Towords_WheelChair"); }
};

// The flags and the calls are independent: neither method changes a flag, so a test can tell
// whether the visit set the flag, made the call, or did both.
class FakeRoomDoctor : public CallNotes<FakeRoomDoctor> {
public:
    static constexpr const char* TYPE_NAME = "Hospital_Dr_movement";
    bool move_chair_to_bed = false;
    bool move_bed_to_chair = false;
    static void declare(engine::TypeBuilder<FakeRoomDoctor>& t) {
        t.field("move_chair_to_bed", &FakeRoomDoctor::move_chair_to_bed)
            .field("move_bed_to_chair", &FakeRoomDoctor::move_bed_to_chair)
            .method("Move_Chair_to_Bed", &FakeRoomDoctor::Move_Chair_to_Bed)
            .method("Move_Bed_to_Chair", &FakeRoomDoctor::Move_Bed_to_Chair);
    }
    void Move_Chair_to_Bed() { calls.push_back("Move_Chair_to_Bed"); }
    void Move_Bed_to_Chair() { calls.push_back("Move_Bed_to_Chair"); }
};

// Has no behaviour of its own; showing and hiding the call-out is the visit's work, seen through
// the object's active switch.
class FakeCallOut : public TestComponent<FakeCallOut> {
public:
    static constexpr const char* TYPE_NAME = "Hospital_CallOut_comm";
    engine::ObjectRef cust;
    static void declare(engine::TypeBuilder<FakeCallOut>& t) { t.field("cust", &FakeCallOut::cust); }
};

// Answers under the type name of Hospital_UIManager while the real class is still linked in, since
// reset_first_hospital() clears that class's statics.
class FakeScreen : public CallNotes<FakeScreen> {
public:
    static constexpr const char* TYPE_NAME = "Hospital_UIManager";
    static void declare(engine::TypeBuilder<FakeScreen>& t) {
        t.method("patient_left", &FakeScreen::patient_left)
            .method("counter_amount_anim", &FakeScreen::counter_amount_anim)
            .method("set_counter_collider_false", &FakeScreen::set_counter_collider_false);
    }
    void patient_left() { calls.push_back("patient_left"); }
    // The amount becomes part of the note, so 30 is stored as "counter_amount_anim 30".
    void counter_amount_anim(int amount) { calls.push_back("counter_amount_anim " + std::to_string(amount)); }
    void set_counter_collider_false() { calls.push_back("set_counter_collider_false"); }
};

// The nurse's side of a service: the X-ray price is added to the patient's coins.
class FakeNurse : public CallNotes<FakeNurse> {
public:
    static constexpr const char* TYPE_NAME = "Hospital_wayPointMover";
    // A test may change this before the stay; the X-ray test relies on 30.
    int xray_price = 30;
    static void declare(engine::TypeBuilder<FakeNurse>& t) { t.method("X_Ray_Amount", &FakeNurse::X_Ray_Amount); }
    void X_Ray_Amount(engine::ObjectRef patient) {
        calls.push_back("X_Ray_Amount");
        // The call is noted first, so it shows up even for a patient without a holder, whose coins
        // cannot be raised. The open request is left as it is: handing over is a separate step.
        if (auto* h = Hospital_wayHolder::of(patient.get())) h->total_money_given += xray_price;
    }
};

// Only records the return of the wheelchair; routes in these tests are built by the holder and the
// way points of the hall.
class FakeRouteBuilder : public CallNotes<FakeRouteBuilder> {
public:
    static constexpr const char* TYPE_NAME = "Hospital_wayPointHolder";
    std::string destination_point_name;
    static void declare(engine::TypeBuilder<FakeRouteBuilder>& t) {
        t.field("destination_point_name", &FakeRouteBuilder::destination_point_name)
            .method("Wheel_chair_return", &FakeRouteBuilder::Wheel_chair_return);
    }
    void Wheel_chair_return() { calls.push_back("Wheel_chair_return"); }
};

// The tap is overridden so that it leaves a note and starts nothing.
class FakeSofa : public CallNotes<FakeSofa> {
public:
    static constexpr const char* TYPE_NAME = "Hospital_sofa";
    int counter_number = 0;
    static void declare(engine::TypeBuilder<FakeSofa>& t) { t.field("counter_number", &FakeSofa::counter_number); }
    void on_tap() override { calls.push_back("tap"); }
};

// The room number is joined to the note, so a test can tell which room's entry was reset.
class FakeCartPanel : public CallNotes<FakeCartPanel> {
public:
    static constexpr const char* TYPE_NAME = "Hospital_cart_slider";
    static void declare(engine::TypeBuilder<FakeCartPanel>& t) {
        t.method("reset_lagguage_ingame", &FakeCartPanel::reset_lagguage_ingame);
    }
    void reset_lagguage_ingame(int room) { calls.push_back("reset_lagguage_ingame " + std::to_string(room)); }
};

// Counts nothing itself; each lost patient leaves one entry in calls, so their number is the
// count.
class FakeAchievements : public CallNotes<FakeAchievements> {
public:
    static constexpr const char* TYPE_NAME = "Hospital_Achive_handler";
    static void declare(engine::TypeBuilder<FakeAchievements>& t) {
        t.method("Lost_Patients", &FakeAchievements::Lost_Patients);
    }
    void Lost_Patients() { calls.push_back("Lost_Patients"); }
};

class HospitalVisitScene : public SceneFixture {
protected:
    static constexpr int ITEM_COUNTER = 2;  // a request's counter number; its picture is "food2"

    void prepare_world() override {
        SceneFixture::prepare_world();
        // The counters and screen statics outlive a world, so they are cleared before the hall is
        // built and again after it is gone; otherwise one test's level would leak into the next.
        reset_first_hospital();
        // The tutorial settings are written before the hall exists, so components that start
        // during the first step find them already off.
        world->prefs().set_int("isHospitalTutorial", 0);
        world->prefs().set_int("is_tuto_Level_1", 0);
        build();
        step();
        // Comes after the reset and the first step, so neither can overwrite it.
        Hospital_customer_manager::level_com_check = 5;
    }
    // The statics are cleared last, when the base has finished with the world and its objects.
    void finish_world() override {
        SceneFixture::finish_world();
        reset_first_hospital();
    }
    static void reset_first_hospital() {
        Hospital_customer_manager::reset_level_counters();
        Hospital_UIManager::reset_statics();
    }

    // ---- patients ----
    // A patient as the customer manager brings one, started (its route to the desk built).
    engine::Object* spawn(const std::string& name, int kind = PatientRecord::WALK_IN, bool couple = false) {
        engine::Object* p = world->instantiate(*world->find_any("templates/patient"));
        // Moves the patient to the root: under the switched-off "templates" object it would stay
        // inactive whatever its own switch says.
        p->set_parent(nullptr);
        p->set_position(point("way 0_1"));
        p->set_name(name);
        // The record and the companion are filled in while the patient is still off, because
        // switching it on and stepping starts its components with these values.
        record(p)->cust_type = kind;
        record(p)->cust_name = "kari";
        // The companion is made from the same template, so it has the same parts and can be
        // checked with the same helpers.
        if (couple) holder(p)->customer_child = world->find_any("templates/patient")->ref();
        p->set_active(true);
        step();
        // The companion is brought a little later than the patient; without this time
        // companion_of() could still give null.
        if (couple) run(0.2);
        return p;
    }
    // A patient standing in room `room` (its route there built), with requests of counter
    // ITEM_COUNTER, the walker having ended its route.
    engine::Object* in_room(const std::string& name, const std::string& room, int requests = 1,
                            int kind = PatientRecord::WALK_IN, bool couple = false) {
        engine::Object* p = spawn(name, kind, couple);
        // The desk leg is ended and the room named before move_cust_to_room, which chooses the
        // route from both. A companion needs the room name in its own record too.
        holder(p)->move_to_reception = false;
        record(p)->alloted_room_name = room;
        if (engine::Object* c = companion_of(p)) record(c)->alloted_room_name = room;
        for (int i = 0; i < requests; ++i) {
            // The two lists go in step: two requests give {"Food2", "Food2"} and {2, 2}, and zero
            // requests leave both as they were.
            record(p)->food_req_list.push_back("Food" + std::to_string(ITEM_COUNTER));
            record(p)->food_counter_list.push_back(ITEM_COUNTER);
        }
        holder(p)->move_cust_to_room();
        room_fake(room)->room_customer = p->ref();
        room_fake(room)->isroom_empty = false;
        return p;
    }
    // The walker's call at the end of a route in the room: the room stay, run through.
    void stay(engine::Object* p, const std::string& room) {
        // The routine is started by its name and gets the room as its argument. It waits along the
        // way, so a test must step or run the world afterwards to see its results.
        holder(p)->start_routine("customer_hold", world->find("rooms/" + room)->ref());
    }
    // The nurse's hand-over of the open request: its price, then the after-service step.
    void serve(engine::Object* p, int price) {
        // The coins go in first, as the after-service step may already send the patient off to
        // pay.
        holder(p)->total_money_given += price;
        holder(p)->remove_food_item_gen_next();
    }

    static Hospital_wayHolder* holder(engine::Object* p) { return p->get_component<Hospital_wayHolder>(); }
    static Hospital_customer* record(engine::Object* p) { return p->get_component<Hospital_customer>(); }
    static FakeHospitalWalker* walker(engine::Object* p) { return p->get_component<FakeHospitalWalker>(); }
    engine::Object* companion_of(engine::Object* p) {
        // Null means the patient came alone or its companion has not been brought yet.
        Hospital_wayHolder* c = holder(p)->companion();
        return c ? &c->object() : nullptr;
    }
    // Reads only the child's own switch, not its parents'. A missing object or child also counts
    // as not shown, so a misspelt path gives false as well.
    static bool shown(engine::Object* o, const std::string& path) {
        engine::Object* c = o ? o->find_child(path) : nullptr;
        return c && c->active_self();
    }
    static std::vector<std::string> route_names(engine::Object* p) {
        std::vector<std::string> out;
        // The route must have been built, since the pointer is followed without a check. The names
        // come in walking order.
        const Route& route = *holder(p)->waypoints;
        for (int i = 0; i < static_cast<int>(route.size()); ++i) out.push_back(PatientRoutes::name_at(route, i));
        return out;
    }
    // The patience bar now shown, while it is not on its way out.
    static engine::Object* bar_of(engine::Object* p) {
        // A bar marked for destruction can still be reached through the reference for a while, so
        // it is treated as gone already.
        engine::Object* bar = holder(p)->fillbar.get();
        return bar && !bar->is_being_destroyed() ? bar : nullptr;
    }
    // Gives the picture even while the bubble is hidden; use shown() to learn whether it can be
    // seen.
    std::string bubble_picture(engine::Object* p) const {
        return p->find_child("request_item")->get_component<engine::Sprite>()->picture();
    }

    // ---- the hall ----
    engine::Vec3 point(const std::string& name) const { return world->find(name)->position(); }
    FakeHospitalRoom* room_fake(const std::string& room) const {
        return world->find("rooms/" + room)->get_component<FakeHospitalRoom>();
    }
    // Looks under "upgrade1" whatever the room's upgrade_value says.
    FakeRoomDoctor* doctor(const std::string& room) const {
        return world->find("rooms/" + room + "/upgrade1/Doctor")->get_component<FakeRoomDoctor>();
    }
    FakeScreen* screen() const { return world->find("UI Root")->get_component<FakeScreen>(); }
    FakePlayState* play_state() const { return world->find("Player")->get_component<FakePlayState>(); }
    FakeNurse* nurse() const { return world->find("Player")->get_component<FakeNurse>(); }
    FakeRouteBuilder* route_builder() const { return world->find("WaypointsHolder")->get_component<FakeRouteBuilder>(); }
    // Number 1 is sofa30; every other number gives sofa31.
    FakeSofa* sofa(int n) const { return world->find(n == 1 ? "sofa30" : "sofa31")->get_component<FakeSofa>(); }
    // Goes through the room's reference, which still works while the call-out is switched off.
    engine::Object* call_out(const std::string& room) const { return room_fake(room)->Room_callouts.get(); }
    // The bar spends most of a test switched off, hence find_any.
    engine::Object* xray_bar() const { return world->find_any("rooms/room19/Xray_Bar"); }
    std::string xray_door_clip() const {
        return world->find("rooms/room19/upgrade1/door")->get_component<engine::Animation>()->current_clip();
    }

    // Null until build() has run.
    Hospital_customer_manager* cm = nullptr;

    // The patient template's walker, switched off until the record starts: the stand-in that
    // notes the holder's restarts, unless a fixture walks the real one.
    virtual void add_walker(engine::Object& patient) { patient.add_component<FakeHospitalWalker>()->set_enabled(false); }

private:
    // The position is local to the parent; without a parent the object stands at the root.
    engine::Object* make(const std::string& name, engine::Object* parent = nullptr, engine::Vec3 at = {}) {
        engine::Object* o = world->create_object(name, parent);
        o->set_local_position(at);
        return o;
    }
    void way(const std::string& name, engine::Object* parent, engine::Vec3 at) {
        make(name, parent, at)->add_component<wayPoint>();
    }
    engine::Sprite* sprite(engine::Object* o, const std::string& picture = "") {
        auto* s = o->add_component<engine::Sprite>();
        s->set_picture(picture);
        return s;
    }

    // Gives each room the same parts, so the visit finds a seat, a bed place and a doctor by the
    // same names everywhere. Places are relative to the room: with x 12, the patient's seat is at
    // 12.5 and the companion's at 11.5.
    void build_room(engine::Object* rooms, const std::string& name, int number, float x) {
        engine::Object* room = make(name, rooms, {x, 5, 0});
        room->add_component<engine::BoxCollider2D>();
        auto* fake = (room)->add_component<FakeHospitalRoom>();
        fake->counter_number = number;
        make("sitting_place", room, {0.5f, 0.2f, 0});
        make("sitting_place_child", room, {-0.5f, 0.2f, 0});
        engine::Object* look = make("upgrade1", room);
        make("bedchar", look, {1, 1, 0});
        // Begins switched off, like the call-out, so a later active state can only come from the
        // visit.
        make("blanket", look)->set_active(false);
        (make("Doctor", look))->add_component<FakeRoomDoctor>();
        engine::Object* call_out = make("callout", room);
        (call_out)->add_component<FakeCallOut>();
        call_out->set_active(false);
        fake->Room_callouts = call_out->ref();
    }

    void build() {
        // Each point takes the number of points already on the road as its x: "way 0_1" is at 0,
        // "way 0" at 2 and "way Exit" at 17. No two share a place, so a walker's target tells
        // which point it was given.
        engine::Object* road = make("road");
        for (const char* name : {"way 0_1", "way 00_1", "way 0", "way 0_2", "way 0_3", "way 4", "way 6", "way 19",
                                 "way 1_1", "way 2_1", "way 3", "way 2", "way 1", "way 00", "way 3_1", "way 30",
                                 "way 31", "way Exit", "way Exit 0", "way Exit 1", "way 116", "way 118"})
            way(name, road, {static_cast<float>(road->children().size()), 0, 0});
        // The same spacing one level up at y 4, with "way 16" at x 1 and "way 18" at x 3.
        engine::Object* wing = make("wing_up");
        for (const char* name : {"way w0", "way 16", "way w1", "way 18", "way w2"})
            way(name, wing, {static_cast<float>(wing->children().size()), 4, 0});

        // The rooms must stand before the X-ray door and bar are added, as both are hung on room19
        // by path.
        engine::Object* rooms = make("rooms");
        build_room(rooms, "room16", 16, 0);
        build_room(rooms, "room18", 18, 3);
        build_room(rooms, "room7", 7, 6);
        build_room(rooms, "room19", 19, 9);
        build_room(rooms, "room11", 11, 12);
        engine::Object* door = make("door", world->find("rooms/room19/upgrade1"));
        auto* clips = door->add_component<engine::Animation>();
        for (const char* clip : {"Xray_Door_Open", "Xray_Door_Close"}) {
            // Only the name is set: the tests ask which clip was started, not what it moves.
            engine::Clip c;
            c.name = clip;
            clips->add_clip(c);
        }
        engine::Object* bar = make("Xray_Bar", world->find("rooms/room19"));
        sprite(make("fill", bar), "xray_fill");
        bar->set_active(false);
        // The visit gets the bar through this reference, so the room must be given it before a
        // patient's stay begins.
        room_fake("room19")->Xray_Bar = bar->ref();

        (make("UI Root"))->add_component<FakeScreen>();
        // One object carries both the play-state record and the nurse, so finding "Player" leads
        // to either.
        engine::Object* player = make("Player");
        (player)->add_component<FakePlayState>();
        (player)->add_component<FakeNurse>();
        (make("WaypointsHolder"))->add_component<FakeRouteBuilder>();
        (make("sofa30"))->add_component<FakeSofa>()->counter_number = 30;
        (make("sofa31"))->add_component<FakeSofa>()->counter_number = 31;
        (make("player_cart_panel"))->add_component<FakeCartPanel>();
        (make("Engine"))->add_component<FakeAchievements>();

        engine::Object* managers = make("customer_manager");
        cm = managers->add_component<Hospital_customer_manager>();
        // Counter numbers begin at 1 and the list at 0, so "food2" for counter 2 is entry 1.
        for (int n = 1; n <= 10; ++n) cm->total_food_sprite.push_back("food" + std::to_string(n));

        // The patience bar: a face, a fill scaled in height and a coloured front.
        engine::Object* templates = make("templates");
        // Switched off before it has children, so that the template parts below never start by
        // themselves.
        templates->set_active(false);
        engine::Object* bar_template = make("bar", templates);
        sprite(bar_template);
        make("fill", bar_template);
        sprite(make("FrontBar", bar_template));

        engine::Object* patient = make("patient", templates);
        patient->set_tag("customer");
        patient->add_component<engine::BoxCollider2D>();
        auto* r = patient->add_component<Hospital_customer>();
        // Called while the world is prepared and not from a constructor, so a derived fixture's
        // own add_walker is the one that runs.
        add_walker(*patient);
        auto* h = patient->add_component<Hospital_wayHolder>();
        engine::Object* img = make("img", patient);
        sprite(img, "walk");
        sprite(make("eye", img), "eye");
        // The seated figure is an outer object to be placed on the seat with an inner one of the
        // same name that holds the body, which is why the tests use the path
        // "sitting_anim/sitting_anim/body".
        engine::Object* sitting = make("sitting_anim", patient, {0.3f, 0, 0});
        sprite(make("body", make("sitting_anim", sitting)), "seated");
        sitting->set_active(false);
        sprite(make("request_bg", patient), "bubble");
        sprite(make("request_item", patient));
        engine::Object* bed_figure = make("Bedchar", patient);
        sprite(bed_figure, "lying");
        bed_figure->set_active(false);
        // The record and the holder each keep a reference to the walking picture, so both must be
        // set.
        r->img_go = img->ref();
        // The same "7" that wheelchair_patient() gives as the disease; the two have to agree for
        // the patient to count as one for the wheelchair.
        r->wheel_chair = "7";
        h->img_go = img->ref();
        // The bar is also a template under the switched-off parent; what a patient shows is
        // reached through the holder's fillbar.
        h->CustomerBar = bar_template->ref();
        h->happy_smile = "happy";
        h->normal_smile = "normal";
        h->sad_smile = "sad";
        h->happy_bar = "green";
        h->normal_bar = "yellow";
        h->sad_bar = "red";
    }
};

}  // namespace game::testing

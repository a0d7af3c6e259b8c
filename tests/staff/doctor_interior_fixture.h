// A room interior of the second hospital built in code for the doctor's tests: the interior
// "room_interior/room_interior_11" with the doctor's walker, route builder, figures, bubbles and
// cart panel, the table and the three treatment spots, three medicine shelves, the fourteen
// doctor points, the hall room "rooms/room11", a customer manager with its digit and item
// pictures, and a patient with its request bubble.
//
// The room, the shelves, the spots and the patient's visit are built elsewhere; here they are
// stand-ins under the type names the doctor reaches them by, declaring only what he reads and
// writes. The stand-in spots and shelves queue the doctor as the real stations do.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation.h"
#include "engine/animator.h"
#include "engine/label.h"
#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "support/world_fixture.h"
#include "level/hospital2_customer.h"
#include "level/declared_field_access.h"
#include "level/hospital2_customer_manager.h"
#include "level/hospital2_medicine.h"
#include "level/hospital2_treatment.h"
#include "level/level_over.h"
#include "shell/sound_handler.h"
#include "staff/doctor_routes.h"
#include "staff/hospital2_doctor.h"
#include "staff/hospital2_doctor_cart.h"
#include "staff/hospital2_doctor_cart_press.h"
#include "staff/hospital2_doctorway_point_holder.h"
#include "staff/hospital2_doctorway_point_mover.h"
#include "visits/way_point.h"

namespace game::testing {

// A neighbour of the doctor under a type name of its own ("Hospital2_rooms",
// "Hospital2_medicine", "Hospital2_wayHolder", "Hospital2_treatment").
class DoctorNeighbour : public engine::Component {
public:
    // A shelf.
    int health = 0;
    // Medicine names have the form "Food" plus the shelf number, such as "Food12"; patient_asks()
    // and carry() cut the number out from the fifth character on.
    std::string food_name;
    // A room.
    bool isroom_empty = true;
    // Refers to the patient object that occupies the room; build_room_and_patient() sets it
    // together with isroom_empty = false.
    engine::ObjectRef room_customer;
    // A patient's visit.
    int total_money_given = 0;
    // Counts the calls to remove_food_item_gen_next(), so a test can see how often the visit was
    // told to move on to its next request.
    int next_request_calls = 0;
    // A shelf or a spot: what a tap queues.
    std::string station_number;  // queue entry: the shelf's number, or the spot's id
    int place = 0;               // 40 for a shelf, the spot's id for a spot
    // The way to the doctor and his route builder. While it is unset, a tap on this station does
    // nothing.
    engine::CompRef<Hospital2_DoctorwayPointHolder> holder;

    DoctorNeighbour() : m_type(&type_named("DoctorNeighbour")) {}
    explicit DoctorNeighbour(const std::string& type_name) : m_type(&type_named(type_name)) {}
    // The type comes from the instance and not from the C++ class, which lets this one class be
    // found by name as a room, a shelf, a spot or a visit.
    const engine::ComponentType& type() const override { return *m_type; }

    // These strings are the names by which other code looks up the members, so they have to match
    // exactly. The queue data, the holder and the call counter are left undeclared because only
    // the tests and on_tap() use them.
    static void declare(engine::TypeBuilder<DoctorNeighbour>& t) {
        t.field("health", &DoctorNeighbour::health)
            .field("food_name", &DoctorNeighbour::food_name)
            .field("isroom_empty", &DoctorNeighbour::isroom_empty)
            .field("room_customer", &DoctorNeighbour::room_customer)
            .field("total_money_given", &DoctorNeighbour::total_money_given)
            .method("remove_food_item_gen_next", &DoctorNeighbour::remove_food_item_gen_next);
    }
    void remove_food_item_gen_next() { ++next_request_calls; }

    // The station's tap: queues the doctor (once), shows its badge and sends him off.
    void on_tap() override {
        Hospital2_DoctorwayPointHolder* h = holder.get();
        Hospital2_doctor* d = h ? h->doctor.get() : nullptr;
        if (!d) return;
        const std::string name = object().name();
        // The object's name is the key against double queuing. A second tap while the entry is
        // still listed returns here, before the badge changes or a new walk is asked for.
        for (const std::string& queued : d->Food_counter_name_list)
            if (queued == name) return;
        // The three lists are parallel: one index describes one stop by its number, its object
        // name and its place. They have to grow together, or later stops would be read with the
        // wrong place.
        d->Food_counter_filling_list.push_back(station_number);
        d->Food_counter_name_list.push_back(name);
        d->destination_pos_list.push_back(place);
        if (engine::Object* badge = object().find_child("order_img")) {
            badge->set_active(true);
            // The digit is the queue length after the push, so the first station tapped shows "1"
            // and the second "2" while the first is still queued.
            badge->find_child("orderNumber")
                ->get_component<engine::Sprite>()
                ->set_picture(std::to_string(d->Food_counter_filling_list.size()));
        }
        // This comes last so that the route builder already finds the new stop in all three lists.
        h->click_on_item();
    }

    // The cast holds because the component added is the DoctorNeighbour created in the same
    // expression.
    static DoctorNeighbour* add_to(engine::Object& o, const std::string& type_name) {
        return static_cast<DoctorNeighbour*>(o.add_component(std::make_unique<DoctorNeighbour>(type_name)));
    }

private:
    static const engine::ComponentType& type_named(const std::string& name) {
        // One type object per name is kept for the whole program, so the m_type pointers stay
        // valid across worlds. The unique_ptr keeps each address fixed as the map grows.
        static std::map<std::string, std::unique_ptr<engine::ComponentType>> types;
        auto& slot = types[name];
        if (!slot) {
            slot = std::make_unique<engine::ComponentType>(engine::build_component_type<DoctorNeighbour>(name.c_str()));
            // The name is captured by value because the function outlives this call; a component
            // created through the type thus reports the same type name.
            slot->create = [name] { return std::unique_ptr<engine::Component>(new DoctorNeighbour(name)); };
        }
        return *slot;
    }
    const engine::ComponentType* m_type;
};

class DoctorInterior : public WorldFixture {
protected:
    static constexpr double DT = 1.0 / 60;
    static constexpr int ROOM = 11;
    static constexpr int STOCK = 4;
    // Both the doctor and his doctor_sitting_pos marker are placed here, so he starts exactly on
    // his seat.
    inline static const engine::Vec3 SEAT{-1, 4.5f, 0};
    // Where the doctor points stand: point 1 lies straight above point 2.
    inline static const std::map<int, engine::Vec3> POINTS = {
        {1, {0, 4, 0}},   {2, {0, 3, 0}},   {3, {1, 2, 0}},    {4, {1, 0, 0}},   {8, {-1, -1, 0}},
        {9, {-2, -2, 0}}, {10, {-3, -3, 0}}, {19, {3, -1, 0}}, {20, {4, -3, 0}}, {29, {5, -1, 0}},
        {30, {6, -2, 0}}, {39, {2, 2, 0}},  {40, {3, 3, 0}},   {50, {0, 0, 0}},
    };

    // These pointers are set by the build functions and own nothing. fresh_world() builds a new
    // interior, so a pointer copied by a test before that call must not be used after it.
    engine::Object* interior = nullptr;
    engine::Object* inside = nullptr;
    engine::Object* body = nullptr;  // the doctor object
    Hospital2_doctor* doctor = nullptr;
    Hospital2_DoctorwayPointMover* walker = nullptr;
    Hospital2_DoctorwayPointHolder* holder = nullptr;
    Hospital2_Doctor_cart* cart = nullptr;
    Hospital2_customer_manager* manager = nullptr;
    DoctorNeighbour* room = nullptr;
    engine::Object* patient = nullptr;
    Hospital2_customer* record = nullptr;
    DoctorNeighbour* visit = nullptr;

    // Whether the interior is closed when the level starts (its parts then start at its first
    // opening).
    bool start_closed = false;
    // Whether the spots and shelves are the game's own stations rather than stand-ins.
    bool real_stations = false;

    // Each world (a test's, or a table row's from fresh_world()) has the whole interior, started.
    void prepare_world() override {
        WorldFixture::prepare_world();
        // The sound flags and LevelOver::flag are static and outlive a world, so they are cleared
        // here to keep one test or table row from affecting the next.
        reset_sounds();
        LevelOver::flag = nullptr;
        // Level 1 matches the shelf group that build_interior() leaves active, "upgrade_1".
        world->prefs().set_int("Hospital2room11_medicine_upgrade", 1);
        world->prefs().set_string("language_select", "english");
        build_manager();
        build_points();
        build_interior();
        build_room_and_patient();
        // Closing has to happen before the first step, because that step starts the components of
        // active objects. All objects are built by then, so a start that looks up another part can
        // find it.
        if (start_closed) close_interior();
        world->step(DT);  // starts
    }

    static void reset_sounds() {
        SoundHandler::is_item_pick = false;
        SoundHandler::is_item_serve = false;
        SoundHandler::is_error = false;
        SoundHandler::ishand_full = false;
        SoundHandler::is_Remove_item = false;
    }

    // --- what the tests do and read ---

    void open_interior() { inside->set_active(true); }
    void close_interior() { inside->set_active(false); }
    void tap(const std::string& path_under_inside) { inside->find_child(path_under_inside)->get_component("Hospital2_treatment")->on_tap(); }
    void tap_shelf(const std::string& number) {
        inside->find_child("upgrade_1/" + number)->get_component("Hospital2_medicine")->on_tap();
    }
    // Frames until he stops walking (at most `limit` seconds).
    void walk_until_still(double limit = 10) {
        // The flag is read before each frame, so the call returns at once if he is not walking.
        // Reaching the limit raises no failure; a test that needs him to arrive has to check that
        // itself.
        for (double t = 0; t < limit && walker->isStartMoving; t += DT) world->step(DT);
    }
    void run(double seconds) {
        // The half frame absorbs rounding in the summed time: run(0.5) makes 30 steps, where a
        // bare t < seconds could make 31.
        for (double t = 0; t + DT / 2 < seconds; t += DT) world->step(DT);
    }
    std::vector<std::string> route_names() const {
        std::vector<std::string> out;
        // A point whose object is gone is listed as "(missing)", so a route comparison fails with
        // a readable name instead of following a null pointer.
        for (const auto& p : holder->waypoints) out.push_back(p.object() ? p.object()->name() : "(missing)");
        return out;
    }
    engine::Object* station(const std::string& path) const { return inside->find_child(path); }
    bool badge_shown(const std::string& station_path) const { return station(station_path)->find_child("order_img")->active_self(); }
    std::string badge_digit(const std::string& station_path) const {
        return station(station_path)->find_child("order_img/orderNumber")->get_component<engine::Sprite>()->picture();
    }
    DoctorNeighbour* shelf(const std::string& number) const {
        return static_cast<DoctorNeighbour*>(station("upgrade_1/" + number)->get_component("Hospital2_medicine"));
    }
    int shelf_health(const std::string& number) const {
        const auto v = DeclaredFieldAccess::get(*station("upgrade_1/" + number), "Hospital2_medicine", "health");
        // The value -1 stands for a missing or non-integer field, which keeps it apart from an
        // empty shelf's 0.
        return v && v->is_number_integer() ? v->get<int>() : -1;
    }
    std::string stock_digit(const std::string& number) const {
        // This is the digit drawn on the shelf, read apart from the health field so that a test
        // can check that the two agree.
        return station("upgrade_1/" + number + "/available_item/amount")->get_component<engine::Sprite>()->picture();
    }
    std::string slot_picture(int slot) const {
        return inside->find_child("Doctor_cart_panel/cart_item" + std::to_string(slot))->get_component<engine::Sprite>()->picture();
    }
    bool shown(const std::string& path_under_inside) const { return inside->find_child(path_under_inside)->active_self(); }
    std::string walk_clip() const { return doctor->walk->get_component<engine::Animator>()->current_state(); }
    // A number that is not in POINTS throws here instead of giving a made-up position.
    engine::Vec3 point(int n) const { return POINTS.at(n); }

    // The patient sits at `place` and asks for `item` (its bubble showing `bubble`).
    void patient_asks(int place, const std::string& item, const std::string& bubble) {
        record->current_pos = place;
        record->requesting_item = true;
        record->food_req_list = {item};
        // The number follows the four letters of "Food": "Food12" gives 12. Another prefix length
        // would cut the number wrongly or make stoi throw.
        record->food_counter_list = {std::stoi(item.substr(4))};
        patient->find_child("2D/resuest2D_bar/request_bg/request_item")->get_component<engine::Sprite>()->set_picture(bubble);
    }
    // Puts medicines in his cart as his pick-ups would.
    void carry(const std::vector<std::string>& items) {
        for (const std::string& item : items) {
            const int number = std::stoi(item.substr(4));
            const auto& numbers = manager->total_food_items;
            doctor->cart_items.push_back(item);
            // The index is the position in total_food_items, not the number itself: "Food12" gives
            // 1 in {11, 12, 13, 111}. A number that is not listed would give 4, one past the end,
            // so carry only listed medicines.
            doctor->item_index_no.push_back(static_cast<int>(std::find(numbers.begin(), numbers.end(), number) - numbers.begin()));
            ++doctor->Doctor_cart_health;
        }
        // The cart pictures are refreshed once, after the names, the indexes and the count all
        // describe the same load.
        cart->reset_items_slider();
    }

private:
    engine::Object* child(engine::Object* parent, const std::string& name, engine::Vec3 pos = {}) {
        engine::Object* o = world->create_object(name, parent);
        o->set_position(pos);
        return o;
    }
    static engine::Sprite* sprite(engine::Object* o, const std::string& picture = "", int order = 0) {
        auto* s = o->add_component<engine::Sprite>();
        s->set_picture(picture);
        s->set_sorting_order(order);
        return s;
    }
    static void add_highlight(engine::Object* o) {
        // The clip has a name and loops but moves nothing; it is there so that a highlight can be
        // played by name and its state read.
        auto* a = o->add_component<engine::Animation>();
        engine::Clip c;
        c.name = "highlight";
        c.loop = true;
        a->add_clip(c);
    }
    void add_badge(engine::Object* station) {
        engine::Object* badge = child(station, "order_img");
        sprite(child(badge, "orderNumber"), "0");
        // The badge starts hidden, as nothing is queued yet; on_tap() shows it and replaces the
        // "0".
        badge->set_active(false);
    }
    static void add_states(engine::Object* o, std::initializer_list<const char*> names) {
        auto* a = o->add_component<engine::Animator>();
        for (const char* n : names) {
            engine::AnimatorState s;
            s.clip.name = n;
            a->add_state(s);
        }
    }

    void build_manager() {
        engine::Object* o = world->create_object("customer_manager");
        manager = o->add_component<Hospital2_customer_manager>();
        manager->set_enabled(false);  // no spawning here
        // The position equals the number shown, so counting[4] is the picture "4"; the list covers
        // 0 to 20.
        for (int i = 0; i <= 20; ++i) manager->counting.push_back(std::to_string(i));
        // This list and the next are parallel: medicine 12 is at index 1 in both, which leads to
        // the picture "pill 12". Add to both or neither.
        manager->total_food_items = {11, 12, 13, 111};
        manager->total_food_sprite = {"pill 11", "pill 12", "pill 13", "test 111"};
    }

    void build_points() {
        engine::Object* group = world->create_object("doctor_waypoints");
        for (const auto& [n, pos] : POINTS) {
            // The name comes from DoctorRoutes, so the points carry the names the route code uses
            // even if the naming scheme changes.
            auto* p = child(group, DoctorRoutes::point_name(n), pos)->add_component<wayPoint>();
            // The string tells which layer function a point asks for: points 1 to 3 the table's,
            // 29 and 30 the bed's, and the rest the middle one.
            if (n == 1 || n == 2 || n == 3) p->callFunction = "layer_for_table";
            else if (n == 29 || n == 30) p->callFunction = "layer_for_bed";
            else p->callFunction = "layer_for_middle";
        }
    }

    void build_interior() {
        interior = child(child(nullptr, "room_interior"), "room_interior_" + std::to_string(ROOM));
        // The holder lies beside "room_inside" and not under it, and the walker sits on the
        // interior itself. Closing the inside therefore leaves both of these active while the
        // doctor's own object is switched off.
        engine::Object* holder_obj = child(interior, "Doctor_WaypointHolder");
        inside = child(interior, "room_inside");

        body = child(inside, "doctor", SEAT);
        engine::Object* walk = child(body, "walk");
        sprite(walk, "doctor walk", 5);
        // The first state is the one an animator restarts when shown again: the front idle.
        add_states(walk, {"Doctor_Front_Idle", "Doctor_Front", "Doctor_Back", "Doctor_Side", "Doctor_Back_Activity"});
        walk->set_active(false);
        engine::Object* side = child(body, "Side_idle");
        sprite(side, "side", 5);
        // The eye and glass have higher sorting orders than the body's 5, so they are drawn over
        // it.
        sprite(child(side, "eye"), "eye", 6);
        sprite(child(side, "glass"), "glass", 7);
        side->set_active(false);
        engine::Object* back = child(body, "Back_idle");
        sprite(back, "back", 5);
        back->set_active(false);
        // This is the one figure left active; walk, side and back are switched off, so he begins
        // seated.
        engine::Object* seated = child(body, "Dr_sitting");
        sprite(seated, "seated", 5);
        engine::Object* bubbles = child(body, "hand_full_anim");
        for (const char* name : {"anim_1", "anim_2"}) {
            engine::Object* b = child(bubbles, name);
            // The placeholder differs from a real message, so a test can tell whether the bubble's
            // text was replaced before it was shown.
            b->add_component<engine::TextMesh>()->set_text("scene text");
            add_states(b, {"move_up", "move_up2"});
            b->set_active(false);
        }
        doctor = body->add_component<Hospital2_doctor>();
        doctor->walk = walk->ref();
        doctor->side_idle = side->ref();
        doctor->back_idle = back->ref();
        doctor->sitting = seated->ref();
        doctor->hand_full_anim = bubbles->ref();
        doctor->sitting_pos = child(inside, "doctor_sitting_pos", SEAT)->ref();

        engine::Object* panel = child(inside, "Doctor_cart_panel");
        for (int i : {1, 2}) {
            engine::Object* slot = child(panel, "cart_item" + std::to_string(i));
            sprite(slot);
            sprite(child(slot, "base" + std::to_string(i)));
            sprite(child(slot, "Cross"));
        }
        cart = panel->add_component<Hospital2_Doctor_cart>();
        cart->doctor_cart_panel = panel->ref();
        cart->dr_obj = engine::CompRef<Hospital2_doctor>(doctor);
        for (const char* name : {"cart_item1", "cart_item2"})
            panel->find_child(name)->add_component<Hospital2_Doctor_cart_press>()->rs_slid =
                engine::CompRef<Hospital2_Doctor_cart>(cart);

        // Holder and walker refer to each other, so both have to exist before either link is set.
        holder = holder_obj->add_component<Hospital2_DoctorwayPointHolder>();
        walker = interior->add_component<Hospital2_DoctorwayPointMover>();
        holder->doctor = engine::CompRef<Hospital2_doctor>(doctor);
        holder->room_inside = inside->ref();
        holder->way_mover = engine::CompRef<Hospital2_DoctorwayPointMover>(walker);
        walker->waypointsHolder = engine::CompRef<Hospital2_DoctorwayPointHolder>(holder);
        walker->Doctor = body->ref();
        walker->dr_walk = engine::CompRef<engine::Sprite>(walk->get_component<engine::Sprite>());

        for (const char* id : {"1", "10", "20", "30"}) {
            engine::Object* spot = child(inside, id);
            add_highlight(spot);
            add_badge(spot);
            if (real_stations) {
                // The table is no station of the game's.
                if (std::string(id) == "1") continue;
                auto* t = spot->add_component<Hospital2_treatment>();
                t->Treatment_counter_ID = std::stoi(id);
                t->player_obj = body->ref();
                t->wphold = holder_obj->ref();
                continue;
            }
            // For a spot the queue entry and the place are the same number, "20" and 20, unlike a
            // shelf, whose place is shared.
            auto* tap_side = DoctorNeighbour::add_to(*spot, "Hospital2_treatment");
            tap_side->station_number = id;
            tap_side->place = std::stoi(id);
            tap_side->holder = engine::CompRef<Hospital2_DoctorwayPointHolder>(holder);
        }
        for (int level : {1, 2}) {
            engine::Object* group = child(inside, "upgrade_" + std::to_string(level));
            // Both upgrade groups hold shelves with the same numbers, so a shelf has to be looked
            // up through its group's path.
            for (int number : {11, 12, 13}) {
                engine::Object* s = child(group, std::to_string(number));
                add_highlight(child(s, "item"));
                sprite(child(child(s, "available_item"), "amount"), std::to_string(STOCK));
                add_badge(s);
                if (real_stations) {
                    auto* m = s->add_component<Hospital2_medicine>();
                    m->food_name = "Food" + std::to_string(number);
                    m->player_obj = body->ref();
                    m->wphold = holder_obj->ref();
                    continue;
                }
                auto* shelf_side = DoctorNeighbour::add_to(*s, "Hospital2_medicine");
                shelf_side->health = STOCK;
                shelf_side->food_name = "Food" + std::to_string(number);
                shelf_side->station_number = std::to_string(number);
                // The shelves share one place, so the place alone does not say which medicine is
                // meant; the queued station_number does.
                shelf_side->place = DoctorPlace::SHELVES;
                shelf_side->holder = engine::CompRef<Hospital2_DoctorwayPointHolder>(holder);
            }
            // Only the first group is active, in step with the upgrade level stored in
            // prepare_world().
            group->set_active(level == 1);
        }
    }

    void build_room_and_patient() {
        engine::Object* hall_room = child(child(nullptr, "rooms"), "room" + std::to_string(ROOM));
        room = DoctorNeighbour::add_to(*hall_room, "Hospital2_rooms");
        patient = world->create_object("cust1");
        record = patient->add_component<Hospital2_customer>();
        visit = DoctorNeighbour::add_to(*patient, "Hospital2_wayHolder");
        engine::Object* bubble = patient;
        // Each pass goes one level deeper, so the loop ends on "request_item", the object whose
        // picture patient_asks() sets through the same path.
        for (const char* part : {"2D", "resuest2D_bar", "request_bg", "request_item"}) bubble = child(bubble, part);
        sprite(bubble);
        // The room is marked as occupied and linked to the patient, so the doctor can get from the
        // hall room to the customer. No request is open until patient_asks() is called.
        room->isroom_empty = false;
        room->room_customer = patient->ref();
        record->current_pos = 3;  // at the interior desk
    }
};

}  // namespace game::testing

// NurseWalker<Self, Holder>: what the nurse walkers of both hospitals share (Hospital2_wayPointMover,
// Hospital_wayPointMover, each on "Player"). It walks the route builder's `waypoints` with the
// walking core while the walker's class-wide `isStartMoving` is raised, asks the builder for the
// next task at a route's end, reads the stop number of the point she has reached, and carries
// the lift ride's parts that the hospitals do alike: cabin points put into the route being
// walked, the doors opened, the nurse hidden in the cabin and held there for a moment.
//
// Her route indices, target and walking flag are class-wide (one nurse per scene, one set per
// hospital): the route builder starts her through them. Self gives the core's hooks,
// `front_task_number()` (the queue's front stop number, "" for none), `set_player_t_f()`,
// `ps_obj`, `customer_manager`, its stops and its own lift and layer call-backs (listed in
// declare_nurse_walker); Holder is its route builder with `waypoints`, `player_move_up_down`,
// `remove_food_item()` and `click_on_item()`.
#pragma once

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"
#include "engine/routine.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "visits/waypoint_walker.h"

namespace game {

template <class Self, class Holder>
class NurseWalker : public WaypointWalker<Self> {
public:
    static constexpr int SPRITE_PARTS = 9;
    // Held in a lift cabin this long of game time.
    static constexpr engine::Seconds LIFT_HOLD = 0.3;
    static constexpr engine::Seconds LUGGAGE_PICK_WAIT = 0.6;
    static constexpr int LUGGAGE_PRICE = 2;
    // Inside the right lift: the cart, and each sprite part.
    static constexpr int RIGHT_LIFT_CART_ORDER = -7500, RIGHT_LIFT_PART_ORDER = -7555;

    // One nurse per scene: the route builder starts her through these.
    static inline int currentWaypoint = 0;
    static inline int previousWaypoint = 0;
    static inline engine::Vec3 targetPosition{};
    static inline bool isStartMoving = false;

    engine::CompRef<Holder> waypointsHolder;
    std::vector<engine::ObjectRef> p_img_plus_child;  // sprite parts that follow her layer
    engine::ObjectRef Player;                         // her own object
    std::vector<int> get_counter_details;             // the last service-data answer

    // The fields and operations both nurse walkers have, for their tables; each adds its own.
    static void declare_nurse_walker(engine::TypeBuilder<Self>& t) {
        using M = Self;
        WaypointWalker<Self>::declare_walker_settings(t);
        t.field("waypointsHolder", &M::waypointsHolder)
            .field("direction", &M::direction)
            .field("delayTillTime", &M::delayTillTime)
            .field("loopNumber", &M::loopNumber)
            .field("inMove", &M::inMove)
            .field("suspended", &M::suspended)
            .field("initialMovementSpeed", &M::initialMovementSpeed)
            .field("callExitFunction", &M::callExitFunction)
            .field("ps_obj", &M::ps_obj)
            .field("customer_manager", &M::customer_manager)
            .field("Player", &M::Player)
            .field("rotat", &M::rotat)
            .field("p_img_plus_child", &M::p_img_plus_child)
            .field("get_counter_details", &M::get_counter_details);
        t.method("remove_item", &M::remove_item)
            .method("ChangeWaypointMoverSpeed", &M::ChangeWaypointMoverSpeed)
            .method("add_item_in_cart", &M::add_item_in_cart)
            .method("room_req_check", &M::room_req_check)
            .method("reached_dustbin", &M::reached_dustbin)
            .method("sofa1_request_fn", &M::sofa1_request_fn)
            .method("sofa2_request_fn", &M::sofa2_request_fn)
            .method("get_wheelchair", &M::get_wheelchair)
            .method("waypoint_2_1_fn", &M::waypoint_2_1_fn)
            .method("waypoint_1_1_fn", &M::waypoint_1_1_fn)
            .method("waypoint_0_fn", &M::waypoint_0_fn)
            .method("waypoint_1_bbb_fn", &M::waypoint_1_bbb_fn)
            .method("waypoint_1_aaa_fn", &M::waypoint_1_aaa_fn)
            .method("waypoint_1_ddd_fn", &M::waypoint_1_ddd_fn)
            .method("waypoint_1_ccc_fn", &M::waypoint_1_ccc_fn)
            .method("waypoint_2_2_fn", &M::waypoint_2_2_fn)
            .method("waypoint_1_2_fn", &M::waypoint_1_2_fn)
            .method("set_player_t_f", &M::set_player_t_f)
            .method("set_player_t_f_2", &M::set_player_t_f_2)
            .method("Player_Layer_Change", &M::Player_Layer_Change);
        t.routine("wait_for_picking_lagguage", &M::wait_for_picking_lagguage)
            .routine("delay_for_true", &M::delay_for_true);
    }

    Route* walk_route() {
        Holder* h = holder();
        return h ? &h->waypoints : nullptr;
    }

    void update() override {
        if (!Self::isStartMoving) return;
        this->walk_step();
    }

    // The route's end on her play-state record: the standing pose that her facing names (none
    // for any other facing), then the next task.
    template <class PlayState>
    void end_route(PlayState* ps) {
        if (ps) {
            const std::string& f = ps->facing_set;
            if (f == "left") ps->idle_stand_left_anim();
            else if (f == "front") ps->idle_stand_front_anim();
            else if (f == "right") ps->idle_stand_right_anim();
            else if (f == "back") ps->idle_stand_back_anim();
        }
        remove_item();
    }

    // The route's end: pop the task and build the next route.
    void remove_item() {
        Holder* h = holder();
        if (!h) return;
        h->remove_food_item();
        h->click_on_item();
    }
    void ChangeWaypointMoverSpeed(float newSpeed) {
        this->movementSpeed = newSpeed;
        this->initialMovementSpeed = newSpeed;
    }

    // The stop number of the point she has just reached ("waypoint 12" gives 12); -1 when it
    // carries none.
    int arrived_stop_number() {
        const wayPoint* p = this->route_point(Self::currentWaypoint);
        if (!p) return -1;
        std::string_view text(p->object().name());
        if (text.size() <= STOP_NUMBER_AT) return -1;
        text.remove_prefix(STOP_NUMBER_AT);
        while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
        int n = 0;
        const char* last = text.data() + text.size();
        const auto [end, ec] = std::from_chars(text.data(), last, n);
        return text.empty() || ec != std::errc{} || end != last ? -1 : n;
    }

    engine::Routine wait_for_picking_lagguage() {
        co_await engine::wait(LUGGAGE_PICK_WAIT);
        this->suspended = false;
    }
    engine::Routine delay_for_true() {
        co_await engine::wait(LIFT_HOLD);
        this->suspended = false;
        show_nurse(true);
    }

    // Lift call-backs that both hospitals run alike.
    void waypoint_2_1_fn() {
        if (!crossing() || route_holds("waypoint 1_bbb") || next_point_name() != "waypoint 1_1") return;
        insert_after_current({"waypoint 1_bbb", "waypoint 1_aaa"});
        open_doors("left_up1", "lp_l_side", "lp_r_side");
    }
    void waypoint_1_bbb_fn() {
        if (crossing() && next_point_name() != "waypoint 1_aaa") {
            open_doors("left_up1", "lp_l_side", "lp_r_side");
            hold();
            return;
        }
        self().set_player_t_f();
    }
    void waypoint_1_2_fn() {
        const std::string front = self().front_task_number();
        if (!crossing() || front.empty() || front == "7" || route_holds("waypoint 1_ccc") ||
            next_point_name() != "waypoint 2_2")
            return;
        insert_after_current({"waypoint 1_ccc", "waypoint 1_ddd"});
        open_doors("right_down", "r_r_side", "r_l_side");
        set_cart_and_part_orders(RIGHT_LIFT_CART_ORDER, RIGHT_LIFT_PART_ORDER);
    }
    void waypoint_1_ccc_fn() {
        const std::string next = next_point_name();
        if (next == "waypoint 1_ddd") {
            show_nurse(false);
        } else if (next == "waypoint 1_2") {
            open_doors("right_down", "r_r_side", "r_l_side");
            hold();
        }
    }
    void waypoint_1_ddd_fn() {
        if (crossing() && next_point_name() != "waypoint 1_ccc") {
            open_doors("right_up2", "rp_l_side", "rp_r_side");
            hold();
            return;
        }
        set_player_t_f_2();
    }
    void set_player_t_f_2() {
        if (next_point_name() == "waypoint 1_ccc") show_nurse(false);
    }

protected:
    static constexpr const char* NURSE_PICTURE = "p_img";
    static constexpr const char* NURSE_CART = "p_img/cart";
    static constexpr std::size_t STOP_NUMBER_AT = 8;  // the text after "waypoint" in a stop's name

    Self& self() { return static_cast<Self&>(*this); }

    Holder* holder() {
        if (Holder* h = waypointsHolder.get()) return h;
        if (engine::Object* o = this->world().find("WaypointsHolder"))
            waypointsHolder = engine::CompRef<Holder>(o->template get_component<Holder>());
        return waypointsHolder.get();
    }
    // The scene starts: class-wide state from an earlier scene must not carry over.
    void start_walking() {
        Self::isStartMoving = false;
        Self::currentWaypoint = 0;
        Self::previousWaypoint = 0;
        this->init_walk();
    }
    // The route crosses holder groups: the lift call-backs act only then.
    bool crossing() {
        Holder* h = holder();
        return h && h->player_move_up_down;
    }
    // The name of the point after the one just reached; "" when it is the last.
    std::string next_point_name() {
        const wayPoint* p = this->route_point(Self::currentWaypoint + 1);
        return p ? p->object().name() : std::string();
    }
    bool route_holds(const char* point_name) {
        const Route* r = walk_route();
        return r && std::any_of(r->begin(), r->end(), [point_name](const engine::CompRef<wayPoint>& p) {
                   return p.object() && p.object()->name() == point_name;
               });
    }
    void insert_after_current(std::initializer_list<const char*> names) {
        Route* r = walk_route();
        if (!r) return;
        auto at = static_cast<std::ptrdiff_t>(std::min<std::size_t>(static_cast<std::size_t>(Self::currentWaypoint + 1), r->size()));
        for (const char* name : names) r->insert(r->begin() + at++, wayPoint::named(this->world(), name));
    }
    // Opens both parts of a lift door, in this order.
    void open_doors(const char* door_object, const char* first_part, const char* second_part) {
        engine::Object* door = this->world().find(door_object);
        if (!door) return;
        for (const char* part : {first_part, second_part})
            if (engine::Object* o = door->find_child(part)) o->send_message("open_door");
    }
    void show_nurse(bool shown) {
        if (engine::Object* picture = this->object().find_child(NURSE_PICTURE)) picture->set_active(shown);
    }
    // Hidden and held in the cabin until `delay_for_true` lets her out.
    void hold() {
        show_nurse(false);
        this->suspended = true;
        this->start_routine("delay_for_true");
    }
    void set_cart_and_part_orders(int cart_order, int part_order) {
        if (auto* s = sprite_of(this->object().find_child(NURSE_CART))) s->set_sorting_order(cart_order);
        for (const engine::ObjectRef& part : p_img_plus_child)
            if (auto* s = sprite_of(part.get())) s->set_sorting_order(part_order);
    }
    static engine::Sprite* sprite_of(engine::Object* o) { return o ? o->get_component<engine::Sprite>() : nullptr; }
};

}  // namespace game

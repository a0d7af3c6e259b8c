// PatientWalkerShared: the stages both hospitals' patient walkers (Hospital2_waymover and
// Hospital_waymover) stage alike, written once over the walker's class: the reception queue
// and its chairs, the pay queue and its slide, the X-ray door, and the removal of a patient
// with its companion. Each walker befriends this struct and gives it:
//   types     Holder, Record, Manager (its hospital's visit holder, record, customer manager,
//             named through PatientWalker);
//   constants UI_MANAGER_TYPE (the in-level screen's type), RECEPTIONIST_IDLE (the desk's
//             idle look), HOLDS_COLLISION_ON_CHAIR (a seated patient is also held by
//             `collisionPrevented`), PAY_SLOT_LAYER (the picture's layer on reaching a pay slot,
//             or nullptr), HEAD_WAITS_AT_CASH_DESK (the head of the pay queue starts its
//             cash-desk patience bar);
//   members   hide_request_bubble(), `ps_obj`; the rest (holder(), record(), manager(),
//             companion() (the holder's `customer_child`), is_companion(), name(), walk_route(),
//             set_collider(bool), play_receptionist(state), show_child(path, shown) and the
//             walker fields) come with PatientWalker, below.
// What differs between the hospitals (the desk arrival, the tap, the layers, the room stay and
// the sofa) stays in each walker.
//
// PatientWalker<Self, Holder, Record, Manager>, below, is the walking base of both walkers: the
// fields they share, their partners and the route-point call-backs that only hand over to
// PatientWalkerShared.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation.h"
#include "engine/animator.h"
#include "engine/collider.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "level/declared_field_access.h"
#include "level/patient_record.h"
#include "level/tutorial_flags.h"
#include "shell/sound_handler.h"
#include "visits/patient_routes.h"
#include "visits/reception_chairs.h"
#include "visits/route_end.h"
#include "visits/visit_lookups.h"
#include "visits/waypoint_walker.h"

namespace game {

namespace walker_parts {

inline bool contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

inline void erase_first(std::vector<std::string>& list, const std::string& value) {
    auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end()) list.erase(it);
}

inline engine::Sprite* sprite_of(engine::Object* o) { return o ? o->get_component<engine::Sprite>() : nullptr; }

inline void set_layer(engine::Object* o, const std::string& layer) {
    if (engine::Sprite* s = sprite_of(o)) s->set_sorting_layer(layer);
}

inline void set_order(engine::Object* o, int order) {
    if (engine::Sprite* s = sprite_of(o)) s->set_sorting_order(order);
}

// Every sprite of an object and its descendants.
inline void set_layer_of_tree(engine::Object* root, const std::string& layer) {
    if (!root) return;
    std::function<void(engine::Object&)> visit = [&](engine::Object& o) {
        for (engine::Sprite* s : o.get_components<engine::Sprite>()) s->set_sorting_layer(layer);
        for (const auto& child : o.children()) visit(*child);
    };
    visit(*root);
}

inline void set_box_collider(engine::Object& o, bool on) {
    if (auto* collider = o.get_component<engine::BoxCollider2D>()) collider->set_enabled(on);
}

inline void play_state(engine::Object* o, const char* state) {
    if (auto* animator = o ? o->get_component<engine::Animator>() : nullptr) animator->play(state);
}

inline void show_child(engine::Object& o, const char* path, bool shown) {
    if (engine::Object* child = o.find_child(path)) child->set_active(shown);
}

}  // namespace walker_parts

struct PatientWalkerShared {
    static constexpr const char* DESK_POINT = "way 0";
    static constexpr const char* CHAIR_POINT_PREFIX = "way R_";
    static constexpr const char* SITTING_SPOT_PREFIX = "decorations/carpet/Sitting_pos_";
    // Chairs from this number on face away from the player.
    static constexpr int FIRST_BACK_CHAIR = 4;
    // The receptionist's busy look ends this long after a tap that starts a room selection.
    static constexpr engine::Seconds RECEPTIONIST_BUSY_TIME = 6.0;
    // Pay-queue slide, units per second of game time.
    static constexpr float PAY_QUEUE_SPEED = 2.0f;
    static constexpr const char* RECEPTIONIST_OBJECT = "receptionist";
    static constexpr const char* CASH_RECEPTIONIST_OBJECT = "floor_Counters/Exit_reception/Exitreceptionist";
    static constexpr const char* RECEPTIONIST_BUSY = "receptionist_anim";
    static constexpr const char* RECEPTIONIST_WAIT_TEXT = "Reception_wait_text";
    static constexpr const char* CASH_DESK = "floor_Counters/Exit_reception";
    static constexpr const char* TUTORIAL_OBJECT = "tutorial";
    static constexpr const char* CASH_DESK_TUTORIAL_STEP = "tut_collectMoney";
    static constexpr const char* XRAY_DOOR_PREFIX = "rooms/room19/upgrade";
    static constexpr const char* XRAY_LEVEL_KEY = "Hospitalroom6_upgrade";
    static constexpr const char* XRAY_POINT = "way 19";
    static constexpr const char* PICTURE = "img";
    static constexpr const char* SITTING = "sitting_anim";
    static constexpr const char* BACK_SITTING = "back_sitting_anim";
    static constexpr const char* RECEPTION_FRONT_LAYER = "Recep_wall1";
    static constexpr const char* RECEPTION_BACK_LAYER = "Recep_wall2";
    static constexpr int BACK_CHAIR_ORDER = -3011;

    // The fields and the route-point operations both walkers have, for their tables.
    template <class W>
    static void declare_patient_walker(engine::TypeBuilder<W>& t) {
        W::declare_walker_settings(t);
        W::declare_walker_state(t);
        t.field("wayHolder", &W::wayHolder)
            .field("customer_StartMoving", &W::customer_StartMoving)
            .field("check_wait_on_enter", &W::check_wait_on_enter)
            .field("reset_check_wait_on_enter", &W::reset_check_wait_on_enter)
            .field("ps_obj", &W::ps_obj)
            .field("cust_manage_obj", &W::cust_manage_obj)
            .field("this_customer", &W::this_customer)
            .field("receptionist", &W::receptionist)
            .field("receptionistExit", &W::receptionistExit)
            .field("chair_no", &W::chair_no)
            .field("waitingtest", &W::waitingtest)
            .field("stop_next_bool", &W::stop_next_bool);
        t.method("add_wait_for_chiar", &W::add_wait_for_chiar)
            .method("Reception_Chair", &W::Reception_Chair)
            .method("waiting", &W::waiting)
            .method("type1", &W::type1)
            .method("type2", &W::type2)
            .method("type3", &W::type3)
            .method("type4", &W::type4)
            .method("layer_change", &W::layer_change)
            .method("layer_change_sitting", &W::layer_change_sitting)
            .method("way_Exit_fn", &W::way_Exit_fn)
            .method("cabin_to_outside", &W::cabin_to_outside)
            .method("way_19_fn", &W::way_19_fn)
            .method("Destroy_customer", &W::Destroy_customer)
            .method("destroy_outside", &W::destroy_outside);
        t.routine("rec_workingTime", &W::rec_workingTime).routine("maintain_queue", &W::maintain_queue);
    }

    // ---- partners ----

    // The holder named by the walker, else the one on its object.
    template <class W>
    static typename W::Holder* holder_of(const W& w) {
        if (auto* h = w.wayHolder.get()) return h;
        return w.object().template get_component<typename W::Holder>();
    }
    template <class W>
    static typename W::Record* record_of(const W& w) {
        if (auto* r = w.this_customer.get()) return r;
        return w.object().template get_component<typename W::Record>();
    }
    // The holder's `customer_child`: the companion, or its template until it is cloned.
    template <class W>
    static engine::Object* companion_of(const W& w) {
        const auto* h = holder_of(w);
        return h ? h->customer_child.get() : nullptr;
    }
    template <class W>
    static bool is_companion(const W& w) {
        const auto* h = holder_of(w);
        return h && !h->customer_parent.empty();
    }
    template <class W>
    static Route* route_of(const W& w) {
        auto* h = holder_of(w);
        return h ? h->waypoints.get() : nullptr;
    }

    // The start of walking, once the holder has built the first route: the partners found, the
    // tap box off (a patient is tappable only at the desk), a patient (not a companion) still
    // to join the reception queue, the route's first point targeted.
    template <class W>
    static void begin_walk(W& w) {
        engine::World& world = w.world();
        engine::Object& self = w.object();
        w.cust_manage_obj = visit_lookups::component_on<typename W::Manager>(world, visit_lookups::CUSTOMER_MANAGER_OBJECT);
        w.this_customer = engine::CompRef<typename W::Record>(self.template get_component<typename W::Record>());
        if (!w.wayHolder)
            w.wayHolder = engine::CompRef<typename W::Holder>(self.template get_component<typename W::Holder>());
        w.set_collider(false);
        if (!is_companion(w)) w.check_wait_on_enter = true;
        w.reset_check_wait_on_enter = false;
        w.init_walk();
        w.receptionist = visit_lookups::ref_of(world.find(RECEPTIONIST_OBJECT));
        w.receptionistExit = visit_lookups::ref_of(world.find(CASH_RECEPTIONIST_OBJECT));
    }

    // A pose of the walker's own patient record, by the route points' `type1` to `type4`.
    template <class W>
    static void pose(W& w, void (PatientRecord::*operation)()) {
        if (PatientRecord* r = w.record()) (r->*operation)();
    }

    // ---- the end of a route ----

    // Which stage follows, from the holder's and the record's flags as they stand now.
    template <class W>
    static RouteEnd route_end_of(W& w) {
        const auto* h = w.holder();
        const auto* r = w.record();
        const Route* route = w.walk_route();
        RouteEndFlags flags;
        flags.end_customer = h->end_customer;
        flags.move_to_reception = h->move_to_reception;
        flags.ends_at_desk = route && PatientRoutes::name_at(*route, static_cast<int>(route->size()) - 1) == DESK_POINT;
        flags.move_to_room = h->move_to_room;
        flags.exit_customer = h->exit_customer;
        flags.isready_to_exit = r && r->isready_to_exit;
        flags.move_tosofa = h->move_tosofa;
        return route_end_case(flags);
    }

    // ---- the reception queue ----

    // Heading for the desk on the first route: in the queue from now on. Otherwise a raised
    // release takes the patient (and its companion) off its chair back to the desk.
    template <class W>
    static void reception_bookkeeping(W& w) {
        // Most walking frames have neither flag raised: the manager is not looked up for them.
        if (!w.check_wait_on_enter && !w.reset_check_wait_on_enter) return;
        auto* cm = w.manager();
        if (!cm) return;
        if (w.check_wait_on_enter) {
            // A room's check may have put it in the queue already, from the chair it is walking
            // to; it has joined all the same, or its release from that chair would never be
            // taken up.
            if (std::abs(w.currentWaypoint) == w.route_size() - 1) {
                if (!walker_parts::contains(cm->customer_onreception, w.name()))
                    cm->customer_onreception.push_back(w.name());
                w.check_wait_on_enter = false;
            }
        } else if (w.reset_check_wait_on_enter && walker_parts::contains(cm->customer_onreception, w.name())) {
            release_from_chair(w);
        }
    }

    template <class W>
    static void release_from_chair(W& w) {
        auto* cm = w.manager();
        w.customer_StartMoving = true;
        w.suspended = false;
        w.collisionPrevented = false;
        w.reset_check_wait_on_enter = false;
        ReceptionChairs chairs = ReceptionChairs::of(*cm);
        chairs.free_chair_of(w.name());
        auto* r = w.record();
        if (r && !cm->customer_chair_disease.empty()) walker_parts::erase_first(cm->customer_chair_disease, r->cust_disease);
        if (r) r->Switch_Walk();
        if (engine::Object* child = w.companion()) {
            if (auto* cw = child->template get_component<W>()) {
                cw->suspended = false;
                cw->collisionPrevented = false;
            }
            if (auto* child_record = child->template get_component<typename W::Record>()) child_record->Switch_Walk();
            chairs.free_chair_of(child->name());
        }
    }

    // On the desk road: while another patient stands at the desk and a chair is free, the
    // patient turns off to that chair. The closing hospital's sign comes up once the last
    // patient on its way in has passed.
    template <class W>
    static void add_wait_for_chiar(W& w) {
        w.waitingtest = false;
        auto* cm = w.manager();
        if (!cm) return;
        if (!cm->on_recption.empty()) cm->on_recption_standing = true;
        ReceptionChairs chairs = ReceptionChairs::of(*cm);
        const bool someone_first = !cm->customer_onreception.empty() && cm->customer_onreception.front() != w.name();
        if (someone_first && cm->on_recption_standing && chairs.has_free() && !chairs.holds(w.name())) {
            const int k = *chairs.take_first_free(w.name());
            auto* r = w.record();
            if (!w.is_companion() && r) cm->customer_chair_disease.push_back(r->cust_disease);
            if (Route* route = w.walk_route()) insert_chair_point(w.world(), *route, w.currentWaypoint + 1, k);
            w.chair_no = k;
            w.set_collider(false);
            walker_parts::erase_first(cm->on_recption, w.name());
            if (cm->on_recption.empty()) cm->on_recption_standing = false;
            w.waitingtest = true;
        }
        walker_parts::erase_first(cm->cust_on_enter, w.name());
        if (cm->cust_on_enter.empty() && W::Manager::isTimeOut) {
            if (engine::Object* ui = w.world().find(visit_lookups::UI_ROOT_OBJECT)) {
                for (const char* sign : {"Close_Stand", "Hospital_Close_prompt"})
                    if (engine::Object* shown = DeclaredFieldAccess::get_ref(*ui, W::UI_MANAGER_TYPE, sign).get())
                        shown->set_active(true);
            }
        }
    }

    // The route point "way R_k" into a route at `index` (held to the route's length).
    static void insert_chair_point(engine::World& world, Route& route, int index, int chair) {
        const int at = std::clamp(index, 0, static_cast<int>(route.size()));
        route.insert(route.begin() + at, PatientRoutes::point(world, CHAIR_POINT_PREFIX + std::to_string(chair)));
    }

    // On a chair point: the patient holding that chair sits down on it, facing away on the
    // back chairs.
    template <class W>
    static void Reception_Chair(W& w) {
        auto* cm = w.manager();
        if (!cm || !ReceptionChairs::of(*cm).holds(w.name())) return;
        w.suspended = true;
        if constexpr (W::HOLDS_COLLISION_ON_CHAIR) w.collisionPrevented = true;
        w.hide_request_bubble();
        engine::Object& self = w.object();
        engine::Object* spot = w.world().find(SITTING_SPOT_PREFIX + std::to_string(w.chair_no));
        w.show_child(PICTURE, false);
        if (w.chair_no >= FIRST_BACK_CHAIR) {
            w.show_child(SITTING, false);
            engine::Object* back = self.find_child(BACK_SITTING);
            if (!back) return;
            if (spot) back->set_position(spot->position());
            back->set_active(true);
            walker_parts::set_layer(back, RECEPTION_BACK_LAYER);
            walker_parts::set_order(back, BACK_CHAIR_ORDER);
            return;
        }
        engine::Object* sitting = self.find_child(SITTING);
        if (!sitting) return;
        if (spot) sitting->set_position(spot->position());
        const float s = PatientRecord::CHARACTER_SCALE;
        self.set_local_scale({s, s, s});
        sitting->set_active(true);
        walker_parts::set_layer_of_tree(sitting->find_child(SITTING), RECEPTION_FRONT_LAYER);
    }

    template <class W>
    static void waiting(W& w) {
        w.waitingtest = false;
        if (engine::Object* child = w.companion())
            if (auto* cw = child->template get_component<W>()) cw->waitingtest = false;
    }

    // The tap found the patient's room busy: the first free chair, and one for the companion
    // if another is free; the receptionist asks them to wait either way.
    template <class W>
    static void wait_on_chair(W& w, int room_no) {
        auto* cm = w.manager();
        auto* h = w.holder();
        if (cm && h) {
            ReceptionChairs chairs = ReceptionChairs::of(*cm);
            std::optional<int> k;
            if (!chairs.holds(w.name())) k = chairs.take_first_free(w.name());
            if (k) {
                cm->customer_chair_disease.push_back(std::to_string(room_no));
                if (Route* route = w.walk_route())
                    insert_chair_point(w.world(), *route, static_cast<int>(route->size()) - 1, *k);
                w.chair_no = *k;
                h->moving();
                w.set_collider(false);
                engine::Object* child = w.companion();
                auto* child_holder = W::Holder::of(child);
                if (child_holder) child_holder->moving();
                // A stop flag raised with no bar running would end the patient's next bar at once.
                if (h->fillbar) h->reception_bar_bool = true;
                w.hide_request_bubble();
                if (!cm->on_recption.empty()) walker_parts::erase_first(cm->on_recption, w.name());
                cm->on_recption_standing = false;
                if (child_holder && chairs.has_free()) {
                    const int j = *chairs.take_first_free(child->name());
                    // The patient was just restarted, so this is the companion's second place.
                    if (child_holder->waypoints)
                        insert_chair_point(w.world(), *child_holder->waypoints, w.currentWaypoint + 1, j);
                    if (auto* cw = child->template get_component<W>()) cw->chair_no = j;
                }
            }
        }
        w.play_receptionist(RECEPTIONIST_WAIT_TEXT);
    }

    template <class W>
    static engine::Routine rec_workingTime(W& w) {
        co_await engine::wait(RECEPTIONIST_BUSY_TIME);
        if (w.receptionist) w.play_receptionist(W::RECEPTIONIST_IDLE);
        w.stop_routine("rec_workingTime");
    }

    // ---- the pay queue and the way out ----

    template <class W>
    static void way_Exit_fn(W& w) {
        auto* cm = w.manager();
        if (!cm) return;
        auto& paying = cm->customer_onExitreception;
        const engine::ObjectRef self = w.object().ref();
        // A companion pays nothing, but it still stands in the queue with its patient.
        if (!w.is_companion() && std::find(paying.begin(), paying.end(), self) == paying.end()) paying.push_back(self);
        if (!paying.empty()) w.start_routine("maintain_queue");
    }

    // Joins the pay queue once and slides to its slot. Locals held across the wait are kept
    // at the routine's top scope (see the compiler note in the walking core).
    template <class W>
    static engine::Routine maintain_queue(W& w) {
        auto* cm = w.manager();
        if (!cm) co_return;
        auto& queue = cm->customer_onExitreception_Queue;
        const engine::ObjectRef self = w.object().ref();
        if (std::find(queue.begin(), queue.end(), self) != queue.end()) co_return;
        queue.push_back(self);
        if (w.is_companion()) w.suspended = true;
        // The slot is kept for the whole slide: whoever stands at that index is moved on to it.
        const std::size_t i = queue.size() - 1;
        const engine::Vec3 target = W::Manager::pay_slot(static_cast<int>(i));
        float d = engine::distance(queue[i]->position(), target);
        if (engine::Object* entry = queue[i].get())
            if (auto* entry_record = entry->template get_component<typename W::Record>()) entry_record->change_img_to_1();
        // A step each frame, the first one now; it ends in the frame it comes near enough.
        while (d > W::Manager::SLOT_REACHED) {
            d = slide_toward(w, i, target);
            if (d <= W::Manager::SLOT_REACHED) break;
            co_await engine::next_frame();
        }
        w.stop_routine("maintain_queue");
        after_slide(w);
    }

    // The pay-queue entry at `i` moved one frame's way toward `target`; its distance after.
    template <class W>
    static float slide_toward(W& w, std::size_t i, engine::Vec3 target) {
        auto* cm = w.manager();
        if (!cm || i >= cm->customer_onExitreception_Queue.size()) return 0;
        engine::Object* entry = cm->customer_onExitreception_Queue[i].get();
        if (!entry) return 0;
        const float step = PAY_QUEUE_SPEED * static_cast<float>(w.world().time().delta);
        entry->set_position(engine::move_towards(entry->position(), target, step));
        return engine::distance(entry->position(), target);
    }

    // In its slot: the wait pose, the cash desk's request while anybody queues, the cash-desk
    // tutorial step for the tutorial patient.
    template <class W>
    static void after_slide(W& w) {
        engine::World& world = w.world();
        auto* r = w.record();
        if (r) r->Exitcounter_wait_anim();
        if (engine::Object* cashier = w.receptionistExit.get())
            if (auto* animator = cashier->get_component<engine::Animator>()) animator->play(RECEPTIONIST_BUSY);
        if constexpr (W::PAY_SLOT_LAYER != nullptr)
            walker_parts::set_layer(w.object().find_child(PICTURE), W::PAY_SLOT_LAYER);
        auto* cm = w.manager();
        // The request is hidden while nobody queues, so it is found from its desk.
        engine::Object* desk = world.find(CASH_DESK);
        engine::Object* request = desk ? desk->find_child("request_bg") : nullptr;
        if (!cm || cm->customer_onExitreception_Queue.empty()) {
            if (request) request->set_active(false);
            return;
        }
        if (request) request->set_active(true);
        SoundHandler::is_reception = true;
        if (TutorialFlags::first_level_tutorial(world.prefs()) && r && r->is_tuto_cust) {
            world.time().time_scale = 0.0f;
            engine::Object* tutorial = world.find(TUTORIAL_OBJECT);
            if (engine::Object* step = tutorial ? tutorial->find_child(CASH_DESK_TUTORIAL_STEP) : nullptr)
                step->set_active(true);
        }
        if constexpr (W::HEAD_WAITS_AT_CASH_DESK) {
            // The head of the queue waits with the cash-desk patience bar.
            if (engine::Object* head = cm->customer_onExitreception_Queue.front().get())
                head->send_message("Cash_counter_waiting", head->ref());
        }
    }

    // The X-ray room's door opens for a route into room 19 and closes for any other.
    template <class W>
    static void way_19_fn(W& w) {
        const Route* route = w.walk_route();
        engine::World& world = w.world();
        const int level = world.prefs().get_int(XRAY_LEVEL_KEY);
        engine::Object* door = world.find(XRAY_DOOR_PREFIX + std::to_string(level) + "/door");
        auto* clips = door ? door->get_component<engine::Animation>() : nullptr;
        if (!route || !clips) return;
        const bool going_in = PatientRoutes::name_at(*route, static_cast<int>(route->size()) - 1) == XRAY_POINT;
        clips->play(std::string(going_in ? "Xray_Door_Open" : "Xray_Door_Close"));
    }

    // The companion this patient brought, once cloned (not its template).
    template <class W>
    static engine::Object* cloned_companion(W& w) {
        engine::Object* child = w.companion();
        // Until the companion is cloned the link names its template, which must stay.
        const auto* child_holder = W::Holder::of(child);
        return child_holder && child_holder->customer_parent == w.object().ref() ? child : nullptr;
    }

    // The last exit point: frees the reception chairs of patient and companion, removes both.
    template <class W>
    static void Destroy_customer(W& w) {
        auto* cm = w.manager();
        engine::World& world = w.world();
        if (engine::Object* child = cloned_companion(w)) {
            if (cm) ReceptionChairs::of(*cm).free_chair_of(child->name());
            world.destroy(child);
        }
        if (cm) ReceptionChairs::of(*cm).free_chair_of(w.name());
        world.destroy(&w.object());
    }

    // From now on the point stood on sends only its first arrival call-back, to every walker.
    template <class W>
    static void destroy_outside(W& w) {
        if (const Route* route = w.walk_route())
            if (wayPoint* here = point_at(*route, w.currentWaypoint)) here->callFunction_2.clear();
    }
};

// The walking base of both patient walkers: Self derives from it with its visit holder, its
// patient record and its customer manager; Self gives `ps_obj`, walk hooks of its own and the
// call-backs that differ between the hospitals.
template <class Self, class HolderT, class RecordT, class ManagerT>
class PatientWalker : public WaypointWalker<Self> {
    friend struct PatientWalkerShared;

public:
    using Holder = HolderT;
    using Record = RecordT;
    using Manager = ManagerT;

    engine::CompRef<Holder> wayHolder;       // the route's owner (default: this object's)
    bool customer_StartMoving = false;       // walking is switched on
    bool check_wait_on_enter = false;        // still to join the reception queue
    bool reset_check_wait_on_enter = false;  // raised by others: leave the chair for the desk
    engine::CompRef<Manager> cust_manage_obj;
    engine::CompRef<Record> this_customer;
    engine::ObjectRef receptionist;
    engine::ObjectRef receptionistExit;
    int chair_no = 0;             // reception chair 1 to 5 taken
    bool waitingtest = false;     // sent to a chair on the way to the desk
    bool stop_next_bool = false;  // read by nothing; the room stay writes it

    // The walking core's hook: the holder's current route.
    Route* walk_route() { return PatientWalkerShared::route_of(self()); }

    // Route-point call-backs of the desk road and the chairs.
    void add_wait_for_chiar() { PatientWalkerShared::add_wait_for_chiar(self()); }
    void Reception_Chair() { PatientWalkerShared::Reception_Chair(self()); }
    void waiting() { PatientWalkerShared::waiting(self()); }
    // Started by a tap that starts a room selection (or, in the first hospital, sends the
    // nurse for the wheelchair): the receptionist's busy look ends.
    engine::Routine rec_workingTime() { return PatientWalkerShared::rec_workingTime(self()); }
    // Poses by name.
    void type1() { PatientWalkerShared::pose(self(), &PatientRecord::change_img_to_1_rotate); }
    void type2() { PatientWalkerShared::pose(self(), &PatientRecord::change_img_to_1); }
    void type3() { PatientWalkerShared::pose(self(), &PatientRecord::change_img_to_2_rotate); }
    void type4() { PatientWalkerShared::pose(self(), &PatientRecord::change_img_to_2); }

    // The pay point: a patient joins the paying order; patient and companion take a pay slot.
    void way_Exit_fn() { PatientWalkerShared::way_Exit_fn(self()); }
    // Joins the pay queue once and slides to its slot; then the wait pose and the cash desk's
    // request.
    engine::Routine maintain_queue() { return PatientWalkerShared::maintain_queue(self()); }
    // The X-ray room's door on its approach.
    void way_19_fn() { PatientWalkerShared::way_19_fn(self()); }
    // The last exit point: frees the reception chairs of patient and companion and removes both.
    void Destroy_customer() { PatientWalkerShared::Destroy_customer(self()); }
    // From now on the point stood on sends only its first arrival call-back, to every walker.
    void destroy_outside() { PatientWalkerShared::destroy_outside(self()); }

protected:
    Self& self() { return static_cast<Self&>(*this); }
    const Self& self() const { return static_cast<const Self&>(*this); }

    Holder* holder() const { return PatientWalkerShared::holder_of(self()); }
    Record* record() const { return PatientWalkerShared::record_of(self()); }
    Manager* manager() const { return cust_manage_obj.get(); }
    engine::Object* companion() const { return PatientWalkerShared::companion_of(self()); }
    bool is_companion() const { return PatientWalkerShared::is_companion(self()); }
    const std::string& name() const { return this->object().name(); }
    void set_collider(bool on) { walker_parts::set_box_collider(this->object(), on); }
    void play_receptionist(const char* state) { walker_parts::play_state(receptionist.get(), state); }
    void show_child(const char* path, bool shown) { walker_parts::show_child(this->object(), path, shown); }
};

}  // namespace game

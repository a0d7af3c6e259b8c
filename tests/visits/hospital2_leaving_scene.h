// The small second-hospital hall of the visit tests with what the way out needs: the lifts
// (cabin points, call-backs on the lift points, door parts that count their openings), the cash
// desk with its request bubble and cashier, the pay point's call-back, the exit points and the
// way out for a patient lost at the desk.
#pragma once

#include <string>
#include <vector>

#include "engine/animator.h"
#include "engine/sprite.h"
#include "hospital2_visit_scene.h"
#include "level/hospital2_customer_manager.h"
#include "support/test_component.h"
#include "visits/hospital_lift_anim.h"

namespace game::testing {

// Counts the openings asked of a door part.
class DoorProbe : public TestComponent<DoorProbe> {
public:
    static constexpr const char* TYPE_NAME = "DoorProbe";
    int openings = 0;
    static void declare(engine::TypeBuilder<DoorProbe>& t) { t.method("open_door", &DoorProbe::open_door); }
    void open_door() { ++openings; }
};

// Notes the cash-desk patience bar asked of a patient (its holder's own comes later).
class CashDeskProbe : public TestComponent<CashDeskProbe> {
public:
    static constexpr const char* TYPE_NAME = "CashDeskProbe";
    std::vector<engine::ObjectRef> asked;
    static void declare(engine::TypeBuilder<CashDeskProbe>& t) {
        t.method("Cash_counter_waiting", &CashDeskProbe::Cash_counter_waiting);
    }
    void Cash_counter_waiting(engine::ObjectRef holder) { asked.push_back(holder); }
};

class Hospital2LeavingScene : public Hospital2VisitScene {
protected:
    void prepare_world() override {
        Hospital2VisitScene::prepare_world();
        add_lifts();
        add_cash_desk();
        add_exits();
        world->find_any("templates/patient")->add_component(std::make_unique<CashDeskProbe>());
        step();
    }

    // Openings asked of a lift door object's first part since the start.
    int door_openings(const std::string& door) const {
        return world->find(door)->children().front()->get_component<DoorProbe>()->openings;
    }
    engine::Object* cash_desk_request() const { return world->find_any("floor_Counters/Exit_reception/request_bg"); }
    static CashDeskProbe* cash_probe(engine::Object* p) { return p->get_component<CashDeskProbe>(); }
    void set_call_backs(const std::string& point, const std::string& first, const std::string& second) {
        auto* p = world->find(point)->get_component<wayPoint>();
        p->callFunction = first;
        p->callFunction_2 = second;
    }
    engine::Object* add_point(const std::string& name, engine::Vec3 at, const std::string& call = "") {
        engine::Object* o = world->create_object(name, world->find("pay_road"));
        o->set_position(at);
        o->add_component<wayPoint>()->callFunction = call;
        return o;
    }

private:
    void add_lifts() {
        // The left lift stands on the room route; the right one beside the wing.
        set_call_backs("way 1_1", "sofa_sittind_layer", "way_1_1_fn");
        set_call_backs("way 2_1", "layer_change", "way_2_1_fn");
        add_point("way 1_aaa", {-2, 0.5f, 0}, "way_1_aaa_fn");
        add_point("way 1_bbb", {-2, 2.5f, 0}, "way_1_bbb_fn");
        add_point("way 1_2", {7, -1, 0}, "way_1_2_fn");
        add_point("way 2_2", {7, 3, 0}, "way_2_2_fn");
        add_point("way 1_ccc", {8, -0.5f, 0}, "way_1_ccc_fn");
        add_point("way 1_ddd", {8, 2.5f, 0}, "way_1_ddd_fn");
        struct Door {
            const char* object;
            const char* first;
            const char* second;
        };
        for (const Door& d : {Door{"left_down1", "l_r_side", "l_l_side"}, Door{"left_up1", "lp_l_side", "lp_r_side"},
                              Door{"right_down", "r_r_side", "r_l_side"}, Door{"right_up2", "rp_l_side", "rp_r_side"}}) {
            engine::Object* door = world->create_object(d.object);
            for (const char* part : {d.first, d.second}) {
                engine::Object* o = world->create_object(part, door);
                o->add_component<engine::Sprite>();
                o->add_component<Hospital_lift_anim>();
                o->add_component(std::make_unique<DoorProbe>());
            }
        }
    }
    void add_cash_desk() {
        engine::Object* counters = world->create_object("floor_Counters");
        engine::Object* desk = world->create_object("Exit_reception", counters);
        world->create_object("request_bg", desk)->set_active(false);
        auto* animator = world->create_object("Exitreceptionist", desk)->add_component<engine::Animator>();
        for (const char* state : {"rec_ideal", "receptionist_anim"}) {
            engine::AnimatorState s;
            s.clip.name = state;
            s.clip.length = 0.5;
            animator->add_state(s);
        }
        engine::Object* tutorial = world->find("tutorial");
        world->create_object("tut_collectMoney", tutorial)->set_active(false);
    }
    void add_exits() {
        set_call_backs("way Exit", "way_Exit_fn", "");
        add_point("way Exit 0", {3, -5, 0});
        add_point("way Exit 1", {6, -5, 0}, "Destroy_customer");
        add_point("way 0_3", {9, 0, 0}, "Destroy_customer");
    }
};

}  // namespace game::testing

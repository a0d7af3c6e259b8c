// A second-hospital room with its interior, built in code for the interior-visit tests: room 11
// on the floor (its look's closed door), the interior points "way_room1 N" with the call-backs
// the level scene puts on them, the interior (door clips, desk nurse, seats, the intensive-care
// spot and door), the floor points of the way to the pay point, the real customer manager and
// play-state record, and a patient template with its visit holder, walker, record, the interior
// visit and every picture the visit shows and hides. The later stages that the visit reaches by
// name (the bars, the requests, paying) are noted by a probe on the patient.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/animation.h"
#include "engine/animator.h"
#include "engine/collider.h"
#include "engine/object.h"
#include "engine/settings_store.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "hospital2_patient_scene.h"
#include "level/hospital2_customer.h"
#include "level/hospital2_customer_manager.h"
#include "level/hospital2_player.h"
#include "level/hospital2_rooms.h"
#include "level/hospital2_treatment.h"
#include "support/test_component.h"
#include "visits/hospital2_interior_visit.h"
#include "visits/hospital2_way_holder.h"
#include "visits/hospital2_waymover.h"
#include "visits/patient_routes.h"

namespace game::testing {

// Notes the stages of a visit reached by name on the patient object.
class InteriorStageProbe : public TestComponent<InteriorStageProbe> {
public:
    static constexpr const char* TYPE_NAME = "InteriorStageProbe";
    std::vector<std::string> calls;
    static void declare(engine::TypeBuilder<InteriorStageProbe>& t) {
        t.method("add_2Dbar_to_customer", &InteriorStageProbe::add_2Dbar_to_customer)
            .method("add_2Dbar_to_ICU", &InteriorStageProbe::add_2Dbar_to_ICU)
            .method("cust_next_request1", &InteriorStageProbe::cust_next_request1)
            .method("reset_requestPos2D", &InteriorStageProbe::reset_requestPos2D)
            .method("exit_customer_here", &InteriorStageProbe::exit_customer_here)
            .method("move_next_counter", &InteriorStageProbe::move_next_counter)
            .method("move_to_sofa", &InteriorStageProbe::move_to_sofa)
            .method("PayBill", &InteriorStageProbe::PayBill);
    }
    void add_2Dbar_to_customer() { calls.push_back("add_2Dbar_to_customer"); }
    void add_2Dbar_to_ICU() { calls.push_back("add_2Dbar_to_ICU"); }
    void cust_next_request1() { calls.push_back("cust_next_request1"); }
    void reset_requestPos2D() { calls.push_back("reset_requestPos2D"); }
    void exit_customer_here() { calls.push_back("exit_customer_here"); }
    void move_next_counter() { calls.push_back("move_next_counter"); }
    void move_to_sofa() { calls.push_back("move_to_sofa"); }
    void PayBill() { calls.push_back("PayBill"); }
};

class InteriorVisitScene : public Hospital2PatientScene {
protected:
    static constexpr const char* INTERIOR = "room_interior/room_interior_11";
    static constexpr const char* INSIDE = "room_interior/room_interior_11/room_inside";
    // Where the interior points stand (the level scene's layout).
    inline static const std::map<int, engine::Vec3> POINTS = {
        {100, {-8.5f, 1.2f, 0}}, {0, {-7.36f, 1.2f, 0}}, {1, {-6.2f, 0.9f, 0}}, {2, {-2.7f, 1.6f, 0}},
        {3, {-4.4f, 0.7f, 0}},   {5, {-4.4f, -1.0f, 0}}, {8, {-2.4f, -1.5f, 0}}, {9, {-1.0f, -2.1f, 0}},
        {10, {-0.2f, -2.5f, 0}}, {18, {0.6f, -0.9f, 0}}, {19, {2.2f, -1.2f, 0}}, {20, {2.9f, -2.5f, 0}},
        {29, {4.3f, -1.9f, 0}},  {30, {5.6f, -2.7f, 0}}, {38, {4.8f, 0.3f, 0}},  {39, {6.1f, 0.9f, 0}},
        {40, {6.9f, 2.0f, 0}},
    };

    void prepare_world() override {
        Hospital2PatientScene::prepare_world();
        world->set_prefs(engine::SettingsStore::in_memory());
        world->random().seed(5);
        build();
        step();
    }

    void set_interior_open(bool open) { world->find_any(INSIDE)->set_active(open); }

    // A patient (and, for a couple, its companion) standing at room 11's point on the floor,
    // given the room: as the room route leaves it.
    engine::Object* patient_in_room(bool couple = false) {
        engine::Object* p = world->instantiate(*world->find_any("templates/patient"));
        p->set_parent(nullptr);
        p->set_name("cust1");
        p->set_position(world->find("way 111")->position());
        record(p)->cust_disease = "11";
        record(p)->alloted_room_name = "room11";
        record(p)->treatment_counter_list = {30, 20};
        if (couple) holder(p)->customer_child = world->find_any("templates/patient")->ref();
        p->set_active(true);
        step();
        if (couple) {
            run(0.2);  // the companion comes 0.17 s after its patient
            engine::Object* c = companion_of(p);
            EXPECT_NE(c, nullptr);
            if (c) {
                c->set_position(p->position());
                record(c)->alloted_room_name = "room11";
            }
        }
        Hospital2_rooms* r = room();
        r->isroom_empty = false;
        r->room_customer = p->ref();
        holder(p)->move_to_reception = false;
        holder(p)->move_to_room = true;
        return p;
    }
    // As the walker hands the room stay over when the room route ends on the floor.
    void reach_room(engine::Object* p) {
        holder(p)->iscust_in_room = true;
        visit(p)->start_routine("customer_hold", world->find("rooms/room11")->ref());
    }
    // Walks the patient in from the room's floor point to the interior desk.
    void walk_to_desk(engine::Object* p) {
        reach_room(p);
        ASSERT_TRUE(run_until([&] { return record(p)->current_pos == Hospital2_interior_visit::DESK && record(p)->is_interior; }))
            << "never reached the interior desk";
    }
    // The tap on a treatment spot: the patient walks from where it is to `spot`.
    void send_to(engine::Object* p, int spot) {
        record(p)->destination_pos = spot;
        visit(p)->Room_Interior(p->ref());
    }
    bool arrived(engine::Object* p, int pos) {
        return run_until([&] { return record(p)->current_pos == pos && walker(p)->currentWaypoint == -1; });
    }

    Hospital2_rooms* room() { return world->find("rooms/room11")->get_component<Hospital2_rooms>(); }
    static Hospital2_interior_visit* visit(engine::Object* p) { return Hospital2_interior_visit::of(*p); }
    static std::vector<std::string>& calls(engine::Object* p) { return p->get_component<InteriorStageProbe>()->calls; }
    using Hospital2PatientScene::shown;
    bool shown(const std::string& path) const {
        engine::Object* o = world->find_any(path);
        return o && o->active_self();
    }
    static engine::Sprite* sprite_at(engine::Object* o, const std::string& path) {
        engine::Object* c = o ? o->find_child(path) : nullptr;
        return c ? c->get_component<engine::Sprite>() : nullptr;
    }
    static std::vector<std::string> interior_names(std::initializer_list<int> points) {
        std::vector<std::string> out;
        for (int n : points) out.push_back(Hospital2_interior_visit::POINT_PREFIX + std::to_string(n));
        return out;
    }
    engine::Vec3 seat(const std::string& name) const { return world->find_any(std::string(INSIDE) + "/" + name)->position(); }
    std::string nurse_state() const {
        return world->find_any(std::string(INSIDE) + "/nurse")->get_component<engine::Animator>()->current_state();
    }
    std::string door_clip() const {
        return world->find_any(std::string(INSIDE) + "/Door")->get_component<engine::Animation>()->current_clip();
    }

private:
    static engine::Sprite* sprite(engine::Object* o, int order = 0) {
        auto* s = o->add_component<engine::Sprite>();
        s->set_sorting_order(order);
        return s;
    }
    engine::Object* hidden(const std::string& name, engine::Object* parent, engine::Vec3 at = {}) {
        engine::Object* o = make(name, parent, at);
        o->set_active(false);
        return o;
    }

    void build() {
        engine::Object* manager = make("customer_manager");
        auto* cm = manager->add_component<Hospital2_customer_manager>();
        cm->total_food_sprite = {"11", "111", "10", "20", "30", "40"};
        make("Player")->add_component<Hospital2_player>();

        // Room 11 on the floor, bought, with the closed door of its look.
        engine::Object* rooms = make("rooms");
        engine::Object* room11 = make("room11", rooms, {1, 5, 0});
        engine::Object* look = make("upgrade1", room11);
        engine::Object* door = make("door", look);
        hidden("door_Close", door);
        room11->add_component<engine::BoxCollider2D>()->set_enabled(false);
        room11->add_component<Hospital2_rooms>()->store_counter_number = 1;
        world->prefs().set_int("Hospital2room1_upgrade", 1);

        // The floor: the room's wing and the way down to the pay point.
        engine::Object* wing = make("upper_wing");
        way("way 2_1", wing, {-1, 3, 0});
        way("way 11", wing, {1, 3, 0});
        way("way 111", make("room_points"), {1, 5, 0});
        engine::Object* pay = make("pay_road");
        way("way 1_1", pay, {-1, 0, 0});
        way("way 3", pay, {-1, -2, 0});
        way("way 2", pay, {-1, -3, 0});
        way("way 1", pay, {0, -3, 0});
        way("way 00", pay, {1, -3, 0});
        way("way Exit", pay, {2, -3, 0});

        // The interior points, with the call-backs of the level scene.
        const std::map<int, std::pair<std::string, std::string>> callbacks = {
            {0, {"interior_door_open", ""}},   {1, {"interior_door_open", ""}},  {5, {"patient_treatment_done", ""}},
            {8, {"layer_for_chair_bed", ""}},  {9, {"layer_for_chair_bed", ""}}, {18, {"layer_for_chair_bed", ""}},
            {19, {"layer_for_chair_bed", ""}}, {29, {"layer_for_chair_bed", ""}}, {38, {"layer_for_icu", ""}},
            {39, {"layer_for_icu", "ICU_door_open"}}, {40, {"ICU_door_open", ""}},
        };
        engine::Object* points = make("interior_waypoints");
        for (const auto& [n, at] : POINTS) {
            auto it = callbacks.find(n);
            way(Hospital2_interior_visit::POINT_PREFIX + std::to_string(n), points, at,
                it == callbacks.end() ? "" : it->second.first, it == callbacks.end() ? "" : it->second.second);
        }

        // The interior, closed.
        engine::Object* interiors = make("room_interior");
        engine::Object* interior = make("room_interior_11", interiors);
        engine::Object* inside = hidden("room_inside", interior);
        engine::Object* door_inside = make("Door", inside, {-7.36f, 2.393f, 0});
        auto* clips = door_inside->add_component<engine::Animation>();
        for (const char* c : {"Door_Open", "Door_Close"}) {
            engine::Clip clip;
            clip.name = c;
            clip.length = 0.4;
            clips->add_clip(clip);
        }
        auto* nurse = make("nurse", inside, {-4.4f, 2.1f, 0})->add_component<engine::Animator>();
        for (const char* s : {"Nurse_Idle", "Nurse_Idle_to_typing", "Nurse_Activity"}) {
            engine::AnimatorState state;
            state.clip.name = s;
            state.clip.length = 1;
            nurse->add_state(state);
        }
        make("Table_Sitting", inside, {-2.7f, 1.9f, 0});
        make("LeftChair_Sitting", inside, {-0.2f, -2.3f, 0});
        make("RightChair_Sitting", inside, {2.9f, -2.3f, 0});
        make("BedChair", inside, {5.6f, -2.4f, 0});
        for (const char* s : {"10", "20", "30", "40"}) {
            auto* spot = make(s, inside)->add_component<Hospital2_treatment>();
            spot->Treatment_counter_ID = std::stoi(s);
            spot->room = engine::CompRef<Hospital2_rooms>(room11->ref());
        }
        hidden("ICU_Enter", interior, {6.2f, 1.6f, 0});

        // The patient template.
        engine::Object* templates = hidden("templates", nullptr);
        engine::Object* p = make("patient", templates);
        p->set_tag("customer");
        p->set_local_scale({0.7f, 0.7f, 0.7f});
        engine::Object* img = make("img", p);
        sprite(img, -1000);
        sprite(make("shadow", img), -1001);
        engine::Object* bubble = hidden("resuest_bar", p);
        sprite(make("request_item", bubble));
        engine::Object* figure = hidden("2D", p);
        engine::Object* walk = make("walk2D", figure);
        sprite(walk, 1);
        auto* walk_states = walk->add_component<engine::Animator>();
        for (const char* s : {"Front", "Back", "Side"}) {
            engine::AnimatorState state;
            state.clip.name = s;
            state.clip.length = 1;
            walk_states->add_state(state);
        }
        sprite(make("shadow", walk), 0);
        sprite(hidden("Side_idle", figure), 2);
        engine::Object* seated = hidden("Sitting2D", figure);
        sprite(seated, 0);
        sprite(make("eye_blink", seated), 0);
        sprite(make("glass", seated), 0);
        sprite(hidden("Bedchar2D", figure), 3);
        engine::Object* bubble2d = hidden("resuest2D_bar", figure);
        sprite(make("request_item", make("request_bg", bubble2d)));

        auto* h = p->add_component<Hospital2_wayHolder>();
        h->img_go = img->ref();
        p->add_component<Hospital2_waymover>()->set_enabled(false);
        auto* r = p->add_component<Hospital2_customer>();
        r->img_go = img->ref();
        r->walk2D = walk->ref();
        p->add_component<Hospital2_interior_visit>();
        p->add_component<InteriorStageProbe>();
    }
};

}  // namespace game::testing

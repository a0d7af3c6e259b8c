// A small second-hospital hall built in code for the visit tests: the desk road, the five
// reception chairs with their sitting spots, the route from the desk up the lift into the wing
// of rooms 11 and 12 (and a corridor point past them), the way down to the pay point and the
// sofas; the real customer manager and play-state record; two rooms with a stand-in room
// component; the receptionist, the pause panel and the room-selection overlay; and a patient
// template (visit holder, walker, record, pictures, bubble, tap collider) cloned per patient.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/animator.h"
#include "engine/collider.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "hospital2_patient_scene.h"
#include "level/hospital2_customer.h"
#include "level/hospital2_customer_manager.h"
#include "level/hospital2_player.h"
#include "support/test_component.h"
#include "visits/hospital2_way_holder.h"
#include "visits/hospital2_waymover.h"
#include "visits/patient_routes.h"

namespace game::testing {

// A room as the visit reads it, under the room class's type name; not in the registry.
class FakeRoom : public TestComponent<FakeRoom> {
public:
    static constexpr const char* TYPE_NAME = "Hospital2_rooms";
    bool isroom_empty = true;
    engine::ObjectRef room_customer;
    bool istest = false;
    int upgrade_value = 1;
    int counter_number = 0;

    static void declare(engine::TypeBuilder<FakeRoom>& t) {
        t.field("isroom_empty", &FakeRoom::isroom_empty)
            .field("room_customer", &FakeRoom::room_customer)
            .field("istest", &FakeRoom::istest)
            .field("upgrade_value", &FakeRoom::upgrade_value)
            .field("counter_number", &FakeRoom::counter_number);
    }
};

// Notes the later stages of a visit that are reached by name on the patient object.
class StageProbe : public TestComponent<StageProbe> {
public:
    static constexpr const char* TYPE_NAME = "StageProbe";
    std::vector<std::string> calls;
    static void declare(engine::TypeBuilder<StageProbe>& t) {
        t.method("PayBill", &StageProbe::PayBill)
            .method("cust_next_request1", &StageProbe::cust_next_request1)
            .method("outterblock_method", &StageProbe::outterblock_method)
            .routine("customer_hold", &StageProbe::customer_hold)
            .routine("customer_hold_inside_room", &StageProbe::customer_hold_inside_room)
            .routine("enable_child2", &StageProbe::enable_child2);
    }
    void PayBill() { calls.push_back("PayBill"); }
    void cust_next_request1() { calls.push_back("cust_next_request1"); }
    void outterblock_method() { calls.push_back("outterblock_method"); }
    engine::Routine customer_hold(engine::ObjectRef room) {
        calls.push_back("customer_hold " + (room ? room->name() : std::string("(none)")));
        co_return;
    }
    engine::Routine customer_hold_inside_room() {
        calls.push_back("customer_hold_inside_room");
        co_return;
    }
    engine::Routine enable_child2() {
        calls.push_back("enable_child2");
        co_return;
    }
};

class Hospital2VisitScene : public Hospital2PatientScene {
protected:
    static constexpr const char* DISEASE = "11";

    void prepare_world() override {
        Hospital2PatientScene::prepare_world();
        world->random().seed(3);
        world->prefs().set_int("isHospitalTutorial", 0);
        world->prefs().set_int("is_tuto_Level_1", 0);
        world->prefs().set_int("Hospital2room12_buy", 1);
        build();
        step();
    }

    // ---- patients ----
    // A patient as the customer manager brings one: a clone of the template, named, with its
    // disease, on its way in; a couple's holder names the companion template.
    engine::Object* spawn(const std::string& name, const std::string& disease = DISEASE, bool couple = false) {
        engine::Object* p = world->instantiate(*world->find_any("templates/patient"));
        p->set_parent(nullptr);
        p->set_position(point_position("way 0_1"));
        p->set_name(name);
        record(p)->cust_disease = disease;
        record(p)->cust_type = couple ? PatientRecord::COUPLE : PatientRecord::WALK_IN;
        if (couple) holder(p)->customer_child = world->find_any("templates/patient")->ref();
        cm->cust_on_enter.push_back(name);
        p->set_active(true);
        return p;
    }
    // A patient spawned and walked to the desk, where it stands tappable.
    engine::Object* at_desk(const std::string& name, const std::string& disease = DISEASE, bool couple = false) {
        engine::Object* p = spawn(name, disease, couple);
        EXPECT_TRUE(run_until([&] { return stands_at_desk(p); })) << name << " never reached the desk";
        return p;
    }
    bool stands_at_desk(engine::Object* p) const {
        return walker(p)->currentWaypoint == -1 && collider(p)->enabled() && contains(cm->on_recption, p->name());
    }
    // What the room's tap does once the player picks the room for the patient at the desk.
    void assign_room(engine::Object* p, const std::string& room_name) {
        auto drop = [](std::vector<std::string>& list, const std::string& v) {
            list.erase(std::remove(list.begin(), list.end(), v), list.end());
        };
        drop(cm->customer_onreception, p->name());
        drop(cm->on_recption, p->name());
        cm->on_recption_standing = false;
        ps->Selected_Patient_Disease = 0;
        record(p)->alloted_room_name = room_name;
        if (engine::Object* c = companion_of(p)) record(c)->alloted_room_name = room_name;
        holder(p)->move_cust_to_room();
    }
    // Gives the patient a route of one point and walks it there from where it stands.
    void send_straight_to(engine::Object* p, const std::string& point) {
        walker(p)->check_wait_on_enter = false;
        holder(p)->waypoints = std::make_shared<Route>();
        holder(p)->waypoints->push_back(PatientRoutes::point(*world, point));
        walker(p)->targetPosition = point_position(point);
        holder(p)->moving();
    }
    static engine::BoxCollider2D* collider(engine::Object* p) { return p->get_component<engine::BoxCollider2D>(); }
    static StageProbe* probe(engine::Object* p) { return p->get_component<StageProbe>(); }
    static engine::Object* child(engine::Object* p, const std::string& path) { return p->find_child(path); }
    // The patience bar now shown, when its object is still there and not on its way out.
    static engine::Object* bar_of(engine::Object* p) {
        engine::Object* bar = holder(p)->fillbar.get();
        return bar && !bar->is_being_destroyed() ? bar : nullptr;
    }
    static bool contains(const std::vector<std::string>& list, const std::string& v) {
        return std::find(list.begin(), list.end(), v) != list.end();
    }
    // Every chair's sitter, "Null" when free.
    std::vector<std::string> chairs() const { return cm->customer_onreception_chair; }
    // Seats somebody else on chair k (1 to 5), as an earlier patient would have.
    void occupy_chair(int k, const std::string& who) {
        cm->customer_onreception_chair[static_cast<std::size_t>(k - 1)] = who;
        cm->Empty_Chair -= 1;
    }

    // ---- the hall ----
    engine::Vec3 point_position(const std::string& name) const { return world->find(name)->position(); }
    FakeRoom* room(int n) const { return world->find("rooms/room" + std::to_string(n))->get_component<FakeRoom>(); }
    engine::Object* room_object(int n) const { return world->find("rooms/room" + std::to_string(n)); }
    std::string receptionist_state() const {
        return world->find("receptionist")->get_component<engine::Animator>()->current_state();
    }

public:
    // Reached by the case tables' set-up functions too.
    using Hospital2PatientScene::world;
    Hospital2_customer_manager* cm = nullptr;
    Hospital2_player* ps = nullptr;

private:
    engine::Sprite* sprite(engine::Object* o, const std::string& picture = "", const std::string& layer = "Default") {
        auto* s = o->add_component<engine::Sprite>();
        s->set_picture(picture);
        s->set_sorting_layer(layer);
        return s;
    }

    void build() {
        // The desk road, the chairs and their sitting spots.
        engine::Object* road = make("desk_road");
        way("way 0_1", road, {10, 0, 0});
        way("way 00_1", road, {6, 0, 0}, "add_wait_for_chiar");
        way("way 0", road, {4, 0, 0}, "waiting");
        way("way 0_2", road, {3, 0, 0});
        way("way 6", road, {2, 0, 0}, "cust_wall_layer");
        way("way 5", road, {1, 0, 0}, "cust_wall_layer");
        way("way 4", road, {0, 0, 0});
        way("way 1_1", road, {-1, 0, 0}, "sofa_sittind_layer");
        engine::Object* chair_points = make("chair_points");
        engine::Object* decorations = make("decorations");
        engine::Object* carpet = make("carpet", decorations);
        for (int k = 1; k <= 5; ++k) {
            way("way R_" + std::to_string(k), chair_points, {5.0f + k, 2, 0}, "Reception_Chair");
            make("Sitting_pos_" + std::to_string(k), carpet, {5.0f + k, 2.4f, 0});
        }
        // The upper wing: the lift's top, the doors of rooms 11 and 12, and a corridor point
        // past them that no route to these rooms may use.
        engine::Object* wing = make("upper_wing");
        way("way 2_1", wing, {-1, 3, 0}, "layer_change");
        way("way 11", wing, {1, 3, 0}, "layer_change");
        way("way 12", wing, {3, 3, 0}, "layer_change");
        way("way 13", wing, {5, 3, 0});
        engine::Object* room_points = make("room_points");
        way("way 111", room_points, {1, 5, 0}, "layer_change_sitting");
        way("way 112", room_points, {3, 5, 0}, "layer_change_sitting");
        // Down to the pay point, and the sofas.
        engine::Object* pay = make("pay_road");
        way("way 3", pay, {-1, -2, 0});
        way("way 2", pay, {-1, -3, 0});
        way("way 1", pay, {0, -3, 0}, "sofa_sittind_layer");
        way("way 00", pay, {1, -3, 0});
        way("way Exit", pay, {2, -3, 0});
        way("way 3_1", pay, {1, -4, 0}, "sofa_sittind_layer");
        way("way 30", pay, {2, -4, 0});
        way("way 3_2", pay, {3, -4, 0}, "sofa_sittind_layer");
        way("way 31", pay, {4, -4, 0});
        engine::Object* sofa = make("sofa");
        make("sittingPosition", make("sofa30", sofa, {2, -4.5f, 0}), {0, 0.35f, 0});
        make("sittingPosition", make("sofa31", sofa, {4, -4.5f, 0}), {0.1f, 0.4f, 0});

        // Rooms 11, 12 and 16 (16 is not bought, so it takes no patients in the level).
        engine::Object* rooms = make("rooms");
        for (int n : {11, 12, 16}) {
            engine::Object* r = make("room" + std::to_string(n), rooms, {n * 0.5f - 5, 4, 0});
            r->add_component<engine::BoxCollider2D>()->set_enabled(false);
            r->add_component(std::make_unique<FakeRoom>());
            r->get_component<FakeRoom>()->counter_number = n;
            for (int level : {1, 2}) {
                engine::Object* look = make("upgrade" + std::to_string(level), r);
                sprite(make("door_Close", make("door", look)), "door");
            }
            make("not_empty_screen", r)->set_active(false);
            make("entry_arrow", r)->set_active(false);
        }
        engine::Object* selection = make("room_black_screen");
        selection->set_active(false);
        engine::Object* ui = make("UI Root");
        make("pause_panel", ui)->set_active(false);
        make("room_interior");
        engine::Object* desk = make("receptionist", nullptr, {4, 1, 0});
        auto* animator = desk->add_component<engine::Animator>();
        for (const char* state : {"receptionist_idle", "receptionist_anim", "Reception_wait_text"}) {
            engine::AnimatorState s;
            s.clip.name = state;
            s.clip.length = 0.5;
            animator->add_state(s);
        }
        engine::Object* tutorial = make("tutorial");
        make("tut_3", tutorial)->set_active(false);
        make("tut_20", tutorial)->set_active(false);

        cm = make("customer_manager")->add_component<Hospital2_customer_manager>();
        engine::Object* player = make("Player");
        ps = player->add_component<Hospital2_player>();
        ps->all_rooms = {rooms->find_child("room11")->ref(), rooms->find_child("room12")->ref()};
        ps->room_black_screen = selection->ref();

        build_templates();
    }

    void build_templates() {
        engine::Object* templates = make("templates");
        templates->set_active(false);
        engine::Object* bar = make("CustomerBar", templates);
        sprite(bar, "happy");
        sprite(make("FrontBar", bar), "bar_green");

        engine::Object* p = make("patient", templates);
        p->set_local_scale({0.7f, 0.7f, 0.7f});
        p->set_tag("customer");
        p->add_component<engine::BoxCollider2D>()->set_enabled(false);
        auto* h = p->add_component<Hospital2_wayHolder>();
        h->CustomerBar = bar->ref();
        h->happy_smile = "happy";
        h->normal_smile = "normal";
        h->sad_smile = "sad";
        h->happy_bar = "bar_green";
        h->normal_bar = "bar_yellow";
        h->sad_bar = "bar_red";
        p->add_component<Hospital2_waymover>()->set_enabled(false);
        auto* r = p->add_component<Hospital2_customer>();
        r->cust_name = "bruno";
        p->add_component(std::make_unique<StageProbe>());

        engine::Object* img = make("img", p, {0, 1.4f, 0});
        sprite(img, "bruno");
        img->add_component<engine::Animator>();
        sprite(make("shadow", img), "shadow");
        make("eye", img)->set_active(false);
        r->img_go = img->ref();
        h->img_go = img->ref();
        engine::Object* sitting = make("sitting_anim", p, {0, 1.2f, 0});
        sprite(make("sitting_anim", sitting), "bruno sitting");
        sitting->set_active(false);
        engine::Object* back = make("back_sitting_anim", p, {0, 1.2f, 0});
        sprite(back, "bruno back");
        back->set_active(false);
        engine::Object* bubble = make("resuest_bar", p);
        make("request_bg", bubble);
        sprite(make("request_item", bubble));
        bubble->set_active(false);
    }
};

}  // namespace game::testing

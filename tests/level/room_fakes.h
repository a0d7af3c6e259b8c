// Stand-ins for the parts a room and the interior's stations reach by type name and by
// operation name: a patient's visit holder and walker, the room doctor and his route builder,
// the in-level screen, and the first hospital's play-state record and nurse route builder.
// Each declares the fields those components read and write, and records every call by name
// that reaches it. They are not in the component registry, so they never clash with the real
// classes.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/object_ref.h"

namespace game::testing {

class RoomFake : public engine::Component {
public:
    // Visit holder.
    engine::ObjectRef fillbar;
    engine::ObjectRef customer_child;
    engine::ObjectRef customer_parent;
    // Walker.
    bool reset_check_wait_on_enter = false;
    // Room doctor.
    bool is_doctor_activity = false;
    std::vector<std::string> Food_counter_filling_list;
    std::vector<std::string> Food_counter_name_list;
    std::vector<int> destination_pos_list;
    std::vector<std::string> cart_items;
    // First hospital's play-state record.
    int Selected_Patient_Disease = 0;
    std::string room_req_customer;
    int room_no_allocate = 0;
    std::vector<std::string> trolly_carpet_select;
    engine::ObjectRef Cust_on_wheelchair;
    std::vector<int> wheelchair_needed;
    bool is_wheel_chair_Active = false;
    bool is_wheel_chair_req = false;
    // Nurse route builder.
    std::string destination_point_name;

    // Every operation called by name, in call order.
    std::vector<std::string> calls;

    RoomFake() : RoomFake("RoomFake") {}
    explicit RoomFake(const std::string& type_name) : m_type(&type_named(type_name)) {}
    const engine::ComponentType& type() const override { return *m_type; }

    static void declare(engine::TypeBuilder<RoomFake>& t) {
        t.field("fillbar", &RoomFake::fillbar)
            .field("customer_child", &RoomFake::customer_child)
            .field("customer_parent", &RoomFake::customer_parent)
            .field("reset_check_wait_on_enter", &RoomFake::reset_check_wait_on_enter)
            .field("is_doctor_activity", &RoomFake::is_doctor_activity)
            .field("Food_counter_filling_list", &RoomFake::Food_counter_filling_list)
            .field("Food_counter_name_list", &RoomFake::Food_counter_name_list)
            .field("destination_pos_list", &RoomFake::destination_pos_list)
            .field("cart_items", &RoomFake::cart_items)
            .field("Selected_Patient_Disease", &RoomFake::Selected_Patient_Disease)
            .field("room_req_customer", &RoomFake::room_req_customer)
            .field("room_no_allocate", &RoomFake::room_no_allocate)
            .field("trolly_carpet_select", &RoomFake::trolly_carpet_select)
            .field("Cust_on_wheelchair", &RoomFake::Cust_on_wheelchair)
            .field("wheelchair_needed", &RoomFake::wheelchair_needed)
            .field("is_wheel_chair_Active", &RoomFake::is_wheel_chair_Active)
            .field("is_wheel_chair_req", &RoomFake::is_wheel_chair_req)
            .field("destination_point_name", &RoomFake::destination_point_name)
            .method("move_cust_to_room", &RoomFake::move_cust_to_room)
            .method("check_pop_up", &RoomFake::check_pop_up)
            .method("Doctor_Activity", &RoomFake::Doctor_Activity)
            .method("click_on_item", &RoomFake::click_on_item)
            .method("set_counter_collider_false", &RoomFake::set_counter_collider_false)
            .method("rooms_touch_layer", &RoomFake::rooms_touch_layer);
    }

    void move_cust_to_room() { calls.push_back("move_cust_to_room"); }
    void check_pop_up() { calls.push_back("check_pop_up"); }
    void Doctor_Activity() { calls.push_back("Doctor_Activity"); }
    void click_on_item() { calls.push_back("click_on_item"); }
    void set_counter_collider_false() { calls.push_back("set_counter_collider_false"); }
    void rooms_touch_layer() { calls.push_back("rooms_touch_layer"); }

    int count(const std::string& call) const {
        int n = 0;
        for (const std::string& c : calls) n += c == call;
        return n;
    }

    static RoomFake* add_to(engine::Object& object, const std::string& type_name) {
        return static_cast<RoomFake*>(object.add_component(std::make_unique<RoomFake>(type_name)));
    }
    static RoomFake* on(const engine::Object* object, const std::string& type_name) {
        return object ? static_cast<RoomFake*>(object->get_component(type_name)) : nullptr;
    }

private:
    static const engine::ComponentType& type_named(const std::string& name) {
        static std::map<std::string, std::unique_ptr<engine::ComponentType>> types;
        auto& slot = types[name];
        if (!slot) {
            slot = std::make_unique<engine::ComponentType>(engine::build_component_type<RoomFake>(name.c_str()));
            slot->create = [name] { return std::unique_ptr<engine::Component>(new RoomFake(name)); };
        }
        return *slot;
    }

    const engine::ComponentType* m_type;
};

}  // namespace game::testing

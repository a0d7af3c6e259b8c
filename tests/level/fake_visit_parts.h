// Stand-ins for the patient's visit holder and walker and for a room, under the type names the
// level's components look for ("Hospital2_wayHolder", "Hospital2_waymover", "Hospital_rooms"). They declare only the
// fields those components read and write, and note the calls by name that reach them. They are
// not in the component registry, so they never clash with the real classes.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/object_ref.h"

namespace game::testing {

class FakeVisitPart : public engine::Component {
public:
    // The companion links of a visit holder.
    engine::ObjectRef customer_child;
    engine::ObjectRef customer_parent;
    bool onsofa_request = false;
    std::string customer_category;  // "vip" on a VIP template
    // The walker's release flag.
    bool reset_check_wait_on_enter = false;
    // A room's occupancy.
    bool isroom_empty = true;
    engine::ObjectRef room_customer;
    // Every holder passed to Cash_counter_waiting, in call order.
    std::vector<engine::ObjectRef> cash_counter_calls;

    FakeVisitPart() : m_type(&type_named("FakeVisitPart")) {}
    explicit FakeVisitPart(const std::string& type_name) : m_type(&type_named(type_name)) {}

    const engine::ComponentType& type() const override { return *m_type; }

    static void declare(engine::TypeBuilder<FakeVisitPart>& t) {
        t.field("customer_child", &FakeVisitPart::customer_child)
            .field("customer_parent", &FakeVisitPart::customer_parent)
            .field("onsofa_request", &FakeVisitPart::onsofa_request)
            .field("customer_category", &FakeVisitPart::customer_category)
            .field("reset_check_wait_on_enter", &FakeVisitPart::reset_check_wait_on_enter)
            .field("isroom_empty", &FakeVisitPart::isroom_empty)
            .field("room_customer", &FakeVisitPart::room_customer)
            .method("Cash_counter_waiting", &FakeVisitPart::Cash_counter_waiting);
    }

    void Cash_counter_waiting(engine::ObjectRef holder) { cash_counter_calls.push_back(holder); }

    // Adds a stand-in of that type name to an object.
    static FakeVisitPart* add_to(engine::Object& object, const std::string& type_name) {
        return static_cast<FakeVisitPart*>(object.add_component(std::make_unique<FakeVisitPart>(type_name)));
    }

private:
    static const engine::ComponentType& type_named(const std::string& name) {
        static std::map<std::string, std::unique_ptr<engine::ComponentType>> types;
        auto& slot = types[name];
        if (!slot) {
            slot = std::make_unique<engine::ComponentType>(engine::build_component_type<FakeVisitPart>(name.c_str()));
            // Clones must keep the type name.
            slot->create = [name] { return std::unique_ptr<engine::Component>(new FakeVisitPart(name)); };
        }
        return *slot;
    }

    const engine::ComponentType* m_type;
};

}  // namespace game::testing

/*
 * Turns a tap on the cash desk into a payment by the patient at the head of the manager's queue.
 * start binds the manager and the receptionist; on_tap then checks the desk, the queue and the
 * patient before it touches anything. The payment itself is handed to the patient's holder
 * component by method name, and the queue is read here but not changed.
 */
#include "level/collectmoney_core.h"

#include <optional>
#include <string>

#include "engine/animator.h"
#include "engine/object.h"
#include "engine/world.h"
#include "level/declared_field_access.h"
#include "level/hospital2_customer.h"
#include "level/hospital2_customer_manager.h"
#include "level/hospital_customer.h"
#include "level/hospital_customer_manager.h"
#include "level/tutorial_flags.h"

namespace game {

namespace {

constexpr const char* MANAGER_OBJECT = "customer_manager";
constexpr const char* TUTORIAL_OBJECT = "tutorial";
constexpr const char* PAY_TUTORIAL_STEP = "tut_collectMoney";
constexpr const char* REQUEST_BUBBLE = "request_bg";
constexpr const char* RECEPTIONIST = "Exitreceptionist";

bool waits_to_pay(const engine::Object& patient, std::string_view holder_type) {
    // The flag is read by field name from the holder type the Traits give. A missing field or a
    // value that is not a boolean counts as not waiting.
    const std::optional<engine::Json> wait = DeclaredFieldAccess::get(patient, holder_type, "customer_pay_wait");
    return wait && wait->is_boolean() && wait->get<bool>();
}

}  // namespace

template <class Traits>
void CollectmoneyCore<Traits>::start() {
    receptionistExit = engine::ObjectRef(object().find_child(RECEPTIONIST));
    engine::Object* manager = world().find(MANAGER_OBJECT);
    cust_manage_obj = engine::CompRef<Manager>(manager ? manager->get_component<Manager>() : nullptr);
    if (engine::Object* bubble = object().find_child(REQUEST_BUBBLE)) bubble->set_active(false);
}

template <class Traits>
void CollectmoneyCore<Traits>::on_tap() {
    Manager* manager = cust_manage_obj.get();
    // The empty test must precede front(), which is undefined on an empty queue.
    if (!manager || manager->customer_onExitreception.empty() || closed(*manager)) return;
    engine::Object* head = manager->customer_onExitreception.front().get();
    // Only the head is considered: if it has not reached the pay point, the tap does nothing, even
    // when someone behind it is ready.
    if (!head || !waits_to_pay(*head, Traits::HOLDER_TYPE)) return;

    engine::World& w = world();
    if (TutorialFlags::first_level_tutorial(w.prefs())) {
        const auto* record = head->get_component<typename Traits::Record>();
        if (record && record->is_tuto_cust) {
            w.time().time_scale = 1.0f;
            show_tutorial_step(PAY_TUTORIAL_STEP, false);
            // Runs by name, so the string must match the entry registered in declare_table.
            this->invoke("Tutorial_for_Cart", CART_TUTORIAL_DELAY);
        } else {
            // A patient without a record lands here too, and each such payment adds one more
            // entry.
            manager->isGenerateCustomer.push_back(true);
        }
    }
    if (engine::Component* holder = head->get_component(std::string(Traits::HOLDER_TYPE)))
        holder->call("player_collect_money");
    if (engine::Object* bubble = object().find_child(REQUEST_BUBBLE)) bubble->set_active(false);
    receptionist_idle();
}

template <class Traits>
void CollectmoneyCore<Traits>::show_tutorial_step(const char* step, bool shown) {
    // A scene without the tutorial object, or without that step, is left as it is.
    if (engine::Object* tutorial = world().find(TUTORIAL_OBJECT))
        if (engine::Object* child = tutorial->find_child(step)) child->set_active(shown);
}

template <class Traits>
engine::Routine CollectmoneyCore<Traits>::rec_workingTime() {
    co_await engine::wait(RECEPTIONIST_WORK_TIME);
    receptionist_idle();
    this->stop_routine("rec_workingTime");
}

template <class Traits>
void CollectmoneyCore<Traits>::receptionist_idle() {
    if (engine::Object* receptionist = receptionistExit.get())
        if (auto* a = receptionist->get_component<engine::Animator>()) a->play(RECEPTIONIST_IDLE);
}

// Both desks are instantiated here to match the header's extern declarations; another Traits type
// needs a line of its own.
template class CollectmoneyCore<Hospital2CashDeskTraits>;
template class CollectmoneyCore<HospitalCashDeskTraits>;

}  // namespace game

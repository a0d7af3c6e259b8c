#include "level/hospital2_collectmoney.h"

#include <optional>

#include "engine/animator.h"
#include "engine/object.h"
#include "engine/world.h"
#include "level/declared_field_access.h"
#include "level/hospital2_customer.h"
#include "level/tutorial_flags.h"

namespace game {

namespace {

constexpr const char* MANAGER_OBJECT = "customer_manager";
constexpr const char* TUTORIAL_OBJECT = "tutorial";
constexpr const char* PAY_TUTORIAL_STEP = "tut_collectMoney";
constexpr const char* CART_TUTORIAL_STEP = "tut_12";
constexpr const char* REQUEST_BUBBLE = "request_bg";
constexpr const char* RECEPTIONIST = "Exitreceptionist";

void show_tutorial_step(engine::World& world, const char* step, bool shown) {
    if (engine::Object* tutorial = world.find(TUTORIAL_OBJECT))
        if (engine::Object* child = tutorial->find_child(step)) child->set_active(shown);
}

bool waits_to_pay(const engine::Object& patient) {
    const std::optional<engine::Json> wait =
        DeclaredFieldAccess::get(patient, Hospital2ManagerTraits::HOLDER_TYPE, "customer_pay_wait");
    return wait && wait->is_boolean() && wait->get<bool>();
}

}  // namespace

void Hospital2_Collectmoney::declare(engine::TypeBuilder<Hospital2_Collectmoney>& t) {
    t.field("cust_manage_obj", &Hospital2_Collectmoney::cust_manage_obj)
        .field("receptionistExit", &Hospital2_Collectmoney::receptionistExit)
        .method("Tutorial_for_Cart", &Hospital2_Collectmoney::Tutorial_for_Cart)
        .routine("rec_workingTime", &Hospital2_Collectmoney::rec_workingTime);
}

void Hospital2_Collectmoney::start() {
    receptionistExit = engine::ObjectRef(object().find_child(RECEPTIONIST));
    engine::Object* manager = world().find(MANAGER_OBJECT);
    cust_manage_obj =
        engine::CompRef<Hospital2_customer_manager>(manager ? manager->get_component<Hospital2_customer_manager>() : nullptr);
    if (engine::Object* bubble = object().find_child(REQUEST_BUBBLE)) bubble->set_active(false);
}

void Hospital2_Collectmoney::on_tap() {
    Hospital2_customer_manager* manager = cust_manage_obj.get();
    if (!manager || manager->customer_onExitreception.empty() || manager->is_interior) return;
    engine::Object* head = manager->customer_onExitreception.front().get();
    if (!head || !waits_to_pay(*head)) return;

    engine::World& w = world();
    if (TutorialFlags::first_level_tutorial(w.prefs())) {
        const auto* record = head->get_component<Hospital2_customer>();
        if (record && record->is_tuto_cust) {
            w.time().time_scale = 1.0f;
            show_tutorial_step(w, PAY_TUTORIAL_STEP, false);
            invoke("Tutorial_for_Cart", CART_TUTORIAL_DELAY);
        } else {
            manager->isGenerateCustomer.push_back(true);
        }
    }
    if (engine::Component* holder = head->get_component(std::string(Hospital2ManagerTraits::HOLDER_TYPE)))
        holder->call("player_collect_money");
    if (engine::Object* bubble = object().find_child(REQUEST_BUBBLE)) bubble->set_active(false);
    receptionist_idle();
}

void Hospital2_Collectmoney::Tutorial_for_Cart() {
    world().time().time_scale = 0.0f;
    show_tutorial_step(world(), CART_TUTORIAL_STEP, true);
}

engine::Routine Hospital2_Collectmoney::rec_workingTime() {
    co_await engine::wait(RECEPTIONIST_WORK_TIME);
    receptionist_idle();
    stop_routine("rec_workingTime");
}

void Hospital2_Collectmoney::receptionist_idle() {
    if (engine::Object* receptionist = receptionistExit.get())
        if (auto* a = receptionist->get_component<engine::Animator>()) a->play(RECEPTIONIST_IDLE);
}

WS_REGISTER_COMPONENT(Hospital2_Collectmoney)

}  // namespace game

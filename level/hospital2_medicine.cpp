/*
 * Runs a medicine counter that the player taps to send the room's doctor to it. Setup makes sure
 * that an item level is stored, reads capacity and waiting time from the counter details, and
 * shows the stock as a digit. A tap queues the counter with the doctor, shows its place in the
 * queue, and in the first level's tutorial moves the hint on to one of two chairs. The customer
 * manager is looked up once and then serves the badges, the minigame check and the tutorial.
 */
#include "level/hospital2_medicine.h"

#include "engine/collider.h"
#include "engine/object.h"
#include "engine/world.h"
#include "level/hospital2_customer.h"
#include "level/interior_badge.h"
#include "level/item_number.h"
#include "level/level_over.h"
#include "level/room_doctor.h"
#include "level/tutorial_flags.h"
#include "shell/sound_handler.h"

namespace game {

namespace {

constexpr const char* TUTORIAL_INTERIOR = "room_interior/room_interior_11";
// The second tutorial patient, and how many requests it has left when the right chair is next.
constexpr const char* TUTORIAL_SECOND_PATIENT = "cust2";
constexpr int TUTORIAL_SECOND_COUNT = 2;

// Does nothing when the parent, the child or its collider is absent, so callers can pass the
// result of a failed lookup straight in.
void set_collider(engine::Object* parent, const char* path, bool on) {
    engine::Object* obj = parent ? parent->find_child(path) : nullptr;
    if (auto* c = obj ? obj->get_component<engine::BoxCollider2D>() : nullptr) c->set_enabled(on);
}

void show(engine::Object* parent, const char* path, bool on) {
    if (engine::Object* child = parent ? parent->find_child(path) : nullptr) child->set_active(on);
}

}  // namespace

std::string Hospital2_medicine::upgrade_key(int number) { return "Hospital2Food" + std::to_string(number) + "_upgrade"; }

void Hospital2_medicine::declare(engine::TypeBuilder<Hospital2_medicine>& t) {
    using Self = Hospital2_medicine;
    t.field("counter_number", &Self::counter_number)
        .field("Treatment_counter_ID", &Self::Treatment_counter_ID)
        .field("food_name", &Self::food_name)
        .field("upgrade_value", &Self::upgrade_value)
        .field("max_upgrade", &Self::max_upgrade)
        .field("max_health", &Self::max_health)
        .field("health", &Self::health)
        .field("waiting_time_in_sec", &Self::waiting_time_in_sec)
        .field("food_counter_name", &Self::food_counter_name)
        .field("player_obj", &Self::player_obj)
        .field("wphold", &Self::wphold)
        .field("cust_mng_obj", &Self::cust_mng_obj)
        .field("item_anim", &Self::item_anim)
        .field("get_counter_details", &Self::get_counter_details)
        .method("show_stock", &Self::show_stock);
}

void Hospital2_medicine::awake() {
    // A number set in the scene wins here, and the object name is only the fallback, with 0 if it
    // yields none. In start the name wins instead.
    const int number = counter_number != 0 ? counter_number : picture_number(object().name()).value_or(0);
    engine::SettingsStore& prefs = world().prefs();
    // Written only when the key is absent, so an item level already stored survives.
    if (!prefs.has_key(upgrade_key(number))) prefs.set_int(upgrade_key(number), 1);
}

void Hospital2_medicine::start() {
    food_counter_name = object().name();
    counter_number = picture_number(food_counter_name).value_or(counter_number);
    if (engine::Object* badge = object().find_child("order_img")) badge->set_active(false);
    // An animation assigned beforehand is kept; the child "item" is only the default.
    if (!item_anim) item_anim = engine::CompRef<engine::Animation>(engine::ObjectRef(object().find_child("item")));

    engine::Object* manager = world().find("customer_manager");
    cust_mng_obj = engine::CompRef<Hospital2_customer_manager>(
        manager ? manager->get_component<Hospital2_customer_manager>() : nullptr);
    // Emptied first so that a repeated start cannot leave old entries in front of the new ones,
    // which are read by position below.
    get_counter_details.clear();
    rc_details.call_fn(food_name + "_fn", world().prefs(), get_counter_details);
    // With fewer than three entries, the capacity, stock and waiting time keep their present
    // values. Otherwise the counter starts full, as entry 1 sets both max_health and health.
    if (get_counter_details.size() >= 3) {
        max_health = health = get_counter_details[1];
        waiting_time_in_sec = get_counter_details[2];
    }
    // Comes last because it needs both the manager reference and the stock set above.
    show_stock();
}

void Hospital2_medicine::show_stock() {
    InteriorBadge::set_digit(object().find_child("available_item/amount"), cust_mng_obj.get(), health);
}

void Hospital2_medicine::on_tap() {
    RoomDoctor doctor(player_obj.get(), wphold.get());
    const Hospital2_customer_manager* manager = cust_mng_obj.get();
    // A counter already queued is refused, so repeated taps add it once. Without a manager, no
    // minigame is assumed and the tap goes through.
    if (LevelOver::is_game_over() || doctor.has_queued_name(food_counter_name) || (manager && manager->is_minigame))
        return;
    SoundHandler::is_treatment_counter = true;
    const int place = doctor.enqueue(std::to_string(counter_number), food_counter_name, RoomDoctor::SHELF_POSITION);
    // Only a positive place gets a badge; the click and the tutorial step below follow in either
    // case.
    if (place > 0) InteriorBadge::show_place(object(), manager, place);
    doctor.click_on_item();
    first_level_tutorial_step();
}

void Hospital2_medicine::first_level_tutorial_step() {
    engine::World& w = world();
    if (!TutorialFlags::first_level_tutorial(w.prefs())) return;
    engine::Object* tutorial = w.find("tutorial");
    engine::Object* step = tutorial ? tutorial->find_child("tut_9_1") : nullptr;
    // The step works as a latch: it is hidden right after this test, so later taps stop here
    // unless something shows it again.
    if (!step || !step->active_self()) return;
    step->set_active(false);
    engine::Object* interior = w.find(TUTORIAL_INTERIOR);
    set_collider(interior, "room_inside/upgrade_1/11", false);
    set_collider(interior, "room_inside/10", false);

    const Hospital2_customer_manager* manager = cust_mng_obj.get();
    engine::Object* second = w.find(TUTORIAL_SECOND_PATIENT);
    const auto* second_record = second ? second->get_component<Hospital2_customer>() : nullptr;
    // Both conditions must hold: the manager's tuto_count is 2 and the second patient has exactly
    // one entry left in its list. Then "tut_9_3" appears and collider 20 is enabled. In any other
    // case, including a missing patient, it is "tut_9_2" and collider 30.
    const bool right_chair_next = manager && manager->tuto_count == TUTORIAL_SECOND_COUNT && second_record &&
                                  second_record->food_counter_list.size() == 1;
    show(tutorial, right_chair_next ? "tut_9_3" : "tut_9_2", true);
    // The two calls get opposite values, so one of the two colliders is switched on and the other
    // off, matching the hint just shown.
    set_collider(interior, "room_inside/20", right_chair_next);
    set_collider(interior, "room_inside/30", !right_chair_next);
}

WS_REGISTER_COMPONENT(Hospital2_medicine)

}  // namespace game

#include "level/hospital2_food_counter.h"

#include "engine/object.h"
#include "engine/world.h"
#include "level/item_number.h"
#include "level/task_queue.h"
#include "level/tutorial_flags.h"

namespace game {

namespace {

constexpr const char* PLAYER_OBJECT = "Player";
constexpr const char* TUTORIAL_OBJECT = "tutorial";
// The first level's tutorial step that points at a counter.
constexpr const char* COUNTER_TUTORIAL_STEP = "tut_22";
constexpr const char* LOOK_PREFIX = "upgrade";
// Service-data elements: [stage, servings, wait s, price].
constexpr std::size_t SERVINGS_ELEMENT = 1;
constexpr std::size_t WAIT_ELEMENT = 2;
// A machine at this item level or higher refills two servings.
constexpr int TWO_SERVINGS_FROM_LEVEL = 2;

// The first child of `parent` named `name`.
engine::Object* first_child_named(const engine::Object& parent, const char* name) {
    for (const auto& child : parent.children())
        if (child->name() == name) return child.get();
    return nullptr;
}

}  // namespace

std::string Hospital2_food_counter::upgrade_key(int number) { return "Hospital2Food" + std::to_string(number) + "_upgrade"; }

void Hospital2_food_counter::declare(engine::TypeBuilder<Hospital2_food_counter>& t) {
    t.field("counter_number", &Hospital2_food_counter::counter_number)
        .field("food_name", &Hospital2_food_counter::food_name)
        .field("upgrade_value", &Hospital2_food_counter::upgrade_value)
        .field("max_upgrade", &Hospital2_food_counter::max_upgrade)
        .field("max_health", &Hospital2_food_counter::max_health)
        .field("health", &Hospital2_food_counter::health)
        .field("waiting_time_in_sec", &Hospital2_food_counter::waiting_time_in_sec)
        .field("food_counter_name", &Hospital2_food_counter::food_counter_name)
        .field("player_obj", &Hospital2_food_counter::player_obj)
        .field("wphold", &Hospital2_food_counter::wphold)
        .field("get_counter_details", &Hospital2_food_counter::get_counter_details)
        .method("refill_from_machine", &Hospital2_food_counter::refill_from_machine);
}

void Hospital2_food_counter::awake() {
    // The scene's number names the key here; start parses it again from the object name.
    engine::SettingsStore& prefs = world().prefs();
    const std::string key = upgrade_key(counter_number);
    if (!prefs.has_key(key)) prefs.set_int(key, 1);
}

void Hospital2_food_counter::start() {
    engine::World& w = world();
    food_counter_name = object().name();
    counter_number = item_counter_number(food_counter_name);
    upgrade_value = w.prefs().get_int(upgrade_key(counter_number));

    for (int k = 1; k <= max_upgrade; ++k)
        if (engine::Object* look = object().find_child(LOOK_PREFIX + std::to_string(k))) look->set_active(false);
    if (engine::Object* look = current_look()) look->set_active(true);

    engine::Object* player = w.find(PLAYER_OBJECT);
    player_obj = engine::CompRef<Hospital2_player>(player ? player->get_component<Hospital2_player>() : nullptr);
    wphold = engine::ObjectRef(w.find(TaskQueue::ROUTE_BUILDER_OBJECT));
    TaskQueue::show_badge(object(), false);

    rc_details.call_fn(food_name + std::string(CounterDetailsTables::FN_SUFFIX), w.prefs(), get_counter_details);
    // An unknown item name leaves the list short: the counter keeps what the scene gave it.
    if (get_counter_details.size() > WAIT_ELEMENT) {
        max_health = get_counter_details[SERVINGS_ELEMENT];
        health = max_health;
        waiting_time_in_sec = get_counter_details[WAIT_ELEMENT];
    }
}

engine::Object* Hospital2_food_counter::current_look() const {
    return object().find_child(LOOK_PREFIX + std::to_string(upgrade_value));
}

void Hospital2_food_counter::on_tap() {
    Hospital2_player* player = player_obj.get();
    if (!player) return;
    TaskQueue queue(player->Food_counter_filling_list, player->Food_counter_name_list);
    if (queue.holds(food_counter_name) || player->is_wheel_chair_req) return;

    engine::World& w = world();
    if (TutorialFlags::first_level_tutorial(w.prefs())) {
        w.time().time_scale = 1.0f;
        if (engine::Object* tutorial = w.find(TUTORIAL_OBJECT))
            if (engine::Object* step = tutorial->find_child(COUNTER_TUTORIAL_STEP)) step->set_active(false);
    }
    queue.enqueue(object(), counter_number, true);
}

void Hospital2_food_counter::refill_from_machine() {
    engine::Object* look = current_look();
    if (!look) return;
    if (engine::Object* taken = first_child_named(*look, TAKEN_SERVING)) taken->set_name(SERVING);
    if (engine::Object* serving = first_child_named(*look, SERVING)) serving->set_active(true);
    if (upgrade_value >= TWO_SERVINGS_FROM_LEVEL) {
        if (engine::Object* taken = first_child_named(*look, TAKEN_SERVING)) {
            taken->set_active(true);
            taken->set_name(SERVING);
        }
        health = 2;
    } else {
        health = 1;
    }
}

WS_REGISTER_COMPONENT(Hospital2_food_counter)

}  // namespace game

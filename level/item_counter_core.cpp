/*
 * Sets up an item counter from its object name, the stored item level and the service data, and
 * undoes pick-ups from it. The set-up is a chain: the name gives the number, the number gives the
 * level key, and the stored level picks the look to show. `write_missing_level` is a separate
 * step, so that a level can be stored before `set_up` reads it.
 */
#include "level/item_counter_core.h"

#include "engine/object.h"
#include "engine/world.h"
#include "level/counter_details.h"
#include "level/item_number.h"
#include "level/task_queue.h"

namespace game {

namespace {

// Service-data elements: [stage, servings, wait s, price].
constexpr std::size_t SERVINGS_ELEMENT = 1;
constexpr std::size_t WAIT_ELEMENT = 2;

}  // namespace

void ItemCounterCore::declare(engine::TypeBuilder<ItemCounterCore>& t) {
    t.field("counter_number", &ItemCounterCore::counter_number)
        .field("food_name", &ItemCounterCore::food_name)
        .field("upgrade_value", &ItemCounterCore::upgrade_value)
        .field("max_health", &ItemCounterCore::max_health)
        .field("health", &ItemCounterCore::health)
        .field("waiting_time_in_sec", &ItemCounterCore::waiting_time_in_sec)
        .field("food_counter_name", &ItemCounterCore::food_counter_name)
        .field("wphold", &ItemCounterCore::wphold)
        .field("get_counter_details", &ItemCounterCore::get_counter_details);
}

void ItemCounterCore::write_missing_level(const std::string& level_key) const {
    engine::SettingsStore& prefs = world().prefs();
    if (!prefs.has_key(level_key)) prefs.set_int(level_key, 1);
}

void ItemCounterCore::set_up(std::string (*level_key_of)(int), int last_hidden_look, CounterDetails& details) {
    engine::World& w = world();
    food_counter_name = object().name();
    counter_number = item_counter_number(food_counter_name);
    upgrade_value = w.prefs().get_int(level_key_of(counter_number));

    // Hiding comes before showing, since the current look is usually in this range too: with a
    // last look of 3 and level 2, looks 1 to 3 go dark and "upgrade2" comes back.
    for (int k = 1; k <= last_hidden_look; ++k)
        if (engine::Object* look = object().find_child(LOOK_PREFIX + std::to_string(k))) look->set_active(false);
    if (engine::Object* look = current_look()) look->set_active(true);

    wphold = engine::ObjectRef(w.find(TaskQueue::ROUTE_BUILDER_OBJECT));
    TaskQueue::show_badge(object(), false);

    details.call_fn(food_name + std::string(CounterDetailsTables::FN_SUFFIX), w.prefs(), get_counter_details);
    // An unknown item name leaves the list short: the counter keeps what the scene gave it.
    if (get_counter_details.size() > WAIT_ELEMENT) {
        // More than two elements means that both indices exist: {1, 3, 20, 5} gives a full counter
        // of 3 servings and a wait of 20.
        max_health = get_counter_details[SERVINGS_ELEMENT];
        health = max_health;
        waiting_time_in_sec = get_counter_details[WAIT_ELEMENT];
    }
}

engine::Object* ItemCounterCore::current_look() const {
    return object().find_child(LOOK_PREFIX + std::to_string(upgrade_value));
}

void ItemCounterCore::give_back_serving() {
    if (engine::Object* look = current_look())
        if (engine::Object* picture = look->find_child(TAKEN_SERVING)) {
            picture->set_active(true);
            // Without the old name back, the next call would find this same serving again instead
            // of another taken one.
            picture->set_name(SERVING);
        }
    // The count rises whether or not a picture was found, so call this once per serving really
    // taken.
    health += 1;
}

}  // namespace game

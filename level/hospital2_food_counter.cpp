/*
 * Connects a food counter with the nurse's task queue and with the machine that restocks it. The
 * setup steps prepare the settings key, the look and the link to the player. A tap then adds the
 * counter to the queue built on the player's two lists, while a refill shows and renames serving
 * children of the current look. Those names and the serving count change together, since a name
 * records whether a serving is taken.
 */
#include "level/hospital2_food_counter.h"

#include "engine/object.h"
#include "engine/world.h"
#include "level/task_queue.h"
#include "level/tutorial_flags.h"

namespace game {

namespace {

constexpr const char* PLAYER_OBJECT = "Player";
constexpr const char* TUTORIAL_OBJECT = "tutorial";
// The first level's tutorial step that points at a counter.
constexpr const char* COUNTER_TUTORIAL_STEP = "tut_22";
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
    t.inherit<ItemCounterCore>()
        .field("max_upgrade", &Hospital2_food_counter::max_upgrade)
        .field("player_obj", &Hospital2_food_counter::player_obj)
        .method("refill_from_machine", &Hospital2_food_counter::refill_from_machine);
}

void Hospital2_food_counter::awake() {
    // The scene's number names the key here; start parses it again from the object name.
    write_missing_level(upgrade_key(counter_number));
}

void Hospital2_food_counter::start() {
    set_up(&Hospital2_food_counter::upgrade_key, max_upgrade, rc_details);
    engine::Object* player = world().find(PLAYER_OBJECT);
    // When the player object or its component is absent, the reference stays empty and on_tap
    // returns early.
    player_obj = engine::CompRef<Hospital2_player>(player ? player->get_component<Hospital2_player>() : nullptr);
}

void Hospital2_food_counter::on_tap() {
    Hospital2_player* player = player_obj.get();
    if (!player) return;
    TaskQueue queue(player->Food_counter_filling_list, player->Food_counter_name_list);
    if (queue.holds(food_counter_name) || player->is_wheel_chair_req) return;

    engine::World& w = world();
    if (TutorialFlags::first_level_tutorial(w.prefs())) {
        // Reached only by an accepted tap. A refused one returns above and leaves both the time
        // scale and the tutorial step as they are.
        w.time().time_scale = 1.0f;
        if (engine::Object* tutorial = w.find(TUTORIAL_OBJECT))
            if (engine::Object* step = tutorial->find_child(COUNTER_TUTORIAL_STEP)) step->set_active(false);
    }
    queue.enqueue(object(), counter_number, true);
}

void Hospital2_food_counter::refill_from_machine() {
    engine::Object* look = current_look();
    if (!look) return;
    // The order matters. With two children named "item_change", the first becomes "item" and is
    // shown. From item level 2 the later search then finds the second child, because the first no
    // longer carries that name.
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

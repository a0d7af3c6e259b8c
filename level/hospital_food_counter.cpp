/*
 * Turns a tap on a counter into one entry in the nurse's task queue, unless the counter is already
 * queued or a wheelchair is being asked for. The queue and the wheelchair flag both belong to the
 * play-state record on the player object, which start looks up once and on_tap reads afresh. In
 * the first level's tutorial an accepted tap also restarts the game clock before it is queued.
 */
#include "level/hospital_food_counter.h"

#include "engine/object.h"
#include "engine/world.h"
#include "hud/ui_objects.h"
#include "level/declared_field_access.h"
#include "level/declared_task_queue.h"
#include "level/tutorial_flags.h"

namespace game {

namespace {

constexpr const char* PLAYER_OBJECT = "Player";
constexpr const char* TUTORIAL_OBJECT = "tutorial";
// The first level's tutorial: the water tap's step (after which that counter takes no taps),
// then the step that asks for any item.
constexpr const char* WATER_TAP_STEP = "tut_waterTap";
constexpr const char* WATER_TAP_COUNTER = "floor_Counters/Food3";
constexpr const char* ITEM_ADD_STEP = "tut_itemAdd";

}  // namespace

std::string Hospital_food_counter::upgrade_key(int number) { return "HospitalFood" + std::to_string(number) + "_upgrade"; }

void Hospital_food_counter::declare(engine::TypeBuilder<Hospital_food_counter>& t) {
    t.inherit<ItemCounterCore>().field("player_obj", &Hospital_food_counter::player_obj);
}

void Hospital_food_counter::awake() {
    // The scene's number names the key here; start parses it again from the object name.
    write_missing_level(upgrade_key(counter_number));
}

void Hospital_food_counter::start() {
    // The key function is passed rather than a finished key, because the number is still to be
    // parsed from the object name.
    set_up(&Hospital_food_counter::upgrade_key, HIDDEN_LOOKS, rc_details);
    player_obj = engine::ObjectRef(world().find(PLAYER_OBJECT));
}

void Hospital_food_counter::on_tap() {
    engine::Object* player = player_obj.get();
    if (!player) return;
    DeclaredTaskQueue queue(player, PLAY_STATE_TYPE);
    if (queue.holds(food_counter_name)) return;
    // A missing or non-boolean field counts as no request, so the tap goes on.
    const auto wheelchair = DeclaredFieldAccess::get(*player, PLAY_STATE_TYPE, "is_wheel_chair_req");
    if (wheelchair && wheelchair->is_boolean() && wheelchair->get<bool>()) return;

    // Comes after the refusals, so a refused tap leaves the tutorial step and the clock as they
    // are.
    if (TutorialFlags::first_level_tutorial(world().prefs())) first_level_tutorial_step();
    queue.enqueue(object(), counter_number, food_counter_name, wphold.get());
}

void Hospital_food_counter::first_level_tutorial_step() {
    engine::World& w = world();
    engine::Object* tutorial = w.find(TUTORIAL_OBJECT);
    if (!tutorial) return;
    engine::Object* water_tap = tutorial->find_child(WATER_TAP_STEP);
    if (water_tap && water_tap->active_self()) {
        w.time().time_scale = 1.0f;
        water_tap->set_active(false);
        UiObjects::set_collider_2d(w.find(WATER_TAP_COUNTER), false);
        // One tap handles one step: the item step is looked at only when the water tap's is not
        // showing.
        return;
    }
    engine::Object* item_add = tutorial->find_child(ITEM_ADD_STEP);
    if (item_add && item_add->active_self()) w.time().time_scale = 1.0f;
}

WS_REGISTER_COMPONENT(Hospital_food_counter)

}  // namespace game

#include "level/hospital2_sofa.h"

#include "engine/object.h"
#include "engine/world.h"
#include "level/item_number.h"
#include "level/task_queue.h"
#include "level/tutorial_flags.h"

namespace game {

namespace {

constexpr const char* PLAYER_OBJECT = "Player";
constexpr const char* TUTORIAL_OBJECT = "tutorial";
// The first level's tutorial step that points at the sofas.
constexpr const char* SOFA_TUTORIAL_STEP = "tut_23";
constexpr const char* LOOK_PREFIX = "upgrade";

}  // namespace

void Hospital2_sofa::declare(engine::TypeBuilder<Hospital2_sofa>& t) {
    t.field("counter_number", &Hospital2_sofa::counter_number)
        .field("counter_name", &Hospital2_sofa::counter_name)
        .field("player_obj", &Hospital2_sofa::player_obj)
        .field("wphold", &Hospital2_sofa::wphold);
}

void Hospital2_sofa::start() {
    engine::World& w = world();
    counter_name = object().name();
    counter_number = item_counter_number(counter_name);
    TaskQueue::show_badge(object(), false);
    engine::Object* player = w.find(PLAYER_OBJECT);
    player_obj = engine::CompRef<Hospital2_player>(player ? player->get_component<Hospital2_player>() : nullptr);
    wphold = engine::ObjectRef(w.find(TaskQueue::ROUTE_BUILDER_OBJECT));

    engine::SettingsStore& prefs = w.prefs();
    if (!prefs.has_key(SOFA_UPGRADE_KEY)) prefs.set_int(SOFA_UPGRADE_KEY, 1);
    for (int k = 1; k <= LOOK_COUNT; ++k)
        if (engine::Object* look = object().find_child(LOOK_PREFIX + std::to_string(k))) look->set_active(false);
    if (engine::Object* look = object().find_child(LOOK_PREFIX + std::to_string(prefs.get_int(SOFA_UPGRADE_KEY))))
        look->set_active(true);
}

void Hospital2_sofa::on_tap() {
    Hospital2_player* player = player_obj.get();
    if (!player) return;
    TaskQueue queue(player->Food_counter_filling_list, player->Food_counter_name_list);
    if (queue.holds(counter_name)) return;
    if (player->is_wheel_chair_Active || player->is_wheel_chair_req) return;

    engine::World& w = world();
    // The nurse stands at, or walks to, this sofa already: she will serve it without a badge.
    const bool show_badge = TaskQueue::nurse_destination(w, ROUTE_BUILDER_TYPE) != std::to_string(counter_number);
    if (TutorialFlags::first_level_tutorial(w.prefs())) {
        if (engine::Object* tutorial = w.find(TUTORIAL_OBJECT))
            if (engine::Object* step = tutorial->find_child(SOFA_TUTORIAL_STEP)) step->set_active(false);
        w.time().time_scale = 1.0f;
    }
    queue.enqueue(object(), counter_number, show_badge);
}

WS_REGISTER_COMPONENT(Hospital2_sofa)

}  // namespace game

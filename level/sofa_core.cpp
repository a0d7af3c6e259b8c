/*
 * Gathers at scene start what a tap will need, the sofa's name, its number and the player
 * component, and shows the look of the stored level. A tap then lays a temporary TaskQueue over
 * the player's own two lists, so what it adds stays there after the view is gone. Until start()
 * has found a player, taps do nothing.
 */
#include "level/sofa_core.h"

#include "engine/object.h"
#include "engine/world.h"
#include "level/hospital2_player.h"
#include "level/hospital_player.h"
#include "level/item_number.h"
#include "level/task_queue.h"

namespace game {

namespace {

constexpr const char* PLAYER_OBJECT = "Player";
constexpr const char* LOOK_PREFIX = "upgrade";

}  // namespace

template <class Traits>
void SofaCore<Traits>::start() {
    engine::World& w = world();
    counter_name = object().name();
    counter_number = item_counter_number(counter_name);
    TaskQueue::show_badge(object(), false);
    engine::Object* player = w.find(PLAYER_OBJECT);
    player_obj = engine::CompRef<Player>(player ? player->get_component<Player>() : nullptr);
    wphold = engine::ObjectRef(w.find(TaskQueue::ROUTE_BUILDER_OBJECT));

    engine::SettingsStore& prefs = w.prefs();
    if (!prefs.has_key(SOFA_UPGRADE_KEY)) prefs.set_int(SOFA_UPGRADE_KEY, 1);
    for (int k = 1; k <= LOOK_COUNT; ++k)
        if (engine::Object* look = object().find_child(LOOK_PREFIX + std::to_string(k))) look->set_active(false);
    // Runs after all looks are hidden, so just one remains: level 2 leaves "upgrade2" alone, and a
    // level without a matching child shows none.
    if (engine::Object* look = object().find_child(LOOK_PREFIX + std::to_string(prefs.get_int(SOFA_UPGRADE_KEY))))
        look->set_active(true);
}

template <class Traits>
void SofaCore<Traits>::on_tap() {
    Player* player = player_obj.get();
    if (!player) return;
    TaskQueue queue(player->Food_counter_filling_list, player->Food_counter_name_list);
    if (queue.holds(counter_name)) return;
    if (player->is_wheel_chair_Active || player->is_wheel_chair_req) return;

    // The nurse stands at, or walks to, this sofa already: she will serve it without a badge.
    const bool show_badge = TaskQueue::nurse_destination(world(), ROUTE_BUILDER_TYPE) != std::to_string(counter_number);
    // The badge choice is made before this point because enqueue() messages the route builder,
    // which may change the destination it compares.
    on_queued();
    queue.enqueue(object(), counter_number, show_badge);
}

template class SofaCore<Hospital2SofaTraits>;
template class SofaCore<HospitalSofaTraits>;

}  // namespace game

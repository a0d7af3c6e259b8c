#include "level/hospital_trolly_pickup.h"

#include "engine/object.h"
#include "engine/world.h"
#include "level/declared_list.h"
#include "level/declared_task_queue.h"
#include "level/task_queue.h"
#include "level/tutorial_flags.h"
#include "shell/home_script.h"

namespace game {

namespace {
constexpr const char* TUTORIAL = "tutorial";
constexpr const char* TAP_ROOM_STEP = "tut_tapRoom1";
constexpr const char* TAP_LUGGAGE_STEP = "tut_tapLug";
}  // namespace

void Hospital_trolly_pickup::declare(engine::TypeBuilder<Hospital_trolly_pickup>& t) {
    using Self = Hospital_trolly_pickup;
    t.field("counter_number", &Self::counter_number)
        .field("room_no", &Self::room_no)
        .field("ps_obj", &Self::ps_obj)
        .field("wphold", &Self::wphold);
}

void Hospital_trolly_pickup::start() {
    ps_obj = engine::ObjectRef(world().find("Player"));
    wphold = engine::ObjectRef(world().find(TaskQueue::ROUTE_BUILDER_OBJECT));
    TaskQueue::show_badge(object(), false);
}

void Hospital_trolly_pickup::on_tap() {
    const std::string asked = LUGGAGE_PREFIX + std::to_string(room_no);
    DeclaredList asked_list(ps_obj.get(), PLAY_STATE_TYPE, ASKED_LIST);
    if (asked_list.contains(asked)) return;
    // The queue names the piece by its stop, while the carpet remembers it by its room.
    const int queued = DeclaredTaskQueue(ps_obj.get(), PLAY_STATE_TYPE)
                           .enqueue(object(), counter_number, LUGGAGE_PREFIX + std::to_string(counter_number),
                                    wphold.get());
    if (queued == 0) return;
    asked_list.append(asked);
    advance_tutorial();
}

void Hospital_trolly_pickup::advance_tutorial() {
    engine::World& w = world();
    if (home_script::mode1_level_no != 1 || !TutorialFlags::hospital_tutorial(w.prefs())) return;
    engine::Object* tutorial = w.find(TUTORIAL);
    engine::Object* pointer = tutorial ? tutorial->find_child(TAP_LUGGAGE_STEP) : nullptr;
    // Only the tap at the carpet's pointer, which holds the game: otherwise (a later piece, a
    // replay of level 1) the time and the hints are not the luggage's.
    if (!pointer || !pointer->active_self()) return;
    w.time().time_scale = 1.0f;
    if (engine::Object* step = tutorial->find_child(TAP_ROOM_STEP)) step->set_active(true);
    pointer->set_active(false);
}

WS_REGISTER_COMPONENT(Hospital_trolly_pickup)

}  // namespace game

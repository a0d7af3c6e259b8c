/*
 * Lets the player tap a piece of luggage on the carpet to queue a stop for the nurse. start finds
 * the play state and the route builder that on_tap hands the stop to. on_tap then works in a fixed
 * order: check the list of pieces asked for, queue the stop, record the piece, move the tutorial
 * on. Two static lookups find a piece again from its stop or its room.
 */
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
        .field("wphold", &Self::wphold)
        .field("luggage_came", &Self::luggage_came);
}

void Hospital_trolly_pickup::start() {
    ps_obj = engine::ObjectRef(world().find("Player"));
    wphold = engine::ObjectRef(world().find(TaskQueue::ROUTE_BUILDER_OBJECT));
    // The badge stays hidden until the piece has been queued.
    TaskQueue::show_badge(object(), false);
}

void Hospital_trolly_pickup::on_tap() {
    const std::string asked = luggage_name();
    DeclaredList asked_list(ps_obj.get(), PLAY_STATE_TYPE, ASKED_LIST);
    // Tested before queueing, so a second tap on a piece already asked for adds no second stop.
    if (asked_list.contains(asked)) return;
    // The queue names the piece by its stop, while the carpet remembers it by its room.
    const int queued = DeclaredTaskQueue(ps_obj.get(), PLAY_STATE_TYPE)
                           .enqueue(object(), counter_number, queue_name(), wphold.get());
    // 0 means nothing was queued. Leaving before the name is recorded keeps the piece open to
    // another tap.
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
    // Ends the stop that Hospital_rooms::luggage_tutorial made by setting the scale to 0.
    w.time().time_scale = 1.0f;
    if (engine::Object* step = tutorial->find_child(TAP_ROOM_STEP)) step->set_active(true);
    // With the pointer hidden, the check above turns later taps away, so the step advances once
    // for each time it is shown.
    pointer->set_active(false);
}

namespace {
template <class Matches>
Hospital_trolly_pickup* find_piece(engine::World& world, Matches matches) {
    engine::Object* carpet = world.find(Hospital_trolly_pickup::CARPET);
    if (!carpet) return nullptr;
    // Only direct children of the carpet are searched, shown or not, and the first match in child
    // order wins.
    for (const auto& child : carpet->children())
        if (auto* piece = child->get_component<Hospital_trolly_pickup>(); piece && matches(*piece)) return piece;
    return nullptr;
}
}  // namespace

Hospital_trolly_pickup* Hospital_trolly_pickup::piece_at_stop(engine::World& world, int stop) {
    // Matches the number that on_tap queues, which may differ from the piece's room number, so the
    // two lookups are not interchangeable. Both return null when the carpet or a match is missing.
    return find_piece(world, [stop](const Hospital_trolly_pickup& p) { return p.counter_number == stop; });
}

Hospital_trolly_pickup* Hospital_trolly_pickup::piece_of_room(engine::World& world, int room) {
    return find_piece(world, [room](const Hospital_trolly_pickup& p) { return p.room_no == room; });
}

WS_REGISTER_COMPONENT(Hospital_trolly_pickup)

}  // namespace game

/*
 * Queues the player to the dustbin and, on the tutorial's dustbin tap, ends that step.
 * DustbinRemove drops a tap if the queue already holds this dustbin, then runs end_first_tutorial
 * if the hint is showing, and enqueues last. The task queue and room lists belong to the player
 * object's play state and are reached by declared names, so start must have found the player
 * first.
 */
#include "level/hospital_dustbin.h"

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
constexpr const char* DUSTBIN_STEP = "tut_tapDustbin";
constexpr const char* LEVEL_SCREEN = "UI Root";
}  // namespace

void Hospital_dustbin::declare(engine::TypeBuilder<Hospital_dustbin>& t) {
    using Self = Hospital_dustbin;
    t.field("counter_number", &Self::counter_number)
        .field("counter_name", &Self::counter_name)
        .field("player_obj", &Self::player_obj)
        .field("wphold", &Self::wphold)
        .method("DustbinRemove", &Self::DustbinRemove);
}

void Hospital_dustbin::start() {
    // The object's own name replaces any declared value; it is the key under which the queue
    // recognises this dustbin.
    counter_name = object().name();
    TaskQueue::show_badge(object(), false);
    player_obj = engine::ObjectRef(world().find("Player"));
    wphold = engine::ObjectRef(world().find(TaskQueue::ROUTE_BUILDER_OBJECT));
}

void Hospital_dustbin::DustbinRemove() {
    DeclaredTaskQueue queue(player_obj.get(), PLAY_STATE_TYPE);
    // Keeps the dustbin in the queue at most once; once the earlier entry is gone, a tap is
    // accepted again.
    if (queue.holds(counter_name)) return;
    // The visible hint makes this a single event, because end_first_tutorial hides it. The tap
    // that ends the step still goes on to be queued.
    if (home_script::mode1_level_no == 1 && TutorialFlags::first_level_tutorial(world().prefs()) && hint_shown())
        end_first_tutorial();
    queue.enqueue(object(), counter_number, counter_name, wphold.get());
}

// Looks at the step's own active flag; a missing tutorial or step counts as not shown.
bool Hospital_dustbin::hint_shown() const {
    engine::Object* tutorial = world().find(TUTORIAL);
    engine::Object* step = tutorial ? tutorial->find_child(DUSTBIN_STEP) : nullptr;
    return step && step->active_self();
}

void Hospital_dustbin::end_first_tutorial() {
    engine::World& w = world();
    // "isHospitalTutorial" stays: the first level's thank-you and the level-21 soup steps run
    // while it is set, and the thank-you ends the first level's tutorial.
    if (engine::Object* room = w.find(TUTORIAL_ROOM)) {
        // The room moves between the lists: taking part once, and no longer dimmed.
        const engine::Json id = room->id();
        // Rooms are listed by object id. The check before the append keeps a room that is already
        // listed from appearing twice.
        DeclaredList all_rooms(player_obj.get(), PLAY_STATE_TYPE, "all_rooms");
        if (!all_rooms.contains(id)) all_rooms.append(id);
        DeclaredList(player_obj.get(), PLAY_STATE_TYPE, "disable_room").remove(id);
    }
    // From here on nothing depends on the room: without it only the list changes are skipped,
    // while time, hint and counter message are still handled.
    w.time().time_scale = 1.0f;
    if (engine::Object* tutorial = w.find(TUTORIAL))
        if (engine::Object* step = tutorial->find_child(DUSTBIN_STEP)) step->set_active(false);
    // Tells the in-level screen by message, so a missing screen object simply skips this.
    if (engine::Object* screen = w.find(LEVEL_SCREEN)) screen->send_message("set_counter_collider_true");
}

WS_REGISTER_COMPONENT(Hospital_dustbin)

}  // namespace game

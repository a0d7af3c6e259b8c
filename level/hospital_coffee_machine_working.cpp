/*
 * Runs the soup machine's serving cycle as a routine: clear the ready flag, light up, wait, then
 * show the filled state and raise the flag. The wait comes from the counter through counter_wait.
 * Each finished serving also calls soup_tutorial_step, which does nothing outside its level and
 * tutorial.
 */
#include "level/hospital_coffee_machine_working.h"

#include <array>

#include "engine/animator.h"
#include "engine/object.h"
#include "engine/world.h"
#include "hud/ui_objects.h"
#include "level/declared_field_access.h"
#include "level/tutorial_flags.h"
#include "shell/home_script.h"
#include "shell/sound_handler.h"

namespace game {

namespace {

constexpr const char* TUTORIAL_OBJECT = "tutorial";
constexpr std::array<const char*, 3> WAITING_STEPS = {"tut_itemRequest_soup", "tut_itemRequest_soup2",
                                                      "tut_itemRequest_soup3"};
constexpr const char* READY_STEP = "tut_itemRequest_soup4";
constexpr const char* SOUP_COUNTER = "floor_Counters/Food4";
// The in-level screen, reached by its declared station list only.
constexpr const char* UI_MANAGER_TYPE = "Hospital_UIManager";

}  // namespace

void Hospital_coffee_machine_working::declare(engine::TypeBuilder<Hospital_coffee_machine_working>& t) {
    t.inherit<CounterMachine>()
        .field("iscoffee_ready", &Hospital_coffee_machine_working::iscoffee_ready)
        .routine("WorkingStart", &Hospital_coffee_machine_working::WorkingStart);
}

engine::Routine Hospital_coffee_machine_working::WorkingStart() {
    // Without its counter the serving is ready at once.
    const engine::Seconds running = counter_wait();
    // Cleared before the wait, so no serving counts as ready while the machine runs.
    iscoffee_ready = false;
    if (engine::Animator* a = animator.get()) {
        a->set_enabled(true);
        a->play(BREWING_STATE);
    }
    co_await engine::wait(running);
    // The reference is read again after the wait, since the animator may have gone meanwhile; the
    // serving becomes ready even without one.
    if (engine::Animator* a = animator.get()) a->play(FILLED_STATE);
    iscoffee_ready = true;
    SoundHandler::ismicrowave_sound = true;
    soup_tutorial_step();
}

void Hospital_coffee_machine_working::soup_tutorial_step() {
    engine::World& w = world();
    // Both conditions must hold, the level number and the tutorial flag; otherwise a serving
    // changes no colliders.
    if (home_script::mode1_level_no != TUTORIAL_LEVEL || !TutorialFlags::soup_tutorial(w.prefs())) return;
    if (engine::Object* tutorial = w.find(TUTORIAL_OBJECT)) {
        for (const char* step : WAITING_STEPS) UiObjects::show_child(tutorial, step, false);
        UiObjects::show_child(tutorial, READY_STEP, true);
    }
    // Done before the station list is read, so the soup counter is handled even if the screen or
    // its list is missing.
    UiObjects::set_collider_2d(w.find(SOUP_COUNTER), true);
    engine::Object* screen = uimanagar.get();
    const auto stations = screen ? DeclaredFieldAccess::get(*screen, UI_MANAGER_TYPE, "all_collider_go") : std::nullopt;
    if (!stations || !stations->is_array()) return;
    // Entries before index 20 are left as they are: a list of 23 switches on 20, 21 and 22, and a
    // list of 20 or fewer switches on none. Entries are object ids, and those that are not
    // integers are skipped.
    for (std::size_t i = TUTORIAL_STATIONS_FROM; i < stations->size(); ++i)
        if ((*stations)[i].is_number_integer())
            UiObjects::set_collider_2d(w.object_by_id((*stations)[i].get<uint64_t>()), true);
}

WS_REGISTER_COMPONENT(Hospital_coffee_machine_working)

}  // namespace game

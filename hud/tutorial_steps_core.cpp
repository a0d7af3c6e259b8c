/*
 * Moves the tutorial forward by swapping panels under one root object, switching colliders and
 * holding or releasing game time. The in-level screen starts ThankYou_Tuto() by name; it stops
 * time and opens the tap area, and close_thank_you() later undoes the hold and clears the level's
 * flag.
 */
#include "hud/tutorial_steps_core.h"

#include "engine/object.h"
#include "engine/world.h"
#include "hud/ui_objects.h"
#include "level/tutorial_flags.h"

namespace game {

void TutorialStepsCore::declare(engine::TypeBuilder<TutorialStepsCore>& t) {
    using Self = TutorialStepsCore;
    // LevelUiManager looks for the routine under exactly this name, "ThankYou_Tuto", so the two
    // strings must stay equal.
    t.method("black_screen_fun", &Self::black_screen_fun)
        .method("tut_itemRequest_soup_Close", &Self::tut_itemRequest_soup_Close)
        .method("Tutrial_Complete", &Self::Tutrial_Complete)
        .routine("ThankYou_Tuto", &Self::ThankYou_Tuto);
}

// With a null `to` it only closes a panel, as close_thank_you() does.
void TutorialStepsCore::advance(const char* from, const char* to) {
    engine::Object* tutorial = world().find_any(TUTORIAL);
    if (from) UiObjects::show_child(tutorial, from, false);
    if (to) UiObjects::show_child(tutorial, to, true);
}

void TutorialStepsCore::set_time_scale(float scale) { world().time().time_scale = scale; }

void TutorialStepsCore::collider(const std::string& path, bool on) {
    // A patient is a clone under its template holder, so it is found by name anywhere; a
    // station may be switched off, so a path from its root finds it hidden too.
    engine::Object* target = world().find(path);
    UiObjects::set_collider_2d(target ? target : world().find_any(path), on);
}

void TutorialStepsCore::black_screen_fun(engine::ObjectRef area) {
    if (engine::Object* a = area.get(); a && a->parent()) a->parent()->set_active(false);
}

void TutorialStepsCore::tut_itemRequest_soup_Close() {
    advance("tut_itemRequest_soup", "tut_itemRequest_soup2");
    collider("floor_Counters/Food4", true);
    set_time_scale(1);
}

// Time is held before the tap area opens, so the game already stands still when the player can
// answer.
engine::Routine TutorialStepsCore::ThankYou_Tuto() {
    co_await engine::wait(THANK_YOU_DELAY);
    set_time_scale(0);
    UiObjects::set_colliders(world().find_any(THANK_YOU_TAP_AREA), true);
}

// The flag is tested before anything changes, so a call outside the tutorial leaves time, panel
// and settings alone.
bool TutorialStepsCore::close_thank_you() {
    engine::SettingsStore& prefs = world().prefs();
    if (!TutorialFlags::first_level_tutorial(prefs)) return false;
    set_time_scale(1);
    advance("tut_Tankyou_Panel", nullptr);
    prefs.set_int(TutorialFlags::IS_TUTO_LEVEL_1, 0);
    return true;
}

void TutorialStepsCore::Tutrial_Complete() { world().prefs().set_int(TutorialFlags::IS_HOSPITAL_TUTORIAL, 0); }

}  // namespace game

/*
 * Closes a room interior when its exit button is tapped. Start looks up the screen and the
 * customer manager once and keeps references; the tap hides the interior, clears the manager's
 * active room, reopens the counters and hides the patient's figures and bars. During the first
 * level's tutorial one more step runs last and shuts the counters again. Each reference is checked
 * before use, so a missing object skips only its own part.
 */
#include "hud/hospital2_exit_alert.h"

#include "engine/animator.h"
#include "engine/collider.h"
#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "hud/hospital2_ui_manager.h"
#include "hud/ui_objects.h"
#include "level/hospital2_customer_manager.h"
#include "level/hospital2_rooms.h"
#include "level/tutorial_flags.h"
#include "shell/sound_handler.h"
#include "visits/hospital2_way_holder.h"

namespace game {

namespace {

// A null object or one without a sprite is skipped, so callers can pass a find_child result
// unchecked.
void disable_sprite(engine::Object* object) {
    if (auto* sprite = object ? object->get_component<engine::Sprite>() : nullptr) sprite->set_enabled(false);
}

}  // namespace

void Hospital2_ExitAlert::declare(engine::TypeBuilder<Hospital2_ExitAlert>& t) {
    using Self = Hospital2_ExitAlert;
    t.field("Room_Interior", &Self::Room_Interior).field("h_room", &Self::h_room);
}

void Hospital2_ExitAlert::start() {
    if (engine::Object* root = world().find("UI Root")) ui_manager = engine::CompRef<Hospital2_UIManager>(root->get_component<Hospital2_UIManager>());
    if (engine::Object* cm = world().find("customer_manager"))
        cust_mng_obj = engine::CompRef<Hospital2_customer_manager>(cm->get_component<Hospital2_customer_manager>());
    // The tutorial flag is read only here, so the mark keeps this update mode even when the
    // tutorial ends later.
    engine::Object* alert = object().find_child(ALERT);
    if (auto* animator = alert ? alert->get_component<engine::Animator>() : nullptr)
        animator->set_update_mode(TutorialFlags::first_level_tutorial(world().prefs()) ? engine::AnimatorUpdateMode::Unscaled
                                                                                     : engine::AnimatorUpdateMode::Normal);
}

void Hospital2_ExitAlert::on_tap() {
    if (Hospital2_UIManager::is_game_over) return;
    SoundHandler::isButtonClick = true;
    UiObjects::show_child(Room_Interior.get(), ROOM_INSIDE, false);
    if (Hospital2_customer_manager* customers = cust_mng_obj.get()) {
        customers->is_interior = false;
        // The active room's mark is reached through Active_Room_interior, so it has to be hidden
        // before that reference is cleared. check_outter_alert runs in between, with is_interior
        // already false and the room still set.
        UiObjects::show_child(customers->Active_Room_interior.get(), EXIT_ALERT, false);
        customers->check_outter_alert();
        customers->Active_Room_interior = engine::ObjectRef();
    }
    if (Hospital2_UIManager* ui = ui_manager.get()) ui->set_counter_collider_true();
    hide_patient_inside();
    // Has to follow set_counter_collider_true, or the counters that the tutorial step shuts would
    // be open again.
    if (TutorialFlags::first_level_tutorial(world().prefs())) tutorial_step();
}

// Works from the room's current patient. With no room or no patient it returns at once, and the
// ICU parts stay as they are too.
void Hospital2_ExitAlert::hide_patient_inside() {
    const Hospital2_rooms* room = h_room.get();
    engine::Object* patient = room ? room->room_customer.get() : nullptr;
    if (!patient) return;
    UiObjects::show_child(patient, FIGURE, false);
    const auto* holder = patient->get_component<Hospital2_wayHolder>();
    // The fill bar is two sprites, the object's own and its FrontBar child. Only the sprites are
    // disabled; the objects stay active.
    if (holder && holder->fillbar.get()) {
        disable_sprite(holder->fillbar.get());
        disable_sprite(holder->fillbar.get()->find_child("FrontBar"));
    }
    if (engine::Object* icu = UiObjects::child(Room_Interior.get(), ICU_ENTER)) {
        UiObjects::set_collider_2d(icu, false);
        for (const char* part : {"bar_base", "bar_base/FrontBar", "Alert"}) disable_sprite(icu->find_child(part));
    }
    if (holder) UiObjects::show_child(holder->customer_child.get(), FIGURE, false);
}

void Hospital2_ExitAlert::tutorial_step() {
    world().time().time_scale = 1;
    engine::Object* tutorial = world().find_any("tutorial");
    UiObjects::show_child(tutorial, TUTORIAL_EXIT_PANEL, false);
    if (Hospital2_UIManager* ui = ui_manager.get()) ui->set_counter_collider_false();
    const Hospital2_customer_manager* customers = cust_mng_obj.get();
    // At a count of 2 the second panel goes as well and room11 stops taking taps; at other counts
    // only the exit panel is hidden.
    if (customers && customers->tuto_count == TUTORIAL_SECOND_VISIT) {
        UiObjects::show_child(tutorial, TUTORIAL_SECOND_PANEL, false);
        UiObjects::set_collider_2d(world().find_any(TUTORIAL_ROOM), false);
    }
}

WS_REGISTER_COMPONENT(Hospital2_ExitAlert)

}  // namespace game

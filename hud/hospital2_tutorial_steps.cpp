/*
 * Moves the tutorial from panel to panel. Steps call advance with the panel to hide and the one to
 * show, null standing for none, and around that open or shut colliders, set the time scale, or
 * call the player, the customer manager or the skin game. No step checks that the one before it
 * has run; the order comes from which panel is up. The last step ends the level through the screen
 * on the same object.
 */
#include "hud/hospital2_tutorial_steps.h"

#include "engine/object.h"
#include "engine/world.h"
#include "hud/hospital2_ui_manager.h"
#include "hud/ui_objects.h"
#include "level/tutorial_flags.h"
#include "level/hospital2_customer_manager.h"
#include "level/hospital2_player.h"

namespace game {

void Hospital2TutorialSteps::declare(engine::TypeBuilder<Hospital2TutorialSteps>& t) {
    using Self = Hospital2TutorialSteps;
    t.inherit<TutorialStepsCore>();
    t.method("tut1_false", &Self::tut1_false)
        .method("tut2_false", &Self::tut2_false)
        .method("tut3_false", &Self::tut3_false)
        .method("tut_4_false", &Self::tut_4_false)
        .method("tut_6_false", &Self::tut_6_false)
        .method("tut_8_false", &Self::tut_8_false)
        .method("tut_9_false", &Self::tut_9_false)
        .method("tut_10_false", &Self::tut_10_false)
        .method("tut_12_false", &Self::tut_12_false)
        .method("tut_13_false", &Self::tut_13_false)
        .method("tut_14_false", &Self::tut_14_false)
        .method("tut_16_1_false", &Self::tut_16_1_false)
        .method("tut_17_false", &Self::tut_17_false)
        .method("tut_18_false", &Self::tut_18_false)
        .method("tut_19_false", &Self::tut_19_false)
        .method("tut20_false", &Self::tut20_false)
        .method("Tutorial_thankyou", &Self::Tutorial_thankyou);
}

// Each spot is a path below room_inside of interior 11: "upgrade_1/11" becomes
// "room_inside/upgrade_1/11". Spots not listed keep the state that earlier steps left.
void Hospital2TutorialSteps::interior_colliders(std::initializer_list<const char*> spots, bool on) {
    engine::Object* interior = world().find_any(INTERIOR_11);
    for (const char* spot : spots) UiObjects::set_collider_2d(UiObjects::child(interior, std::string("room_inside/") + spot), on);
}

void Hospital2TutorialSteps::tut1_false() { advance("tut_1", "tut_2"); }

// No panel follows directly; the player's cust_genrate is called instead, and is skipped if the
// player or its component is missing.
void Hospital2TutorialSteps::tut2_false() {
    advance("tut_2", nullptr);
    engine::Object* player = world().find("Player");
    if (auto* record = player ? player->get_component<Hospital2_player>() : nullptr) record->cust_genrate();
}

void Hospital2TutorialSteps::tut3_false() {
    advance("tut_3", "tut_tapKey");
    set_time_scale(1);
    collider("cust1", true);
}

void Hospital2TutorialSteps::tut_4_false() {
    advance("tut_4", "tut_5");
    collider("rooms/room11", true);
}

void Hospital2TutorialSteps::tut_6_false() {
    advance("tut_6", "tut_7");
    // The first call shows the panel, this one the call_out inside it, hiding nothing.
    advance(nullptr, "tut_7/call_out");
    // Of these five spots only "30" is left open, until tut_9_false opens them all again.
    interior_colliders({"upgrade_1/11", "1", "10", "20"}, false);
    interior_colliders({"30"}, true);
}

void Hospital2TutorialSteps::tut_8_false() { advance("tut_8", "tut_9"); }

// Holds time while tut_9_1 is up and reopens the four spots that tut_6_false shut.
void Hospital2TutorialSteps::tut_9_false() {
    advance("tut_9", "tut_9_1");
    set_time_scale(0);
    interior_colliders({"upgrade_1/11", "1", "10", "20", "30"}, true);
}

// Opens the exit button of interior 11; its tap runs Hospital2_ExitAlert, which hides tut_11 and
// sets time running.
void Hospital2TutorialSteps::tut_10_false() {
    advance("tut_10", "tut_11");
    collider("room_interior/room_interior_11/room_inside/Exit_Btn", true);
}

void Hospital2TutorialSteps::tut_12_false() { advance("tut_12", "tut_13"); }

void Hospital2TutorialSteps::tut_13_false() {
    advance("tut_13", nullptr);
    set_time_scale(1);
    engine::Object* manager = world().find("customer_manager");
    // Appends instead of setting a flag, so each run of this step adds one more entry to the
    // manager's list.
    if (auto* customers = manager ? manager->get_component<Hospital2_customer_manager>() : nullptr)
        customers->isGenerateCustomer.push_back(true);
}

// Opens "40", which the steps before it do not touch, along with three others. "1" and
// "upgrade_1/11" are not changed here.
void Hospital2TutorialSteps::tut_14_false() {
    advance("tut_14", "tut_15");
    interior_colliders({"40", "10", "20", "30"}, true);
}

void Hospital2TutorialSteps::tut_16_1_false() {
    advance("tut_16_1", "tut_17");
    set_time_scale(1);
}

// Reaches the mini-game by component name and operation name, so both strings have to match what
// it registers. Container, panel, component and target must all be found, or nothing is called.
void Hospital2TutorialSteps::skin_game(const char* operation, const char* part) {
    engine::Object* games = world().find(MINI_GAMES);
    engine::Object* panel = games ? games->find_child(SKIN_GAME) : nullptr;
    engine::Component* game = panel ? panel->get_component(std::string("Hospital2_Skin_minigame1")) : nullptr;
    engine::Object* target = panel ? panel->find_child(part) : nullptr;
    if (game && target) game->call(operation, target->ref());
}

// The first of two calls into the skin game: this one hands over the bandage, tut_18_false the
// wound it goes on.
void Hospital2TutorialSteps::tut_17_false() {
    advance("tut_17", "tut_18");
    skin_game("single_bandage", "Base_2/bandage_1");
}

void Hospital2TutorialSteps::tut_18_false() {
    advance("tut_18", nullptr);
    skin_game("single_bandage_wound", "skin/single_1_wound");
}

void Hospital2TutorialSteps::tut_19_false() {
    advance("tut_19", nullptr);
    set_time_scale(1);
}

// If close_thank_you returns false, neither the tutorial nor the level is ended. Otherwise the
// tutorial is completed first, so the level's end runs with it already finished.
void Hospital2TutorialSteps::Tutorial_thankyou() {
    if (!close_thank_you()) return;
    Tutrial_Complete();
    if (auto* screen = object().get_component<Hospital2_UIManager>()) screen->comp_level_category();
}

WS_REGISTER_COMPONENT(Hospital2TutorialSteps)

}  // namespace game

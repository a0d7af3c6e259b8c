/*
 * Fits the shared play-state record to the second hospital. The sorting layer read from the nurse
 * picture later decides which order the picture gets in front and back poses. Level start either
 * brings in the patients or, in the first level's tutorial, shows the first step and shuts three
 * stations. Room selection then clears the tutorial hint that belongs to the requesting patient or
 * to the current step.
 */
#include "level/hospital2_player.h"

#include <array>

#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "level/hospital2_customer.h"
#include "level/hospital2_customer_manager.h"
#include "level/tutorial_flags.h"

namespace game {

namespace {

constexpr const char* TUTORIAL_OBJECT = "tutorial";
constexpr const char* DEFAULT_LAYER = "Default";
constexpr const char* RECEP_WALL_LAYER = "Recep_wall1";
// The tutorial step on which patients may not come yet, with the stations it keeps shut.
constexpr const char* FIRST_TUTORIAL_STEP = "tut_1";
constexpr std::array<const char*, 3> TUTORIAL_SHUT_STATIONS = {"sofa/sofa30", "sofa/sofa31", "floor_Counters/Food5"};

}  // namespace

void Hospital2_player::declare(engine::TypeBuilder<Hospital2_player>& t) {
    declare_head(t);
    declare_tail(t);
    t.field("p_img_layer_name", &Hospital2_player::p_img_layer_name);
    declare_operations(t);
}

void Hospital2_player::read_picture_layer() {
    // Without a picture or sprite the name keeps its earlier value, and picture_order works from
    // that.
    if (p_img)
        if (auto* s = p_img->get_component<engine::Sprite>()) p_img_layer_name = s->sorting_layer();
}

void Hospital2_player::begin_level() {
    engine::World& w = world();
    if (!TutorialFlags::first_level_tutorial(w.prefs())) {
        cust_genrate();
        return;
    }
    // The tutorial steps let the patients come later.
    show_child(w.find(TUTORIAL_OBJECT), FIRST_TUTORIAL_STEP, true);
    for (const char* station : TUTORIAL_SHUT_STATIONS) set_collider(w.find(station), false);
}

void Hospital2_player::draw_vehicle(const Pose& pose) {
    if (cart) cart->set_active(true);
    set_cart_picture(pose.back);
}

// On "Recep_wall1" a back pose gives -4200 and a front pose -4300. A layer other than the two
// known ones yields no order at all.
std::optional<int> Hospital2_player::picture_order(bool back) const {
    if (p_img_layer_name == DEFAULT_LAYER) return back ? BACK_ORDER_DEFAULT : FRONT_ORDER_DEFAULT;
    if (p_img_layer_name == RECEP_WALL_LAYER) return back ? BACK_ORDER_RECEP_WALL : FRONT_ORDER_RECEP_WALL;
    return std::nullopt;
}

void Hospital2_player::tutorial_room_selection() {
    engine::World& w = world();
    if (!TutorialFlags::first_level_tutorial(w.prefs())) return;
    engine::Object* tutorial = w.find(TUTORIAL_OBJECT);
    // An empty request means no patient is looked up, which still lets the step check at the end
    // run.
    engine::Object* patient = room_req_customer.empty() ? nullptr : w.find(room_req_customer);
    auto* record = patient ? patient->get_component<Hospital2_customer>() : nullptr;
    if (record && record->is_tuto_cust) {
        show_child(tutorial, "tut_tapKey", false);
        // Hospital2_rooms::on_assignment turns this collider off again once the tutorial's room
        // has been given away.
        set_collider(w.find("room11"), true);
        return;
    }
    // Reached only when the requester is not marked as the tutorial patient. Setting the scale to
    // 1 lets game time run at normal speed as the hint goes.
    if (RCM && RCM->tuto_count == 2) {
        show_child(tutorial, "tut_20", false);
        w.time().time_scale = 1.0f;
    }
}

WS_REGISTER_COMPONENT(Hospital2_player)

}  // namespace game

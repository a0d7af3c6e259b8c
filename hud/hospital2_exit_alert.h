// Hospital2_ExitAlert: the exit button of a second-hospital room interior. A tap closes the
// interior and gives the hall its taps back: the patient's and companion's interior figures and
// bars go away, the alert marks are refreshed, and during the first level's tutorial it is also
// the step that leaves the first patient's room. Once the level is over it takes no taps.
//
// Its "Alert" mark animates on real time during the tutorial, whose steps hold time at 0.
#pragma once

#include "engine/component.h"
#include "engine/object_ref.h"

namespace game {

class Hospital2_UIManager;
class Hospital2_customer_manager;
class Hospital2_rooms;

class Hospital2_ExitAlert : public engine::Component {
    WS_COMPONENT(Hospital2_ExitAlert)
public:
    static constexpr const char* ALERT = "Alert";
    static constexpr const char* ROOM_INSIDE = "room_inside";
    static constexpr const char* EXIT_ALERT = "room_inside/Exit_Btn/Alert";
    static constexpr const char* FIGURE = "2D";
    static constexpr const char* ICU_ENTER = "ICU_Enter";
    // The tutorial's exit panel, and the panel and room of its second visit.
    static constexpr const char* TUTORIAL_EXIT_PANEL = "tut_11";
    static constexpr const char* TUTORIAL_SECOND_PANEL = "tut_21";
    static constexpr const char* TUTORIAL_ROOM = "rooms/room11";
    static constexpr int TUTORIAL_SECOND_VISIT = 2;

    // Set by the scene.
    engine::ObjectRef Room_Interior;
    engine::CompRef<Hospital2_rooms> h_room;
    // Found at start.
    engine::CompRef<Hospital2_UIManager> ui_manager;
    engine::CompRef<Hospital2_customer_manager> cust_mng_obj;

    static void declare(engine::TypeBuilder<Hospital2_ExitAlert>& t);

    void start() override;
    void on_tap() override;

private:
    void hide_patient_inside();
    void tutorial_step();
};

}  // namespace game

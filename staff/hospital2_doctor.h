// Hospital2_doctor: the in-room doctor of a second-hospital room interior, on
// "room_interior_N/room_inside/doctor". It holds his task queue (three parallel lists, front
// first, that the interior's stations append to and the route builder pops), his place in the
// room, his two-slot medicine cart, his figures and their poses, the hands-full bubbles and
// his treating state.
//
// The interior is often closed (its objects inactive) while he works: everything here is plain
// state and direct calls, so his walker, the route builder and the patient's visit can go on
// with him unseen; only the bubbles' timed hide needs him shown.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object_ref.h"
#include "engine/routine.h"
#include "engine/types.h"

namespace game {

class Hospital2_DoctorwayPointHolder;

class Hospital2_doctor : public engine::Component {
    WS_COMPONENT(Hospital2_doctor)
public:
    static constexpr int CART_SIZE = 2;
    // The hands-full bubbles hide again this long after they were shown.
    static constexpr engine::Seconds HAND_FULL_SHOW_TIME = 3.0;
    // Task of the doctor's own walk to his waiting spot.
    static constexpr const char* WAITING_SPOT_TASK = "50";

    // Task queue: station numbers as text, station names, and the place code to walk to.
    std::vector<std::string> Food_counter_filling_list;
    std::vector<std::string> Food_counter_name_list;
    engine::ObjectRef walk;       // walking figure; its animator has the five doctor clips
    engine::ObjectRef side_idle;  // standing figures, seen from the side and from the back
    engine::ObjectRef back_idle;
    engine::ObjectRef sitting;    // seated figure
    int Doctor_cart_health = 0;   // medicines carried
    int Doctor_cart_max_health = CART_SIZE;
    std::vector<std::string> cart_items;  // item names carried, in pick order
    std::vector<int> item_index_no;       // each item's index in the manager's `total_food_items`
    engine::ObjectRef hand_full_anim;     // holds the bubbles "anim_1" and "anim_2"
    int current_pos = 1;                  // place code where he stands
    int destination_pos = 0;              // place code he walks to
    engine::ObjectRef sitting_pos;        // the seat at the table
    std::vector<int> destination_pos_list;
    bool is_doctor_activity = false;      // treating; no walk starts meanwhile

    static void declare(engine::TypeBuilder<Hospital2_doctor>& t);

    // Cart size and the bubbles' text.
    void start() override;
    // Shown again (its interior reopened) while standing at the waiting spot: his front idle.
    void on_enable() override;

    // Walking poses, by heading.
    void Front_Walk();
    void Back_walk();
    void LeftSide_walk();
    void RightSide_walk();
    // Standing, seated and treating poses.
    void idle_stand_front_anim();
    void idle_stand_left_anim();
    void idle_stand_right_anim();
    void idle_stand_back_anim();
    void Doctor_stting_anim();
    void back_activity_anim();
    // Shows the walking figure and hides the others, as every walk starts.
    void show_walking_figure();

    // The bubbles for HAND_FULL_SHOW_TIME, with their sound.
    void hand_full_anim_play();
    engine::Routine stop_hand_full_anim();

    // Starts treating (also when his interior is opened while he treats).
    void Doctor_Activity();
    // Ends treating: on with his queue, or to his waiting spot when nothing is queued.
    void Doctor_Idle();

    // Writes the bubbles' text for the player's language.
    void set_language();

    // The route builder of his interior (child "Doctor_WaypointHolder" of his grandparent).
    Hospital2_DoctorwayPointHolder* route_builder() const;

private:
    // Figures shown and hidden by a pose: each flag says whether that figure shows.
    void show_figures(bool walk_on, bool side_on, bool back_on, bool sitting_on);
    // Plays a clip on the walking figure, unless it is the one playing already.
    void play_walk_clip(const char* clip);
    // The doctor's x scale, and optionally his bubbles' (so that they read unmirrored).
    void face(float doctor_x, std::optional<float> bubbles_x = std::nullopt);
    void show_bubbles(bool shown);
};

}  // namespace game

// Hospital_Dr_movement: the doctor figure of a first-hospital room (16 or 18) that gets up when
// a patient settles in the room. The patient's visit sets a flag and calls a walk: while
// `move_chair_to_bed` is set he walks at WALK_SPEED to his standing place beside the bed and
// stands there; while `move_bed_to_chair` is set he walks back and sits down breathing. In room
// BRAIN_CHAIR_ROOM his arrival at the bed lowers the brain chair and his return raises it.
// The walks follow the game's frame time, so they stand still while the game is paused.
#pragma once

#include "engine/component.h"
#include "engine/object_ref.h"
#include "engine/types.h"

namespace game {

class Hospital_Dr_movement : public engine::Component {
    WS_COMPONENT(Hospital_Dr_movement)
public:
    static constexpr float WALK_SPEED = 2.0f;        // units per second
    static constexpr float ARRIVAL_DISTANCE = 0.05f;  // closer than this counts as there
    static constexpr int BRAIN_CHAIR_ROOM = 18;
    static constexpr const char* BRAIN_CHAIR = "rooms/room18/Brain_chair";
    static constexpr const char* WALK_STATE = "Drwalk";
    static constexpr const char* STANDING_STATE = "Dr.standing";

    engine::Vec3 Sitting_pos;   // his chair: his own position when the scene starts
    engine::Vec3 Standing_pos;  // beside the bed: `Standing_Dr`'s position when the scene starts
    engine::ObjectRef Standing_Dr;
    bool move_chair_to_bed = false;
    bool move_bed_to_chair = false;
    int Dr_Room_no = 0;

    static void declare(engine::TypeBuilder<Hospital_Dr_movement>& t);

    void start() override;
    // The walk to the bed first, then the walk back, both in the same frame when both are set.
    void update() override;

    // Faces the bed and walks.
    void Move_Chair_to_Bed();
    // Ends a walk to the bed still under way and walks back facing the chair.
    void Move_Bed_to_Chair();
    void Dr_Standing();
    // Sits breathing with a newly drawn clip.
    void Dr_Sitting();

private:
    // One step toward `target`; true once he is there.
    bool step_toward(engine::Vec3 target);
    void pose(const char* state, float facing);
    void brain_chair(bool down);
};

}  // namespace game

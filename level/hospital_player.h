// Hospital_player: the first hospital's play-state record, on the nurse's object "Player" (see
// PlayStateCore for what both hospitals' records share). Its own rules: the nurse pushes either
// her cart or, on a wheelchair trip, the wheelchair with the patient seated in it, and each pose
// draws the one she pushes; the nurse picture keeps the "Default" sorting orders; the patients
// come at once in every level, the first level's tutorial included.
#pragma once

#include <optional>

#include "level/hospital_customer_manager.h"
#include "level/play_state_core.h"

namespace game {

class Hospital_player final : public PlayStateCore<HospitalPlayStateTraits> {
    WS_COMPONENT(Hospital_player)
public:
    // The cart group's sorting order while the nurse pushes her cart.
    static constexpr int CART_ORDER = -1200;
    // The seated patient's back picture while it is put in the wheelchair from the front.
    static constexpr int SEATED_BACK_ORDER = -1500;
    // Where a patient seated from the front shows its sitting picture, in its own space.
    static constexpr engine::Vec3 FRONT_SITTING_POSITION = {-1.04f, 0.3699f, 1.0f};

    // The wheelchair pictures seen from the front and the back, each with an animator and the
    // seat "Sitting_Pos"; the wheelchair group that holds them.
    engine::ObjectRef Wheel_chair_front;
    engine::ObjectRef Wheel_chair_back;
    engine::ObjectRef wheel_chair;

    static void declare(engine::TypeBuilder<Hospital_player>& t);

    // Seats `Cust_on_wheelchair` in the wheelchair and turns the nurse to push it away.
    void Cust_Sit_on_wheelchair();

protected:
    void draw_vehicle(const Pose& pose) override;
    std::optional<int> picture_order(bool back) const override;
    void after_pose(const Pose& pose) override;
    void tutorial_room_selection() override;

private:
    // Makes the patient a child of `chair` at its seat, showing the picture for that side;
    // `turn` also gives it the side's facing.
    void seat_patient(engine::Object& patient, engine::Object& chair, bool back, bool turn);
};

}  // namespace game

// Hospital2_customer: the second hospital's patient record (see PatientRecord), with what the
// room interiors add: the walking figure used inside an open interior, the treatment spot of
// each request, the table room of the disease and the patient's place inside the interior.
#pragma once

#include <string>
#include <vector>

#include "level/patient_record.h"

namespace game {

class Hospital2_customer : public PatientRecord {
    WS_COMPONENT(Hospital2_customer)
public:
    static const PatientRecordTraits TRAITS;
    // Interior position code of the reception desk inside a room interior.
    static constexpr int INTERIOR_DESK_POS = 3;

    engine::ObjectRef walk2D;  // walking figure inside an open interior (states Front, Back, Side)
    // Treatment spot of each request: 10, 20 or 30, and 40 for the intensive-care bed.
    std::vector<int> treatment_counter_list;
    int cust_disease_type = 0;  // table room 1 to 4 of the disease
    bool is_interior = false;
    bool is_child_food = false;
    int current_pos = 0;
    int destination_pos = 0;

    Hospital2_customer() : PatientRecord(TRAITS) {}
    static void declare(engine::TypeBuilder<Hospital2_customer>& t);

    // Poses inside an open room interior.
    void interior_recp_anim();
    void Front2D_anim();
    void Back2D_anim();
    void RightSide2D_anim();
    void LeftSide2D_anim();
    void ChairSitting2D_anim();
    void Bedchar2D_anim();

private:
    void play_walk2D(const std::string& state, int sign);
    // Swaps the walking figure for one of the still pictures under "2D".
    void show_still(const char* path, int sign);

    // The animator of `walk2D`, kept by the handle while it reads the same object.
    engine::CompRef<engine::Animator> m_walk_animator;
};

}  // namespace game

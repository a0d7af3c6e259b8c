// Hospital_CallOut_comm: a first-hospital room's speech call-out (the room's `Room_callouts`).
// The patient's visit holder names the patient it speaks for and shows it for a while before
// each request; its look is scene data and it does nothing by itself.
#pragma once

#include "engine/component.h"
#include "engine/object_ref.h"
#include "level/hospital_rooms.h"

namespace game {

class Hospital_CallOut_comm : public engine::Component {
    WS_COMPONENT(Hospital_CallOut_comm)
public:
    engine::CompRef<Hospital_rooms> Room;  // the room it belongs to
    engine::ObjectRef cust;                // the patient it speaks for; the visit holder sets it

    static void declare(engine::TypeBuilder<Hospital_CallOut_comm>& t) {
        t.field("Room", &Hospital_CallOut_comm::Room)
            .field("cust", &Hospital_CallOut_comm::cust)
            .method("Stop_Comm", &Hospital_CallOut_comm::Stop_Comm);
    }

    // Bound by the scene; it has nothing to stop.
    void Stop_Comm() {}
};

}  // namespace game

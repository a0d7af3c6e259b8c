// Small steps the visit holder's stages share (requests, bars, paying): the patient's record,
// showing a child by path, dropping a list's front entry and holding the walker where it is.
#pragma once

#include <string>
#include <vector>

#include "engine/object.h"
#include "level/hospital2_customer.h"
#include "visits/hospital2_way_holder.h"
#include "visits/hospital2_waymover.h"

namespace game::holder_parts {

inline Hospital2_customer* record_of(const Hospital2_wayHolder& h) {
    if (Hospital2_customer* r = h.this_customer.get()) return r;
    return h.object().get_component<Hospital2_customer>();
}

inline void show(engine::Object& o, const std::string& path, bool on) {
    if (engine::Object* c = o.find_child(path)) c->set_active(on);
}

template <class T>
void pop_front(std::vector<T>& list) {
    if (!list.empty()) list.erase(list.begin());
}

// The patient stands still until a new route restarts it.
inline void stop_walking(Hospital2_wayHolder& h) {
    if (Hospital2_waymover* w = h.walker()) {
        w->stop_next_bool = false;
        w->customer_StartMoving = false;
    }
}

// The front request is over: its item and counter go and nothing is asked.
inline void drop_front_request(PatientRecord& r) {
    pop_front(r.food_req_list);
    pop_front(r.food_counter_list);
    r.requesting_item = false;
}

}  // namespace game::holder_parts

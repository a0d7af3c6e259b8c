// The second hospital's service-data query object (keys prefixed "Hospital2"). Callers create
// one directly and keep it; it is never placed on a scene object.
#pragma once

#include "level/counter_details.h"

namespace game {

class Hospital2_counter_details : public CounterDetails {
    WS_COMPONENT(Hospital2_counter_details)
public:
    Hospital2_counter_details() : CounterDetails(CounterDetailsTables::hospital2()) {}
    static void declare(engine::TypeBuilder<Hospital2_counter_details>& t) { t.inherit<CounterDetails>(); }
};

}  // namespace game

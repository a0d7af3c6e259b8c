// The first hospital's service-data query object (keys prefixed "Hospital"). Callers create
// one directly and keep it; it is never placed on a scene object.
#pragma once

#include "level/counter_details.h"

namespace game {

class Hospital_counter_details : public CounterDetails {
    WS_COMPONENT(Hospital_counter_details)
public:
    Hospital_counter_details() : CounterDetails(CounterDetailsTables::hospital()) {}
    static void declare(engine::TypeBuilder<Hospital_counter_details>& t) { t.inherit<CounterDetails>(); }
};

}  // namespace game

// InteriorBars: the patience bars a second-hospital patient shows inside its room interior, run
// on its visit holder: the request bar over the patient, which fills up, and the intensive-care
// bar over the bed, which counts down the stay. Both run while the interior is closed; only
// their pictures follow whether the player looks at that room.
#pragma once

#include "engine/routine.h"

namespace game {

class Hospital2_wayHolder;

class InteriorBars {
public:
    static void add_2Dbar_to_customer(Hospital2_wayHolder& h);
    static void add_2Dbar_to_ICU(Hospital2_wayHolder& h);
    // Runs the intensive-care bar from 1 down to 0 in `time` seconds; empty, the stay ends.
    static engine::Routine BarProgress_ICU(Hospital2_wayHolder& h, float time);
};

}  // namespace game

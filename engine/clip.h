// Clips: a named stretch of animation with a length, a loop flag, an optional look effect and
// named events at times. Animator states and the legacy Animation component both play clips.
//
// An event fires once per pass, in the step where the clip's time reaches it (an event at 0
// in the first step of each pass, one at the length as the pass ends). Events are calls by
// name on the components of the animated object, optionally with a number or a text:
//   { "name": "drive", "length": 4, "loop": false,
//     "events": [ { "time": 1.5, "name": "Car_Enter" }, { "time": 4, "name": "Car_Exit" } ],
//     "effect": "move", "from": [-9, 0], "to": [9, 0] }
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/arg.h"
#include "engine/call_name.h"
#include "engine/fields.h"
#include "engine/look_effect.h"
#include "engine/types.h"

namespace engine {

struct ClipEvent {
    Seconds time = 0;
    CallName name;
    Arg arg;  // none, an int, a float or a text
};

struct Clip {
    std::string name;
    Seconds length = 1;
    bool loop = false;
    std::vector<ClipEvent> events;
    LookEffect effect;

    // Reads or writes the clip keys of a JSON object (shared with animator states).
    static Clip from_json(const Json& j);
    void to_json(Json& j) const;
};

// Moves `time` forward by `step` through `clip`, calling `fire` for every event passed, in
// time order; a looping clip wraps (several passes in one long step fire each pass). Stops
// at once when `fire` returns false (the event hid the object or changed what plays).
// Returns true when a clip that does not loop reached its end in this step; `time` then
// holds its length and `overflow` the time left over.
bool advance_clip(const Clip& clip, Seconds& time, Seconds step, const std::function<bool(const ClipEvent&)>& fire,
                  Seconds* overflow = nullptr);

// Whether advance_clip over this step might fire an event (false: it surely fires none).
bool clip_may_fire(const Clip& clip, Seconds time, Seconds step);

// The common step, done in place of advance_clip when nothing happens in it: when the step
// reaches no event and not the end of the pass, moves `time` on as advance_clip would and
// returns true. Otherwise returns false and leaves `time` alone (advance_clip is needed).
inline bool advance_clip_quietly(const Clip& clip, Seconds& time, Seconds step) {
    constexpr double TIME_EPSILON = 1e-9;  // as advance_clip
    const Seconds end = time + step;
    if (!(step > 0) || !(end + TIME_EPSILON < clip.length)) return false;
    for (const ClipEvent& e : clip.events) {
        const bool after_start = e.time > time + TIME_EPSILON || (time <= 0 && e.time <= 0);
        if (after_start && e.time <= end + TIME_EPSILON) return false;
    }
    time = end;
    return true;
}

template <>
struct FieldCodec<Clip> {
    static Json encode(const Clip& c, const RefContext&) {
        Json j = Json::object();
        c.to_json(j);
        return j;
    }
    static void decode(const Json& j, Clip& c, const RefContext&) { c = Clip::from_json(j); }
};

}  // namespace engine

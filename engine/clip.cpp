/*
 * Reads and writes clips as JSON and moves a clip's time on, firing the events it passes.
 * from_json() sorts the events by time, and advance_clip() relies on that, since it fires them in
 * list order. clip_may_fire() repeats the same range tests without firing, so a change to one must
 * be made in the other.
 */
#include "engine/clip.h"

#include <algorithm>

namespace engine {

namespace {

// Ten steps of 0.1 add up to slightly less than 1 in doubles; the tolerance still lets a clip of
// length 1 end there.
constexpr double TIME_EPSILON = 1e-9;
// A loop shorter than a frame must not spin: at most this many passes fire in one step.
constexpr int MAX_PASSES_PER_STEP = 64;

Arg read_arg(const Json& e) {
    if (!e.contains("arg") || e["arg"].is_null()) return {};
    const Json& a = e["arg"];
    if (a.is_string()) return a.get<std::string>();
    // Integers are tested first because is_number() accepts them too: 2 stays an int, 2.0 becomes
    // a float.
    if (a.is_number_integer()) return a.get<int>();
    if (a.is_number()) return a.get<float>();
    throw FieldError{"event arg: expected a number or a text"};
}

Json write_arg(const Arg& a) {
    if (auto* i = std::get_if<int>(&a)) return *i;
    if (auto* f = std::get_if<float>(&a)) return *f;
    if (auto* s = std::get_if<std::string>(&a)) return *s;
    return nullptr;
}

}  // namespace

Clip Clip::from_json(const Json& j) {
    if (!j.is_object()) throw FieldError{"expected a clip object"};
    Clip c;
    if (!j.contains("name") || !j["name"].is_string()) throw FieldError{"a clip or state needs a \"name\""};
    c.name = j["name"].get<std::string>();
    if (j.contains("length")) {
        if (!j["length"].is_number()) throw FieldError{c.name + ": length: expected seconds"};
        c.length = j["length"].get<double>();
    }
    if (j.contains("loop")) {
        if (!j["loop"].is_boolean()) throw FieldError{c.name + ": loop: expected true or false"};
        c.loop = j["loop"].get<bool>();
    }
    if (j.contains("events")) {
        if (!j["events"].is_array()) throw FieldError{c.name + ": events: expected a list"};
        for (auto& e : j["events"]) {
            if (!e.is_object() || !e.contains("name") || !e["name"].is_string() || !e.contains("time") ||
                !e["time"].is_number())
                throw FieldError{c.name + ": an event needs a \"time\" and a \"name\""};
            c.events.push_back({e["time"].get<double>(), e["name"].get<std::string>(), read_arg(e)});
        }
        // A stable sort keeps events of equal time in the order the file lists them.
        std::stable_sort(c.events.begin(), c.events.end(),
                         [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    }
    try {
        c.effect = LookEffect::from_json(j);
    } catch (const FieldError& e) {
        throw FieldError{c.name + ": " + e.message};
    }
    return c;
}

// Adds its keys to the object it is given, so a caller can put more beside them, as the animator's
// states do.
void Clip::to_json(Json& j) const {
    j["name"] = name;
    j["length"] = length;
    j["loop"] = loop;
    Json ev = Json::array();
    for (auto& e : events) {
        Json x = {{"time", e.time}, {"name", e.name.text()}};
        if (!std::holds_alternative<std::monostate>(e.arg)) x["arg"] = write_arg(e.arg);
        ev.push_back(x);
    }
    j["events"] = ev;
    effect.to_json(j);
}

// Errs towards true: reaching the clip's end counts even when no event lies there.
bool clip_may_fire(const Clip& clip, Seconds time, Seconds step) {
    if (clip.events.empty() || step <= 0) return false;
    const Seconds end = time + step;
    if (end + TIME_EPSILON >= clip.length) return true;  // the pass ends or starts over in this step
    for (const ClipEvent& e : clip.events) {
        const bool after_start = e.time > time + TIME_EPSILON || (time <= 0 && e.time <= 0);
        if (after_start && e.time <= end + TIME_EPSILON) return true;
    }
    return false;
}

bool advance_clip(const Clip& clip, Seconds& time, Seconds step, const std::function<bool(const ClipEvent&)>& fire,
                  Seconds* overflow) {
    if (overflow) *overflow = 0;
    if (step <= 0) return false;
    // A looping clip of length 0 would never use up the step, so it is treated as one that ends.
    bool loops = clip.loop && clip.length > 0;
    // Fires the events in (from, to]; at the start of a pass (from 0) an event at 0 belongs to
    // it too. False when an event stopped the clip.
    auto fire_range = [&](Seconds from, Seconds to) {
        // From 0.2 to 0.3, an event at 0.2 is left out, as it belonged to the step before, and one
        // at 0.3 fires.
        for (const ClipEvent& e : clip.events) {
            bool after_start = e.time > from + TIME_EPSILON || (from <= 0 && e.time <= 0);
            if (after_start && e.time <= to + TIME_EPSILON && !fire(e)) return false;
        }
        return true;
    };
    Seconds end = time + step;
    if (!loops) {
        Seconds from = time;
        if (end + TIME_EPSILON < clip.length) {
            time = end;
            fire_range(from, end);
            return false;
        }
        // The time stops exactly at the end, and what the step had left goes to the caller through
        // overflow.
        time = std::max<Seconds>(clip.length, 0);
        if (overflow) *overflow = end - time;
        fire_range(from, time);
        return true;
    }
    // With length 0.6, time 0.5 and step 0.2, the first pass fires the events up to 0.6 and leaves
    // end at 0.1; the second starts from 0 and stops at 0.1.
    for (int pass = 0; pass < MAX_PASSES_PER_STEP; ++pass) {
        Seconds from = time;
        if (end + TIME_EPSILON < clip.length) {
            time = end;
            fire_range(from, end);
            return false;
        }
        time = 0;
        if (!fire_range(from, clip.length)) return false;
        end -= clip.length;
        // A step that ends exactly on the length leaves time at 0, and an event at 0 then fires in
        // the next step.
        if (end <= TIME_EPSILON) return false;
    }
    // The pass limit was reached: the rest of the step is dropped and the clip stands at its
    // start.
    time = 0;
    return false;
}

}  // namespace engine

// Animator: a small state machine of clips. Code plays a state by name; a state that ends
// goes on to its `next` state (or holds its last look), a looping one starts over, and a
// state's transitions switch to another state when a bool parameter has the given value.
// Playing a state is recorded even while the animator is disabled; enabling it (and showing
// its object) restarts the default state. In unscaled mode it runs on real time, so it keeps
// moving at time scale 0. States are data in the scene file:
//
//   { "type": "Animator", "default_state": "idle", "update_mode": "normal",
//     "states": [ { "name": "idle", "length": 1, "loop": true, "effect": "pulse",
//                   "transitions": [ { "when": "exit", "value": true, "to": "close" } ] },
//                 { "name": "close", "length": 0.3, "effect": "scale", "from": 1, "to": 0,
//                   "events": [ { "time": 0.3, "name": "closed" } ] } ] }
//
// A state holds the keys of a clip (see clip.h) plus "next" and "transitions".
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/clip.h"
#include "engine/component.h"
#include "engine/look_effect.h"

namespace engine {

struct AnimatorTransition {
    std::string when;  // bool parameter
    bool value = true;
    std::string to;
};

struct AnimatorState {
    Clip clip;
    std::string next;  // state that follows when a state that does not loop ends
    std::vector<AnimatorTransition> transitions;
};

enum class AnimatorUpdateMode { Normal, Unscaled };

template <>
struct FieldCodec<AnimatorState> {
    static Json encode(const AnimatorState& s, const RefContext&);
    static void decode(const Json& j, AnimatorState& s, const RefContext&);
};

template <>
struct FieldCodec<AnimatorUpdateMode> {
    static Json encode(const AnimatorUpdateMode& m, const RefContext&) {
        return m == AnimatorUpdateMode::Unscaled ? "unscaled" : "normal";
    }
    static void decode(const Json& j, AnimatorUpdateMode& m, const RefContext&) {
        std::string s = j.is_string() ? j.get<std::string>() : "";
        if (s == "normal") m = AnimatorUpdateMode::Normal;
        else if (s == "unscaled") m = AnimatorUpdateMode::Unscaled;
        else throw FieldError{"expected \"normal\" or \"unscaled\""};
    }
};

class Animator final : public Component {
    WS_COMPONENT(Animator)
public:
    static void declare(TypeBuilder<Animator>& t);

    // Switches to the state from its start, even while disabled. An unknown name is logged
    // and still recorded, so code that reads the state sees what it asked for.
    void play(const std::string& state);
    const std::string& current_state() const { return m_state; }
    Seconds state_time() const { return m_time; }
    // True once a state that neither loops nor goes on has reached its end.
    bool is_finished() const { return m_finished; }

    void set_bool(const std::string& name, bool value) { m_bools[name] = value; }
    // A parameter never set reads false.
    bool get_bool(const std::string& name) const;

    AnimatorUpdateMode update_mode() const { return m_mode; }
    void set_update_mode(AnimatorUpdateMode m) { m_mode = m; }
    const std::string& default_state() const { return m_default; }

    const std::vector<AnimatorState>& states() const { return m_states; }
    void add_state(AnimatorState s) {
        m_states.push_back(std::move(s));
        m_current_known = false;
    }
    const AnimatorState* find_state(const std::string& name) const;

    // How the current state changes the drawing of this object.
    Visual visual() const;
    // Moves the state on: by `game_step`, or by `real_step` in unscaled mode. `shown`: the
    // caller knows the object to be active in the hierarchy (it need not be looked up).
    void advance(Seconds game_step, Seconds real_step, bool shown = false);

    void on_enable() override;
    // A write of a field through the table (a scene file, a clone, the game by name): the
    // state found last is looked up again.
    void fields_written() {
        m_current_known = false;
        m_current_index = std::string::npos;
    }

private:
    void play_by_name(const std::string& state) { play(state); }
    // The current state's entry, found by name again after each play, change of the list or
    // write of a field, and kept until then.
    const AnimatorState* current() const {
        if (!m_current_known) find_current();
        return m_current_index < m_states.size() ? &m_states[m_current_index] : nullptr;
    }
    void find_current() const;
    // The transition the state takes now, if any.
    const AnimatorTransition* transition_from(const AnimatorState& s) const;
    // Advance's steps that may change the state or fire events.
    void advance_through(Seconds step);

    std::vector<AnimatorState> m_states;
    std::string m_default;
    AnimatorUpdateMode m_mode = AnimatorUpdateMode::Normal;
    std::map<std::string, bool> m_bools;

    std::string m_state;
    Seconds m_time = 0;
    bool m_finished = false;
    uint64_t m_play_frame = 0;  // a state played in a frame counts time from the next one
    uint64_t m_plays = 0;       // tells an event that played another state from one that did not
    mutable size_t m_current_index = 0;  // where current() found the state (npos: nowhere)
    mutable bool m_current_known = false;
};

}  // namespace engine

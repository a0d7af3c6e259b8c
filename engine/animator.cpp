/*
 * Runs an object's clips as named states, one of them current, and reads and writes those states
 * as scene data. play() records the state and resets its clock; advance() looks for a transition,
 * then moves the clip, and hands over to advance_through() when the state may change or an event
 * may fire. visual() turns the clock into a look. The current entry is cached by index, so code
 * that changes the list or the state's name must clear m_current_known.
 */
#include "engine/animator.h"

#include <optional>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/world.h"

namespace engine {

namespace {
// A chain of states of length 0 must not loop for ever within one step.
constexpr int MAX_STATE_CHANGES_PER_STEP = 16;
}  // namespace

Json FieldCodec<AnimatorState>::encode(const AnimatorState& s, const RefContext&) {
    Json j = Json::object();
    s.clip.to_json(j);
    if (!s.next.empty()) j["next"] = s.next;
    if (!s.transitions.empty()) {
        Json t = Json::array();
        for (auto& tr : s.transitions) t.push_back({{"when", tr.when}, {"value", tr.value}, {"to", tr.to}});
        j["transitions"] = t;
    }
    return j;
}

// Starts from an empty state, so a key missing from the data leaves no old value behind. The clip
// is read first because the later errors begin with its name. A transition without a "value" waits
// for true.
void FieldCodec<AnimatorState>::decode(const Json& j, AnimatorState& s, const RefContext&) {
    s = AnimatorState{};
    s.clip = Clip::from_json(j);
    if (j.contains("next")) {
        if (!j["next"].is_string()) throw FieldError{s.clip.name + ": next: expected a state name"};
        s.next = j["next"].get<std::string>();
    }
    if (j.contains("transitions")) {
        if (!j["transitions"].is_array()) throw FieldError{s.clip.name + ": transitions: expected a list"};
        for (auto& t : j["transitions"]) {
            if (!t.is_object() || !t.contains("when") || !t["when"].is_string() || !t.contains("to") ||
                !t["to"].is_string())
                throw FieldError{s.clip.name + ": a transition needs \"when\" (a bool parameter) and \"to\""};
            AnimatorTransition tr{t["when"].get<std::string>(), true, t["to"].get<std::string>()};
            if (t.contains("value")) {
                if (!t["value"].is_boolean()) throw FieldError{s.clip.name + ": transition value: expected true or false"};
                tr.value = t["value"].get<bool>();
            }
            s.transitions.push_back(std::move(tr));
        }
    }
}

void Animator::declare(TypeBuilder<Animator>& t) {
    t.track();
    t.field("states", &Animator::m_states)
        .field("default_state", &Animator::m_default)
        .field("update_mode", &Animator::m_mode)
        .field("parameters", &Animator::m_bools)
        .field("state", &Animator::m_state)
        .method("play", &Animator::play_by_name);
}

const AnimatorState* Animator::find_state(const std::string& name) const {
    for (const AnimatorState& s : m_states)
        if (s.clip.name == name) return &s;
    return nullptr;
}

void Animator::find_current() const {
    // The state found last is tried first: walkers play theirs again every frame. It is the
    // first of its name, as find_state() found it, while the list only grows behind it.
    if (m_current_index >= m_states.size() || m_states[m_current_index].clip.name != m_state) {
        // An index still holds when the growing vector moves its entries; a pointer would not. An
        // unknown name gives npos, which fails the bounds check in current() and so reads as no
        // state.
        const AnimatorState* s = find_state(m_state);
        m_current_index = s ? static_cast<size_t>(s - m_states.data()) : std::string::npos;
    }
    m_current_known = true;
}

// The first match in list order wins. A transition to the current state is skipped, since its
// condition may stay true and would restart the state at every step.
const AnimatorTransition* Animator::transition_from(const AnimatorState& s) const {
    for (const AnimatorTransition& tr : s.transitions)
        if (get_bool(tr.when) == tr.value && tr.to != m_state) return &tr;
    return nullptr;
}

bool Animator::get_bool(const std::string& name) const {
    auto it = m_bools.find(name);
    return it != m_bools.end() && it->second;
}

// Playing the current state again restarts it too. m_plays grows even then, which comparing names
// would miss.
void Animator::play(const std::string& state) {
    m_state = state;
    m_current_known = false;
    if (!current()) log("animator on " + object().path() + " has no state \"" + state + "\"");
    m_time = 0;
    m_finished = false;
    m_play_frame = world().time().frame;
    ++m_plays;
}

void Animator::on_enable() {
    std::string first = !m_default.empty() ? m_default : m_states.empty() ? std::string() : m_states.front().clip.name;
    if (!first.empty()) play(first);
}

Visual Animator::visual() const {
    const AnimatorState* s = current();
    if (!s) return {};
    const Clip& c = s->clip;
    // 0.15 s into a clip of 0.3 s gives 0.5. A length of 0 cannot be divided by and shows the end
    // of the effect.
    return c.effect.at(c.length > 0 ? static_cast<float>(m_time / c.length) : 1.0f);
}

void Animator::advance(Seconds game_step, Seconds real_step, bool shown) {
    if (!(shown ? enabled() : is_active_and_enabled()) || world().time().frame == m_play_frame) return;
    const Seconds step = m_mode == AnimatorUpdateMode::Unscaled ? real_step : game_step;
    // Most steps take no transition and reach neither an event nor the end of the state.
    const AnimatorState* s = current();
    if (!s) return;
    // Transitions are tested before the finished flag and the step, so a held state can still be
    // left, even while time stands still.
    if (!transition_from(*s)) {
        if (m_finished || step <= 0) return;
        if (advance_clip_quietly(s->clip, m_time, step)) return;
    }
    advance_through(step);
}

void Animator::advance_through(Seconds step) {
    // Two states of length 0 that follow each other hand on the whole step each time; after 16
    // changes the rest of it is dropped.
    for (int changes = 0; changes < MAX_STATE_CHANGES_PER_STEP; ++changes) {
        const AnimatorState* s = current();
        if (!s) return;
        if (const AnimatorTransition* taken = transition_from(*s)) {
            play(taken->to);
            continue;  // the new state runs on within this step
        }
        if (m_finished || step <= 0) return;
        // An event may change the list of states: a step that may fire one reads from a copy.
        std::optional<AnimatorState> copy;
        // An event that reaches add_state() could move the vector's storage and leave s dangling.
        if (clip_may_fire(s->clip, m_time, step)) copy = *s;
        const AnimatorState& state = copy ? *copy : *s;
        uint64_t plays = m_plays;
        Seconds time = m_time, overflow = 0;
        bool ended = advance_clip(state.clip, time, step, [&](const ClipEvent& e) {
            object().send_message(e.name, e.arg);
            return m_plays == plays && is_active_and_enabled();
        }, &overflow);
        // play() inside an event has already reset m_time, so the local time must not be written
        // over it.
        if (m_plays != plays) return;
        m_time = time;
        if (!ended) return;
        if (state.next.empty()) {
            m_finished = true;
            return;
        }
        std::string next = state.next;
        play(next);
        // At 0.25 s in a clip of 0.3 s, a step of 0.1 leaves 0.05 for the next state.
        step = overflow;
    }
}

WS_REGISTER_COMPONENT(Animator)

}  // namespace engine

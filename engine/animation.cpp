/*
 * Plays one named clip at a time and turns its time into a Visual. Starting a clip resets the
 * state, advance() moves the time on and sends the clip's events as messages, and visual()
 * evaluates the effect at the share of the length that has passed. A clip that ends goes from
 * playing to holding, so its effect stays on view until a stop or a new play.
 */
#include "engine/animation.h"

#include <optional>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/world.h"

namespace engine {

void Animation::declare(TypeBuilder<Animation>& t) {
    t.track();
    t.field("clips", &Animation::m_clips)
        .field("clip", &Animation::m_default_clip)
        .field("play_automatically", &Animation::m_play_automatically)
        .method("play", &Animation::play_by_name)
        .method("stop", static_cast<void (Animation::*)()>(&Animation::stop));
}

const Clip* Animation::find_clip(const std::string& name) const {
    for (const Clip& c : m_clips)
        if (c.name == name) return &c;
    return nullptr;
}

void Animation::play() {
    if (m_default_clip.empty()) {
        log("animation on " + object().path() + " has no default clip to play");
        return;
    }
    play(m_default_clip);
}

bool Animation::play(const std::string& name) {
    if (!find_clip(name)) {
        log("animation on " + object().path() + " has no clip \"" + name + "\"");
        return false;
    }
    // A clip on a hidden object does not play.
    if (!is_active_and_enabled()) return false;
    m_current = name;
    m_time = 0;
    m_playing = true;
    m_holding = false;
    // advance() skips this frame, so a new clip is not moved on in the frame that started it.
    m_play_frame = world().time().frame;
    ++m_plays;
    return true;
}

void Animation::play_by_name(const std::string& clip) {
    if (clip.empty()) play();
    else play(clip);
}

void Animation::stop() {
    // Counting stops as well as starts lets advance() notice either one when an event handler
    // causes it.
    ++m_plays;
    m_playing = false;
    m_holding = false;
    m_time = 0;
}

void Animation::stop(const std::string& clip) {
    if (m_current == clip) stop();
}

void Animation::on_enable() {
    if (m_play_automatically && !m_default_clip.empty()) play(m_default_clip);
}

Visual Animation::visual() const {
    if (!m_playing && !m_holding) return {};
    const Clip* c = find_clip(m_current);
    if (!c) return {};
    // A clip without length counts as complete, which also avoids a division by zero.
    return c->effect.at(c->length > 0 ? static_cast<float>(m_time / c->length) : 1.0f);
}

void Animation::advance(Seconds step) {
    if (!m_playing || !is_active_and_enabled() || world().time().frame == m_play_frame) return;
    const Clip* clip = find_clip(m_current);
    if (!clip) {
        stop();
        return;
    }
    if (advance_clip_quietly(*clip, m_time, step)) return;  // most steps
    // An event may change the list of clips: a step that may fire one reads from a copy.
    std::optional<Clip> copy;
    if (clip_may_fire(*clip, m_time, step)) copy = *clip;
    const Clip& c = copy ? *copy : *clip;
    uint64_t plays = m_plays;
    Seconds time = m_time;
    bool ended = advance_clip(c, time, step, [&](const ClipEvent& e) {
        object().send_message(e.name, e.arg);
        return m_plays == plays && is_active_and_enabled();
    });
    // A handler that started or stopped a clip has already set m_time and the flags, so writing
    // this step's results would overwrite the new state.
    if (m_plays != plays) return;
    m_time = time;
    if (ended) {
        m_playing = false;
        m_holding = true;
    }
}

WS_REGISTER_COMPONENT(Animation)

}  // namespace engine

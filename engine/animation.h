// Animation: named clips on an object, played and stopped by name (one at a time). While a
// clip plays, its look effect changes how the object is drawn and its events call operations
// by name on the object's components, once per pass. A clip started in a frame counts time
// from the next frame. Hiding the object, or disabling this component, stops the clip, so no
// event fires after that. A clip that does not loop holds its last look when it ends.
//
// Scene file: { "type": "Animation", "clip": "pulse", "play_automatically": true,
//               "clips": [ { "name": "pulse", "length": 0.6, "loop": true, "effect": "pulse" } ] }
#pragma once

#include <string>
#include <vector>

#include "engine/clip.h"
#include "engine/component.h"
#include "engine/look_effect.h"

namespace engine {

class Animation final : public Component {
    WS_COMPONENT(Animation)
public:
    static void declare(TypeBuilder<Animation>& t);

    // Plays the default clip from its start.
    void play();
    // Plays the named clip from its start; false (and logged) when there is none.
    bool play(const std::string& clip);
    void stop();
    // Stops only when that clip is the one playing.
    void stop(const std::string& clip);
    bool is_playing() const { return m_playing; }
    bool is_playing(const std::string& clip) const { return m_playing && m_current == clip; }
    // The clip playing or last played ("" before any).
    const std::string& current_clip() const { return m_current; }
    Seconds clip_time() const { return m_time; }

    const std::vector<Clip>& clips() const { return m_clips; }
    void add_clip(Clip clip) { m_clips.push_back(std::move(clip)); }
    const Clip* find_clip(const std::string& name) const;
    const std::string& default_clip() const { return m_default_clip; }

    // How the playing clip changes the drawing of this object.
    Visual visual() const;
    // Moves the playing clip on by `step` of game time and fires its events.
    void advance(Seconds step);

    void on_enable() override;
    void on_disable() override { stop(); }

private:
    void play_by_name(const std::string& clip);

    std::vector<Clip> m_clips;
    std::string m_default_clip;
    bool m_play_automatically = true;

    std::string m_current;
    Seconds m_time = 0;
    bool m_playing = false;
    bool m_holding = false;  // ended without looping: keeps its last look
    uint64_t m_play_frame = 0;  // a clip started in a frame counts time from the next one
    uint64_t m_plays = 0;       // tells an event that played or stopped a clip from one that did not
};

}  // namespace engine

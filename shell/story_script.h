// story_script: the story a new player sees once, on "story": a row of seven panels, each with
// an animator whose states are "start1".."start7" (its own entrance) and "exit". A tap on a
// panel fades it out and brings in the next; the skip button, or the tap on the last panel,
// marks the story as seen ("story_entry" 1) and has the loading bar open "home".
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"

namespace game {

class story_script : public engine::Component {
    WS_COMPONENT(story_script)
public:
    static constexpr std::size_t PANEL_COUNT = 7;
    static constexpr const char* NEXT_SCENE = "home";
    // A panel that fades out is hidden this long after its tap.
    static constexpr engine::Seconds PANEL_EXIT_TIME = 0.5;

    static void declare(engine::TypeBuilder<story_script>& t);

    // Set by the scene: the panels in order.
    std::vector<engine::ObjectRef> story_panel;

    void start() override;

    // Taps on panels 1 to 7.
    void p1_false_btn() { next_panel(1); }
    void p2_false_btn() { next_panel(2); }
    void p3_false_btn() { next_panel(3); }
    void p4_false_btn() { next_panel(4); }
    void p5_false_btn() { next_panel(5); }
    void p6_false_btn() { next_panel(6); }
    void p7_false_btn() { skip(); }
    // Leaves the story for good.
    void skip();

    // Plays "exit" on the panel and hides it PANEL_EXIT_TIME later.
    engine::Routine close_prompt_anim_2(engine::ObjectRef panel);

private:
    // Panel `k` (1-based) was tapped: it goes, panel k + 1 comes.
    void next_panel(std::size_t k);
    engine::Object* panel(std::size_t k) const;
    static void play(engine::Object* panel, const std::string& state);
};

}  // namespace game

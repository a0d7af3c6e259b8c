/*
 * Walks through a list of story panels, starting the next one while the tapped one is still fading
 * out. A routine hides the old panel after its exit time, so two panels are active together for a
 * moment. Leaving stores the seen mark, asks the sound bus to stop the music and requests the next
 * scene.
 */
#include "shell/story_script.h"

#include "engine/animator.h"
#include "engine/world.h"
#include "shell/loading_script.h"
#include "shell/sound_handler.h"
#include "shell/tarvex_engine.h"

namespace game {

namespace {
constexpr const char* EXIT_STATE = "exit";
// Panel 3, for example, gets "start3".
std::string start_state(std::size_t k) { return "start" + std::to_string(k); }
}  // namespace

void story_script::declare(engine::TypeBuilder<story_script>& t) {
    t.field("story_panel", &story_script::story_panel)
        .method("p1_false_btn", &story_script::p1_false_btn)
        .method("p2_false_btn", &story_script::p2_false_btn)
        .method("p3_false_btn", &story_script::p3_false_btn)
        .method("p4_false_btn", &story_script::p4_false_btn)
        .method("p5_false_btn", &story_script::p5_false_btn)
        .method("p6_false_btn", &story_script::p6_false_btn)
        .method("p7_false_btn", &story_script::p7_false_btn)
        .method("skip", &story_script::skip)
        .routine("close_prompt_anim_2", &story_script::close_prompt_anim_2);
}

void story_script::start() {
    loadingScript::hide_loading_panel(world());
    if (engine::Object* first = panel(1)) {
        first->set_active(true);
        play(first, start_state(1));
    }
}

void story_script::next_panel(std::size_t k) {
    engine::Object* current = panel(k);
    play(current, EXIT_STATE);
    if (engine::Object* next = panel(k + 1)) {
        next->set_active(true);
        play(next, start_state(k + 1));
    }
    // The routine gets a reference and not the pointer, since it outlives this call.
    if (current) start_routine("close_prompt_anim_2", current->ref());
}

void story_script::skip() {
    world().prefs().set_int(STORY_ENTRY_KEY, 1);
    SoundHandler::stop_sound = true;
    loadingScript::request(NEXT_SCENE);
}

engine::Routine story_script::close_prompt_anim_2(engine::ObjectRef panel) {
    play(panel.get(), EXIT_STATE);
    co_await engine::wait(PANEL_EXIT_TIME);
    // Resolved again after the wait, because the panel may be gone by then.
    if (engine::Object* p = panel.get()) p->set_active(false);
}

// Panel 1 is element 0. Numbers outside the list give null, so next_panel() needs no check of its
// own for a missing successor.
engine::Object* story_script::panel(std::size_t k) const {
    if (k < 1 || k > story_panel.size()) return nullptr;
    return story_panel[k - 1].get();
}

// Accepts a null panel or one without an animator, which lets callers pass lookups on unchecked.
void story_script::play(engine::Object* panel, const std::string& state) {
    if (auto* animator = panel ? panel->get_component<engine::Animator>() : nullptr) animator->play(state);
}

WS_REGISTER_COMPONENT(story_script)

}  // namespace game

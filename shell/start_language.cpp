/*
 * Keeps the language panel in step with the stored language. On start the stored value is shown; a
 * tap clears the old marks, stores the name of the tapped entry and runs the same display code
 * again. Entry names therefore double as stored values and must be ones Languages::index_of knows.
 */
#include "shell/start_language.h"

#include "engine/sprite.h"
#include "engine/world.h"
#include "shell/languages.h"
#include "shell/loading_script.h"
#include "shell/tarvex_engine.h"

namespace game {

namespace {

constexpr const char* TICK = "tick_l";

// Both tables list the languages in the same order, so an added language needs its text at the
// same place in each.
constexpr Languages::Texts CLOSE_TEXTS = {"OK", "Bien", "Gut", "Bueno", "bene", "bem", "ладно", "はい", "승인"};
constexpr Languages::Texts TITLE_TEXTS = {"Languages", "Langues", "Sprachen", "Idiomas", "Le lingue",
                                          "línguas", "Языки", "言語", "언어"};

}  // namespace

void start_language::declare(engine::TypeBuilder<start_language>& t) {
    t.field("language_prompt", &start_language::language_prompt)
        .field("ok_button_label", &start_language::ok_button_label)
        .method("show_stored_language", &start_language::show_stored_language)
        .method("lang_set", &start_language::lang_set)
        .method("close_lang", &start_language::close_lang);
}

void start_language::start() {
    loadingScript::hide_loading_panel(world());
    show_stored_language();
}

void start_language::show_stored_language() {
    const std::string language = world().prefs().get_string(LANGUAGE_SELECT_KEY);
    // Must come before the labels: text_for's result is dereferenced there without a check.
    if (!Languages::index_of(language)) return;
    if (engine::Object* e = entry(language))
        if (engine::Object* tick = e->find_child(TICK)) tick->set_active(true);
    set_highlight(language, true);
    if (engine::Label* close = ok_button_label.get()) close->set_text(*Languages::text_for(CLOSE_TEXTS, language));
    engine::Object* prompt = language_prompt.get();
    engine::Object* title = prompt ? prompt->find_child("Panel/language_text") : nullptr;
    if (auto* label = title ? title->get_component<engine::Label>() : nullptr)
        label->set_text(*Languages::text_for(TITLE_TEXTS, language));
}

void start_language::lang_set(engine::ObjectRef gmm) {
    engine::Object* pressed = gmm.get();
    engine::Object* chosen = pressed ? pressed->parent() : nullptr;
    if (!chosen) return;
    // The old tick is found by name alone, so it is hidden before the new one is shown; later, the
    // search could hit the new tick.
    if (engine::Object* shown_tick = world().find(TICK)) shown_tick->set_active(false);
    auto& prefs = world().prefs();
    // The stored value is what identifies the previous entry, so its highlight goes off before the
    // value is overwritten.
    set_highlight(prefs.get_string(LANGUAGE_SELECT_KEY), false);
    prefs.set_string(LANGUAGE_SELECT_KEY, chosen->name());
    if (engine::Object* tick = chosen->find_child(TICK)) tick->set_active(true);
    show_stored_language();
}

void start_language::close_lang() { world().load_scene(NEXT_SCENE); }

engine::Object* start_language::entry(const std::string& language) const {
    engine::Object* prompt = language_prompt.get();
    // Only the nine entries: a stray stored value must not reach the panel's other children.
    return prompt && Languages::index_of(language) ? prompt->find_child("Panel/" + language) : nullptr;
}

// Switches only the picture component, leaving the entry and its children active; an unknown
// language or a missing entry is ignored.
void start_language::set_highlight(const std::string& language, bool on) const {
    engine::Object* e = entry(language);
    if (auto* picture = e ? e->get_component<engine::Sprite>() : nullptr) picture->set_enabled(on);
}

WS_REGISTER_COMPONENT(start_language)

}  // namespace game

// start_language: the first language screen (scene "first_language"): the nine languages as
// entries of its panel, each named by its stored value, with a highlight picture and a tick
// "tick_l" for the chosen one. A tap on an entry stores that language and shows it chosen; the
// panel's title and close button read in the stored language. Closing opens "story".
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/label.h"
#include "engine/object.h"

namespace game {

class start_language : public engine::Component {
    WS_COMPONENT(start_language)
public:
    static constexpr const char* NEXT_SCENE = "story";

    static void declare(engine::TypeBuilder<start_language>& t);

    // Set by the scene.
    engine::ObjectRef language_prompt;             // holds "Panel/<language>" and "Panel/language_text"
    engine::CompRef<engine::Label> ok_button_label;  // the close button's label

    void start() override;

    // Ticks and highlights the stored language and writes the two labels in it; a value that is
    // not one of the nine changes nothing.
    void show_stored_language();
    // A tap on a language's button, `gmm`, a child of the language's entry.
    void lang_set(engine::ObjectRef gmm);
    // The close button.
    void close_lang();

private:
    engine::Object* entry(const std::string& language) const;
    void set_highlight(const std::string& language, bool on) const;
};

}  // namespace game

// TextField: a box the player types one line of text into. A tap on its object's collider
// gives it the keyboard (taking it from any other field); typed text is added at the end in
// whole UTF-8 code points, on one line (a line break or a tab becomes a space, other control
// characters are left out); Backspace
// removes the last code point; Enter, a touch anywhere else or the field going inactive ends
// the entry. It holds at most `max_length` code points and drops what is typed beyond them.
//
// Its label (`label`, else a Label on its object or on a direct child) shows, while nothing is
// typed and nothing is being composed, whatever text others give that label: the placeholder,
// which a scene or a language table sets. Otherwise the label shows the typed text with the input
// method's composition after it, and a caret while the field has the keyboard; of a text longer
// than `visible_length` code points it shows the end, after a cut mark.
#pragma once

#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/label.h"
#include "engine/object_ref.h"

namespace engine {

class TextField : public Component {
    WS_COMPONENT(TextField)
public:
    static constexpr int DEFAULT_MAX_LENGTH = 300;
    static constexpr int DEFAULT_VISIBLE_LENGTH = 32;
    static constexpr const char* CARET = "|";
    static constexpr const char* CUT_MARK = "\u2026";

    static void declare(TypeBuilder<TextField>& t);

    // What the player typed ("" while untouched), never the placeholder.
    const std::string& text() const { return m_text; }
    // Replaces the text (cleaned and cut as typing would).
    void set_text(std::string_view text);
    void clear() { set_text({}); }
    // The label's own text, shown while nothing is typed.
    const std::string& placeholder() const { return m_placeholder; }

    bool is_focused() const;
    void focus();
    void blur();
    // Adds text at the end as the keyboard would.
    void add_text(std::string_view utf8);
    void backspace();

    int max_length() const { return m_max_length; }
    void set_max_length(int n) { m_max_length = n; }

    void awake() override { refresh(); }
    void on_tap() override { focus(); }
    void update() override;
    void on_disable() override;

private:
    Label* shown_label() const;
    // Writes what the label should show now, taking over as placeholder any text that someone
    // else has written into it since.
    void refresh();

    std::string m_text;
    int m_max_length = DEFAULT_MAX_LENGTH;
    int m_visible_length = DEFAULT_VISIBLE_LENGTH;
    CompRef<Label> m_label;
    std::string m_placeholder;
    std::string m_shown;           // what this field last wrote into the label
    bool m_wrote_label = false;    // false until this field first writes it
};

}  // namespace engine

/*
 * Feeds keyboard entries into a single line of text and mirrors the result into a label. Input is
 * cleaned, cut to the room left and appended, and each change ends in refresh(), which rebuilds
 * the label from the text, the composition and the focus. Focus itself lives in the world's input,
 * not here, so one field taking it silently takes it from another; the loser notices at its next
 * update().
 */
#include "engine/text_field.h"

#include "engine/object.h"
#include "engine/utf8.h"
#include "engine/world.h"

namespace engine {

namespace {

// Keeps whole code points on one line: a line break (CR, LF or CR LF) or a tab becomes a space,
// and other control characters (C0, DEL and C1) are dropped.
std::string printable(std::string_view utf8) {
    std::string valid = utf8_valid(utf8);
    std::string out;
    out.reserve(valid.size());
    for (std::size_t i = 0; i < valid.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(valid[i]);
        // The CR of a CR LF pair is dropped and its LF becomes the space, so "a\r\nb" reads "a b"
        // with one space.
        if (c == '\r' && i + 1 < valid.size() && valid[i + 1] == '\n') continue;
        if (c == '\r' || c == '\n' || c == '\t') {
            out += ' ';
            continue;
        }
        if (c < 0x20 || c == 0x7F) continue;
        // U+0080 to U+009F are written C2 80 to C2 9F.
        if (c == 0xC2 && i + 1 < valid.size() && static_cast<unsigned char>(valid[i + 1]) <= 0x9F) {
            // Skips the second byte too; left behind, it would be a stray continuation byte.
            ++i;
            continue;
        }
        out += static_cast<char>(c);
    }
    return out;
}

}  // namespace

void TextField::declare(TypeBuilder<TextField>& t) {
    t.field("text", &TextField::m_text)
        .field("max_length", &TextField::m_max_length)
        .field("visible_length", &TextField::m_visible_length)
        .field("label", &TextField::m_label)
        .method("focus", &TextField::focus)
        .method("blur", &TextField::blur)
        .method("clear", &TextField::clear);
}

bool TextField::is_focused() const { return world().input().text_focus() == &object(); }

void TextField::focus() {
    if (is_focused() || !object().active_in_hierarchy()) return;
    // Focus must change before refresh(), which reads it to decide on the caret and the
    // placeholder.
    world().input().set_text_focus(object_ref());
    refresh();
}

void TextField::blur() {
    if (!is_focused()) return;
    world().input().set_text_focus({});
    refresh();
}

void TextField::set_text(std::string_view text) {
    m_text.clear();
    add_text(text);
    // Needed when max_length leaves no room: add_text() then returns before its own refresh, and
    // the label would keep the old text.
    refresh();
}

void TextField::add_text(std::string_view utf8) {
    std::string clean = printable(utf8);
    // A zero or negative limit means no room at all, not an unlimited field.
    std::size_t room = m_max_length > 0 ? static_cast<std::size_t>(m_max_length) : 0;
    std::size_t have = utf8_length(m_text);
    if (have >= room) return;
    std::size_t take = room - have;
    // The first `take` code points of the clean text.
    std::size_t end = 0;
    // Stops at the lead byte of the first code point too many, so none is split. With room for 2,
    // "aéb" (four bytes) stops at byte 3 and keeps "aé".
    for (std::size_t n = 0; end < clean.size(); ++end) {
        bool starts_code_point = (static_cast<unsigned char>(clean[end]) & 0xC0) != 0x80;
        if (starts_code_point && n++ == take) break;
    }
    m_text.append(clean, 0, end);
    refresh();
}

void TextField::backspace() {
    utf8_pop_back(m_text);
    refresh();
}

void TextField::update() {
    if (is_focused()) {
        Input& input = world().input();
        for (const KeyboardEntry& entry : input.keyboard()) {
            if (entry.kind == KeyboardEntry::Kind::Text) {
                add_text(entry.text);
                continue;
            }
            // While an input method composes, its own editing keys are its business.
            if (!input.composition().empty()) continue;
            if (entry.kind == KeyboardEntry::Kind::Backspace) backspace();
            if (entry.kind == KeyboardEntry::Kind::Enter) {
                blur();
                // Entries after Enter in the same frame are not typed into the field.
                break;
            }
        }
        for (const Touch& t : input.touches())
            if (t.phase == TouchPhase::Began && world().hit_test(t.x, t.y) != &object()) {
                blur();
                break;
            }
    }
    // Runs without focus as well, to pick up a placeholder written by others, and to drop the
    // caret once another field has the focus.
    refresh();
}

void TextField::on_disable() {
    blur();
}

Label* TextField::shown_label() const {
    if (Label* l = m_label.get()) return l;
    if (Label* l = object().get_component<Label>()) return l;
    for (const auto& child : object().children())
        if (Label* l = child->get_component<Label>()) return l;
    return nullptr;
}

void TextField::refresh() {
    Label* label = shown_label();
    if (!label) return;
    // Text that differs from this field's last write came from someone else, so it becomes the
    // placeholder. This must run before the label is written below, or the foreign text would be
    // lost.
    if (!m_wrote_label || label->text() != m_shown) m_placeholder = label->text();
    const bool focused = is_focused();
    const std::string composing = focused ? world().input().composition() : std::string();
    std::string shown;
    if (m_text.empty() && composing.empty() && !focused) {
        shown = m_placeholder;
    } else {
        std::string typed = m_text + composing;
        std::size_t visible = m_visible_length > 0 ? static_cast<std::size_t>(m_visible_length) : 0;
        // The cut mark takes one of the visible places: with a visible length of 4, "abcdef" shows
        // as the mark and "def". The caret comes on top of that count.
        if (visible > 0 && utf8_length(typed) > visible) typed = CUT_MARK + std::string(utf8_tail(typed, visible - 1));
        shown = typed + (focused ? CARET : "");
    }
    label->set_text(shown);
    m_shown = shown;
    m_wrote_label = true;
}

WS_REGISTER_COMPONENT(TextField)

}  // namespace engine

// Input of the current frame: touches with phases, the back key (Escape on the desktop), the
// keyboard's text for the text field that has it, and screen/world conversion. The window or the
// headless driver feeds it before each frame.
#pragma once

#include <string>
#include <vector>

#include "engine/object_ref.h"
#include "engine/types.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    float x = 0, y = 0;    // screen pixels, y from the bottom
    float dx = 0, dy = 0;  // movement since last frame, pixels
};

// One thing the keyboard sent for the text field that has it: typed text or an editing key.
struct KeyboardEntry {
    enum class Kind { Text, Backspace, Enter };
    Kind kind = Kind::Text;
    std::string text;  // Text only: UTF-8 as the keyboard (or the input method) sent it
};

class Input {
public:
    // The world view: 17.8 x 10 units, origin at the centre, y up.
    static constexpr float VIEW_WIDTH = 17.8f;
    static constexpr float VIEW_HEIGHT = 10.0f;

    const std::vector<Touch>& touches() const { return m_touches; }
    int touch_count() const { return static_cast<int>(m_touches.size()); }
    bool back_pressed() const { return m_back; }

    float screen_width() const { return m_screen_w; }
    float screen_height() const { return m_screen_h; }
    void set_screen_size(float w, float h) { m_screen_w = w; m_screen_h = h; }
    Vec3 screen_to_world(float x, float y) const;
    void world_to_screen(Vec3 p, float& x, float& y) const;

    // This frame's keyboard entries, in the order they were sent.
    const std::vector<KeyboardEntry>& keyboard() const { return m_keyboard; }
    // The object whose text field takes the keyboard now (empty when none); the window turns
    // text input on only while one does.
    Object* text_focus() const { return m_text_focus.get(); }
    void set_text_focus(ObjectRef o) { m_text_focus = std::move(o); m_composition.clear(); }
    // What an input method is composing and has not typed yet; kept until it changes.
    const std::string& composition() const { return m_composition; }
    void set_composition(std::string text) { m_composition = std::move(text); }

    // Fed by the backend before a frame; cleared after it.
    void add_touch(const Touch& t) { m_touches.push_back(t); }
    void press_back() { m_back = true; }
    void type_text(std::string utf8) { m_keyboard.push_back({KeyboardEntry::Kind::Text, std::move(utf8)}); }
    void press_backspace() { m_keyboard.push_back({KeyboardEntry::Kind::Backspace, {}}); }
    void press_enter() { m_keyboard.push_back({KeyboardEntry::Kind::Enter, {}}); }
    void end_frame() { m_touches.clear(); m_back = false; m_keyboard.clear(); }

private:
    std::vector<Touch> m_touches;
    bool m_back = false;
    std::vector<KeyboardEntry> m_keyboard;
    ObjectRef m_text_focus;
    std::string m_composition;
    float m_screen_w = 1280, m_screen_h = 720;
};

}  // namespace engine

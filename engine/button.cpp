/*
 * Turns a press, made by a tap or by name, into a named call on another object, choosing the
 * argument afresh each time.
 */
#include "engine/button.h"

#include "engine/object.h"

namespace engine {

void Button::declare(TypeBuilder<Button>& t) {
    t.field("target", &Button::m_target)
        .field("method", &Button::m_method)
        .field("pass_pressed", &Button::m_pass_pressed)
        .field("argument", &Button::m_argument)
        .field("text_argument", &Button::m_text)
        .method("press", &Button::press);
}

Arg Button::call_argument() const {
    if (m_pass_pressed) return object_ref();
    if (m_argument) return m_argument;
    if (!m_text.empty()) return m_text;
    return {};
}

// The target is resolved at each press; a null result or an empty method name makes the press do
// nothing.
void Button::press() {
    Object* t = m_target.get();
    if (!t || m_method.empty()) return;
    t->send_message(m_method, call_argument());
}

WS_REGISTER_COMPONENT(Button)

}  // namespace engine

// Button: on a tap of its object's collider, calls the operation `method` by name on the
// `target` object (every component of it that has one). The call passes the pressed object
// when `pass_pressed` is set, else `argument` (an object) when one is given, else
// `text_argument` when it is not empty, else nothing. A target that is gone or hidden hears
// nothing.
#pragma once

#include <string>

#include "engine/arg.h"
#include "engine/component.h"

namespace engine {

class Button : public Component {
    WS_COMPONENT(Button)
public:
    static void declare(TypeBuilder<Button>& t);

    ObjectRef target() const { return m_target; }
    void set_target(ObjectRef t) { m_target = std::move(t); }
    const std::string& method() const { return m_method; }
    void set_method(std::string m) { m_method = std::move(m); }
    void set_pass_pressed(bool on) { m_pass_pressed = on; }
    void set_argument(ObjectRef a) { m_argument = std::move(a); }
    void set_text_argument(std::string t) { m_text = std::move(t); }

    // What a tap sends with the call.
    Arg call_argument() const;
    // Does what a tap does.
    void press();

    void on_tap() override { press(); }

private:
    ObjectRef m_target;
    std::string m_method;
    bool m_pass_pressed = false;
    ObjectRef m_argument;
    std::string m_text;
};

}  // namespace engine

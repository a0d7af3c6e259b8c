// Panel: an interface group whose alpha (0..1) fades everything drawn in its subtree.
#pragma once

#include "engine/component.h"

namespace engine {

class Panel final : public Component {
    WS_COMPONENT(Panel)
public:
    static void declare(TypeBuilder<Panel>& t) { t.field("alpha", &Panel::m_alpha); }

    float alpha() const { return m_alpha; }
    // Clamped to 0..1.
    void set_alpha(float a);

private:
    float m_alpha = 1;
};

}  // namespace engine

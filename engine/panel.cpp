/*
 * Registers the panel component and defines its clamping alpha setter.
 */
#include "engine/panel.h"

#include <algorithm>

namespace engine {

void Panel::set_alpha(float a) { m_alpha = std::clamp(a, 0.0f, 1.0f); }

WS_REGISTER_COMPONENT(Panel)

}  // namespace engine

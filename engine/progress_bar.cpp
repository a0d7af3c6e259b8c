/*
 * Clamps a bar's value to 0..1 and passes it on as the foreground sprite's fill; without a sprite
 * only the value is stored.
 */
#include "engine/progress_bar.h"

#include <algorithm>

#include "engine/object.h"

namespace engine {

void ProgressBar::declare(TypeBuilder<ProgressBar>& t) {
    t.field("value", &ProgressBar::m_value).field("foreground", &ProgressBar::m_foreground);
}

void ProgressBar::set_value(float v) {
    m_value = std::clamp(v, 0.0f, 1.0f);
    if (Sprite* s = m_foreground.get()) s->set_fill_amount(m_value);
}

WS_REGISTER_COMPONENT(ProgressBar)

}  // namespace engine

/*
 * Lists Label's fields by name for the type builder and registers both text components; TextMesh
 * inherits this same list, so a field added here reaches both.
 */
#include "engine/label.h"

namespace engine {

void Label::declare(TypeBuilder<Label>& t) {
    t.field("text", &Label::m_text)
        .field("color", &Label::m_color)
        .field("font_size", &Label::m_font_size)
        .field("align", &Label::m_align)
        .field("max_width", &Label::m_max_width)
        .field("sorting_layer", &Label::m_layer)
        .field("sorting_order", &Label::m_order);
}

WS_REGISTER_COMPONENT(Label)
WS_REGISTER_COMPONENT(TextMesh)

}  // namespace engine

// FontLayer: draws a text (the renderer on `mat`) just above the sprite of this object's parent.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/object_ref.h"

namespace game {

class FontLayer : public engine::Component {
    WS_COMPONENT(FontLayer)
public:
    static void declare(engine::TypeBuilder<FontLayer>& t) {
        t.field("mat", &FontLayer::mat).field("sortingLayerName", &FontLayer::sortingLayerName);
    }
    engine::ObjectRef mat;
    std::string sortingLayerName;
    int sorting_order = 0;

    void start() override;
};

}  // namespace game

#include "shell/font_layer.h"

#include "engine/label.h"
#include "engine/object.h"
#include "engine/sprite.h"

namespace game {

namespace {

// The renderers that draw in sorting order share no base, so each is tried.
template <class R, class... Rest>
bool place(engine::Object& on, const std::string& layer, int order) {
    if (auto* r = on.get_component<R>()) {
        r->set_sorting_layer(layer);
        r->set_sorting_order(order);
        return true;
    }
    if constexpr (sizeof...(Rest) > 0) return place<Rest...>(on, layer, order);
    return false;
}

}  // namespace

void FontLayer::start() {
    auto* up = object().parent();
    if (auto* sprite = up ? up->get_component<engine::Sprite>() : nullptr) sorting_order = sprite->sorting_order();
    if (mat) place<engine::Label, engine::Sprite>(*mat, sortingLayerName, sorting_order + 1);
}

WS_REGISTER_COMPONENT(FontLayer)

}  // namespace game

// LoadingPanelCloser: ends a scene switch for a scene that has nothing else to do at its
// start: hides the loading bar's panel, as every scene the bar opens must.
#pragma once

#include "engine/component.h"

namespace game {

class LoadingPanelCloser : public engine::Component {
    WS_COMPONENT(LoadingPanelCloser)
public:
    static void declare(engine::TypeBuilder<LoadingPanelCloser>&) {}
    void start() override;
};

}  // namespace game

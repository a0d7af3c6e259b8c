/*
 * Hides the loading panel as soon as the component starts.
 */
#include "shell/loading_panel_closer.h"

#include "shell/loading_script.h"

namespace game {

void LoadingPanelCloser::start() { loadingScript::hide_loading_panel(world()); }

WS_REGISTER_COMPONENT(LoadingPanelCloser)

}  // namespace game

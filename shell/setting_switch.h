// SettingSwitch: an on/off switch of the settings panel that keeps its state in a settings
// integer, 1 on and 0 off (the sound bus reads "Sound" and "music" this way). A tap flips the
// stored value; the children "on" and "off" show which it is. A missing key reads as on, the
// sound bus's first-run value.
#pragma once

#include <string>

#include "engine/component.h"

namespace game {

class SettingSwitch : public engine::Component {
    WS_COMPONENT(SettingSwitch)
public:
    static constexpr const char* ON_LOOK = "on";
    static constexpr const char* OFF_LOOK = "off";

    static void declare(engine::TypeBuilder<SettingSwitch>& t);

    std::string key;  // the settings key, set by the scene

    bool is_on() const;
    void on_enable() override { show_state(); }
    void on_tap() override;

private:
    void show_state();
};

}  // namespace game

// ProgressBar: a value 0..1 shown as the fill amount of its `foreground` sprite (an object
// whose Sprite is the bar's filled part). Code sets and reads the value.
#pragma once

#include "engine/component.h"
#include "engine/sprite.h"

namespace engine {

class ProgressBar : public Component {
    WS_COMPONENT(ProgressBar)
public:
    static void declare(TypeBuilder<ProgressBar>& t);

    float value() const { return m_value; }
    // Clamped to 0..1; the foreground follows at once.
    void set_value(float v);

    void awake() override { set_value(m_value); }

private:
    float m_value = 0;
    CompRef<Sprite> m_foreground;
};

}  // namespace engine

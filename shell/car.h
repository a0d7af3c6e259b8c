// car: the events a level-map car's drive clip calls. While it crosses the map the car's
// parent rides inside the scrolling map, so the car scrolls with it.
#pragma once

#include "engine/component.h"
#include "engine/object_ref.h"

namespace game {

class car : public engine::Component {
    WS_COMPONENT(car)
public:
    static void declare(engine::TypeBuilder<car>& t) {
        t.method("Car_Enter", &car::Car_Enter).method("Car_Exit", &car::Car_Exit).method("StartCar", &car::StartCar);
    }
    static constexpr const char* LEVEL_SCREEN_PATH = "UI Root/BG_prompt/level_screen";
    static constexpr const char* EXTRA_ITEMS_PATH =
        "UI Root/BG_prompt/level_screen/Scroll View/UIGrid/Item 1/ExtraItems";

    engine::ObjectRef parent;
    engine::ObjectRef level_screen;
    engine::ObjectRef Extra_itmes;

    void start() override;
    void Car_Enter();
    void Car_Exit();
    void StartCar();
};

}  // namespace game

#include "level/pending_components.h"

#include <array>
#include <deque>
#include <memory>
#include <string>

#include "engine/component.h"

namespace game {

namespace {

// Classes of the level scenes that later work builds: the stations and rooms, the patients'
// walker and visit holder, the lift doors, the nurse's and doctor's walking, the mini-games and
// the in-level screen.
constexpr std::array<std::string_view, 22> NAMES = {
    "Hospital_lift_anim",
    "Hospital2_wayHolder",
    "Hospital2_waymover",
    "Hospital2_food_counter",
    "Hospital2_coffee_machine_working",
    "Hospital2_sofa",
    "Hospital2_Collectmoney",
    "Hospital2_cart_slider",
    "Hospital2_cart_item_press",
    "Hospital2_customer_manager",
    "Hospital2_wayPointHolder",
    "Hospital2_wayPointMover",
    "Hospital2_DoctorwayPointHolder",
    "Hospital2_DoctorwayPointMover",
    "Hospital2_doctor",
    "Hospital2_Doctor_cart",
    "Hospital2_Doctor_cart_press",
    "Hospital2_minigame_handler",
    "Hospital2_Skin_minigame1",
    "Hospital2_UIManager",
    "Hospital2_ExitAlert",
    "Hospital2_alert_sound",
};

class PendingComponent final : public engine::Component {
public:
    explicit PendingComponent(const engine::ComponentType& type) : m_type(type) {}
    const engine::ComponentType& type() const override { return m_type; }

private:
    const engine::ComponentType& m_type;
};

// Stand-in tables live for the whole run; a deque keeps their addresses fixed.
std::deque<engine::ComponentType>& stand_in_types() {
    static std::deque<engine::ComponentType> types;
    return types;
}

// A real class registers by assignment, so it replaces a stand-in registered before it; one
// registered before this runs is left alone.
[[maybe_unused]] const bool registered = [] {
    for (std::string_view name : NAMES) {
        if (engine::ComponentRegistry::find(std::string(name))) continue;
        engine::ComponentType& type = stand_in_types().emplace_back();
        type.name = std::string(name);
        type.create = [&type] { return std::unique_ptr<engine::Component>(new PendingComponent(type)); };
        engine::ComponentRegistry::add(type);
    }
    return true;
}();

}  // namespace

std::span<const std::string_view> PendingComponents::names() { return NAMES; }

bool PendingComponents::is_stand_in(const engine::ComponentType& type) {
    for (const engine::ComponentType& t : stand_in_types())
        if (&t == &type) return true;
    return false;
}

}  // namespace game

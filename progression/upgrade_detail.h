// UpgradeDetail: one upgrade item of an upgrade screen, the object "counter" + N under
// "all_counters" (N is the item's upgrade slot). It keeps the item's level in the settings
// store, picks the coin price and the minutes of the next step from its lists, shows the look
// of its level with the upgrade marker (green while the wallet covers the price, yellow
// otherwise) or the tick once nothing is left to buy, and answers a tap by opening the item
// prompt, the room prompt, the finish-now dialog or the three-second "Already Upgraded" flash.
//
// Written once for both hospitals; Hospital2_upgrade_detail and Hospital_upgrade_detail give
// it their hospital's rules. A running countdown belongs to the hospital's timer keeper on
// "Engine": the item takes its state from the keeper when it starts, so a counting item never
// shows as buyable, and the keeper's ticks keep it up to date afterwards.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/world.h"
#include "progression/upgrade_traits.h"

namespace game {

class UpgradeScreen;

class UpgradeDetail : public engine::Component {
public:
    static void declare(engine::TypeBuilder<UpgradeDetail>& t);

    // Set by the scene.
    std::string counter_name;  // the item's name, the middle of its level key
    int max_upgrade = 0;       // top level: 2, 3 or 4
    // Entry L (1-based) is the coin price and the countdown minutes of the step from level L.
    std::vector<int> upgrade_amount_arr = std::vector<int>(4, 0);
    std::vector<int> gems_arr = std::vector<int>(4, 0);
    // Sources of the four marker pictures (an object whose sprite holds the picture).
    engine::ObjectRef yellow_bar, yellow_bar2, yellow_bar3, yellow_bar4;
    engine::ObjectRef green_bar, green_bar2, green_bar3, green_bar4;

    // Set at run time.
    int current_upgrade = 0;       // the item's level
    int current_medi_upgrade = 0;  // a room's medicine level; 0 for every other item
    engine::ObjectRef ui_root;     // "UI Root", which carries the upgrade screen
    bool timer_on = false;         // a countdown of this item runs
    int min_remaining = 0;         // whole minutes left of that countdown
    int upgrade_amount = 0;        // price of the next step
    int counter_no = 1;            // the upgrade slot, read from the object's name
    int gems_amount = 0;           // minutes of the next step

    const UpgradeTraits& traits() const { return *m_traits; }

    void start() override;
    void on_tap() override;

    // Price and minutes of the next step, and the marker or the tick. The screen calls it again
    // after every change of the wallet or of a level.
    void upgrade_amount_set();
    // Only the look of the current level shows.
    void update_img_set();
    // The flash texts in the stored language.
    void lang_change();
    // Stores the level (and a room's medicine level) and shows it; the tick once all is bought.
    void set_updated_counter();
    // Only stores them: a step paid for is kept even if the game closes before it is shown.
    void store_levels();
    // The upgrade sound and, where the item has one, its sparkle for half a second.
    void show_effect();

    engine::Routine false_already_anim();
    engine::Routine upgrade_effect_particle_anim();

    // Nothing is left to buy: the item is at its top and so is its medicine (if it has one).
    bool is_fully_upgraded() const;
    bool is_room() const;
    // The screen on `ui_root`, or nothing.
    UpgradeScreen* screen() const;

    static constexpr engine::Seconds ALREADY_FLASH = 3.0;
    static constexpr engine::Seconds EFFECT_TIME = 0.5;

protected:
    explicit UpgradeDetail(const UpgradeTraits& traits) : m_traits(&traits) {}
    // The seconds left of this item's countdown in its hospital's timer keeper, or nothing when
    // the keeper runs none for this slot.
    virtual std::optional<int> keeper_countdown() const = 0;
    // keeper_countdown() of a hospital whose keeper on "Engine" is a `Keeper`.
    template <class Keeper>
    std::optional<int> countdown_of() const {
        engine::Object* engine_object = world().find("Engine");
        const Keeper* keeper = engine_object ? engine_object->get_component<Keeper>() : nullptr;
        return keeper ? keeper->running_seconds(counter_no) : std::nullopt;
    }

private:
    void read_levels();
    void take_keeper_countdown();
    void show_marker(bool affordable);
    // The price the marker compares with the wallet.
    int marker_price() const;

    const UpgradeTraits* m_traits;
};

}  // namespace game

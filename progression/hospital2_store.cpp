/*
 * Sets up the shared timer keeper for the second hospital: a traits record holds the slots, keys
 * and title, and the constructor passes it to the base class.
 */
#include "progression/hospital2_store.h"

#include <array>

#include "progression/hospital2_upgrade_ui.h"

namespace game {

namespace {

// A slot's number is its index plus one: "room1_medicine" at index 14 is slot 15. Moving a name
// changes its slot.
constexpr std::array<std::string_view, Hospital2_store::SLOTS> SLOT_ITEMS = {
    "Food1", "Food2", "Food3", "Food4", "Food5", "room1", "room2", "room3", "room4", "carpet", "entry_floor",
    "reception", "sofa", "player", "room1_medicine", "room2_medicine", "room3_medicine", "room4_medicine"};

const KeeperTraits& keeper_traits() {
    // Built once, at the first call, and valid for the rest of the run.
    static const KeeperTraits t = [] {
        KeeperTraits r;
        r.upgrade = &UpgradeTraits::hospital2();
        r.slot_items = SLOT_ITEMS;
        r.levels_key = Hospital2_store::UPGRADE_VALUE_KEY;
        r.running_key = Hospital2_store::TIMER_ON_KEY;
        r.last_start_key = Hospital2_store::LAST_TIME_KEY;
        r.notification_title = Hospital2_store::TITLE;
        r.refreshes_screen = true;
        r.logs_check_time = true;
        return r;
    }();
    return t;
}

}  // namespace

Hospital2_store::Hospital2_store() : TimerKeeper(keeper_traits()) {}

UpgradeScreen* Hospital2_store::open_screen() const { return screen_of<Hospital2_upgrade_ui>(); }

WS_REGISTER_COMPONENT(Hospital2_store)

}  // namespace game

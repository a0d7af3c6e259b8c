/*
 * Configures TimerKeeper for the first hospital by naming its slots, its storage keys and the
 * screen it may update.
 */
#include "progression/hospital_store.h"

#include <array>

#include "progression/hospital_upgrade_ui.h"

namespace game {

namespace {

// Position gives the slot number, counted from 1: "Food1" is slot 1, "room1" slot 6 and "player"
// slot 16. Reordering would attach saved countdowns to other items.
constexpr std::array<std::string_view, Hospital_store::SLOTS> SLOT_ITEMS = {
    "Food1", "Food2", "Food3", "Food4", "Food5", "room1", "room2", "room3", "room4", "room5", "room6",
    "carpet", "entry_floor", "reception", "sofa", "player"};

const KeeperTraits& keeper_traits() {
    // Static because TimerKeeper keeps a pointer to these traits.
    static const KeeperTraits t = [] {
        KeeperTraits r;
        r.upgrade = &UpgradeTraits::hospital();
        r.slot_items = SLOT_ITEMS;
        r.levels_key = Hospital_store::UPGRADE_VALUE_KEY;
        r.running_key = Hospital_store::TIMER_ON_KEY;
        r.last_start_key = Hospital_store::LAST_TIME_KEY;
        r.notification_title = Hospital_store::TITLE;
        r.notification_id_offset = Hospital_store::NOTIFICATION_ID_OFFSET;
        return r;
    }();
    return t;
}

}  // namespace

Hospital_store::Hospital_store() : TimerKeeper(keeper_traits()) {}

// On null, TimerKeeper skips its screen updates.
UpgradeScreen* Hospital_store::open_screen() const { return screen_of<Hospital_upgrade_ui>(); }

WS_REGISTER_COMPONENT(Hospital_store)

}  // namespace game

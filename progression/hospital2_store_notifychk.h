// Hospital2_store_notifyChk: the second hospital's upgrade notices on "UI Root" of
// "Hospital_Mode2_Store". Each notice asks for a room's medicine upgrade and shows only while
// that medicine is still below the level the notice is about; its Upgrade button (the screen's close_notifyPanel) closes it and opens that room's prompt in
// notice mode.
#pragma once

#include <array>

#include "progression/store_notify_check.h"

namespace game {

class Hospital2_store_notifyChk : public StoreNotifyCheck {
    WS_COMPONENT(Hospital2_store_notifyChk)
public:
    static void declare(engine::TypeBuilder<Hospital2_store_notifyChk>& t);

    // The upgrade slot of the room item the notice of the selected level is about.
    int counter_no = 1;

    // Whether the selected level's notice applies, with counter_no set for that level; false
    // for a level without a notice.
    bool show_notify_prompt();
    // Opens the room prompt of item counter_no by tapping it on the player's behalf; when no
    // prompt opens, the screen leaves notice mode again.
    void show_medi_upgrade_notify();

    // A notice's room item, its medicine and the medicine level from which it no longer shows.
    struct Condition {
        int level = 0;
        int counter_no = 0;
        int room = 0;  // "room" + room is the item's name
        int below = 0;
    };
    static constexpr std::array<Condition, NOTICE_COUNT> CONDITIONS = {{
        {3, 6, 1, 2},
        {6, 6, 1, 3},
        {9, 7, 2, 2},
        {18, 7, 2, 3},
        {25, 8, 3, 2},
        {32, 8, 3, 3},
        {35, 9, 4, 2},
        {40, 9, 4, 3},
    }};

protected:
    bool notice_wanted() override { return show_notify_prompt(); }
    const char* button_caption_path() const override { return "Panel/close_ac_panel/Upgrade_text"; }
};

}  // namespace game

// StoreNotifyCheck: the one-time upgrade notices of an upgrade screen, a component on "UI Root"
// beside the screen. Before eight fixed levels, once the briefing has closed, it shows a notice
// that asks the player to upgrade an item, with that item's picture, and holds the item taps
// while it shows. Each level's notice is offered once for good: its flag
// "Hospitalnotification_" + level is set as the notice comes due, and both hospitals share the
// flags and the selected level, so a notice seen (or skipped) in one is gone in the other.
//
// Written once for both hospitals; Hospital2_store_notifyChk adds the condition on the room's
// medicine level and the way into the room's prompt, Hospital_store_notifyChk shows its notices
// without a condition.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"

namespace game {

class StoreNotifyCheck : public engine::Component {
public:
    static void declare(engine::TypeBuilder<StoreNotifyCheck>& t);

    // The levels with a notice.
    static constexpr int NOTICE_COUNT = 8;
    std::vector<int> level_chk = {3, 6, 9, 18, 25, 32, 35, 40};
    engine::ObjectRef notify_panel;
    // One picture source per entry of level_chk (an object whose sprite holds the picture).
    std::vector<engine::ObjectRef> all_img;

    static constexpr const char* FLAG_PREFIX = "Hospitalnotification_";
    static std::string flag_key(int level) { return FLAG_PREFIX + std::to_string(level); }

    void start() override;

    // Shows the notice of the selected level when it is due; the screen calls it once its
    // briefing has closed.
    void chkForNotify();
    // The notice's title, text and (where the scene has one) button caption in the stored
    // language; a value outside the nine leaves the scene's texts.
    void lang_change();

protected:
    StoreNotifyCheck() = default;
    // Whether the due notice of the selected level is shown; asked after its flag is set.
    virtual bool notice_wanted() { return true; }
    // Where the button caption is written, or empty for a notice whose button keeps its own.
    virtual const char* button_caption_path() const { return ""; }
};

}  // namespace game

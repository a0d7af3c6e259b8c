/*
 * Shows a one-time upgrade notice when the selected level is on the list and its stored flag is
 * still 0. start() hides the panel, fills in its texts and creates the flags; chkForNotify() later
 * spends the flag, asks the subclass whether the notice is wanted and only then opens the panel.
 */
#include "progression/store_notify_check.h"

#include "engine/settings_store.h"
#include "engine/world.h"
#include "progression/upgrade_scene_bits.h"
#include "progression/upgrade_screen.h"
#include "shell/home_script.h"
#include "shell/languages.h"
#include "shell/tarvex_engine.h"

namespace game {

using namespace upgrade_bits;

namespace {

// Serves as both the notice's heading and, where there is one, its button caption.
constexpr Languages::Texts TITLE = {"Upgrade",   "Améliorer", "Aktualisierung", "Mejorar",  "aggiornamento",
                                    "Atualizar", "Обновить",  "アップグレード", "업그레이드"};
constexpr Languages::Texts TEXT = {"you need to upgrade this counter",
                                   "vous devez mettre à jour ce compteur",
                                   "Sie müssen diesen Zähler aktualisieren",
                                   "necesitas actualizar este contador",
                                   "è necessario aggiornare questo contatore",
                                   "você precisa atualizar este contador",
                                   "вам нужно обновить этот счетчик",
                                   "このカウンターをアップグレードする必要があります",
                                   "이 카운터를 업그레이드해야합니다."};

}  // namespace

void StoreNotifyCheck::declare(engine::TypeBuilder<StoreNotifyCheck>& t) {
    t.field("level_chk", &StoreNotifyCheck::level_chk)
        .field("notify_panel", &StoreNotifyCheck::notify_panel)
        .field("all_img", &StoreNotifyCheck::all_img)
        .method("chkForNotify", &StoreNotifyCheck::chkForNotify)
        .method("lang_change", &StoreNotifyCheck::lang_change);
}

void StoreNotifyCheck::start() {
    show(notify_panel, false);
    lang_change();
    engine::SettingsStore& prefs = world().prefs();
    for (int level : level_chk) {
        // Only missing flags are created, so a notice already spent stays spent after a restart.
        if (!prefs.has_key(flag_key(level))) prefs.set_int(flag_key(level), 0);
    }
}

void StoreNotifyCheck::lang_change() {
    const std::string language = world().prefs().get_string(LANGUAGE_SELECT_KEY);
    const auto title = Languages::text_for(TITLE, language);
    engine::Object* panel = notify_panel.get();
    set_text(child(panel, "Panel/upgrade"), title);
    set_text(child(panel, "Panel/text"), Languages::text_for(TEXT, language));
    // An empty path means the button keeps its own caption.
    if (*button_caption_path() != '\0') set_text(child(panel, button_caption_path()), title);
}

void StoreNotifyCheck::chkForNotify() {
    engine::SettingsStore& prefs = world().prefs();
    const int level = home_script::mode1_level_no;
    for (std::size_t i = 0; i < level_chk.size(); ++i) {
        // At level 9 the loop stops at index 2 if "Hospitalnotification_9" is 0; a level outside
        // the list, or one with a spent flag, falls through and shows nothing.
        if (level_chk[i] != level || prefs.get_int(flag_key(level)) != 0) continue;
        // Spent before the condition is asked: a notice that is not wanted now never returns.
        prefs.set_int(flag_key(level), 1);
        if (!notice_wanted()) return;
        show(notify_panel, true);
        // The picture shares the level's index, so level 9 uses all_img[2]. When the list is
        // shorter, the panel keeps the picture it has.
        if (i < all_img.size()) copy_picture(all_img[i], child(notify_panel, "Panel/img"));
        // The screen is looked up on this same object; without one the notice still shows, but no
        // item taps are held.
        if (auto* screen = object().get_component<UpgradeScreen>()) screen->set_counter_collider_false();
        return;
    }
}

}  // namespace game

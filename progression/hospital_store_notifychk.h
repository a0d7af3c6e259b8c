// Hospital_store_notifyChk: the first hospital's upgrade notices on "UI Root" of
// "lunvek_store". They come at the same eight levels as the second hospital's, whatever the
// item levels, and their button only closes them; closing the level-6 notice starts that
// level's upgrade pointer.
#pragma once

#include "progression/store_notify_check.h"

namespace game {

class Hospital_store_notifyChk : public StoreNotifyCheck {
    WS_COMPONENT(Hospital_store_notifyChk)
public:
    static void declare(engine::TypeBuilder<Hospital_store_notifyChk>& t) { t.inherit<StoreNotifyCheck>(); }
};

}  // namespace game

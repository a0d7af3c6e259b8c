/*
 * Registers the first hospital's upgrade notices, which run on StoreNotifyCheck's defaults.
 */
#include "progression/hospital_store_notifychk.h"

namespace game {

WS_REGISTER_COMPONENT(Hospital_store_notifyChk)

}  // namespace game

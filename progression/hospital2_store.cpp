#include "progression/hospital2_store.h"

namespace game {

WS_REGISTER_COMPONENT(Hospital2_store)

}  // namespace game

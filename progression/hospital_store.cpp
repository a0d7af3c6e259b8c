#include "progression/hospital_store.h"

namespace game {

WS_REGISTER_COMPONENT(Hospital_store)

}  // namespace game

#include "progression/hospital_achive_handler.h"

namespace game {

WS_REGISTER_COMPONENT(Hospital_Achive_handler)

}  // namespace game

#include "level/hospital_sofa.h"

namespace game {

WS_REGISTER_COMPONENT(Hospital_sofa)

}  // namespace game

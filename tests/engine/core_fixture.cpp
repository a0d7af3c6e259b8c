/*
 * Puts Probe's registration in one source file for all including tests.
 */
#include "core_fixture.h"

namespace engine::testing {

WS_REGISTER_COMPONENT(Probe)

}  // namespace engine::testing

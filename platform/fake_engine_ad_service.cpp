/*
 * Answers initialization by calling the listener of the last recorded request; a null listener is
 * skipped, and the request stays recorded, so a second call answers it again.
 */
#include "platform/fake_engine_ad_service.h"

namespace platform {

void FakeEngineAdService::complete_initialization() {
    if (!initializations.empty() && initializations.back().listener) initializations.back().listener->OnInitializationComplete();
}

void FakeEngineAdService::fail_initialization() {
    if (!initializations.empty() && initializations.back().listener)
        initializations.back().listener->OnInitializationFailed(AdsInitializationError::InternalError, "test failure");
}

}  // namespace platform

// The static-facade ad plug-in: set up by a few calls (SDK key, start, test ads, the name of the
// scene object that receives its events, the rewarded user name), it loads rewarded ads for its
// default zone and tells the game what happened by a text message to the receiving object.
// Every call may fail; the plug-in's events arrive on the main thread.
#pragma once

#include <string>

#include "engine/result.h"

namespace platform {

class FacadeAds {
public:
    // The operation of the receiving object that the plug-in's text events are sent to.
    static constexpr const char* EVENT_OPERATION = "onFacadeEventReceived";

    virtual ~FacadeAds() = default;

    virtual engine::Result<void> set_sdk_key(const std::string& key) = 0;
    virtual engine::Result<void> start() = 0;
    // "true" or "false".
    virtual engine::Result<void> set_test_ads(const std::string& enabled) = 0;
    virtual engine::Result<void> set_event_receiver(const std::string& object_name) = 0;
    virtual engine::Result<void> set_rewarded_user_name(const std::string& name) = 0;
    virtual engine::Result<void> load_rewarded() = 0;
};

}  // namespace platform

// The placement-based ad network package. It initialises itself (no id needed) and makes one
// rewarded ad object per load, for a placement id. An ad object is registered with a scene
// object through which the package delivers its call-backs, on the main thread; once that
// object is gone, nothing more is delivered. The package's own screen outlives the ad object:
// its screen-destroyed call-back still comes after the game has released the ad.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/object_ref.h"
#include "engine/result.h"

namespace platform {

class PlacementRewardedAd {
public:
    struct Callbacks {
        std::function<void()> loaded;
        std::function<void(const std::string& error)> failed;
        std::function<void()> closed;
        std::function<void()> screen_destroyed;
    };

    virtual ~PlacementRewardedAd() = default;

    virtual void register_with(engine::ObjectRef receiver) = 0;
    virtual void set_callbacks(Callbacks callbacks) = 0;
    virtual void load() = 0;
    // Fails when the package cannot show the ad (not loaded, shown already, its screen failed).
    virtual engine::Result<void> show() = 0;
    // Frees the ad's resources in the package; the object takes no further calls.
    virtual void release() = 0;
};

class PlacementAds {
public:
    virtual ~PlacementAds() = default;

    virtual bool is_initialized() const = 0;
    // Starts the package's own initialisation; is_initialized() turns true when it is done.
    virtual void initialize() = 0;
    virtual std::shared_ptr<PlacementRewardedAd> create_rewarded(const std::string& placement_id) = 0;
};

}  // namespace platform

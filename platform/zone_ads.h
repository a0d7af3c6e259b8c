// The zone-based ad network package: configured once with an app id, options and its zone ids,
// it fills or fails full-screen ad requests per zone and reports rewards. Every answer arrives
// through the package's events, on the main thread, at a later frame than the call.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {

enum class ZoneAdOrientation { All, Portrait, Landscape };

struct ZoneAdOptions {
    bool gdpr_required = false;
    std::string gdpr_consent;  // "1" the player agreed, "0" not
    std::string user_id;       // empty: none sent
    ZoneAdOrientation orientation = ZoneAdOrientation::All;
    std::map<std::string, std::string> custom;
};

// A filled full-screen ad, waiting to be shown.
struct ZoneAd {
    int id = 0;
    std::string zone_id;
};

class ZoneAds {
public:
    using Zones = std::vector<std::string>;

    // The package's events; a subscriber sets the slots it listens to.
    struct Events {
        // The zones the package configured; nullptr when it sent no list.
        std::function<void(const Zones* zones)> configuration_completed;
        std::function<void(const ZoneAd& ad)> request_filled;
        std::function<void(const std::string& zone_id)> request_failed;
        std::function<void(const std::string& zone_id, bool success, const std::string& name, int amount)> reward;
    };

    virtual ~ZoneAds() = default;

    Events& events() { return m_events; }

    virtual void configure(const std::string& app_id, const ZoneAdOptions& options, const Zones& zone_ids) = 0;
    virtual void request_fullscreen(const std::string& zone_id) = 0;
    virtual void show(const ZoneAd& ad) = 0;

protected:
    Events m_events;
};

}  // namespace platform

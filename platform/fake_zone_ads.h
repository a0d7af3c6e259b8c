// A zone-based ad package that tests and the desktop program drive by hand: it records what the
// game asked and raises the package's events when told to (configured, filled, failed, reward).
#pragma once

#include <optional>

#include "platform/zone_ads.h"

namespace platform {

class FakeZoneAds : public ZoneAds {
public:
    struct Configuration {
        std::string app_id;
        ZoneAdOptions options;
        Zones zone_ids;
    };

    void configure(const std::string& app_id, const ZoneAdOptions& options, const Zones& zone_ids) override;
    void request_fullscreen(const std::string& zone_id) override { requests.push_back(zone_id); }
    void show(const ZoneAd& ad) override { shown.push_back(ad); }

    // The package's answers, raised at once (the caller stands for the package's later frame).
    void complete_configuration(const Zones* zones);
    // Fills the zone with a new ad and returns it.
    ZoneAd fill(const std::string& zone_id);
    void fail(const std::string& zone_id);
    void reward(const std::string& zone_id, bool success, const std::string& name = "coins", int amount = 1);

    std::vector<Configuration> configurations;
    std::vector<std::string> requests;
    std::vector<ZoneAd> shown;

private:
    int m_next_ad = 1;
};

}  // namespace platform

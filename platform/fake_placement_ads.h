// A placement-based ad package driven by hand: it keeps every ad object it made so that a test
// can deliver that ad's call-backs (through its registered object, as the package does) and see
// whether the game released it.
#pragma once

#include <vector>

#include "platform/placement_ads.h"

namespace platform {

class FakePlacementAds : public PlacementAds {
public:
    class Ad : public PlacementRewardedAd {
    public:
        explicit Ad(std::string placement) : placement_id(std::move(placement)) {}

        void register_with(engine::ObjectRef r) override { receiver = r; }
        void set_callbacks(Callbacks c) override { m_callbacks = std::move(c); }
        void load() override { ++loads; }
        engine::Result<void> show() override;
        void release() override { released = true; }

        // The package's answers; each is dropped when the registered object is gone.
        void deliver_loaded();
        void deliver_failed(const std::string& error);
        void deliver_closed();
        void deliver_screen_destroyed();

        std::string placement_id;
        engine::ObjectRef receiver;
        int loads = 0;
        int shows = 0;
        bool released = false;
        bool show_fails = false;  // the next show() reports an error

    private:
        bool deliverable() const { return static_cast<bool>(receiver); }
        Callbacks m_callbacks;
    };

    bool is_initialized() const override { return m_initialized; }
    void initialize() override { ++initialize_calls; }
    std::shared_ptr<PlacementRewardedAd> create_rewarded(const std::string& placement_id) override;

    // The package's initialisation finishing.
    void finish_initialization() { m_initialized = true; }
    Ad* last_ad() const { return ads.empty() ? nullptr : ads.back().get(); }

    int initialize_calls = 0;
    std::vector<std::shared_ptr<Ad>> ads;

private:
    bool m_initialized = false;
};

}  // namespace platform

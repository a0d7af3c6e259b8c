// An engine ad service driven by hand: it records each request with its listener and answers
// the latest one of each kind when told to.
#pragma once

#include <vector>

#include "platform/engine_ad_service.h"

namespace platform {

class FakeEngineAdService : public EngineAdService {
public:
    struct Initialization {
        std::string game_id;
        bool test_mode = false;
        AdsInitializationListener* listener = nullptr;
    };
    template <class Listener>
    struct Request {
        std::string placement_id;
        Listener* listener = nullptr;
    };

    void initialize(const std::string& game_id, bool test_mode, AdsInitializationListener* listener) override {
        initializations.push_back({game_id, test_mode, listener});
    }
    void load(const std::string& placement_id, AdsLoadListener* listener) override { loads.push_back({placement_id, listener}); }
    void show(const std::string& placement_id, AdsShowListener* listener) override { shows.push_back({placement_id, listener}); }

    // Answers of the latest request of each kind; each does nothing when there was none.
    void complete_initialization();
    void fail_initialization();
    AdsLoadListener* load_listener() const { return loads.empty() ? nullptr : loads.back().listener; }
    AdsShowListener* show_listener() const { return shows.empty() ? nullptr : shows.back().listener; }

    std::vector<Initialization> initializations;
    std::vector<Request<AdsLoadListener>> loads;
    std::vector<Request<AdsShowListener>> shows;
};

}  // namespace platform

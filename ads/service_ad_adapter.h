// ServiceAdAdapter: network 3 of the rewarded-video chain, the engine ad service, reached
// through the adapter component AdsManager on "Engine" and its rewarded listener. Without the
// component the network is never ready.
#pragma once

namespace game {

class ServiceAdAdapter {
public:
    void set_up();
    bool is_ready() const;
    void load();
    void show();
};

}  // namespace game

// AdapterNetwork: a network adapter of the rewarded-video chain (zone-based, placement-based,
// static-facade, engine ad service) seen as the chain's RewardNetwork. The adapters share the
// four operations by name; this owns one and passes the calls on.
#pragma once

#include <utility>

#include "ads/reward_network.h"

namespace game {

template <class Adapter>
class AdapterNetwork : public RewardNetwork {
public:
    template <class... Args>
    explicit AdapterNetwork(Args&&... args) : m_adapter(std::forward<Args>(args)...) {}

    void set_up() override { m_adapter.set_up(); }
    bool is_ready() const override { return m_adapter.is_ready(); }
    void load() override { m_adapter.load(); }
    void show() override { m_adapter.show(); }

    Adapter& adapter() { return m_adapter; }

private:
    Adapter m_adapter;
};

}  // namespace game

// TestComponent<T>: the base of a component a test defines for itself (a probe, or a stand-in
// under another class's type name). Its type table is built from T::declare under the name
// T::TYPE_NAME and kept out of the component registry, so scene files cannot name it.
#pragma once

#include "engine/component.h"

namespace game::testing {

template <class T>
class TestComponent : public engine::Component {
public:
    static const engine::ComponentType& static_type() {
        static const engine::ComponentType t = engine::build_component_type<T>(T::TYPE_NAME);
        return t;
    }
    const engine::ComponentType& type() const override { return static_type(); }
};

}  // namespace game::testing

// DecorationLook: a decoration of a level scene (the floor, the carpet, the sofas and the
// like) that shows the look of the level its upgrade item has reached on the upgrade screen:
// of its children "upgrade1" to "upgrade" + `max_upgrade`, only the one of the stored level.
// Hospital2_dec_upgrade and Hospital_dec_upgrade give it their hospital's keys.
#pragma once

#include <string>

#include "engine/component.h"
#include "progression/upgrade_traits.h"

namespace game {

class DecorationLook : public engine::Component {
public:
    static void declare(engine::TypeBuilder<DecorationLook>& t);

    // Set by the scene.
    std::string name;     // the item's name, the middle of its level key
    int max_upgrade = 0;  // its top level

    void start() override;

protected:
    explicit DecorationLook(const UpgradeTraits& traits) : m_traits(&traits) {}

private:
    const UpgradeTraits* m_traits;
};

}  // namespace game

// Look effects: the simple visual change an animator state or a clip makes while it plays
// (fade, scale, move, pulse, blink). They change only how the object and its subtree are drawn,
// never its transform, so game code that moves or scales the object keeps full control.
//
// In a scene file, inside a state or clip: "effect": "scale", "from": [1, 1], "to": [0, 0].
// Fade takes alphas ("from": 1, "to": 0); scale a factor or [x, y]; move an offset [x, y];
// pulse swells to "to" and back once a pass; blink shows and hides four times a pass.
#pragma once

#include "engine/fields.h"
#include "engine/types.h"

namespace engine {

// How an object is drawn relative to its transform; composed down the tree.
struct Visual {
    Vec3 offset{};
    Vec3 scale{1, 1, 1};
    float alpha = 1;
};

enum class EffectKind { None, Fade, Scale, Move, Pulse, Blink };

struct LookEffect {
    EffectKind kind = EffectKind::None;
    Vec3 from{1, 1, 1};
    Vec3 to{1, 1, 1};

    // The visual at `fraction` (0..1) of a pass.
    Visual at(float fraction) const;

    // Reads "effect", "from" and "to" from a state or clip object (absent: no effect).
    static LookEffect from_json(const Json& j);
    void to_json(Json& j) const;
};

}  // namespace engine

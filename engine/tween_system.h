// TweenSystem: the running tweens of one world, stepped once a frame after routines by the
// presentation. Game code starts tweens through engine::Tween.
#pragma once

#include <memory>
#include <vector>

#include "engine/tween.h"

namespace engine {

class TweenSystem {
public:
    TweenHandle add(Object& target, TweenSpec spec);
    void step(World& world);
    void stop(TweenHandle tween);
    // Ends the tweens of this object (not of its children).
    void stop_object(const Object& target);
    // Ends the tweens of `root` and every object under it.
    void stop_subtree(const Object& root);
    bool is_running(TweenHandle tween) const;
    int count(const Object& target) const;

private:
    struct Entry {
        uint64_t id = 0;
        ObjectRef target;
        TweenSpec spec;
        Seconds elapsed = 0;
        bool begun = false;
        Vec3 from_vec{};
        uint64_t created_frame = 0;
        bool dead = false;
    };
    void step_one(World& world, Entry& e);

    std::vector<std::unique_ptr<Entry>> m_entries;
    uint64_t m_last_id = 0;
};

}  // namespace engine

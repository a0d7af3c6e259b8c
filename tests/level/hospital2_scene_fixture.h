// A world that loads the real "hospital2_gameplay" scene from scenes/, with the level's statics
// as a fresh run has them, and small helpers to run it and find its objects.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/world.h"
#include "level/pending_components.h"
#include "support/scene_fixture.h"

namespace game::testing {

inline std::filesystem::path hospital2_source_root() {
    if (const char* r = std::getenv("WARDSHIFT_ROOT")) return r;
    return WARDSHIFT_SOURCE_DIR;
}

// The type names of the stand-ins that a loaded scene's components are.
inline std::set<std::string> stand_in_types_of(const engine::World& world) {
    std::set<std::string> stand_ins;
    std::function<void(engine::Object&)> visit = [&](engine::Object& o) {
        for (auto& c : o.components())
            if (PendingComponents::is_stand_in(c->type())) stand_ins.insert(c->type().name);
        for (auto& ch : o.children()) visit(*ch);
    };
    for (auto& r : world.roots()) visit(*r);
    return stand_ins;
}

class Hospital2SceneFixture : public SceneFixture {
protected:
    static constexpr const char* SCENE = "hospital2_gameplay";

    void prepare_world() override {
        SceneFixture::prepare_world();
        world->set_scenes_dir(hospital2_source_root() / "scenes");
        world->random().seed(7);
    }

    // Loads the scene and runs its first frame, in which every component starts.
    void load() {
        auto r = world->load_scene_now(SCENE);
        ASSERT_TRUE(r.ok()) << r.error();
        world->step(FRAME);
    }

    // The first object, active or not, that `path` reaches: its first name anywhere in the tree,
    // the rest as a child path below it ("room_inside/doctor" under any interior).
    engine::Object* find_anywhere(const std::string& path) const {
        const std::size_t slash = path.find('/');
        const std::string first = path.substr(0, slash);
        engine::Object* found = nullptr;
        std::function<void(engine::Object&)> visit = [&](engine::Object& o) {
            if (found) return;
            if (o.name() == first) {
                found = slash == std::string::npos ? &o : o.find_child(path.substr(slash + 1));
                if (found) return;
            }
            for (auto& c : o.children()) visit(*c);
        };
        for (auto& r : world->roots()) visit(*r);
        return found;
    }
    // How many objects of the scene carry this name.
    int count_named(const std::string& name) const {
        int n = 0;
        std::function<void(engine::Object&)> visit = [&](engine::Object& o) {
            if (o.name() == name) ++n;
            for (auto& c : o.children()) visit(*c);
        };
        for (auto& r : world->roots()) visit(*r);
        return n;
    }
};

}  // namespace game::testing

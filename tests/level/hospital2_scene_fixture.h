// A world that loads the real "hospital2_gameplay" scene from scenes/, with the level's statics
// as a fresh run has them, and small helpers to run it and find its objects.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/world.h"
#include "level/hospital2_customer_manager.h"
#include "shell/home_script.h"
#include "shell/sound_handler.h"

namespace game::testing {

inline std::filesystem::path hospital2_source_root() {
    if (const char* r = std::getenv("WARDSHIFT_ROOT")) return r;
    return WARDSHIFT_SOURCE_DIR;
}

class Hospital2SceneFixture : public ::testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 60;
    static constexpr const char* SCENE = "hospital2_gameplay";

    void SetUp() override {
        engine::set_log_to_stderr(false);
        reset_statics();
        world = std::make_unique<engine::World>();
        world->set_scenes_dir(hospital2_source_root() / "scenes");
        world->random().seed(7);
    }
    void TearDown() override {
        world.reset();
        reset_statics();
    }
    static void reset_statics() {
        home_script::reset_level_progress();
        Hospital2_customer_manager::reset_level_counters();
        SoundHandler::reset_flags();
    }

    // Loads the scene and runs its first frame, in which every component starts.
    void load() {
        auto r = world->load_scene_now(SCENE);
        ASSERT_TRUE(r.ok()) << r.error();
        world->step(FRAME);
    }
    void run(double seconds) {
        for (int i = 0, n = static_cast<int>(seconds / FRAME + 0.5); i < n; ++i) world->step(FRAME);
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

    std::unique_ptr<engine::World> world;
};

}  // namespace game::testing

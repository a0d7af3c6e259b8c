// Loads a scene given as JSON (the scene-file format) into a world, through a scratch file.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/fields.h"
#include "engine/world.h"

namespace game::testing {

inline void load_json_scene(engine::World& world, const engine::Json& scene, const std::string& tag) {
    namespace fs = std::filesystem;
    static int counter = 0;
    const fs::path dir = fs::temp_directory_path() / ("wardshift-" + tag + "-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string name = tag + std::to_string(++counter);
    std::ofstream(dir / (name + ".json")) << scene.dump();
    world.set_scenes_dir(dir);
    auto r = world.load_scene_now(name);
    fs::remove(dir / (name + ".json"));
    ASSERT_TRUE(r.ok()) << r.error();
}

}  // namespace game::testing

// Hospital2ScreenScene: the second hospital's real level scene for the tests of its in-level
// screens: every static the screens keep is reset too, the first level's tutorial is off, and
// an active object is tapped by its path.
#pragma once

#include <string>

#include "engine/object.h"
#include "hud_scene.h"
#include "level/hospital2_scene_fixture.h"

namespace game::testing {

class Hospital2ScreenScene : public Hospital2SceneFixture {
protected:
    void prepare_world() override {
        Hospital2SceneFixture::prepare_world();
        reset_hud_statics();
        world->prefs().set_int("isHospitalTutorial", 0);
        world->prefs().set_int("is_tuto_Level_1", 0);
    }
    void finish_world() override {
        Hospital2SceneFixture::finish_world();
        reset_hud_statics();
    }
    using Hospital2SceneFixture::tap;
    // The active object at `path`; a missing one fails the test.
    void tap(const std::string& path) {
        engine::Object* target = world->find(path);
        ASSERT_NE(target, nullptr) << path;
        tap(*target);
    }
};

}  // namespace game::testing

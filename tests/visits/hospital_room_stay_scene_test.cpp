// The first hospital's level scene holds what the room stay looks up in a room by name: the
// seat places, room 16's bed place and blanket and room 19's X-ray door with its two clips.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation.h"
#include "engine/object.h"
#include "engine/settings_store.h"
#include "engine/world.h"
#include "support/scene_fixture.h"
#include "level/hospital2_scene_fixture.h"

namespace game::testing {
namespace {

class HospitalRoomStayScene : public SceneFixture {
protected:
    void prepare_world() override {
        SceneFixture::prepare_world();
        world->set_prefs(engine::SettingsStore::in_memory());
        world->set_scenes_dir(hospital2_source_root() / "scenes");
        auto r = world->load_scene_now("lunvek_gameplay");
        ASSERT_TRUE(r.ok()) << r.error();
        step();
    }
    engine::Object* at(const std::string& path) { return world->find_any(path); }
};

TEST_F(HospitalRoomStayScene, EveryRoomHasTheSeatsTheRoomStayUses) {
    for (int room : {11, 12, 14, 16, 18, 19}) {
        const std::string path = "rooms/room" + std::to_string(room);
        EXPECT_NE(at(path + "/sitting_place"), nullptr) << path;
        EXPECT_NE(at(path + "/sitting_place_child"), nullptr) << path;
    }
    EXPECT_NE(at("rooms/room7/sitting_place"), nullptr);
    for (int level : {1, 2, 3}) {
        const std::string look = "rooms/room16/upgrade" + std::to_string(level);
        EXPECT_NE(at(look + "/bedchar"), nullptr) << look;
        ASSERT_NE(at(look + "/blanket"), nullptr) << look;
        EXPECT_FALSE(at(look + "/blanket")->active_self()) << look;
        auto* door = at("rooms/room19/upgrade" + std::to_string(level) + "/door")->get_component<engine::Animation>();
        ASSERT_NE(door, nullptr) << level;
        EXPECT_NE(door->find_clip("Xray_Door_Close"), nullptr);
        EXPECT_NE(door->find_clip("Xray_Door_Open"), nullptr);
        EXPECT_FALSE(door->is_playing()) << "the door waits for its patient";
    }
}

}  // namespace
}  // namespace game::testing

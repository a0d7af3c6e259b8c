// The first hospital's level prompts: where they differ from the second hospital's.
#include <gtest/gtest.h>

#include "hud/hospital_level_prompts.h"
#include "hud/ui_objects.h"
#include "hud_scene.h"
#include "shell/sound_handler.h"

namespace game::testing {
namespace {

// Uses the first hospital's screen type in the shared scene, and adds only the pause prompt that
// these tests need.
class FirstHospitalPromptsTest : public HudScene<Hospital_UIManager> {
protected:
    static constexpr const char* STATION = "floor_Counters/Food1";

    // The prompt is handed to the screen before the component is added, so the component finds the
    // reference filled.
    void load_level() {
        load();
        engine::Object* pause_prompt = world->create_object("pause_pmpt", find("UI Root"));
        pause_prompt->set_active(false);
        screen().pause_pmpt = engine::ObjectRef(pause_prompt);
        prompts = find("UI Root")->add_component<HospitalLevelPrompts>();
    }

    HospitalLevelPrompts* prompts = nullptr;
};

// The click flag is cleared first, so it stays false only if neither pause() nor resume() asks for
// the sound; the second hospital's pause sets it.
TEST_F(FirstHospitalPromptsTest, PauseAlwaysBlocksTheStationsAndAsksForNoSound) {
    load_level();
    SoundHandler::isButtonClick = false;
    prompts->pause();
    EXPECT_EQ(world->time().time_scale, 0.0f);
    EXPECT_TRUE(shown("UI Root/pause_pmpt"));
    EXPECT_FALSE(collider_on(STATION));
    prompts->resume();
    EXPECT_EQ(world->time().time_scale, 1.0f);
    EXPECT_TRUE(collider_on(STATION));
    EXPECT_FALSE(SoundHandler::isButtonClick);
}

// The first round has no player pause, so coming back returns time to 1. In the second the player
// paused first, so the same return must leave it at 0 with the prompt showing.
TEST_F(FirstHospitalPromptsTest, ComingBackResumesOnlyThePauseTheAppMade) {
    load_level();
    world->application_pause(true);
    world->application_pause(false);
    EXPECT_EQ(world->time().time_scale, 1.0f);
    prompts->pause();
    world->application_focus(false);
    world->application_focus(true);
    EXPECT_EQ(world->time().time_scale, 0.0f);
    EXPECT_TRUE(shown("UI Root/pause_pmpt"));
}

}  // namespace
}  // namespace game::testing

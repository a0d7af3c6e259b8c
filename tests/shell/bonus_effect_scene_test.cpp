// The decorative parts of a mini-game bonus in the second hospital's real level scene: the
// bonus text draws just above its coin, a coin pops and removes itself as its clip ends, and a
// turning coin flies to the coin counter at 12 units a second and is removed there.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/label.h"
#include "engine/object.h"
#include "engine/presentation.h"
#include "hud/hospital2_ui_manager.h"
#include "level/hospital2_scene_fixture.h"

namespace game::testing {
namespace {

class BonusEffectScene : public Hospital2SceneFixture {
protected:
    void prepare_world() override {
        Hospital2SceneFixture::prepare_world();
        world->prefs().set_int("isHospitalTutorial", 0);
        world->prefs().set_int("is_tuto_Level_1", 0);
        looks = std::make_unique<engine::Presentation>(*world);  // clips and their events run
    }
    void release_world() override {
        Hospital2SceneFixture::release_world();
        looks.reset();
    }
    // The bonus effect shown now (the clone, not the scene's hidden template).
    engine::Object* effect() const {
        for (auto& root : world->roots())
            if (root->name() == "ICUBonus_coin_animation" && root->active_self()) return root.get();
        for (auto& child : world->find("UI Root")->children())
            if (child->name() == "ICUBonus_coin_animation" && child->active_self()) return child.get();
        return nullptr;
    }
    std::unique_ptr<engine::Presentation> looks;
};

TEST_F(BonusEffectScene, TextOverItsCoinAPopThatGoesAndACoinFlyingToTheCounter) {
    load();
    run(2);  // the top bar, with the coin counter, has popped in
    find_anywhere("UI Root")->get_component<Hospital2_UIManager>()->ICU_Bonus_amount_anim(30);
    engine::Object* shown = effect();
    ASSERT_NE(shown, nullptr);
    world->step(FRAME);  // the clone starts

    auto* text = shown->find_child("bonus_text")->get_component<engine::Label>();
    EXPECT_EQ(text->sorting_layer(), "UI");
    EXPECT_EQ(text->sorting_order(), 9) << "one above the coin's 8";

    ASSERT_NE(shown->find_child("coin_pop"), nullptr);
    const engine::ObjectRef pop = shown->find_child("coin_pop")->ref();
    EXPECT_TRUE(pop);
    engine::Object* flying = shown->find_child("flying_coin");
    ASSERT_NE(flying, nullptr);
    const engine::ObjectRef coin = flying->ref();
    const engine::Vec3 target = find_anywhere("UI Root/money_bg/gold/targetPos")->position();
    auto gap = [&] {
        const engine::Vec3 at = coin->position();
        return std::hypot(target.x - at.x, target.y - at.y);
    };
    const float start_gap = gap();
    ASSERT_GT(start_gap, 1.2f);
    run(0.1);
    EXPECT_NEAR(start_gap - gap(), 1.2f, 0.05f) << "12 units a second";
    EXPECT_NEAR(coin->rotation().y, 100 * (0.1f + static_cast<float>(FRAME)), 2.0f) << "it turns as it flies";
    ASSERT_TRUE(run_until([&] { return !coin; }, start_gap / 12 + 0.2)) << "removed on reaching the counter";

    EXPECT_FALSE(pop) << "the pop removed itself as its clip ended";
    EXPECT_TRUE(effect()) << "the bonus itself stays until the screen removes it";
}

}  // namespace
}  // namespace game::testing

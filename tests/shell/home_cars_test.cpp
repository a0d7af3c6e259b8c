// The level map's cars on the real home screen: one car drives across at once, riding in the
// map's street while in sight, and comes back to the pool (hidden, under the level screen) at the
// end of its drive; the next car goes out 15 seconds after the first.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/draw_list.h"
#include "home_fixture.h"

namespace game::testing {
namespace {

constexpr const char* SCREEN = "UI Root/BG_prompt/level_screen";
constexpr const char* STREET = "UI Root/BG_prompt/level_screen/Scroll View/UIGrid/Item 1/ExtraItems";
constexpr double HALF_VIEW = 17.8 / 2;

class HomeCars : public HomeFixture {
protected:
    std::vector<engine::Object*> cars() const {
        std::vector<engine::Object*> out;
        for (int k = 1; k <= 5; ++k) {
            engine::Object* holder = nullptr;
            for (const char* under : {SCREEN, STREET})
                if (!holder) holder = find(std::string(under) + "/car_holder" + std::to_string(k));
            out.push_back(holder ? holder->find_child("car") : nullptr);
        }
        return out;
    }
    std::vector<engine::Object*> driving() const {
        std::vector<engine::Object*> out;
        for (engine::Object* c : cars())
            if (c && c->active_self()) out.push_back(c);
        return out;
    }
    // Where the car is drawn now, when it is drawn.
    std::optional<float> drawn_x(engine::Object* car) const {
        engine::DrawList list;
        list.rebuild(*world);
        for (const auto& item : list.items())
            if (item.object.get() == car && item.kind == engine::DrawKind::Sprite) return item.center.x;
        return std::nullopt;
    }
};

TEST_F(HomeCars, ACarCrossesHomeAndComesBackToThePool) {
    boot_to_home();
    ASSERT_EQ(cars().size(), 5u);
    for (engine::Object* c : cars()) ASSERT_NE(c, nullptr);
    std::vector<engine::Object*> out = driving();
    ASSERT_EQ(out.size(), 1u) << "one car goes out as the home screen starts";
    engine::Object* car = out.front();
    engine::Object* holder = car->parent();

    std::vector<float> xs;
    bool rode_in_street = false;
    double t = 0;
    while (car->active_self() && t < 14.0) {
        if (auto x = drawn_x(car)) xs.push_back(*x);
        if (holder->parent() == find(STREET)) rode_in_street = true;
        frame();
        t += STEP;
    }
    EXPECT_FALSE(car->active_self()) << "the drive ends before the next draw";
    EXPECT_TRUE(rode_in_street) << "the car rides in the map's street while it crosses";
    EXPECT_EQ(holder->parent(), find(SCREEN)) << "and is back under the level screen after it";
    ASSERT_GE(xs.size(), 2u);
    // From beyond one side of the view to beyond the other, one way.
    EXPECT_GT(std::abs(xs.front()), HALF_VIEW);
    EXPECT_GT(std::abs(xs.back()), HALF_VIEW);
    EXPECT_LT(xs.front() * xs.back(), 0) << xs.front() << " to " << xs.back();
    const float way = xs.back() > xs.front() ? 1.f : -1.f;
    for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_GE((xs[i] - xs[i - 1]) * way, 0.f) << i;
    EXPECT_TRUE(driving().empty()) << "no other car went out meanwhile";

    // 15 s after the first, the next car goes out from the pool.
    run(15.0 - t - 0.5);
    EXPECT_TRUE(driving().empty());
    run(1.0);
    EXPECT_EQ(driving().size(), 1u);
}

}  // namespace
}  // namespace game::testing

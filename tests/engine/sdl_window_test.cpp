// The window's input under Xvfb: mouse presses become touches with y from the bottom of the
// 16:9 view, Escape the back key, focus changes the focus notice.
#include "engine/sdl/sdl_window.h"

#include <gtest/gtest.h>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/world.h"
#include "support/xvfb_child.h"

namespace engine {
namespace {

constexpr const char* CHILD_ENV = "WARDSHIFT_WINDOW_INPUT";

class FocusListener : public Component {
    WS_COMPONENT(FocusListener)
public:
    std::vector<bool> focus;
    static void declare(TypeBuilder<FocusListener>&) {}
    void on_application_focus(bool focused) override { focus.push_back(focused); }
};
WS_REGISTER_COMPONENT(FocusListener)

void push_mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x, e.motion.y = y, e.motion.which = 0;
    } else {
        e.button.x = x, e.button.y = y, e.button.button = SDL_BUTTON_LEFT, e.button.which = 0;
    }
    SDL_PushEvent(&e);
}

void window_input_in_child() {
    auto opened = SdlWindow::open(WindowOptions{});
    ASSERT_TRUE(opened.ok()) << opened.error();
    SdlWindow& win = **opened;
    World world;
    auto* listener = world.create_object("Engine")->add_component<FocusListener>();
    win.pump_events(world);  // the window's own start-up events
    world.step(1.0 / 60);
    listener->focus.clear();

    push_mouse(SDL_MOUSEBUTTONDOWN, 320, 180);
    ASSERT_TRUE(win.pump_events(world));
    ASSERT_EQ(world.input().touch_count(), 1);
    Touch t = world.input().touches()[0];
    EXPECT_EQ(t.phase, TouchPhase::Began);
    EXPECT_FLOAT_EQ(t.x, 320);
    EXPECT_FLOAT_EQ(t.y, 540) << "y counts from the bottom";
    Vec3 p = world.input().screen_to_world(t.x, t.y);
    EXPECT_NEAR(p.x, -4.45f, 1e-3);
    EXPECT_NEAR(p.y, 2.5f, 1e-3);
    world.step(1.0 / 60);

    win.pump_events(world);
    ASSERT_EQ(world.input().touch_count(), 1);
    EXPECT_EQ(world.input().touches()[0].phase, TouchPhase::Stationary) << "a held press stays a touch";
    world.step(1.0 / 60);

    push_mouse(SDL_MOUSEMOTION, 330, 190);
    win.pump_events(world);
    ASSERT_EQ(world.input().touch_count(), 1);
    t = world.input().touches()[0];
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(t.dx, 10);
    EXPECT_FLOAT_EQ(t.dy, -10);
    world.step(1.0 / 60);

    push_mouse(SDL_MOUSEBUTTONUP, 330, 190);
    win.pump_events(world);
    ASSERT_EQ(world.input().touch_count(), 1);
    EXPECT_EQ(world.input().touches()[0].phase, TouchPhase::Ended);
    world.step(1.0 / 60);
    win.pump_events(world);
    EXPECT_EQ(world.input().touch_count(), 0);
    world.step(1.0 / 60);

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&key);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&focus);
    win.pump_events(world);
    EXPECT_TRUE(world.input().back_pressed());
    EXPECT_EQ(listener->focus, (std::vector<bool>{false}));
}

TEST(SdlWindowInput, MouseEscapeAndFocusReachTheWorld) {
    if (std::getenv(CHILD_ENV)) {
        window_input_in_child();
        return;
    }
    EXPECT_EQ(wardshift_test::run_current_test_under_xvfb(CHILD_ENV, "1", 320), 0) << "the window test under xvfb-run failed";
}

}  // namespace
}  // namespace engine

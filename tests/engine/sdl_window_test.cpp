// The window under Xvfb: mouse presses become touches with y from the bottom of the 16:9 view,
// Escape the back key, focus changes the focus notice; typed text, an input method's
// composition, Backspace and Enter reach the text field that has the keyboard, and SDL's text
// input is on only while one has it; a sprite without a picture is a plain rectangle of its
// colour, with its name written on it only when the debugging option asks.
#include "engine/sdl/sdl_window.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/collider.h"
#include "engine/component.h"
#include "engine/draw_list.h"
#include "engine/sprite.h"
#include "engine/label.h"
#include "engine/text_field.h"
#include "engine/object.h"
#include "engine/world.h"
#include "support/xvfb_child.h"

namespace engine {
namespace {

// Tells the two runs of a test apart: when it is set, the process is the child under Xvfb and runs
// the body; otherwise the test starts that child.
constexpr const char* CHILD_ENV = "WARDSHIFT_WINDOW_INPUT";

// Keeps each focus notice in order of arrival, so a test can compare the whole list and notice a
// repeated or extra one, not just the last state.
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
    // Motion and button events use different members of the SDL_Event union, so the position must
    // go into the one that matches the type.
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x, e.motion.y = y, e.motion.which = 0;
    } else {
        e.button.x = x, e.button.y = y, e.button.button = SDL_BUTTON_LEFT, e.button.which = 0;
    }
    // SDL copies the event into its queue, so the local one may go out of scope before it is
    // pumped.
    SDL_PushEvent(&e);
}

// Each stage is one frame: push events, pump them into the world, check the touches, then step.
// The checks come before the step because they look at the input of the current frame, and each
// stage builds on the press left by the one before.
void window_input_in_child() {
    auto opened = SdlWindow::open(WindowOptions{});
    ASSERT_TRUE(opened.ok()) << opened.error();
    // Only a reference into opened, which owns the window and has to outlive each use of win.
    SdlWindow& win = **opened;
    World world;
    auto* listener = world.create_object("Engine")->add_component<FocusListener>();
    win.pump_events(world);  // the window's own start-up events
    world.step(1.0 / 60);
    // Opening the window may itself bring focus notices; dropping them lets the final check expect
    // exactly one entry.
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
    // With 72 pixels a unit and the middle of the view at y = 360, a touch at 540 lies (540 - 360)
    // / 72 = 2.5 units up.
    EXPECT_NEAR(p.y, 2.5f, 1e-3);
    world.step(1.0 / 60);

    // Nothing was pushed since the press, so the pump alone has to carry the touch on and turn
    // Began into Stationary.
    win.pump_events(world);
    ASSERT_EQ(world.input().touch_count(), 1);
    EXPECT_EQ(world.input().touches()[0].phase, TouchPhase::Stationary) << "a held press stays a touch";
    world.step(1.0 / 60);

    // Ten pixels right and ten down in window coordinates. As y is turned over, the touch goes
    // from 540 to 530, which gives dx = 10 and dy = -10.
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
    // A released touch is still listed for the frame in which it ends, so that code can see the
    // Ended phase; the next pump drops it.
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
    // No step lies between the pump and this check, so the focus notice has to reach the component
    // during pump_events itself.
    EXPECT_EQ(listener->focus, (std::vector<bool>{false}));
}

void push_key(SDL_Keycode sym) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    SDL_PushEvent(&e);
}

void push_text(Uint32 type, const char* utf8) {
    SDL_Event e{};
    e.type = type;
    // Typed text and a composition have separate fixed-size arrays in the event. SDL_strlcpy cuts
    // a longer text to fit and ends it with a null.
    if (type == SDL_TEXTINPUT) SDL_strlcpy(e.text.text, utf8, sizeof e.text.text);
    else SDL_strlcpy(e.edit.text, utf8, sizeof e.edit.text);
    SDL_PushEvent(&e);
}

void typing_in_child() {
    auto opened = SdlWindow::open(WindowOptions{});
    ASSERT_TRUE(opened.ok()) << opened.error();
    SdlWindow& win = **opened;
    World world;
    Object* box = world.create_object("box");
    box->add_component<BoxCollider2D>()->size = {4, 1, 1};
    Label* label = box->add_component<Label>();
    label->set_text("Press here to Write");
    TextField* field = box->add_component<TextField>();
    win.pump_events(world);
    world.step(1.0 / 60);
    EXPECT_FALSE(SDL_IsTextInputActive()) << "no field has the keyboard";

    field->focus();
    // The field takes the keyboard at focus(), and this pump brings SDL's text input into line
    // with it.
    win.pump_events(world);
    EXPECT_TRUE(SDL_IsTextInputActive());
    push_text(SDL_TEXTINPUT, "Zo\xC3\xAB ");
    push_text(SDL_TEXTEDITING, "\xE3\x81\x8B");
    push_key(SDLK_BACKSPACE);  // the input method's, while it composes
    win.pump_events(world);
    world.step(1.0 / 60);
    // The Backspace went to the pending composition, so the committed text keeps even its trailing
    // space.
    EXPECT_EQ(field->text(), "Zo\xC3\xAB ");
    // The label shows more than the field holds: committed text, then the composition, then a "|"
    // as the cursor.
    EXPECT_EQ(label->text(), "Zo\xC3\xAB \xE3\x81\x8B|");

    push_text(SDL_TEXTINPUT, "\xE6\xBC\xA2");  // committed: the composition is gone
    // Removes the whole character committed just before, which is three bytes long. Taking off a
    // single byte would leave broken UTF-8 ahead of the next typed character.
    push_key(SDLK_BACKSPACE);
    push_text(SDL_TEXTINPUT, "\xC3\xA9");
    push_key(SDLK_RETURN);
    // Queued behind Enter in the same pump, this text must be dropped: events are taken in order,
    // and the field has given up the keyboard by then.
    push_text(SDL_TEXTINPUT, "after");
    win.pump_events(world);
    world.step(1.0 / 60);
    EXPECT_EQ(field->text(), "Zo\xC3\xAB \xC3\xA9");
    EXPECT_FALSE(field->is_focused());
    win.pump_events(world);
    EXPECT_FALSE(SDL_IsTextInputActive()) << "Enter ended the entry";
}

// Runs in two processes. The parent starts this same test again under Xvfb with the variable set,
// the child does the work, and failed checks in the child come back as a non-zero result.
TEST(SdlWindowInput, TypingReachesTheTextFieldThatHasTheKeyboard) {
    if (std::getenv(CHILD_ENV)) {
        typing_in_child();
        return;
    }
    EXPECT_EQ(wardshift_test::run_current_test_under_xvfb(CHILD_ENV, "1", 360), 0) << "the window test under xvfb-run failed";
}

TEST(SdlWindowInput, MouseEscapeAndFocusReachTheWorld) {
    if (std::getenv(CHILD_ENV)) {
        window_input_in_child();
        return;
    }
    EXPECT_EQ(wardshift_test::run_current_test_under_xvfb(CHILD_ENV, "1", 320), 0) << "the window test under xvfb-run failed";
}

// Has its own variable because the value carries data: the mode, a colon, then the path for the
// screenshot.
constexpr const char* RECTANGLE_ENV = "WARDSHIFT_WINDOW_RECTANGLE";

// The child: one frame with a 6 x 3 sprite whose picture has no file, saved to `shot`.
void draw_rectangle_in_child(bool names, const std::string& shot) {
    WindowOptions o;
    o.vsync = false;
    o.show_picture_names = names;
    auto opened = SdlWindow::open(o);
    ASSERT_TRUE(opened.ok()) << opened.error();
    World world;
    auto* s = world.create_object("box")->add_component<Sprite>();
    s->set_picture("a picture without a file");
    s->set_size({6, 3, 0});
    s->set_color({0.2f, 0.4f, 0.8f, 1});
    DrawList list;
    list.rebuild(world);
    (*opened)->draw(list);
    ASSERT_TRUE((*opened)->save_screenshot(shot).ok());
}

// Pixels of the middle third of the 6 x 3 box (1280 x 720 view: 72 pixels a unit) that are
// not the sprite's colour.
int other_pixels_in_box(const std::string& shot) {
    SDL_Surface* loaded = IMG_Load(shot.c_str());
    // Minus one fails both callers' checks, the one for exactly 0 and the one for more than 50, so
    // an unreadable picture can't pass as a plain rectangle.
    if (!loaded) return -1;
    // RGBA32 puts the bytes in the order red, green, blue, alpha on any machine, which the
    // indexing below relies on.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    int other = 0;
    // The box is 432 x 216 pixels around the middle at (640, 360). Sampling 140 x 60 there stays
    // well clear of its edges, where blending could change the colour.
    for (int y = 360 - 30; y < 360 + 30; ++y)
        for (int x = 640 - 70; x < 640 + 70; ++x) {
            // Rows are pitch bytes apart, which may be more than four times the width.
            auto* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            // The sprite's 0.2, 0.4 and 0.8 times 255 give 51, 102 and 204; the margin of 3 allows
            // for rounding while drawing.
            bool same = std::abs(p[0] - 51) <= 3 && std::abs(p[1] - 102) <= 3 && std::abs(p[2] - 204) <= 3;
            if (!same) ++other;
        }
    SDL_FreeSurface(s);
    return other;
}

TEST(SdlWindowRectangle, APictureWithoutFileIsAPlainRectangleUnlessNamesAreAsked) {
    if (const char* v = std::getenv(RECTANGLE_ENV)) {
        std::string value = v;
        // "names:/tmp/x.png" turns the names on and saves to /tmp/x.png. The split is at the first
        // colon, so a later one stays part of the path.
        draw_rectangle_in_child(value.starts_with("names:"), value.substr(value.find(':') + 1));
        return;
    }
    namespace fs = std::filesystem;
    // Only the parent gets this far. The child has another process id, so it is handed the full
    // path instead of working it out.
    fs::path dir = fs::temp_directory_path() / ("wardshift-rectangle-" + std::to_string(getpid()));
    fs::create_directories(dir);
    std::string plain = (dir / "plain.png").string(), named = (dir / "named.png").string();
    // Stops the test if the child fails, as the pixel counts below need both pictures on disk.
    ASSERT_EQ(wardshift_test::run_current_test_under_xvfb(RECTANGLE_ENV, "plain:" + plain, 340), 0);
    ASSERT_EQ(wardshift_test::run_current_test_under_xvfb(RECTANGLE_ENV, "names:" + named, 345), 0);
    EXPECT_EQ(other_pixels_in_box(plain), 0) << "no name is written on the rectangle";
    EXPECT_GT(other_pixels_in_box(named), 50) << "the debugging option writes the name";
    fs::remove_all(dir);
}

}  // namespace
}  // namespace engine

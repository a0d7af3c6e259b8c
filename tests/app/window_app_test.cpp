// The window program under Xvfb: it opens a small scene, saves a PNG of a frame, and the
// sprites and labels are on it where the scene puts them, in sorting order. A driver script
// runs in the window on the driver's fixed step, and its screenshots show the world as the
// script has left it.
#include "app/window_app.h"

#include "app/driver.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/input.h"
#include "support/xvfb_child.h"

namespace app {
namespace {

namespace fs = std::filesystem;

constexpr const char* CHILD_ENV = "WARDSHIFT_WINDOW_SHOT";
constexpr int WIDTH = 1280, HEIGHT = 720;

struct Rgb {
    int r, g, b;
};

// A PNG read back as RGBA pixels.
class Picture {
public:
    explicit Picture(const fs::path& file) {
        SDL_Surface* loaded = IMG_Load(file.string().c_str());
        if (!loaded) return;
        m_surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
    }
    ~Picture() {
        if (m_surface) SDL_FreeSurface(m_surface);
    }
    bool ok() const { return m_surface != nullptr; }
    int width() const { return m_surface->w; }
    int height() const { return m_surface->h; }
    Rgb at_pixel(int x, int y) const {
        auto* p = static_cast<const uint8_t*>(m_surface->pixels) + y * m_surface->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }
    // The pixel at a world point (view 17.8 x 10 units, origin at the centre, y up).
    Rgb at(float wx, float wy) const {
        auto [x, y] = pixel_of(wx, wy);
        return at_pixel(x, y);
    }
    std::pair<int, int> pixel_of(float wx, float wy) const {
        int x = static_cast<int>((wx / engine::Input::VIEW_WIDTH + 0.5f) * static_cast<float>(width()));
        int y = static_cast<int>((0.5f - wy / engine::Input::VIEW_HEIGHT) * static_cast<float>(height()));
        return {x, y};
    }

private:
    SDL_Surface* m_surface = nullptr;
};

bool near(Rgb a, Rgb b, int tolerance = 12) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

std::string text(Rgb c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

fs::path source_root() {
    const char* r = std::getenv("WARDSHIFT_ROOT");
    return r && *r ? fs::path(r) : default_root();
}

// The child: the window program itself, on the test scene.
void open_window_and_save(const char* shot) {
    auto options = parse_options({"--scene", "test_window", "--screenshot", shot, "--frames", "5", "--data-dir",
                                  (fs::path(shot).parent_path() / "data").string()});
    ASSERT_TRUE(options.ok()) << options.error();
    options->root = source_root();
    engine::World world;
    world.set_scenes_dir(options->root / "scenes");
    EXPECT_EQ(run_window(world, *options), 0);
}

TEST(WindowApp, ScreenshotShowsSpritesAndLabelsWhereTheScenePutsThem) {
    if (const char* shot = std::getenv(CHILD_ENV)) {
        open_window_and_save(shot);
        return;
    }
    fs::path dir = fs::temp_directory_path() / ("wardshift-window-" + std::to_string(getpid()));
    fs::create_directories(dir);
    fs::path shot = dir / "frame.png";
    int status = wardshift_test::run_current_test_under_xvfb(CHILD_ENV, shot.string(), 310, WIDTH, HEIGHT);
    ASSERT_EQ(status, 0) << "the window program under xvfb-run failed (status " << status << ")";
    Picture pic(shot);
    ASSERT_TRUE(pic.ok()) << "no PNG at " << shot;
    ASSERT_EQ(pic.width(), WIDTH);
    ASSERT_EQ(pic.height(), HEIGHT);

    const Rgb floor{0x20, 0x40, 0x60}, red{0xe0, 0x20, 0x20}, green{0x20, 0xc0, 0x40};
    struct Probe {
        const char* what;
        float x, y;
        Rgb expected;
    };
    // Points on the plain shapes (none of these pictures has a file).
    const Probe probes[] = {
        {"red box, inside its left edge", -5.3f, 2.7f, red},
        {"left of the red box", -5.7f, 2.0f, floor},
        {"above the red box", -4.0f, 3.2f, floor},
        {"filled half of the green bar", -5.7f, -2.3f, green},
        {"unfilled half of the green bar", -2.3f, -2.3f, floor},
        {"where the hidden box would be", 0.8f, 0.8f, floor},
    };
    for (const Probe& p : probes) EXPECT_TRUE(near(pic.at(p.x, p.y), p.expected)) << p.what << ": " << text(pic.at(p.x, p.y));

    // The white label "WARD", 1 unit tall, centred on (4, 2).
    int min_x = WIDTH, max_x = -1, min_y = HEIGHT, max_y = -1, count = 0;
    auto [x0, y0] = pic.pixel_of(1, 3.2f);
    auto [x1, y1] = pic.pixel_of(7, 0.8f);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            Rgb c = pic.at_pixel(x, y);
            if (c.r > 200 && c.g > 200 && c.b > 200) {
                ++count;
                min_x = std::min(min_x, x), max_x = std::max(max_x, x);
                min_y = std::min(min_y, y), max_y = std::max(max_y, y);
            }
        }
    ASSERT_GT(count, 300) << "no label text near (4, 2)";
    auto [cx, cy] = pic.pixel_of(4, 2);
    float unit = static_cast<float>(WIDTH) / engine::Input::VIEW_WIDTH;
    EXPECT_NEAR((min_x + max_x) / 2.0f, cx, 0.25f * unit);
    EXPECT_NEAR((min_y + max_y) / 2.0f, cy, 0.25f * unit);
    EXPECT_GT(max_y - min_y, 0.5f * unit) << "capitals of a 1-unit font";
    EXPECT_LT(max_y - min_y, 1.1f * unit);
    EXPECT_GT(max_x - min_x, 1.5f * unit) << "four letters wide";

    // "back" is a blue label on the Default layer under the yellow cover on the UI layer.
    auto [bx0, by0] = pic.pixel_of(3.1f, -1.1f);
    auto [bx1, by1] = pic.pixel_of(4.9f, -2.9f);
    int blue = 0;
    for (int y = by0; y <= by1; ++y)
        for (int x = bx0; x <= bx1; ++x) {
            Rgb c = pic.at_pixel(x, y);
            blue += c.b > 150 && c.r < 100 && c.g < 100;
        }
    EXPECT_EQ(blue, 0) << "a label under a sprite of a higher layer stays hidden";
    EXPECT_TRUE(near(pic.at(3.3f, -1.3f), Rgb{0xf0, 0xc0, 0x00}));

    // The ink of a label's colour inside a box of the view, as [left, right] in world units.
    auto ink_span = [&](float left, float top, float right, float bottom, auto is_ink) {
        auto [ix0, iy0] = pic.pixel_of(left, top);
        auto [ix1, iy1] = pic.pixel_of(right, bottom);
        int lo = WIDTH, hi = -1;
        for (int y = iy0; y <= iy1; ++y)
            for (int x = ix0; x <= ix1; ++x)
                if (is_ink(pic.at_pixel(x, y))) lo = std::min(lo, x), hi = std::max(hi, x);
        const float unit = static_cast<float>(WIDTH) / engine::Input::VIEW_WIDTH;
        const float origin = static_cast<float>(WIDTH) / 2;
        return std::pair{(lo - origin) / unit, (hi - origin) / unit};
    };
    // "レベル完了", 0.8 tall, centred on (4, 4): five glyphs of the fallback font, each about a
    // font size wide (DejaVu Sans's missing-glyph boxes would be little more than half that).
    auto [jl, jr] = ink_span(0.5f, 4.9f, 7.5f, 3.1f, [](Rgb c) { return c.g > 150 && c.r < 120 && c.b < 120; });
    EXPECT_GT(jr - jl, 3.6f) << "the Japanese label is drawn in a font that has its letters";
    EXPECT_NEAR((jl + jr) / 2, 4.0f, 0.3f);
    // "WIDEWIDEWIDEWIDE" at 0.8 would be about 8 units wide; its label allows 3, centred on 0.
    auto [fl, fr] = ink_span(-6.0f, -3.2f, 6.0f, -4.8f, [](Rgb c) { return c.r > 180 && c.g > 70 && c.g < 190 && c.b < 80; });
    EXPECT_LE(fr - fl, 3.05f) << "a line wider than its label allows is drawn smaller";
    EXPECT_GT(fr - fl, 2.5f) << "and as wide as it may be";
    EXPECT_NEAR((fl + fr) / 2, 0.0f, 0.2f);
    fs::remove_all(dir);
}

// The child of the script test: the program's script mode on a host, as main() runs it.
void run_script_in_window(const fs::path& dir) {
    auto options = parse_options({"--script", (dir / "script.txt").string(), "--data-dir", (dir / "data").string(), "--fresh-data"});
    ASSERT_TRUE(options.ok()) << options.error();
    options->root = source_root();
    GameHost host(*options);
    std::ifstream script(dir / "script.txt");
    std::ostringstream out;
    EXPECT_EQ(run_window_script(host, script, "script", out), 0) << out.str();
    // 5 frames of 1/60 s and the tap's one, whatever the real time was.
    EXPECT_EQ(host.world().time().frame, 6u);
    EXPECT_NEAR(host.world().time().time, 6.0 / 60.0, 1e-9);
    std::ifstream bad_script(dir / "failing.txt");
    std::ostringstream bad_out;
    EXPECT_EQ(run_window_script(host, bad_script, "failing", bad_out), 1);
    EXPECT_NE(bad_out.str().find("failing:2:"), std::string::npos) << bad_out.str();
}

TEST(WindowApp, ScriptRunsInTheWindowAndItsScreenshotsShowTheWorldAsItStands) {
    if (const char* dir = std::getenv(CHILD_ENV)) {
        run_script_in_window(dir);
        return;
    }
    fs::path dir = fs::temp_directory_path() / ("wardshift-window-script-" + std::to_string(getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "script.txt") << "load test_window\n"
                                         "frames 2\n"
                                         "screenshot " << (dir / "window.png").string() << "\n"
                                         "load test_driver\n"
                                         "frames 3\n"
                                         "tap button\n"
                                         "expect tapped button\n"
                                         "screenshot " << (dir / "driver.png").string() << "\n";
    std::ofstream(dir / "failing.txt") << "load test_driver\nexpect scene home\n";
    int status = wardshift_test::run_current_test_under_xvfb(CHILD_ENV, dir.string(), 330, WIDTH, HEIGHT);
    ASSERT_EQ(status, 0) << "the script under xvfb-run failed (status " << status << ")";
    Picture window(dir / "window.png"), driver(dir / "driver.png");
    ASSERT_TRUE(window.ok() && driver.ok()) << "the script's screenshots are missing in " << dir;
    ASSERT_EQ(window.width(), WIDTH);
    EXPECT_TRUE(near(window.at(-5.3f, 2.7f), Rgb{0xe0, 0x20, 0x20})) << text(window.at(-5.3f, 2.7f));
    // The second shot is of the scene loaded after the first: no red box, no floor.
    EXPECT_FALSE(near(driver.at(-5.3f, 2.7f), Rgb{0xe0, 0x20, 0x20})) << "the second screenshot shows the first scene";
    EXPECT_FALSE(near(driver.at(-5.7f, 2.0f), Rgb{0x20, 0x40, 0x60}));
    fs::remove_all(dir);
}

TEST(WindowApp, HeadlessScriptSkipsItsScreenshotsWithALine) {
    auto options = parse_options({"--headless", "--script", "-", "--data-dir",
                                  (fs::temp_directory_path() / "wardshift-headless-shot").string(), "--fresh-data"});
    ASSERT_TRUE(options.ok());
    GameHost host(*options);
    std::ostringstream out;
    Driver driver(host, out);
    std::istringstream script("load test_window\nscreenshot nowhere/shot.png\nexpect scene test_window\nscreenshot\n");
    EXPECT_EQ(driver.run(script, "script"), 1) << "a screenshot without a file name is malformed";
    EXPECT_NE(out.str().find("screenshot nowhere/shot.png skipped: no window"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("script:4:"), std::string::npos) << out.str();
    EXPECT_FALSE(fs::exists("nowhere/shot.png"));
    // Screenshots and frames are the script's own commands.
    EXPECT_FALSE(parse_options({"--script", "x.txt", "--screenshot", "a.png"}).ok());
    EXPECT_FALSE(parse_options({"--script", "x.txt", "--frames", "3"}).ok());
}

}  // namespace
}  // namespace app

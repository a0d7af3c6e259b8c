// SdlWindow: the game's window and its renderer. It draws a frame's draw list letterboxed at
// 16:9 (the world view of 17.8 x 10 units, origin at the centre, y up): each sprite as its
// picture (assets/sprites/NAME.svg drawn at the sprite's size, or NAME.png; see
// picture_atlas.h), otherwise as a rectangle of its size and colour (with its picture name
// written on it only when `show_picture_names` asks), and each label in DejaVu Sans, with a
// fallback font for the letters it lacks. It turns the mouse and touches into the world's
// touches (pixels of the 16:9 view, y from the bottom), Escape into the back key, typed text
// (with an input method's composition), Backspace and Enter into the keyboard entries of the
// text field that has the keyboard, and focus and minimising into focus and pause notices.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render_backend.h"
#include "engine/result.h"
#include "engine/sdl/picture_atlas.h"
#include "engine/sdl/text_atlas.h"

namespace engine {

class World;

struct WindowOptions {
    std::string title = "Ward Shift";
    int width = 1280;
    int height = 720;
    bool vsync = true;
    std::filesystem::path assets_dir;  // holds sprites/NAME.svg (or NAME.png)
    // A debugging aid: a sprite without a picture shows its picture name.
    bool show_picture_names = false;
    std::filesystem::path font_file = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    // Tried in order for the characters the font lacks (Japanese and Korean letters).
    std::vector<std::filesystem::path> fallback_fonts = {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"};
};

class SdlWindow : public RenderBackend {
public:
    static Result<std::unique_ptr<SdlWindow>> open(const WindowOptions& options);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Hands the window's pending events to the world (call it before each World::step).
    // False once the window has been closed.
    bool pump_events(World& world);

    void draw(const DrawList& list) override;
    void present() override;
    // Saves the frame drawn last (call it between draw() and present()).
    Result<void> save_screenshot(const std::filesystem::path& png_file) const;

    // The 16:9 part of the window the world is drawn in, in output pixels.
    SDL_Rect view() const { return m_view; }

private:
    struct Pointer {
        float x = 0, y = 0;    // view pixels, y from the bottom
        float dx = 0, dy = 0;  // movement since the last frame
        bool began = false, ended = false, moved = false;
    };

    SdlWindow() = default;
    void update_view();
    SDL_FRect to_pixels(const DrawItem& item) const;
    void draw_sprite(const DrawItem& item);
    void draw_text(const DrawItem& item);
    void draw_particles(const DrawItem& item, double time);
    void draw_name_on(const SDL_FRect& box, const std::string& name, Color under);
    // One line of text with its line box's top left at x, y.
    void add_text(const TextAtlas::Line& line, float x, float y, float scale, SDL_Color color);

    // Triangles waiting to be drawn with one texture; drawn when the texture changes or the
    // frame ends, so the shapes and text of a frame go out in one call.
    void use_texture(SDL_Texture* t);
    void add_quad(const SDL_FRect& dst, const SDL_FRect& uv, SDL_Color color, bool flip_x = false);
    void add_shape(const SDL_FRect& dst, SDL_Color color);
    void flush();
    // Window coordinates to view pixels (y from the bottom); false outside the view.
    bool to_view(float wx, float wy, float& vx, float& vy) const;
    void pointer_down(int id, float wx, float wy);
    void pointer_move(int id, float wx, float wy);
    void pointer_up(int id);
    void feed_touches(World& world);
    // Turns SDL's text input on while a text field has the keyboard, off otherwise.
    void sync_text_input(World& world);

    WindowOptions m_options;
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    SDL_Rect m_view{0, 0, 1280, 720};
    float m_pixels_per_unit = 1280 / 17.8f;
    std::unique_ptr<PictureAtlas> m_pictures;
    std::unique_ptr<TextAtlas> m_atlas;
    SDL_Texture* m_batch_texture = nullptr;
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
    std::map<int, Pointer> m_pointers;
    bool m_minimised = false;
};

}  // namespace engine

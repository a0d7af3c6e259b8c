// TextAtlas: every line of text the window has drawn, at each pixel size, rendered once and
// packed into one texture together with a white patch for plain shapes. A frame's shapes and
// text then all use one texture and go out as a single batch of triangles, two per shape or
// line (software GL under Xvfb pays for every draw call and every triangle). When the texture
// is full it is emptied and refilled with what is drawn from then on. A line is drawn in the
// first font, each character the first font lacks in the first fallback font that has it.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/sdl/font_chain.h"

namespace engine {

class TextAtlas {
public:
    struct Line {
        SDL_FRect uv{};                // in 0..1 texture coordinates
        float width = 0, height = 0;   // of the inked part, pixels
        float offset_x = 0, offset_y = 0;  // of the inked part, from the line box's top left
        float line_width = 0, line_height = 0;  // the line box
        bool blank = true;             // nothing to draw (spaces only)
    };

    TextAtlas(SDL_Renderer* renderer, std::filesystem::path font_file,
              std::vector<std::filesystem::path> fallback_fonts = {});
    ~TextAtlas();
    TextAtlas(const TextAtlas&) = delete;
    TextAtlas& operator=(const TextAtlas&) = delete;

    // False when the texture could not be made.
    bool ok() const { return m_texture != nullptr; }
    SDL_Texture* texture() const { return m_texture; }
    // Where the white patch is, for shapes drawn with the atlas texture.
    SDL_FPoint white_uv() const;

    // A line of UTF-8 text at a pixel size, rendered on first use; nullptr without a font.
    // The pointer holds until the next call.
    const Line* line(const std::string& text, int pixel_size);

    // Called just before the atlas is emptied because it is full, so that triangles that use
    // the old places can be drawn first.
    void set_before_reset(std::function<void()> f) { m_before_reset = std::move(f); }

private:
    const FontChain* fonts(int pixel_size);
    void reset();
    bool place(int w, int h, SDL_Rect& at);

    SDL_Renderer* m_renderer;
    std::vector<std::filesystem::path> m_font_files;  // the first font, then its fallbacks
    SDL_Texture* m_texture = nullptr;
    std::map<int, std::unique_ptr<FontChain>> m_fonts;
    bool m_font_missing = false;
    std::unordered_map<std::string, Line> m_lines;
    int m_x = 0, m_y = 0, m_row_height = 0;  // the packing cursor
    std::function<void()> m_before_reset;
};

}  // namespace engine

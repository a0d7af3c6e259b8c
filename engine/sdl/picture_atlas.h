// PictureAtlas: the window's pictures, each made once per name and size and packed into a few
// large textures, so a frame's sprites share textures and go out in few batches. A picture is
// assets/sprites/NAME.svg, drawn at the size the sprite shows it (rounded up to a step of a
// quarter octave, so a sprite that grows and shrinks reuses a few sizes), or NAME.png at its own
// size. Names are looked up as files only when they are plain names. When every page is full
// the atlas is emptied and refilled with what is drawn from then on.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class PictureAtlas {
public:
    struct Place {
        SDL_Texture* texture = nullptr;
        SDL_FRect uv{};  // in 0..1 texture coordinates
    };

    // `sprites_dir` holds NAME.svg and NAME.png; empty: no pictures at all.
    PictureAtlas(SDL_Renderer* renderer, std::filesystem::path sprites_dir);
    ~PictureAtlas();
    PictureAtlas(const PictureAtlas&) = delete;
    PictureAtlas& operator=(const PictureAtlas&) = delete;

    // The picture `name` made for a box of `width` x `height` pixels; nullptr when the name has
    // no picture. The place holds until the next call.
    const Place* find(const std::string& name, float width, float height);

    // Called just before the atlas is emptied, so that triangles that use it are drawn first.
    void set_before_reset(std::function<void()> f) { m_before_reset = std::move(f); }

    // Pictures made so far (every name and size), for tests and benchmarks.
    int made() const { return m_made; }

private:
    struct Made {
        int step = 0;  // the size step it was made at
        Place place;
    };
    struct Source {
        bool found = false;
        bool svg = false;
        std::string text;               // the SVG file
        float width = 0, height = 0;    // its own size, pixels
        SDL_Texture* own = nullptr;     // a PNG, or a picture too large for a page
        std::vector<Made> made;         // by size step (SVG)
        std::vector<SDL_Texture*> owned;  // large pictures with a texture each
    };

    Source& source(const std::string& name);
    const Place* make(Source& s, int step);
    bool place(int w, int h, SDL_Rect& at, SDL_Texture*& page);
    void reset();

    SDL_Renderer* m_renderer;
    std::filesystem::path m_dir;
    std::unordered_map<std::string, Source> m_sources;
    std::vector<SDL_Texture*> m_pages;
    int m_x = 0, m_y = 0, m_row_height = 0;  // the packing cursor on the last page
    int m_made = 0;
    Place m_own_place;  // what find() returns for a PNG
    std::function<void()> m_before_reset;
};

}  // namespace engine

/*
 * Turns picture names into textures with coordinates. find() gets the cached Source of a name,
 * picks a size step for the box and returns the picture already made at that step, or has make()
 * draw the SVG and upload it to a page spot chosen by place(). PNG pictures skip the steps and
 * pages and keep one texture each. When the pages run out, place() empties the atlas through
 * reset(), which forgets the made sizes but keeps the loaded sources, so later calls draw them
 * again.
 */
#include "engine/sdl/picture_atlas.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/asset_name.h"
#include "engine/log.h"

namespace engine {

namespace {

// Pages of 1024 pixels, so a scene that needs few pictures holds little texture memory.
constexpr int PAGE_SIZE = 1024;
// At 4 bytes a pixel, 16 full pages take 64 MiB; pictures with a texture of their own come on top.
constexpr int MAX_PAGES = 16;
// Larger pictures (backgrounds, story panels) get a texture of their own.
constexpr int LARGEST_ON_PAGE = 512;
constexpr int LARGEST_PICTURE = 4096;
constexpr int BORDER = 1;  // transparent pixels uploaded around each picture, so smooth sampling never bleeds
// One step is a factor of 2^(1/4), about 1.19, so a picture is drawn at most about 19% larger per
// side than the box needs.
constexpr float STEPS_PER_OCTAVE = 4;

// The number in `attribute="..."` of the file's first <svg ...> tag, or 0.
float svg_attribute(const std::string& text, const std::string& attribute) {
    size_t tag = text.find("<svg");
    if (tag == std::string::npos) return 0;
    size_t end = text.find('>', tag);
    std::string head = text.substr(tag, end == std::string::npos ? std::string::npos : end - tag);
    // The leading space keeps "width" from matching inside "stroke-width".
    std::string key = " " + attribute + "=\"";
    size_t at = head.find(key);
    if (at == std::string::npos) return 0;
    // strtof stops at the first character that is not part of the number, so "64px" gives 64.
    return std::strtof(head.c_str() + at + key.size(), nullptr);
}

bool read_file(const std::filesystem::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

SDL_Texture* texture_of(SDL_Renderer* renderer, SDL_Surface* surface) {
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, surface);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

}  // namespace

PictureAtlas::PictureAtlas(SDL_Renderer* renderer, std::filesystem::path sprites_dir)
    : m_renderer(renderer), m_dir(std::move(sprites_dir)) {}

PictureAtlas::~PictureAtlas() {
    // The renderer must still exist here: destroying it frees its textures too. PNG textures
    // outlive a reset, so they are released separately below.
    reset();
    for (auto& [name, s] : m_sources)
        if (s.own) SDL_DestroyTexture(s.own);
}

void PictureAtlas::reset() {
    for (SDL_Texture* p : m_pages) SDL_DestroyTexture(p);
    m_pages.clear();
    for (auto& [name, s] : m_sources) {
        // The made places point into the pages and owned textures destroyed here; if they stayed,
        // find() would hand out dead textures.
        s.made.clear();
        for (SDL_Texture* t : s.owned) SDL_DestroyTexture(t);
        s.owned.clear();
    }
    m_x = m_y = m_row_height = 0;
}

// Names without a picture are stored too, with found false, so the disk is searched once per name.
// References into the unordered_map stay valid when other names are added.
PictureAtlas::Source& PictureAtlas::source(const std::string& name) {
    auto it = m_sources.find(name);
    if (it != m_sources.end()) return it->second;
    Source s;
    if (is_plain_asset_name(name) && !m_dir.empty()) {
        std::error_code ec;
        std::filesystem::path svg = m_dir / (name + ".svg");
        std::filesystem::path png = m_dir / (name + ".png");
        // A readable SVG wins over a PNG of the same name, even when it lacks a size and so counts
        // as not found.
        if (std::filesystem::is_regular_file(svg, ec) && read_file(svg, s.text)) {
            s.width = svg_attribute(s.text, "width");
            s.height = svg_attribute(s.text, "height");
            s.svg = s.found = s.width > 0 && s.height > 0;
            if (!s.found) log("picture " + svg.string() + " has no width and height");
        } else if (std::filesystem::is_regular_file(png, ec)) {
            s.own = IMG_LoadTexture(m_renderer, png.string().c_str());
            if (s.own) {
                int w = 0, h = 0;
                SDL_QueryTexture(s.own, nullptr, nullptr, &w, &h);
                SDL_SetTextureBlendMode(s.own, SDL_BLENDMODE_BLEND);
                s.width = static_cast<float>(w), s.height = static_cast<float>(h);
                s.found = true;
            } else {
                log("picture " + png.string() + " not loaded: " + IMG_GetError());
            }
        }
    }
    return m_sources.emplace(name, std::move(s)).first->second;
}

bool PictureAtlas::place(int w, int h, SDL_Rect& at, SDL_Texture*& page) {
    // Pictures fill a row from left to right, and the row is as high as its tallest picture. With
    // widths 600 and 500, the second starts a new row, since 600 + 500 exceeds 1024.
    if (m_pages.empty() || m_x + w > PAGE_SIZE) {  // next row
        m_x = 0;
        m_y += m_row_height;
        m_row_height = 0;
    }
    if (m_pages.empty() || m_y + h > PAGE_SIZE) {  // next page
        if (static_cast<int>(m_pages.size()) == MAX_PAGES) {
            // The callback runs while the old textures still exist, so triangles waiting to be
            // drawn can still use them.
            if (m_before_reset) m_before_reset();
            reset();
        }
        SDL_Texture* t = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, PAGE_SIZE, PAGE_SIZE);
        if (!t) {
            log(std::string("no picture page: ") + SDL_GetError());
            return false;
        }
        // Not cleared: each picture is uploaded with its own transparent border.
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        m_pages.push_back(t);
        m_x = m_y = m_row_height = 0;
    }
    at = {m_x, m_y, w, h};
    page = m_pages.back();
    m_x += w;
    m_row_height = std::max(m_row_height, h);
    return true;
}

const PictureAtlas::Place* PictureAtlas::make(Source& s, int step) {
    float scale = std::pow(2.0f, static_cast<float>(step) / STEPS_PER_OCTAVE);
    int w = std::clamp(static_cast<int>(std::ceil(s.width * scale)), 1, LARGEST_PICTURE);
    int h = std::clamp(static_cast<int>(std::ceil(s.height * scale)), 1, LARGEST_PICTURE);
    // The stream reads s.text in place without copying it, so the text must stay unchanged until
    // the stream is closed.
    SDL_RWops* rw = SDL_RWFromConstMem(s.text.data(), static_cast<int>(s.text.size()));
    SDL_Surface* drawn = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
    if (rw) SDL_RWclose(rw);
    SDL_Surface* rgba = drawn ? SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (drawn) SDL_FreeSurface(drawn);
    if (!rgba) {
        log(std::string("picture not drawn: ") + IMG_GetError());
        return nullptr;
    }
    Made m;
    m.step = step;
    SDL_Rect at;
    SDL_Texture* page = nullptr;
    const int bw = rgba->w + 2 * BORDER, bh = rgba->h + 2 * BORDER;
    // If no page can be had, place() returns false and even a small picture gets a texture of its
    // own below.
    if (rgba->w <= LARGEST_ON_PAGE && rgba->h <= LARGEST_ON_PAGE && place(bw, bh, at, page)) {
        std::vector<uint32_t> framed(static_cast<size_t>(bw) * static_cast<size_t>(bh), 0u);
        // Rows are copied one by one because a surface's pitch can be larger than its width times
        // 4. The zeros left around them are the transparent border.
        for (int y = 0; y < rgba->h; ++y)
            std::memcpy(&framed[static_cast<size_t>(y + BORDER) * bw + BORDER],
                        static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch, static_cast<size_t>(rgba->w) * 4);
        SDL_UpdateTexture(page, &at, framed.data(), bw * 4);
        float inv = 1.0f / PAGE_SIZE;
        // The coordinates leave the border out: a 100 pixel wide picture in a cell at x = 0 starts
        // at 1/1024 and is 100/1024 wide.
        m.place = {page, {(at.x + BORDER) * inv, (at.y + BORDER) * inv, rgba->w * inv, rgba->h * inv}};
    } else if (SDL_Texture* t = texture_of(m_renderer, rgba)) {
        s.owned.push_back(t);
        m.place = {t, {0, 0, 1, 1}};
    }
    SDL_FreeSurface(rgba);
    if (!m.place.texture) return nullptr;
    ++m_made;
    s.made.push_back(m);
    // This points into a vector, so the next size made for this source, or a reset, can invalidate
    // it.
    return &s.made.back().place;
}

const PictureAtlas::Place* PictureAtlas::find(const std::string& name, float width, float height) {
    Source& s = source(name);
    if (!s.found) return nullptr;
    if (!s.svg) {
        m_own_place = {s.own, {0, 0, 1, 1}};
        return &m_own_place;
    }
    // The smallest step at which the picture covers the box.
    float needed = std::max({width / s.width, height / s.height, 1e-3f});
    // For a 100 x 100 picture in a 150 x 120 box, needed is 1.5, log2 times 4 is about 2.34 and
    // the step is 3: a scale of 1.68, drawn 169 pixels wide. The small subtraction keeps rounding
    // errors from pushing an exact fit up a step, and the floor of 1e-3 on needed keeps log2
    // finite for an empty box.
    int step = static_cast<int>(std::ceil(std::log2(needed) * STEPS_PER_OCTAVE - 1e-3f));
    for (const Made& m : s.made)
        if (m.step == step) return &m.place;
    return make(s, step);
}

}  // namespace engine

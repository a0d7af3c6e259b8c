#include "engine/sdl/text_atlas.h"

#include <algorithm>
#include <vector>

#include "engine/log.h"

namespace engine {

namespace {
constexpr int ATLAS_SIZE = 2048;
constexpr int WHITE_SIZE = 4;  // the white patch in the top-left corner
constexpr int PADDING = 1;

// The rows and columns of a rendered line that hold ink.
SDL_Rect inked_part(const SDL_Surface* s) {
    int x0 = s->w, x1 = -1, y0 = s->h, y1 = -1;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x)
            if (row[x * 4 + 3] != 0) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    }
    return x1 < x0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// A line in one font: rendered as it stands. In several: each run rendered on its own and the
// runs set side by side on one baseline. The line box is set in `l`; the surface is RGBA32.
SDL_Surface* render_line(const FontChain& chain, const std::string& text, TextAtlas::Line& l) {
    constexpr SDL_Color WHITE{255, 255, 255, 255};
    TTF_Font* first = chain.fonts().front();
    const std::vector<FontChain::Run> runs = chain.runs(text);
    if (runs.empty() || (runs.size() == 1 && runs.front().font == first)) {
        int w = 0, h = 0;
        TTF_SizeUTF8(first, text.c_str(), &w, &h);
        l.line_width = static_cast<float>(w), l.line_height = static_cast<float>(TTF_FontHeight(first));
        SDL_Surface* s = TTF_RenderUTF8_Blended(first, text.c_str(), WHITE);
        SDL_Surface* rgba = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        if (s) SDL_FreeSurface(s);
        return rgba;
    }
    // The first font's ascent and descent stay in the box, so mixed lines sit like plain ones.
    int ascent = TTF_FontAscent(first), descent = -TTF_FontDescent(first), width = 0;
    std::vector<int> widths;
    for (const FontChain::Run& run : runs) {
        int w = 0;
        TTF_SizeUTF8(run.font, run.text.c_str(), &w, nullptr);
        widths.push_back(w);
        width += w;
        ascent = std::max(ascent, TTF_FontAscent(run.font));
        descent = std::max(descent, -TTF_FontDescent(run.font));
    }
    l.line_width = static_cast<float>(width), l.line_height = static_cast<float>(ascent + descent);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(ascent + descent, 1), 32,
                                                      SDL_PIXELFORMAT_RGBA32);
    if (!out) return nullptr;
    SDL_FillRect(out, nullptr, 0);
    int x = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(runs[i].font, runs[i].text.c_str(), WHITE)) {
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
            SDL_Rect at{x, ascent - TTF_FontAscent(runs[i].font), s->w, s->h};
            SDL_BlitSurface(s, nullptr, out, &at);
            SDL_FreeSurface(s);
        }
        x += widths[i];
    }
    return out;
}

}  // namespace

TextAtlas::TextAtlas(SDL_Renderer* renderer, std::filesystem::path font_file,
                     std::vector<std::filesystem::path> fallback_fonts)
    : m_renderer(renderer) {
    m_font_files.push_back(std::move(font_file));
    for (auto& f : fallback_fonts) m_font_files.push_back(std::move(f));
    m_texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, ATLAS_SIZE, ATLAS_SIZE);
    if (!m_texture) {
        log(std::string("no text atlas: ") + SDL_GetError());
        return;
    }
    SDL_SetTextureBlendMode(m_texture, SDL_BLENDMODE_BLEND);
    // Lines are drawn at the size they were rendered at and shapes from one white patch, so
    // nearest-pixel sampling looks the same as smooth sampling and costs less.
    SDL_SetTextureScaleMode(m_texture, SDL_ScaleModeNearest);
    reset();
}

TextAtlas::~TextAtlas() {
    m_fonts.clear();
    if (m_texture) SDL_DestroyTexture(m_texture);
}

void TextAtlas::reset() {
    std::vector<uint32_t> clear(static_cast<size_t>(ATLAS_SIZE) * ATLAS_SIZE, 0u);
    for (int y = 0; y < WHITE_SIZE; ++y)
        for (int x = 0; x < WHITE_SIZE; ++x) clear[static_cast<size_t>(y) * ATLAS_SIZE + x] = 0xffffffffu;
    SDL_UpdateTexture(m_texture, nullptr, clear.data(), ATLAS_SIZE * 4);
    m_lines.clear();
    m_x = WHITE_SIZE + PADDING, m_y = 0, m_row_height = WHITE_SIZE;
}

SDL_FPoint TextAtlas::white_uv() const {
    float c = (WHITE_SIZE / 2.0f) / ATLAS_SIZE;
    return {c, c};
}

const FontChain* TextAtlas::fonts(int px) {
    auto it = m_fonts.find(px);
    if (it != m_fonts.end()) return it->second.get();
    if (m_font_missing) return nullptr;
    auto chain = std::make_unique<FontChain>(m_font_files, px);
    // The first font must open: it sets the look of every label. A fallback that does not open
    // only costs the letters it would have drawn.
    if (chain->empty() || (!chain->failed().empty() && chain->failed().front() == m_font_files.front())) {
        log("font " + m_font_files.front().string() + " not opened (" + TTF_GetError() + "): labels are not drawn");
        m_font_missing = true;
        return nullptr;
    }
    if (m_fonts.empty())
        for (const auto& f : chain->failed()) log("fallback font " + f.string() + " not opened: its letters show as boxes");
    return m_fonts.emplace(px, std::move(chain)).first->second.get();
}

bool TextAtlas::place(int w, int h, SDL_Rect& at) {
    if (w >= ATLAS_SIZE || h >= ATLAS_SIZE) return false;
    if (m_x + w > ATLAS_SIZE) {  // next row
        m_x = 0;
        m_y += m_row_height + PADDING;
        m_row_height = 0;
    }
    if (m_y + h > ATLAS_SIZE) {  // full: start over
        if (m_before_reset) m_before_reset();
        reset();
        m_x = 0;
        m_y = WHITE_SIZE + PADDING;
    }
    at = {m_x, m_y, w, h};
    m_x += w + PADDING;
    m_row_height = std::max(m_row_height, h);
    return true;
}

const TextAtlas::Line* TextAtlas::line(const std::string& text, int px) {
    if (!m_texture) return nullptr;
    std::string key = std::to_string(px);
    key += '\x1f';
    key += text;
    if (auto it = m_lines.find(key); it != m_lines.end()) return &it->second;
    const FontChain* chain = fonts(px);
    if (!chain) return nullptr;
    Line l;
    SDL_Surface* rgba = render_line(*chain, text, l);
    // Only the inked part goes into the atlas: fewer pixels to blend each frame.
    SDL_Rect ink = rgba ? inked_part(rgba) : SDL_Rect{0, 0, 0, 0};
    SDL_Rect at;
    if (ink.w > 0 && place(ink.w, ink.h, at)) {
        const auto* first = static_cast<const uint8_t*>(rgba->pixels) + ink.y * rgba->pitch + ink.x * 4;
        SDL_UpdateTexture(m_texture, &at, first, rgba->pitch);
        float inv = 1.0f / ATLAS_SIZE;
        l.uv = {at.x * inv, at.y * inv, at.w * inv, at.h * inv};
        l.width = static_cast<float>(at.w), l.height = static_cast<float>(at.h);
        l.offset_x = static_cast<float>(ink.x), l.offset_y = static_cast<float>(ink.y);
        l.blank = false;
    }
    if (rgba) SDL_FreeSurface(rgba);
    return &m_lines.emplace(std::move(key), l).first->second;
}

}  // namespace engine

/*
 * Opens the fonts, then walks text one character at a time and asks font_for, which tries them in
 * the order given, so that runs can substitute the first font where none fits and missing can
 * report the character instead.
 */
#include "engine/sdl/font_chain.h"

#include "engine/utf8.h"

namespace engine {

namespace {

bool is_control(char32_t c) { return c < 0x20 || c == 0x7f; }

}  // namespace

FontChain::FontChain(const std::vector<std::filesystem::path>& files, int pixel_size) {
    for (const auto& file : files) {
        if (TTF_Font* f = TTF_OpenFont(file.string().c_str(), pixel_size)) m_fonts.push_back(f);
        else m_failed.push_back(file);
    }
}

FontChain::~FontChain() {
    for (TTF_Font* f : m_fonts) TTF_CloseFont(f);
}

TTF_Font* FontChain::font_for(char32_t c) const {
    for (TTF_Font* f : m_fonts)
        if (TTF_GlyphIsProvided32(f, static_cast<Uint32>(c))) return f;
    return nullptr;
}

std::vector<FontChain::Run> FontChain::runs(const std::string& utf8) const {
    std::vector<Run> out;
    // The fallback to front() below needs at least one font.
    if (m_fonts.empty()) return out;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t start = i;
        char32_t c = 0;
        std::size_t length = 0;
        // The loop has no step of its own, so utf8_next has to move i forward even when it rejects
        // a byte.
        if (!utf8_next(utf8, i, c, length)) continue;
        TTF_Font* f = font_for(c);
        if (!f) f = m_fonts.front();
        // With a Latin font first and a Japanese one second, "ab日c" gives three runs: "ab", "日",
        // "c".
        if (out.empty() || out.back().font != f) out.push_back({f, {}});
        out.back().text.append(utf8, start, length);
    }
    return out;
}

std::vector<char32_t> FontChain::missing(const std::string& utf8) const {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t c = 0;
        std::size_t length = 0;
        // A character that occurs twice is listed twice.
        if (utf8_next(utf8, i, c, length) && !is_control(c) && !font_for(c)) out.push_back(c);
    }
    return out;
}

}  // namespace engine

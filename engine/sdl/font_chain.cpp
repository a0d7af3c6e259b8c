#include "engine/sdl/font_chain.h"

namespace engine {

namespace {

// Decodes one character at `i` and moves past it; false for a byte that starts no valid one
// (then `i` moves past that byte alone).
bool next_char(const std::string& s, std::size_t& i, char32_t& c, std::size_t& length) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    int n = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xe ? 3 : (b0 >> 3) == 0x1e ? 4 : 0;
    if (n == 0 || i + n > s.size()) {
        ++i;
        return false;
    }
    c = n == 1 ? b0 : n == 2 ? (b0 & 0x1f) : n == 3 ? (b0 & 0x0f) : (b0 & 0x07);
    for (int k = 1; k < n; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b >> 6) != 0x2) {
            ++i;
            return false;
        }
        c = (c << 6) | (b & 0x3f);
    }
    length = static_cast<std::size_t>(n);
    i += length;
    return true;
}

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
    if (m_fonts.empty()) return out;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t start = i;
        char32_t c = 0;
        std::size_t length = 0;
        if (!next_char(utf8, i, c, length)) continue;
        TTF_Font* f = font_for(c);
        if (!f) f = m_fonts.front();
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
        if (next_char(utf8, i, c, length) && !is_control(c) && !font_for(c)) out.push_back(c);
    }
    return out;
}

}  // namespace engine

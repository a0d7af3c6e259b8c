// FontChain: the label fonts at one pixel size, tried in order for each character: the first
// font that has a glyph for it draws it, so a line mixes Latin letters from the first font with
// Japanese or Korean ones from a later one. A character no font has falls to the first font
// (its missing-glyph box).
#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class FontChain {
public:
    // A stretch of a line drawn with one font.
    struct Run {
        TTF_Font* font;
        std::string text;  // UTF-8
    };

    // Opens each file at the size; files that do not open are left out (and logged once by
    // the caller's choice). TTF_Init must have been called.
    FontChain(const std::vector<std::filesystem::path>& files, int pixel_size);
    ~FontChain();
    FontChain(const FontChain&) = delete;
    FontChain& operator=(const FontChain&) = delete;

    bool empty() const { return m_fonts.empty(); }
    // The fonts that opened, in order.
    const std::vector<TTF_Font*>& fonts() const { return m_fonts; }
    // The files that did not open.
    const std::vector<std::filesystem::path>& failed() const { return m_failed; }

    // The line cut where the drawing font changes; invalid UTF-8 bytes are dropped.
    std::vector<Run> runs(const std::string& utf8) const;
    // The characters of the line no font has a glyph for (control characters aside).
    std::vector<char32_t> missing(const std::string& utf8) const;

private:
    TTF_Font* font_for(char32_t c) const;

    std::vector<TTF_Font*> m_fonts;
    std::vector<std::filesystem::path> m_failed;
};

}  // namespace engine

// The label fonts tried character by character: Latin letters from DejaVu Sans, Japanese and
// Korean ones from the fallback font, and the window's text atlas lays a mixed line out as the
// two fonts' stretches side by side.
#include "engine/sdl/font_chain.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/sdl/text_atlas.h"

namespace engine {
namespace {

// The order in which the tests pass these fonts matters: a character that both have goes to the
// first. Both files must be installed at these paths.
const std::filesystem::path DEJAVU = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const std::filesystem::path FALLBACK = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr int PX = 32;

class FontChainTest : public ::testing::Test {
protected:
    // gtest calls TearDown after the test body has returned, so chains and atlases local to a test
    // are gone before TTF_Quit.
    void SetUp() override { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    void TearDown() override { TTF_Quit(); }

    // Measures text in one font alone, giving the expected widths without going through the chain
    // or the atlas.
    static int width(TTF_Font* f, const char* text) {
        int w = 0;
        TTF_SizeUTF8(f, text, &w, nullptr);
        return w;
    }
};

TEST_F(FontChainTest, EachCharacterGoesToTheFirstFontThatHasIt) {
    FontChain chain({DEJAVU, FALLBACK}, PX);
    // Stops here if a font did not open, since the indexing below would otherwise run past the
    // end.
    ASSERT_EQ(chain.fonts().size(), 2u);
    TTF_Font* dejavu = chain.fonts()[0];
    TTF_Font* fallback = chain.fonts()[1];
    struct Case {
        const char* text;
        std::vector<std::pair<TTF_Font*, std::string>> runs;
    };
    // Neighbouring characters of the same font join into one run. A space goes to DejaVu, which
    // comes first, so "완료 레벨" splits into three runs, while " :" stays together as one. Empty text
    // has no runs.
    const Case cases[] = {
        {"Level Completed", {{dejavu, "Level Completed"}}},
        {"Уровень пройден", {{dejavu, "Уровень пройден"}}},
        {"レベル完了", {{fallback, "レベル完了"}}},
        {"완료 레벨", {{fallback, "완료"}, {dejavu, " "}, {fallback, "레벨"}}},
        {"目標 :", {{fallback, "目標"}, {dejavu, " :"}}},
        {"ECGラボ", {{dejavu, "ECG"}, {fallback, "ラボ"}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<TTF_Font*, std::string>> got;
        for (const FontChain::Run& r : chain.runs(c.text)) got.emplace_back(r.font, r.text);
        EXPECT_EQ(got, c.runs) << c.text;
        EXPECT_TRUE(chain.missing(c.text).empty()) << c.text;
    }
}

TEST_F(FontChainTest, ACharacterNoFontHasIsMissingAndDrawnByTheFirstFont) {
    FontChain chain({DEJAVU, FALLBACK}, PX);
    // The literal is split because "\xB8b" would be read as one longer hex escape.
    const std::string text = "a\xF0\x9F\x9B\xB8" "b";  // U+1F6F8, in neither font
    EXPECT_EQ(chain.missing(text), (std::vector<char32_t>{U'\U0001F6F8'}));
    // The missing character falls to the first font, which also draws "a" and "b", so the three
    // make a single run.
    ASSERT_EQ(chain.runs(text).size(), 1u);
    EXPECT_EQ(chain.runs(text)[0].font, chain.fonts()[0]);
    // Broken bytes are dropped; control characters are nobody's missing glyph.
    EXPECT_EQ(chain.runs("a\xFF" "b")[0].text, "ab");
    EXPECT_TRUE(chain.missing("a\tb\x1f").empty());
}

TEST_F(FontChainTest, AFontThatDoesNotOpenIsLeftOut) {
    FontChain chain({"/nonexistent/font.ttf", DEJAVU}, PX);
    // The font that opened moves up to first place, and the path that failed is kept in failed().
    EXPECT_EQ(chain.fonts().size(), 1u);
    ASSERT_EQ(chain.failed().size(), 1u);
    EXPECT_EQ(chain.failed()[0], "/nonexistent/font.ttf");
    // With no fallback font in this chain, the Japanese letters have nowhere to go.
    EXPECT_FALSE(chain.missing("レベル").empty());
}

TEST_F(FontChainTest, TheAtlasLaysAMixedLineOutAsBothFontsStretches) {
    // A software renderer draws into this surface in memory, so the test needs no window.
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(target, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    {
        // The inner block ends the atlas before its renderer is destroyed below, since SDL
        // textures belong to their renderer.
        TextAtlas atlas(renderer, DEJAVU, {FALLBACK});
        ASSERT_TRUE(atlas.ok());
        // A second chain with the same fonts and size supplies the fonts to measure with.
        FontChain chain({DEJAVU, FALLBACK}, PX);
        TTF_Font* dejavu = chain.fonts()[0];
        TTF_Font* fallback = chain.fonts()[1];

        const TextAtlas::Line* plain = atlas.line("Level", PX);
        ASSERT_NE(plain, nullptr);
        EXPECT_FLOAT_EQ(plain->line_width, width(dejavu, "Level"));
        EXPECT_FLOAT_EQ(plain->line_height, TTF_FontHeight(dejavu));

        const TextAtlas::Line* mixed = atlas.line("ECGラボ", PX);
        ASSERT_NE(mixed, nullptr);
        EXPECT_FALSE(mixed->blank);
        // The stretches' widths simply add up, with no gap or overlap where the fonts meet.
        EXPECT_FLOAT_EQ(mixed->line_width, width(dejavu, "ECG") + width(fallback, "ラボ"));
        // At least, not equal: the fallback font's stretch may make the line taller.
        EXPECT_GE(mixed->line_height, TTF_FontHeight(dejavu));
        // The ink spans both stretches, not the first font's boxes alone.
        EXPECT_GT(mixed->width, width(dejavu, "ECG"));

        const TextAtlas::Line* japanese = atlas.line("レベル完了", PX);
        ASSERT_NE(japanese, nullptr);
        EXPECT_FLOAT_EQ(japanese->line_width, width(fallback, "レベル完了"));
    }
    // The renderer goes first because it draws into the surface.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

}  // namespace
}  // namespace engine

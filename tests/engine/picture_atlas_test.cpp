// The window's pictures: an SVG file is drawn at the size a sprite shows it, once per name and
// size step, and its place in the shared texture shows the picture's own pixels; names that are
// not plain file names, or have no file, have no picture.
#include "engine/sdl/picture_atlas.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Left half red, right half blue, no outline: easy to find in the drawn pixels.
constexpr const char* HALVES_SVG =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\" viewBox=\"0 0 40 20\">"
    "<rect x=\"0\" y=\"0\" width=\"20\" height=\"20\" fill=\"#ff0000\"/>"
    "<rect x=\"20\" y=\"0\" width=\"20\" height=\"20\" fill=\"#0000ff\"/></svg>";

class PictureAtlasTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() / ("wardshift-pictures-" + std::to_string(getpid()));
        fs::create_directories(m_dir / "sprites");
        write(m_dir / "sprites" / "halves.svg", HALVES_SVG);
        // A picture just outside the sprites folder, which no name may reach.
        write(m_dir / "outside.svg", HALVES_SVG);
        m_target = SDL_CreateRGBSurfaceWithFormat(0, 128, 64, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(m_target, nullptr);
        m_renderer = SDL_CreateSoftwareRenderer(m_target);
        ASSERT_NE(m_renderer, nullptr) << SDL_GetError();
        m_atlas = std::make_unique<PictureAtlas>(m_renderer, m_dir / "sprites");
    }
    void TearDown() override {
        m_atlas.reset();
        if (m_renderer) SDL_DestroyRenderer(m_renderer);
        if (m_target) SDL_FreeSurface(m_target);
        fs::remove_all(m_dir);
    }
    static void write(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

    // Draws a place over the whole target and returns the pixel at x, y as 0xRRGGBB.
    uint32_t draw_and_read(const PictureAtlas::Place& p, int x, int y) {
        SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
        SDL_RenderClear(m_renderer);
        SDL_Color white{255, 255, 255, 255};
        float w = static_cast<float>(m_target->w), h = static_cast<float>(m_target->h);
        SDL_Vertex v[4] = {{{0, 0}, white, {p.uv.x, p.uv.y}},
                           {{w, 0}, white, {p.uv.x + p.uv.w, p.uv.y}},
                           {{w, h}, white, {p.uv.x + p.uv.w, p.uv.y + p.uv.h}},
                           {{0, h}, white, {p.uv.x, p.uv.y + p.uv.h}}};
        int idx[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(m_renderer, p.texture, v, 4, idx, 6);
        SDL_RenderPresent(m_renderer);
        const auto* px = static_cast<const uint8_t*>(m_target->pixels) + y * m_target->pitch + x * 4;
        return (uint32_t(px[0]) << 16) | (uint32_t(px[1]) << 8) | px[2];
    }

    fs::path m_dir;
    SDL_Surface* m_target = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    std::unique_ptr<PictureAtlas> m_atlas;
};

TEST_F(PictureAtlasTest, APictureIsMadeOncePerNameAndSizeStep) {
    const PictureAtlas::Place* first = m_atlas->find("halves", 80, 40);
    ASSERT_NE(first, nullptr);
    PictureAtlas::Place kept = *first;
    EXPECT_EQ(m_atlas->made(), 1);

    struct Case {
        float w, h;
        int made_after;
        const char* why;
    };
    const Case cases[] = {
        {80, 40, 1, "the same size again"},
        {78, 39, 1, "a little smaller: the picture made already covers it"},
        {160, 80, 2, "twice as large: a larger picture"},
        {80, 40, 2, "back to the first size: the first picture again"},
        {40, 80, 2, "a box as tall as the large picture: drawn from it, stretched"},
        {40, 160, 3, "a taller box needs a larger picture, made to cover the height"},
    };
    for (const Case& c : cases) {
        const PictureAtlas::Place* p = m_atlas->find("halves", c.w, c.h);
        ASSERT_NE(p, nullptr) << c.why;
        EXPECT_EQ(m_atlas->made(), c.made_after) << c.why;
    }
    const PictureAtlas::Place* again = m_atlas->find("halves", 80, 40);
    EXPECT_EQ(again->texture, kept.texture);
    EXPECT_FLOAT_EQ(again->uv.x, kept.uv.x);
    EXPECT_FLOAT_EQ(again->uv.w, kept.uv.w);
}

TEST_F(PictureAtlasTest, ThePlaceShowsThePicturesOwnPixels) {
    const PictureAtlas::Place* p = m_atlas->find("halves", 128, 64);
    ASSERT_NE(p, nullptr);
    // Another picture packed beside it must not show through its place.
    ASSERT_NE(m_atlas->find("halves", 30, 15), nullptr);
    p = m_atlas->find("halves", 128, 64);
    EXPECT_EQ(draw_and_read(*p, 20, 32), 0xff0000u) << "left half";
    EXPECT_EQ(draw_and_read(*p, 108, 32), 0x0000ffu) << "right half";
    EXPECT_EQ(draw_and_read(*p, 2, 2), 0xff0000u) << "top-left corner, no neighbour bleeding in";
    EXPECT_EQ(draw_and_read(*p, 125, 61), 0x0000ffu) << "bottom-right corner";
}

TEST_F(PictureAtlasTest, NamesWithoutAPlainFileHaveNoPicture) {
    const char* names[] = {"missing", "", "../outside", "sprites/../halves", "..\\outside", "halves.svg"};
    for (const char* n : names) EXPECT_EQ(m_atlas->find(n, 40, 20), nullptr) << "'" << n << "'";
    EXPECT_EQ(m_atlas->made(), 0);
}

TEST(PictureAtlasNoFolder, AnAtlasWithoutAFolderHasNoPictures) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(r, nullptr);
    {
        PictureAtlas atlas(r, {});
        EXPECT_EQ(atlas.find("halves", 8, 8), nullptr);
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(target);
}

}  // namespace
}  // namespace engine

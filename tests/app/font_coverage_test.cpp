// The window's label fonts, as the settings file names them, draw every text the game writes in
// every language: no character of the nine languages' tables (home, story, in-level screens,
// mini-games, upgrade screens, achievements, shop) nor of the scenes falls to the missing-glyph
// box. The tables are read as the game holds them: the typed tables through their own lists,
// and every other text as the string literals of the game's sources.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/window_app.h"
#include "engine/sdl/font_chain.h"
#include "engine/sdl/sdl_window.h"
#include "hud/in_level_texts.h"
#include "progression/upgrade_texts.h"
#include "shell/home_language_texts.h"
#include "shell/languages.h"

namespace app {
namespace {

namespace fs = std::filesystem;

fs::path source_root() {
    if (const char* r = std::getenv("WARDSHIFT_ROOT")) return r;
    return WARDSHIFT_SOURCE_DIR;
}

std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The contents of a C++ source's string literals (escapes dropped: they stand for ASCII and
// control characters only), skipping comments and character literals.
std::vector<std::string> string_literals(const std::string& src) {
    std::vector<std::string> out;
    const std::size_t n = src.size();
    auto word_char = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (std::size_t i = 0; i < n;) {
        const char c = src[i];
        if (c == '/' && i + 1 < n && src[i + 1] == '/') {
            i = src.find('\n', i);
            if (i == std::string::npos) break;
        } else if (c == '/' && i + 1 < n && src[i + 1] == '*') {
            i = src.find("*/", i + 2);
            if (i == std::string::npos) break;
            i += 2;
        } else if (c == 'R' && i + 1 < n && src[i + 1] == '"' && (i == 0 || !word_char(src[i - 1]) || src[i - 1] == '8')) {
            const std::size_t open = src.find('(', i + 2);
            const std::string close = ")" + src.substr(i + 2, open - i - 2) + "\"";
            const std::size_t end = src.find(close, open);
            out.push_back(src.substr(open + 1, end - open - 1));
            i = end + close.size();
        } else if (c == '"') {
            std::string text;
            for (++i; i < n && src[i] != '"'; ++i) {
                if (src[i] == '\\') ++i;  // the escaped character
                else text += src[i];
            }
            out.push_back(text);
            ++i;
        } else if (c == '\'' && (i == 0 || !word_char(src[i - 1]))) {  // not a digit separator
            for (++i; i < n && src[i] != '\''; ++i)
                if (src[i] == '\\') ++i;
            ++i;
        } else {
            ++i;
        }
    }
    return out;
}

// Every "text" of every scene file.
void scene_texts(const nlohmann::json& j, std::vector<std::string>& out) {
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (it.key() == "text" && it->is_string()) out.push_back(it->get<std::string>());
            else scene_texts(*it, out);
        }
    } else if (j.is_array()) {
        for (const auto& e : j) scene_texts(e, out);
    }
}

class FontCoverage : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        engine::WindowOptions options;
        options.fallback_fonts.clear();
        read_window_fonts(source_root() / "config" / "settings.json", options);
        files.push_back(options.font_file);
        files.insert(files.end(), options.fallback_fonts.begin(), options.fallback_fonts.end());
        ASSERT_GE(files.size(), 2u) << "the settings name a fallback font";
        chain = std::make_unique<engine::FontChain>(files, 24);
        ASSERT_TRUE(chain->failed().empty()) << "a configured font does not open: " << chain->failed().front();
    }
    void TearDown() override {
        chain.reset();
        TTF_Quit();
    }

    // Fails for each text with a character no font has, naming where it comes from.
    int check(const std::string& where, const std::string& text) {
        const std::vector<char32_t> missing = chain->missing(text);
        if (missing.empty()) return 0;
        std::ostringstream codes;
        for (char32_t c : missing) codes << " U+" << std::hex << std::uppercase << static_cast<unsigned>(c);
        ADD_FAILURE() << where << ": \"" << text << "\" has no glyph for" << codes.str();
        return 1;
    }

    std::vector<fs::path> files;
    std::unique_ptr<engine::FontChain> chain;
};

TEST_F(FontCoverage, TheSettingsNameDejaVuSansFirstAndAFallbackWithJapaneseAndKorean) {
    EXPECT_EQ(files.front().filename(), "DejaVuSans.ttf");
    // DejaVu Sans alone lacks them; the chain has them all.
    engine::FontChain dejavu({files.front()}, 24);
    for (const char* text : {"レベル完了", "완료 레벨", "患者", "ボーナス", "일시 정지"}) {
        EXPECT_FALSE(dejavu.missing(text).empty()) << text;
        EXPECT_TRUE(chain->missing(text).empty()) << text;
    }
}

TEST_F(FontCoverage, EveryLanguageTableTextHasItsGlyphs) {
    int texts = 0;
    auto all = [&](const std::string& where, const game::Languages::Texts& t) {
        for (std::size_t i = 0; i < t.size(); ++i, ++texts)
            check(where + " (" + std::string(game::Languages::VALUES[i]) + ")", std::string(t[i]));
    };
    for (const auto& row : game::InLevelTexts::result_screen()) all(std::string(row.path), row.texts);
    for (const auto& row : game::InLevelTexts::hospital2_tutorial()) all(std::string(row.panel), row.texts);
    for (const auto& row : game::InLevelTexts::hospital_tutorial()) all(std::string(row.panel), row.texts);
    for (const auto& entry : game::HomeLanguageTexts::entries()) all(std::string(entry.path), entry.texts);
    for (std::string_view language : game::Languages::VALUES) {
        for (int k = 0; k <= static_cast<int>(game::ScreenText::CounterUpgraded); ++k, ++texts)
            check("upgrade screen text " + std::to_string(k),
                  game::UpgradeTexts::screen(static_cast<game::ScreenText>(k), language).value_or(""));
        for (int k = 0; k <= static_cast<int>(game::KindText::NewMedicine); ++k, ++texts)
            check("upgrade kind text " + std::to_string(k),
                  game::UpgradeTexts::kind(static_cast<game::KindText>(k), language).value_or(""));
        check("already upgraded", game::UpgradeTexts::already_upgraded(language).value_or(""));
    }
    EXPECT_GT(texts, 9 * 100);
}

// The texts kept in the sources of the game's folders (the mini-games', the story's, the
// shop's, the achievements' and every other table) and the texts the scenes carry.
TEST_F(FontCoverage, EveryTextOfTheSourcesAndScenesHasItsGlyphs) {
    int japanese_or_korean = 0;
    for (const char* folder : {"shell", "level", "visits", "staff", "hud", "progression", "ads", "platform"}) {
        for (const auto& entry : fs::recursive_directory_iterator(source_root() / folder)) {
            const fs::path p = entry.path();
            if (p.extension() != ".cpp" && p.extension() != ".h") continue;
            for (const std::string& text : string_literals(read_file(p))) {
                check(fs::relative(p, source_root()).string(), text);
                for (unsigned char ch : text) japanese_or_korean += ch == 0xE3 || ch == 0xEA || ch == 0xEB || ch == 0xEC || ch == 0xED;
            }
        }
    }
    EXPECT_GT(japanese_or_korean, 100) << "the sources hold the Japanese and Korean tables";
    for (const auto& entry : fs::directory_iterator(source_root() / "scenes")) {
        if (entry.path().extension() != ".json") continue;
        auto j = nlohmann::json::parse(read_file(entry.path()), nullptr, false);
        ASSERT_FALSE(j.is_discarded()) << entry.path();
        std::vector<std::string> texts;
        scene_texts(j, texts);
        for (const std::string& text : texts) check(entry.path().filename().string(), text);
    }
}

TEST(StringLiterals, ReadsTextsButNotCommentsCharactersOrDigitSeparators) {
    const std::string src = "int a = 1'000; // \"not\" this\nchar q = '\"'; /* \"nor\" */ auto s = \"one \\\"two\\\"\";"
                            " auto r = R\"x(raw \"text\")x\"; auto t = u8\"ü\";";
    EXPECT_EQ(string_literals(src), (std::vector<std::string>{"one two", "raw \"text\"", "ü"}));
}

}  // namespace
}  // namespace app

// The first language screen: the stored language is ticked and highlighted and the title and
// close button read in it; a tap on a language stores exactly its value and moves the tick;
// a stored value that is not one of the nine keeps the scene's texts and ticks nothing; closing
// opens the story.
#include <string>

#include "boot_fixture.h"
#include "engine/button.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "shell/languages.h"
#include "shell/start_language.h"

namespace game::testing {
namespace {

constexpr const char* PANEL = "UI Root/language_prompt/Panel/";

class FirstLanguageTest : public BootFixture {
protected:
    void open_screen(const std::string& stored) {
        world->prefs().set_string("language_select", stored);
        ASSERT_TRUE(world->load_scene_now("first_language").ok()) << world->last_scene_error();
        frame();
    }
    std::string text(const std::string& path) const { return find(path)->get_component<engine::Label>()->text(); }
    std::string close_text() const { return text(std::string(PANEL) + "ok_btn/Label"); }
    std::string title() const { return text(std::string(PANEL) + "language_text"); }
    bool ticked(std::string_view language) const { return shown(std::string(PANEL) + std::string(language) + "/tick_l"); }
    bool highlighted(std::string_view language) const {
        return find(std::string(PANEL) + std::string(language))->get_component<engine::Sprite>()->enabled();
    }
    // The languages ticked and the ones highlighted, as lists.
    std::string marks() const {
        std::string out;
        for (auto l : Languages::VALUES)
            if (ticked(l) || highlighted(l))
                out += std::string(l) + (ticked(l) ? "+tick" : "") + (highlighted(l) ? "+picture" : "") + " ";
        return out;
    }
    void tap_language(const std::string& language) {
        find(std::string(PANEL) + language + "/btn")->get_component<engine::Button>()->press();
    }
};

TEST_F(FirstLanguageTest, TheStoredLanguageIsMarkedAndTheTextsReadInIt) {
    struct Case {
        const char* language;
        const char* close;
        const char* title;
    };
    const Case cases[] = {{"english", "OK", "Languages"},    {"france", "Bien", "Langues"},
                          {"german", "Gut", "Sprachen"},     {"spanish", "Bueno", "Idiomas"},
                          {"italian", "bene", "Le lingue"},  {"portuguese", "bem", "línguas"},
                          {"russian", "ладно", "Языки"},     {"japenese", "はい", "言語"},
                          {"korean", "승인", "언어"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        fresh_world();
        open_screen(c.language);
        EXPECT_EQ(close_text(), c.close);
        EXPECT_EQ(title(), c.title);
        EXPECT_EQ(marks(), std::string(c.language) + "+tick+picture ");
    }
}

TEST_F(FirstLanguageTest, PickingJapaneseStoresItsExactValue) {
    open_screen("english");
    tap_language("japenese");
    EXPECT_EQ(world->prefs().get_string("language_select"), "japenese");
    EXPECT_EQ(close_text(), "はい");
    EXPECT_EQ(title(), "言語");
    EXPECT_EQ(marks(), "japenese+tick+picture ");

    tap_language("german");
    EXPECT_EQ(world->prefs().get_string("language_select"), "german");
    EXPECT_EQ(close_text(), "Gut");
    EXPECT_EQ(marks(), "german+tick+picture ");
}

TEST_F(FirstLanguageTest, AnUnknownStoredLanguageKeepsTheScenesTextsAndTicksNothing) {
    open_screen("english");
    const std::string scene_close = "OK", scene_title = "Languages";  // as the scene file has them
    for (const char* stored : {"klingon", "English", "japanese", "language_text", ""}) {
        SCOPED_TRACE(stored);
        fresh_world();
        open_screen(stored);
        EXPECT_EQ(close_text(), scene_close);
        EXPECT_EQ(title(), scene_title);
        EXPECT_EQ(marks(), "");
        EXPECT_TRUE(shown(std::string(PANEL) + "language_text"));
    }
    // A tap then marks the language as usual.
    tap_language("france");
    EXPECT_EQ(world->prefs().get_string("language_select"), "france");
    EXPECT_EQ(marks(), "france+tick+picture ");
    EXPECT_EQ(title(), "Langues");
}

TEST_F(FirstLanguageTest, ClosingOpensTheStoryDirectly) {
    open_screen("korean");
    find(std::string(PANEL) + "ok_btn")->get_component<engine::Button>()->press();
    frame();
    EXPECT_EQ(world->scene_name(), "story");
    EXPECT_EQ(world->prefs().get_string("language_select"), "korean");
}

}  // namespace
}  // namespace game::testing

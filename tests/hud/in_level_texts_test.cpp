// The in-level screens' fixed texts in the player's language: the result-screen texts every
// level start writes, and the tutorial call-outs the first level's tutorial start writes, in
// each hospital's real level scene, and in the first hospital's screen on a small hall.
#include <gtest/gtest.h>

#include <set>
#include <type_traits>
#include <string>
#include <vector>

#include "engine/label.h"
#include "engine/object.h"
#include "engine/settings_store.h"
#include "level/hospital2_scene_fixture.h"
#include "shell/home_script.h"
#include "hud/hospital2_ui_manager.h"
#include "hud/hospital_ui_manager.h"
#include "hud_scene.h"

namespace game::testing {
namespace {

// Values as the "language_select" setting stores them, matched letter for letter, capitals
// included, so "English" or "Japenese" is not among the nine. Tests compare the size of this list
// with the number of different texts they collect.
const std::vector<std::string> LANGUAGES = {"english", "france",  "german",   "spanish", "italian",
                                            "portuguese", "russian", "japenese", "korean"};
// A text that none of the languages writes. A label still holding it after a rewrite was passed
// over.
constexpr const char* SCRIBBLE = "-";

// Where a row's path starts. The same path occurs under more than one owner, "Panel/text1" under
// both Success and Fail for instance, so a path alone does not name a label.
enum class Owner { Success, Fail, Briefing, Pause, Closed, RateUs, Feedback, UiRoot, Player };

// One label and the text it must show in English. The path is relative to the owner's object, and
// the lookup in row_label uses the owner and path alone, so a caller interested only in the label
// may leave the English text empty.
struct Row {
    Owner owner;
    const char* path;
    const char* english;
};

// The result-screen rows and their English texts, spacing included.
const std::vector<Row> RESULT_ROWS = {
    {Owner::Success, "Panel/text", "Level Completed"},
    {Owner::Success, "Panel/text1", "Earnings"},
    {Owner::Fail, "Panel/text1", "Earnings"},
    {Owner::Success, "Panel/text2", "Bonus"},
    {Owner::Fail, "Panel/text2", "Bonus"},
    {Owner::Success, "Panel/text3", "Patients"},
    {Owner::Fail, "Panel/text3", "Patients"},
    {Owner::Success, "Panel/text4", "medicated"},
    {Owner::Fail, "Panel/text4", "medicated"},
    {Owner::Success, "Panel/text5", "Lost"},
    {Owner::Fail, "Panel/text5", "Lost"},
    {Owner::Briefing, "Panel/Briefing_text", "Briefing"},
    {Owner::Briefing, "Panel/Target_text", "Target :"},
    {Owner::Briefing, "Panel/customer_text", "Patients  Left :"},
    {Owner::Fail, "Panel/text", "Level   Failed"},
    {Owner::UiRoot, "fail_prompt/Panel/2D Sprite/Label", "Failed"},
    {Owner::UiRoot, "comp_prompt1/Panel/2D Sprite/Label", "Fantastic"},
    {Owner::UiRoot, "comp_prompt2/Panel/2D Sprite/Label", "GOOD"},
    {Owner::UiRoot, "comp_prompt3/Panel/2D Sprite/Label", "Average"},
    {Owner::UiRoot, "fail_prompt/Panel/ops_time_out", "Oops Time out!!"},
    {Owner::Pause, "Panel/text", "Paused"},
    {Owner::Closed, "Panel/bg/text1", "Hospital has been closed for today .Please serve the remaining patient quickly."},
    {Owner::Player, "hand_full_anim/anim_1", "Hands Full"},
    {Owner::Player, "hand_full_anim/anim_2", "Hands Full"},
    {Owner::RateUs, "Panel/rate_us_text", "Rate Your Experience"},
    {Owner::RateUs, "Panel/text2", "Would you like to rate us ?"},
    {Owner::RateUs, "Panel/rate_yes/Label2", "Please Select  Stars first"},
    {Owner::RateUs, "Panel/rate_yes/Label", "Yes"},
    {Owner::RateUs, "Panel/rate_later/Label", "No"},
    {Owner::Feedback, "Panel/rate_us_text", "Feedback"},
    {Owner::Feedback, "Panel/rate_submit/feedBackText", "Please write your suggestion"},
    {Owner::Feedback, "Panel/rate_submit/submit_lbl", "Submit"},
    {Owner::Feedback, "Panel/mail_box/Label", "Press here to Write"},
};

// One tutorial panel, named as a child of the screen's tutorial_panel. The text itself sits
// deeper, at "call_out/Label" below the panel.
struct CallOut {
    const char* panel;
    const char* english;
};

// The first entry has a second use: its text must differ from the English in the eight other
// languages. An entry that stays English somewhere, as "tut_itemRequest_soup" does in Russian
// here, cannot take the first place.
const std::vector<CallOut> SECOND_HOSPITAL_CALL_OUTS = {
    {"tut_1", "Hospital have two diffrent sections"},
    {"tut_2", "Let's start with the outside first."},
    {"tut_3", "Here comes the first patient."},
    {"tut_4", "this icon represent that patient want your attention."},
    {"tut_5", "Now tap on the cabin go inside cabin."},
    {"tut_6", "Now look for patient request. This patient needs to go to bed."},
    {"tut_7", "Tap on the bed to send him on bed."},
    {"tut_8", "Cure the patient with desired medicine."},
    {"tut_9", "Help your doctor to treat him well."},
    {"tut_10", "This exit button will allow you to go back to outside."},
    {"tut_11", "You are done with the patient. Tap on exit."},
    {"tut_12", "You can go inside any cabin at any time whenever a patient inside."},
    {"tut_13", "Now treat the next patient."},
    {"tut_14", "Some patient need special attention."},
    {"tut_15", "Send them to the lab to treat them."},
    {"tut_16", "Tap on the door to enter into the lab."},
    {"tut_16_1", "Treat the patient before time runs out to receive extra coin bonus."},
    {"tut_17", "Put band-aid on wound that looks similar to band-aid shape."},
    {"tut_19", "Good!!! Let's complete the Dermatology test."},
    {"tut_20", "Some times a patient come along with an attendant, Don't forget to take care of them too."},
    {"tut_tapKey", "Tap on patients to call them up and guide them to desired cabin."},
    {"tut_collectMoney", "Collect the payment from patient by tapping on cash counter."},
    {"tut_Tankyou_Panel", "Thank You for curing our patients. Now you can manage this hospital according to your skills. "
                          "I am always here to assist you."},
    {"tut_itemRequest_soup", "People are hungry. They want soup to get refresh"},
    {"tut_itemRequest_soup2", "tap on machine.It will take some time for preparing soup."},
    {"tut_itemRequest_soup3", "wait while it is getting ready."},
    {"tut_itemRequest_soup4", "Now soup is ready. Tap on the machine & serve it."},
};

// Also the list of labels FirstHospitalTexts builds on the small hall, so an entry added here is
// created there as well as checked. In this hospital the soup request has a text of its own in
// each of the nine languages, unlike the second hospital's.
const std::vector<CallOut> FIRST_HOSPITAL_CALL_OUTS = {
    {"tut_tapKey", "Here is our 1st patient. The blinking icon represents the disease of patient."},
    {"tut_selectRoom", "Help her to go to the concern doctor."},
    {"tut_itemRequest", "Medicine is required to cure patient."},
    {"tut_itemRequest2", "Now, tap on the clinic to deliver it."},
    {"tut_waterTap", "Tap on the medical store to get the medicine."},
    {"tut_collectMoney", "Collect the payment from patient by tapping on cash counter."},
    {"tut_itemAdd", "Pick the medicine from medical store."},
    {"tut_itemcart_Panel", "You can remove items from cart. It will be automatically added back to the medical store."},
    {"tut_Tankyou_Panel", "Thank You for curing our patients. Now you can manage this hospital according to your skills. "
                          "I am always here to assist you."},
    {"tut_itemRequest_soup", "People are hungry. They want soup to get refresh"},
    {"tut_itemRequest_soup2", "tap on machine.It will take some time for preparing soup."},
    {"tut_itemRequest_soup3", "wait while it is getting ready."},
    {"tut_itemRequest_soup4", "Now soup is ready. Tap on the machine & serve it."},
};

// Traits is deduced from the argument, so one set of helpers serves both hospitals' screens. The
// result is null when the screen's reference is unset.
template <class Traits>
engine::Object* owner_of(LevelUiManager<Traits>& ui, Owner owner) {
    switch (owner) {
        case Owner::Success: return ui.level_comp_prompt.get();
        case Owner::Fail: return ui.level_fail_panel.get();
        case Owner::Briefing: return ui.brief_panel.get();
        case Owner::Pause: return ui.pause_pmpt.get();
        case Owner::Closed: return ui.Hospital_Close_prompt.get();
        case Owner::RateUs: return ui.rate_us_prompt.get();
        case Owner::Feedback: return ui.rate_us_Feedback_prompt.get();
        case Owner::UiRoot: return &ui.object();
        case Owner::Player: return ui.Player.get();
    }
    // Reached only with a value outside the enumerators. A new Owner needs its own case above, or
    // its rows are reported as having no label.
    return nullptr;
}

// Goes from owner to child to label and gives null if any of the three is absent. For {Fail,
// "Panel/text1"} it takes level_fail_panel, finds "Panel/text1" below it and returns that object's
// Label. Callers that dereference the result rely on an earlier check that the label exists.
template <class Traits>
engine::Label* row_label(LevelUiManager<Traits>& ui, const Row& row) {
    engine::Object* owner = owner_of(ui, row.owner);
    engine::Object* o = owner ? owner->find_child(row.path) : nullptr;
    return o ? o->get_component<engine::Label>() : nullptr;
}

// The same null rule as row_label. "tut_5" becomes the path "tut_5/call_out/Label" under
// tutorial_panel.
template <class Traits>
engine::Label* call_out_label(LevelUiManager<Traits>& ui, const char* panel) {
    engine::Object* tutorial = ui.tutorial_panel.get();
    engine::Object* o = tutorial ? tutorial->find_child(std::string(panel) + "/call_out/Label") : nullptr;
    return o ? o->get_component<engine::Label>() : nullptr;
}

// Names a row in failure messages by the owner's position in the enum: the Fail row for
// "Panel/text1" reads "1 Panel/text1". Reordering Owner changes these messages and nothing else.
std::string describe(const Row& row) { return std::to_string(static_cast<int>(row.owner)) + " " + row.path; }

// Every row's text, in the order of RESULT_ROWS.
template <class Traits>
std::vector<std::string> row_texts(LevelUiManager<Traits>& ui) {
    std::vector<std::string> texts;
    for (const Row& row : RESULT_ROWS) {
        engine::Label* l = row_label(ui, row);
        // A missing label still takes a place in the list, so texts[i] keeps belonging to
        // RESULT_ROWS[i] when two lists are compared by index.
        texts.push_back(l ? l->text() : "(missing)");
    }
    return texts;
}

// Wipes out what the level start wrote, so that whatever a later lang_change leaves in the labels
// is its own work. Rows without a label are skipped.
template <class Traits>
void scribble_rows(LevelUiManager<Traits>& ui) {
    for (const Row& row : RESULT_ROWS)
        if (engine::Label* l = row_label(ui, row)) l->set_text(SCRIBBLE);
}

// Texts the player's language must show, word for word.
struct Telling {
    const char* language;
    Owner owner;
    const char* path;
    const char* text;
};
// A sample, not a full table: the other tests show that each row is written, and these entries
// show that the words are the right ones. The same entries are checked against both hospitals, so
// the screens must agree on them to the letter.
const std::vector<Telling> TELLING = {
    {"france", Owner::Success, "Panel/text", "Niveau terminé"},
    {"german", Owner::Success, "Panel/text", "Level abgeschlossen"},
    {"spanish", Owner::Success, "Panel/text", "Nivel completado"},
    {"japenese", Owner::Success, "Panel/text", "レベル完了"},
    {"korean", Owner::Success, "Panel/text", "완료 레벨"},
    {"spanish", Owner::Success, "Panel/text1", "Ganancias"},
    {"spanish", Owner::Fail, "Panel/text1", "Ganancias"},
    {"spanish", Owner::RateUs, "Panel/rate_us_text", "Evalúa tu experiencia"},
    {"spanish", Owner::RateUs, "Panel/rate_yes/Label", "Sí"},
    {"france", Owner::Feedback, "Panel/mail_box/Label", "Appuyez ici pour écrire"},
    {"german", Owner::UiRoot, "comp_prompt1/Panel/2D Sprite/Label", "Fantastisch"},
    {"german", Owner::UiRoot, "comp_prompt2/Panel/2D Sprite/Label", "Gut"},
    {"german", Owner::UiRoot, "comp_prompt3/Panel/2D Sprite/Label", "Durchschnittlich"},
};

// A hospital's real level scene, with the first level's tutorial off unless a test sets it.
template <class Screen>
struct RealScene;
// The general template has no body, so a screen type added to BothScreens without a specialisation
// here fails to compile instead of running against the wrong scene.
template <>
struct RealScene<Hospital2_UIManager> {
    static constexpr const char* SCENE = "hospital2_gameplay";
    static const std::vector<CallOut>& call_outs() { return SECOND_HOSPITAL_CALL_OUTS; }
};
template <>
struct RealScene<Hospital_UIManager> {
    static constexpr const char* SCENE = "lunvek_gameplay";
    static const std::vector<CallOut>& call_outs() { return FIRST_HOSPITAL_CALL_OUTS; }
};

// Runs against the real scene files with settings held in memory. A test may load the level many
// times; the settings stay between those loads, so a language or tutorial flag set once remains in
// force until the test changes it.
template <class Screen>
class LevelTexts : public SceneFixture {
protected:
    // The base fixture prepares the world first, then its parts are replaced. The tutorial flags
    // have to be written after set_prefs, since they would otherwise go into the store that is
    // being replaced.
    void prepare_world() override {
        SceneFixture::prepare_world();
        world->set_prefs(engine::SettingsStore::in_memory());
        world->set_scenes_dir(hospital2_source_root() / "scenes");
        // A fixed seed makes the level's random choices the same on each run.
        world->random().seed(7);
        reset_hud_statics();
        world->prefs().set_int("isHospitalTutorial", 0);
        world->prefs().set_int("is_tuto_Level_1", 0);
    }
    // The statics outlive the world, so they are reset here as well as before the test; otherwise
    // this test's level state would reach whichever test runs next in the process.
    void finish_world() override {
        SceneFixture::finish_world();
        reset_hud_statics();
    }
    // A level start: the scene loaded and its first frame run.
    void load() {
        // A failed ASSERT leaves only the function it stands in, and that function must return
        // void, which is why load returns nothing and reports the error itself.
        auto r = world->load_scene_now(RealScene<Screen>::SCENE);
        ASSERT_TRUE(r.ok()) << r.error();
        // Loading alone does not write the texts. The screen starts in this first frame, and its
        // start is what puts the chosen language into the labels.
        step();
    }
    // Looked up on each call, so it gives the screen of the latest load; a reference kept from
    // before a load should not be reused. It needs a loaded scene, as neither the object nor the
    // component is checked for null.
    Screen& ui() { return *world->find("UI Root")->template get_component<Screen>(); }
    const std::vector<CallOut>& call_outs() { return RealScene<Screen>::call_outs(); }
    // The language must be stored before the load, because the level start reads it. Changing it
    // afterwards has no effect on the labels until lang_change or the next start.
    void load_in(const std::string& language) {
        world->prefs().set_string("language_select", language);
        load();
    }
    // Both flags are needed for the call-outs to be written: with "isHospitalTutorial" on and
    // "is_tuto_Level_1" off, the level start leaves them alone.
    void load_tutorial_in(const std::string& language) {
        world->prefs().set_int("isHospitalTutorial", 1);
        world->prefs().set_int("is_tuto_Level_1", 1);
        load_in(language);
    }
};

// Each typed test below runs once per screen. Their fixture depends on the type parameter, which
// is why its members are reached through this->.
TYPED_TEST_SUITE(LevelTexts, BothScreens, ScreenName);

TYPED_TEST(LevelTexts, TheSceneCarriesEveryRowInEnglishAndEnglishWritesThemAgain) {
    this->load_in("english");
    for (const Row& row : RESULT_ROWS) {
        engine::Label* l = row_label(this->ui(), row);
        // Stops at the first missing label, which lets the last loop of this test dereference
        // row_label without a check.
        ASSERT_NE(l, nullptr) << describe(row);
        EXPECT_EQ(l->text(), row.english) << describe(row);
    }
    scribble_rows(this->ui());
    // With the labels scribbled over, matching English can now come only from this call and not
    // from the texts the scene was saved with.
    this->ui().lang_change();
    for (const Row& row : RESULT_ROWS) EXPECT_EQ(row_label(this->ui(), row)->text(), row.english) << describe(row);
}

TYPED_TEST(LevelTexts, EveryLanguageWritesEveryRowAtTheLevelStart) {
    std::set<std::string> titles;
    for (const std::string& language : LANGUAGES) {
        this->load_in(language);
        const std::vector<std::string> at_start = row_texts(this->ui());
        // The first row is the success title, "Panel/text" under Success. Collecting it for each
        // language gives the count compared at the end.
        titles.insert(at_start.front());
        // The level start wrote every row: writing them again over scribbles gives the same texts.
        scribble_rows(this->ui());
        this->ui().lang_change();
        const std::vector<std::string> again = row_texts(this->ui());
        for (std::size_t i = 0; i < RESULT_ROWS.size(); ++i) {
            EXPECT_NE(again[i], SCRIBBLE) << language << ": " << describe(RESULT_ROWS[i]);
            EXPECT_FALSE(again[i].empty()) << language << ": " << describe(RESULT_ROWS[i]);
            // Catches a row that the start left out. In German such a title would still be the
            // scene's "Level Completed" in at_start, while the second writing gives "Level
            // abgeschlossen".
            EXPECT_EQ(at_start[i], again[i]) << language << ": " << describe(RESULT_ROWS[i]);
        }
    }
    // A set drops duplicates, so the sizes agree only if no two languages share a title. A
    // language that fell back to English would make the count eight.
    EXPECT_EQ(titles.size(), LANGUAGES.size()) << "each language has its own success title";
}

TYPED_TEST(LevelTexts, TheLanguagesShowTheirOwnWords) {
    for (const Telling& t : TELLING) {
        // Each entry gets a level start of its own, so the words are checked on the path a player
        // takes and not through a direct lang_change.
        this->load_in(t.language);
        engine::Label* l = row_label(this->ui(), Row{t.owner, t.path, ""});
        ASSERT_NE(l, nullptr) << t.path;
        EXPECT_EQ(l->text(), t.text) << t.language << " " << t.path;
    }
}

TYPED_TEST(LevelTexts, AValueOutsideTheNineOrNoneChangesNothing) {
    // Two known names in the wrong case, an empty value and an unknown name. The level is first
    // loaded in French, so an unwanted fallback to English would show as a changed title.
    for (const char* other : {"English", "FRANCE", "", "klingon"}) {
        this->load_in("france");
        this->world->prefs().set_string("language_select", other);
        this->ui().lang_change();
        EXPECT_EQ(row_label(this->ui(), RESULT_ROWS.front())->text(), "Niveau terminé") << '"' << other << '"';
    }
    this->load_in("france");
    // An absent key is a different case from an empty value, and must leave the texts alone in the
    // same way.
    this->world->prefs().delete_key("language_select");
    this->ui().lang_change();
    EXPECT_EQ(row_label(this->ui(), RESULT_ROWS.front())->text(), "Niveau terminé") << "no key";
    // A level started with such a value keeps the scene's English.
    for (const char* other : {"English", "Japenese"}) {
        this->load_in(other);
        for (const Row& row : RESULT_ROWS)
            EXPECT_EQ(row_label(this->ui(), row)->text(), row.english) << other << describe(row);
    }
}

TYPED_TEST(LevelTexts, ALanguageChosenMidLevelShowsAtTheNextLevelStart) {
    this->load_in("german");
    this->world->prefs().set_string("language_select", "spanish");
    // Lets the running level go on for a while, so a screen that read the setting again during
    // play would be caught by the next check.
    this->run(2.0);
    EXPECT_EQ(row_label(this->ui(), RESULT_ROWS.front())->text(), "Level abgeschlossen");
    this->load();
    EXPECT_EQ(row_label(this->ui(), RESULT_ROWS.front())->text(), "Nivel completado");
    for (Owner panel : {Owner::Success, Owner::Fail})
        EXPECT_EQ(row_label(this->ui(), Row{panel, "Panel/text1", ""})->text(), "Ganancias");
}

TYPED_TEST(LevelTexts, TheTutorialCallOutsAreWrittenInEveryLanguage) {
    this->load_tutorial_in("english");
    for (const CallOut& c : this->call_outs()) {
        engine::Label* l = call_out_label(this->ui(), c.panel);
        // Establishes for this hospital that each call-out has a label; the loops below
        // dereference the lookups without checking again.
        ASSERT_NE(l, nullptr) << c.panel;
        EXPECT_EQ(l->text(), c.english) << c.panel;
    }
    for (const std::string& language : LANGUAGES) {
        this->load_tutorial_in(language);
        std::vector<std::string> at_start;
        for (const CallOut& c : this->call_outs()) at_start.push_back(call_out_label(this->ui(), c.panel)->text());
        // The starting texts were collected in a separate pass before this one, so they can be
        // compared with what lang_change_tutorial writes over the scribbles.
        for (const CallOut& c : this->call_outs()) call_out_label(this->ui(), c.panel)->set_text(SCRIBBLE);
        this->ui().lang_change_tutorial();
        for (std::size_t i = 0; i < this->call_outs().size(); ++i) {
            const char* panel = this->call_outs()[i].panel;
            const std::string now = call_out_label(this->ui(), panel)->text();
            EXPECT_NE(now, SCRIBBLE) << language << " " << panel;
            EXPECT_EQ(at_start[i], now) << language << " " << panel;
        }
        // Only the first call-out is compared with its English text, since a later one may be the
        // same in another language, as the Russian case below pins.
        if (language != "english")
            EXPECT_NE(at_start.front(), this->call_outs().front().english) << language;
    }
    // Holds for the second hospital alone. The first hospital's soup request differs in all nine
    // languages, so this expectation would fail there.
    if constexpr (std::is_same_v<TypeParam, Hospital2_UIManager>) {
        this->load_tutorial_in("russian");
        EXPECT_EQ(call_out_label(this->ui(), "tut_itemRequest_soup")->text(),
                  "People are hungry. They want soup to get refresh");
    }
}

TYPED_TEST(LevelTexts, WithoutTheFirstLevelsTutorialTheCallOutsKeepTheScenesTexts) {
    // As at the first hospital's level-21 soup tutorial: "is_tuto_Level_1" is already off.
    home_script::mode1_level_no = 21;
    // The general tutorial flag is on, but "is_tuto_Level_1" keeps the 0 that prepare_world gave
    // it, and that is enough to keep the call-outs from being written.
    this->world->prefs().set_int("isHospitalTutorial", 1);
    this->world->prefs().set_int("is_tuto_Level_21", 1);
    this->load_in("japenese");
    for (const CallOut& c : this->call_outs())
        EXPECT_EQ(call_out_label(this->ui(), c.panel)->text(), c.english) << c.panel;
    EXPECT_EQ(row_label(this->ui(), RESULT_ROWS.front())->text(), "レベル完了") << "the result screen is written all the same";
}

// The first hospital's screen on the small hall, given a label at every path its texts name:
// owners the hall lacks are made, and each label starts with the text "scene".
class FirstHospitalTexts : public HudScene<Hospital_UIManager> {
protected:
    // Marks a label that no language has written yet, as each one is set to this text before the
    // screen is asked to write.
    static constexpr const char* SCENE_TEXT = "scene";

    // Walks the path one name at a time and creates what is missing. "Panel/rate_yes/Label" gives
    // "Panel" from 0 to 5, "rate_yes" from 6 to 14 and "Label" from 15 to 20; the next start, 21,
    // is past the length of 20 and ends the loop. Children that exist are reused, so paths with a
    // common beginning share their objects.
    engine::Object* make_path(engine::Object* parent, const std::string& path) {
        engine::Object* at = parent;
        std::size_t from = 0;
        while (from <= path.size()) {
            // The last name has no slash after it, and find then returns npos. Cutting that to the
            // path's length matters: npos + 1 wraps round to 0, and the loop would begin again
            // without end.
            const std::size_t slash = std::min(path.find('/', from), path.size());
            const std::string name = path.substr(from, slash - from);
            engine::Object* next = at->find_child(name);
            at = next ? next : world->create_object(name, at);
            from = slash + 1;
        }
        return at;
    }
    void label_at(engine::Object* owner, const std::string& path) {
        engine::Object* o = make_path(owner, path);
        auto* l = o->get_component<engine::Label>();
        // A label the hall already has is kept, and one is added only where there is none. Either
        // way the text is set back, whatever the level start wrote there.
        if (!l) l = o->add_component<engine::Label>();
        l->set_text(SCENE_TEXT);
    }
    // The order matters: the level is loaded, then the missing owners are made, then the labels
    // below them. Afterwards each label reads "scene", even if the load's first frame had written
    // to some, so a test must call the screen again to see any language.
    void give_every_label(LevelSetup setup = {}) {
        load(setup);
        Hospital_UIManager& ui = screen();
        // The pairs hold pointers to the screen's own fields, so an owner made here is stored in
        // the screen, where its code will look for it. The labels below need this done first,
        // because make_path does not accept a null parent.
        for (auto [ref, name] : {std::pair{&ui.brief_panel, "brief_panel"}, std::pair{&ui.pause_pmpt, "pause_pmpt"},
                                 std::pair{&ui.rate_us_Feedback_prompt, "rate_us_Feedback_prompt"}})
            if (!*ref) *ref = engine::ObjectRef(world->create_object(name, &ui.object()));
        for (const Row& row : RESULT_ROWS) label_at(owner_of(ui, row.owner), row.path);
        for (const CallOut& c : FIRST_HOSPITAL_CALL_OUTS)
            label_at(ui.tutorial_panel.get(), std::string(c.panel) + "/call_out/Label");
    }
};

TEST_F(FirstHospitalTexts, EveryLanguageWritesTheSameResultScreenAsTheSecondHospital) {
    for (const std::string& language : LANGUAGES) {
        // A fresh level for each language. Without it the labels would still hold the previous
        // language's words, and a row the new language skipped would pass.
        give_every_label();
        prefs().set_string("language_select", language);
        screen().lang_change();
        for (const Row& row : RESULT_ROWS) {
            const std::string text = row_label(screen(), row)->text();
            EXPECT_NE(text, SCENE_TEXT) << language << ": " << describe(row);
            // The exact wording is checked for English here; for other languages this loop shows
            // only that the row was written, and the TELLING entries below check words.
            if (language == "english") EXPECT_EQ(text, row.english) << describe(row);
        }
    }
    for (const Telling& t : TELLING) {
        give_every_label();
        prefs().set_string("language_select", t.language);
        screen().lang_change();
        EXPECT_EQ(row_label(screen(), Row{t.owner, t.path, ""})->text(), t.text) << t.language << " " << t.path;
    }
}

TEST_F(FirstHospitalTexts, TheFirstLevelsTutorialWritesAllThirteenCallOutsInEveryLanguage) {
    std::set<std::string> soup_requests;
    for (const std::string& language : LANGUAGES) {
        give_every_label(LevelSetup{.tutorial = true});
        prefs().set_string("language_select", language);
        screen().lang_change_tutorial();
        for (const CallOut& c : FIRST_HOSPITAL_CALL_OUTS) {
            const std::string text = call_out_label(screen(), c.panel)->text();
            EXPECT_NE(text, SCENE_TEXT) << language << " " << c.panel;
            if (language == "english") EXPECT_EQ(text, c.english) << c.panel;
        }
        // Kept in a set so that a language repeating another's soup request, the English one
        // included, lowers the count below nine.
        soup_requests.insert(call_out_label(screen(), "tut_itemRequest_soup")->text());
    }
    EXPECT_EQ(soup_requests.size(), LANGUAGES.size()) << "the soup request is written in every language";
}

TEST_F(FirstHospitalTexts, TheLevelStartWritesTheTutorialOnlyInTheFirstLevelsTutorial) {
    // Level 21's soup tutorial: "is_tuto_Level_1" is already off, so the call-outs keep the
    // scene's texts while the result screen is written.
    give_every_label(LevelSetup{.level = 21});
    // These settings come after the load, whose first frame has already started the screen once.
    // The start is therefore called again by hand below, now with the labels in place and the
    // settings chosen.
    prefs().set_int("isHospitalTutorial", 1);
    prefs().set_int("is_tuto_Level_21", 1);
    prefs().set_string("language_select", "korean");
    screen().start();
    for (const CallOut& c : FIRST_HOSPITAL_CALL_OUTS)
        EXPECT_EQ(call_out_label(screen(), c.panel)->text(), SCENE_TEXT) << c.panel;
    EXPECT_EQ(row_label(screen(), RESULT_ROWS.front())->text(), "완료 레벨");

    // The counterpart: with the first level's tutorial set up, the same language and the same call
    // to start must replace the text of each call-out.
    give_every_label(LevelSetup{.tutorial = true});
    prefs().set_string("language_select", "korean");
    screen().start();
    for (const CallOut& c : FIRST_HOSPITAL_CALL_OUTS)
        EXPECT_NE(call_out_label(screen(), c.panel)->text(), SCENE_TEXT) << c.panel;
}

}  // namespace
}  // namespace game::testing

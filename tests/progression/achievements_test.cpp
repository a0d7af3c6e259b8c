// The achievements on the booted game: the handler on "Engine" (its keys, the badge count and
// the start-up report to game services) and the screen in the home screen's achievements
// prompt (its rows, the claim with its gems and gem flight, the tiers that game services gives
// back, and its texts in the stored language).
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "../shell/home_fixture.h"
#include "platform/config.h"
#include "platform/fake_game_services.h"
#include "progression/achievement_table.h"
#include "progression/hospital_achive_handler.h"
#include "progression/hospital_achivements.h"

namespace game::testing {

namespace {

// Being a plain C string, it has to be turned into a std::string before another literal can be
// added.
constexpr const char* PROMPT = "UI Root/achivement_Prompt";

// Prepares the stored counters and stages, boots the game, and gives the tests short ways to open
// the screen, claim a row and read what it shows. Rows are named by the same index in
// AchievementTable, in the stored keys and in the screen's "achive_N" objects. Data is stored
// before boot_to_home(), because the start-up report already reads it.
class AchievementsTest : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        // The real settings are loaded, so the ids expected by the tests are those the game itself
        // would report.
        auto loaded = platform::Config::load(source_root() / "config" / "settings.json");
        ASSERT_TRUE(loaded.ok()) << loaded.error();
        config = *loaded;
        // These point at members of the fixture and are set before a test boots the game, since
        // starting up already reports to game services.
        platform::services().game_services = &services;
        platform::services().config = &config;
        given_tutorial_done();
    }

    // Counters and stages by row index, stored before the game boots.
    void given_counter(std::size_t row, int value) { set(AchievementTable::rows()[row].counter_key, value); }
    // A stage is the number of tiers claimed: 0 for none, up to 3 for a completed row. The next
    // tier to claim therefore has the target at that index, as stage 0 goes with targets[0].
    void given_stage(std::size_t row, int value) { set(AchievementTable::rows()[row].stage_key, value); }
    void set(std::string_view key, int value) { world->prefs().set_int(std::string(key), value); }
    int stage(std::size_t row) const { return world->prefs().get_int(std::string(AchievementTable::rows()[row].stage_key)); }
    int gems() const { return world->prefs().get_int("Total_gem"); }

    Hospital_Achive_handler* handler() const { return find("Engine")->get_component<Hospital_Achive_handler>(); }
    Hospital_Achivements* screen() const { return find(PROMPT)->get_component<Hospital_Achivements>(); }
    // The home screen opens the prompt once game services has listed the achievements.
    void open_screen() {
        // The frame lets the screen react to being switched on before a test reads it.
        find(PROMPT)->set_active(true);
        frame();
    }
    void close_screen() {
        find(PROMPT)->set_active(false);
        frame();
    }
    static std::string row(int i, const std::string& part = "") {
        return std::string(PROMPT) + "/Panel/achive_" + std::to_string(i) + (part.empty() ? "" : "/" + part);
    }
    std::string text(const std::string& path) const { return label_text(path); }
    std::string picture(const std::string& path) const { return find(path)->get_component<engine::Sprite>()->picture(); }
    float bar_fill(int i) const { return find(row(i, "bar/Bar"))->get_component<engine::Sprite>()->fill_amount(); }
    std::vector<std::string> lit_stars(int i) const {
        std::vector<std::string> out;
        for (int k = 1; k <= 3; ++k) out.push_back(picture(row(i, "star" + std::to_string(k))));
        return out;
    }
    void claim(int i) {
        Hospital_Achivements* s = screen();
        // The screen is handed only the button, as on a real click, and has to work out the row
        // from it.
        s->Achivement_Claim_Btn(find(row(i, "claim_btn"))->ref());
    }
    std::string id_of(const std::string& services_name) const {
        for (const auto& a : config.achievements)
            if (a.name == services_name) return a.id;
        // This text matches no reported id, so a name missing from the settings fails the
        // comparison and says which one it was.
        return "<no id for " + services_name + ">";
    }
    // The game-services names game services lists for the player, with their unlocked flags.
    void given_services_list(const std::vector<std::pair<std::string, bool>>& list) {
        for (const auto& [name, unlocked] : list) {
            // The two lists belong together by position. Entries are added, never cleared, so a
            // second call leaves the earlier ones in place.
            startup()->achieve_str_name.push_back(name);
            startup()->achieve_str_complete.push_back(unlocked);
        }
    }

    platform::FakeGameServices services{queue};
    platform::Config config;
};

constexpr std::size_t UNLOCK_LEVELS = 4;

const std::vector<std::string> UNLIT = {"star_grey", "star_grey", "star_grey"};
const std::vector<std::string> ONE_LIT = {"star_yellow", "star_grey", "star_grey"};
const std::vector<std::string> ALL_LIT = {"star_yellow", "star_yellow", "star_yellow"};

}  // namespace

TEST_F(AchievementsTest, ANewPlayerSeesTierOneOfEveryAchievementWithNothingToClaim) {
    boot_to_home();
    for (const AchievementRow& r : AchievementTable::rows()) {
        // The keys must exist after booting, before the screen is ever opened.
        EXPECT_TRUE(world->prefs().has_key(std::string(r.counter_key))) << r.counter_key;
        EXPECT_TRUE(world->prefs().has_key(std::string(r.stage_key))) << r.stage_key;
        EXPECT_EQ(world->prefs().get_int(std::string(r.stage_key)), 0) << r.stage_key;
    }
    // Achivement_Done is up to date only after this call, so the tests make it before reading the
    // count.
    handler()->Achivement_Ready_to_claim();
    EXPECT_EQ(handler()->Achivement_Done, 0);
    EXPECT_FALSE(shown("UI Root/achivement_btn/icon"));

    open_screen();
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const AchievementRow& r = AchievementTable::rows()[static_cast<std::size_t>(i)];
        // That gives "1/5" on row 4 and a bar filled to 0.2, while the others start at 0.
        const int counter = i == 4 ? 1 : 0;  // the map has level 1 unlocked
        EXPECT_EQ(text(row(i, "stage")), std::to_string(counter) + "/" + std::to_string(r.targets[0]));
        EXPECT_EQ(text(row(i, "reward/amount_bg/amount")), "2");
        EXPECT_TRUE(shown(row(i, "bar")));
        EXPECT_FALSE(shown(row(i, "claim_btn")));
        EXPECT_FALSE(shown(row(i, "complete")));
        EXPECT_FLOAT_EQ(bar_fill(i), i == 4 ? 0.2f : 0.0f);
        EXPECT_EQ(lit_stars(i), UNLIT);
        EXPECT_EQ(screen()->achivement[static_cast<std::size_t>(i)].target, r.targets[0]);
    }
    EXPECT_EQ(screen()->Unlock_Levels, 1);
    EXPECT_EQ(text(row(0, "desc")), "Earn 1000 Coins.");
    EXPECT_EQ(text(row(4, "desc")), "unlock 5 levels.") << "the stored English writes its own texts";
    EXPECT_FALSE(shown(PROMPT + std::string("/gem_fly")));
}

TEST_F(AchievementsTest, TheBarFillsInWholePercentUntilTheTargetThenTheClaimButtonShows) {
    // The target is 1000 and the part below a whole percent is dropped: 999 gives 99.9, shown as
    // 0.99; 1 gives 0.1, shown as 0; 505 gives 50.5, shown as 0.5. So 999 coins do not look like a
    // full bar.
    const std::vector<std::pair<int, float>> cases = {{999, 0.99f}, {1, 0.0f}, {505, 0.5f}};
    for (const auto& [coins, fill] : cases) {
        SCOPED_TRACE(coins);
        fresh_world();
        // Repeated because SetUp stored it in the world that was just replaced.
        given_tutorial_done();
        given_counter(0, coins);
        boot_to_home();
        open_screen();
        EXPECT_FLOAT_EQ(bar_fill(0), fill);
        EXPECT_FALSE(shown(row(0, "claim_btn")));
    }
}

TEST_F(AchievementsTest, ClaimingEarnCoinsTierOnePaysTwoGemsMovesOnAndReportsTheTier) {
    given_counter(0, 1000);
    set("Total_gem", 10);
    boot_to_home();
    handler()->Achivement_Ready_to_claim();
    EXPECT_EQ(handler()->Achivement_Done, 1);
    open_screen();
    ASSERT_TRUE(shown(row(0, "claim_btn")));
    EXPECT_FALSE(shown(row(0, "bar")));
    // Drops what starting up and opening the screen recorded, so the list below holds the calls of
    // the claim alone.
    services.calls.clear();
    SoundHandler::is_achive_reward = false;

    // One claim moves everything on: stage 0 to 1, gems 10 + 2 = 12, the badge from 1 to 0. The
    // row then shows tier two, where 1000 of 10000 fills 0.1 of the bar and the reward is 3.
    claim(0);
    EXPECT_TRUE(SoundHandler::is_achive_reward);
    EXPECT_EQ(stage(0), 1);
    EXPECT_EQ(gems(), 12);
    EXPECT_EQ(handler()->Achivement_Done, 0);
    EXPECT_EQ(lit_stars(0), ONE_LIT);
    EXPECT_EQ(text(row(0, "stage")), "1000/10000");
    EXPECT_EQ(text(row(0, "desc")), "Earn 10000 Coins.");
    EXPECT_EQ(text(row(0, "reward/amount_bg/amount")), "3");
    EXPECT_FLOAT_EQ(bar_fill(0), 0.1f);
    EXPECT_FALSE(shown(row(0, "claim_btn")));
    // No tier was claimed before booting, so the single plugin call comes from this claim. It
    // carries the readable name, while game services gets the id from the settings.
    EXPECT_EQ(plugin_calls("CallUnlockAchievements"), 1);
    EXPECT_EQ(bridge.calls().back(), "CallUnlockAchievements(\"achievement Earn Coins I\")");
    EXPECT_EQ(services.calls, (std::vector<std::string>{"unlock " + id_of("Earn Coins I")}));

    // The gem flies from the row's reward to the gem counter, which then shows the new total.
    ASSERT_TRUE(shown(PROMPT + std::string("/gem_fly")));
    // The extra 0.1 s carries the run past the end of the flight. By then the gem is scaled down
    // to 0.
    run(Hospital_Achivements::GEM_FLIGHT_DELAY + Hospital_Achivements::GEM_FLIGHT_TIME + 0.1);
    EXPECT_EQ(find(PROMPT + std::string("/gem_fly"))->local_scale().x, 0.0f);
    EXPECT_EQ(text("UI Root/diamond_bg/gem_label"), "12");
}

TEST_F(AchievementsTest, ACounterPastTwoTargetsOffersTheNextTierAtOnceAndTheBadgeCountsItAgain) {
    given_counter(2, 6000);  // Cure Patients: past 500 and 5000
    boot_to_home();
    handler()->Achivement_Ready_to_claim();
    ASSERT_EQ(handler()->Achivement_Done, 1);
    open_screen();
    claim(2);
    EXPECT_EQ(stage(2), 1);
    EXPECT_TRUE(shown(row(2, "claim_btn"))) << "tier 2 is reached already";
    EXPECT_EQ(text(row(2, "stage")), "6000/5000");
    // A claim takes one off the badge without looking at the next tier, so it reads 0 although
    // tier 2 is ready. Only the recount below finds that tier and brings it back to 1.
    EXPECT_EQ(handler()->Achivement_Done, 0);
    handler()->Achivement_Ready_to_claim();
    EXPECT_EQ(handler()->Achivement_Done, 1);
    claim(2);
    // The third target, 10000, is not reached with 6000, so the bar returns in place of the
    // button.
    EXPECT_EQ(stage(2), 2);
    EXPECT_TRUE(shown(row(2, "bar")));
    EXPECT_EQ(text(row(2, "stage")), "6000/10000");
}

TEST_F(AchievementsTest, ACompletedRowShowsItsLastTierWithThreeStarsAndNothingToClaim) {
    // The counter is well past the last target of 100000. With all three tiers claimed it must
    // neither count for the badge nor bring the button back.
    given_counter(0, 250000);
    given_stage(0, 3);
    boot_to_home();
    handler()->Achivement_Ready_to_claim();
    EXPECT_EQ(handler()->Achivement_Done, 0);
    open_screen();
    EXPECT_TRUE(shown(row(0, "complete")));
    EXPECT_EQ(text(row(0, "complete")), "Achivement Complete");
    EXPECT_EQ(text(row(0, "desc")), "Earn 100000 Coins.");
    EXPECT_EQ(lit_stars(0), ALL_LIT);
    EXPECT_FALSE(shown(row(0, "bar")));
    EXPECT_FALSE(shown(row(0, "claim_btn")));
    EXPECT_FALSE(shown(row(0, "reward"))) << "no reward for a completed row";
    EXPECT_TRUE(shown(row(1, "reward")));
}

struct BadgeCase {
    std::vector<std::pair<std::size_t, std::pair<int, int>>> rows;  // row -> (stage, counter)
    int badge;
};

// GoogleTest finds this through the type's own namespace, so it has to stay beside BadgeCase.
// Failures then show the rows and the badge in words.
void PrintTo(const BadgeCase& c, std::ostream* os) {
    for (const auto& [r, sc] : c.rows) *os << "row " << r << " stage " << sc.first << " at " << sc.second << ", ";
    *os << "badge " << c.badge;
}

class BadgeTest : public AchievementsTest, public ::testing::WithParamInterface<BadgeCase> {};

TEST_P(BadgeTest, TheBadgeCountsEveryAchievementWithATierReady) {
    for (const auto& [r, sc] : GetParam().rows) {
        // The stage picks the target the counter is measured against: Unlock Levels at stage 1
        // needs 25, so 25 counts and 24 does not.
        given_stage(r, sc.first);
        given_counter(r, sc.second);
        // The map keeps Unlock Levels at the highest unlocked level.
        if (r == UNLOCK_LEVELS) given_unlocked_up_to(sc.second);
    }
    boot_to_home();
    handler()->Achivement_Ready_to_claim();
    EXPECT_EQ(handler()->Achivement_Done, GetParam().badge);
    // With ten rows ready the second call must give 10 again, not 20.
    handler()->Achivement_Ready_to_claim();
    EXPECT_EQ(handler()->Achivement_Done, GetParam().badge) << "a recount starts from nothing";
}

// The pairs 10 and 9, and 25 and 24, show that reaching a target exactly is enough and one less is
// not. In the last case each row stands exactly on its first target, so all ten count.
INSTANTIATE_TEST_SUITE_P(
    Tiers, BadgeTest,
    ::testing::Values(BadgeCase{{{6, {0, 10}}}, 1},                 // ECG tier 1 alone
                      BadgeCase{{{6, {0, 9}}}, 0},
                      BadgeCase{{{4, {1, 25}}}, 1},                 // Unlock Levels tier 2 at 25
                      BadgeCase{{{4, {1, 24}}}, 0},
                      BadgeCase{{{3, {2, 10000}}, {9, {3, 99999}}}, 1},  // a completed row never counts
                      BadgeCase{{{0, {0, 1000}}, {1, {0, 1500}}, {2, {0, 500}}, {3, {0, 500}}, {4, {0, 5}},
                                 {5, {0, 15}}, {6, {0, 10}}, {7, {0, 5}}, {8, {0, 5}}, {9, {0, 50}}},
                                10}));

TEST_F(AchievementsTest, TiersThatGameServicesKnowsComeBackAndAStageIsNeverLowered) {
    given_stage(9, 3);
    boot_to_home();
    given_services_list({{"Cure Patients I", true}, {"Cure Patients II", true}, {"Cure Patients III", false},
                         {"Cure Patients I", true}, {"Serve Attandant I", true}, {"Unlock Levels I", false}});
    open_screen();
    EXPECT_EQ(stage(2), 2);
    EXPECT_EQ(stage(9), 3) << "one unlocked tier does not undo three claimed";
    EXPECT_EQ(stage(4), 0);
    EXPECT_EQ(lit_stars(2), (std::vector<std::string>{"star_yellow", "star_yellow", "star_grey"}));
    // Only the stage comes back. The counter is still 0, now measured against the third target.
    EXPECT_EQ(text(row(2, "stage")), "0/10000");

    close_screen();
    given_services_list({{"Cure Patients I", true}, {"Cure Patients II", true}});  // the list grows with each load
    open_screen();
    EXPECT_EQ(stage(2), 2);
}

TEST(AchievementTableTest, AGameServicesNameBelongsToTheFirstPartItContains) {
    // "Unlock Levels to Earn Coins" contains two known parts and goes to row 4, so the order in
    // which the parts are tried is not the row order. "Serve Attandant" must keep this spelling:
    // with the usual one the name belongs to no row.
    const std::vector<std::pair<std::string, std::optional<std::size_t>>> cases = {
        {"Earn Coins II", 0},       {"Serve Medicine III", 1}, {"Cure Patients I", 2},  {"Lost Patients I", 3},
        {"Unlock Levels II", 4},    {"Dermatology Test I", 5}, {"ECG Test III", 6},     {"Cardiology Test I", 7},
        {"BP Check II", 8},         {"Serve Attandant I", 9},  {"Serve Attendant I", std::nullopt},
        {"Unlock Levels to Earn Coins", 4}, {"", std::nullopt}};
    for (const auto& [name, expected] : cases) EXPECT_EQ(AchievementTable::row_of_services_name(name), expected) << name;
}

TEST_F(AchievementsTest, StartUpReportsEveryClaimedTierInRowOrder) {
    given_stage(0, 1);
    given_stage(2, 3);
    given_stage(6, 2);
    boot_to_home();
    std::vector<std::string> unlocks;
    // Starting up may record other calls as well; only the unlocks are compared, in the order they
    // were made.
    for (const auto& c : services.calls)
        if (c.rfind("unlock ", 0) == 0) unlocks.push_back(c);
    EXPECT_EQ(unlocks, (std::vector<std::string>{
                                  "unlock " + id_of("Earn Coins I"), "unlock " + id_of("Cure Patients I"),
                                  "unlock " + id_of("Cure Patients II"), "unlock " + id_of("Cure Patients III"),
                                  "unlock " + id_of("ECG Test I"), "unlock " + id_of("ECG Test II")}));
    EXPECT_EQ(plugin_calls("CallUnlockAchievements"), 1) << "only before the first Earn Coin tier";

    services.calls.clear();
    handler()->Google_Achivement_Unlock("Earn Coins");  // a game-services name, not a row name
    handler()->Google_Achivement_Unlock("Cardiology Test");
    EXPECT_TRUE(services.calls.empty());
}

// The stage decides which target appears in the description, so row 0 at stage 2 speaks of 100000
// coins.
struct LanguageCase {
    const char* language;
    int row;
    int stage;
    const char* title;
    const char* desc;
    const char* screen_title;
    const char* claim;
};

void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.language << " row " << c.row << " stage " << c.stage; }

class AchievementLanguageTest : public AchievementsTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(AchievementLanguageTest, TheScreenSpeaksTheStoredLanguage) {
    const LanguageCase& c = GetParam();
    // Stored before booting, so the game starts in this language.
    world->prefs().set_string("language_select", c.language);
    given_stage(static_cast<std::size_t>(c.row), c.stage);
    boot_to_home();
    open_screen();
    EXPECT_EQ(text(row(c.row, "title")), c.title);
    EXPECT_EQ(text(row(c.row, "desc")), c.desc);
    EXPECT_EQ(text(PROMPT + std::string("/Panel/title")), c.screen_title);
    // The counter is 0 and the button hidden, yet its caption must already be translated.
    EXPECT_EQ(text(row(c.row, "claim_btn/Label")), c.claim);
}

// The language names are stored values and must match exactly, "france" and "japenese" included; a
// name that is not known falls back to the row's own texts. The "klingon" rows repeat the English
// ones to show the difference: "Unlock 25 levels." against "unlock 25 levels.", and "BP Check"
// against "BP Test".
INSTANTIATE_TEST_SUITE_P(
    Languages, AchievementLanguageTest,
    ::testing::Values(
        LanguageCase{"english", 4, 1, "Unlock Levels", "unlock 25 levels.", "Achivements", "Claim"},
        LanguageCase{"english", 8, 0, "BP Test", "Complete 5 BP LAB test.", "Achivements", "Claim"},
        // Outside the nine: the row's own texts and the scene's captions.
        LanguageCase{"klingon", 4, 1, "Unlock Levels", "Unlock 25 levels.", "Achivements", "Claim"},
        LanguageCase{"klingon", 8, 0, "BP Check", "Complete 5 BP test.", "Achivements", "Claim"},
        LanguageCase{"german", 6, 0, "EKG-Test", "Komplett 10 EKG-LAB-Test.", "Erfolge", "Anspruch"},
        LanguageCase{"france", 0, 2, "Gagner des pièces", "Gagner 100000 pièces.", "Réalisations", "Prétendre"},
        LanguageCase{"spanish", 3, 0, "Pacientes perdidos", "Pacientes 500 perdidos.", "Logros", "Reclamación"},
        LanguageCase{"japenese", 9, 1, "サービスアテンダント", "サービスアテンダント250 回.", "実績", "請求"},
        LanguageCase{"korean", 9, 0, "서비스 교환 원", "에 대한 서비스 교환 원 50 회.", "업적", "청구"}));

TEST_F(AchievementsTest, AClaimRewritesTheRowInTheStoredLanguageAtItsNextTarget) {
    world->prefs().set_string("language_select", "german");
    // Ten is the first target of this row, so a claim is possible; the description then moves from
    // 10 to the next target, 80.
    given_counter(6, 10);
    boot_to_home();
    open_screen();
    claim(6);
    EXPECT_EQ(text(row(6, "desc")), "Komplett 80 EKG-LAB-Test.");
    EXPECT_EQ(text(row(6, "reward/Reward_text")), "Belohnung :");
}

TEST_F(AchievementsTest, TheGameServicesButtonShowsTheirScreenOnlyToASignedInPlayer) {
    boot_to_home();
    open_screen();
    services.calls.clear();
    services.signed_in = false;
    screen()->Acive_Btn();
    // The click is noted even when the achievements are not shown.
    EXPECT_TRUE(SoundHandler::isButtonClick);
    EXPECT_EQ(services.calls, (std::vector<std::string>{"sign_in"})) << "a signed-out player is asked to sign in instead";
    services.calls.clear();
    services.signed_in = true;
    screen()->Acive_Btn();
    EXPECT_EQ(services.calls, (std::vector<std::string>{"show_achievements"}));
}

TEST_F(AchievementsTest, AClaimOnARowOfNoAchievementChangesNothingButStillRefreshes) {
    given_counter(0, 1000);
    set("Total_gem", 10);
    boot_to_home();
    open_screen();
    // The claim goes by the name held in the screen's entry. Row 0 has reached its target and its
    // button is there, but with this name no achievement is found, so stage, gems and game
    // services stay untouched.
    screen()->achivement[0].Achiv_Name = "Nothing";
    services.calls.clear();
    claim(0);
    EXPECT_EQ(stage(0), 0);
    EXPECT_EQ(gems(), 10);
    EXPECT_TRUE(services.calls.empty());
    EXPECT_TRUE(shown(PROMPT + std::string("/gem_fly"))) << "the gem flies all the same";
}

}  // namespace game::testing

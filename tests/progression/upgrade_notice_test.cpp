// The upgrade screens' one-time notices on the real scenes: when they come, what they show, the
// flags they spend (shared by both hospitals), their texts, the second hospital's way from the
// notice into the room prompt, and the first hospital's level-6 pointer that follows a notice.
#include "upgrade_scene_fixture.h"

#include <ostream>
#include <string>
#include <vector>

#include "progression/hospital2_store_notifychk.h"
#include "progression/store_notify_check.h"

namespace game::testing {

namespace {

constexpr const char* NOTICE = "UI Root/notify_prompt";
constexpr const char* NOTICE_BUTTON = "UI Root/notify_prompt/Panel/close_ac_panel";
constexpr const char* ROOM_PROMPT = "UI Root/room_prompt";

// Follows a notice from the closed briefing to its button. Preferences survive a second call to
// open within a test, which lets tests check that a spent notice stays away.
class UpgradeNoticeTest : public UpgradeSceneFixture {
protected:
    // The button only starts the closing; what follows it, the room prompt or the pointer, is
    // there once NOTICE_CLOSE has passed, so the helper runs slightly beyond that time.
    void press_notice_button() {
        tap(NOTICE_BUTTON);
        run(UpgradeScreen::NOTICE_CLOSE + 0.05);
    }
    // The fallback of -1 separates a flag that was never created from one that is present but
    // unspent (0). A spent flag reads 1.
    int flag(int level) { return prefs().get_int(StoreNotifyCheck::flag_key(level), -1); }
    // Rooms on offer ask to be bought before the briefing shows; these players have them all.
    void buy_all_rooms() {
        // The keys of both hospitals are written together, so one call serves whichever scene a
        // case opens.
        for (const char* room : {"Hospital2room12", "Hospital2room16", "Hospital2room17", "Hospitalroom14", "Hospitalroom16",
                                 "Hospitalroom18", "Hospitalroom19"}) {
            prefs().set_int(std::string(room) + "_buy", 1);
        }
    }
};

}  // namespace

TEST_F(UpgradeNoticeTest, LevelThreeAsksForRoomOnesMedicineAndItsButtonOpensTheRoomPrompt) {
    given_coins(5000);
    open(STORE2, 3);
    // All eight flags exist at 0 before the briefing closes, so opening the screen creates them
    // without spending any.
    for (int level : {3, 6, 9, 18, 25, 32, 35, 40}) EXPECT_EQ(flag(level), 0) << "created as the scene starts: " << level;
    EXPECT_FALSE(shown(NOTICE));

    close_briefing();
    ASSERT_TRUE(shown(NOTICE));
    // The flag is spent when the notice appears, not when its button is pressed; leaving the
    // screen at this point would not bring the notice back.
    EXPECT_EQ(flag(3), 1);
    EXPECT_EQ(picture("UI Root/notify_prompt/Panel/img"), library("slot15_level2")) << "room 1's medicine, one step up";
    for (int slot : {1, 5, 6, 12}) EXPECT_FALSE(tappable(counter(slot))) << slot;

    press_notice_button();
    EXPECT_FALSE(shown(NOTICE));
    ASSERT_TRUE(shown(ROOM_PROMPT));
    // The notice opens the prompt on the player's behalf, so it must also record counter6 as
    // pressed, just as a tap on that item would.
    EXPECT_EQ(screen()->counter_name_pressed, "counter6");
    EXPECT_TRUE(screen()->is_medi_notify);
    EXPECT_TRUE(shown("UI Root/room_prompt/Panel/Medicine/arrow")) << "opened in notice mode";
    EXPECT_FALSE(tappable(counter(12))) << "the room prompt holds the items";

    open(STORE2, 3);  // the same level again
    close_briefing();
    EXPECT_FALSE(shown(NOTICE));
}

// One row of the table: the state before the scene opens, whether a notice is expected, and what
// the level's flag must read afterwards.
struct NoticeCase {
    const char* scene;
    int level;
    std::vector<std::pair<const char*, int>> prefs;  // set before the scene opens
    bool notice;
    int flag_after;  // -1: no flag for this level
};

// Lets GoogleTest name a failing case readably instead of dumping the struct's bytes. It is found
// by argument-dependent lookup, so it must stay in the same namespace as NoticeCase.
void PrintTo(const NoticeCase& c, std::ostream* os) { *os << c.scene << " level " << c.level << (c.notice ? " notice" : " none"); }

class NoticeWhenTest : public UpgradeNoticeTest, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(NoticeWhenTest, ANoticeComesOnceAtItsLevelWhileItsConditionHolds) {
    const NoticeCase& c = GetParam();
    given_coins(5000);
    buy_all_rooms();
    // The case's own preferences are written before the scene opens, because a flag already at 1
    // or a medicine level must be in place when the notice is decided.
    for (const auto& [key, value] : c.prefs) prefs().set_int(key, value);
    open(c.scene, c.level);
    close_briefing();
    EXPECT_EQ(shown(NOTICE), c.notice);
    EXPECT_EQ(flag(c.level), c.flag_after);
    if (!c.notice) {
        EXPECT_TRUE(tappable(counter(12)));
    }
}

// Each medicine notice aims at a level: 2 at visit 3, and 3 at visits 6 and 40. It shows only
// while the stored level is below that aim, so medicine at 2 silences visit 3 but not visit 6. A
// level with a notice ends with its flag at 1 whether or not the notice showed.
INSTANTIATE_TEST_SUITE_P(
    Levels, NoticeWhenTest,
    ::testing::Values(
        // The medicine is already where the notice would take it: spent all the same.
        NoticeCase{STORE2, 3, {{"Hospital2room1_medicine_upgrade", 2}}, false, 1},
        NoticeCase{STORE2, 6, {{"Hospital2room1_medicine_upgrade", 2}}, true, 1},
        NoticeCase{STORE2, 6, {{"Hospital2room1_medicine_upgrade", 3}}, false, 1},
        NoticeCase{STORE2, 9, {}, true, 1},
        NoticeCase{STORE2, 40, {{"Hospital2room4_medicine_upgrade", 2}}, true, 1},
        NoticeCase{STORE2, 40, {{"Hospital2room4_medicine_upgrade", 3}}, false, 1},
        // No notice at other levels, and no flag for them.
        NoticeCase{STORE2, 4, {}, false, -1}, NoticeCase{STORE1, 4, {}, false, -1},
        NoticeCase{STORE2, 18, {{"Hospitalnotification_18", 1}}, false, 1},
        // The first hospital asks nothing of the item levels.
        NoticeCase{STORE1, 9, {{"Hospital2room2_medicine_upgrade", 3}}, true, 1},
        NoticeCase{STORE1, 9, {{"Hospitalnotification_9", 1}}, false, 1}));

TEST_F(UpgradeNoticeTest, ANoticeSeenInOneHospitalIsGoneInTheOther) {
    given_coins(5000);
    buy_all_rooms();
    open(STORE2, 18);
    close_briefing();
    ASSERT_TRUE(shown(NOTICE));
    EXPECT_EQ(picture("UI Root/notify_prompt/Panel/img"), library("slot16_level3"));
    // The flag's key carries no hospital number, so the first hospital reads the flag that the
    // second has just spent.
    open(STORE1, 18);
    close_briefing();
    EXPECT_FALSE(shown(NOTICE));
    EXPECT_TRUE(tappable(counter(12)));
}

// Two guides meet at this level and must take turns: the pointer stays hidden while the notice is
// up and starts after it has closed. From then on slot 3 takes taps and slot 12 does not.
TEST_F(UpgradeNoticeTest, TheFirstHospitalsLevelSixNoticeLeadsIntoTheUpgradePointer) {
    given_coins(5000);
    buy_all_rooms();
    prefs().set_int("isHospitalUpgradeTutorial", 1);
    prefs().set_int("is_tuto_Level_6", 1);
    open(STORE1, 6);
    close_briefing();
    ASSERT_TRUE(shown(NOTICE));
    EXPECT_EQ(picture("UI Root/notify_prompt/Panel/img"), library("slot3_level2")) << "the item the pointer shows next";
    EXPECT_EQ(text("UI Root/notify_prompt/Panel/close_ac_panel/Upgrade_text"), "OK") << "its button only closes";
    EXPECT_FALSE(shown("tutorial/tut_upgrade_tablet"));

    press_notice_button();
    EXPECT_FALSE(shown(NOTICE));
    EXPECT_TRUE(shown("tutorial/tut_upgrade_tablet"));
    EXPECT_TRUE(tappable(counter(3)));
    EXPECT_FALSE(tappable(counter(12)));
}

struct NoticeTextCase {
    const char* scene;
    const char* language;
    const char* title;
    const char* text;
    const char* caption;
};

void PrintTo(const NoticeTextCase& c, std::ostream* os) { *os << c.scene << " " << c.language; }

class NoticeTextTest : public UpgradeNoticeTest, public ::testing::WithParamInterface<NoticeTextCase> {};

// Level 2 has no notice, yet the texts are already set: they are filled in when the screen opens,
// so the hidden panel can be read without closing the briefing.
TEST_P(NoticeTextTest, TheNoticeSpeaksTheStoredLanguage) {
    const NoticeTextCase& c = GetParam();
    given_coins(5000);
    prefs().set_string("language_select", c.language);
    open(c.scene, 2);
    EXPECT_EQ(text("UI Root/notify_prompt/Panel/upgrade"), c.title);
    EXPECT_EQ(text("UI Root/notify_prompt/Panel/text"), c.text);
    EXPECT_EQ(text("UI Root/notify_prompt/Panel/close_ac_panel/Upgrade_text"), c.caption);
}

// Language names are matched exactly as spelled here, so "japenese" must keep its spelling or it
// would fall back to the scene's texts. The first hospital's button reads "OK" even beside a
// translated title, because there it leads to no prompt.
INSTANTIATE_TEST_SUITE_P(
    Languages, NoticeTextTest,
    ::testing::Values(
        NoticeTextCase{STORE2, "german", "Aktualisierung", "Sie müssen diesen Zähler aktualisieren", "Aktualisierung"},
        NoticeTextCase{STORE2, "korean", "업그레이드", "이 카운터를 업그레이드해야합니다.", "업그레이드"},
        NoticeTextCase{STORE1, "japenese", "アップグレード", "このカウンターをアップグレードする必要があります", "OK"},
        // A value outside the nine keeps the scene's own texts.
        NoticeTextCase{STORE2, "klingon", "Upgrade", "you need to upgrade this counter", "Upgrade"}));

TEST_F(UpgradeNoticeTest, AnUpgradeButtonThatOpensNoPromptLeavesNoticeModeBehind) {
    given_coins(5000);
    open(STORE2, 2);  // room 3 ("counter8") is not bought: its item is hidden
    close_briefing();
    auto* notices = find("UI Root")->get_component<Hospital2_store_notifyChk>();
    ASSERT_NE(notices, nullptr);
    // Level 2 brings no notice of its own, so the target is set by hand and the closing is called
    // directly, as if the button had been pressed for slot 8.
    notices->counter_no = 8;
    screen()->close_notifyPanel();
    run(UpgradeScreen::NOTICE_CLOSE + 0.05);
    EXPECT_FALSE(shown(ROOM_PROMPT));
    // Notice mode must be dropped even though no prompt opened to use it. If it stayed set, the
    // plain tap on slot 6 below would show the arrow meant for notices.
    EXPECT_FALSE(screen()->is_medi_notify);

    tap(counter(6));
    ASSERT_TRUE(shown(ROOM_PROMPT));
    EXPECT_FALSE(shown("UI Root/room_prompt/Panel/Medicine/arrow")) << "a plain tap opens the plain prompt";
}

}  // namespace game::testing

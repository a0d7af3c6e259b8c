// The home screen's daily bonus as a player meets it over several days: which day a visit
// offers (by local calendar days since the last offer), what the panel shows, claiming and
// counting the wallet up, closing without claiming, once per run only, and the rewarded-video
// offer that follows the panel.
#include <chrono>
#include <string>
#include <vector>

#include "engine/animation.h"
#include "engine/encodings.h"
#include "home_fixture.h"
#include "shell/daily_bonus_table.h"

namespace game::testing {

// Records the calls the daily bonus makes by name on "UI Root".
class BonusCallProbe : public engine::Component {
    WS_COMPONENT(BonusCallProbe)
public:
    // The text name given here is what a call by name finds, so it has to match the name the daily
    // bonus calls, letter for letter. With a different spelling the counter stays at 0 and the
    // video offer test fails.
    static void declare(engine::TypeBuilder<BonusCallProbe>& t) {
        t.method("onVideoAddCalling", &BonusCallProbe::onVideoAddCalling);
    }
    void onVideoAddCalling() { ++video_calls; }
    // Static, so a test can read it without holding the component. It therefore also outlives a
    // world, which is why SetUp puts it back to 0 before each test.
    static inline int video_calls = 0;
};
WS_REGISTER_COMPONENT(BonusCallProbe)

namespace {

using namespace std::chrono;

constexpr const char* PANEL = "UI Root/daily_bonus_panel";
constexpr const char* OFFER = "UI Root/watch_video_prompt";
constexpr const char* COINS = "UI Root/money_bg/coin_label";
constexpr const char* GEMS = "UI Root/diamond_bg/gem_label";
// Local time is three hours ahead of UTC, so the local and the UTC calendar dates differ late in
// the evening.
constexpr seconds ZONE = hours(3);
// 2026-03-10 10:00 UTC, 13:00 local.
const system_clock::time_point T0 = sys_days{year{2026} / March / 10} + hours(10);

class DailyBonusTest : public HomeFixture {
protected:
    // The base SetUp goes first because the clock and the store belong to the world. The finished
    // tutorial matters: a run that begins in the home tutorial makes no bonus check at all, so the
    // panel tests would find nothing to open.
    void SetUp() override {
        HomeFixture::SetUp();
        BonusCallProbe::video_calls = 0;
        at(T0);
        given_tutorial_done();
    }

    // Sets the instant in UTC and the zone together. The clock belongs to the world, so a test
    // that calls fresh_world() has to call this again before it boots.
    void at(system_clock::time_point t) {
        world->clock().set(t);
        world->clock().set_zone_offset(ZONE);
    }
    // The program started again at `t`, with the store as it was.
    void restart_at(system_clock::time_point t) {
        // The snapshot has to be taken before fresh_world(), which replaces the world that owns
        // the store. Going through a new world instead of reloading the scene is what allows
        // another bonus check, since one run checks at most once.
        auto kept = world->prefs().snapshot();
        fresh_world();
        world->prefs().restore(std::move(kept));
        at(t);
    }
    // The last offer was made at `t`, of `day`.
    void given_last_offer(system_clock::time_point t, int day) {
        // Writes both halves of the streak, the date and the day number. Call it before
        // boot_to_home(), because the check runs as the home scene starts.
        world->prefs().set_string(home_script::BONUS_DATE_KEY,
                                  engine::DateValue::from_time_point(t, engine::DateKind::Local).to_text());
        world->prefs().set_int(home_script::BONUS_DAY_KEY, day);
    }
    std::string stored_date() const { return world->prefs().get_string(home_script::BONUS_DATE_KEY); }
    static std::string date_text(system_clock::time_point t) {
        return engine::DateValue::from_time_point(t, engine::DateKind::Local).to_text();
    }
    std::string text(const std::string& child) const { return label_text(std::string(PANEL) + "/" + child); }
    std::string picture(const std::string& child) const {
        return find(std::string(PANEL) + "/" + child)->get_component<engine::Sprite>()->picture();
    }
    engine::Animation* clip(const char* path) const { return find(path)->get_component<engine::Animation>(); }
    int wallet(const char* key) const { return world->prefs().get_int(key); }
};

// Each row stores a last offer, boots at T0 and looks at both the panel and the store. For the
// first row the last offer was on 9 March at 13:00 local with day 1, so one calendar day has
// passed and day 2 with 100 is offered.
TEST_F(DailyBonusTest, TheDayOfferedFollowsTheCalendarDaysSinceTheLastOffer) {
    struct Case {
        const char* name;
        // Subtracted from T0 to get the last offer, so a negative value puts that offer in the
        // future, as if the player had set the clock back.
        system_clock::duration since_last;
        int stored_day;
        int offered;  // 0: no panel
        const char* amount;
    };
    // One calendar day later gives the stored day plus one, up to 15. A longer gap, a stored 15 or
    // a stored day out of range gives day 1. The same day or an earlier one gives no offer.
    const std::vector<Case> cases = {
        {"next day continues the streak", hours(24), 1, 2, "100"},
        {"next day after day 14", hours(24), 14, 15, "20"},
        {"next day after day 15 starts again", hours(24), 15, 1, "50"},
        {"a missed day restarts it", hours(48), 4, 1, "50"},
        {"three days later restarts it", hours(72), 9, 1, "50"},
        {"a stored day out of range restarts it", hours(24), 40, 1, "50"},
        {"same day", hours(2), 5, 0, ""},
        {"clock set back a day", -hours(24), 5, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each row, because the panel opens at most once in a run and the rows
        // must not see each other's stored date and day.
        fresh_world();
        at(T0);
        given_tutorial_done();
        const auto last = T0 - c.since_last;
        given_last_offer(last, c.stored_day);
        boot_to_home();
        EXPECT_EQ(shown(PANEL), c.offered != 0);
        if (c.offered == 0) {
            EXPECT_EQ(stored_date(), date_text(last));  // nothing used up
            // Without an offer the stored day must stay too, or a second visit on the same day
            // would move the streak on.
            EXPECT_EQ(world->prefs().get_int(home_script::BONUS_DAY_KEY), c.stored_day);
            continue;
        }
        // The day number moves on when the panel opens, not when the player claims.
        // ClosingWithoutClaimingStillUsesUpTheDay depends on the same rule.
        EXPECT_EQ(world->prefs().get_int(home_script::BONUS_DAY_KEY), c.offered);
        EXPECT_EQ(text("Panel/day_no"), "Day " + std::to_string(c.offered));
        EXPECT_EQ(text("Panel/day_amount"), c.amount);
        EXPECT_EQ(stored_date(), date_text(T0));  // the offer uses the day up
        EXPECT_TRUE(SoundHandler::isopen_prompt);
    }
}

TEST_F(DailyBonusTest, DaysAreLocalCalendarDaysNotSpansOfTwentyFourHours) {
    struct Case {
        const char* name;
        system_clock::time_point last, now;
        bool offered;
    };
    // In local time the first row runs from 23:30 on 10 March to 00:15 on 11 March, so the date
    // changes. The second runs from 00:05 to 22:55 on 10 March, and the third from 01:00 to 03:30
    // on 11 March, so neither changes the local date. A check by elapsed hours would fail the
    // first row, and one by UTC dates would fail the third.
    const sys_days day{year{2026} / March / 10};
    // Local midnight of 11 March is 21:00 UTC on 10 March.
    const std::vector<Case> cases = {
        {"45 minutes across local midnight", day + hours(20) + minutes(30), day + hours(21) + minutes(15), true},
        {"23 hours inside one local day", day - hours(3) + minutes(5), day + hours(19) + minutes(55), false},
        {"across UTC midnight only", day + hours(22), day + hours(24) + minutes(30), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh_world();
        at(c.now);
        given_tutorial_done();
        given_last_offer(c.last, 3);
        boot_to_home();
        EXPECT_EQ(shown(PANEL), c.offered);
    }
}

// With nothing stored there is no earlier offer to count from, so the first check writes day 1 and
// today's date without opening the panel. That makes day 2 the first day a new player is shown.
TEST_F(DailyBonusTest, TheFirstCheckStoresDayOneAndTheNextCalendarDayOffersDayTwo) {
    boot_to_home();
    EXPECT_FALSE(shown(PANEL));
    EXPECT_EQ(world->prefs().get_int(home_script::BONUS_DAY_KEY), 1);
    EXPECT_EQ(stored_date(), date_text(T0));

    restart_at(T0 + hours(24));
    boot_to_home();
    ASSERT_TRUE(shown(PANEL));
    EXPECT_EQ(text("Panel/day_no"), "Day 2");
    EXPECT_EQ(text("Panel/day_amount"), "100");
    // The offered amount waits in this field until the claim, which leaves it at 0, as the day
    // seven test shows.
    EXPECT_EQ(home()->bonus_claim_amount, 100);
    EXPECT_EQ(home()->gem_coin, 2);
}

// The stored day 9 is valid by itself, but without a readable date it can't be continued. The
// check drops it and writes day 1 with today's date, which also repairs the store for the next
// visit.
TEST_F(DailyBonusTest, AnUnreadableStoredDateRestartsTheStreakLikeAFirstCheck) {
    world->prefs().set_string(home_script::BONUS_DATE_KEY, "yesterday");
    world->prefs().set_int(home_script::BONUS_DAY_KEY, 9);
    boot_to_home();
    EXPECT_FALSE(shown(PANEL));
    EXPECT_EQ(world->prefs().get_int(home_script::BONUS_DAY_KEY), 1);
    EXPECT_EQ(stored_date(), date_text(T0));
}

// The big picture shows the offered day and the slots show the rest, so the offered day is left
// out of the slot row and later days move down by one slot.
TEST_F(DailyBonusTest, DayFiveShowsItsTicksAndTheOtherFourteenDaysInTheSlots) {
    given_last_offer(T0 - hours(24), 4);
    boot_to_home();
    ASSERT_TRUE(shown(PANEL));
    EXPECT_EQ(text("Panel/day_no"), "Day 5");
    EXPECT_EQ(text("Panel/day_amount"), "50");
    EXPECT_EQ(picture("Panel/reward_img"), "coin_icon");
    const std::vector<int> slot_days = {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    for (int slot = 1; slot <= 14; ++slot) {
        SCOPED_TRACE(slot);
        // Slot numbers start at 1 and the vector at 0. Slot 4 reads index 3, which is day 4, while
        // slot 5 reads index 4, which is day 6, because day 5 is the one on offer.
        const int d = slot_days[static_cast<std::size_t>(slot - 1)];
        const bool gem_day = d == 4 || d == 7 || d == 11 || d == 14 || d == 15;
        EXPECT_EQ(text("Panel/day_text" + std::to_string(slot)), "Day " + std::to_string(d));
        EXPECT_EQ(picture("Panel/day_img" + std::to_string(slot)), gem_day ? "gem_icon" : "coin_icon");
        // Ticks mark the days before the offered one. With day 5 on offer those are days 1 to 4,
        // which sit in the slots of the same number.
        EXPECT_EQ(shown(std::string(PANEL) + "/Panel/tick" + std::to_string(slot)), slot <= 4);
    }
}

// Language names are matched as stored, so the odd spelling "japenese" is the one that works. A
// name the game does not know leaves the bare number with no prefix.
TEST_F(DailyBonusTest, TheDayPrefixFollowsTheStoredLanguage) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"english", "Day 7"}, {"german", "Tag 7"}, {"japenese", "日 7"}, {"klingon", "7"}};
    for (const auto& [language, caption] : cases) {
        SCOPED_TRACE(language);
        fresh_world();
        at(T0);
        given_tutorial_done();
        world->prefs().set_string("language_select", language);
        given_last_offer(T0 - hours(24), 6);
        boot_to_home();
        EXPECT_EQ(text("Panel/day_no"), caption);
        EXPECT_EQ(picture("Panel/reward_img"), "gem_icon");  // day 7 gives gems
    }
}

// Stored day 6 makes this day 7. The wallet in the store changes at the press, from 20 to 31,
// while the label takes about a second to catch up, so the test checks the two separately.
TEST_F(DailyBonusTest, ClaimingDaySevenAddsElevenGemsAndTheGemLabelCountsUpOverASecond) {
    world->prefs().set_int("Total_gem", 20);
    world->prefs().set_int("Total_money", 300);
    given_last_offer(T0 - hours(24), 6);
    boot_to_home();
    ASSERT_TRUE(shown(PANEL));
    ASSERT_EQ(label_text(GEMS), "20");
    run(1.0);  // the top bar has come in behind the panel

    ASSERT_TRUE(tap(std::string(PANEL) + "/Panel/claim_btn"));
    EXPECT_EQ(wallet("Total_gem"), 31);
    EXPECT_EQ(wallet("Total_money"), 300);
    // The amount must already be 0 while the panel is still closing, since the button can be
    // pressed again in that half second.
    EXPECT_EQ(home()->bonus_claim_amount, 0);
    EXPECT_TRUE(SoundHandler::isamount_transfer);
    // A second press while the panel closes adds nothing more.
    home()->claim_daily_bonus();
    EXPECT_EQ(wallet("Total_gem"), 31);

    run(0.5);
    // std::stoi throws if the label doesn't start with a number, so this line also needs the count
    // to write plain digits on its way. The two strict bounds below ask for some value between 20
    // and 31, not an exact one.
    const int halfway = std::stoi(label_text(GEMS));
    EXPECT_GT(halfway, 20);
    EXPECT_LT(halfway, 31);
    EXPECT_TRUE(clip("UI Root/diamond_bg/gem")->is_playing("gem"));
    EXPECT_TRUE(shown("UI Root/diamond_bg/gem_particle"));
    // The coins did not change: no shine, no glints.
    EXPECT_FALSE(clip("UI Root/money_bg/gold")->is_playing());
    EXPECT_FALSE(shown("UI Root/money_bg/coin_particle"));
    EXPECT_FALSE(shown(PANEL));  // closed 0.5 s after the press

    // Brings the time since the press to about 1.1 s, just past the end of the one-second count,
    // when the shine and the glints must have stopped.
    run(0.6);
    EXPECT_EQ(label_text(GEMS), "31");
    EXPECT_EQ(label_text(COINS), "300");
    EXPECT_FALSE(clip("UI Root/diamond_bg/gem")->is_playing());
    EXPECT_FALSE(shown("UI Root/diamond_bg/gem_particle"));
}

// The coin counterpart of the gem test: 1000 plus 200 is stored at the press, and the label gets
// there within the 1.2 s run below.
TEST_F(DailyBonusTest, ClaimingCoinsCountsTheCoinLabel) {
    world->prefs().set_int("Total_money", 1000);
    given_last_offer(T0 - hours(24), 2);  // day 3: 200 coins
    boot_to_home();
    run(1.0);
    ASSERT_TRUE(tap(std::string(PANEL) + "/Panel/claim_btn"));
    EXPECT_EQ(wallet("Total_money"), 1200);
    run(0.3);
    EXPECT_TRUE(clip("UI Root/money_bg/gold")->is_playing("gold"));
    run(0.9);
    EXPECT_EQ(label_text(COINS), "1200");
    EXPECT_FALSE(shown("UI Root/money_bg/coin_particle"));
}

TEST_F(DailyBonusTest, AWalletLabelShowingNoWholeNumberEndsOnTheStoredAmount) {
    world->prefs().set_int("Total_money", 640);
    boot_to_home();
    run(1.0);
    // The last character is the letter O, not a zero, so the text can't be read as a starting
    // number for the count.
    find(COINS)->get_component<engine::Label>()->set_text("6,4O");
    // Called directly with no change to the wallet, so the stored 640 is the amount to end on. The
    // glints must stop here as well, or they would stay over the label.
    home()->money_transfer();
    run(1.1);
    EXPECT_EQ(label_text(COINS), "640");
    EXPECT_FALSE(shown("UI Root/money_bg/coin_particle"));
}

TEST_F(DailyBonusTest, ClosingWithoutClaimingStillUsesUpTheDay) {
    world->prefs().set_int("Total_money", 1000);
    given_last_offer(T0 - hours(24), 2);
    boot_to_home();
    ASSERT_TRUE(tap(std::string(PANEL) + "/Panel/close_btn"));
    run(0.6);
    EXPECT_FALSE(shown(PANEL));
    EXPECT_EQ(wallet("Total_money"), 1000);
    EXPECT_EQ(label_text(COINS), "1000");

    // Five hours later it is 18:00 local on the same date. The unclaimed offer has already stored
    // that date, so no second panel comes, and the day stays at 3.
    restart_at(T0 + hours(5));
    boot_to_home();
    EXPECT_FALSE(shown(PANEL));
    EXPECT_EQ(world->prefs().get_int(home_script::BONUS_DAY_KEY), 3);
}

TEST_F(DailyBonusTest, ASecondHomeVisitInTheSameRunNeverShowsThePanelEvenAfterMidnight) {
    given_last_offer(T0 - hours(24), 2);
    boot_to_home();
    ASSERT_TRUE(shown(PANEL));
    home()->daily_reward_close();
    run(0.6);

    // Thirty hours on is 19:00 local on 11 March, a day that would earn an offer in a new run. The
    // scene is loaded again in the same world, so what keeps the panel away is the once-per-run
    // rule and not the date.
    at(T0 + hours(30));
    world->load_scene("home");
    frames(3);
    ASSERT_EQ(world->scene_name(), "home");
    EXPECT_FALSE(shown(PANEL));
    EXPECT_EQ(world->prefs().get_int(home_script::BONUS_DAY_KEY), 3);
}

// The stored offer is one day old, so day 3 would be due if the check ran. The tutorial flag at
// the start of the run rules the check out, and ending the tutorial later in the run doesn't bring
// it back.
TEST_F(DailyBonusTest, ARunThatBeganInTheHomeTutorialNeverChecks) {
    world->prefs().set_int("isHospitalTutorial", 1);
    world->prefs().set_int(home_script::IS_HOME_TUTO_KEY, 1);
    given_last_offer(T0 - hours(24), 2);
    boot_to_home();
    EXPECT_FALSE(shown(PANEL));
    EXPECT_FALSE(tarvex_engine::daily_bonus_due);

    // The tutorial ends with the first level press; back home in the same run, still nothing.
    world->prefs().set_int(home_script::IS_HOME_TUTO_KEY, 0);
    world->load_scene("home");
    frames(3);
    EXPECT_FALSE(shown(PANEL));
    // An unchanged date shows that the check did not run at all. If it had run and merely kept the
    // panel hidden, the date would now be today's and the player would lose the offer in the next
    // run.
    EXPECT_EQ(stored_date(), date_text(T0 - hours(24)));
}

TEST_F(DailyBonusTest, TheVideoOfferHidesAndAsksTheRewardPromptForAVideo) {
    boot_to_home();
    // The probe has to sit on the object that carries the home script, because the calls by name
    // are made on "UI Root".
    home()->object().add_component<BonusCallProbe>();
    // Opened by hand, so the test needs neither a claim nor the timing of the panel that comes
    // before the offer.
    find(OFFER)->set_active(true);
    ASSERT_TRUE(tap(std::string(OFFER) + "/Panel/videoBg/okBtn"));
    EXPECT_FALSE(shown(OFFER));
    EXPECT_EQ(BonusCallProbe::video_calls, 1);
    // The reward prompt on "UI Root" asked the ad manager for the video too; with no device
    // facts here it is offline, so the sorry prompt comes up over the screen until its OK.
    EXPECT_TRUE(shown("Loading_root/SorryPrompt"));
    ASSERT_TRUE(tap("Loading_root/SorryPrompt/Panel/ok_btn"));

    // The second round leaves by the close button. The count must still be 1 afterwards, as
    // closing the offer asks for no video.
    find(OFFER)->set_active(true);
    ASSERT_TRUE(tap(std::string(OFFER) + "/Panel/close_btn"));
    run(0.6);
    EXPECT_FALSE(shown(OFFER));
    EXPECT_EQ(BonusCallProbe::video_calls, 1);
}

}  // namespace
}  // namespace game::testing

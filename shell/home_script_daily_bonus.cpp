// home_script's daily bonus: the once-a-run check, the panel, its claim and close buttons, the
// rewarded-video offer that follows, and the wallet labels counting up to a new amount.
#include <charconv>
#include <optional>

#if __has_include("ads/ad_co_video_ad_calling.h")
#include "ads/ad_co_video_ad_calling.h"
// Defined only when the ad header can be included. Without it the body of watch_video_called
// compiles to nothing, and closing the bonus panel offers no video.
#define WS_HOME_HAS_REWARD_PROMPT 1
#endif
#include "engine/animation.h"
#include "engine/encodings.h"
#include "engine/settings_store.h"
#include "engine/tween.h"
#include "engine/wall_clock.h"
#include "engine/world.h"
#include "hud/ui_objects.h"
#include "shell/daily_bonus_panel.h"
#include "shell/daily_bonus_table.h"
#include "shell/home_script.h"
#include "shell/sound_handler.h"

namespace game {

namespace {

constexpr const char* GEM_CLIP = "gem";
constexpr const char* COIN_CLIP = "gold";
constexpr const char* GEM_PARTICLE = "gem_particle";
constexpr const char* COIN_PARTICLE = "coin_particle";

::engine::DateValue now_value(::engine::World& world) {
    return ::engine::DateValue::from_time_point(world.clock().now_utc(), ::engine::DateKind::Local);
}

// A whole number that is all of the label's text.
std::optional<int> shown_number(const ::engine::CompRef<::engine::Label>& label) {
    const ::engine::Label* l = label.get();
    if (!l || l->text().empty()) return std::nullopt;
    const std::string& text = l->text();
    int n = 0;
    // The end check makes partly numeric text count as no number: "1,200" stops at the comma and
    // "12 " at the space, while "1200" gives 1200. A value too large for int fails through ec.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return n;
}

// A sibling of the label's object: the wallet's effects sit beside its number.
::engine::Object* beside(const ::engine::CompRef<::engine::Label>& label, const char* name) {
    ::engine::Label* l = label.get();
    ::engine::Object* parent = l ? l->object().parent() : nullptr;
    return parent ? parent->find_child(name) : nullptr;
}

// A null object or one without an Animation is passed over, so callers can hand in the result of
// beside() unchecked.
void play_clip(::engine::Object* o, const char* clip, bool on) {
    auto* animation = o ? o->get_component<::engine::Animation>() : nullptr;
    if (!animation) return;
    if (on) animation->play(clip);
    else animation->stop(clip);
}

void set_number(const ::engine::CompRef<::engine::Label>& label, int n) {
    if (::engine::Label* l = label.get()) l->set_text(std::to_string(n));
}

std::string picture_of(const ::engine::CompRef<::engine::Sprite>& sprite) {
    const ::engine::Sprite* s = sprite.get();
    return s ? s->picture() : std::string();
}

}  // namespace

void home_script::daily_bonus_trigger() {
    // The tutorial uses up the run's check as well, so finishing it and coming back home does not
    // bring up the bonus until the flag is set again.
    if (home_tutorial_running()) {
        tarvex_engine::daily_bonus_due = false;
        return;
    }
    if (!tarvex_engine::daily_bonus_due) return;
    tarvex_engine::daily_bonus_due = false;
    InitializeDailyBonus();
}

void home_script::InitializeDailyBonus() {
    ::engine::SettingsStore& prefs = world().prefs();
    const ::engine::DateValue now = now_value(world());
    currentDate = now.to_binary();
    // An unreadable stored date (a damaged store) restarts the streak as a first check does.
    auto stored = ::engine::DateValue::from_text(prefs.get_string(BONUS_DATE_KEY));
    // The first check only starts the streak: it stores now and day 1 and returns without showing
    // the panel. The first offer therefore comes from a later check that finds this date.
    if (!prefs.has_key(BONUS_DATE_KEY) || !stored) {
        prefs.set_string(BONUS_DATE_KEY, now.to_text());
        prefs.set_int(BONUS_DAY_KEY, 1);
        return;
    }
    // CheckBonus measures the days from this field, so it has to be set before the call.
    installationDate = stored->to_binary();
    CheckBonus();
}

void home_script::CheckBonus() {
    ::engine::SettingsStore& prefs = world().prefs();
    const auto days = DailyBonusPanel::calendar_days_since(::engine::DateValue::from_binary(installationDate),
                                                           world().clock());
    // A result of 0 means no offer now. Nothing is written then, so the stored date stays that of
    // the last offer. Any other day must be stored before show_daily_bonus, which reads it back
    // from the store.
    const int day = next_bonus_day(prefs.get_int(BONUS_DAY_KEY), days);
    if (day == 0) return;
    prefs.set_int(BONUS_DAY_KEY, day);
    show_daily_bonus();
}

void home_script::show_daily_bonus() {
    ::engine::SettingsStore& prefs = world().prefs();
    // Offering the day uses it up, whether it is claimed or not.
    const ::engine::DateValue now = now_value(world());
    currentDate = now.to_binary();
    prefs.set_string(BONUS_DATE_KEY, now.to_text());
    int day = prefs.get_int(BONUS_DAY_KEY);
    // A stored day outside the table, such as 0, is offered as day 1. Only the local value
    // changes; the stored day stays as it was.
    if (day < 1 || day > DAILY_BONUS_DAYS) day = 1;
    const DailyReward reward = daily_reward(day);
    // Amount and kind are kept in fields because the claim button is pressed later and reads them
    // from there.
    bonus_claim_amount = reward.amount;
    gem_coin = static_cast<int>(reward.kind);
    ::engine::Object* panel = daily_bonus_panel.get();
    if (!panel) return;
    DailyBonusPanel::fill(*panel, day, HomeLanguageTexts::day_prefix(prefs.get_string(LANGUAGE_SELECT_KEY)),
                          picture_of(coin_img), picture_of(gem_img));
    panel->set_active(true);
    SoundHandler::isopen_prompt = true;
}

void home_script::claim_daily_bonus() {
    ::engine::SettingsStore& prefs = world().prefs();
    const char* key = gem_coin == static_cast<int>(BonusKind::gems) ? TOTAL_GEM_KEY : TOTAL_MONEY_KEY;
    // The store is updated before money_transfer runs, since that takes its targets from the
    // store. With 5000 coins and a reward of 500, the store holds 5500 while the label still shows
    // 5000, and the count runs between the two.
    prefs.set_int(key, prefs.get_int(key) + bonus_claim_amount);
    // The panel stays visible while its exit animation plays, so a second press can still arrive;
    // with the amount at 0 it adds nothing.
    bonus_claim_amount = 0;
    money_transfer();
    start_routine("close_prompt_anim", daily_bonus_panel);
    watch_video_called();
}

// Closing without a claim leaves the wallet alone. The day is already used up, because the offer
// itself stored the date.
void home_script::daily_reward_close() {
    start_routine("close_prompt_anim", daily_bonus_panel);
    watch_video_called();
}

void home_script::watch_video_called() {
#ifdef WS_HOME_HAS_REWARD_PROMPT
    if (AdCoVideoAdCalling::is_reward_btn) UiObjects::show(watch_video_prompt, true);
#endif
}

void home_script::watch_now_btn() {
    UiObjects::show(watch_video_prompt, false);
    // The message goes by name to this object's components, so the handler's name must match this
    // text exactly.
    object().send_message("onVideoAddCalling");
}

void home_script::close_watch_video() { start_routine("close_prompt_anim", watch_video_prompt); }

void home_script::money_transfer() {
    const ::engine::SettingsStore& prefs = world().prefs();
    const int gems = prefs.get_int(TOTAL_GEM_KEY);
    const int coins = prefs.get_int(TOTAL_MONEY_KEY);
    // A label that shows no whole number starts its count at the stored value.
    const int shown_gems = shown_number(gem_label).value_or(gems);
    // When the fallback is used, start and target are equal and the effects below stay off.
    const int shown_coins = shown_number(coin_label).value_or(coins);
    if (shown_gems != gems) {
        play_clip(beside(gem_label, GEM_CLIP), GEM_CLIP, true);
        UiObjects::show(beside(gem_label, GEM_PARTICLE), true);
    }
    if (shown_coins != coins) {
        play_clip(beside(coin_label, COIN_CLIP), COIN_CLIP, true);
        UiObjects::show(beside(coin_label, COIN_PARTICLE), true);
    }
    SoundHandler::isamount_transfer = true;
    // A count that cannot run (no looks in this world) ends at once, so the labels never stay
    // on the old amount.
    auto count = [&](int from, int to, const char* step, const char* done, void (home_script::*finish)()) {
        const auto tween = ::engine::Tween::value(object(), static_cast<float>(from), static_cast<float>(to),
                                                COUNT_UP_SECONDS, 0, step, done);
        // The finish method runs within this call, so it also switches off the clip and particles
        // started just above.
        if (!tween.valid()) (this->*finish)();
    };
    count(shown_gems, gems, "GemsUpdate", "GemUpdateComplete", &home_script::GemUpdateComplete);
    count(shown_coins, coins, "CoinsUpdate", "CoinUpdateComplete", &home_script::CoinUpdateComplete);
}

// The cast drops the fraction, so a step of 5249.8 shows 5249.
void home_script::GemsUpdate(float value) { set_number(gem_label, static_cast<int>(value)); }

void home_script::CoinsUpdate(float value) { set_number(coin_label, static_cast<int>(value)); }

void home_script::GemUpdateComplete() {
    play_clip(beside(gem_label, GEM_CLIP), GEM_CLIP, false);
    UiObjects::show(beside(gem_label, GEM_PARTICLE), false);
    // The final number comes from the store, not from the tween's last float step, so rounding in
    // the count cannot leave a wrong amount on the label.
    set_number(gem_label, world().prefs().get_int(TOTAL_GEM_KEY));
}

void home_script::CoinUpdateComplete() {
    play_clip(beside(coin_label, COIN_CLIP), COIN_CLIP, false);
    UiObjects::show(beside(coin_label, COIN_PARTICLE), false);
    set_number(coin_label, world().prefs().get_int(TOTAL_MONEY_KEY));
}

}  // namespace game

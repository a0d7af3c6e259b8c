/*
 * Turns raised static flags into sound on three sources: looping music, level-end jingles and
 * one-shot effects. Other components only set flags; update() is where they are read, so a request
 * waits until the next update and repeated raises before it merge into one. Each update first
 * gives the music back after a finished jingle, then handles stopping and choosing music, then
 * jingles and buttons, and last a single effect from the priority table. The music volume is
 * shared between the player's setting and the jingle, with m_ducked telling which of them holds
 * it.
 */
#include "shell/sound_handler.h"

#include <cstdint>
#include <cstring>

#include "engine/world.h"

namespace game {

namespace {

// Compared with the loaded scene's name in choose_music(); any other name gets ingame_bg_2.
constexpr const char* HOME_SCENE = "home";
constexpr const char* STORY_SCENE = "story";

// Serves a raised flag: lowers it and tells the caller to act.
bool take(bool& flag) {
    if (!flag) return false;
    flag = false;
    return true;
}

}  // namespace

// Row order is the priority order, because update() walks the table from the top and stops at the
// first raised flag. A new effect needs a slot in effect_flags, a higher EFFECT_COUNT and a row
// here: a table with too few rows would end in null flag pointers, which reset_flags() and
// update() dereference.
const std::array<SoundHandler::Effect, SoundHandler::EFFECT_COUNT>& SoundHandler::effects() {
    using S = SoundHandler;
    static const std::array<Effect, EFFECT_COUNT> table{{
        {&S::isloading_fill_comp, &S::loading_fill_comp},
        {&S::islevel_pmp_star1, &S::level_pmp_star1},
        {&S::islevel_pmp_star2, &S::level_pmp_star2},
        {&S::isPlayClick, &S::PlayClick},
        {&S::is_countdown, &S::countdown},
        {&S::is_room_assign, &S::room_assign},
        {&S::is_Remove_item, &S::Remove_item},
        {&S::islevel_pmp_star3, &S::level_pmp_star3},
        {&S::isclose_prompt, &S::close_prompt},
        {&S::isopen_prompt, &S::open_prompt},
        {&S::isamount_transfer, &S::amount_transfer},
        {&S::isupgrade_item, &S::upgrade_item},
        {&S::ismicrowave_sound, &S::microwave_sound},
        {&S::ishand_full, &S::hand_full_sound},
        // The waiting voices keep their place in the order but stay silent.
        {&S::isfemale_waiting, nullptr},
        {&S::ismale_waiting, nullptr},
        {&S::is_reception, &S::reception},
        {&S::is_order, &S::order},
        {&S::is_treatment_counter, &S::treatment_counter},
        {&S::is_error, &S::error},
        {&S::is_item_pick, &S::item_pick},
        {&S::is_item_serve, &S::item_serve},
        {&S::is_energy_deduct, &S::energy_deduct},
        {&S::is_bp_meter, &S::bp_meter},
        {&S::is_bp_injection, &S::bp_injection},
        {&S::is_bp_injection_use, &S::bp_injection_use},
        {&S::is_bp_inj_pop_out, &S::bp_inj_pop_out},
        {&S::is_minigame_complete, &S::minigame_complete},
        {&S::is_bp_balloon, &S::bp_balloon},
        {&S::is_achive_reward, &S::achive_reward},
        {&S::is_time_over, &S::time_over},
        {&S::is_echo_nerve, &S::echo_nerve},
        {&S::is_echo_nerve_clean, &S::echo_nerve_clean},
        {&S::is_echo_spring, &S::echo_spring},
        {&S::is_ecg_lead_placed, &S::ecg_lead_placed},
        {&S::is_mini_game_tick, &S::mini_game_tick},
        {&S::is_alert, &S::alert},
    }};
    return table;
}

// SoundChange works the other way round from the rest: false is the request. After this call the
// next update() therefore chooses the music, unless start() has set it to true first.
void SoundHandler::reset_flags() {
    stop_sound = SoundChange = SoundChange_levelcomp = SoundChange_fail = false;
    isButtonClick = isButton_popup = false;
    for (const Effect& e : effects()) *e.flag = false;
}

void SoundHandler::declare(engine::TypeBuilder<SoundHandler>& t) {
    t.field("parent_audio", &SoundHandler::parent_audio)
        .field("child_audio", &SoundHandler::child_audio)
        .field("sound_audio", &SoundHandler::sound_audio)
        .field("home_bg", &SoundHandler::home_bg)
        .field("story_sound", &SoundHandler::story_sound)
        .field("ingame_bg_2", &SoundHandler::ingame_bg_2)
        .field("levelComplete", &SoundHandler::levelComplete)
        .field("levelFailed", &SoundHandler::levelFailed)
        .field("ButtonClick", &SoundHandler::ButtonClick)
        .field("Button_popup", &SoundHandler::Button_popup)
        .field("loading_fill_comp", &SoundHandler::loading_fill_comp)
        .field("level_pmp_star1", &SoundHandler::level_pmp_star1)
        .field("level_pmp_star2", &SoundHandler::level_pmp_star2)
        .field("PlayClick", &SoundHandler::PlayClick)
        .field("countdown", &SoundHandler::countdown)
        .field("room_assign", &SoundHandler::room_assign)
        .field("Remove_item", &SoundHandler::Remove_item)
        .field("level_pmp_star3", &SoundHandler::level_pmp_star3)
        .field("close_prompt", &SoundHandler::close_prompt)
        .field("open_prompt", &SoundHandler::open_prompt)
        .field("amount_transfer", &SoundHandler::amount_transfer)
        .field("upgrade_item", &SoundHandler::upgrade_item)
        .field("microwave_sound", &SoundHandler::microwave_sound)
        .field("hand_full_sound", &SoundHandler::hand_full_sound)
        .field("female_waiting", &SoundHandler::female_waiting)
        .field("male_waiting", &SoundHandler::male_waiting)
        .field("reception", &SoundHandler::reception)
        .field("order", &SoundHandler::order)
        .field("treatment_counter", &SoundHandler::treatment_counter)
        .field("error", &SoundHandler::error)
        .field("item_pick", &SoundHandler::item_pick)
        .field("item_serve", &SoundHandler::item_serve)
        .field("energy_deduct", &SoundHandler::energy_deduct)
        .field("bp_meter", &SoundHandler::bp_meter)
        .field("bp_injection", &SoundHandler::bp_injection)
        .field("bp_injection_use", &SoundHandler::bp_injection_use)
        .field("bp_inj_pop_out", &SoundHandler::bp_inj_pop_out)
        .field("minigame_complete", &SoundHandler::minigame_complete)
        .field("bp_balloon", &SoundHandler::bp_balloon)
        .field("achive_reward", &SoundHandler::achive_reward)
        .field("time_over", &SoundHandler::time_over)
        .field("echo_nerve", &SoundHandler::echo_nerve)
        .field("echo_nerve_clean", &SoundHandler::echo_nerve_clean)
        .field("echo_spring", &SoundHandler::echo_spring)
        .field("ecg_lead_placed", &SoundHandler::ecg_lead_placed)
        .field("mini_game_tick", &SoundHandler::mini_game_tick)
        .field("alert", &SoundHandler::alert)
        .field("sound_value", &SoundHandler::sound_value)
        .field("ducked", &SoundHandler::m_ducked);
}

void SoundHandler::start() {
    stop_sound = false;
    SoundChange_levelcomp = false;
    SoundChange_fail = false;
    // True means nothing is asked for, so the music waits until some component sets it to false.
    SoundChange = true;

    auto& prefs = world().prefs();
    // A value written here as a first-run default is not applied: the sources keep the
    // volumes the scene gave them.
    const bool had_sound_value = prefs.has_key(SOUND_VALUE_KEY);
    // Both volume keys are looked up before the defaults are written below; asked afterwards,
    // has_key would say yes on a first run too.
    const bool had_music_value = prefs.has_key(MUSIC_VALUE_KEY);
    if (!prefs.has_key(SOUND_KEY)) prefs.set_int(SOUND_KEY, 1);
    if (!prefs.has_key(MUSIC_KEY)) prefs.set_int(MUSIC_KEY, 1);
    if (!had_sound_value) prefs.set_float(SOUND_VALUE_KEY, DEFAULT_SOUND_VALUE);
    if (!had_music_value) prefs.set_float(MUSIC_VALUE_KEY, DEFAULT_MUSIC_VALUE);
    // The effects volume is copied into the field here and play_effect() uses that copy, while the
    // music volume is read from the settings again after each jingle.
    if (had_sound_value) sound_value = prefs.get_float(SOUND_VALUE_KEY);
    if (had_music_value)
        if (auto* music = parent_audio.get()) music->set_volume(prefs.get_float(MUSIC_VALUE_KEY));
}

bool SoundHandler::sound_on() const { return world().prefs().kept_int(SOUND_KEY) == 1; }

// Tests all effect flags at once so that a quiet frame skips the walk through the table. The array
// is rounded up to whole words: 37 flags give (37 + 7) / 8 * 8 = 40 slots, read as five words of
// eight bytes. Without the rounding the last read would run past the array.
bool SoundHandler::any_effect_raised() {
    // Eight flags a word; the slots past the last flag are never raised.
    uint64_t raised = 0;
#pragma GCC unroll 8
    for (size_t at = 0; at < sizeof effect_flags; at += sizeof raised) {
        uint64_t word;
        // memcpy reads the bools as an integer without breaking the aliasing rules.
        std::memcpy(&word, effect_flags + at, sizeof word);
        raised |= word;
    }
    return raised != 0;
}

void SoundHandler::update() {
    // A jingle started in an earlier frame that has ended gives the music back.
    if (m_ducked) restore_after_jingle();

    // Stopping comes before choosing: when both are asked for in one frame, the old clip is
    // emptied first and choose_music() can still start the new one.
    if (take(stop_sound))
        if (auto* music = parent_audio.get()) music->set_clip("");
    if (!SoundChange) {
        SoundChange = true;
        choose_music();
    }
    // take() stands on the left of && so that the flag is lowered even with the sound off. The
    // other way round, a request made while muted would stay up and sound later, when the player
    // turns the sound on. If both jingles are asked for in one frame, the failed one replaces the
    // completed one on the shared source.
    if (take(SoundChange_levelcomp) && sound_on()) play_jingle(levelComplete);
    if (take(SoundChange_fail) && sound_on()) play_jingle(levelFailed);
    if (take(isButtonClick) && sound_on()) play_effect(ButtonClick);
    if (take(isButton_popup) && sound_on()) play_effect(Button_popup);

    if (!any_effect_raised()) return;
    // With slots 3 and 19 raised, this frame plays PlayClick and the next one plays error, unless
    // a flag above slot 19 is raised in between. A row without a clip, or any row while the sound
    // is off, still uses up the frame's turn.
    for (const Effect& e : effects()) {
        if (!take(*e.flag)) continue;
        if (e.clip && sound_on()) play_effect(this->*e.clip);
        break;  // one effect a frame; the others wait their turn
    }
}

void SoundHandler::play_jingle(const std::string& clip) {
    if (auto* music = parent_audio.get()) music->set_volume(JINGLE_DUCK_VOLUME);
    // Set even when there is no jingle source; restore_after_jingle() then finds nothing playing
    // and gives the volume back in the next update.
    m_ducked = true;
    if (auto* jingle = child_audio.get()) {
        jingle->set_clip(clip);
        jingle->set_volume(1);
        jingle->set_loop(false);
        jingle->play();
    }
}

// Does nothing unless the music is lowered, and waits while the jingle still plays, so it can be
// called at any time. The volume comes from the settings and not from a saved copy, so a change
// the player makes during the jingle takes effect here.
void SoundHandler::restore_after_jingle() {
    if (!m_ducked) return;
    auto* jingle = child_audio.get();
    if (jingle && jingle->is_playing()) return;
    m_ducked = false;
    if (auto* music = parent_audio.get()) music->set_volume(world().prefs().get_float(MUSIC_VALUE_KEY, DEFAULT_MUSIC_VALUE));
}

void SoundHandler::play_effect(const std::string& clip) {
    if (auto* effects_source = sound_audio.get()) effects_source->play_one_shot(clip, sound_value);
}

void SoundHandler::clear_music_and_jingle() {
    if (auto* music = parent_audio.get()) music->set_clip("");
    // The jingle's clip is emptied before the restore, which returns early for as long as the
    // source reports that it is playing. In that case a later update finishes the job.
    if (auto* jingle = child_audio.get()) jingle->set_clip("");
    restore_after_jingle();
}

void SoundHandler::choose_music() {
    auto* music = parent_audio.get();
    // start() has written this key if it was absent, so the lookup needs no default. With music
    // off the clip is emptied, which also lets a later choice see a difference from the wanted
    // clip and start it again.
    if (world().prefs().get_int(MUSIC_KEY) != 1) {
        clear_music_and_jingle();
        return;
    }
    if (!music) return;
    const std::string& scene = world().scene_name();
    const std::string& wanted = scene == HOME_SCENE ? home_bg : scene == STORY_SCENE ? story_sound : ingame_bg_2;
    // Two scenes that share ingame_bg_2 play on without a break. This return also leaves a running
    // jingle alone, as does a change to a scene other than home.
    if (music->clip() == wanted) return;  // already on: never restarted
    // Home also ends a jingle that may still be sounding.
    if (scene == HOME_SCENE) {
        if (auto* jingle = child_audio.get()) jingle->set_clip("");
        restore_after_jingle();
    }
    music->set_clip(wanted);
    music->set_loop(true);
    music->play();
}

WS_REGISTER_COMPONENT(SoundHandler)

}  // namespace game

// SoundHandler: the sound bus on the persistent "Engine". Any component asks for a sound by
// raising one of the static flags below; once a frame the bus plays the raised level-end
// jingles and button sounds and, of the other effect flags, only the first raised one in the
// fixed priority order (a burst of requests is spread over the following frames), clearing
// each flag it serves. Effects sound only while "Sound" is 1; a flag is cleared all the same.
//
// The bus also chooses the background music of the loaded scene whenever someone clears
// `SoundChange`, and never restarts a music that is already on the music source. A level-end
// jingle lowers the music to 0.2 while it plays; once it has ended the music goes back to the
// player's "music_value".
#pragma once

#include <array>
#include <string>

#include "engine/audio_source.h"
#include "engine/component.h"

namespace game {

class SoundHandler : public engine::Component {
    WS_COMPONENT(SoundHandler)
public:
    // Settings keys and their first-run defaults.
    static constexpr const char* SOUND_KEY = "Sound";
    static constexpr const char* MUSIC_KEY = "music";
    static constexpr const char* SOUND_VALUE_KEY = "Sound_value";
    static constexpr const char* MUSIC_VALUE_KEY = "music_value";
    static constexpr float DEFAULT_SOUND_VALUE = 1.0f;
    static constexpr float DEFAULT_MUSIC_VALUE = 0.33f;
    // The music's volume while a level-end jingle plays.
    static constexpr float JINGLE_DUCK_VOLUME = 0.2f;

    // Requests that the bus reads and clears.
    static inline bool stop_sound = false;
    // Cleared by a scene that wants its music chosen again; the bus sets it back.
    static inline bool SoundChange = false;
    static inline bool SoundChange_levelcomp = false;
    static inline bool SoundChange_fail = false;
    static inline bool isButtonClick = false;
    static inline bool isButton_popup = false;

    // The effect flags, in their priority order. They are the slots of one array, so that the
    // bus sees at a glance that a frame raised none of them.
    static constexpr size_t EFFECT_COUNT = 37;
    alignas(8) static inline bool effect_flags[(EFFECT_COUNT + 7) / 8 * 8] = {};
    static inline bool& isloading_fill_comp = effect_flags[0];
    static inline bool& islevel_pmp_star1 = effect_flags[1];
    static inline bool& islevel_pmp_star2 = effect_flags[2];
    static inline bool& isPlayClick = effect_flags[3];
    static inline bool& is_countdown = effect_flags[4];
    static inline bool& is_room_assign = effect_flags[5];
    static inline bool& is_Remove_item = effect_flags[6];
    static inline bool& islevel_pmp_star3 = effect_flags[7];
    static inline bool& isclose_prompt = effect_flags[8];
    static inline bool& isopen_prompt = effect_flags[9];
    static inline bool& isamount_transfer = effect_flags[10];
    static inline bool& isupgrade_item = effect_flags[11];
    static inline bool& ismicrowave_sound = effect_flags[12];
    static inline bool& ishand_full = effect_flags[13];
    static inline bool& isfemale_waiting = effect_flags[14];
    static inline bool& ismale_waiting = effect_flags[15];
    static inline bool& is_reception = effect_flags[16];
    static inline bool& is_order = effect_flags[17];
    static inline bool& is_treatment_counter = effect_flags[18];
    static inline bool& is_error = effect_flags[19];
    static inline bool& is_item_pick = effect_flags[20];
    static inline bool& is_item_serve = effect_flags[21];
    static inline bool& is_energy_deduct = effect_flags[22];
    static inline bool& is_bp_meter = effect_flags[23];
    static inline bool& is_bp_injection = effect_flags[24];
    static inline bool& is_bp_injection_use = effect_flags[25];
    static inline bool& is_bp_inj_pop_out = effect_flags[26];
    static inline bool& is_minigame_complete = effect_flags[27];
    static inline bool& is_bp_balloon = effect_flags[28];
    static inline bool& is_achive_reward = effect_flags[29];
    static inline bool& is_time_over = effect_flags[30];
    static inline bool& is_echo_nerve = effect_flags[31];
    static inline bool& is_echo_nerve_clean = effect_flags[32];
    static inline bool& is_echo_spring = effect_flags[33];
    static inline bool& is_ecg_lead_placed = effect_flags[34];
    static inline bool& is_mini_game_tick = effect_flags[35];
    static inline bool& is_alert = effect_flags[36];

    // One row of the priority order: the flag and the clip it plays (none for the waiting
    // voices, which take their turn silently).
    struct Effect {
        bool* flag;
        std::string SoundHandler::*clip;
    };
    static const std::array<Effect, EFFECT_COUNT>& effects();

    // Every request flag down, as a fresh run has them (tests, between runs).
    static void reset_flags();

    static void declare(engine::TypeBuilder<SoundHandler>& t);

    void start() override;
    void update() override;

    // Configured by the scene: the music, jingle and effects sources.
    engine::CompRef<engine::AudioSource> parent_audio;
    engine::CompRef<engine::AudioSource> child_audio;
    engine::CompRef<engine::AudioSource> sound_audio;

    // Music, jingles and effect clips, by name.
    std::string home_bg;
    std::string story_sound;
    std::string ingame_bg_2;
    std::string levelComplete;
    std::string levelFailed;
    std::string ButtonClick;
    std::string Button_popup;
    std::string loading_fill_comp;
    std::string level_pmp_star1;
    std::string level_pmp_star2;
    std::string PlayClick;
    std::string countdown;
    std::string room_assign;
    std::string Remove_item;
    std::string level_pmp_star3;
    std::string close_prompt;
    std::string open_prompt;
    std::string amount_transfer;
    std::string upgrade_item;
    std::string microwave_sound;
    std::string hand_full_sound;
    std::string female_waiting;
    std::string male_waiting;
    std::string reception;
    std::string order;
    std::string treatment_counter;
    std::string error;
    std::string item_pick;
    std::string item_serve;
    std::string energy_deduct;
    std::string bp_meter;
    std::string bp_injection;
    std::string bp_injection_use;
    std::string bp_inj_pop_out;
    std::string minigame_complete;
    std::string bp_balloon;
    std::string achive_reward;
    std::string time_over;
    std::string echo_nerve;
    std::string echo_nerve_clean;
    std::string echo_spring;
    std::string ecg_lead_placed;
    std::string mini_game_tick;
    std::string alert;

    // The effects volume.
    float sound_value = DEFAULT_SOUND_VALUE;

    // True while the music is lowered for a jingle.
    bool is_music_ducked() const { return m_ducked; }

private:
    static bool any_effect_raised();
    bool sound_on() const;
    void choose_music();
    void play_jingle(const std::string& clip);
    void play_effect(const std::string& clip);
    void restore_after_jingle();
    void clear_music_and_jingle();

    bool m_ducked = false;
};

}  // namespace game

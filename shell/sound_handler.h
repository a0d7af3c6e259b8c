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

    // The effect flags, in their priority order.
    static inline bool isloading_fill_comp = false;
    static inline bool islevel_pmp_star1 = false;
    static inline bool islevel_pmp_star2 = false;
    static inline bool isPlayClick = false;
    static inline bool is_countdown = false;
    static inline bool is_room_assign = false;
    static inline bool is_Remove_item = false;
    static inline bool islevel_pmp_star3 = false;
    static inline bool isclose_prompt = false;
    static inline bool isopen_prompt = false;
    static inline bool isamount_transfer = false;
    static inline bool isupgrade_item = false;
    static inline bool ismicrowave_sound = false;
    static inline bool ishand_full = false;
    static inline bool isfemale_waiting = false;
    static inline bool ismale_waiting = false;
    static inline bool is_reception = false;
    static inline bool is_order = false;
    static inline bool is_treatment_counter = false;
    static inline bool is_error = false;
    static inline bool is_item_pick = false;
    static inline bool is_item_serve = false;
    static inline bool is_energy_deduct = false;
    static inline bool is_bp_meter = false;
    static inline bool is_bp_injection = false;
    static inline bool is_bp_injection_use = false;
    static inline bool is_bp_inj_pop_out = false;
    static inline bool is_minigame_complete = false;
    static inline bool is_bp_balloon = false;
    static inline bool is_achive_reward = false;
    static inline bool is_time_over = false;
    static inline bool is_echo_nerve = false;
    static inline bool is_echo_nerve_clean = false;
    static inline bool is_echo_spring = false;
    static inline bool is_ecg_lead_placed = false;
    static inline bool is_mini_game_tick = false;
    static inline bool is_alert = false;

    // One row of the priority order: the flag and the clip it plays (none for the waiting
    // voices, which take their turn silently).
    struct Effect {
        bool* flag;
        std::string SoundHandler::*clip;
    };
    static constexpr size_t EFFECT_COUNT = 37;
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
    bool sound_on() const;
    void choose_music();
    void play_jingle(const std::string& clip);
    void play_effect(const std::string& clip);
    void restore_after_jingle();
    void clear_music_and_jingle();

    bool m_ducked = false;
};

}  // namespace game

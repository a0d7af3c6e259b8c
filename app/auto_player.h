// AutoPlayer: a bot that plays a level of either hospital by taps alone, as a player would. It
// looks at what the screen shows (patients at the desk, free rooms, request bubbles, the open
// room interior, sofas and the cash desk) and makes at most one tap a frame, through the same
// touch input a player's finger gives: a touch at the centre of the object's collider, which
// lands on whatever is frontmost there. Between two taps it pauses a little, as a hand does;
// with nothing to tap it looks again when something shows or hides, else every few frames.
//
// Two ways to play:
//   - Smart: serves the patients well enough that a level reaches its stars: in the second
//     hospital desk -> room -> treatment spots and medicine, the lab's mini-game -> sofa items
//     -> cash desk; in the first the nurse's errands (HospitalBotPolicy);
//   - RandomTaps: taps any object of the level that takes taps now, at random (a soak of the
//     game's rules against nonsense input).
//
// Use: construct it on the running world, then call step() once before every frame
// (`bot.step(); host.frame(dt);`). It owns nothing of the game; what it keeps between frames is
// weak handles, and plain pointers only while the scene's structure stands (bot::KeptScene).
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "app/bot_support.h"
#include "app/hospital_bot_policy.h"
#include "engine/object_ref.h"
#include "engine/random.h"
#include "engine/types.h"

namespace engine {
class Button;
class Object;
class Sprite;
class World;
}  // namespace engine

namespace game {
class Hospital2_BP_minigame4;
class Hospital2_ECHO_minigame3;
class Hospital2_ECG_minigame;
class Hospital2_customer;
class Hospital2_customer_manager;
class Hospital2_minigame_handler;
class Hospital2_player;
class Hospital2_rooms;
class Hospital2_wayHolder;
class Hospital2_waymover;
}  // namespace game

namespace app {

class GameHost;

// The second hospital's classes for the hall's taps both hospitals share (bot::BotFloor).
struct SecondHospitalFloor {
    using Manager = game::Hospital2_customer_manager;
    using Player = game::Hospital2_player;
    using Holder = game::Hospital2_wayHolder;
    using Walker = game::Hospital2_waymover;
};

class AutoPlayer {
public:
    enum class Policy { Smart, RandomTaps };

    // Game-time pause after each tap, drawn between these.
    static constexpr engine::Seconds MIN_PAUSE = 0.2;
    static constexpr engine::Seconds MAX_PAUSE = 0.4;
    // With nothing to tap and nothing shown or hidden since, the smart bot looks again after
    // this many frames.
    static constexpr int LOOK_EVERY = 4;

    struct Tap {
        engine::Seconds time = 0;  // game time of the decision
        std::string target;        // path of the object aimed at
        std::string why;           // what the bot meant by it
    };

    // The bot's own random source is seeded from the world's, so a run's seed decides both.
    AutoPlayer(engine::World& world, Policy policy);
    AutoPlayer(engine::World& world, Policy policy, uint64_t seed);

    // Decides this frame's tap, if any, and puts its touch into the world's input; the world's
    // next frame delivers it. Does nothing once the level's result shows.
    void step();

    // The level's result image or result panel shows.
    static bool level_over(const engine::World& world);
    bool level_over() const;
    // Stars the level's coins earn now (0 to 3), by the in-level screen's thresholds.
    static int stars(const engine::World& world);

    const std::vector<Tap>& taps() const { return m_taps; }
    // Forgets the taps made so far (a caller that has reported them: a long run keeps none).
    void clear_taps() { m_taps.clear(); }
    Policy policy() const { return m_policy; }
    // How many steps the bot remembers having done (each of an object still in the world).
    size_t marks() const { return m_done.size(); }

    // A touch at the centre of `target`'s enabled collider, for the next frame. False when it
    // has no enabled collider.
    static bool touch(engine::World& world, const engine::Object& target);

    // The objects a player could tap in the level now: active, with an enabled collider, and
    // part of the level itself (of the in-level screen only the cart panel and the mini-games,
    // not its buttons and prompts; nothing of the persistent objects), in scene order.
    static std::vector<engine::Object*> tappable(engine::World& world);

    // Runs the bot and the host's frames of `dt` for `seconds` of game time, or until the
    // level's result shows; returns the game time played.
    static engine::Seconds play(GameHost& host, AutoPlayer& bot, engine::Seconds seconds, engine::Seconds dt);

private:
    using Choice = BotChoice;

    Choice decide();
    Choice decide_random();
    Choice decide_in_interior(engine::Object& interior);
    // One floor tap that is due now (nothing when none is): the room selection, the cash desk,
    // a patient at the desk, a sofa's request, a room whose patient waits for the player.
    Choice floor_action();
    // A room whose interior has a tap waiting for the player; null when none.
    engine::Object* room_needing_player(const engine::Object* except_interior);
    // The next tap inside this interior, if one is due.
    Choice interior_action(engine::Object& interior);
    // The lab door, when the patient on the intensive-care bed waits for its test.
    Choice lab_door_action(engine::Object& interior, engine::Object& patient);
    // The next move in an open mini-game: pick the piece for the first open place, then put it there.
    Choice mini_game_action(engine::Object& panel);
    // The blood-pressure test's next tap, by its step.
    Choice bp_game_action(engine::Object& panel, const game::Hospital2_BP_minigame4& bp);
    // The ECHO game: the probe, then a nerve still to treat.
    Choice echo_action(game::Hospital2_ECHO_minigame3& echo, const std::vector<engine::Button*>& buttons);
    // The first shown mini-game panel (one with a game on it), kept while the structure stands.
    engine::Object* open_mini_game();
    // The ECG test's next tap: a lead on the tray, then a free spot for it.
    Choice ecg_game_action(const game::Hospital2_ECG_minigame& ecg);
    bool done(const BotMark& mark) const { return m_done.count(mark) > 0; }

    const std::vector<game::Hospital2_rooms*>& shown_rooms() const;
    game::Hospital2_rooms* room_of_interior(const engine::Object& interior) const;

    // A patient's record and the sprite of its request bubble's picture (null while the bubble is
    // down), as the scene's structure stands: found once per structure, read on each ask.
    struct Character {
        const engine::Object* object = nullptr;
        bool on_floor = false;  // its floor bubble, else its room-interior bubble
        uint64_t id = 0;        // the object's number
        uint64_t version = ~uint64_t{0};
        const game::Hospital2_customer* record = nullptr;
        const engine::Sprite* picture = nullptr;
    };
    Character character(const engine::Object& o, bool on_floor);
    uint64_t m_characters_version = ~uint64_t{0};
    std::vector<Character> m_characters;
    // The open room interior's parts, as the structure stands.
    struct Interior {
        const engine::Object* object = nullptr;
        uint64_t version = ~uint64_t{0};
        engine::Object* inside = nullptr;
        engine::Object* exit = nullptr;
        bot::Colliders exit_colliders;
        engine::Object* lab_door = nullptr;  // while its own flag is on
        bot::Colliders door_colliders;
        const game::Hospital2_minigame_handler* lab_handler = nullptr;
    };
    const Interior& interior_parts(engine::Object& interior);
    Interior m_interior;
    // A sofa's occupant by the name the play-state record gives, while the structure stands.
    struct Occupant {
        uint64_t version = ~uint64_t{0};
        std::string name;
        engine::Object* companion = nullptr;
    };
    Occupant m_occupants[2];
    bot::KeptScene::Spot m_mini_games;
    bot::KeptScene::Spot m_first_sofa;
    bot::KeptScene::Spot m_second_sofa;

    engine::World& m_world;
    // What the bot looks up in the scene, kept while its structure stands.
    mutable bot::KeptScene m_scene{m_world};
    bot::HallRooms<game::Hospital2_rooms> m_rooms;
    bot::BotFloor<SecondHospitalFloor> m_floor{m_scene};
    // Whether the level's result shows, kept with the structure version it was read at.
    mutable uint64_t m_over_version = ~uint64_t{0};
    mutable bool m_over = false;
    // The last level was the first hospital's.
    bool m_first_hospital = false;
    uint64_t m_games_version = ~uint64_t{0};
    engine::Object* m_open_game = nullptr;
    // The first hospital's levels are played by their own policy.
    HospitalBotPolicy m_first{m_world, m_scene};
    Policy m_policy;
    engine::Random m_random;
    engine::Seconds m_next_tap_at = 0;
    // While a panel holds the game still (time scale 0) the pauses run in real time.
    engine::Seconds m_next_held_tap_at = 0;
    // The structure version at which the last look found nothing to tap, and the frames since.
    uint64_t m_idle_version = ~uint64_t{0};
    int m_idle_frames = 0;
    // A mark of an object that is gone (a patient who left, a level that ended) is never asked
    // for again: they are forgotten whenever the set has doubled since the last time.
    BotMarks m_done;
    size_t m_marks_kept = 0;
    void forget_marks_of_gone_objects();
    // The last tap's step and aim, checked against where it landed.
    BotMark m_pending_mark;
    uint64_t m_pending_target = 0;
    std::string m_picked;  // the mini-game piece in hand
    std::vector<Tap> m_taps;
};

}  // namespace app

// Hospital2_UIManager: the second hospital's in-level screen on "UI Root" of
// "hospital2_gameplay" (the level's start, clock, ends and result screens: LevelUiManager and
// LevelResults). Its own parts: the flag that tells the rest of the level it is over, the coin
// counter's animation after each payment (four flying coins, then the counter counts up to the
// level's total over a second), and the diagnostic mini-games' bonus, which joins the level's
// total at once.
#pragma once

#include "engine/object_ref.h"
#include "engine/routine.h"
#include "hud/level_ui_manager.h"

namespace game {

class Hospital2_UIManager final : public LevelUiManager<Hospital2UiTraits> {
    WS_COMPONENT(Hospital2_UIManager)
public:
    static constexpr int FLYING_COINS = 4;
    static constexpr engine::Seconds COIN_GAP = 0.1;
    // A flying coin reaches the counter in this time and is removed then.
    static constexpr engine::Seconds COIN_FLIGHT = 0.5;
    static constexpr engine::Seconds COUNT_UP_TIME = 1.0;
    static constexpr engine::Seconds BONUS_EFFECT_TIME = 5.0;
    // The counter label's sibling whose clip plays while the counter counts.
    static constexpr const char* COUNTER_SHINE = "gold";

    // The level is over: cabin exits, medicine shelves, treatment stations and mini-games take
    // no more taps.
    static inline bool is_game_over = false;

    engine::ObjectRef ICUBonus_coin_animation;  // effect template of a mini-game bonus

    static void declare(engine::TypeBuilder<Hospital2_UIManager>& t);
    static void reset_statics();

    // The level's other parts ask LevelOver while this screen is in the scene.
    void awake() override;
    void on_destroy() override;

    // A patient has paid (the amount is not used): the coin animation.
    void counter_amount_anim(int amount);
    engine::Routine counter_amount_anim1();
    // The count-up's steps and end.
    void CoinsUpdate(float value);
    void CoinUpdateComplete();
    // A diagnostic mini-game's bonus: added to the level's total and shown.
    void ICU_Bonus_amount_anim(int amount);

protected:
    void set_game_over(bool over) override { is_game_over = over; }

private:
    void launch_coin();
    void shine_counter(bool on);
};

}  // namespace game

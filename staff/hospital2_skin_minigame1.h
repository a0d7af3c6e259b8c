// Hospital2_Skin_minigame1: the skin (dermatology) test on the panel "mini_games/mini_game11".
// The patient's skin shows four wounds of four shapes; the player picks a bandage from the
// tray and taps the wound of the same shape. Four covered wounds win. It is also the first
// level's tutorial game: its first opening holds time until the tutorial lets it run.
#pragma once

#include <string>
#include <vector>

#include "engine/object_ref.h"
#include "staff/mini_game_frame.h"

namespace game {

class Hospital2_Skin_minigame1 : public MiniGameFrame {
    WS_COMPONENT(Hospital2_Skin_minigame1)
public:
    enum Shape { NONE = 0, SINGLE = 1, CROSS = 2, ROUND = 3, SQUARE = 4 };
    static constexpr const char* TITLE = "Game_name";
    static constexpr const char* TRAY = "Base_2";
    static constexpr const char* SKIN = "skin";
    static constexpr const char* BURST = "Pop_up_Paticle";
    static constexpr const char* PLACE_CLIP = "place";
    static constexpr const char* ACHIEVEMENT_COUNTER = "Hospital2_SKIN_Test";
    static constexpr const char* OPENING_TUTORIAL_STEP = "tut_16_1";
    static constexpr const char* FIRST_WOUND_TUTORIAL_STEP = "tut_19";
    static constexpr float SELECTED_SCALE = 1.3f;

    // Shared by every skin panel and kept between openings.
    static inline int bandage_ID = NONE;
    std::vector<engine::ObjectRef> bandage;
    engine::ObjectRef selected_bandage;
    std::string single_bandage_sprite = "single bandage";
    std::string cross_bandage_sprite = "cross bandage";
    std::string round_bandage_sprite = "round bandage";
    std::string square_bandage_sprite = "square bandage";
    std::vector<std::string> wounded_sprite;
    std::vector<engine::ObjectRef> bandage_name;
    bool is_game_finish = false;
    engine::ObjectRef Target;

    Hospital2_Skin_minigame1() { game_time = 15; }
    static void declare(engine::TypeBuilder<Hospital2_Skin_minigame1>& t);

    void awake() override;
    void on_enable() override;
    void start() override;

    void single_bandage(engine::ObjectRef g) { pick(SINGLE, g); }
    void cross_bandage(engine::ObjectRef g) { pick(CROSS, g); }
    void round_bandage(engine::ObjectRef g) { pick(ROUND, g); }
    void square_bandage(engine::ObjectRef g) { pick(SQUARE, g); }
    void single_bandage_wound(engine::ObjectRef g) { cover(SINGLE, g); }
    void cross_bandage_wound(engine::ObjectRef g) { cover(CROSS, g); }
    void round_bandage_wound(engine::ObjectRef g) { cover(ROUND, g); }
    void square_bandage_wound(engine::ObjectRef g) { cover(SQUARE, g); }

    void Update_selection(engine::ObjectRef selected_band);
    void Object_movement();
    void Object_Change();
    void object_placed();

private:
    void game_reset();
    void pick(int shape, engine::ObjectRef g);
    void cover(int shape, engine::ObjectRef g);
    bool m_recorded = false;
};

}  // namespace game

// Hospital_Achivements: the achievements screen, the component on the home screen's
// achievements prompt. Each time the prompt opens it takes back the tiers that game services
// already knows as unlocked (so progress returns after a reinstall), then shows one row per
// achievement: its title, the tier on show with its target, the progress "count/target" with a
// bar, up to three lit stars, and the Claim button once the target is reached (or the complete
// text once all tiers are claimed). A claim pays the tier's gems, moves the stage on, flies a
// gem to the gem counter and reports the tier to game services.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/object.h"

namespace game {

class Hospital_Achive_handler;
class home_script;
class tarvex_engine;
struct AchievementRow;

// One row of the screen, in the order of the achievements table.
struct Achivement {
    std::string Achiv_Name;  // selects the achievement the row shows
    engine::ObjectRef Title_text, Desc_text, Complete_text, Reward_text, Reward_Amount_text, achive_stage_text;
    engine::ObjectRef Claim_Btn;  // its child "Label" holds the caption
    engine::ObjectRef Bar;        // its child "Bar" is the fill
    int Reward = 0;               // gems of the tier on show
    int target = 0;               // target of the tier on show
    engine::ObjectRef Star_1, Star_2, Star_3;
};

class Hospital_Achivements : public engine::Component {
    WS_COMPONENT(Hospital_Achivements)
public:
    static void declare(engine::TypeBuilder<Hospital_Achivements>& t);

    // The counters as last read.
    int Cure_Patients = 0, Served_Medicins = 0, Total_Earn_Coin = 0, Lost_Patients = 0, Unlock_Levels = 0, SKIN_Test = 0,
        ECG_Test = 0, ECHO_Test = 0, BP_Test = 0, Serve_Attendant = 0;
    // Picture sources of a lit and an unlit star (objects whose sprite holds the picture).
    engine::ObjectRef Star_Fill, Star_Unfill;
    engine::ObjectRef Gem_icon;     // the gem that flies on a claim
    engine::ObjectRef Prompt_Name;  // the screen's title label
    engine::CompRef<Hospital_Achive_handler> ah;
    engine::CompRef<home_script> hs;
    // The start-up component. The class spells the engine namespace ::engine from here on.
    engine::CompRef<tarvex_engine> engine;
    std::vector<Achivement> achivement;

    // The prefix of the name of a Claim button's parent; the row index follows it.
    static constexpr std::size_t ROW_NAME_PREFIX = 7;
    // The gem's flight.
    static constexpr float GEM_GROW_SCALE = 1.5f;
    static constexpr ::engine::Seconds GEM_GROW_TIME = 0.1;
    static constexpr ::engine::Seconds GEM_FLIGHT_DELAY = 0.06;
    static constexpr ::engine::Seconds GEM_FLIGHT_TIME = 0.5;

    void awake() override;
    // The opening steps, each time the prompt opens.
    void on_enable() override;

    void Achivement_Claim_Btn(::engine::ObjectRef g);
    void Acive_Btn();
    void Check_Achivement();
    void Earn_Coin_Achivement(int i);
    void Served_Medicins_Achivement(int i);
    void Cure_Patients_Achivement(int i);
    void Lost_Patients_Achivement(int i);
    void Unlock_Levels_Achivement(int i);
    void SKIN_Test_Achivement(int i);
    void ECG_Test_Achivement(int i);
    void ECHO_Test_Achivement(int i);
    void BP_Test_Achivement(int i);
    void Serve_Attendant_Achivement(int i);
    void Get_Google_Achivements();
    void Gems_Add_Animation(int i);
    void Energy_animUpdateScale(float newValue);
    void GameStart();
    void Set_Language();

private:
    void find_neighbours();
    // The row operation of row i for the achievement at `index` of the table.
    void show_row(int i, std::size_t index);
    // Runs the row operation that the row's name selects; false for a name of none.
    bool refresh_row(int i);
    int& counter_field(std::size_t index);
    void set_stars(Achivement& row, int lit);
    Achivement* row_at(int i);
    ::engine::Object* gem_counter() const;
};

}  // namespace game

namespace engine {

// A row in scene files, clones and `show`: an object of its fields by name.
template <>
struct FieldCodec<game::Achivement> {
    static Json encode(const game::Achivement& v, const RefContext& ctx);
    static void decode(const Json& j, game::Achivement& v, const RefContext& ctx);
};

}  // namespace engine

// Hospital_Achive_handler: the achievements handler on the persistent "Engine". As the run
// starts it creates the ten achievement counters and stages in the settings store and reports
// every claimed tier to game services (so a tier claimed while offline reaches them later);
// it keeps Achivement_Done, the number of tiers ready to claim, which the home screen shows as
// the badge of its achievements button, and reports an achievement's claimed tiers on request.
#pragma once

#include <cstddef>
#include <string>

#include "engine/component.h"

namespace game {

struct AchievementRow;

class Hospital_Achive_handler : public engine::Component {
    WS_COMPONENT(Hospital_Achive_handler)
public:
    static void declare(engine::TypeBuilder<Hospital_Achive_handler>& t);

    // Tiers ready to claim, as last counted.
    int Achivement_Done = 0;

    void start() override;

    // One tier check per achievement: adds one to Achivement_Done when it has a tier ready.
    void Earn_coin();
    void Served_Medicines();
    void Cure_Patients();
    void Lost_Patients();
    void Unlock_Level();
    void SKIN_Test();
    void ECG_Test();
    void ECHO_Test();
    void BP_Test();
    void Serve_Attendant();

    // Counts the badge afresh over all ten achievements.
    void Achivement_Ready_to_claim();
    // Reports the claimed tiers of every achievement.
    void Google_Achivements_Unlock_Check();
    // Reports the claimed tiers of the achievement with this row name; any other name, nothing.
    void Google_Achivement_Unlock(std::string achivement_name);

    // The plug-in's own report that comes before the first Earn Coin tier.
    static constexpr const char* PLUGIN_UNLOCK_METHOD = "CallUnlockAchievements";
    static constexpr const char* PLUGIN_EARN_COIN_TEXT = "achievement Earn Coins I";

private:
    void check(std::size_t row);
    // Unlocks a tier by the identifier the settings file gives its name; silent without one.
    static void unlock_tier(const AchievementRow& row, int tier);
};

}  // namespace game

// UpgradeTexts: the fixed texts of the upgrade screens in the nine languages of
// "language_select": the screen's labels, the kind texts of the item and room prompts and the
// items' already-upgraded flash. A stored value outside the nine has no text, and the caller
// then leaves what the scene carries.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

enum class ScreenText {
    Caption1,            // the four loading captions after Play
    Caption2,
    Caption3,
    Caption4,
    Upgrades,            // a prompt's title
    UpgradeDash,         // "Upgrade-" beside a level number
    ProfitHint,          // the item prompt's text before a kind text replaces it
    FullUpgrade,
    Briefing,
    Target,
    Patients,
    Level,
    Time,
    FinishNow,
    FinishNowQuestion,
    Play,
    BriefingPointer,     // call-out of "tut_briefingStore"
    UpgradeTabletPointer,  // first hospital: call-out of "tut_upgrade_tablet"
    RoomBuyPointer,        // first hospital: call-out of "tut_roombuy_kidney"
    RoomUpgraded,        // the upgraded panel's three texts
    MedicineUpgraded,
    CounterUpgraded,
};

// What an upgrade step gives, as the prompts word it.
enum class KindText {
    Capacity6,  // "Food3"
    Capacity3,  // the other food counters
    Bonus5,     // decorations and the cart ("Other")
    Treatment20,  // rooms
    NewMedicine,  // a room's medicine
};

class UpgradeTexts {
public:
    static std::optional<std::string> screen(ScreenText which, std::string_view language);
    static std::optional<std::string> kind(KindText which, std::string_view language);
    // "Already Upgraded" and its translations.
    static std::optional<std::string> already_upgraded(std::string_view language);
    // Seconds as whole minutes, then ":0" below ten seconds or ":" otherwise, then the seconds:
    // 65 reads "1:05", 600 "10:00", 150 "2:30". A negative count reads as 0.
    static std::string minutes_seconds(int seconds);
};

}  // namespace game

// The first hospital's 80 levels: the fixed level table, the level record a level number gives
// (patients, seconds, maximum coins, coin target, item, kind, order-count and disease counts)
// and the demand pools from which the customer manager draws each patient's kind, order count,
// disease and items.
//
// Pure data and functions: the level manager component loads a level through level_details()
// and keeps the result; the random source is passed in.
#pragma once

#include <array>
#include <deque>
#include <span>
#include <string>
#include <vector>

#include "level/level_rules.h"

namespace game {

// The diseases of the first hospital; the scene gives each a picture named by the room that
// treats it (disease_room()).
enum class HospitalDisease { teeth, lungs, kidney, brain, xray, heart };

// One row of the level table.
struct HospitalLevelRow {
    int total_customer = 0;
    int level_time = 0;  // seconds
    int max_money = 0;
    // Medicines: syrup and tablet are "Food3", glucose "Food1", injection "Food2".
    int syrup_count = 0, glucose_count = 0, injection_count = 0, tablet_count = 0;
    // Patients of kind 1 (walk-in), 2 (sofa patient), 3 (couple), 4 (wheelchair patient).
    int customer_type1_count = 0, customer_type2_count = 0, customer_type3_count = 0, customer_type4_count = 0;
    // Order counts 1, 2 and 3 to deal out.
    int customer_order1_count = 0, customer_order2_count = 0, customer_order3_count = 0;
    // Diseases to deal out.
    int teeth_count = 0, lungs_count = 0, kidney_count = 0, brain_count = 0, xray_count = 0, heart_count = 0;
};

// The level record: the row plus the coin target and the flags of the items every patient of
// the level may be offered.
struct HospitalLevelRecord : HospitalLevelRow {
    int level_target = 0;
    int newspaper_count = 0;  // non-zero: "Food5" is offered
    int soup_count = 0;       // non-zero: "Food4" is offered
    int skelton_count = 0;    // non-zero: the X-ray item "Food10" is offered
};

// The demand pools of a level; the customer manager takes their fronts.
struct HospitalDemandPools {
    std::deque<int> custType;
    std::deque<int> custOrderNO;
    std::deque<std::string> custItemNO;
    // Never consumed: the customer manager picks one at random.
    std::vector<std::string> custItemNO_Unlimited;
    // Never consumed.
    std::vector<std::string> custItemNO_XRay;
    std::deque<HospitalDisease> DiseaseType;
};

struct HospitalLevel {
    HospitalLevelRecord record;
    HospitalDemandPools pools;
};

class HospitalLevelTable {
public:
    static constexpr int LEVEL_COUNT = 80;
    static constexpr int SOUP_FROM_LEVEL = 21;
    static constexpr int XRAY_FROM_LEVEL = 19;

    // Row i is level i + 1.
    static std::span<const HospitalLevelRow> rows();
    static bool has_row(int level_no) { return level_no >= 1 && level_no <= LEVEL_COUNT; }

    // The room whose number names a disease's picture: teeth 11, lungs 12, kidney 14, heart 16,
    // brain 18, X-ray 19. These follow the level table (lungs patients come while only rooms 11
    // and 12 are open, kidney ones from the level that offers room 14, and so on).
    static constexpr int disease_room(HospitalDisease disease) {
        switch (disease) {
            case HospitalDisease::teeth: return 11;
            case HospitalDisease::lungs: return 12;
            case HospitalDisease::kidney: return 14;
            case HospitalDisease::heart: return 16;
            case HospitalDisease::brain: return 18;
            case HospitalDisease::xray: return 19;
        }
        return 0;
    }

    // Loads a level: the record with its target, and the pools, shuffled with `random`. A number
    // outside 1 to 80 gives a level without patients, which still offers "Food10" above 18.
    static HospitalLevel level_details(int level_no, const UnitRandom& random);

    // The row of a level with its item flags; no target.
    static HospitalLevelRecord load_row(int level_no);
    // Kinds 1 to 4 by their counts, shuffled.
    static void arrangeCustomerType(const HospitalLevelRecord& record, const UnitRandom& random,
                                    HospitalDemandPools& pools);
    // Order counts 1 to 3 by their counts, shuffled.
    static void arrangeCustomerOrderNo(const HospitalLevelRecord& record, const UnitRandom& random,
                                       HospitalDemandPools& pools);
    // The medicines (shuffled), then the unlimited items and the X-ray item.
    static void arrangeCustomerItemNo(const HospitalLevelRecord& record, const UnitRandom& random,
                                      HospitalDemandPools& pools);
    // Heart, kidney, teeth, lungs, brain and X-ray by their counts, shuffled.
    static void arrangeDiseaseType(const HospitalLevelRecord& record, const UnitRandom& random,
                                   HospitalDemandPools& pools);
};

}  // namespace game

// The first hospital's rules for a new patient: its disease (elderly patients never take the
// X-ray disease; the first patient of the first level's tutorial has the teeth disease), its
// kind and number of orders (a wheelchair patient is first sent to the wheelchair room), and
// the item of each order (medicines, the unlimited soup or newspaper in a medicine's place,
// the X-ray item), drawn from the fronts of the level manager's pools.
//
// Pure functions over the pools and the patient record; randomness and the service-data price
// lookup are passed in.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "level/level_rules.h"

namespace game {

class Hospital_customer;

// The first hospital's demand pools with the diseases as their pictures' names.
struct HospitalPicturePools {
    std::deque<int> custType;
    std::deque<int> custOrderNO;
    std::deque<std::string> custItemNO;
    std::vector<std::string> custItemNO_Unlimited;  // never consumed
    std::vector<std::string> custItemNO_XRay;       // never consumed
    std::deque<std::string> DiseaseType;            // picture names: the rooms that treat them
};

// What a spawn needs to know besides the pools.
struct HospitalSpawnContext {
    int level_no = 0;
    // "isHospitalTutorial" and "is_tuto_Level_1" are both set.
    bool first_level_tutorial = false;
    // "isHospitalTutorial" and "is_tuto_Level_21" are both set.
    bool soup_tutorial_flags = false;
    std::string teeth_Disease;  // the teeth picture, which the tutorial patient gets
    UnitRandom random;
    // The service-data price of an item (element 3 of its "_fn" query).
    std::function<int(const std::string& item)> item_price;
};

// Spawn state the customer manager keeps between patients.
struct HospitalSpawnMemory {
    std::string& temp_disease;  // disease last given to a patient that is not elderly; "" for none
    int& tuto_count;
    int& tuto_soup_count;
};

class HospitalPatientCreation {
public:
    // The X-ray disease's picture and the X-ray room.
    static constexpr std::string_view XRAY_PICTURE = "19";
    static constexpr std::string_view TUTORIAL_ITEM = "Food3";
    static constexpr std::string_view SOUP_ITEM = "Food4";
    static constexpr int SOUP_TUTORIAL_LEVEL = 21;
    // Order count for a walk-in or couple when the order-count pool has run out.
    static constexpr int FALLBACK_ORDER_COUNT = 1;

    // Fills the record of a patient cloned from a template of kind `kind` (the front of
    // `custType`): disease, kind, order count and the orders, taking what it uses from the
    // pools. `cust_no_of_order` ends as the number of orders actually given, which is smaller
    // than planned only when the medicines have run out.
    static void create(Hospital_customer& patient, int kind, HospitalPicturePools& pools, HospitalSpawnMemory memory,
                       const HospitalSpawnContext& context);

    // The last picture of the pool that is not the X-ray picture; "" when there is none.
    static std::string last_ordinary_disease(const std::deque<std::string>& diseases);

private:
    static void assign_disease(Hospital_customer& patient, HospitalPicturePools& pools, HospitalSpawnMemory memory,
                               const HospitalSpawnContext& context);
    static void assign_kind(Hospital_customer& patient, int kind, HospitalPicturePools& pools);
    static void assign_orders(Hospital_customer& patient, HospitalPicturePools& pools, HospitalSpawnMemory memory,
                              const HospitalSpawnContext& context);
};

}  // namespace game

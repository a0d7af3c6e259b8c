/*
 * Turns a text entry into a patient plan and hands a patient one order per call. The order's
 * position and the patient's kind choose between the room pool, the food pool and the fixed
 * intensive-care bed. Each item taken from the room pool also gets a treatment spot, chosen from
 * the spots the patient already holds, so orders must be assigned in sequence.
 */
#include "level/hospital2_patient_creation.h"

#include <algorithm>
#include <array>
#include <string>

#include "level/hospital2_customer.h"

namespace game {

namespace {

bool holds(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Takes the front of a pool into the patient's requests; false when the pool is empty.
bool take_item(Hospital2_customer& patient, std::deque<std::string>& pool) {
    std::optional<std::string> item = take_front(pool);
    if (!item) return false;
    patient.add_request(*item);
    return true;
}

}  // namespace

std::optional<Hospital2PatientPlan> Hospital2PatientCreation::parse_plan(std::string_view entry) {
    std::array<int, 3> numbers{};
    if (!parse_counts(entry, ',', numbers)) return std::nullopt;
    return Hospital2PatientPlan{numbers[0], numbers[1], numbers[2]};
}

int Hospital2PatientCreation::next_treatment_counter(const Hospital2_customer& patient, bool is_first_level_tutorial,
                                                     const UnitRandom& random) {
    const std::vector<int>& spots = patient.treatment_counter_list;
    // The bed is tested before the left chair, so a patient holding both moves on to the right
    // chair. Starting from an empty list, a draw of 0 gives 10, the next item gets 30 and the one
    // after that 20.
    if (holds(spots, BED_SPOT)) return RIGHT_CHAIR_SPOT;
    if (holds(spots, LEFT_CHAIR_SPOT)) return BED_SPOT;
    // Drawn before the tutorial check, so the random source advances equally in both cases.
    const int draw = draw_whole_number(random, 0, 1);
    if (is_first_level_tutorial) return BED_SPOT;
    return draw == 1 ? BED_SPOT : LEFT_CHAIR_SPOT;
}

void Hospital2PatientCreation::OrderHander(Hospital2_customer& patient, int room_no, int& orderhandler,
                                           Hospital2DemandPools& pools, bool is_first_level_tutorial,
                                           const UnitRandom& random) {
    std::deque<std::string>* room_pool = pools.room_custItemNO(room_no);
    // This comes before the kind is looked at, so an unknown room also blocks food and
    // intensive-care orders and leaves the position unchanged.
    if (!room_pool) return;
    auto take_room_item = [&] {
        // Leaving here on an empty pool keeps a spot from being added without its item.
        if (!take_item(patient, *room_pool)) return;
        patient.treatment_counter_list.push_back(next_treatment_counter(patient, is_first_level_tutorial, random));
    };

    switch (patient.cust_type) {
        case PatientRecord::WALK_IN:
        case PatientRecord::SOFA_PATIENT:
            take_room_item();
            break;
        case PatientRecord::COUPLE:
            // Room item, food item (served to the companion on a sofa), room item.
            if (orderhandler == 2) take_item(patient, pools.food_custItemNO);
            else take_room_item();
            // Advances even if a pool was empty, so the second call is still the food turn. Food
            // adds no spot: three filled orders give two spots, such as 10 and 30.
            ++orderhandler;
            break;
        case PatientRecord::KIND_4:
            // A room item, then the intensive-care bed, which comes from no pool.
            if (orderhandler == 2) {
                // The position stays at 2 in this branch, so a further call would add the bed
                // again.
                patient.food_req_list.emplace_back(ICU_ITEM);
                patient.food_counter_list.push_back(ICU_COUNTER);
                patient.treatment_counter_list.push_back(ICU_BED_SPOT);
            } else {
                take_room_item();
                ++orderhandler;
            }
            break;
        default:
            break;
    }
}

}  // namespace game

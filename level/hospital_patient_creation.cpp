/*
 * Gives a new patient a disease, a kind and a list of requests, using up the level's pools on the
 * way. The order is fixed: the disease comes first because an X-ray patient skips the kind step,
 * and the kind comes before the requests because it sets how many are tried. Entries are taken
 * from the front of the shuffled pools, so the shuffle decides who gets what. Pools may run dry;
 * the patient then gets fewer requests, and the order count is corrected to match.
 */
#include "level/hospital_patient_creation.h"

#include <algorithm>
#include <optional>

#include "level/hospital_customer.h"

namespace game {

namespace {

// Compares by text, so an X-ray picture under any other name would be treated as an ordinary
// disease.
bool is_xray(std::string_view picture) { return picture == HospitalPatientCreation::XRAY_PICTURE; }

}  // namespace

// Searches from the back: lungs, X-ray, teeth, X-ray gives teeth. Returns an empty string when the
// pool is empty or holds only X-ray entries.
std::string HospitalPatientCreation::last_ordinary_disease(const std::deque<std::string>& diseases) {
    const auto it = std::find_if(diseases.rbegin(), diseases.rend(), [](const std::string& d) { return !is_xray(d); });
    return it == diseases.rend() ? std::string() : *it;
}

void HospitalPatientCreation::create(Hospital_customer& patient, int kind, HospitalPicturePools& pools,
                                     HospitalSpawnMemory memory, const HospitalSpawnContext& context) {
    assign_disease(patient, pools, memory, context);
    // An X-ray patient already has kind and order count from assign_disease, and leaves the kind
    // and order-count pools untouched. The test must come before assign_kind, which can replace
    // the disease with the wheelchair picture.
    if (!is_xray(patient.cust_disease)) assign_kind(patient, kind, pools);
    assign_orders(patient, pools, memory, context);
}

void HospitalPatientCreation::assign_disease(Hospital_customer& patient, HospitalPicturePools& pools,
                                             HospitalSpawnMemory memory, const HospitalSpawnContext& context) {
    // With no disease left, the patient keeps the disease, kind and order count it came with.
    if (pools.DiseaseType.empty()) return;
    // A copy, not a reference, because the entry is popped while its value is still in use.
    const std::string front = pools.DiseaseType.front();

    if (!patient.is_elderly()) {
        if (!is_xray(front)) memory.temp_disease = front;
        if (context.level_no == 1 && context.first_level_tutorial && memory.tuto_count == 0) {
            patient.is_tuto_cust = true;
            patient.cust_disease = context.teeth_Disease;
            const auto teeth = std::find(pools.DiseaseType.begin(), pools.DiseaseType.end(), context.teeth_Disease);
            // Removes the first teeth entry wherever it stands, so the tutorial patient uses up
            // one teeth case and the front entry waits for the next patient.
            if (teeth != pools.DiseaseType.end()) pools.DiseaseType.erase(teeth);
            memory.tuto_count = 1;
        } else {
            patient.is_tuto_cust = false;
            patient.cust_disease = front;
            pools.DiseaseType.pop_front();
        }
    } else if (!is_xray(front)) {
        patient.cust_disease = front;
        pools.DiseaseType.pop_front();
    } else {
        // An elderly patient repeats the disease last given to another patient; the X-ray
        // entry leaves the pool without being given to anybody.
        if (memory.temp_disease.empty()) memory.temp_disease = last_ordinary_disease(pools.DiseaseType);
        // With no ordinary disease anywhere there is nothing to repeat: the patient takes the
        // X-ray entry as any other patient would, rather than coming without a disease.
        patient.cust_disease = memory.temp_disease.empty() ? front : memory.temp_disease;
        pools.DiseaseType.pop_front();
    }

    if (is_xray(patient.cust_disease)) {
        patient.cust_type = PatientRecord::WALK_IN;
        patient.cust_no_of_order = 1;
    }
}

void HospitalPatientCreation::assign_kind(Hospital_customer& patient, int kind, HospitalPicturePools& pools) {
    patient.cust_type = kind;
    switch (kind) {
        case PatientRecord::SOFA_PATIENT:
            patient.cust_no_of_order = 1;
            break;
        case PatientRecord::KIND_4:
            // Sent first to the wheelchair room; the room stay restores the real disease.
            patient.cust_disease_temp = patient.cust_disease;
            patient.cust_disease = patient.wheel_chair;
            patient.cust_no_of_order = 1;
            break;
        default:
            // An empty pool still gives the patient an order count, from the fallback.
            patient.cust_no_of_order = take_front(pools.custOrderNO).value_or(FALLBACK_ORDER_COUNT);
            break;
    }
    // Uses up one kind entry; its value is ignored, since the kind was passed in.
    take_front(pools.custType);
}

void HospitalPatientCreation::assign_orders(Hospital_customer& patient, HospitalPicturePools& pools,
                                            HospitalSpawnMemory memory, const HospitalSpawnContext& context) {
    // Position in the order pattern for kinds other than walk-in: 1 and 3 take a medicine, 2 an
    // unlimited item. A couple with three orders gets medicine, unlimited item, medicine.
    int orderhandler = 1;
    int given = 0;
    for (int order = 0; order < patient.cust_no_of_order; ++order) {
        if (context.first_level_tutorial) {
            // Tutorial requests are fixed and take nothing from the medicine pool.
            patient.add_request(std::string(TUTORIAL_ITEM));
            ++given;
            continue;
        }
        if (pools.custItemNO.empty() && pools.custItemNO_XRay.empty()) continue;

        if (!pools.custItemNO_XRay.empty() && is_xray(patient.cust_disease)) {
            // The X-ray item is read but not removed, so one entry serves every X-ray patient of
            // the level.
            patient.add_request(pools.custItemNO_XRay.front());
            ++given;
        } else if (patient.cust_type == PatientRecord::WALK_IN && !pools.custItemNO.empty()) {
            patient.add_request(*take_front(pools.custItemNO));
            ++given;
        } else if ((orderhandler == 1 || orderhandler == 3) && !pools.custItemNO.empty()) {
            patient.add_request(*take_front(pools.custItemNO));
            ++orderhandler;
            ++given;
        } else if (patient.cust_type != PatientRecord::WALK_IN && orderhandler == 2) {
            // The unlimited item takes a medicine's place: that medicine leaves the pool and
            // its price is what the nurse collects for the unlimited item. Without a medicine
            // left there is nothing to replace, so the order is not given.
            if (pools.custItemNO.empty() || pools.custItemNO_Unlimited.empty()) continue;
            if (context.level_no == SOUP_TUTORIAL_LEVEL && context.soup_tutorial_flags && memory.tuto_soup_count == 0) {
                memory.tuto_soup_count = 1;
                patient.is_tuto_cust = true;
                patient.add_request(std::string(SOUP_ITEM));
            } else {
                // Both ends of the draw count: with soup and newspaper listed, last is 1 and the
                // pick is 0 or 1. The list is known not to be empty here, so last is never
                // negative.
                const int last = static_cast<int>(pools.custItemNO_Unlimited.size()) - 1;
                const int pick = draw_whole_number(context.random, 0, last);
                patient.add_request(pools.custItemNO_Unlimited[static_cast<std::size_t>(pick)]);
            }
            ++orderhandler;
            const std::string replaced = *take_front(pools.custItemNO);
            patient.Food_Value = context.item_price ? context.item_price(replaced) : 0;
            ++given;
        }
    }
    // Skipped orders are dropped from the count: three tried with only one medicine left ends as
    // 1.
    patient.cust_no_of_order = given;
}

}  // namespace game

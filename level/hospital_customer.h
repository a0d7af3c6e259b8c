// Hospital_customer: the first hospital's patient record (see PatientRecord). A wheelchair
// patient keeps its real disease picture in `cust_disease_temp` while `cust_disease` shows the
// wheelchair picture that sends it to the wheelchair room first.
#pragma once

#include <string>

#include "level/patient_record.h"

namespace game {

class Hospital_customer : public PatientRecord {
    WS_COMPONENT(Hospital_customer)
public:
    static const PatientRecordTraits TRAITS;
    // `cust_name` of the elderly templates, which the spawn treats apart.
    static constexpr std::string_view ELDERLY_NAME = "Old";

    std::string cust_disease_temp;

    Hospital_customer() : PatientRecord(TRAITS) {}
    static void declare(engine::TypeBuilder<Hospital_customer>& t);

    bool is_elderly() const { return cust_name == ELDERLY_NAME; }
};

}  // namespace game

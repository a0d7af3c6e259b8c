/*
 * Supplies the traits that the constructor hands to PatientRecord, and declares the kept disease
 * beside the shared record fields.
 */
#include "level/hospital_customer.h"

namespace game {

const PatientRecordTraits Hospital_customer::TRAITS{
    .walker_type = "Hospital_waymover",
    .finds_request_item_at_start = false,
    .sends_pay_slot_behind_desk = false,
};

void Hospital_customer::declare(engine::TypeBuilder<Hospital_customer>& t) {
    declare_record(t);
    t.field("cust_disease_temp", &Hospital_customer::cust_disease_temp);
}

WS_REGISTER_COMPONENT(Hospital_customer)

}  // namespace game

// CustomerManagerCore: what both hospitals' customer managers share. It sits on the object
// "customer_manager" of a level scene beside the level manager and decides when the next
// patient comes: an opening run of patients, then one patient per spawn request while enough
// reception chairs are free, until the level's patients have all come or time is up. It keeps
// the level counters (statics, one set per hospital), the lists the patients' visits share
// (reception queue, the five reception chairs, the pay queue) and slides the pay queue forward
// after a patient has paid.
//
// What one spawn creates is each hospital's own (create_patient()); the traits say the rest of
// where the twins differ. Hospital2_customer_manager and Hospital_customer_manager are the two
// concrete managers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/object_ref.h"
#include "engine/routine.h"
#include "engine/types.h"
#include "level/level_rules.h"

namespace game {

class Hospital2_level_manager;
class PatientRecord;
class Hospital_Level_manager_lunvek;

struct Hospital2ManagerTraits {
    using LevelManager = Hospital2_level_manager;
    // Settings integer the manager writes 1 when missing, at scene start.
    static constexpr std::string_view FOOD4_UPGRADE_KEY = "Hospital2Food4_upgrade";
    static constexpr std::string_view HOLDER_TYPE = "Hospital2_wayHolder";
    static constexpr std::string_view WALKER_TYPE = "Hospital2_waymover";
    // Pay-queue slide, units per second of game time.
    static constexpr float QUEUE_SPEED = 2.0f;
    // After a slide the new head of the pay queue starts its cash-desk patience bar.
    static constexpr bool HEAD_WAITS_AT_CASH_DESK = true;
};

struct HospitalManagerTraits {
    using LevelManager = Hospital_Level_manager_lunvek;
    static constexpr std::string_view FOOD4_UPGRADE_KEY = "HospitalFood4_upgrade";
    static constexpr std::string_view HOLDER_TYPE = "Hospital_wayHolder";
    static constexpr std::string_view WALKER_TYPE = "Hospital_waymover";
    static constexpr float QUEUE_SPEED = 5.0f;
    static constexpr bool HEAD_WAITS_AT_CASH_DESK = false;
};

template <class Traits>
class CustomerManagerCore : public engine::Component {
public:
    using LevelManager = typename Traits::LevelManager;

    static constexpr int CHAIR_COUNT = 5;
    static constexpr std::string_view FREE_CHAIR = "Null";
    // Spawn requests kept waiting; older ones are dropped, one a frame.
    static constexpr std::size_t MAX_WAITING_REQUESTS = 3;
    // Free chairs a new patient needs; a couple's companion needs one more.
    static constexpr int CHAIRS_FOR_A_PATIENT = 3;
    static constexpr int CHAIRS_FOR_A_COUPLE = 4;
    static constexpr int SPAWN_WAIT_MIN = 3;  // seconds, a whole number drawn from min to max
    static constexpr int SPAWN_WAIT_MAX = 4;
    static constexpr engine::Seconds TUTORIAL_SPAWN_WAIT = 1;
    // Up to this level the last walk-in and couple templates stay out of the level.
    static constexpr int LAST_LEVEL_WITHOUT_LAST_TEMPLATES = 24;
    // A pay-queue entry counts as on its slot within this distance.
    static constexpr float SLOT_REACHED = 0.05f;
    static constexpr std::string_view CASH_DESK_PATH = "floor_Counters/Exit_reception";

    // Level counters, shared by everything in the level scene.
    static inline int customer_total = 0;   // the level's patients
    static inline int level_com_check = 0;  // patients still to finish; 0 ends the level
    static inline int customer_served = 0;  // patients who paid
    static inline int customer_lost = 0;    // patients lost; kept for the whole run
    static inline int bonus_amount = 0;     // bonus coins of the level
    static inline bool isTimeOut = false;   // the level's time is up

    // Patient templates of kinds 1, 2 (also the couples' companions), 4 and 3.
    std::vector<engine::ObjectRef> normal_customer;
    std::vector<engine::ObjectRef> normal_sofa;
    std::vector<engine::ObjectRef> old_patient;
    std::vector<engine::ObjectRef> couple_cutsomers;
    std::string invoice_img;  // the bill a patient shows at the cash desk
    std::vector<std::string> customer_onreception;                 // reception queue, by name
    std::vector<engine::ObjectRef> customer_onExitreception;        // reached the pay point, paying order
    std::vector<engine::ObjectRef> customer_onExitreception_Queue;  // the pay queue, in slot order
    std::vector<std::string> cust_on_enter;  // spawned, still on the way from the entrance
    int Empty_Chair = CHAIR_COUNT;           // free reception chairs
    // Chair k at entry k - 1: "Null" when free, else who sits there.
    std::vector<std::string> customer_onreception_chair;
    std::vector<std::string> customer_chair_disease;  // disease room numbers of seated patients
    bool on_recption_standing = false;
    std::vector<std::string> on_recption;
    engine::ObjectRef gen;  // the patient created last
    LevelManager* LMR = nullptr;
    int custType1_count = 0;  // next template index of kinds 1 to 4
    int custType2_count = 0;
    int custType3_count = 0;
    int custType4_count = 0;
    std::vector<bool> isGenerateCustomer;  // spawn requests, oldest first
    int initial_customer = 0;               // patients left in the opening run
    engine::ObjectRef RP;                   // "Player", with the play-state record
    int tuto_count = 0;
    int count_gen = 0;
    int orderhandler = 0;
    bool isready = false;  // no spawn wait runs

    static void declare(engine::TypeBuilder<CustomerManagerCore>& t);

    // Pay-queue slot i in world units.
    static engine::Vec3 pay_slot(int i);
    // The level counters as the program starts (tests).
    static void reset_level_counters();

    // Scene set-up: loads the level for the selected level number and frees the chairs.
    void awake() override;
    // Counters, template choice and each hospital's own start.
    void start() override;
    // The spawn control: takes up one spawn request when no spawn wait runs and chairs are free.
    void update() override;

    // One spawn run: waits 3 or 4 seconds (1 in the first level's tutorial), then lets at most
    // one patient come; an opening run goes on by starting itself again by name.
    engine::Routine gen_customer();
    // Slides every pay-queue entry to its slot at the hospital's speed, then stops itself and
    // shows the cash desk's request (and, where the traits say so, starts the head's bar).
    engine::Routine queue_update();

    // Releases, at most one per call, the seated patient first in the reception queue whom the
    // room numbered `hos_room` (its counter number) may take; called every frame by each empty
    // room while nobody stands released at the desk. With the reception queue empty, the call
    // first rebuilds it from the seated patients.
    void Check_Customer_on_Waiting(int hos_room);
    // Whether `customer_chair_disease` holds `room_number`, a room's counter number written out
    // in decimal: the check above does nothing otherwise. Every empty room asks every frame,
    // with the text it keeps of its number.
    bool seats_patient_for(std::string_view room_number) const;

    // Clones the next template of kind 1 to 4 (a couple's visit holder gets its companion's
    // template); null when the kind has no template.
    engine::Object* clone_for_kind(int kind);

    // True when the patient's visit holder links it to a patient: it is a companion.
    static bool is_companion(const engine::Object& character);
    // The first level's tutorial flags are both set.
    bool first_level_tutorial() const;
    UnitRandom unit_random() const;

protected:
    CustomerManagerCore() = default;

    // Creates the next patient: a clone of its kind's template with the record filled in,
    // still inactive; null when the pools can give no patient.
    virtual engine::Object* create_patient() = 0;
    // The hospital's own steps at scene start.
    virtual void start_hospital() {}
    // Whether a seated patient may go back to the desk for the calling room.
    virtual bool may_release(const PatientRecord& patient, int hos_room) const = 0;

    // The new patient's record; a template without one is a scene error, and its clone goes.
    template <class Record>
    Record* record_of_new_patient(engine::Object& clone) {
        auto* record = clone.get_component<Record>();
        if (!record) discard_patient_without_record(clone);
        return record;
    }

private:
    void discard_patient_without_record(engine::Object& clone);
    // A kind's template list and the index of its next template.
    struct KindTemplates {
        std::vector<engine::ObjectRef>* list = nullptr;
        int* next = nullptr;
    };
    KindTemplates templates_of(int kind);
    // Lets the clone live outside an inactive template holder, at the same place.
    void bring_into_scene(engine::Object& clone);
    engine::Object* queue_entry(std::size_t i) const;
    // Moves pay-queue entry i one frame's way toward its slot; false when it is there (or gone).
    bool slide_queue_entry(std::size_t i);
    // Shows the cash desk's request while anybody queues; the new head may start its bar.
    void show_cash_desk_request();
    // Whether the next patient in the kind pool fits the free chairs.
    bool chairs_allow_next_patient() const;
};

template <class Traits>
inline bool CustomerManagerCore<Traits>::seats_patient_for(std::string_view room_number) const {
    for (const std::string& entry : customer_chair_disease) {
        if (entry.size() != room_number.size()) continue;
        std::size_t i = 0;
        while (i < entry.size() && entry[i] == room_number[i]) ++i;
        if (i == entry.size()) return true;
    }
    return false;
}

extern template class CustomerManagerCore<Hospital2ManagerTraits>;
extern template class CustomerManagerCore<HospitalManagerTraits>;

}  // namespace game

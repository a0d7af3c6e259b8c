// RoomsCore: what both hospitals' treatment rooms share. Every room of a level scene carries one
// room component: it reads its number from its name ("room11" is 11), shows the look of its
// upgrade level, greys itself out and takes no taps while it is not bought, keeps who occupies
// it, asks the customer manager for a waiting patient whenever it stands empty, and takes the
// patient that the player sends to it during a room selection.
//
// What a tap does outside a room selection is each hospital's own (the second hospital opens
// the room's interior, the first sends the nurse there); so is how each reaches its play-state
// record. Hospital2_rooms and Hospital_rooms are the two concrete rooms.
#pragma once

#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/object_ref.h"

namespace engine {
class Object;
}

namespace game {

class Hospital2_customer_manager;
class Hospital2_customer;
class Hospital_customer_manager;
class Hospital_customer;

struct Hospital2RoomTraits {
    using Manager = Hospital2_customer_manager;
    using Record = Hospital2_customer;
    // Settings keys of the hospital start with it ("Hospital2room11_upgrade").
    static constexpr std::string_view KEY_PREFIX = "Hospital2";
    static constexpr std::string_view HOLDER_TYPE = "Hospital2_wayHolder";
};

struct HospitalRoomTraits {
    using Manager = Hospital_customer_manager;
    using Record = Hospital_customer;
    static constexpr std::string_view KEY_PREFIX = "Hospital";
    static constexpr std::string_view HOLDER_TYPE = "Hospital_wayHolder";
};

template <class Traits>
class RoomsCore : public engine::Component {
public:
    using Manager = typename Traits::Manager;
    using Record = typename Traits::Record;

    // The room that a patient assigned to it pushes in on a wheelchair (first hospital's).
    static constexpr std::string_view WHEELCHAIR_ROOM = "room7";
    // The X-ray room: an assignment to it leaves `room_no_allocate` as it is.
    static constexpr int XRAY_ROOM_NUMBER = 19;
    // Shown while the player picks a room for the tapped patient.
    static constexpr const char* ROOM_SELECTION_OVERLAY = "room_black_screen";

    int counter_number = 0;  // the room number, from the object name
    int upgrade_value = 1;   // the room's upgrade level, read when the scene starts
    std::string room_counter_name;
    engine::CompRef<Manager> cust_manage_obj;
    bool isroom_empty = true;
    engine::ObjectRef room_customer;
    bool istest = false;
    // The room's place in its hospital's upgrade list: its upgradeable item is "room" + this.
    int store_counter_number = 0;

    // The waiting-patient check: an empty room asks for a seated patient of its disease while
    // nobody stands released at the desk.
    void update() override;

    // Shows the look of the stored room level ("upgrade1" to "upgrade3"); other levels change
    // nothing.
    void chk_rightUpgraded_room();

    // The settings integer that holds this room's level ("Hospital2room11_upgrade").
    std::string room_level_key() const;
    // False once the scene start found the room not bought: it is grey and takes no patients.
    bool is_bought() const { return m_bought; }

protected:
    RoomsCore() = default;

    // Scene-start steps, in the order each hospital runs them.
    void read_room_number();
    // Overwrites the level key by room number with the upgrade screen's key by list number,
    // and reads the room level.
    void mirror_room_level();
    void hide_order_badge();
    // With a grey overlay, the bought flag decides: bought hides the overlay; not bought shows
    // it and switches off the room's collider and this component.
    void apply_purchase();

    // The room-selection tap: assigns the selected patient to this room when the selection is
    // open, the room is free and the patient's disease is this room's. True when it did.
    bool try_assignment();

    // How each hospital reaches its play-state record during an assignment.
    virtual int selected_patient_disease() const = 0;
    virtual std::string requested_patient() const = 0;
    // Clears the selected disease, records this room as the one last allocated (unless told
    // not to) and ends the room-selection look.
    virtual void finish_room_selection(bool allocate_room) = 0;
    // The hospital's own first steps of an assignment of `patient` (sound, tutorial).
    virtual void on_assignment(engine::Object& patient) = 0;

    // Shows or hides a child by path; nothing when it is missing.
    void show_child(const std::string& path, bool shown);
    static void set_collider(engine::Object* obj, bool on);
    // The room-selection overlay, while it is shown.
    engine::Object* selection_overlay() const;
    bool first_level_tutorial() const;

private:
    bool m_bought = true;
    // `counter_number` written out in decimal, for the waiting-patient check; made again when
    // the number changes.
    std::string m_number_text = "0";
    int m_number_text_of = 0;  // the number `m_number_text` was made for
};

extern template class RoomsCore<Hospital2RoomTraits>;
extern template class RoomsCore<HospitalRoomTraits>;

}  // namespace game

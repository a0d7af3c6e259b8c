// Hospital2_rooms: a treatment room of the second hospital (see RoomsCore for what both
// hospitals' rooms share). Its own part is the room interior: a tap on the occupied room, once
// its patient has walked inside, opens the interior view (switching the hall's taps off), shows
// the interior's medicine shelves of the room's medicine level, the patient's figure and bars,
// and plays the desk nurse when the patient stands at the interior desk. One interior is open
// at a time; the interior's exit button closes it.
#pragma once

#include <string>

#include "engine/routine.h"
#include "level/hospital2_customer_manager.h"
#include "level/hospital2_player.h"
#include "level/rooms_core.h"

namespace game {

class Hospital2_rooms : public RoomsCore<Hospital2RoomTraits> {
    WS_COMPONENT(Hospital2_rooms)
public:
    // The interior door goes back here when the patient's companion is not inside.
    static constexpr engine::Vec3 INTERIOR_DOOR_POSITION{-7.36f, 2.393f, 0};
    // The desk nurse looks up from typing this long before her activity starts.
    static constexpr engine::Seconds NURSE_TYPING_TIME = 0.22;
    static constexpr engine::Seconds TUTORIAL_STEP_DELAY = 0.2;
    // The interior position code of the desk inside a room.
    static constexpr int INTERIOR_DESK = 3;

    engine::ObjectRef Room_Interior;  // "room_interior/room_interior_" + number
    engine::CompRef<Hospital2_player> ps_obj;
    engine::ObjectRef room_alert;
    engine::ObjectRef ui_manager;  // "UI Root", with the in-level screen

    static void declare(engine::TypeBuilder<Hospital2_rooms>& t);

    void start() override;
    void on_tap() override;

    // Mirrors the room's medicine level and shows the interior's shelves for that level.
    void check_medicine_upgrade();
    // The settings integer of the room's medicine level ("Hospital2room11_medicine_upgrade").
    std::string medicine_level_key() const;

    // The desk nurse: typing, then her activity.
    engine::Routine Nurse_Animation();
    // First level's tutorial: points at the next step once the interior is open.
    engine::Routine tuto();

protected:
    int selected_patient_disease() const override;
    std::string requested_patient() const override;
    void finish_room_selection(bool allocate_room) override;
    void on_assignment(engine::Object& patient) override;

private:
    // Opens the interior when the room's patient is inside and no interior is open.
    void open_interior();
    void open_interior_tutorial(Hospital2_customer& patient);
    void show_interior_child(const std::string& path, bool shown);
    void set_interior_collider(const std::string& path, bool on);
};

}  // namespace game

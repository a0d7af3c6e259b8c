// RoomDoctor: what a room interior's stations and its room ask of the interior's doctor: his
// task queue (station numbers, station names and the places he walks to, in tap order), whether
// he is busy treating, and starting his walk through his route builder. The doctor and his
// route builder are reached through their declared fields and operations by name, so a station
// needs nothing of them but their names; a missing doctor reads as idle with an empty queue.
#pragma once

#include <string>

namespace engine {
class Object;
}

namespace game {

class RoomDoctor {
public:
    static constexpr const char* DOCTOR_TYPE = "Hospital2_doctor";
    static constexpr const char* ROUTE_BUILDER_TYPE = "Hospital2_DoctorwayPointHolder";
    // The doctor's place at the medicine shelves.
    static constexpr int SHELF_POSITION = 40;

    // The doctor on `doctor_object` (may be null) and his route builder on `route_builder`.
    RoomDoctor(engine::Object* doctor_object, engine::Object* route_builder)
        : m_doctor(doctor_object), m_route_builder(route_builder) {}

    // A station of that name waits in his queue.
    bool has_queued_name(const std::string& station_name) const;
    // A task waits for him at that place.
    bool has_queued_position(int position) const;
    // Appends a task and returns the new length of the queue (0 when there is no doctor).
    int enqueue(const std::string& station_number, const std::string& station_name, int position);
    // Starts his walk to the front task (his route builder's `click_on_item`).
    void click_on_item();

    // He is treating a patient.
    bool is_doctor_activity() const;
    // Keeps him treating and plays his activity again.
    void Doctor_Activity();

private:
    engine::Object* m_doctor;
    engine::Object* m_route_builder;
};

}  // namespace game

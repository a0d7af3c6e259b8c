// TaskQueue: the nurse's task queue as the stations see it. The queue itself is two parallel
// lists of text on the play-state record: each task's nurse-stop number and its station name,
// front first. A tapped station joins it the same way everywhere: its number and name go on the
// end, its order badge (children "order_img" and "orderNumber") shows its place, and the route
// builder on "WaypointsHolder" is told to start the nurse. When the nurse has served the front
// station, the front task is popped, its badge hidden and the badges behind it renumbered.
//
// A TaskQueue is a view of the record's two lists; it owns nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Object;
class World;
}  // namespace engine

namespace game {

class TaskQueue {
public:
    static constexpr const char* ROUTE_BUILDER_OBJECT = "WaypointsHolder";
    static constexpr const char* BADGE_PICTURE = "order_img";
    static constexpr const char* BADGE_NUMBER = "orderNumber";

    // Finds the station object of a queued name; by default the scene object of that name.
    using StationLookup = engine::Object* (*)(engine::World& world, const std::string& station_name);

    TaskQueue(std::vector<std::string>& numbers, std::vector<std::string>& names, StationLookup lookup = nullptr)
        : m_numbers(numbers), m_names(names), m_lookup(lookup) {}

    std::size_t size() const { return m_numbers.size(); }
    // True when the station named `station_name` waits in the queue.
    bool holds(std::string_view station_name) const;

    // Puts `station` (number `number`) at the end of the queue and writes its place on its badge;
    // the badge is shown only when `show_badge`. Then the nurse is told of the new task.
    void enqueue(engine::Object& station, int number, bool show_badge);
    // Removes the front task, hides its station's badge and renumbers the badges of the rest.
    // Nothing happens to an empty queue.
    void pop_front(engine::World& world);
    // Every queued station that is in the scene shows its 1-based place.
    void renumber(engine::World& world) const;

    // Shows or hides a station's badge.
    static void show_badge(engine::Object& station, bool shown);
    // Writes `place` on a station's badge number, shown or not.
    static void set_badge_place(engine::Object& station, std::size_t place);
    // Asks the nurse's route builder to walk to the front task (it refuses while she walks).
    static void start_nurse(engine::World& world);
    // The nurse-stop number of the station she walks to or last walked to; empty before her
    // first route (and while the scene has no route builder).
    static std::string nurse_destination(engine::World& world, std::string_view route_builder_type);

private:
    engine::Object* station(engine::World& world, const std::string& station_name) const;

    std::vector<std::string>& m_numbers;
    std::vector<std::string>& m_names;
    StationLookup m_lookup;
};

}  // namespace game

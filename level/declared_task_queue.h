// DeclaredTaskQueue: the nurse's task queue as the first hospital's stations see it, on a
// play-state record that they reach by its type name and declared fields only (two parallel
// text lists, nurse-stop numbers and station names, front first). Joining it is the same for
// every station: the number goes on the end, the station's order badge shows its new place, the
// name follows and the nurse's route builder is told to start. A missing record takes nothing.
#pragma once

#include <string>

namespace engine {
class Object;
}

namespace game {

class DeclaredTaskQueue {
public:
    static constexpr const char* NUMBER_LIST = "Food_counter_filling_list";
    static constexpr const char* NAME_LIST = "Food_counter_name_list";

    DeclaredTaskQueue(engine::Object* play_state, std::string play_state_type)
        : m_play_state(play_state), m_type(std::move(play_state_type)) {}

    // A task of that station name waits in the queue.
    bool holds(const std::string& station_name) const;
    // Queues `station` under `number` and `queue_name`, shows its badge with its place, and
    // calls `click_on_item` on `route_builder` (when there is one). Returns the new length;
    // 0 (and nothing queued) when the record is unreachable.
    int enqueue(engine::Object& station, int number, const std::string& queue_name, engine::Object* route_builder);

private:
    engine::Object* m_play_state;
    std::string m_type;
};

}  // namespace game

/*
 * Joins a station to the queue by appending to two text lists on the play-state record, which are
 * matched by position.
 */
#include "level/declared_task_queue.h"

#include "engine/object.h"
#include "level/declared_list.h"
#include "level/task_queue.h"

namespace game {

bool DeclaredTaskQueue::holds(const std::string& station_name) const {
    return DeclaredList(m_play_state, m_type, NAME_LIST).contains(station_name);
}

int DeclaredTaskQueue::enqueue(engine::Object& station, int number, const std::string& queue_name,
                               engine::Object* route_builder) {
    // The new length doubles as the badge's place: joining two waiting tasks gives 3. A 0 stops
    // here, before the badge or the name list is touched.
    const int length = DeclaredList(m_play_state, m_type, NUMBER_LIST).append(std::to_string(number));
    if (length == 0) return 0;
    TaskQueue::show_badge(station, true);
    TaskQueue::set_badge_place(station, static_cast<std::size_t>(length));
    DeclaredList(m_play_state, m_type, NAME_LIST).append(queue_name);
    if (route_builder) route_builder->send_message("click_on_item");
    return length;
}

}  // namespace game

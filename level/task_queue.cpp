/*
 * Keeps two parallel lists in step, so that index i in both describes the same task and its badge
 * reads i + 1. Adding appends to both lists and then messages the route builder; popping removes
 * the front of both and renumbers what is left. Stations are found again by name each time, so a
 * queued name whose object is missing keeps its place without a badge.
 */
#include "level/task_queue.h"

#include <algorithm>
#include <optional>

#include "engine/label.h"
#include "engine/object.h"
#include "engine/world.h"
#include "level/declared_field_access.h"

namespace game {

bool TaskQueue::holds(std::string_view station_name) const {
    return std::find(m_names.begin(), m_names.end(), station_name) != m_names.end();
}

void TaskQueue::enqueue(engine::Object& station, int number, bool show_badge) {
    m_numbers.push_back(std::to_string(number));
    if (show_badge) TaskQueue::show_badge(station, true);
    // The number is already in its list, so the size is the 1-based place: with two tasks waiting,
    // the new one gets 3.
    set_badge_place(station, m_numbers.size());
    m_names.push_back(station.name());
    // Comes last, so that both lists hold the new task when the route builder gets the message.
    start_nurse(station.world());
}

void TaskQueue::pop_front(engine::World& world) {
    if (m_numbers.empty() || m_names.empty()) return;
    m_numbers.erase(m_numbers.begin());
    // Needs the front name, so it runs before that name is erased.
    if (engine::Object* s = station(world, m_names.front()); s && s->find_child(BADGE_NUMBER)) show_badge(*s, false);
    m_names.erase(m_names.begin());
    renumber(world);
}

void TaskQueue::renumber(engine::World& world) const {
    // Places count missing stations too: if the second of three is not in the scene, the third
    // still shows 3.
    for (std::size_t i = 0; i < m_numbers.size() && i < m_names.size(); ++i)
        if (engine::Object* s = station(world, m_names[i])) set_badge_place(*s, i + 1);
}

engine::Object* TaskQueue::station(engine::World& world, const std::string& station_name) const {
    return m_lookup ? m_lookup(world, station_name) : world.find(station_name);
}

void TaskQueue::show_badge(engine::Object& station, bool shown) {
    for (const char* child : {BADGE_NUMBER, BADGE_PICTURE})
        if (engine::Object* badge = station.find_child(child)) badge->set_active(shown);
}

void TaskQueue::set_badge_place(engine::Object& station, std::size_t place) {
    engine::Object* number = station.find_child(BADGE_NUMBER);
    if (!number) return;
    if (auto* text = number->get_component<engine::Label>()) text->set_text(std::to_string(place));
}

void TaskQueue::start_nurse(engine::World& world) {
    if (engine::Object* builder = world.find(ROUTE_BUILDER_OBJECT)) builder->send_message("click_on_item");
}

std::string TaskQueue::nurse_destination(engine::World& world, std::string_view route_builder_type) {
    engine::Object* builder = world.find(ROUTE_BUILDER_OBJECT);
    if (!builder) return {};
    const std::optional<engine::Json> value = DeclaredFieldAccess::get(*builder, route_builder_type, "destination_point_name");
    // A missing or non-text field gives an empty string, which equals no station number, so
    // callers treat the nurse as heading nowhere.
    return value && value->is_string() ? value->get<std::string>() : std::string();
}

}  // namespace game

// What the bot's policies share: the tap a policy chooses (BotChoice), the small looks at the
// screen every policy takes (an enabled collider, an object that shows, a bubble's picture), and
// the taps on the hall that both hospitals' floors take alike (BotFloor, over a traits record
// per hospital): the room for the patient being placed, the payment at the cash desk and the
// patient waiting at the reception desk.
#pragma once

#include <charconv>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/collider.h"
#include "engine/component.h"
#include "engine/object_ref.h"
#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/world.h"

namespace app {

// One tap a policy wants made now.
struct BotChoice {
    engine::Object* target = nullptr;
    std::string why;
    // The step this tap completes; it is not made twice for the same request.
    std::string mark;
    // A mini-game piece this tap picks up (its button's operation).
    std::string picks;
};

namespace bot {

constexpr const char* CUSTOMER_TAG = "customer";
constexpr const char* SELECTION_OVERLAY = "room_black_screen";
constexpr const char* CASH_DESK = "floor_Counters/Exit_reception";
constexpr const char* FLOOR_COUNTERS = "floor_Counters";
constexpr const char* ROOMS = "rooms";
constexpr const char* ROOM_PREFIX = "rooms/room";
// The sofas by the play-state record's occupant fields: the first sofa, then the second.
constexpr const char* FIRST_SOFA = "sofa/sofa30";
constexpr const char* SECOND_SOFA = "sofa/sofa31";

inline std::optional<int> number_of(const std::string& s) {
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

inline const engine::Collider* enabled_collider(const engine::Object& o) {
    for (auto& c : o.components())
        if (auto* col = dynamic_cast<const engine::Collider*>(c.get()); col && col->enabled()) return col;
    return nullptr;
}

// The picture a bubble shows, when the bubble itself is up (open or not, its own flag).
inline std::optional<std::string> bubble_picture(const engine::Object& character, const char* bubble,
                                                 const char* picture) {
    const engine::Object* b = character.find_child(bubble);
    if (!b || !b->active_self()) return std::nullopt;
    const engine::Object* p = character.find_child(picture);
    const auto* sprite = p ? p->get_component<engine::Sprite>() : nullptr;
    if (!sprite) return std::nullopt;
    return sprite->picture();
}

inline std::string id_of(const engine::Object& o) { return std::to_string(o.id()); }

// An object of the level by its path from the scene's top, when it shows: the same object the
// world's search by path finds (the level's top objects have names of their own), without
// walking the whole scene for it every frame.
inline engine::Object* shown(const engine::World& w, const std::string& path) {
    engine::Object* o = w.find_any(path);
    return o && o->active_in_hierarchy() ? o : nullptr;
}

// The object at `path` when it shows and takes taps now.
inline engine::Object* tappable_at(const engine::World& w, const std::string& path) {
    engine::Object* o = shown(w, path);
    return o && enabled_collider(*o) ? o : nullptr;
}

// Every object under `root` (itself included) that carries a T and is active in the scene.
template <class T>
void collect(engine::Object& root, std::vector<T*>& out) {
    if (!root.active_self()) return;
    if (auto* t = root.get_component<T>()) out.push_back(t);
    for (auto& c : root.children()) collect(*c, out);
}

// The level's one component of type T (its screen, manager or play-state record), found once
// per scene: a lookup by type walks the whole scene, and the bot asks several times a frame.
template <class T>
T* cached(const engine::World& w, engine::ObjectRef& cache) {
    if (engine::Object* o = cache.get(); o && o->active_in_hierarchy())
        if (T* c = o->get_component<T>()) return c;
    T* found = w.find_component<T>();
    cache = found ? found->object().ref() : engine::ObjectRef();
    return found;
}

// The hall's rooms (components of type Room under "rooms") in scene order, found once per
// scene; only the shown ones are handed out.
template <class Room>
class HallRooms {
public:
    std::vector<Room*> shown_rooms(const engine::World& w) const {
        engine::Object* hall = shown(w, ROOMS);
        if (!hall) return {};
        if (hall != m_hall.get()) {
            m_hall = hall->ref();
            m_rooms.clear();
            std::vector<engine::Object*> stack{hall};
            while (!stack.empty()) {
                engine::Object* o = stack.back();
                stack.pop_back();
                if (auto* room = o->get_component<Room>()) m_rooms.emplace_back(room);
                for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) stack.push_back(it->get());
            }
        }
        std::vector<Room*> out;
        for (auto& ref : m_rooms)
            if (Room* room = ref.get(); room && room->object().active_in_hierarchy()) out.push_back(room);
        return out;
    }

private:
    mutable engine::ObjectRef m_hall;
    mutable std::vector<engine::CompRef<Room>> m_rooms;
};

// The hall's taps that both hospitals take alike. Traits name the hospital's customer manager
// (`Manager`), play-state record (`Player`), visit holder (`Holder`) and patient walker
// (`Walker`).
template <class Traits>
struct BotFloor {
    using Manager = typename Traits::Manager;
    using Player = typename Traits::Player;
    using Holder = typename Traits::Holder;
    using Walker = typename Traits::Walker;

    // The room selection is open for a tapped patient: the room it is for.
    static BotChoice selected_room(const engine::World& w, const Player& ps) {
        if (!shown(w, SELECTION_OVERLAY) || ps.Selected_Patient_Disease == 0) return {};
        engine::Object* room = tappable_at(w, ROOM_PREFIX + std::to_string(ps.Selected_Patient_Disease));
        if (!room) return {};
        return {room, "room for the selected patient", {}, {}};
    }

    // The head of the pay queue waits at the cash desk.
    static BotChoice payment(const engine::World& w, const Manager& cm, const std::set<std::string>& done) {
        if (cm.customer_onExitreception.empty()) return {};
        engine::Object* head = cm.customer_onExitreception.front().get();
        const Holder* h = Holder::of(head);
        engine::Object* desk = tappable_at(w, CASH_DESK);
        if (!h || !h->customer_pay_wait || !desk) return {};
        std::string mark = id_of(*head) + "/pay";
        if (done.count(mark)) return {};
        return {desk, "take the payment", mark, {}};
    }

    // A patient at the reception desk: to its room, or to a chair while the room is busy.
    static BotChoice desk_patient(const engine::World& w) {
        for (engine::Object* patient : w.find_all_with_tag(CUSTOMER_TAG)) {
            const Holder* h = Holder::of(patient);
            if (!h || !h->move_to_reception || !patient->template get_component<Walker>()) continue;
            const auto* col = patient->template get_component<engine::BoxCollider2D>();
            if (col && col->enabled()) return {patient, "patient at the desk", {}, {}};
        }
        return {};
    }
};

}  // namespace bot
}  // namespace app

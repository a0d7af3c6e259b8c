#include "app/hospital_bot_policy.h"

#include <algorithm>

#include "engine/animator.h"
#include "engine/world.h"
#include "hud/hospital_ui_manager.h"
#include "level/hospital_cart_slider.h"
#include "level/hospital_coffee_machine_working.h"
#include "level/hospital_customer.h"
#include "level/hospital_customer_manager.h"
#include "level/hospital_dustbin.h"
#include "level/hospital_food_counter.h"
#include "level/hospital_player.h"
#include "level/hospital_rooms.h"
#include "level/hospital_trolly_pickup.h"
#include "visits/hospital_way_holder.h"
#include "visits/hospital_waymover.h"

namespace app {

namespace {

using game::Hospital_customer;
using game::Hospital_player;
using game::Hospital_rooms;
using game::Hospital_wayHolder;

constexpr const char* ITEM_PREFIX = "Food";
constexpr const char* LUGGAGE_PREFIX = "lugg";
constexpr const char* GARBAGE = "garbage";
constexpr const char* CARPET = "trolly_on_carpet";
constexpr std::string_view WHEELCHAIR_ROOM = "room7";
constexpr const char* WHEELCHAIR_ROOM_PATH = "rooms/room7";
constexpr std::string_view XRAY_ROOM = "room19";
// The soup machine's counter, whose serving waits in the machine, and the newspaper stand,
// whose stock never runs out.
constexpr std::string_view SOUP = "Food4";
constexpr std::string_view NEWSPAPERS = "Food5";
constexpr const char* SOUP_MACHINE = "light";
// The tutorial's panels, and the dark tap area of one that waits to be read.
constexpr const char* TUTORIAL = "tutorial";
constexpr const char* PANEL_TAP_AREA = "black_screen";

bool starts_with(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

int count_of(const std::vector<std::string>& list, std::string_view item) {
    return static_cast<int>(std::count(list.begin(), list.end(), item));
}

game::Hospital_coffee_machine_working* soup_machine(engine::Object& counter) {
    engine::Object* light = bot::child_at(counter, SOUP_MACHINE);
    return light ? light->get_component<game::Hospital_coffee_machine_working>() : nullptr;
}

bool brewing(const game::Hospital_coffee_machine_working& m) {
    const engine::Animator* a = m.animator.get();
    return !m.iscoffee_ready && a && a->enabled();
}

// A luggage piece on the carpet by the room it belongs to.
engine::Object* luggage_piece(bot::KeptScene& scene, int room_no) {
    return scene.shown(CARPET, LUGGAGE_PREFIX + std::to_string(room_no));
}

// Sorted by `before`, keeping the order of those it puts neither way (as std::stable_sort does),
// in place: the lists are a handful long.
template <class T, class Before>
void insertion_sort(std::vector<T>& v, Before before) {
    for (size_t i = 1; i < v.size(); ++i) {
        T x = std::move(v[i]);
        size_t j = i;
        for (; j > 0 && before(x, v[j - 1]); --j) v[j] = std::move(v[j - 1]);
        v[j] = std::move(x);
    }
}

bool wheelchair_trip(const Hospital_player& ps) { return ps.is_wheel_chair_Active || ps.is_wheel_chair_req; }

}  // namespace

HospitalBotPolicy::HospitalBotPolicy(engine::World& world, bot::KeptScene& scene)
    : m_world(world), m_scene(scene), m_tutorial(TUTORIAL), m_carpet(CARPET), m_first_sofa(bot::FIRST_SOFA),
      m_second_sofa(bot::SECOND_SOFA), m_wheelchair_room(WHEELCHAIR_ROOM_PATH) {}

game::Hospital_customer_manager* HospitalBotPolicy::manager() const {
    return m_scene.component<game::Hospital_customer_manager>();
}

const std::vector<Hospital_rooms*>& HospitalBotPolicy::shown_rooms() const { return m_rooms.shown_rooms(m_scene); }

BotChoice HospitalBotPolicy::decide(const BotMarks& done) {
    auto* cm = manager();
    auto* ps = m_scene.component<Hospital_player>();
    if (!cm || !ps) return {};
    keep_structure();
    std::vector<Want>& all = m_wants;
    wants(*ps, all);
    note(*cm, all);
    Plan& p = m_plan;
    plan(*ps, all, p);
    if (BotChoice c = held_panel(); c.target) return c;
    if (BotChoice c = m_floor.selected_room(*ps); c.target) return c;
    if (BotChoice c = wheelchair_room(*ps, p); c.target) return c;
    if (BotChoice c = m_floor.payment(*cm, done); c.target) return c;
    if (BotChoice c = wheelchair_rider(*ps, p); c.target) return c;
    // A patient at the desk takes no tap while a room selection is under way.
    if (!m_floor.selection_open() && ps->Selected_Patient_Disease == 0)
        if (BotChoice c = m_floor.desk_patient(); c.target) return c;
    // Garbage that keeps a wanted item out of the cart goes first; otherwise once nothing waits.
    if (p.cart_full)
        if (BotChoice c = garbage(*ps, p); c.target) return c;
    if (BotChoice c = serve(*ps, all, p); c.target) return c;
    if (BotChoice c = luggage(*ps, all, p); c.target) return c;
    if (BotChoice c = garbage(*ps, p); c.target) return c;
    if (BotChoice c = give_back(*ps, all); c.target) return c;
    return stock_up(*ps, p);
}

void HospitalBotPolicy::note(const game::Hospital_customer_manager& cm, const std::vector<Want>& wants) {
    engine::Object* level = &cm.object();
    if (m_level.get() != level) {
        m_level = level->ref();
        m_noted.clear();
        m_asked.clear();
        m_seen.clear();
    }
    // Most looks see the requests the last one saw: those are not looked up again.
    m_seen.resize(wants.size());
    for (size_t i = 0; i < wants.size(); ++i) {
        const Want& w = wants[i];
        Seen& seen = m_seen[i];
        if (seen.patient == w.patient->id() && seen.requests_left == w.requests_left && seen.item == *w.item) continue;
        seen = {w.patient->id(), *w.item, w.requests_left};
        if (m_noted.insert({seen.patient, seen.item, seen.requests_left}).second) ++m_asked[*w.item];
    }
}

BotChoice HospitalBotPolicy::stock_up(const Hospital_player& ps, const Plan& plan) const {
    // Only while the nurse stands idle and two places stay free in the cart.
    if (!ps.Food_counter_name_list.empty() || wheelchair_trip(ps)) return {};
    if (ps.Player_cart_max_health - ps.Player_cart_health - plan.pickups < 2) return {};
    auto& by_count = m_by_count;
    by_count.clear();
    for (const auto& [item, n] : m_asked)
        if (starts_with(item, ITEM_PREFIX) && item != SOUP && count_of(ps.cart_items, item) < 2) by_count.push_back({n, &item});
    insertion_sort(by_count, [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [n, item_name] : by_count) {
        const std::string& item = *item_name;
        const Counter& k = counter(item);
        engine::Object* counter = k.tappable();
        if (!counter) continue;
        const auto* c = k.stock;
        if (item != NEWSPAPERS && (!c || c->health <= 0)) continue;
        return {counter, "stock the cart with " + item, {}, {}};
    }
    return {};
}

const HospitalBotPolicy::Counter& HospitalBotPolicy::counter(std::string_view name) const {
    // "Food1" to "Food9" by their number; any other name is looked up on each ask.
    const bool numbered = name.size() == 5 && name.starts_with(ITEM_PREFIX) && name[4] >= '1' && name[4] <= '9';
    Counter& k = numbered ? m_counters[name[4] - '0'] : m_other_counter;
    if (numbered && k.version == m_structure) return k;
    k = Counter{};
    k.version = m_structure;
    k.object = m_scene.shown(bot::FLOOR_COUNTERS, name);
    if (k.object) {
        k.colliders = bot::Colliders(*k.object);
        k.stock = k.object->get_component<game::Hospital_food_counter>();
        k.machine = soup_machine(*k.object);
    }
    return k;
}

void HospitalBotPolicy::keep_structure() const {
    if (m_structure == m_world.structure_version()) return;
    m_structure = m_world.structure_version();
    m_item_rooms.clear();
    for (Hospital_rooms* room : shown_rooms()) {
        const std::string& name = room->object().name();
        // The X-ray room serves its patient by itself; the wheelchair room asks for no items.
        if (name != XRAY_ROOM && name != WHEELCHAIR_ROOM) m_item_rooms.push_back({room});
    }
    m_panel_taps.clear();
    if (engine::Object* panels = m_scene.shown(m_tutorial))
        for (auto& panel : panels->children()) {
            if (!panel->active_self()) continue;
            engine::Object* tap = bot::child_at(*panel, PANEL_TAP_AREA);
            if (tap && tap->active_self()) m_panel_taps.push_back({panel.get(), tap, bot::Colliders(*tap)});
        }
    // The carpet's pieces stay from one structure to the next: a piece found before (the same
    // object, by its number) keeps its component, as components are only ever added.
    std::swap(m_pieces, m_old_pieces);
    m_pieces.clear();
    size_t old = 0;
    if (engine::Object* carpet = m_scene.shown(m_carpet))
        for (auto& child : carpet->children()) {
            engine::Object* o = child.get();
            while (old < m_old_pieces.size() && m_old_pieces[old].object != o) ++old;
            if (old < m_old_pieces.size() && m_old_pieces[old].id == o->id()) {
                Piece& kept = m_pieces.emplace_back(std::move(m_old_pieces[old++]));
                kept.shown = o->active_self();
                kept.colliders = kept.shown ? bot::Colliders(*o) : bot::Colliders();
                continue;
            }
            old = 0;
            if (const auto* t = o->get_component<game::Hospital_trolly_pickup>()) {
                Piece& piece = m_pieces.emplace_back();
                piece.object = o;
                piece.id = o->id();
                piece.pickup = t;
                piece.shown = o->active_self();
                if (piece.shown) piece.colliders = bot::Colliders(*o);
            }
        }
}

const std::string& HospitalBotPolicy::Piece::luggage_name_now() {
    if (pickup->room_no != room_no || luggage_name.empty()) {
        room_no = pickup->room_no;
        luggage_name = pickup->luggage_name();
    }
    return luggage_name;
}

const std::string& HospitalBotPolicy::Piece::queue_name_now() {
    if (pickup->counter_number != counter_number || queue_name.empty()) {
        counter_number = pickup->counter_number;
        queue_name = pickup->queue_name();
    }
    return queue_name;
}

void HospitalBotPolicy::wants(const Hospital_player& ps, std::vector<Want>& out) const {
    out.clear();
    auto add = [&](engine::Object* station, const std::string& station_name, const engine::Object* patient,
                   const Hospital_customer* r, const Hospital_wayHolder* h) {
        if (!station || !r || !h || !r->requesting_item || r->food_req_list.empty()) return;
        const std::string& item = r->food_req_list.front();
        // The wheelchair request is the wheelchair room's (see wheelchair_room()).
        if (!starts_with(item, ITEM_PREFIX) && !starts_with(item, LUGGAGE_PREFIX)) return;
        out.push_back({station, &station_name, &item, h->bar_value, patient, r->food_req_list.size()});
    };
    for (ItemRoom& slot : m_item_rooms) {
        if (slot.room->isroom_empty) continue;
        const engine::Object* patient = slot.room->room_customer.get();
        // A patient's components stand with the structure; the room's patient is a field.
        if (patient != slot.patient) {
            slot.patient = patient;
            slot.record = patient ? patient->get_component<Hospital_customer>() : nullptr;
            slot.holder = patient ? patient->get_component<Hospital_wayHolder>() : nullptr;
        }
        add(&slot.room->object(), slot.room->object().name(), patient, slot.record, slot.holder);
    }
    for (auto [occupant, sofa_spot] : {std::pair{&ps.sofa1_request_customer, &m_first_sofa},
                                       std::pair{&ps.sofa2_request_customer, &m_second_sofa}}) {
        if (occupant->empty()) continue;
        engine::Object* sofa = m_scene.shown(*sofa_spot);
        if (!sofa) continue;
        Occupant& o = sofa_spot == &m_first_sofa ? m_occupants[0] : m_occupants[1];
        if (o.version != m_structure || o.name != *occupant) {
            o.version = m_structure;
            o.name = *occupant;
            o.patient = m_scene.named(*occupant);
            o.record = o.patient ? o.patient->get_component<Hospital_customer>() : nullptr;
            o.holder = o.patient ? o.patient->get_component<Hospital_wayHolder>() : nullptr;
        }
        if (o.patient) add(sofa, sofa->name(), o.patient, o.record, o.holder);
    }
    // The patient that has waited longest first.
    insertion_sort(out, [](const Want& a, const Want& b) { return a.urgency > b.urgency; });
}

void HospitalBotPolicy::plan(const Hospital_player& ps, const std::vector<Want>& wants, Plan& p) const {
    p.queued.clear();
    p.supply.clear();
    p.demand.clear();
    p.pickups = 0;
    p.queued.insert(ps.Food_counter_name_list.begin(), ps.Food_counter_name_list.end());
    for (const std::string& item : ps.cart_items) ++p.supply[item];
    for (const std::string& name : ps.Food_counter_name_list) {
        if (starts_with(name, ITEM_PREFIX)) {
            const Counter& k = counter(name);
            if (!k.object) continue;
            if (name == SOUP) {
                // A visit to a machine without a ready serving only starts it.
                const auto* m = k.machine;
                if (!m || !m->iscoffee_ready) continue;
            } else if (name != NEWSPAPERS) {
                const auto* c = k.stock;
                if (!c || c->health <= 0) continue;
            }
            ++p.supply[name];
            ++p.pickups;
        } else if (starts_with(name, LUGGAGE_PREFIX)) {
            // A luggage stop is queued by its nurse stop; the piece belongs to its room.
            const auto stop = bot::number_of(name.substr(4));
            if (stop)
                for (Piece& piece : m_pieces)
                    if (piece.pickup->counter_number == *stop) {
                        ++p.supply[piece.luggage_name_now()];
                        ++p.pickups;
                    }
        }
    }
    for (const Want& w : wants)
        if (p.queued.count(*w.station_name)) ++p.demand[*w.item];
    // A queued dustbin visit comes before the pickups queued after it and makes room for them.
    auto* bin = m_scene.component<game::Hospital_dustbin>();
    p.dropping = bin && p.queued.count(bin->counter_name) ? count_of(ps.cart_items, GARBAGE) : 0;
    p.cart_full = ps.Player_cart_health - p.dropping + p.pickups >= ps.Player_cart_max_health;
}

BotChoice HospitalBotPolicy::wheelchair_room(const Hospital_player& ps, const Plan& plan) const {
    if (ps.wheelchair_needed.empty() || ps.is_wheel_chair_Active || plan.queued.count(WHEELCHAIR_ROOM)) return {};
    engine::Object* room = m_scene.tappable(m_wheelchair_room);
    if (!room) return {};
    return {room, "fetch the wheelchair for a patient leaving its room", {}, {}};
}

BotChoice HospitalBotPolicy::wheelchair_rider(const Hospital_player& ps, const Plan& plan) const {
    engine::Object* rider = ps.Cust_on_wheelchair.get();
    if (!rider || wheelchair_trip(ps) || !ps.wheelchair_needed.empty() || plan.queued.count(WHEELCHAIR_ROOM)) return {};
    if (ps.Selected_Patient_Disease != 0 || m_floor.selection_open()) return {};
    const auto* r = m_scene.component_of<Hospital_customer>(*rider);
    const Hospital_wayHolder* h = m_scene.component_of<Hospital_wayHolder>(*rider);
    if (!r || !h || !r->is_on_wheel_chair || h->move_to_reception || !bot::enabled_collider(*rider)) return {};
    // Its treatment room must be free before the nurse can push it there.
    engine::Object* room = m_scene.shown(bot::ROOM_PREFIX + r->cust_disease);
    const auto* rc = room ? m_scene.component_of<Hospital_rooms>(*room) : nullptr;
    if (!rc || !rc->isroom_empty) return {};
    return {rider, "send the nurse with the wheelchair for " + rider->name(), {}, {}};
}

BotChoice HospitalBotPolicy::serve(const Hospital_player& ps, const std::vector<Want>& wants, Plan& plan) const {
    // Rooms, sofas and counters take no taps during a wheelchair trip.
    if (wheelchair_trip(ps)) return {};
    // The counters stand side by side downstairs and the rooms upstairs: the nurse collects
    // what the waiting patients lack first, then takes it round, instead of a trip for each.
    for (const Want& w : wants) {
        if (plan.queued.count(*w.station_name) || plan.supply[*w.item] - plan.demand[*w.item] > 0) continue;
        if (BotChoice c = pickup(ps, *w.item, plan); c.target) return c;
    }
    for (const Want& w : wants) {
        if (plan.queued.count(*w.station_name) || plan.supply[*w.item] - plan.demand[*w.item] <= 0) continue;
        if (!bot::enabled_collider(*w.station)) continue;
        // Served in turn: the next patient asking for the same item takes the next one.
        ++plan.demand[*w.item];
        return {w.station, "nurse with " + *w.item + " to " + *w.station_name, {}, {}};
    }
    return {};
}

BotChoice HospitalBotPolicy::pickup(const Hospital_player& ps, const std::string& item, const Plan& plan) const {
    if (plan.queued.count(item)) return {};  // on its way already
    if (starts_with(item, LUGGAGE_PREFIX)) {
        const auto room_no = bot::number_of(item.substr(4));
        engine::Object* piece = room_no ? luggage_piece(m_scene, *room_no) : nullptr;
        // A piece is asked for once a level.
        if (!piece || plan.cart_full || !bot::enabled_collider(*piece) || count_of(ps.trolly_carpet_select, item) > 0)
            return {};
        const auto* t = piece->get_component<game::Hospital_trolly_pickup>();
        if (!t || plan.queued.count(LUGGAGE_PREFIX + std::to_string(t->counter_number))) return {};
        return {piece, "nurse to the carpet for " + item, {}, {}};
    }
    const Counter& k = counter(item);
    engine::Object* counter = k.tappable();
    if (!counter) return {};
    if (item == SOUP) {
        const auto* m = k.machine;
        if (!m || brewing(*m)) return {};
        if (!m->iscoffee_ready) return {counter, "nurse to start the soup machine", {}, {}};
    } else if (item != NEWSPAPERS) {
        const auto* c = k.stock;
        if (!c || c->health <= 0) return {};
    }
    if (plan.cart_full) return {};
    return {counter, "nurse to " + item + " for the cart", {}, {}};
}

BotChoice HospitalBotPolicy::luggage(const Hospital_player& ps, const std::vector<Want>& wants, const Plan& plan) const {
    if (!m_scene.shown(m_carpet) || wheelchair_trip(ps) || plan.cart_full) return {};
    for (const Want& w : wants)
        if (!plan.queued.count(*w.station_name)) return {};
    if (ps.Food_counter_name_list.size() > 1) return {};
    for (Piece& piece : m_pieces) {
        if (!piece.shown || !piece.colliders.enabled(*piece.object)) continue;
        const std::string& luggage = piece.luggage_name_now();
        if (count_of(ps.trolly_carpet_select, luggage) > 0 || plan.queued.count(piece.queue_name_now())) continue;
        return {piece.object, "nurse to the carpet for " + luggage + " before it is asked for", {}, {}};
    }
    return {};
}

BotChoice HospitalBotPolicy::garbage(const Hospital_player& ps, const Plan& plan) const {
    // Not while the wheelchair is out or wanted: its rider would wait through the detour.
    if (count_of(ps.cart_items, GARBAGE) == 0 || wheelchair_trip(ps) || !ps.wheelchair_needed.empty() ||
        ps.Cust_on_wheelchair.get())
        return {};
    auto* bin = m_scene.component<game::Hospital_dustbin>();
    if (!bin || plan.queued.count(bin->counter_name) || !bot::enabled_collider(bin->object())) return {};
    return {&bin->object(), "nurse to the dustbin with the garbage", {}, {}};
}

BotChoice HospitalBotPolicy::held_panel() const {
    for (const PanelTap& p : m_panel_taps)
        if (p.colliders.enabled(*p.tap)) return {p.tap, "read " + p.panel->name(), {}, {}};
    return {};
}

BotChoice HospitalBotPolicy::give_back(const Hospital_player& ps, const std::vector<Want>& wants) const {
    if (ps.Player_cart_health < ps.Player_cart_max_health) return {};
    auto* slider = m_scene.component<game::Hospital_cart_slider>();
    if (!slider) return {};
    const engine::ObjectRef* slots[] = {&slider->cart_item1, &slider->cart_item2, &slider->cart_item3,
                                        &slider->cart_item4, &slider->cart_item5};
    bot::Tally& wanted = m_wanted;
    bot::Tally& kept = m_kept;
    wanted.clear();
    kept.clear();
    for (const Want& w : wants) ++wanted[*w.item];
    for (size_t k = 0; k < ps.cart_items.size() && k < std::size(slots); ++k) {
        const std::string& item = ps.cart_items[k];
        // Luggage and garbage never go back to a counter.
        if (!starts_with(item, ITEM_PREFIX) || ++kept[item] <= wanted[item]) continue;
        engine::Object* slot = slots[k]->get();
        if (!slot || !slot->active_in_hierarchy() || !bot::enabled_collider(*slot)) continue;
        return {slot, "give back " + item + " that nobody asks for", {}, {}};
    }
    return {};
}

}  // namespace app

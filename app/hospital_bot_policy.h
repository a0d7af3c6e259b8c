// HospitalBotPolicy: how the bot plays a first-hospital level, one tap at a time. The first
// hospital has no room interiors: the nurse does the serving, in the order the player taps the
// stations, so the policy reads what each patient asks for and queues her walk for it: the
// counter (the medicine store, glucose, injections, the soup machine, the newspapers) that puts
// the item into her cart, then the room or the sofa that asks for it. It also places patients
// from the desk, sends for the wheelchair (a rider waiting in the wheelchair room, a wheelchair
// patient leaving its room), fetches luggage from the trolley carpet, takes garbage to the
// dustbin, gives back carried items nobody wants when the cart is full, and takes payments at
// the cash desk. The X-ray room serves itself.
//
// It keeps no plan of its own between taps: every decision is read from the nurse's task queue
// and cart, so a tap that landed elsewhere or a request that changed is simply decided again.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/bot_support.h"
#include "engine/object_ref.h"

namespace engine {
class World;
}

namespace game {
class Hospital_coffee_machine_working;
class Hospital_customer;
class Hospital_customer_manager;
class Hospital_food_counter;
class Hospital_player;
class Hospital_trolly_pickup;
class Hospital_rooms;
class Hospital_wayHolder;
class Hospital_waymover;
}  // namespace game

namespace app {

// The first hospital's classes for the hall's taps both hospitals share (bot::BotFloor).
struct FirstHospitalFloor {
    using Manager = game::Hospital_customer_manager;
    using Player = game::Hospital_player;
    using Holder = game::Hospital_wayHolder;
    using Walker = game::Hospital_waymover;
};

class HospitalBotPolicy {
public:
    // `scene` is the bot's kept lookups of the world's scene.
    HospitalBotPolicy(engine::World& world, bot::KeptScene& scene);

    // The level's customer manager, when the running scene is a first-hospital level.
    game::Hospital_customer_manager* manager() const;

    // This frame's tap, if one is due; `done` holds the steps already made (see BotChoice).
    BotChoice decide(const BotMarks& done);

private:
    // What a patient in a room, or a companion on a sofa, waits for now (read during one look:
    // the texts are the scene's own).
    struct Want {
        engine::Object* station = nullptr;           // the room or the sofa the nurse serves it at
        const std::string* station_name = nullptr;  // its name in the task queue
        const std::string* item = nullptr;          // the item asked for ("Food3", "lugg12")
        float urgency = 0;                          // the patience bar's fill
        const engine::Object* patient = nullptr;
        size_t requests_left = 0;  // the patient's requests, this one included
    };
    // What the nurse's queue and cart hold now.
    struct Plan {
        bot::Tally queued;  // station names in the task queue
        bot::Tally supply;  // items in the cart or on their way into it
        bot::Tally demand;  // items queued rooms and sofas will take
        int pickups = 0;                    // queued stations that put something into the cart
        int dropping = 0;                   // garbage a queued dustbin visit takes out
        bool cart_full = false;             // a pickup now would find no room
    };

    // Into `out`, most urgent first.
    void wants(const game::Hospital_player& ps, std::vector<Want>& out) const;
    void plan(const game::Hospital_player& ps, const std::vector<Want>& wants, Plan& p) const;
    // The wheelchair room: fetching the wheelchair for patients leaving their rooms on it.
    BotChoice wheelchair_room(const game::Hospital_player& ps, const Plan& plan) const;
    // A patient seated on the wheelchair waits to be pushed to its treatment room.
    BotChoice wheelchair_rider(const game::Hospital_player& ps, const Plan& plan) const;
    // The next tap that brings a patient what it asks for: its station, or the pickup first.
    BotChoice serve(const game::Hospital_player& ps, const std::vector<Want>& wants, Plan& plan) const;
    // The tap that puts `item` into the cart, when one is possible now.
    BotChoice pickup(const game::Hospital_player& ps, const std::string& item, const Plan& plan) const;
    // A tutorial panel that holds the game until it is read (the VIP panel) is tapped away.
    BotChoice held_panel() const;
    // A luggage piece put on the carpet is fetched before its patient asks for it (its last
    // request), while the nurse has at most one errand queued and every patient asking now has
    // its visit queued.
    BotChoice luggage(const game::Hospital_player& ps, const std::vector<Want>& wants, const Plan& plan) const;
    // Carried garbage goes to the dustbin.
    BotChoice garbage(const game::Hospital_player& ps, const Plan& plan) const;
    // A full cart gives back an item that nobody asks for.
    BotChoice give_back(const game::Hospital_player& ps, const std::vector<Want>& wants) const;
    // With nothing else to do, the nurse stocks her cart with what the level's patients have
    // asked for most, so the next such request takes one walk instead of two.
    BotChoice stock_up(const game::Hospital_player& ps, const Plan& plan) const;
    // Counts each request as it first shows, for the level of `cm`.
    void note(const game::Hospital_customer_manager& cm, const std::vector<Want>& wants);
    // A counter by its name, as the structure stands: the object when it shows, its stock and
    // its machine (the soup's); whether it takes taps is read on each ask.
    struct Counter {
        uint64_t version = ~uint64_t{0};
        engine::Object* object = nullptr;
        bot::Colliders colliders;
        const game::Hospital_food_counter* stock = nullptr;
        const game::Hospital_coffee_machine_working* machine = nullptr;
        engine::Object* tappable() const { return object && colliders.enabled(*object) ? object : nullptr; }
    };
    const Counter& counter(std::string_view name) const;
    mutable Counter m_counters[10];
    mutable Counter m_other_counter;

    const std::vector<game::Hospital_rooms*>& shown_rooms() const;
    // What the scene's structure decides, found again when it changes (see keep_structure()).
    void keep_structure() const;

    engine::World& m_world;
    bot::KeptScene& m_scene;
    bot::HallRooms<game::Hospital_rooms> m_rooms;
    mutable bot::BotFloor<FirstHospitalFloor> m_floor{m_scene};
    mutable bot::KeptScene::Spot m_tutorial;
    mutable bot::KeptScene::Spot m_carpet;
    mutable bot::KeptScene::Spot m_first_sofa;
    mutable bot::KeptScene::Spot m_second_sofa;
    mutable bot::KeptScene::Spot m_wheelchair_room;

    // Kept while the scene's structure stands.
    mutable uint64_t m_structure = ~uint64_t{0};
    // A room that serves items, with the components of the patient last seen in it.
    struct ItemRoom {
        game::Hospital_rooms* room;
        const engine::Object* patient = nullptr;
        const game::Hospital_customer* record = nullptr;
        const game::Hospital_wayHolder* holder = nullptr;
    };
    mutable std::vector<ItemRoom> m_item_rooms;
    // The tap areas of the shown tutorial panels, in their order.
    struct PanelTap {
        const engine::Object* panel;
        engine::Object* tap;
        bot::Colliders colliders;
    };
    mutable std::vector<PanelTap> m_panel_taps;
    // The luggage pieces on the carpet (shown or not), with their names as last read.
    struct Piece {
        engine::Object* object = nullptr;
        uint64_t id = 0;
        const game::Hospital_trolly_pickup* pickup = nullptr;
        bool shown = false;  // its own flag
        bot::Colliders colliders;
        int room_no = -1, counter_number = -1;
        std::string luggage_name, queue_name;
        const std::string& luggage_name_now();
        const std::string& queue_name_now();
    };
    mutable std::vector<Piece> m_pieces, m_old_pieces;
    // A sofa's occupant, by the name the play-state record gives, while the structure stands.
    struct Occupant {
        uint64_t version = ~uint64_t{0};
        std::string name;
        const engine::Object* patient = nullptr;
        const game::Hospital_customer* record = nullptr;
        const game::Hospital_wayHolder* holder = nullptr;
    };
    mutable Occupant m_occupants[2];
    // The requests the last look noted, in its order.
    struct Seen {
        uint64_t patient = 0;
        std::string item;
        size_t requests_left = 0;
    };
    std::vector<Seen> m_seen;

    // One look's scratch, kept for its room.
    std::vector<Want> m_wants;
    Plan m_plan;
    mutable std::vector<std::pair<int, const std::string*>> m_by_count;
    mutable bot::Tally m_wanted, m_kept;
    std::set<std::tuple<uint64_t, std::string, size_t>> m_noted;  // requests seen: patient, item, requests left
    std::map<std::string, int> m_asked;    // how often each item was asked for this level
    engine::ObjectRef m_level;             // the manager the counts belong to
};

}  // namespace app

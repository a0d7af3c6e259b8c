#include "app/auto_player.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "app/game_host.h"
#include "engine/button.h"
#include "engine/collider.h"
#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "hud/hospital2_ui_manager.h"
#include "hud/hospital_ui_manager.h"
#include "level/hospital2_customer.h"
#include "level/hospital2_customer_manager.h"
#include "level/hospital2_food_counter.h"
#include "level/hospital2_medicine.h"
#include "level/hospital2_player.h"
#include "level/hospital2_rooms.h"
#include "level/hospital2_treatment.h"
#include "staff/hospital2_echo_minigame3.h"
#include "staff/hospital2_minigame_handler.h"
#include "staff/hospital2_bp_minigame4.h"
#include "staff/hospital2_ecg_minigame.h"
#include "staff/mini_game_frame.h"
#include "visits/hospital2_way_holder.h"
#include "visits/hospital2_waymover.h"

namespace app {

namespace {

using game::Hospital2_customer;
using game::Hospital2_customer_manager;
using game::Hospital2_player;
using game::Hospital2_rooms;
using game::Hospital2_wayHolder;

using bot::collect;
using bot::enabled_collider;
using bot::number_of;
using Step = BotMark::Step;

constexpr const char* SCREEN_ROOT = "UI Root";
// The in-level screen's parts that belong to play; its buttons and prompts (pause, results,
// rate-us) leave or stop the level and are not a player's moves in it.
constexpr const char* SCREEN_PLAY_PARTS[] = {"player_cart_panel", "mini_games"};
constexpr const char* INSIDE = "room_inside";
constexpr const char* EXIT_BUTTON = "room_inside/Exit_Btn";
constexpr const char* INTERIOR_BUBBLE = "2D/resuest2D_bar";
constexpr const char* INTERIOR_PICTURE = "2D/resuest2D_bar/request_bg/request_item";
constexpr const char* FLOOR_BUBBLE = "resuest_bar";
constexpr const char* FLOOR_PICTURE = "resuest_bar/request_item";
// Request pictures: treatment spots of an interior, then items; items below this number are
// the floor counters' (a companion's food or drink), from it on the room's medicines and tests.
constexpr int SPOTS[] = {10, 20, 30, 40};
constexpr int FIRST_ROOM_ITEM = 6;
// The intensive-care bed, where a patient's test waits behind the lab door.
constexpr int LAB_BED = 40;
constexpr int LAB_TEST = 111;
constexpr const char* LAB_DOOR = "ICU_Enter";
constexpr const char* MINI_GAMES = "UI Root/mini_games";
// A mini-game's pieces and the places they go, by their buttons: a piece's operation is its
// place's operation without this ending (a bandage and the wound of its shape).
constexpr std::string_view PLACE_SUFFIX = "_wound";
constexpr std::string_view ECHO_TOOL = "Spring_Btn";

bool is_spot(int n) { return std::find(std::begin(SPOTS), std::end(SPOTS), n) != std::end(SPOTS); }

// A request the open room's patient waits on, seen from its interior bubble: walk to a spot,
// or a room item the doctor fetches from a shelf and brings to the spot the patient sits at.
struct InteriorTask {
    enum class Kind { Spot, Shelf, DoctorToSpot } kind = Kind::Spot;
    int number = 0;  // the spot, or the shelf's item number
    BotMark mark;
    const std::string* picture = nullptr;  // the bubble's picture

    // What the bot means by it (made only for the tap it makes).
    std::string why() const {
        switch (kind) {
        case Kind::Spot: return "patient to spot " + *picture;
        case Kind::Shelf: return "doctor to shelf " + *picture;
        case Kind::DoctorToSpot: return "doctor with " + *picture + " to spot " + std::to_string(number);
        }
        return {};
    }
};

// `record` and `bubble` are the patient's record and its interior bubble's picture, if any.
std::optional<InteriorTask> interior_task(const engine::Object& patient, const Hospital2_customer* r,
                                          const engine::Sprite* bubble, const BotMarks& done) {
    if (!r || !r->is_interior) return std::nullopt;
    const std::string* picture = bubble ? &bubble->picture() : nullptr;
    const auto n = picture ? number_of(*picture) : std::nullopt;
    if (!n) return std::nullopt;
    // One mark per request: the request lists shrink as each is served.
    const uint64_t id = patient.id();
    const int foods = static_cast<int>(r->food_req_list.size());
    const int treatments = static_cast<int>(r->treatment_counter_list.size());
    if (is_spot(*n)) {
        if (r->treatment_counter_list.empty() || r->treatment_counter_list.front() != *n) return std::nullopt;
        InteriorTask t{InteriorTask::Kind::Spot, *n, {id, Step::GoToSpot, foods, treatments, *n}, picture};
        if (done.count(t.mark)) return std::nullopt;
        return t;
    }
    if (*n < FIRST_ROOM_ITEM) return std::nullopt;
    // The patient sits at its spot before the doctor is sent there.
    if (r->current_pos != r->destination_pos || !is_spot(r->current_pos)) return std::nullopt;
    InteriorTask shelf{InteriorTask::Kind::Shelf, *n, {id, Step::Shelf, foods, treatments, *n}, picture};
    if (!done.count(shelf.mark)) return shelf;
    InteriorTask spot{InteriorTask::Kind::DoctorToSpot, r->current_pos, {id, Step::DoctorToSpot, foods, treatments},
                      picture};
    if (!done.count(spot.mark)) return spot;
    return std::nullopt;
}

}  // namespace

AutoPlayer::AutoPlayer(engine::World& world, Policy policy)
    : AutoPlayer(world, policy, static_cast<uint64_t>(world.random().range(0, 1 << 30))) {}

AutoPlayer::AutoPlayer(engine::World& world, Policy policy, uint64_t seed)
    : m_mini_games(MINI_GAMES), m_first_sofa(bot::FIRST_SOFA), m_second_sofa(bot::SECOND_SOFA), m_world(world),
      m_policy(policy), m_random(seed) {}

AutoPlayer::Character AutoPlayer::character(const engine::Object& o, bool on_floor) {
    const uint64_t version = m_scene.version();
    // At a change of the structure those not asked about under the last one are forgotten.
    if (version != m_characters_version) {
        std::erase_if(m_characters, [this](const Character& k) { return k.version != m_characters_version; });
        m_characters_version = version;
    }
    Character* c = nullptr;
    for (Character& k : m_characters)
        if (k.object == &o && k.on_floor == on_floor) {
            c = &k;
            break;
        }
    // The same object (by its number) keeps its record, as components are only ever added;
    // another at the same address is found anew.
    if (!c || c->id != o.id()) {
        if (!c) c = &m_characters.emplace_back();
        *c = Character{};
        c->object = &o;
        c->on_floor = on_floor;
        c->id = o.id();
    }
    if (c->version != version) {
        c->version = version;
        if (!c->record) c->record = o.get_component<Hospital2_customer>();
        c->picture = on_floor ? bot::bubble_sprite(o, FLOOR_BUBBLE, FLOOR_PICTURE)
                              : bot::bubble_sprite(o, INTERIOR_BUBBLE, INTERIOR_PICTURE);
    }
    return *c;
}

const AutoPlayer::Interior& AutoPlayer::interior_parts(engine::Object& interior) {
    if (m_interior.object == &interior && m_interior.version == m_scene.version()) return m_interior;
    m_interior = Interior{};
    m_interior.object = &interior;
    m_interior.version = m_scene.version();
    m_interior.inside = bot::child_at(interior, INSIDE);
    if ((m_interior.exit = bot::child_at(interior, EXIT_BUTTON))) m_interior.exit_colliders = bot::Colliders(*m_interior.exit);
    if (engine::Object* door = bot::child_at(interior, LAB_DOOR); door && door->active_self()) {
        m_interior.lab_door = door;
        m_interior.door_colliders = bot::Colliders(*door);
        m_interior.lab_handler = door->get_component<game::Hospital2_minigame_handler>();
    }
    return m_interior;
}

bool AutoPlayer::touch(engine::World& world, const engine::Object& target) {
    const engine::Collider* col = enabled_collider(target);
    if (!col) return false;
    engine::Vec3 c = target.position() + col->center.scaled(target.world_scale());
    float sx = 0, sy = 0;
    world.input().world_to_screen(c, sx, sy);
    world.input().add_touch({0, engine::TouchPhase::Began, sx, sy, 0, 0});
    return true;
}

std::vector<engine::Object*> AutoPlayer::tappable(engine::World& world) {
    std::vector<engine::Object*> out;
    auto visit = [&](auto& self, engine::Object& o) -> void {
        if (!o.active_self()) return;
        if (enabled_collider(o)) out.push_back(&o);
        for (auto& c : o.children()) self(self, *c);
    };
    for (auto& root : world.roots()) {
        if (root->persistent()) continue;
        if (root->name() != SCREEN_ROOT) {
            visit(visit, *root);
            continue;
        }
        // Of the in-level screen only the parts that are play: the cart and the mini-games.
        if (!root->active_self()) continue;
        for (const char* part : SCREEN_PLAY_PARTS)
            if (engine::Object* o = root->find_child(part)) visit(visit, *o);
    }
    return out;
}

const std::vector<Hospital2_rooms*>& AutoPlayer::shown_rooms() const { return m_rooms.shown_rooms(m_scene); }

Hospital2_rooms* AutoPlayer::room_of_interior(const engine::Object& interior) const {
    for (Hospital2_rooms* room : shown_rooms())
        if (room->Room_Interior.get() == &interior) return room;
    return nullptr;
}

namespace {

template <class Screen>
bool result_shows(const Screen* screen) {
    if (!screen) return false;
    for (const engine::ObjectRef* o : {&screen->pmt_false_go, &screen->level_comp_prompt, &screen->level_fail_panel})
        if (const engine::Object* shown = o->get(); shown && shown->active_in_hierarchy()) return true;
    return false;
}

// The level's result shows on the in-level screen on `screen` (either hospital's).
bool result_on(const engine::Object* screen) {
    if (!screen) return false;
    if (const auto* second = screen->get_component<game::Hospital2_UIManager>()) return result_shows(second);
    return result_shows(screen->get_component<game::Hospital_UIManager>());
}

engine::Object* screen_of(const engine::World& world) {
    if (auto* second = world.find_component<game::Hospital2_UIManager>()) return &second->object();
    auto* first = world.find_component<game::Hospital_UIManager>();
    return first ? &first->object() : nullptr;
}

template <class Screen>
int stars_on(const Screen& screen) {
    return screen.thresholds().stars_for(screen.level_total());
}

}  // namespace

bool AutoPlayer::level_over(const engine::World& world) { return result_on(screen_of(world)); }

bool AutoPlayer::level_over() const {
    // The result shows by objects shown or hidden, which move the structure version on.
    if (m_over_version != m_world.structure_version()) {
        m_over_version = m_world.structure_version();
        engine::Object* screen = nullptr;
        auto* first = m_first_hospital ? m_scene.component<game::Hospital_UIManager>() : nullptr;
        if (first) screen = &first->object();
        else if (auto* second = m_scene.component<game::Hospital2_UIManager>()) screen = &second->object();
        else if ((first = m_scene.component<game::Hospital_UIManager>())) screen = &first->object();
        m_over = result_on(screen);
    }
    return m_over;
}

int AutoPlayer::stars(const engine::World& world) {
    if (const auto* second = world.find_component<game::Hospital2_UIManager>()) return stars_on(*second);
    const auto* first = world.find_component<game::Hospital_UIManager>();
    return first ? stars_on(*first) : 0;
}

void AutoPlayer::step() {
    if (level_over()) return;
    const engine::Seconds now = m_world.time().time;
    const bool held = m_world.time().time_scale == 0;
    if (held ? m_world.time().real_time < m_next_held_tap_at : now < m_next_tap_at) return;
    // A tap that landed on something in front of its target did not do its step.
    if (!m_taps.empty() && !m_pending_mark.empty()) {
        const engine::Object* hit = m_world.last_tapped();
        if (!hit || hit->id() != m_pending_target) m_done.erase(m_pending_mark);
        m_pending_mark = {};
    }
    // With nothing to tap, the smart bot looks again as soon as the scene shows or hides
    // something, and otherwise every few frames, as a player's eye would.
    const uint64_t version = m_world.structure_version();
    if (m_policy == Policy::Smart && version == m_idle_version && ++m_idle_frames < LOOK_EVERY) return;
    Choice c = m_policy == Policy::Smart ? decide() : decide_random();
    if (!c.target || !touch(m_world, *c.target)) {
        m_idle_version = version;
        m_idle_frames = 0;
        return;
    }
    m_idle_version = ~uint64_t{0};
    m_taps.push_back({now, c.target->path(), c.why.value_or(std::string())});
    m_picked = c.picks.value_or(std::string());
    if (!c.mark.empty()) {
        m_done.insert(c.mark);
        m_pending_mark = c.mark;
        m_pending_target = c.target->id();
        if (m_done.size() >= std::max<size_t>(64, 2 * m_marks_kept)) forget_marks_of_gone_objects();
    }
    m_next_tap_at = now + m_random.range(static_cast<float>(MIN_PAUSE), static_cast<float>(MAX_PAUSE));
    m_next_held_tap_at = m_world.time().real_time + MAX_PAUSE;
}

void AutoPlayer::forget_marks_of_gone_objects() {
    std::erase_if(m_done, [this](const BotMark& mark) { return !m_world.object_by_id(mark.object); });
    m_marks_kept = m_done.size();
}

AutoPlayer::Choice AutoPlayer::decide_random() {
    std::vector<engine::Object*> all = tappable(m_world);
    if (all.empty()) return {};
    engine::Object* o = all[static_cast<size_t>(m_random.range(0, static_cast<int>(all.size())))];
    return {o, "random", {}, {}};
}

AutoPlayer::Choice AutoPlayer::decide() {
    // A level is one hospital's or the other's: the one found last is asked first (a search
    // that misses walks the whole scene).
    if (m_first_hospital && m_first.manager()) return m_first.decide(m_done);
    auto* cm = m_scene.component<Hospital2_customer_manager>();
    if (!cm) {
        // Not the second hospital's level: the first hospital's, when it is one.
        m_first_hospital = m_first.manager() != nullptr;
        if (m_first_hospital) return m_first.decide(m_done);
        return {};
    }
    m_first_hospital = false;
    // An open mini-game covers the level: it is played to its end first.
    if (engine::Object* panel = open_mini_game()) return mini_game_action(*panel);
    if (engine::Object* interior = cm->is_interior ? cm->Active_Room_interior.get() : nullptr)
        return decide_in_interior(*interior);
    return floor_action();
}

AutoPlayer::Choice AutoPlayer::decide_in_interior(engine::Object& interior) {
    Choice here = interior_action(interior);
    if (here.target) return here;
    const Interior& parts = interior_parts(interior);
    engine::Object* exit = parts.exit;
    if (!exit || !parts.exit_colliders.enabled(*exit)) return {};
    // Nothing to tap here now: leave when the floor or another room has a tap waiting, or when
    // this room's patient has nothing more to ask.
    Hospital2_rooms* room = room_of_interior(interior);
    engine::Object* patient = room ? room->room_customer.get() : nullptr;
    const auto* r = patient ? character(*patient, false).record : nullptr;
    const bool patient_pending = r && r->is_interior && !r->food_req_list.empty();
    if (!patient_pending || floor_action().target || room_needing_player(&interior))
        return {exit, "leave the room interior", {}, {}};
    return {};
}

AutoPlayer::Choice AutoPlayer::interior_action(engine::Object& interior) {
    Hospital2_rooms* room = room_of_interior(interior);
    engine::Object* patient = room ? room->room_customer.get() : nullptr;
    engine::Object* inside = interior_parts(interior).inside;
    if (!patient || !inside) return {};
    if (Choice lab = lab_door_action(interior, *patient); lab.target) return lab;
    const Character c = character(*patient, false);
    const auto task = interior_task(*patient, c.record, c.picture, m_done);
    if (!task) return {};
    engine::Object* target = nullptr;
    if (task->kind == InteriorTask::Kind::Shelf) {
        std::vector<game::Hospital2_medicine*> shelves;
        collect(*inside, shelves);
        for (auto* shelf : shelves)
            if (shelf->counter_number == task->number && shelf->object().active_in_hierarchy()) target = &shelf->object();
    } else {
        target = m_scene.find(inside, std::to_string(task->number));
    }
    if (!target || !enabled_collider(*target)) return {};
    return {target, task->why(), task->mark, {}};
}

AutoPlayer::Choice AutoPlayer::lab_door_action(engine::Object& interior, engine::Object& patient) {
    const Interior& parts = interior_parts(interior);
    engine::Object* door = parts.lab_door;
    const auto* r = character(patient, false).record;
    if (!door || !parts.door_colliders.enabled(*door) || !r) return {};
    if (r->current_pos != LAB_BED || r->food_counter_list.empty() || r->food_counter_list.front() != LAB_TEST) return {};
    // A lab without its game keeps its door shut; the patient's bar runs on instead.
    const auto* handler = parts.lab_handler;
    const engine::Object* panel = handler ? handler->mini_game_panel.get() : nullptr;
    if (!panel || !panel->get_component<game::MiniGameFrame>()) return {};
    const BotMark mark{patient.id(), Step::Lab, static_cast<int>(r->food_req_list.size())};
    if (done(mark)) return {};
    return {door, "open the lab for the test", mark, {}};
}

engine::Object* AutoPlayer::open_mini_game() {
    if (m_games_version != m_world.structure_version()) {
        m_games_version = m_world.structure_version();
        m_open_game = nullptr;
        if (engine::Object* games = m_scene.shown(m_mini_games))
            for (auto& panel : games->children())
                if (panel->active_self() && panel->get_component<game::MiniGameFrame>()) {
                    m_open_game = panel.get();
                    break;
                }
    }
    return m_open_game;
}

AutoPlayer::Choice AutoPlayer::mini_game_action(engine::Object& panel) {
    if (const auto* bp = panel.get_component<game::Hospital2_BP_minigame4>()) return bp_game_action(panel, *bp);
    if (const auto* ecg = panel.get_component<game::Hospital2_ECG_minigame>()) return ecg_game_action(*ecg);
    // Pieces and places by their buttons; the first place still open takes its piece.
    std::vector<engine::Button*> buttons;
    collect(panel, buttons);
    if (auto* echo = panel.get_component<game::Hospital2_ECHO_minigame3>()) return echo_action(*echo, buttons);
    for (engine::Button* place : buttons) {
        const std::string& op = place->method();
        if (op.size() <= PLACE_SUFFIX.size() || !op.ends_with(PLACE_SUFFIX)) continue;
        if (!enabled_collider(place->object())) continue;
        const std::string piece_op = op.substr(0, op.size() - PLACE_SUFFIX.size());
        if (m_picked == piece_op) return {&place->object(), "put the piece on " + place->object().name(), {}, ""};
        for (engine::Button* piece : buttons)
            if (piece->method() == piece_op && piece->object().active_in_hierarchy() && enabled_collider(piece->object()))
                return {&piece->object(), "pick " + piece->object().name(), {}, piece_op};
        return {};
    }
    return {};
}

AutoPlayer::Choice AutoPlayer::bp_game_action(engine::Object& panel, const game::Hospital2_BP_minigame4& bp) {
    // The blood-pressure test goes by its step: pump, take the syringe, tap the spot, pump again.
    using Bp = game::Hospital2_BP_minigame4;
    const bool second_pump_due = Bp::ID == Bp::SECOND_PUMPING && !(bp.tick_4 && bp.tick_4->active_self());
    const char* op = Bp::ID == Bp::NOT_STARTED || second_pump_due ? "BP_Check"
                     : Bp::ID == Bp::SYRINGE_TO_TAKE             ? "Injection"
                     : Bp::ID == Bp::SYRINGE_IN_USE              ? "Injection_Place"
                                                                 : nullptr;
    if (!op) return {};
    std::vector<engine::Button*> buttons;
    collect(panel, buttons);
    for (engine::Button* b : buttons)
        if (b->method() == op && b->object().active_in_hierarchy() && enabled_collider(b->object()))
            return {&b->object(), "blood-pressure test: " + b->object().name(), {}, ""};
    return {};
}

AutoPlayer::Choice AutoPlayer::echo_action(game::Hospital2_ECHO_minigame3& echo,
                                           const std::vector<engine::Button*>& buttons) {
    // The tool, then the first nerve still to treat; nothing once all three are treated.
    int nerve = 0;
    for (int n = game::Hospital2_ECHO_minigame3::NERVES; n >= 1; --n)
        if (!echo.treated(n)) nerve = n;
    engine::Animator* cleaning = nerve ? echo.nerve_animator(nerve) : nullptr;
    if (!cleaning || echo.is_completed()) return {};
    if (echo.Selected_Object) {
        if (!enabled_collider(cleaning->object())) return {};
        return {&cleaning->object(), "probe " + cleaning->object().name(), {}, ""};
    }
    for (engine::Button* tool : buttons)
        if (tool->method() == ECHO_TOOL && tool->object().active_in_hierarchy() && enabled_collider(tool->object()))
            return {&tool->object(), "take the probe", {}, ""};
    return {};
}

AutoPlayer::Choice AutoPlayer::ecg_game_action(const game::Hospital2_ECG_minigame& ecg) {
    // The ECG test: a lead still on the tray, then a free spot for it.
    const auto& choices = ecg.selected_lead ? ecg.lead_Placed_list : ecg.lead_list;
    for (const engine::ObjectRef& r : choices)
        if (engine::Object* o = r.get(); o && o->active_in_hierarchy() && enabled_collider(*o))
            return {o, "ECG test: " + o->name(), {}, ""};
    return {};
}

engine::Object* AutoPlayer::room_needing_player(const engine::Object* except_interior) {
    for (Hospital2_rooms* room : shown_rooms()) {
        if (room->isroom_empty || room->Room_Interior.get() == except_interior) continue;
        engine::Object* patient = room->room_customer.get();
        if (!patient) continue;
        const Character c = character(*patient, false);
        if (interior_task(*patient, c.record, c.picture, m_done)) return &room->object();
    }
    return nullptr;
}

AutoPlayer::Choice AutoPlayer::floor_action() {
    auto* cm = m_scene.component<Hospital2_customer_manager>();
    auto* ps = m_scene.component<Hospital2_player>();
    if (!cm || !ps) return {};

    // The room selection is open: the room it is for, and nothing else meanwhile.
    if (m_floor.selection_open()) return m_floor.selected_room(*ps);
    if (Choice pay = m_floor.payment(*cm, m_done); pay.target) return pay;
    if (Choice desk = m_floor.desk_patient(); desk.target) return desk;

    // A companion on a sofa asks for food or a drink: the nurse fetches it, then serves the sofa.
    for (int k = 0; k < 2; ++k) {
        const std::string* occupant = k == 0 ? &ps->sofa1_request_customer : &ps->sofa2_request_customer;
        if (occupant->empty()) continue;
        Occupant& o = m_occupants[k];
        if (o.version != m_scene.version() || o.name != *occupant) {
            o.version = m_scene.version();
            o.name = *occupant;
            o.companion = m_scene.named(*occupant);
        }
        engine::Object* companion = o.companion;
        const engine::Sprite* bubble = companion ? character(*companion, true).picture : nullptr;
        const std::string* picture = bubble ? &bubble->picture() : nullptr;
        const auto n = picture ? number_of(*picture) : std::nullopt;
        if (!n || *n >= FIRST_ROOM_ITEM) continue;
        const std::string item = "Food" + *picture;
        const BotMark at_counter{companion->id(), Step::SofaCounter, *n}, at_sofa{companion->id(), Step::SofaServe, *n};
        const bool carried = std::find(ps->cart_items.begin(), ps->cart_items.end(), item) != ps->cart_items.end();
        if (!carried && !done(at_counter)) {
            engine::Object* counter = m_scene.shown(bot::FLOOR_COUNTERS, item);
            if (counter && enabled_collider(*counter)) return {counter, "nurse to " + item, at_counter, {}};
        }
        engine::Object* sofa = m_scene.shown(k == 0 ? m_first_sofa : m_second_sofa);
        if (sofa && enabled_collider(*sofa) && !done(at_sofa))
            return {sofa, "nurse with " + item + " to " + sofa->name(), at_sofa, {}};
    }

    // A room whose patient waits for a tap inside.
    if (engine::Object* room = room_needing_player(nullptr); room && enabled_collider(*room))
        return {room, "open " + room->name(), {}, {}};
    return {};
}

engine::Seconds AutoPlayer::play(GameHost& host, AutoPlayer& bot, engine::Seconds seconds, engine::Seconds dt) {
    engine::World& w = host.world();
    const engine::Seconds start = w.time().time;
    const long frames = std::lround(seconds / dt);
    for (long i = 0; i < frames && !bot.level_over(); ++i) {
        bot.step();
        host.frame(dt);
    }
    return w.time().time - start;
}

}  // namespace app

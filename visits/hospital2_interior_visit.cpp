/*
 * Takes a patient and its companion through the inside of a room, from the door to the desk, on to
 * chairs, bed or intensive care, and out again. customer_hold swaps the floor picture for the
 * interior figure and starts the way in. After a walk, customer_hold_inside_room acts on
 * destination_pos and, for a patient, copies it to current_pos; Room_Interior turns the next pair
 * of these two into a route. During a walk the door, layer and companion steps read the walker's
 * reached and next points to tell which way the character is going.
 */
#include "visits/hospital2_interior_visit.h"

#include <algorithm>
#include <array>
#include <memory>

#include "engine/animation.h"
#include "engine/animator.h"
#include "engine/collider.h"
#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "level/hospital2_customer.h"
#include "level/hospital2_customer_manager.h"
#include "level/hospital2_rooms.h"
#include "level/item_number.h"
#include "level/tutorial_flags.h"
#include "visits/hospital2_way_holder.h"
#include "visits/hospital2_waymover.h"
#include "visits/patient_routes.h"

namespace game {

namespace {

using V = Hospital2_interior_visit;

// The interior routes, as interior point numbers in walking order.
struct InteriorRoute {
    // One walk between two spots. The span only refers to one of the constant arrays below, so
    // copying an entry copies no points.
    int from;
    int to;
    std::span<const int> points;
};

// Routes have to join up: this one ends at 3, where the desk routes begin. In the same way the
// left chair is 10, the right chair 20, the bed 30 and intensive care 40, as the end of one route
// and the start of the next.
constexpr int ENTER_POINTS[] = {100, 0, 1, 3};
// Differs from the patient's way in only at the last point, 2 instead of 3, so the two don't end
// up on the same spot.
constexpr int COMPANION_ENTER_POINTS[] = {100, 0, 1, 2};
constexpr int DESK_TO_LEFT_CHAIR[] = {3, 5, 8, 9, 10};
constexpr int DESK_TO_BED[] = {3, 5, 18, 19, 29, 30};
constexpr int DESK_TO_EXIT[] = {3, 1, 0, 100};
// The ways out from the chairs, the bed and intensive care all pass 5 and then 1.
// patient_treatment_done waits for just that step to send the companion along; the way out from
// the desk lacks it, and there Add_Way_Recp_to_Exit sends the companion itself.
constexpr int LEFT_CHAIR_TO_EXIT[] = {10, 9, 8, 5, 1, 0, 100};
constexpr int LEFT_CHAIR_TO_BED[] = {10, 29, 30};
constexpr int LEFT_CHAIR_TO_ICU[] = {10, 19, 18, 38, 39, 40};
constexpr int RIGHT_CHAIR_TO_EXIT[] = {20, 19, 18, 5, 1, 0, 100};
constexpr int RIGHT_CHAIR_TO_ICU[] = {20, 19, 18, 38, 39, 40};
constexpr int BED_TO_EXIT[] = {30, 29, 19, 18, 5, 1, 0, 100};
constexpr int BED_TO_RIGHT_CHAIR[] = {30, 29, 20};
constexpr int BED_TO_ICU[] = {30, 29, 19, 18, 38, 39, 40};
constexpr int ICU_TO_EXIT[] = {40, 39, 38, 18, 5, 1, 0, 100};

// The size must match the number of entries: too many fail to compile, while too few would leave
// zeroed entries with no points at the end. A new pair also needs its branch in Room_Interior,
// which doesn't search this table itself.
constexpr std::array<InteriorRoute, 13> ROUTES = {{
    {V::OUTSIDE, V::DESK, ENTER_POINTS},
    {V::DESK, V::LEFT_CHAIR, DESK_TO_LEFT_CHAIR},
    {V::DESK, V::BED, DESK_TO_BED},
    {V::DESK, V::OUTSIDE, DESK_TO_EXIT},
    {V::LEFT_CHAIR, V::OUTSIDE, LEFT_CHAIR_TO_EXIT},
    {V::LEFT_CHAIR, V::BED, LEFT_CHAIR_TO_BED},
    {V::LEFT_CHAIR, V::INTENSIVE_CARE, LEFT_CHAIR_TO_ICU},
    {V::RIGHT_CHAIR, V::OUTSIDE, RIGHT_CHAIR_TO_EXIT},
    {V::RIGHT_CHAIR, V::INTENSIVE_CARE, RIGHT_CHAIR_TO_ICU},
    {V::BED, V::OUTSIDE, BED_TO_EXIT},
    {V::BED, V::RIGHT_CHAIR, BED_TO_RIGHT_CHAIR},
    {V::BED, V::INTENSIVE_CARE, BED_TO_ICU},
    {V::INTENSIVE_CARE, V::OUTSIDE, ICU_TO_EXIT},
}};

// The character's children.
constexpr const char* FLOOR_PICTURE = "img";
constexpr const char* FLOOR_SHADOW = "img/shadow";
constexpr const char* FIGURE = "2D";
constexpr const char* WALKING = "2D/walk2D";
constexpr const char* WALKING_SHADOW = "2D/walk2D/shadow";
constexpr const char* SIDE_IDLE = "2D/Side_idle";
constexpr const char* SEATED = "2D/Sitting2D";
constexpr const char* IN_BED = "2D/Bedchar2D";
constexpr const char* BUBBLE = "2D/resuest2D_bar";
constexpr const char* BUBBLE_PICTURE = "2D/resuest2D_bar/request_bg/request_item";
// Sorting orders of a seated companion's pictures.
constexpr int TABLE_SEATED_ORDER = 3;
constexpr int TABLE_EYES_ORDER = 4;
constexpr int TABLE_GLASSES_ORDER = 5;
// Walking figure's sorting orders along the way.
constexpr int HIDDEN_BEHIND_DOOR_ORDER = -1;
constexpr int INSIDE_ORDER = 1;
constexpr int PAST_DOOR_ORDER = 10;
constexpr int CHAIRS_ORDER = 12;
constexpr int TOWARD_ICU_ORDER = 8;
constexpr int LEAVING_ICU_ORDER = 7;
constexpr int LEAVING_ICU_SHADOW_ORDER = 3;
constexpr int INTO_ICU_SHADOW_ORDER = 0;
// Where the spot pictures of the rooms with their own lists begin in `total_food_items`.
constexpr int ROOM_SPOT_PICTURES_START = 24;

// First level's tutorial.
constexpr const char* TUTORIAL_EXIT_BUTTON = "room_interior/room_interior_11/room_inside/Exit_Btn";
constexpr int TUTORIAL_SECOND_PATIENT = 2;

// Accepts a null object or one without a sprite and then does nothing, so callers can pass the
// result of find_child straight in.
void set_order(engine::Object* obj, int order) {
    if (auto* s = obj ? obj->get_component<engine::Sprite>() : nullptr) s->set_sorting_order(order);
}

void set_collider(engine::Object* obj, bool on) {
    if (auto* c = obj ? obj->get_component<engine::BoxCollider2D>() : nullptr) c->set_enabled(on);
}

void show(engine::Object* parent, const std::string& path, bool shown) {
    if (engine::Object* child = parent ? parent->find_child(path) : nullptr) child->set_active(shown);
}

Hospital2_customer* record_of(engine::Object* character) {
    return character ? character->get_component<Hospital2_customer>() : nullptr;
}

// The interior point number of a route entry; -1 when there is none there.
int point_number(const Route& route, int index) {
    // The index may lie outside the route, since next_point asks for the entry after the reached
    // one.
    const std::string name = PatientRoutes::name_at(route, index);
    const std::string prefix = V::POINT_PREFIX;
    // Comparing from position 0 also works for a name shorter than the prefix, or an empty one: it
    // simply doesn't match.
    if (name.compare(0, prefix.size(), prefix) != 0) return -1;
    // What follows the prefix is read as the number, so a point ending in "38" gives 38; a rest
    // that can't be read gives -1 as well.
    return picture_number(std::string_view(name).substr(prefix.size())).value_or(-1);
}

}  // namespace

// Finds the route by its pair of spots. A pair that isn't listed, such as right chair to bed,
// gives an empty span, which walk_points takes as no walk.
std::span<const int> Hospital2_interior_visit::interior_route(int from, int to) {
    for (const InteriorRoute& r : ROUTES)
        if (r.from == from && r.to == to) return r.points;
    return {};
}

Hospital2_interior_visit* Hospital2_interior_visit::of(const engine::Object& character) {
    return character.get_component<Hospital2_interior_visit>();
}

// Finds the picture for the patient's first treatment by its position in total_food_items. Returns
// an empty string when nothing is asked, the item is unknown or the room's list has no such entry;
// the caller then leaves the bubble's picture as it is.
std::string Hospital2_interior_visit::set_counter_image(const Hospital2_customer& patient,
                                                        const Hospital2_customer_manager& manager, int room_no) {
    if (patient.treatment_counter_list.empty()) return {};
    const std::vector<int>& items = manager.total_food_items;
    const auto found = std::find(items.begin(), items.end(), patient.treatment_counter_list.front());
    if (found == items.end()) return {};
    const int i = static_cast<int>(found - items.begin());
    const std::vector<std::string>* pictures = &manager.total_food_sprite;
    int index = i;
    switch (room_no) {
    // Rooms 12, 16 and 17 count from the start of their own spots: the item at position 26 in room
    // 12 takes entry 26 - 24 = 2 of total_food_sprite2. Other rooms use the position unchanged.
    case 12: pictures = &manager.total_food_sprite2; index = i - ROOM_SPOT_PICTURES_START; break;
    case 17: pictures = &manager.total_food_sprite3; index = i - ROOM_SPOT_PICTURES_START; break;
    case 16: pictures = &manager.total_food_sprite4; index = i - ROOM_SPOT_PICTURES_START; break;
    default: break;
    }
    // The position can be negative here: item 5 in room 12 gives 5 - 24 = -19, which has no
    // picture.
    if (index < 0 || static_cast<std::size_t>(index) >= pictures->size()) return {};
    return (*pictures)[static_cast<std::size_t>(index)];
}

void Hospital2_interior_visit::declare(engine::TypeBuilder<Hospital2_interior_visit>& t) {
    using Self = Hospital2_interior_visit;
    // Ties names to methods so that they can be called or started by name, as arrive_at_desk does
    // with "Nurse_Animation". A name changed here must be changed wherever it is used; the routine
    // entries are the ones that wait.
    t.method("Room_Interior", &Self::Room_Interior)
        .method("Add_Way_Enter_to_reception", &Self::Add_Way_Enter_to_reception)
        .method("Add_Way_recp_to_Leftchair", &Self::Add_Way_recp_to_Leftchair)
        .method("Add_Way_recp_to_Bed", &Self::Add_Way_recp_to_Bed)
        .method("Add_Way_Recp_to_Exit", &Self::Add_Way_Recp_to_Exit)
        .method("Add_Way_Leftchair_to_Exit", &Self::Add_Way_Leftchair_to_Exit)
        .method("Add_Way_Leftchair_to_Bed", &Self::Add_Way_Leftchair_to_Bed)
        .method("Add_Way_Leftchair_to_ICU", &Self::Add_Way_Leftchair_to_ICU)
        .method("Add_Way_Rightchair_to_Exit", &Self::Add_Way_Rightchair_to_Exit)
        .method("Add_Way_Rightchair_to_ICU", &Self::Add_Way_Rightchair_to_ICU)
        .method("Add_Way_Bed_to_Exit", &Self::Add_Way_Bed_to_Exit)
        .method("Add_Way_Bed_to_Rightchair", &Self::Add_Way_Bed_to_Rightchair)
        .method("Add_Way_Bed_to_ICU", &Self::Add_Way_Bed_to_ICU)
        .method("Add_Way_ICU_to_Exit", &Self::Add_Way_ICU_to_Exit)
        .method("interior_door_open", &Self::interior_door_open)
        .method("patient_inside_room", &Self::patient_inside_room)
        .method("patient_treatment_done", &Self::patient_treatment_done)
        .method("layer_for_chair_bed", &Self::layer_for_chair_bed)
        .method("layer_for_icu", &Self::layer_for_icu)
        .method("ICU_door_open", &Self::ICU_door_open)
        .method("cust_waiting", &Self::cust_waiting)
        .routine("customer_hold", &Self::customer_hold)
        .routine("customer_hold_inside_room", &Self::customer_hold_inside_room)
        .routine("Nurse_Animation", &Self::Nurse_Animation);
}

Hospital2_wayHolder* Hospital2_interior_visit::holder() const { return Hospital2_wayHolder::of(&object()); }

Hospital2_waymover* Hospital2_interior_visit::walker() const {
    Hospital2_wayHolder* h = holder();
    return h ? h->walker() : nullptr;
}

Hospital2_customer* Hospital2_interior_visit::record() const { return record_of(&object()); }

// Takes the holder's reference first and searches the world by name only when there is no holder
// or its reference is empty.
Hospital2_customer_manager* Hospital2_interior_visit::manager() const {
    if (Hospital2_wayHolder* h = holder())
        if (Hospital2_customer_manager* m = h->cust_manage_obj.get()) return m;
    engine::Object* m = world().find("customer_manager");
    return m ? m->get_component<Hospital2_customer_manager>() : nullptr;
}

engine::Object* Hospital2_interior_visit::companion() const {
    Hospital2_wayHolder* h = holder();
    return h ? h->customer_child.get() : nullptr;
}

Hospital2_interior_visit* Hospital2_interior_visit::companion_visit() const {
    engine::Object* c = companion();
    return c ? of(*c) : nullptr;
}

// Decided by the link to a patient alone, so a character without a holder counts as a patient.
bool Hospital2_interior_visit::is_companion() const {
    Hospital2_wayHolder* h = holder();
    return h && !h->customer_parent.empty();
}

// Gives 0 without a record; interior then looks for "room_interior_0".
int Hospital2_interior_visit::room_number() const {
    const Hospital2_customer* r = record();
    return r ? PatientRoutes::room_number(r->alloted_room_name) : 0;
}

engine::Object* Hospital2_interior_visit::interior() const {
    Hospital2_wayHolder* h = holder();
    // The holder's reference saves the search by name. Under it the room is picked by number, so
    // room 12 is "room_interior_12".
    engine::Object* interiors = h && h->room_interior ? h->room_interior.get() : world().find("room_interior");
    return interiors ? interiors->find_child("room_interior_" + std::to_string(room_number())) : nullptr;
}

engine::Object* Hospital2_interior_visit::inside() const {
    engine::Object* i = interior();
    return i ? i->find_child("room_inside") : nullptr;
}

bool Hospital2_interior_visit::interior_open() const {
    engine::Object* i = inside();
    return i && i->active_self();
}

// Replaces the holder's route by the numbered points and starts the walk. With no holder or no
// points nothing changes, and the old route stays.
void Hospital2_interior_visit::walk_points(std::span<const int> points) {
    Hospital2_wayHolder* h = holder();
    if (!h || points.empty()) return;
    // A new list: a companion walking the old one keeps it.
    h->waypoints = std::make_shared<Route>();
    for (int n : points) PatientRoutes::append(world(), *h->waypoints, POINT_PREFIX + std::to_string(n));
    h->moving();
}

// A walk that ends outside. Setting destination_pos here, besides starting the walk, makes
// customer_hold_inside_room take the leaving branch, even when the caller hadn't chosen the
// destination itself.
void Hospital2_interior_visit::build_exit_route(std::span<const int> points) {
    walk_points(points);
    if (Hospital2_wayHolder* h = holder()) h->move_to_room = true;
    if (Hospital2_customer* r = record()) r->destination_pos = OUTSIDE;
}

// Picks the next walk from the spot the character is at and the one it is bound for. The record
// and the figures are those of h_c, but the route goes to this component's own holder, so the two
// differ when a patient's component is called for its companion.
void Hospital2_interior_visit::Room_Interior(engine::ObjectRef h_c) {
    engine::Object* character = h_c.get();
    Hospital2_customer* walker_record = record_of(character);
    if (!walker_record || !walker_record->is_interior) return;
    // Resting figures and the bubble go before the walking figure comes on, so that two figures of
    // one character don't show at once.
    show(character, BUBBLE, false);
    show(character, SEATED, false);
    show(character, IN_BED, false);
    show(character, SIDE_IDLE, false);
    show(character, WALKING, true);
    if (Hospital2_wayHolder* h = holder(); h && h->fillbar) h->stop_bar_bool = true;

    const int from = walker_record->current_pos;
    const int to = walker_record->destination_pos;
    // For example, a patient at the desk bound for the bed gets points 3, 5, 18, 19, 29, 30. A
    // pair without a branch starts no walk.
    if (from == OUTSIDE && to == DESK) Add_Way_Enter_to_reception();
    else if (from == DESK && to == LEFT_CHAIR) Add_Way_recp_to_Leftchair();
    else if (from == DESK && to == BED) Add_Way_recp_to_Bed();
    else if (from == DESK && to == OUTSIDE) Add_Way_Recp_to_Exit(h_c);
    else if (from == LEFT_CHAIR && to == OUTSIDE) Add_Way_Leftchair_to_Exit();
    else if (from == LEFT_CHAIR && to == BED) Add_Way_Leftchair_to_Bed();
    else if (from == LEFT_CHAIR && to == INTENSIVE_CARE) Add_Way_Leftchair_to_ICU();
    else if (from == RIGHT_CHAIR && to == OUTSIDE) Add_Way_Rightchair_to_Exit();
    else if (from == RIGHT_CHAIR && to == INTENSIVE_CARE) Add_Way_Rightchair_to_ICU();
    else if (from == BED && to == OUTSIDE) Add_Way_Bed_to_Exit();
    else if (from == BED && to == RIGHT_CHAIR) Add_Way_Bed_to_Rightchair();
    else if (from == BED && to == INTENSIVE_CARE) Add_Way_Bed_to_ICU();
    else if (from == INTENSIVE_CARE && to == OUTSIDE) Add_Way_ICU_to_Exit();
}

// Called on a patient, it brings the companion in too, each on its own route. Called on a
// companion back from a sofa, it moves that companion alone, since its patient is already inside.
void Hospital2_interior_visit::Add_Way_Enter_to_reception() {
    Hospital2_wayHolder* h = holder();
    Hospital2_customer* r = record();
    if (!h || !r) return;
    const bool companion_of_a_patient = is_companion();
    walk_points(companion_of_a_patient ? std::span<const int>(COMPANION_ENTER_POINTS) : std::span<const int>(ENTER_POINTS));
    h->patient_pos_reset(object().ref());
    // Set here because the caller, customer_hold, chooses no destination; the arrival is then
    // handled as one at the desk.
    r->destination_pos = DESK;
    if (companion_of_a_patient) return;

    Hospital2_interior_visit* partner = companion_visit();
    Hospital2_wayHolder* partner_holder = partner ? partner->holder() : nullptr;
    if (!partner_holder) return;
    partner->walk_points(COMPANION_ENTER_POINTS);
    partner_holder->patient_pos_reset(partner->object().ref());
    if (Hospital2_customer* pr = partner->record()) pr->destination_pos = DESK;
}

// Walks within the room leave destination_pos alone, because Room_Interior chose them by it. Those
// that end outside go through build_exit_route, which also marks the character as leaving.
void Hospital2_interior_visit::Add_Way_recp_to_Leftchair() { walk_points(interior_route(DESK, LEFT_CHAIR)); }
void Hospital2_interior_visit::Add_Way_recp_to_Bed() { walk_points(interior_route(DESK, BED)); }
void Hospital2_interior_visit::Add_Way_Leftchair_to_Exit() { build_exit_route(interior_route(LEFT_CHAIR, OUTSIDE)); }
void Hospital2_interior_visit::Add_Way_Leftchair_to_Bed() { walk_points(interior_route(LEFT_CHAIR, BED)); }
void Hospital2_interior_visit::Add_Way_Leftchair_to_ICU() { walk_points(interior_route(LEFT_CHAIR, INTENSIVE_CARE)); }
void Hospital2_interior_visit::Add_Way_Rightchair_to_Exit() { build_exit_route(interior_route(RIGHT_CHAIR, OUTSIDE)); }
void Hospital2_interior_visit::Add_Way_Rightchair_to_ICU() { walk_points(interior_route(RIGHT_CHAIR, INTENSIVE_CARE)); }
void Hospital2_interior_visit::Add_Way_Bed_to_Exit() { build_exit_route(interior_route(BED, OUTSIDE)); }
void Hospital2_interior_visit::Add_Way_Bed_to_Rightchair() { walk_points(interior_route(BED, RIGHT_CHAIR)); }
void Hospital2_interior_visit::Add_Way_Bed_to_ICU() { walk_points(interior_route(BED, INTENSIVE_CARE)); }
void Hospital2_interior_visit::Add_Way_ICU_to_Exit() { build_exit_route(interior_route(INTENSIVE_CARE, OUTSIDE)); }

// Serves two cases from the desk. With is_child_food set on h_c, only the companion walks out, for
// a sofa trip; otherwise this character leaves and its companion, if it has one, goes with it.
void Hospital2_interior_visit::Add_Way_Recp_to_Exit(engine::ObjectRef h_c) {
    Hospital2_customer* sent = record_of(h_c.get());
    // The flag is used up here, so the next call for the same character is an ordinary exit.
    if (sent && sent->is_child_food) {
        // A companion sent out for a sofa trip: it goes, its patient stays at the desk.
        sent->is_child_food = false;
    } else {
        build_exit_route(DESK_TO_EXIT);
    }
    Hospital2_interior_visit* partner = companion_visit();
    if (!partner) return;
    engine::Object& partner_object = partner->object();
    // It stands up from the table to walk.
    show(&partner_object, SEATED, false);
    show(&partner_object, WALKING, true);
    partner->build_exit_route(DESK_TO_EXIT);
    const Hospital2_customer* patient = record();
    // Only a companion sent on its own gets the patient's requests. arrive_as_companion needs
    // them: a companion reaching the outside with an empty list isn't sent to a sofa. When the
    // patient leaves, sent is the patient itself and nothing is copied.
    if (sent && patient && sent != patient) {
        sent->food_req_list = patient->food_req_list;
        sent->food_counter_list = patient->food_counter_list;
    }
}

// Takes characters from the floor view into the interior. A patient brings its companion along and
// waits for the door; a companion coming back alone skips that wait.
engine::Routine Hospital2_interior_visit::customer_hold(engine::ObjectRef selected_room) {
    co_await engine::wait(ARRIVAL_PAUSE);
    const Hospital2_customer* r = record();
    engine::Object* room = r ? world().find("rooms/" + r->alloted_room_name) : nullptr;
    const Hospital2_rooms* room_component = room ? room->get_component<Hospital2_rooms>() : nullptr;
    // The closed door is found by the room's upgrade: value 3 gives "upgrade3/door/door_Close".
    // Without a room component the first look is used.
    const int look = room_component ? room_component->upgrade_value : 1;
    const std::string closed_door = "upgrade" + std::to_string(look) + "/door/door_Close";

    if (!is_companion()) {
        show_child(FLOOR_PICTURE, false);
        if (engine::Object* partner = companion()) {
            show(partner, FLOOR_PICTURE, false);
            // The companion is marked as inside already here, before the patient's own pause, and
            // its figure is put behind the door; the patient follows below.
            if (Hospital2_customer* pr = record_of(partner)) pr->is_interior = true;
            set_order(partner->find_child(WALKING), HIDDEN_BEHIND_DOOR_ORDER);
        }
        co_await engine::wait(DOOR_CLOSING_TIME);
        show(room, closed_door, true);
        // The record is fetched again because the routine has been suspended since the first
        // lookup.
        if (Hospital2_customer* patient = record()) patient->is_interior = true;
        // The figure stays at this order until patient_inside_room raises it, on the step from
        // point 0 to point 1.
        set_walk_order(HIDDEN_BEHIND_DOOR_ORDER);
        Add_Way_Enter_to_reception();
        co_await engine::wait(ENTERED_PAUSE);
    } else {
        // A companion back from its sofa enters on its own.
        show_child(FLOOR_PICTURE, false);
        show(room, closed_door, true);
        if (Hospital2_customer* companion_record = record()) companion_record->is_interior = true;
        set_walk_order(HIDDEN_BEHIND_DOOR_ORDER);
        Add_Way_Enter_to_reception();
    }
    // Gives the floor picture and its shadow the sorting layer named after the room. They are
    // hidden at this moment, so it shows only when they are turned on again.
    if (engine::Object* room_object = selected_room.get()) {
        for (const char* path : {FLOOR_PICTURE, FLOOR_SHADOW}) {
            engine::Object* picture = object().find_child(path);
            if (auto* s = picture ? picture->get_component<engine::Sprite>() : nullptr) s->set_sorting_layer(room_object->name());
        }
    }
}

// Handles an arrival. A companion has its own short branch and ends there; a patient is seated or
// sent on according to destination_pos, and afterwards its position and its companion's are
// brought up to date.
engine::Routine Hospital2_interior_visit::customer_hold_inside_room() {
    co_await engine::wait(ARRIVAL_PAUSE);
    Hospital2_customer* r = record();
    if (!r) co_return;
    if (is_companion()) {
        arrive_as_companion(*r);
        if (r->destination_pos == DESK) {
            co_await engine::wait(TABLE_TO_NEXT_SPOT);
            // The holder and the patient are looked up after the pause, as either may have gone by
            // then. The patient is told to move on only once its companion has sat at the table.
            if (Hospital2_wayHolder* h = holder())
                if (engine::Object* patient = h->customer_parent.get()) patient->send_message("move_next_counter");
        }
        co_return;
    }

    switch (r->destination_pos) {
    case OUTSIDE: leave_interior(*r); break;
    case DESK: arrive_at_desk(*r); break;
    case LEFT_CHAIR: sit(SEATED, "LeftChair_Sitting"); break;
    case RIGHT_CHAIR: sit(SEATED, "RightChair_Sitting"); break;
    case BED:
        sit(IN_BED, "BedChair");
        // Sets the scale afresh on all three axes, so one left over from the walk doesn't carry
        // over to the bed.
        object().set_local_scale({CHARACTER_SCALE, CHARACTER_SCALE, CHARACTER_SCALE});
        break;
    case INTENSIVE_CARE:
        co_await engine::wait(INTENSIVE_CARE_DELAY);
        show(interior(), "ICU_Enter", true);
        object().send_message("add_2Dbar_to_ICU");
        break;
    default: break;
    }
    // Fetched again because the intensive care branch waits, and the record may be gone after
    // that.
    r = record();
    if (!r) co_return;
    // Taken before the message below, so current_pos gets the spot actually reached even if a
    // receiver picks a new destination.
    const int at = r->destination_pos;
    // At a chair or the bed the patient asks for its medicine or test.
    if (at != OUTSIDE && at != DESK && at != INTENSIVE_CARE) object().send_message("cust_next_request1");
    // From here on the spot reached is the start of the next route. A patient that has come to the
    // left chair and is then sent to the bed gets 10, 29, 30.
    r->current_pos = at;
    if (engine::Object* partner = companion()) {
        if (Hospital2_customer* pr = record_of(partner)) {
            // A companion bound for outside is taken out of the interior along with this update,
            // so its figure doesn't stay behind in the room.
            if (pr->destination_pos == OUTSIDE) {
                pr->is_interior = false;
                show(partner, FIGURE, false);
            }
            pr->current_pos = pr->destination_pos;
        }
    }
}

// Takes both characters out of the interior, then lets the patient go according to what it has
// given: below 1 it is sent the plain exit message, from 1 up it goes by way of exit_counter.
void Hospital2_interior_visit::leave_interior(Hospital2_customer& patient) {
    patient.is_interior = false;
    show_child(FIGURE, false);
    if (engine::Object* partner = companion()) {
        if (Hospital2_customer* pr = record_of(partner)) pr->is_interior = false;
        show(partner, FIGURE, false);
    }
    exit_tutorial_step(false);
    Hospital2_wayHolder* h = holder();
    if (!h) return;
    if (h->total_money_given < 1) object().send_message("exit_customer_here");
    else h->exit_counter();
}

void Hospital2_interior_visit::arrive_at_desk(Hospital2_customer& patient) {
    start_routine("Nurse_Animation");
    patient.interior_recp_anim();
    if (const Hospital2_customer_manager* m = manager()) {
        const std::string picture = set_counter_image(patient, *m, room_number());
        engine::Object* item = object().find_child(BUBBLE_PICTURE);
        // The picture is set before the bubble is shown, and only when one was found; otherwise
        // the earlier picture stays.
        if (auto* s = item ? item->get_component<engine::Sprite>() : nullptr; s && !picture.empty()) s->set_picture(picture);
    }
    show_child(BUBBLE, true);
    object().send_message("reset_requestPos2D");
    object().send_message("add_2Dbar_to_customer");
    // The companion sits down at the table as soon as it stands there: at once when it is
    // there already, otherwise at the end of its walk (a figure still walking is not seated).
    if (Hospital2_interior_visit* partner = companion_visit()) partner->start_routine(partner->sit_at_table_on_arrival());
}

// Looks once per frame until the walker's currentWaypoint is -1, which counts as standing still. A
// companion that already stands is seated on the first pass, without a wait.
engine::Routine Hospital2_interior_visit::sit_at_table_on_arrival() {
    for (;;) {
        // Record and walker are fetched on each pass, since both may go while the companion is
        // still walking.
        const Hospital2_customer* r = record();
        const Hospital2_waymover* w = walker();
        // Sent elsewhere (or out) before it got there: it does not sit.
        if (!r || !w || !r->is_interior || r->destination_pos != DESK) co_return;
        if (w->currentWaypoint == -1) break;
        co_await engine::next_frame();
    }
    sit_at_table();
}

// Seats the figure and stacks its parts as 3, 4 and 5, so that the eyes lie over the body and the
// glasses over the eyes.
void Hospital2_interior_visit::sit_at_table() {
    sit(SEATED, "Table_Sitting");
    set_order(object().find_child(SEATED), TABLE_SEATED_ORDER);
    set_order(object().find_child("2D/Sitting2D/eye_blink"), TABLE_EYES_ORDER);
    set_order(object().find_child("2D/Sitting2D/glass"), TABLE_GLASSES_ORDER);
}

// Swaps the walking figure for a resting one and puts that figure, not the character object, at
// the seat's position. If the seat isn't found, the figure is still shown, where it was.
void Hospital2_interior_visit::sit(const char* figure, const char* seat) {
    show_child(WALKING, false);
    engine::Object* picture = object().find_child(figure);
    if (!picture) return;
    picture->set_active(true);
    engine::Object* in = inside();
    if (engine::Object* place = in ? in->find_child(seat) : nullptr) picture->set_position(place->position());
}

void Hospital2_interior_visit::arrive_as_companion(Hospital2_customer& companion_record) {
    if (companion_record.destination_pos == DESK) {
        sit_at_table();
        return;
    }
    // Sent out for a sofa trip: on to the sofa with its patient's request.
    if (companion_record.destination_pos == OUTSIDE && !companion_record.food_req_list.empty()) {
        // Must be cleared by the time the companion may have to queue: with both sofas taken,
        // release_waiting later reads it and sends the companion straight to a sofa instead of
        // through the interior again.
        companion_record.is_interior = false;
        show_child(FIGURE, false);
        object().send_message("move_to_sofa");
        exit_tutorial_step(true);
    }
}

// Acts only in the first level's tutorial, where it brings the exit button on in either case. A
// tutorial panel follows only for the marked patient's exit, or for a sofa trip while the count
// stands at 2.
void Hospital2_interior_visit::exit_tutorial_step(bool sofa_trip) {
    engine::World& w = world();
    if (!TutorialFlags::first_level_tutorial(w.prefs())) return;
    if (engine::Object* exit_button = w.find_any(TUTORIAL_EXIT_BUTTON)) exit_button->set_active(true);
    engine::Object* tutorial = w.find("tutorial");
    if (!sofa_trip) {
        const Hospital2_customer* r = record();
        if (!r || !r->is_tuto_cust) return;
        show(tutorial, "tut_10", true);
        // Stops scaled game time while the panel is up. Nothing in this method sets it going
        // again.
        w.time().time_scale = 0.0f;
        return;
    }
    const Hospital2_customer_manager* m = manager();
    if (!m || m->tuto_count != TUTORIAL_SECOND_PATIENT) return;
    show(tutorial, "tut_21", true);
    // The two sofas and this counter lose their colliders for this step; like the time scale, they
    // aren't restored here.
    for (const char* station : {"sofa/sofa30", "sofa/sofa31", "floor_Counters/Food5"}) set_collider(w.find(station), false);
    w.time().time_scale = 0.0f;
}

// Plays the typing clip for a set time and then the ongoing one. A room without a nurse or an
// animator ends the routine at once.
engine::Routine Hospital2_interior_visit::Nurse_Animation() {
    engine::Object* in = inside();
    engine::Object* nurse = in ? in->find_child("nurse") : nullptr;
    auto* animator = nurse ? nurse->get_component<engine::Animator>() : nullptr;
    if (!animator) co_return;
    animator->play("Nurse_Idle_to_typing");
    co_await engine::wait(NURSE_TYPING_TIME);
    animator->play("Nurse_Activity");
}

// Gives the interior number of the point the walker is at, or -1 without a holder, walker or
// route. On 10, 9, 8, 5, 1, 0, 100 with currentWaypoint 3 it gives 5, and next_point gives 1.
int Hospital2_interior_visit::reached_point() const {
    const Hospital2_wayHolder* h = holder();
    const Hospital2_waymover* w = walker();
    return h && w && h->waypoints ? point_number(*h->waypoints, w->currentWaypoint) : -1;
}

int Hospital2_interior_visit::next_point() const {
    const Hospital2_wayHolder* h = holder();
    const Hospital2_waymover* w = walker();
    return h && w && h->waypoints ? point_number(*h->waypoints, w->currentWaypoint + 1) : -1;
}

bool Hospital2_interior_visit::reached_last_point() const {
    const Hospital2_wayHolder* h = holder();
    const Hospital2_waymover* w = walker();
    return h && w && h->waypoints && w->currentWaypoint == static_cast<int>(h->waypoints->size()) - 1;
}

// Tells the direction by the pair of points: 0 to 1 comes in and 1 to 0 goes out, and both open
// the door; once past it on either side, the door closes and the figure changes its order.
void Hospital2_interior_visit::interior_door_open() {
    const int p = reached_point();
    const int q = next_point();
    if (p == 0 && q == 1) {
        play_door("Door_Open");
        patient_inside_room();
    } else if (p == 1 && q == 0) {
        // This case must be tested before the next one, which takes any other point after 1 and
        // would close the door on someone leaving.
        play_door("Door_Open");
    } else if (p == 1 && q >= 0) {
        play_door("Door_Close");
        set_walk_order(PAST_DOOR_ORDER);
    } else if (p == 0 && q == ENTRANCE_POINT) {
        play_door("Door_Close");
        set_walk_order(INSIDE_ORDER);
    }
}

// Shows the figures only while this room's inside is active, so characters walking in a room that
// isn't open stay hidden. The companion gets the same order as its patient.
void Hospital2_interior_visit::patient_inside_room() {
    const bool open = interior_open();
    show_child(FIGURE, open);
    show_child(BUBBLE, false);
    set_walk_order(INSIDE_ORDER);
    if (engine::Object* partner = companion()) {
        show(partner, FIGURE, open);
        set_order(partner->find_child(WALKING), INSIDE_ORDER);
    }
}

void Hospital2_interior_visit::patient_treatment_done() {
    // Holds only on the step from 5 to 1, so the companion is called once on the way out and not
    // on the way in, where 1 is followed by 3.
    if (reached_point() != 5 || next_point() != 1) return;
    Hospital2_interior_visit* partner = companion_visit();
    Hospital2_customer* pr = partner ? partner->record() : nullptr;
    if (!inside() || !pr) return;
    // The companion at the table walks out with its patient.
    pr->destination_pos = OUTSIDE;
    // The destination must be set before this call, which reads it: a companion at the desk spot
    // bound for outside gets 3, 1, 0, 100.
    partner->Room_Interior(partner->object().ref());
}

// Besides the order, it checks for the step from 5 to 1, so the same call serves characters going
// to the chairs and those leaving.
void Hospital2_interior_visit::layer_for_chair_bed() {
    set_walk_order(CHAIRS_ORDER);
    patient_treatment_done();
}

void Hospital2_interior_visit::layer_for_icu() { set_walk_order(TOWARD_ICU_ORDER); }

// Sets orders by direction around points 39 and 40. Leaving puts the figure at 7 and its shadow at
// 3; going in puts them at 1 and 0. The room's "40" object is hidden for both steps and comes back
// once the character is past 39 or stands at 40 for good.
void Hospital2_interior_visit::ICU_door_open() {
    const int p = reached_point();
    const int q = next_point();
    if (p == 40 && q == 39) {
        show_spot_40(false);
        set_walk_order(LEAVING_ICU_ORDER);
        set_shadow_order(LEAVING_ICU_SHADOW_ORDER);
    } else if (p == 39 && q == 40) {
        show_spot_40(false);
        set_walk_order(INSIDE_ORDER);
        // The second test matters because 40 is also the first point of the way out: on 20, 19,
        // 18, 38, 39, 40 it holds at index 5, the last, whereas at index 0 of the way out the
        // first branch applies.
        set_shadow_order(INTO_ICU_SHADOW_ORDER);
    } else if ((p == 39 && q == 38) || (p == 40 && reached_last_point())) {
        show_spot_40(true);
    }
}

void Hospital2_interior_visit::set_walk_order(int order) { set_order(object().find_child(WALKING), order); }

void Hospital2_interior_visit::set_shadow_order(int order) { set_order(object().find_child(WALKING_SHADOW), order); }

void Hospital2_interior_visit::show_child(const std::string& path, bool shown) { show(&object(), path, shown); }

// A room without a door or animation is passed over silently, so the callers still go on to set
// the figure's order.
void Hospital2_interior_visit::play_door(const char* clip) {
    engine::Object* in = inside();
    engine::Object* door = in ? in->find_child("Door") : nullptr;
    if (auto* animation = door ? door->get_component<engine::Animation>() : nullptr) animation->play(clip);
}

void Hospital2_interior_visit::show_spot_40(bool shown) { show(inside(), "40", shown); }

WS_REGISTER_COMPONENT(Hospital2_interior_visit)

}  // namespace game

// What a patient walker does when its route ends: the visit holder's flags decide, in a fixed
// order of precedence, which stage of the visit comes next. The walkers of both hospitals read
// the same flags; what each stage does is theirs.
#pragma once

namespace game {

// The flags as they stand in the frame the route ends.
struct RouteEndFlags {
    bool end_customer = false;       // remove the walking object
    bool move_to_reception = false;  // on the way to, or at, the reception desk
    bool ends_at_desk = false;       // the route's last point is the desk point "way 0"
    bool move_to_room = false;       // the route leads into the patient's room
    bool exit_customer = false;      // on the way out
    bool isready_to_exit = false;    // the patient record has finished its requests
    bool move_tosofa = false;        // the route leads to a request sofa
};

enum class RouteEnd {
    Remove,       // the walking object goes
    DeskArrival,  // the patient waits at the reception desk
    RoomStay,     // the stay in the room (or in its interior) begins
    SofaSitting,  // the patient sits on its sofa and shows its request
    PayBill,      // the patient pays, or waits to
    Stand,        // nothing: the walker stands until its holder restarts it
};

// The first stage whose flags hold: removal, the desk (only for a route that ends at "way 0"),
// the room (not on the way out), the sofa, paying; otherwise standing.
RouteEnd route_end_case(const RouteEndFlags& flags);

}  // namespace game

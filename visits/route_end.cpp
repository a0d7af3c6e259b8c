/*
 * Ranks overlapping flags by order: move_to_room with move_tosofa yields RoomStay, but adding
 * exit_customer skips the room and yields SofaSitting, not PayBill.
 */
#include "visits/route_end.h"

namespace game {

RouteEnd route_end_case(const RouteEndFlags& f) {
    if (f.end_customer) return RouteEnd::Remove;
    if (f.move_to_reception && f.ends_at_desk) return RouteEnd::DeskArrival;
    if (f.move_to_room && !f.exit_customer && !f.isready_to_exit) return RouteEnd::RoomStay;
    if (f.move_tosofa) return RouteEnd::SofaSitting;
    if (f.exit_customer || f.isready_to_exit) return RouteEnd::PayBill;
    return RouteEnd::Stand;
}

}  // namespace game

"""The first hospital's nurse routes: "WaypointsHolder" with her holder groups, hub points and the
left lift's cabin points and doors. scenes/README.md gives the reasons for the layout.

Every group's first point lies toward the left lift, where the floors meet; each stop is
"waypoint " + its station number, numbered along its group so that a walk inside a group
passes the stops between.
"""

from hospital2_hall import lift_door
from scene_builder import comp, obj, way_point
import hospital_layout as L

CORRIDOR_UPPER_Y = 0.7
CORRIDOR_LOWER_Y = -0.75
BOTTOM_AISLE_Y = -3.4
LIFT_X = -8.45
LIFT_FLOOR_X = -7.7

START = "waypoint 3_2"
START_POS = (1.0, CORRIDOR_LOWER_Y)

# The lower corridor from the left lift to the start: the lift's floor point, the exit point
# where a wheelchair rider leaves, the item counters' stops 1 to 5 (6 and 5, 4 are also points of
# the first route) and the wheelchair room's stop.
BOTTOM_RIGHT = ([("waypoint 1_1", (LIFT_FLOOR_X, CORRIDOR_LOWER_Y)), ("waypoint 0", (-7.3, CORRIDOR_LOWER_Y))] +
                [("waypoint %d" % n, (-6.9 + 0.4 * (n - 1), CORRIDOR_LOWER_Y)) for n in range(1, 8)])
# The bottom aisle: its end below the lift, the dustbin, then the luggage stops in front of the
# trolley carpet, and at its end the sofas' stops just below each sofa.
SOFA_STOP_DROP = 0.75
BOTTOM2 = ([("waypoint 3_3", (-8.2, -2.6)), ("waypoint 32", (-7.3, -3.5))] +
           [("waypoint %d" % stop, (2.9 + 0.3 * k, BOTTOM_AISLE_Y)) for k, stop in enumerate(range(41, 47))] +
           [("waypoint %d" % stop, (x, y - SOFA_STOP_DROP)) for stop, (x, y) in sorted(L.SOFAS.items())])
# The upper corridor: the lift's floor point, then the rooms' doors left to right.
ROOM_DOOR_X = {room: L.ROOM_X[room] for room in L.UPPER_ROOMS}
TOP_LEFT = [("waypoint 2_1", (LIFT_FLOOR_X, CORRIDOR_UPPER_Y))] + [
    ("waypoint %d" % room, (x, CORRIDOR_UPPER_Y)) for room, x in ROOM_DOOR_X.items()]
CABINS = [("waypoint 1_aaa", (LIFT_X, -0.45)), ("waypoint 1_bbb", (LIFT_X, 0.45))]

CALLBACKS = {
    "waypoint 1_1": "waypoint_1_1_fn", "waypoint 0": "waypoint_0_fn", "waypoint 2_1": "waypoint_2_1_fn",
    "waypoint 1_aaa": "waypoint_1_aaa_fn", "waypoint 1_bbb": "waypoint_1_bbb_fn",
    # The aisle's end leads straight up to the lift when a route names no hub between.
    "waypoint 3_3": "waypoint_0_fn",
    "waypoint 7": "get_wheelchair", "waypoint 32": "reached_dustbin",
}
CALLBACKS.update({"waypoint %d" % room: "room_req_check" for room in ROOM_DOOR_X})
CALLBACKS.update({"waypoint %d" % n: "add_item_in_cart" for n in range(1, 6)})
CALLBACKS.update({"waypoint %d" % stop: "get_lagguage" for stop in range(41, 47)})
CALLBACKS.update({"waypoint 30": "sofa1_request_fn", "waypoint 31": "sofa2_request_fn"})

def lift_doors():
    """The left lift's doors below and above (the second hospital's door look)."""
    return [lift_door("left_down1", LIFT_X, -0.45, ["l_r_side", "l_l_side"]),
            lift_door("left_up1", LIFT_X, 0.45, ["lp_l_side", "lp_r_side"])]


def group(name, points):
    return obj(name, children=[way_point(n, pos, CALLBACKS.get(n, "")) for n, pos in points])


def waypoints_holder():
    start = "WaypointsHolder/" + START
    return obj("WaypointsHolder", children=[
        group("waypoint_holder_bottom_Left", []),
        group("waypoint_holder_bottom_Right", BOTTOM_RIGHT),
        group("waypoint_holder_bottom2", BOTTOM2),
        group("waypoint_holder_top_Left", TOP_LEFT),
        group("waypoint_holder_top_Right", []),
        way_point(START, START_POS),
        obj("nurse_lift_points", children=[way_point(n, pos, CALLBACKS[n]) for n, pos in CABINS]),
    ], comps=[comp("Hospital_wayPointHolder", start_way=start, waypoints=[start])])


def nurse_walker():
    """The nurse's walker on "Player"."""
    return comp("Hospital_wayPointMover", waypointsHolder="WaypointsHolder", movementSpeed=5.0)

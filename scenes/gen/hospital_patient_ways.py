"""The first hospital's patient route points that its patient walker stages the visit on: the
desk road from the entrance, the five reception chairs with their sitting spots, the ways from
the desk to the wheelchair room, the X-ray room and the left lift, the upper wing with the rooms'
doors and insides, the way down to the pay point, the sofas, the way out, and both lifts' points
with the right lift's doors. Positions are in hospital_layout.py's frame; the reasons are in
scenes/README.md.
"""

from hospital2_hall import chair_looks, lift_door, lift_points, room_points, upper_wing
from scene_builder import obj, way_point
import hospital_layout as L

# The desk road: in at the entrance, past the point where a patient turns off to a chair while
# another stands at the desk, to the desk point in front of the receptionist.
ENTRANCE_POINT = (8.45, -3.5)
CHAIR_TURN_POINT = (3.6, -3.0)
DESK_POINT = (1.2, -2.6)
# Out by the entrance again (a patient lost at the desk), beyond the right edge.
LOST_AT_DESK_POINT = (9.9, -3.5)
# Reception chairs left of the desk: 1 to 3 face the player in a row, 4 and 5 behind them face
# away. A chair point is where the patient stops; its sitting spot where the picture sits.
CHAIR_POINTS = {1: (-0.4, -3.1), 2: (-1.1, -3.1), 3: (-1.8, -3.1), 4: (-0.75, -2.5), 5: (-1.45, -2.5)}
SITTING_SPOT_RISE = 0.25
# A chair's look stands above its point, where the seat meets the seated picture.
CHAIR_LOOK_RISE = 0.55
# The pay point beside the first pay-queue slot (-4.21, -4.46), and the way out along the bottom.
PAY_POINT = (-3.7, -3.9)
EXIT_POINTS = [("way Exit 0", (1.5, -4.6)), ("way Exit 1", (8.45, -4.3))]

# The left lift: the lower floor's lift point beside its doors, left of the wheelchair room; the
# cabins where the nurse's are; the upper floor's point, where the wing begins.
LEFT_LIFT_X = -8.45
CABIN_LOWER_Y = -0.45
CABIN_UPPER_Y = 0.45
RIGHT_LIFT_X = 8.45
UPPER_CORRIDOR_Y = 0.55
ROOM_POINT_Y = 1.6
LIFT_POINTS = {
    "way 1_1": (-7.9, -1.3),
    "way 1_aaa": (LEFT_LIFT_X, CABIN_LOWER_Y),
    "way 1_bbb": (LEFT_LIFT_X, CABIN_UPPER_Y),
    "way 2_1": (-7.9, UPPER_CORRIDOR_Y),
    # The right lift, at the right wall like the left one; no patient's route rides it.
    "way 1_2": (7.9, -0.95),
    "way 1_ccc": (RIGHT_LIFT_X, CABIN_LOWER_Y),
    "way 1_ddd": (RIGHT_LIFT_X, CABIN_UPPER_Y),
    "way 2_2": (7.9, UPPER_CORRIDOR_Y),
}
# From the desk: to the wheelchair room's front ("way 0_2", where a wheelchair patient waits to
# be fetched) and on along the wall to the lift ("way 4"); to the X-ray room ("way 6" below the
# second sofa, "way 19" inside the room).
DESK_WAYS = {"way 0_2": (-5.6, -3.1), "way 4": (-7.9, -3.1), "way 6": (6.35, -2.85),
             "way 19": (L.XRAY_ROOM_POS[0], L.XRAY_ROOM_POS[1] - 0.45)}
# From the lift down the left wall and along the bottom to the pay point.
PAY_ROAD = [("way 3", (-7.95, -2.2)), ("way 2", (-7.95, -3.35)), ("way 1", (-6.6, -3.6)), ("way 00", (-5.0, -3.6))]
# The sofas: the approach point in front of both, and each sofa's own place (the walker seats the
# patient at the sofa's sitting spot relative to where it stands).
SOFA_APPROACH = (4.9, -2.75)


def desk_road():
    return obj("patient_road", children=[
        way_point("way 0_1", ENTRANCE_POINT),
        way_point("way 00_1", CHAIR_TURN_POINT, call1="add_wait_for_chiar"),
        # The latest point where a patient that was sent to a chair stops waiting.
        # A walk-in leaving the desk for the room just given brings its luggage from here.
        way_point("way 0", DESK_POINT, call1="waiting", call2="bring_luggage"),
        way_point("way 0_3", LOST_AT_DESK_POINT, call1="Destroy_customer"),
    ])


def reception_chairs():
    points = [way_point("way R_%d" % k, p, call1="Reception_Chair") for k, p in sorted(CHAIR_POINTS.items())]
    spots = [obj("Sitting_pos_%d" % k, pos=(x, y + SITTING_SPOT_RISE)) for k, (x, y) in sorted(CHAIR_POINTS.items())]
    looks = chair_looks({k: (x, y + CHAIR_LOOK_RISE) for k, (x, y) in CHAIR_POINTS.items()})
    return [obj("reception_chairs", children=points), obj("chairs", children=looks),
            obj("decorations", children=[obj("carpet", children=spots)])]


def desk_ways():
    """The desk's ways to the wheelchair room, the lift and the X-ray room; the X-ray door opens
    for a patient heading in and closes behind one walking out."""
    return obj("desk_ways", children=[
        way_point("way 0_2", DESK_WAYS["way 0_2"]),
        way_point("way 4", DESK_WAYS["way 4"]),
        way_point("way 6", DESK_WAYS["way 6"], call1="way_19_fn"),
        way_point("way 19", DESK_WAYS["way 19"], call1="way_19_fn"),
    ])


def pay_and_exit():
    road = [way_point(name, p) for name, p in PAY_ROAD]
    exits = [way_point(name, p, call1="Destroy_customer" if name == "way Exit 1" else "")
             for name, p in EXIT_POINTS]
    return obj("patient_exit", children=road + [way_point("way Exit", PAY_POINT, call1="way_Exit_fn")] + exits)


def sofa_road():
    return obj("sofa_road", children=[way_point("way 3_1", SOFA_APPROACH)] +
               [way_point("way %d" % stop, place) for stop, place in sorted(L.SOFAS.items())])


def patient_lift_doors():
    """The right lift's doors (the left lift's are the nurse routes' own, shared with patients)."""
    return [lift_door("right_down", RIGHT_LIFT_X, CABIN_LOWER_Y, ["r_r_side", "r_l_side"]),
            lift_door("right_up2", RIGHT_LIFT_X, CABIN_UPPER_Y, ["rp_l_side", "rp_r_side"])]


def patient_ways():
    return ([desk_road()] + reception_chairs() + [
        desk_ways(), lift_points(LIFT_POINTS),
        upper_wing(LIFT_POINTS["way 2_1"], L.UPPER_ROOMS, L.ROOM_X, UPPER_CORRIDOR_Y),
        room_points(L.UPPER_ROOMS, L.ROOM_X, ROOM_POINT_Y),
        pay_and_exit(), sofa_road()] + patient_lift_doors())

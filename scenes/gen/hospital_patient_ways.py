"""The first hospital's patient route points that its patient walker stages the visit on: the
desk road from the entrance, the five reception chairs with their sitting spots, the pay point
and the way out. Positions are in hospital_layout.py's frame; the reasons are in
scenes/README.md. The ways into the rooms (and their wings) come with the room routes.
"""

from scene_builder import obj, way_point

# The desk road: in at the entrance, past the point where a patient turns off to a chair while
# another stands at the desk, to the desk point in front of the receptionist.
ENTRANCE_POINT = (8.45, -3.5)
CHAIR_TURN_POINT = (3.6, -3.0)
DESK_POINT = (1.2, -2.6)
# Reception chairs left of the desk: 1 to 3 face the player in a row, 4 and 5 behind them face
# away. A chair point is where the patient stops; its sitting spot where the picture sits.
CHAIR_POINTS = {1: (-0.4, -3.1), 2: (-1.1, -3.1), 3: (-1.8, -3.1), 4: (-0.75, -2.5), 5: (-1.45, -2.5)}
SITTING_SPOT_RISE = 0.25
# The pay point beside the first pay-queue slot (-4.21, -4.46), and the way out along the bottom.
PAY_POINT = (-3.7, -3.9)
EXIT_POINTS = [("way Exit 0", (1.5, -4.6)), ("way Exit 1", (8.45, -4.3))]


def desk_road():
    return obj("patient_road", children=[
        way_point("way 0_1", ENTRANCE_POINT),
        way_point("way 00_1", CHAIR_TURN_POINT, call1="add_wait_for_chiar"),
        # The latest point where a patient that was sent to a chair stops waiting.
        way_point("way 0", DESK_POINT, call1="waiting"),
    ])


def reception_chairs():
    points = [way_point("way R_%d" % k, p, call1="Reception_Chair") for k, p in sorted(CHAIR_POINTS.items())]
    spots = [obj("Sitting_pos_%d" % k, pos=(x, y + SITTING_SPOT_RISE)) for k, (x, y) in sorted(CHAIR_POINTS.items())]
    return [obj("reception_chairs", children=points),
            obj("decorations", children=[obj("carpet", children=spots)])]


def pay_and_exit():
    exits = [way_point(name, p, call1="Destroy_customer" if name == "way Exit 1" else "")
             for name, p in EXIT_POINTS]
    return obj("patient_exit", children=[way_point("way Exit", PAY_POINT, call1="way_Exit_fn")] + exits)


def patient_ways():
    return [desk_road()] + reception_chairs() + [pay_and_exit()]

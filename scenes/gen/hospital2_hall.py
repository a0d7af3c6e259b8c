"""The second hospital's hall: floors, lifts, reception, rooms, counters, sofas, cash desk and
every route point that patients and the nurse walk."""

from scene_builder import (BACKDROP, animation, animator, collider2d, comp, label, obj, sprite, way_point)
import hospital2_layout as L

# Colours tell the kinds of things apart when no pictures are installed.
ROOM_COLOUR = "#7fb3d5"
DESK_COLOUR = "#a0522d"
CHAIR_COLOUR = "#8e44ad"
STATION_COLOUR = "#e67e22"
SOFA_COLOUR = "#27ae60"
CASH_COLOUR = "#d4ac0d"
LIFT_COLOUR = "#7f8c8d"
DOOR_COLOUR = "#5d6d7e"


HALL_MARKS = L.HALL_MARKS_LAYER
# A room's entry arrow, inside it between its name plate and its name (above the room it covered
# the top bar's coin counter).
ENTRY_ARROW = (0, 0.65)


def badge(size=0.45):
    """The order badge of a station: "order_img" and the queue place "orderNumber"."""
    return [obj("order_img", pos=(0, 0.75), active=False, comps=[sprite(BACKDROP, (size, size), "#c0392b", HALL_MARKS, 1)]),
            obj("orderNumber", pos=(0, 0.75), active=False,
                comps=[label("1", 0.3, "#ffffff", HALL_MARKS, 2, text_mesh=True)])]


def floors():
    return obj("hall", children=[
        obj("upper_floor", pos=(0, 2.5), comps=[sprite(BACKDROP, (17.8, 5.0), "#eaf2f8", "Background", 0)]),
        obj("lower_floor", pos=(0, -2.5), comps=[sprite(BACKDROP, (17.8, 5.0), "#fbeee6", "Background", 0)]),
        obj("floor_divider", pos=(0, L.FLOOR_SPLIT_Y), comps=[sprite(BACKDROP, (17.8, 0.12), "#34495e", "Background", 1)]),
        obj("entrance_door", pos=L.ENTRANCE_DOOR, comps=[sprite("entrance", (0.9, 1.6), DOOR_COLOUR, "Floor", 0)]),
    ])


def lift_frames():
    """The lift shafts as pictures, labelled, behind their doors."""
    shafts = []
    for side, x in (("left", L.LEFT_LIFT_X), ("right", L.RIGHT_LIFT_X)):
        for floor, y in (("lower", L.LIFT_DOOR_LOWER_Y), ("upper", L.LIFT_DOOR_UPPER_Y)):
            shafts.append(obj(f"{side}_lift_{floor}", pos=(x, y + 0.15), children=[
                obj("name", pos=(0, 0.8), comps=[label(f"{side} lift", 0.24, "#ffffff", "Floor", 3, text_mesh=True)])],
                comps=[sprite(BACKDROP, (1.5, 1.9), LIFT_COLOUR, "Floor", 0)]))
    return obj("lifts", children=shafts)


def lift_door(name, x, y, parts):
    """A lift door: two halves, each with the door animation; the first part is on the left."""
    children = []
    for part in parts:
        dx = -0.32 if part.endswith("l_side") else 0.32
        children.append(obj(part, pos=(dx, 0), comps=[sprite("lift door", (0.62, 1.5), "#aab7b8", "Floor", 2),
                                                     comp("Hospital_lift_anim", fill_value=1.0)]))
    return obj(name, pos=(x, y), children=children)


def lift_doors():
    return [lift_door("left_down1", L.LEFT_LIFT_X, L.LIFT_DOOR_LOWER_Y, ["l_r_side", "l_l_side"]),
            lift_door("left_up1", L.LEFT_LIFT_X, L.LIFT_DOOR_UPPER_Y, ["lp_l_side", "lp_r_side"]),
            lift_door("right_down", L.RIGHT_LIFT_X, L.LIFT_DOOR_LOWER_Y, ["r_r_side", "r_l_side"]),
            lift_door("right_up2", L.RIGHT_LIFT_X, L.LIFT_DOOR_UPPER_Y, ["rp_l_side", "rp_r_side"])]


def chair_looks(places):
    """The five reception chairs' looks by chair number (both hospitals); 4 and 5 face away."""
    return [obj(f"chair_{k}", pos=places[k],
                comps=[sprite(f"chair {k}", (0.9, 0.7), CHAIR_COLOUR, "Floor", 3 if k < 4 else 4)])
            for k in range(1, 6)]


def reception():
    """The reception desk, its receptionist and the five chairs with their sitting spots."""
    chairs = chair_looks(L.CHAIR_LOOK)
    spots = [obj(f"Sitting_pos_{k}", pos=L.SITTING_POS[k]) for k in range(1, 6)]
    desk = obj("reception_desk", pos=L.RECEPTION_DESK,
               comps=[sprite("reception desk", (3.0, 0.8), DESK_COLOUR, "Floor", 5)])
    receptionist = obj("receptionist", pos=L.RECEPTIONIST, scale=(0.7, 0.7, 0.7),
                       comps=[sprite("receptionist", (1.0, 1.6), "#f5cba7", "Floor", 4),
                              animator(["receptionist_idle", "receptionist_anim", "Reception_wait_text"],
                                       default="receptionist_idle")])
    # The carpet's looks by level are added with the other decorations (level_decorations.py).
    return [desk, receptionist, obj("decorations", children=[obj("carpet", children=chairs + spots)])]


def room(number):
    """A treatment room on the upper floor, with its looks by level and its selection marks."""
    x = L.ROOM_X[number]
    w, h = L.ROOM_SIZE
    looks = []
    for level in (1, 2, 3):
        looks.append(obj(f"upgrade{level}", active=(level == 1), children=[
            obj("door", pos=(0, -h / 2 + 0.55), children=[
                obj("door_Close", comps=[sprite("door", (1.0, 1.0), DOOR_COLOUR, "room%d" % number, 50)])]),
        ], comps=[sprite(f"room{number} (level {level})", (w, h), ROOM_COLOUR, "Floor", 2 + level)]))
    children = looks
    if number in L.PURCHASABLE_ROOMS:
        children.append(obj("room_grey", active=False, comps=[sprite(BACKDROP, (w, h), [0.3, 0.3, 0.3, 0.7], "Floor", 9)]))
    children += badge()
    children += [
        obj("Alert", pos=(w / 2 - 0.35, h / 2 - 0.35), active=False,
            comps=[sprite("alert", (0.4, 0.4), "#e74c3c", "Recep_wall2", 5), animator([{"name": "blink", "length": 0.6, "loop": True, "effect": "blink"}])]),
        obj("not_empty_screen", active=False, comps=[sprite(BACKDROP, (w, h), [0, 0, 0, 0.45], "Recep_wall2", 1)]),
        obj("entry_arrow", pos=ENTRY_ARROW, active=False,
            comps=[sprite("entry_arrow", (0.6, 0.6), "#2ecc71", "Recep_wall2", 3),
                   animator([{"name": "bounce", "length": 0.8, "loop": True, "effect": "pulse", "to": [1.2, 1.2]}])]),
        obj("name_plate", pos=(0, h / 2 - 0.3), comps=[label(f"room{number}", 0.3, "#1b2631", "Floor", 20, text_mesh=True)]),
    ]
    return obj(f"room{number}", pos=(x, L.ROOM_CENTER_Y), children=children, comps=[
        collider2d((w, h), enabled=False),
        comp("Hospital2_rooms", counter_number=number, store_counter_number=L.STORE_COUNTER_NUMBER[number],
             Room_Interior=f"room_interior/room_interior_{number}",
             room_alert=f"rooms/room{number}/Alert"),
    ])


def rooms():
    return obj("rooms", children=[room(n) for n in L.ROOM_NUMBERS])


def counter(n):
    """An item counter with its look stages; stage k holds one "item" per serving at level k."""
    stages = []
    for k, servings in enumerate(L.COUNTER_STAGE_SERVINGS[n], start=1):
        items = []
        for i in range(servings):
            col, row = i % 3, i // 3
            items.append(obj("item", pos=(-0.32 + 0.32 * col, 0.15 + 0.22 * row),
                             comps=[sprite(f"item{n}", (0.22, 0.2), "#f7dc6f", "Floor", 8)]))
        stages.append(obj(f"upgrade{k}", active=(k == 1), children=items,
                          comps=[sprite(f"Food{n} {L.COUNTER_ITEMS[n]}", L.COUNTER_SIZE, STATION_COLOUR, "Floor", 6)]))
    children = stages + badge()
    if n == 4:
        children.append(obj("light", pos=(0.45, 0.35), comps=[
            sprite("coffee light", (0.2, 0.2), "#f4d03f", "Floor", 9),
            animator(["MachineLight", "fill_coffee"], enabled=False),
            comp("Hospital2_coffee_machine_working")]))
    if n == 3:
        children.append(obj("Shell4", pos=(0.4, 0.3), comps=[
            sprite("microwave", (0.45, 0.35), "#bdc3c7", "Floor", 9),
            animator([{"name": "working", "length": 1.0, "loop": True, "effect": "pulse", "to": [1.1, 1.1]}], enabled=False),
            comp("Hospital2_microwave_working")]))
    return obj(f"Food{n}", pos=L.COUNTERS[n], children=children, comps=[
        collider2d((L.COUNTER_SIZE[0], L.COUNTER_SIZE[1] + 0.4), center=(0, 0.1)),
        comp("Hospital2_food_counter", counter_number=n, food_name=f"Food{n}", max_upgrade=3),
    ])


def cash_desk(pos=L.CASH_DESK, desk_class="Hospital2_Collectmoney", idle_state="receptionist_idle",
              marks_layer=HALL_MARKS):
    """The cash desk "floor_Counters/Exit_reception" with its waiting bubble and receptionist (the
    first hospital's scene uses it with its own class and idle state)."""
    return obj("Exit_reception", pos=pos, children=[
        obj("request_bg", pos=(0.3, 1.3), active=False, comps=[sprite("invoice", (0.6, 0.5), "#fdfefe", marks_layer, 1)]),
        obj("Exitreceptionist", pos=(-0.45, 0.55), scale=(0.7, 0.7, 0.7),
            comps=[sprite("cashier", (1.0, 1.6), "#f5cba7", "Floor", 4),
                   animator([idle_state, "receptionist_anim"], default=idle_state)]),
        obj("coin_place", pos=(0.4, 0.4)),
    ], comps=[sprite("cash desk", (1.7, 0.8), CASH_COLOUR, "Floor", 5), collider2d((1.7, 1.6), center=(0, 0.3)),
              comp(desk_class, receptionistExit="floor_Counters/Exit_reception/Exitreceptionist")])


def floor_counters():
    return obj("floor_Counters", children=[counter(n) for n in (1, 2, 3, 4, 5)] + [cash_desk()])


def sofas(places=L.SOFAS, sofa_class="Hospital2_sofa"):
    """The request sofas "sofa/sofa30" and "sofa/sofa31" by nurse stop (the first hospital's scene
    uses them with its own places and class)."""
    out = []
    for n, pos in places.items():
        looks = [obj(f"upgrade{k}", active=(k == 1), comps=[sprite(f"sofa{n}", (1.3, 0.7), SOFA_COLOUR, "Floor", 5)])
                 for k in (1, 2, 3)]
        out.append(obj(f"sofa{n}", pos=pos, children=looks + badge() + [obj("sittingPosition", pos=(0.0, 0.35))],
                       comps=[collider2d((1.3, 1.0), center=(0, 0.15)), comp(sofa_class)]))
    return obj("sofa", children=out)


# The patients' lift points of both lifts (the floor points "way 2_1" and "way 2_2" above: "way
# 2_1" begins the upper wing), each with its lift call-back; `extra` adds a second call-back.
PATIENT_LIFT_POINTS = [("way 1_1", "way_1_1_fn"), ("way 1_aaa", "way_1_aaa_fn"), ("way 1_bbb", "way_1_bbb_fn"),
                       ("way 1_2", "way_1_2_fn"), ("way 1_ccc", "way_1_ccc_fn"), ("way 1_ddd", "way_1_ddd_fn"),
                       ("way 2_2", "way_2_2_fn")]


def lift_points(points, extra=None):
    extra = extra or {}
    return obj("lift_points", children=[way_point(name, points[name], call, extra.get(name, ""))
                                        for name, call in PATIENT_LIFT_POINTS])


def upper_wing(lift_point, rooms, room_x, corridor_y):
    """The upper wing: the lift's floor point "way 2_1" first (so a route out of a room rides the
    lift down from it), then every room's door left to right, each switching the layer."""
    wing = [way_point("way 2_1", lift_point, "way_2_1_fn", "layer_change")]
    for n in sorted(rooms, key=lambda r: room_x[r]):
        wing.append(way_point(f"way {n}", (room_x[n], corridor_y), "layer_change"))
    return obj("upper_wing", children=wing)


def room_points(rooms, room_x, y):
    """The point inside each room ("way 1" + room) where a patient settles."""
    return obj("room_points", children=[way_point(f"way 1{n}", (room_x[n], y), "layer_change_sitting", "cabin_to_outside")
                                        for n in rooms])



def patient_points():
    """The patients' route points of the hall. The upper wing holds the lift point "way 2_1"
    first and then every room's door, so each room route walks the corridor from the lift."""
    P = L.PATIENT_POINTS
    desk_road = obj("desk_road", children=[
        way_point("way 0_1", P["way 0_1"]),
        way_point("way 00_1", P["way 00_1"], "add_wait_for_chiar"),
        way_point("way 0", P["way 0"], "waiting"),
        way_point("way 0_3", P["way 0_3"], "Destroy_customer"),
        way_point("way 0_2", P["way 0_2"]),
        way_point("way 6", P["way 6"], "cust_wall_layer"),
        way_point("way 5", P["way 5"], "cust_wall_layer"),
        way_point("way 4", P["way 4"]),
    ])
    chairs = obj("chair_points", children=[way_point(f"way R_{k}", L.CHAIR_POINTS[k], "Reception_Chair")
                                           for k in range(1, 6)])
    lifts = lift_points(P, {"way 1_1": "sofa_sittind_layer"})
    wing = upper_wing(P["way 2_1"], L.ROOM_NUMBERS, L.ROOM_X, L.UPPER_CORRIDOR_Y)
    rooms_inside = room_points(L.ROOM_NUMBERS, L.ROOM_X, L.ROOM_POINT_Y)
    pay_road = obj("pay_road", children=[
        way_point("way 3", P["way 3"]),
        way_point("way 2", P["way 2"]),
        way_point("way 1", P["way 1"], "sofa_sittind_layer"),
        way_point("way 00", P["way 00"]),
        way_point("way Exit", P["way Exit"], "way_Exit_fn"),
        way_point("way Exit 0", P["way Exit 0"]),
        way_point("way Exit 1", P["way Exit 1"], "Destroy_customer"),
    ])
    sofa_road = obj("sofa_road", children=[
        way_point("way 3_1", P["way 3_1"], "sofa_sittind_layer"),
        way_point("way 30", P["way 30"]),
        way_point("way 3_2", P["way 3_2"], "sofa_sittind_layer"),
        way_point("way 31", P["way 31"]),
    ])
    return obj("customer_waypoints", children=[desk_road, chairs, lifts, wing, rooms_inside, pay_road, sofa_road])


NURSE_STOP_CALLBACKS = {
    "waypoint 1": "add_item_in_cart", "waypoint 2": "add_item_in_cart", "waypoint 3": "add_item_in_cart",
    "waypoint 4": "add_item_in_cart", "waypoint 5": "add_item_in_cart",
    "waypoint 30": "sofa1_request_fn", "waypoint 31": "sofa2_request_fn",
    "waypoint 1_1": "waypoint_1_1_fn",
    # Entering or leaving the back corridor puts the nurse on the layer of her destination.
    "waypoint 3_1": "set_layer", "waypoint 6": "set_layer", "waypoint 3_3": "set_layer",
}


def waypoints_holder():
    """The nurse's route builder with her holder groups, hubs and lift points."""
    groups = []
    for group, points in L.NURSE_GROUPS.items():
        groups.append(obj(group, children=[way_point(name, pos, NURSE_STOP_CALLBACKS.get(name, ""))
                                           for name, pos in points]))
    hubs = [way_point("waypoint 0", L.NURSE_HUBS["waypoint 0"], "set_layer"),
            way_point("waypoint 3_2", L.NURSE_HUBS["waypoint 3_2"], "set_layer")]
    lift_callbacks = {"waypoint 1_aaa": "waypoint_1_aaa_fn", "waypoint 1_bbb": "waypoint_1_bbb_fn",
                      "waypoint 2_1": "waypoint_2_1_fn", "waypoint 1_2": "waypoint_1_2_fn",
                      "waypoint 1_ccc": "waypoint_1_ccc_fn", "waypoint 1_ddd": "waypoint_1_ddd_fn",
                      "waypoint 2_2": "waypoint_2_2_fn"}
    lifts = obj("nurse_lift_points", children=[way_point(name, pos, lift_callbacks[name])
                                               for name, pos in L.NURSE_LIFT_POINTS.items()])
    start = "WaypointsHolder/" + L.NURSE_START
    return obj("WaypointsHolder", children=groups + hubs + [lifts], comps=[
        comp("Hospital2_wayPointHolder", start_way=start, waypoints=[start]),
    ])


SHADE_TINT = [0, 0, 0, 0.55]


def room_black_screen():
    """The dark layer over the hall while the player picks a room (found by its name); its tint
    is held every frame."""
    return obj("room_black_screen", active=False,
               comps=[sprite(BACKDROP, (17.8, 10.0), SHADE_TINT, "Recep_wall2", 0),
                      comp("Hospital2_Update_Color", color=SHADE_TINT)])


def hall_labels():
    """Names written on the floor so a screenshot can be read without pictures."""
    marks = [("waiting chairs", (5.4, -0.95)),
             ("sofas", (-1.05, -4.85)),
             ("entrance / exit", (8.0, -2.45)),
             ("treatment rooms", (3.1, 0.2)),
             ("counters", (-4.8, -1.55))]
    return obj("hall_labels", children=[obj(text.replace(" ", "_"), pos=pos,
                                            comps=[label(text, 0.26, "#17202a", "Floor", 30, text_mesh=True)])
                                        for text, pos in marks])


def hall_objects():
    return ([floors(), lift_frames()] + lift_doors() + reception() +
            [rooms(), floor_counters(), sofas(), patient_points(), waypoints_holder(), room_black_screen(),
             hall_labels()])

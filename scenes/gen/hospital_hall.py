"""The first hospital's hall: floors, reception, the rooms with their doctors, call-outs and the
brain chair, the wheelchair room and its store, the trolley carpet with the luggage pieces,
the dustbin and the garbage pointer."""

from scene_builder import BACKDROP, animation, animator, collider2d, comp, label, obj, sprite
import hospital_layout as L

ROOM_COLOUR = "#aed6f1"
DESK_COLOUR = "#a0522d"
STATION_COLOUR = "#e67e22"
DOOR_COLOUR = "#5d6d7e"
DOCTOR_COLOUR = "#fdfefe"

HALL_MARKS = L.HALL_MARKS_LAYER


def badge(size=0.45, y=0.75):
    """The order badge of a station: "order_img" and the queue place "orderNumber"."""
    return [obj("order_img", pos=(0, y), active=False, comps=[sprite(BACKDROP, (size, size), "#c0392b", HALL_MARKS, 1)]),
            obj("orderNumber", pos=(0, y), active=False,
                comps=[label("1", 0.3, "#ffffff", HALL_MARKS, 2, text_mesh=True)])]


def floors():
    return obj("hall", children=[
        obj("upper_floor", pos=(0, 2.5), comps=[sprite(BACKDROP, (17.8, 5.0), "#eaf2f8", "Background", 0)]),
        obj("lower_floor", pos=(0, -2.5), comps=[sprite(BACKDROP, (17.8, 5.0), "#fef5e7", "Background", 0)]),
        obj("floor_divider", pos=(0, L.FLOOR_SPLIT_Y), comps=[sprite(BACKDROP, (17.8, 0.12), "#34495e", "Background", 1)]),
        obj("entrance_door", pos=L.ENTRANCE_DOOR, comps=[sprite("entrance", (0.9, 1.6), DOOR_COLOUR, "Floor", 0)]),
    ])


def reception():
    """The reception desk and the receptionist, whom the scene puts back to idle by name."""
    desk = obj("reception_desk", pos=L.RECEPTION_DESK,
               comps=[sprite("reception desk", (3.0, 0.8), DESK_COLOUR, "Floor", 5)])
    receptionist = obj("receptionist", pos=L.RECEPTIONIST, scale=(0.7, 0.7, 0.7),
                       comps=[sprite("receptionist", (1.0, 1.6), "#f5cba7", "Floor", 4),
                              animator(["receptionist_idle", "rec_ideal", "receptionist_anim", "Reception_wait_text"],
                                       default="receptionist_idle"),
                              comp("Hospital_ReceptionAnimation")])
    return [desk, receptionist]


def doctor(room, path):
    """A room's doctor figure in one look: seated and breathing; in the walking rooms he also
    walks to his standing place beside the bed."""
    states = [{"name": "breath_Animation_%d" % k, "length": 1.2 + 0.2 * k, "loop": True, "effect": "pulse",
               "to": [1.0, 1.03 + 0.01 * k]} for k in range(3)]
    states += [{"name": "Drwalk", "length": 0.5, "loop": True, "effect": "pulse", "to": [1.04, 0.97]},
               {"name": "Dr.standing", "length": 1.0, "loop": True}]
    comps = [sprite("doctor", (0.45, 0.75), DOCTOR_COLOUR, "room%d" % room, 30),
             animator(states, default="breath_Animation_0"), comp("Hospital_Dr_Animation")]
    if room in L.WALKING_DOCTOR_ROOMS:
        comps.append(comp("Hospital_Dr_movement", Standing_Dr=path + "/Standing_Dr", Dr_Room_no=room))
    return obj("Doctor", pos=L.DOCTOR_CHAIR, scale=(-1, 1, 1), comps=comps)


def room_place(room):
    """Where a treatment room stands and its size: the X-ray room has its own on the lower floor."""
    if room == L.XRAY_ROOM:
        return L.XRAY_ROOM_POS, L.XRAY_ROOM_SIZE
    return (L.ROOM_X[room], L.ROOM_CENTER_Y), L.ROOM_SIZE


def room_look(room, level):
    path = "rooms/room%d/upgrade%d" % (room, level)
    w, h = room_place(room)[1]
    children = [
        obj("door", pos=(0, -h / 2 + 0.45), comps=[sprite("door", (0.8, 0.9), DOOR_COLOUR, "room%d" % room, 50)]
            + ([xray_door_clips()] if room == L.XRAY_ROOM else [])),
        obj("bed", pos=L.BED, comps=[sprite("bed", (0.9, 0.45), "#f2f3f4", "room%d" % room, 10)]),
        doctor(room, path),
    ]
    if room in L.WALKING_DOCTOR_ROOMS:
        children.append(obj("Standing_Dr", pos=L.DOCTOR_STAND))
    if room == L.BED_ROOM:
        # Where the patient lies, and the blanket shown over it meanwhile.
        children += [obj("bedchar", pos=L.BED),
                     obj("blanket", pos=L.BED, active=False,
                         comps=[sprite("blanket", (0.85, 0.3), "#aed6f1", "room%d" % room, 12)])]
    return obj("upgrade%d" % level, active=(level == 1), children=children,
               comps=[sprite("room%d (level %d)" % (room, level), (w, h), ROOM_COLOUR, "Floor", 2 + level)])


def xray_door_clips():
    """The X-ray room's door closes while the machine runs (solid) and opens after (faint)."""
    return animation([{"name": "Xray_Door_Close", "length": 0.3, "effect": "fade", "from": 0.4, "to": 1},
                      {"name": "Xray_Door_Open", "length": 0.3, "effect": "fade", "from": 1, "to": 0.4}])


def sitting_places(patient, companion=None):
    """Where the room stay seats a patient and its companion."""
    places = [obj("sitting_place", pos=patient)]
    if companion:
        places.append(obj("sitting_place_child", pos=companion))
    return places


def brain_chair():
    """Room 18's brain chair: it comes down when the doctor reaches the bed and goes up again."""
    drop = [0, -0.25]
    return obj("Brain_chair", pos=L.BRAIN_CHAIR, comps=[
        sprite("brain chair", (0.6, 0.35), "#85929e", "room%d" % L.BRAIN_CHAIR_ROOM, 20),
        animator([{"name": "brainchair_idle", "length": 0.5},
                  {"name": "brainchair_down", "length": 0.6, "effect": "move", "from": [0, 0], "to": drop},
                  {"name": "brainchair_up", "length": 0.6, "effect": "move", "from": drop, "to": [0, 0]}],
                 default="brainchair_idle"),
        comp("Hospital_Brain_chair"),
    ])


def callout(room):
    """The room's call-out, which the visit shows before each request."""
    return obj("callout", pos=L.CALLOUT, active=False, children=[
        obj("text", comps=[label("...", 0.3, "#17202a", HALL_MARKS, 6, text_mesh=True)])],
        comps=[sprite("callout", (1.4, 0.6), "#fdfefe", HALL_MARKS, 5),
               animator([{"name": "callout_pop", "length": 0.3, "effect": "scale", "from": [0.6, 0.6], "to": [1, 1]}]),
               comp("Hospital_CallOut_comm", Room="rooms/room%d" % room)])


def room_marks(w, h, arrow=True):
    marks = [obj("not_empty_screen", active=False, comps=[sprite(BACKDROP, (w, h), [0, 0, 0, 0.45], "Recep_wall2", 1)])]
    if arrow:
        marks.append(obj("entry_arrow", pos=(0, 0.65), active=False,
                         comps=[sprite("entry_arrow", (0.6, 0.6), "#2ecc71", "Recep_wall2", 3),
                                animator([{"name": "bounce", "length": 0.8, "loop": True, "effect": "pulse",
                                           "to": [1.2, 1.2]}])]))
    return marks


def room(number):
    place, (w, h) = room_place(number)
    children = [room_look(number, level) for level in (1, 2, 3)]
    if number in L.PURCHASABLE_ROOMS:
        children.append(obj("room_grey", active=False, comps=[sprite(BACKDROP, (w, h), [0.3, 0.3, 0.3, 0.7], "Floor", 9)]))
    children += badge()
    children += room_marks(w, h)
    children += sitting_places(L.SITTING_PLACE, L.SITTING_PLACE_CHILD)
    children += [callout(number),
                 obj("name_plate", pos=(0, h / 2 - 0.3), comps=[label("room%d" % number, 0.3, "#1b2631", "Floor", 20,
                                                                         text_mesh=True)])]
    fields = {"store_counter_number": L.STORE_COUNTER_NUMBER[number],
              "Room_callouts": "rooms/room%d/callout" % number}
    if number == L.BRAIN_CHAIR_ROOM:
        children.append(brain_chair())
    if number == 19:
        children.append(obj("Xray_Bar", pos=(0, h / 2 + 0.15), children=[
            obj("fill", comps=[sprite(BACKDROP, (1.4, 0.16), "#2ecc71", HALL_MARKS, 4, )])],
            comps=[sprite(BACKDROP, (1.5, 0.22), "#1b2631", HALL_MARKS, 3), comp("ProgressBar", foreground="rooms/room19/Xray_Bar/fill")]))
        fields["Xray_Bar"] = "rooms/room19/Xray_Bar"
    return obj("room%d" % number, pos=place, children=children,
               comps=[collider2d((w, h), enabled=False), comp("Hospital_rooms", **fields)])


def wheelchair_room():
    """"room7": where the wheelchair waits (its cart stays hidden) and a wheelchair patient is
    first sent."""
    n = L.WHEELCHAIR_ROOM
    w, h = L.WHEELCHAIR_ROOM_SIZE
    path = "rooms/room%d" % n
    looks = [obj("upgrade%d" % level, active=(level == 1),
                 comps=[sprite("room7 (level %d)" % level, (w, h), "#d5dbdb", "Floor", 2 + level)]) for level in (1, 2, 3)]
    children = looks + badge() + room_marks(w, h, arrow=False) + [
        obj("wheel_chair", pos=(0.6, -0.45), comps=[sprite("wheelchair", (0.6, 0.6), "#566573", "Floor", 8)]),
        obj("cart", pos=(-0.6, -0.45), active=False, comps=[sprite("cart", (0.6, 0.5), "#a569bd", "Floor", 8)]),
        obj("name_plate", pos=(0, h / 2 - 0.3), comps=[label("wheelchairs", 0.28, "#1b2631", "Floor", 20, text_mesh=True)]),
    ] + sitting_places(L.WHEELCHAIR_SITTING_PLACE)
    return obj("room%d" % n, pos=L.WHEELCHAIR_ROOM_POS, children=children, comps=[
        collider2d((w, h), enabled=False),
        comp("Hospital_rooms", store_counter_number=L.STORE_COUNTER_NUMBER[n], wheel_chair=path + "/wheel_chair",
             cart=path + "/cart"),
    ])


def rooms():
    return obj("rooms", children=[wheelchair_room()] + [room(n) for n in L.ROOM_NUMBERS])


def store():
    """The store beside the wheelchair room; its wheelchair stands there from level 25 on."""
    return obj("store", pos=L.STORE, children=[
        obj("WheelChair", pos=(0.3, -0.45), comps=[sprite("wheelchair", (0.6, 0.6), "#566573", "Floor", 8)]),
        obj("name_plate", pos=(0, 0.75), comps=[label("store", 0.28, "#1b2631", "Floor", 20, text_mesh=True)]),
    ], comps=[sprite("store", (1.8, 1.8), "#e5e8e8", "Floor", 2),
              comp("Hospital_Store_wheelchair", WheelChair="store/WheelChair")])


def trolley_carpet():
    """The trolley carpet and the luggage pieces, named "lugg" + room, hidden until a room puts
    its luggage down; a tap on a piece sends the nurse for it."""
    pieces = []
    for room_no, stop in L.LUGGAGE_STOPS.items():
        pieces.append(obj("lugg%d" % room_no, active=False, children=badge(0.35, 0.45), comps=[
            sprite("luggage %d" % room_no, (0.45, 0.35), "#935116", "Floor", 12),
            collider2d((0.5, 0.45)),
            comp("Hospital_trolly_pickup", counter_number=stop, room_no=room_no),
        ]))
    look = obj("carpet_look", pos=L.CARPET_LOOK, comps=[sprite("trolley carpet", L.CARPET_LOOK_SIZE, "#f9e79f", "Floor", 1)])
    return [look, obj("trolly_on_carpet", children=pieces)]


def dustbin():
    """The dustbin, where the nurse empties her cart of garbage; its tap is bound by name."""
    name = L.DUSTBIN_NAME
    return obj(name, pos=L.DUSTBIN, children=badge(), comps=[
        sprite("dustbin", (0.6, 0.8), "#7b7d7d", "Floor", 6),
        collider2d((0.7, 0.9)),
        comp("Button", target=name, method="DustbinRemove"),
        comp("Hospital_dustbin", counter_number=L.DUSTBIN_STOP),
    ])


def garbage():
    """Garbage beside the dustbin, shown when there is some; its arrow comes up after a while."""
    return obj("garbage", pos=L.GARBAGE, active=False, children=[
        obj("arrow", pos=(-0.5, 0.45), comps=[sprite("arrow", (0.4, 0.3), "#e74c3c", HALL_MARKS, 3),
                                              animator([{"name": "point", "length": 0.8, "loop": True, "effect": "move",
                                                         "from": [0, 0], "to": [-0.15, 0]}])]),
    ], comps=[sprite("garbage", (0.5, 0.4), "#6e2c00", "Floor", 7), comp("Hospital_garbage_handling")])


def counter(n):
    """An item counter with its look stages; stage k holds one "item" per serving at level k
    (the first hospital hides looks 1 to 3 and shows its level's, 4 included)."""
    stages = []
    for k, servings in enumerate(L.COUNTER_STAGE_SERVINGS[n], start=1):
        cols = 3 if servings <= 9 else 5
        items = [obj("item", pos=(-0.4 + 0.8 / (cols - 1) * (i % cols), 0.1 + 0.12 * (i // cols)),
                     comps=[sprite("item%d" % n, (0.16, 0.12), "#f7dc6f", "Floor", 8)]) for i in range(servings)]
        stages.append(obj("upgrade%d" % k, active=(k == 1), children=items,
                          comps=[sprite("Food%d %s" % (n, L.COUNTER_ITEMS[n]), L.COUNTER_SIZE, STATION_COLOUR, "Floor", 6)]))
    children = stages + badge()
    if n == 4:
        children.append(obj("light", pos=(0.4, 0.35), comps=[
            sprite("soup light", (0.2, 0.2), "#f4d03f", "Floor", 9),
            animator(["MachineLight", "fill_coffee"], enabled=False),
            comp("Hospital_coffee_machine_working")]))
    return obj("Food%d" % n, pos=L.COUNTERS[n], children=children, comps=[
        collider2d((L.COUNTER_SIZE[0], L.COUNTER_SIZE[1] + 0.4), center=(0, 0.1)),
        comp("Hospital_food_counter", counter_number=n, food_name="Food%d" % n),
    ])


def floor_counters():
    return obj("floor_Counters", children=[counter(n) for n in (1, 2, 3, 4, 5)])


def room_black_screen():
    """The dark layer over the hall while the player picks a room (found by its name)."""
    return obj("room_black_screen", active=False,
               comps=[sprite(BACKDROP, (17.8, 10.0), [0, 0, 0, 0.55], "Recep_wall2", 0)])


def hall_objects():
    return ([floors()] + reception() + [rooms(), store()] + trolley_carpet() + [dustbin(), garbage(),
                                                                               floor_counters(), room_black_screen()])

"""The room interiors of the second hospital: the inside view of each room (desk nurse, doctor,
treatment spots, medicine shelves, exit button, intensive-care door) and the one shared set of
interior route points for patients and doctors, which stay active while the views are closed."""

from scene_builder import (BACKDROP, animation, animator, collider2d, collider3d, comp, label, obj, sprite, way_point)
import hospital2_layout as L

INTERIOR_LAYER = "Characters"
# The lab test each room's intensive-care door opens (its patient's test request).
LAB_PANEL = {n: f"UI Root/mini_games/mini_game{n}" for n in (11, 12, 16, 17)}


def badge_digit(pos):
    """The doctor's order badge: "order_img" with the digit picture "orderNumber"."""
    return obj("order_img", pos=pos, active=False, children=[
        obj("orderNumber", comps=[sprite("1", (0.25, 0.25), "#ffffff", INTERIOR_LAYER, 40)])],
        comps=[sprite(BACKDROP, (0.4, 0.4), "#c0392b", INTERIOR_LAYER, 39)])


def highlight():
    return animation([{"name": "highlight", "length": 0.6, "loop": True, "effect": "pulse", "to": [1.15, 1.15]}],
                     default="highlight")


def spot(name, pos, room_no, doctor, holder):
    comps = [sprite(f"spot {name}", (1.1, 0.8), "#f0b27a", INTERIOR_LAYER, -120), collider2d((1.1, 1.1)), highlight()]
    if name != "1":
        comps.append(comp("Hospital2_treatment", Treatment_counter_ID=int(name), room=f"rooms/room{room_no}",
                          player_obj=doctor, wphold=holder))
    return obj(name, pos=pos, children=[badge_digit((0, 0.6))], comps=comps)


def shelves(room_no, doctor, holder):
    """The medicine shelves by medicine level: each level's look holds every shelf of the room."""
    levels = []
    for level in (1, 2, 3):
        items = []
        for i, number in enumerate(L.ROOM_SHELVES[room_no]):
            x = L.INTERIOR_SHELF_X0 + L.INTERIOR_SHELF_STEP * i
            items.append(obj(str(number), pos=(x, L.INTERIOR_SHELF_Y), children=[
                obj("item", pos=(0, 0.05), comps=[sprite(f"Food{number}", (0.45, 0.45), "#aed6f1", INTERIOR_LAYER, -100),
                                                  highlight()]),
                obj("available_item", pos=(0.35, -0.35), children=[
                    obj("amount", comps=[sprite("4", (0.25, 0.25), "#ffffff", INTERIOR_LAYER, -99)])]),
                badge_digit((0, 0.55)),
            ], comps=[sprite(f"shelf {number}", (0.9, 0.9), "#5dade2", INTERIOR_LAYER, -110), collider2d((0.9, 0.9)),
                      comp("Hospital2_medicine", counter_number=number, food_name=f"Food{number}",
                           max_upgrade=3, player_obj=doctor, wphold=holder)]))
        levels.append(obj(f"upgrade_{level}", active=(level == 1), children=items))
    return levels


# The doctor's poses set his scale to (+-1, 1, 1), so his figures are drawn at the characters'
# scale by their own sizes rather than by his.
DOCTOR_LOOK = 0.7


def doctor(base):
    """The room's doctor: walking figure, standing and seated figures and his hands-full texts."""
    size = lambda w, h: (round(w * DOCTOR_LOOK, 3), round(h * DOCTOR_LOOK, 3))
    figure = lambda name, colour, active=True: obj(name, active=active, comps=[
        sprite(f"doctor {name}", size(1.0, 1.9), colour, INTERIOR_LAYER, 5)])
    walk = obj("walk", active=False, comps=[
        sprite("doctor walk", size(1.0, 1.9), "#fdfefe", INTERIOR_LAYER, 5),
        animator(["Doctor_Front", "Doctor_Back", "Doctor_Side", "Doctor_Front_Idle", "Doctor_Back_Activity"],
                 default="Doctor_Front_Idle")])
    side_idle = obj("Side_idle", active=False, children=[
        obj("eye", comps=[sprite("eye", size(0.2, 0.1), "#1b2631", INTERIOR_LAYER, 6)]),
        obj("glass", comps=[sprite("glass", size(0.3, 0.12), "#85929e", INTERIOR_LAYER, 7)]),
    ], comps=[sprite("doctor Side_idle", size(1.0, 1.9), "#fdfefe", INTERIOR_LAYER, 5)])
    hand_full = obj("hand_full_anim", pos=(0, 1.55), children=[
        obj("anim_1", active=False, comps=[label("Hands Full", 0.3, "#c0392b", INTERIOR_LAYER, 20, text_mesh=True),
                                           animator([{"name": "move_up", "length": 1.0, "effect": "move", "from": [0, 0], "to": [0, 0.6]}]),
                                           comp("Hospital2_Handfull_text")]),
        obj("anim_2", active=False, pos=(0, -0.35),
            comps=[label("Hands Full", 0.24, "#c0392b", INTERIOR_LAYER, 20, text_mesh=True),
                   animator([{"name": "move_up2", "length": 1.0, "effect": "move", "from": [0, 0], "to": [0, 0.6]}]),
                   comp("Hospital2_Handfull_text")]),
    ])
    return obj("doctor", pos=L.INTERIOR_DOCTOR_POINTS[1], children=[
        walk, side_idle, figure("Back_idle", "#fdfefe", False), figure("Dr_sitting", "#fdfefe"), hand_full,
    ], comps=[comp("Hospital2_doctor", walk=f"{base}/room_inside/doctor/walk",
                   side_idle=f"{base}/room_inside/doctor/Side_idle", back_idle=f"{base}/room_inside/doctor/Back_idle",
                   sitting=f"{base}/room_inside/doctor/Dr_sitting", hand_full_anim=f"{base}/room_inside/doctor/hand_full_anim",
                   sitting_pos=f"{base}/room_inside/doctor_sitting_pos")])


def doctor_cart(base):
    slots = []
    for i in (1, 2):
        slots.append(obj(f"cart_item{i}", pos=(-0.45 + 0.9 * (i - 1), 0), children=[
            obj(f"base{i}", active=False, comps=[sprite("slot", (0.8, 0.8), "#d5dbdb", "UI", 1)]),
            obj("Cross", pos=(0.3, 0.3), active=False, comps=[sprite("cross", (0.25, 0.25), "#e74c3c", "UI", 3)]),
        ], comps=[sprite("", (0.6, 0.6), None, "UI", 2), collider2d((0.8, 0.8)),
                  comp("Hospital2_Doctor_cart_press", rs_slid=f"{base}/room_inside/Doctor_cart_panel")]))
    p = f"{base}/room_inside/Doctor_cart_panel"
    return obj("Doctor_cart_panel", pos=(-6.6, -4.1), children=slots, comps=[
        sprite("doctor cart", (2.0, 1.0), "#566573", "UI", 0),
        comp("Hospital2_Doctor_cart", doctor_cart_panel=p, cart_item1=f"{p}/cart_item1", cart_item2=f"{p}/cart_item2",
             base1=f"{p}/cart_item1/base1", base2=f"{p}/cart_item2/base2", cross1=f"{p}/cart_item1/Cross",
             cross2=f"{p}/cart_item2/Cross", dr_obj=f"{base}/room_inside/doctor")])


def interior(room_no):
    base = f"room_interior/room_interior_{room_no}"
    doc = f"{base}/room_inside/doctor"
    holder = f"{base}/Doctor_WaypointHolder"
    seats = [obj(name, pos=pos) for name, pos in L.INTERIOR_SEATS.items()]
    spots = [spot(name, pos, room_no, doc, holder) for name, pos in L.INTERIOR_SPOTS.items()]
    inside = obj("room_inside", active=False, children=[
        # It takes the taps that would reach the hall below (the cash desk stays tappable there).
        obj("background", comps=[sprite(f"room {room_no} inside", (17.8, 10.0), "#d6eaf8", INTERIOR_LAYER, -200),
                                 collider3d((17.8, 10.0))]),
        obj("title", pos=L.INTERIOR_TITLE, comps=[label(f"room{room_no}", 0.4, "#1b2631", INTERIOR_LAYER, -190, text_mesh=True)]),
        obj("Door", pos=L.INTERIOR_DOOR, comps=[sprite("interior door", (1.1, 2.0), "#5d6d7e", INTERIOR_LAYER, -150),
                                               animation([{"name": "Door_Open", "length": 0.4, "effect": "scale", "from": [1, 1], "to": [0.2, 1]},
                                                          {"name": "Door_Close", "length": 0.4, "effect": "scale", "from": [0.2, 1], "to": [1, 1]}])]),
        obj("desk", pos=(L.INTERIOR_NURSE[0], L.INTERIOR_NURSE[1] - 0.7),
            comps=[sprite("interior desk", (1.8, 0.7), "#a0522d", INTERIOR_LAYER, -130)]),
        obj("nurse", pos=L.INTERIOR_NURSE, scale=(0.7, 0.7, 0.7), comps=[
            sprite("desk nurse", (1.0, 1.9), "#fadbd8", INTERIOR_LAYER, -140),
            animator(["Nurse_Idle", "Nurse_Idle_to_typing", "Nurse_Activity", "typing_to_Nurse_Idle"], default="Nurse_Idle")]),
        doctor(base),
        obj("doctor_sitting_pos", pos=L.INTERIOR_DOCTOR_POINTS[1]),
        doctor_cart(base),
        obj("Exit_Btn", pos=L.INTERIOR_EXIT, children=[
            obj("Alert", pos=(0.35, 0.35), active=False, comps=[sprite("alert", (0.3, 0.3), "#e74c3c", "UI", 6)])],
            comps=[sprite("exit", (0.9, 0.9), "#e74c3c", "UI", 5), collider2d((0.9, 0.9)),
                   comp("Hospital2_ExitAlert", Room_Interior=base, h_room=f"rooms/room{room_no}")]),
    ] + seats + spots + shelves(room_no, doc, holder))
    icu = obj("ICU_Enter", pos=L.ICU_ENTER, active=False, children=[
        obj("bar_base", pos=(0, 1.3), children=[
            obj("FrontBar", comps=[sprite("bar", (1.0, 0.18), "#2ecc71", INTERIOR_LAYER, 31)])],
            comps=[sprite("bar_base", (1.1, 0.25), "#1b2631", INTERIOR_LAYER, 30)]),
        obj("Alert", pos=(0.5, 0.9), comps=[sprite("alert", (0.3, 0.3), "#e74c3c", INTERIOR_LAYER, 32)]),
    ], comps=[sprite("ICU door", (1.0, 1.8), "#48c9b0", INTERIOR_LAYER, -150), collider2d((1.0, 1.8), enabled=False),
              comp("Hospital2_minigame_handler", mini_game_panel=LAB_PANEL[room_no], room=f"rooms/room{room_no}",
                   sprite_no_touch_top="UI Root/sprite_no_touch_top")])
    return obj(f"room_interior_{room_no}", children=[
        inside, icu,
        obj("Doctor_WaypointHolder", comps=[comp("Hospital2_DoctorwayPointHolder", doctor=doc,
                                                 room_inside=f"{base}/room_inside", way_mover=base)]),
    ], comps=[comp("Hospital2_DoctorwayPointMover", waypointsHolder=holder, Doctor=doc,
                   dr_walk=f"{doc}/walk")])


PATIENT_INTERIOR_CALLBACKS = {
    0: ("interior_door_open", ""), 1: ("interior_door_open", ""), 5: ("patient_treatment_done", ""),
    8: ("layer_for_chair_bed", ""), 9: ("layer_for_chair_bed", ""), 18: ("layer_for_chair_bed", ""),
    19: ("layer_for_chair_bed", ""), 29: ("layer_for_chair_bed", ""),
    38: ("layer_for_icu", ""), 39: ("layer_for_icu", "ICU_door_open"), 40: ("ICU_door_open", ""),
}
DOCTOR_INTERIOR_CALLBACKS = {1: "layer_for_table", 2: "layer_for_table", 3: "layer_for_table",
                             19: "layer_for_bed", 20: "layer_for_bed", 29: "layer_for_bed", 30: "layer_for_bed"}


def interior_points():
    patients = [way_point(f"way_room1 {n}", pos, *PATIENT_INTERIOR_CALLBACKS.get(n, ("", "")))
                for n, pos in L.INTERIOR_PATIENT_POINTS.items()]
    doctors = [way_point(f"waypoint_room1 {n}", pos, DOCTOR_INTERIOR_CALLBACKS.get(n, "layer_for_middle"))
               for n, pos in L.INTERIOR_DOCTOR_POINTS.items()]
    return [obj("interior_waypoints", children=patients), obj("doctor_waypoints", children=doctors)]


def interior_objects():
    return [obj("room_interior", children=[interior(n) for n in L.ROOM_NUMBERS])] + interior_points()

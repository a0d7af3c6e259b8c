"""The second hospital's characters: the patient and companion templates, the patience-bar
templates, the nurse on "Player" and the customer manager with its template lists and
picture lists."""

from scene_builder import (BACKDROP, animator, collider2d, comp, label, obj, sprite)
import hospital2_layout as L

CHARACTER_SCALE = (0.7, 0.7, 0.7)
HALL_MARKS = L.HALL_MARKS_LAYER
# Template characters by list; the female names get the female waiting voice.
NORMAL_CUSTOMERS = [("kari", "#f1948a"), ("bruno", "#85c1e9"), ("nikki", "#f8c471")]
NORMAL_SOFA = [("peppy", "#bb8fce"), ("otto", "#76d7c4"), ("milie", "#f0b27a")]
COUPLES = [("shiwi", "#82e0aa"), ("ravi", "#aeb6bf")]
OLD_PATIENTS = [("kappy", "#d7bde2"), ("grant", "#a3e4d7")]
VIP_NAMES = {"bruno", "shiwi"}
WAIT_TIME = 15.0
WALK_SPEED = 8.0

# Request pictures, named by counter number or treatment spot: the items at indices 0 to 23
# (the food stations first, so a station's number minus 1 is its picture), then the spots.
ITEM_PICTURES = ["1", "2", "3", "4", "5", "11", "12", "13", "21", "22", "23", "24", "31", "32", "33", "34", "35",
                 "41", "42", "43", "44", "45", "46", "111"]
SPOT_PICTURES = ["10", "20", "30", "40"]
DIGIT_PICTURES = [str(n) for n in range(21)]


def patient_template(root, name, colour, companion=False):
    """A patient (or companion) template: floor picture, seated pictures, request bubble,
    interior figure, tap collider, visit holder, walker (off until the record starts) and record."""
    base = f"{root}/patient_{name}"
    img = obj("img", pos=(0, 1.4), children=[
        obj("shadow", pos=(0, -1.35), comps=[sprite(BACKDROP, (1.0, 0.3), [0, 0, 0, 0.25], "Default", -1001)]),
        obj("eye", pos=(0.1, 0.75), active=False, comps=[sprite("eye", (0.35, 0.12), "#1b2631", "Default", -999)]),
    ], comps=[sprite(name, (1.2, 2.8), colour, "Default", -1000),
              animator(["front_walk", "back_walk", "counter_wait", "Exitcounter_wait", "room_waiting", "waiting_counter"],
                       default="front_walk")])
    sitting = obj("sitting_anim", active=False, pos=(0, 1.2), children=[
        obj("sitting_anim", comps=[sprite(f"{name} sitting", (1.2, 2.2), colour, "Recep_wall1", -3000)])])
    back_sitting = obj("back_sitting_anim", active=False, pos=(0, 1.2),
                       comps=[sprite(f"{name} back", (1.2, 2.2), colour, "Recep_wall2", -3011)])
    bubble = obj("resuest_bar", active=False, pos=(0.61, 2.47), children=[
        obj("request_bg", comps=[sprite(BACKDROP, (1.1, 0.9), "#fdfefe", HALL_MARKS, -20)]),
        obj("request_item", comps=[sprite("", (0.6, 0.6), None, HALL_MARKS, -19)]),
    ])
    figure = obj("2D", active=False, children=[
        obj("walk2D", pos=(0, 1.4), children=[
            obj("shadow", pos=(0, -1.35), comps=[sprite(BACKDROP, (1.0, 0.3), [0, 0, 0, 0.25], "Characters", 0)])],
            comps=[sprite(f"{name} 2D", (1.2, 2.8), colour, "Characters", 1),
                   animator(["Front", "Back", "Side"], default="Front")]),
        obj("Side_idle", pos=(0, 1.4), active=False, comps=[sprite(f"{name} side", (1.2, 2.8), colour, "Characters", 2)]),
        obj("Sitting2D", pos=(0, 1.2), active=False, children=[
            obj("eye_blink", pos=(0.1, 0.7), comps=[sprite("eye", (0.35, 0.12), "#1b2631", "Characters", 4)])]
            + ([obj("glass", pos=(0.1, 0.72), comps=[sprite("glass", (0.45, 0.15), "#85929e", "Characters", 5)])]
               if name in ("grant", "kappy") else []),
            comps=[sprite(f"{name} seated", (1.2, 2.2), colour, "Characters", 3)]),
        obj("Bedchar2D", pos=(0, 0.6), active=False, comps=[sprite(f"{name} in bed", (2.4, 1.0), colour, "Characters", 3)]),
        obj("resuest2D_bar", pos=(-0.86, 3.62), active=False, children=[
            obj("request_bg", children=[obj("request_item", comps=[sprite("", (0.6, 0.6), None, "Characters", 21)])],
                comps=[sprite(BACKDROP, (1.1, 0.9), "#fdfefe", "Characters", 20)])]),
    ])
    holder = comp("Hospital2_wayHolder", CustomerBar="bar_templates/CustomerBar",
                  CustomerBar2D="bar_templates/CustomerBar2D", wait_time=WAIT_TIME,
                  customer_category="vip" if name in VIP_NAMES else None,
                  happy_smile="happy", normal_smile="normal", sad_smile="sad",
                  happy_bar="bar_green", normal_bar="bar_yellow", sad_bar="bar_red", img_go=f"{base}/img")
    walker = comp("Hospital2_waymover", enabled=False, movementSpeed=WALK_SPEED, wayHolder=base)
    record = comp("Hospital2_customer", cust_name=name, img_go=f"{base}/img", walk2D=f"{base}/2D/walk2D")
    return obj(f"patient_{name}", tag="customer", active=False, pos=L.PATIENT_POINTS["way 0_1"], scale=CHARACTER_SCALE,
               children=[img, sitting, back_sitting, bubble, figure],
               comps=[collider2d((1.43, 2.98), center=(0.62, 1.76), enabled=False), holder, walker, record])


def templates():
    root = "customer_templates"
    people = []
    for name, colour in NORMAL_CUSTOMERS + NORMAL_SOFA + COUPLES + OLD_PATIENTS:
        people.append(patient_template(root, name, colour))
    return obj(root, children=people)


def bar_template(name, interior):
    layer = "Characters" if interior else HALL_MARKS
    return obj(name, active=False, pos=(1.238, 2.849), children=[
        obj("FrontBar", pos=(0, 0), comps=[sprite("bar_green", (0.22, 1.0), "#2ecc71", layer, -9)]),
    ], comps=[sprite("happy", (0.45, 0.45), "#f7dc6f", layer, -10)])


def bar_templates():
    return obj("bar_templates", children=[bar_template("CustomerBar", False), bar_template("CustomerBar2D", True)])


def hand_full_texts(marks_layer, marker=None):
    """The nurse's hands-full texts "hand_full_anim/anim_1" and "anim_2", rising as they show (the
    first hospital's scene uses them too); `marker`, when given, is added to both texts."""
    extra = [marker] if marker else []
    return obj("hand_full_anim", pos=(0, 3.2), children=[
        obj("anim_1", active=False, comps=[
            label("Hands Full", 0.45, "#c0392b", marks_layer, 30, text_mesh=True),
            animator([{"name": "move_up", "length": 1.0, "effect": "move", "from": [0, 0], "to": [0, 0.8]}])] + extra),
        obj("anim_2", active=False, pos=(0, -0.5), comps=[
            label("Hands Full", 0.32, "#c0392b", marks_layer, 30, text_mesh=True),
            animator([{"name": "move_up2", "length": 1.0, "effect": "move", "from": [0, 0], "to": [0, 0.8]}])] + extra),
    ])


CART_SLOTS = 5


def cart_item_pictures():
    """The pictures of the carried items on the nurse's cart, left to right (both hospitals)."""
    return [obj(f"cart_item_img{i}", pos=(-0.4 + 0.2 * (i - 1), 0.35),
                comps=[sprite("", (0.2, 0.2), None, "Default", -1190)]) for i in range(1, CART_SLOTS + 1)]


def cart_item_paths():
    return [f"Player/p_img/cart/cart_item_img{i}" for i in range(1, CART_SLOTS + 1)]


def nurse():
    """The nurse: her picture with the cart (and the cart's item pictures), her nine sprite parts,
    and the hands-full texts; the play-state record and her walker sit on "Player"."""
    parts = ["cap", "hair", "face", "body", "arm_left", "arm_right", "leg_left", "leg_right", "shoes"]
    # Only the cap shows without pictures; the other parts are there for their layer.
    part_objs = [obj(p, pos=(0, 1.25) if p == "cap" else (0, 0),
                     comps=[sprite(BACKDROP, (0.6, 0.25), [1, 1, 1, 1 if p == "cap" else 0], "Default", -1100)])
                 for p in parts]
    cart_items = cart_item_pictures()
    cart = obj("cart", pos=(1.0, -0.8), children=cart_items,
               comps=[sprite("cart1_front", (1.3, 0.9), "#d5d8dc", "Default", -1200)])
    p_img = obj("p_img", pos=(0, 1.4), children=[cart] + part_objs, comps=[
        sprite("nurse", (1.2, 2.8), "#fadbd8", "Default", -1700),
        animator(["front_walk_cart", "back_walk_cart", "idle_stand_left", "idle_stand_right", "idle_stand_front"],
                 default="idle_stand_front")])
    hand_full = hand_full_texts(HALL_MARKS, comp("Hospital2_Handfull_text"))
    part_paths = [f"Player/p_img/{p}" for p in parts]
    record = comp("Hospital2_player", p_img="Player/p_img",
                  cart1_front="cart1_front", cart1_back="cart1_back", cart2_front="cart2_front",
                  cart2_back="cart2_back", cart3_front="cart3_front", cart3_back="cart3_back",
                  cart="Player/p_img/cart", player_cart="Player/p_img/cart",
                  all_rooms=[f"rooms/room{n}" for n in (11, 12, 16, 17)], disable_room=[],
                  room_black_screen="room_black_screen", hand_full_anim="Player/hand_full_anim")
    walker = comp("Hospital2_wayPointMover", waypointsHolder="WaypointsHolder", movementSpeed=5.0,
                  p_img_plus_child=part_paths)
    return obj("Player", pos=L.NURSE_HUBS[L.NURSE_START], scale=CHARACTER_SCALE, children=[p_img, hand_full],
               comps=[record, walker])


def customer_manager():
    lists = lambda names: [f"customer_templates/patient_{n}" for n, _ in names]
    return obj("customer_manager", comps=[
        comp("Hospital2_customer_manager",
             normal_customer=lists(NORMAL_CUSTOMERS), normal_sofa=lists(NORMAL_SOFA),
             old_patient=lists(OLD_PATIENTS), couple_cutsomers=lists(COUPLES),
             total_food_sprite=ITEM_PICTURES + SPOT_PICTURES,
             total_food_sprite2=SPOT_PICTURES, total_food_sprite3=SPOT_PICTURES, total_food_sprite4=SPOT_PICTURES,
             invoice_img="invoice", counting=DIGIT_PICTURES, alert_red="alert_red", alert_blue="alert_blue"),
        comp("Hospital2_level_manager",
             DiseaseType=[str(n) for n in L.ROOM_NUMBERS]),
    ])


def people_objects():
    return [templates(), bar_templates(), nurse(), customer_manager()]

"""The first hospital's patients: the patient templates of the four kinds, the patience-bar
templates and "customer_manager" with the customer manager and the level manager. The bar
templates are the second hospital's; the reasons for the values are in scenes/README.md."""

from hospital2_people import CHARACTER_SCALE, bar_template
from scene_builder import BACKDROP, animator, collider2d, comp, obj, sprite
import hospital_layout as L
import hospital_patient_ways as ways

HALL_MARKS = L.HALL_MARKS_LAYER
ROOT = "customer_templates"
# Template characters by list. Walk-ins and couples lose their last template up to level 24; the
# wheelchair patients are the elderly ("Old"), who never take the X-ray.
NORMAL_CUSTOMERS = [("kari", "#f1948a"), ("bruno", "#85c1e9"), ("lily", "#f8c471")]
NORMAL_SOFA = [("peppy", "#bb8fce"), ("otto", "#76d7c4"), ("milie", "#f0b27a")]
COUPLES = [("shiwi", "#82e0aa"), ("ravi", "#aeb6bf")]
OLD_PATIENTS = [("grandpa", "#d7bde2"), ("grandma", "#a3e4d7")]
ELDERLY_NAME = "Old"
VIP_NAMES = {"bruno", "shiwi"}
# Seconds of patience: a bar at the desk, in a room or on a sofa; VIPs are less patient.
WAIT_TIME = 18.0
VIP_WAIT_TIME = 14.0
WALK_SPEED = 5.0
# The wheelchair request's picture: named by the wheelchair room, so the desk sends the patient
# there first.
WHEELCHAIR_PICTURE = str(L.WHEELCHAIR_ROOM)
# Request pictures by counter number n at index n - 1: the five counters, the wheelchair (7),
# the X-ray (10); the numbers no station has keep their number.
ITEM_PICTURES = ["glucose", "injections", "medicine", "soup", "newspaper", "6", "wheelchair", "8", "9", "x-ray"]
# The luggage requests are numbered by the pieces' nurse stops (41 to 46), each showing its
# room's piece; the numbers between keep their number.
ITEM_PICTURES += [str(n) for n in range(len(ITEM_PICTURES) + 1, min(L.LUGGAGE_STOPS.values()))]
ITEM_PICTURES += ["luggage %d" % room for room, _ in sorted(L.LUGGAGE_STOPS.items(), key=lambda e: e[1])]
POSES = ["front_walk", "back_walk", "counter_wait", "Exitcounter_wait", "room_waiting", "waiting_counter"]


def patient_template(name, colour, elderly=False, walk_in=False):
    """A patient (or companion) template: standing picture with its eye, the front and back
    seated pictures, the lying figure of the bed room, the request bubble and item, the tap
    collider (off until the desk), visit holder, walker (off until the record starts) and record."""
    base = f"{ROOT}/patient_{name}"
    img = obj("img", pos=(0, 1.4), children=[
        obj("shadow", pos=(0, -1.35), comps=[sprite(BACKDROP, (1.0, 0.3), [0, 0, 0, 0.25], "Default", -1001)]),
        obj("eye", pos=(0.1, 0.75), active=False, comps=[sprite("eye", (0.35, 0.12), "#1b2631", "Default", -999)]),
    ], comps=[sprite(name, (1.2, 2.8), colour, "Default", -1000), animator(POSES, default="front_walk")])
    sitting = obj("sitting_anim", active=False, pos=(0, 1.2), children=[
        obj("sitting_anim", comps=[sprite(f"{name} sitting", (1.2, 2.2), colour, "Recep_wall1", -3000)])])
    back_sitting = obj("back_sitting_anim", active=False, pos=(0, 1.2),
                       comps=[sprite(f"{name} back", (1.2, 2.2), colour, "Recep_wall2", -3011)])
    lying = obj("Bedchar", active=False, comps=[sprite(f"{name} in bed", (1.2, 0.5), colour, "Default", -7651)])
    bubble = obj("request_bg", active=False, pos=(0.61, 2.47), scale=(0.8, 1, 1),
                 comps=[sprite(BACKDROP, (1.1, 0.9), "#fdfefe", HALL_MARKS, -20)])
    item = obj("request_item", active=False, pos=(0.6, 2.57), comps=[sprite("", (0.6, 0.6), None, HALL_MARKS, -19)])
    vip = name in VIP_NAMES
    holder = comp("Hospital_wayHolder", CustomerBar="bar_templates/CustomerBar",
                  wait_time=VIP_WAIT_TIME if vip else WAIT_TIME, customer_category="vip" if vip else None,
                  happy_smile="happy", normal_smile="normal", sad_smile="sad",
                  happy_bar="bar_green", normal_bar="bar_yellow", sad_bar="bar_red", img_go=f"{base}/img")
    walker = comp("Hospital_waymover", enabled=False, movementSpeed=WALK_SPEED, wayHolder=base)
    record = comp("Hospital_customer", cust_name=ELDERLY_NAME if elderly else name, img_go=f"{base}/img",
                  wheel_chair=WHEELCHAIR_PICTURE)
    # The tutorial's first patient pulses while it waits to be tapped.
    pulse = animator([{"name": "tap_me", "length": 0.8, "loop": True, "effect": "pulse", "to": [1.05, 1.05]}],
                     default="tap_me", enabled=False)
    return obj(f"patient_{name}", tag="customer", active=False, pos=ways.ENTRANCE_POINT, scale=CHARACTER_SCALE,
               children=[img, sitting, back_sitting, lying, bubble, item],
               comps=[collider2d((1.43, 2.98), center=(0.62, 1.76), enabled=False), pulse, holder, walker, record]
               + ([comp("HospitalLuggageOwner")] if walk_in else []))


def templates():
    # The walk-ins bring luggage (the first given each treatment room in a level).
    people = [patient_template(n, c, walk_in=True) for n, c in NORMAL_CUSTOMERS]
    people += [patient_template(n, c) for n, c in NORMAL_SOFA + COUPLES]
    people += [patient_template(n, c, elderly=True) for n, c in OLD_PATIENTS]
    return obj(ROOT, children=people)


def bar_templates():
    return obj("bar_templates", children=[bar_template("CustomerBar", False)])


def customer_manager():
    lists = lambda names: [f"{ROOT}/patient_{n}" for n, _ in names]
    # After the request pictures the cart's own: the garbage a used medicine leaves (the nurse
    # finds it by its name).
    pictures = ITEM_PICTURES + ["garbage"]
    return obj("customer_manager", comps=[
        comp("Hospital_customer_manager",
             normal_customer=lists(NORMAL_CUSTOMERS), normal_sofa=lists(NORMAL_SOFA),
             old_patient=lists(OLD_PATIENTS), couple_cutsomers=lists(COUPLES),
             total_food_sprite=pictures, invoice_img="invoice"),
        comp("Hospital_Level_manager_lunvek"),
    ])


def people_objects():
    return [templates(), bar_templates(), customer_manager()]

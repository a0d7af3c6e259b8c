"""The first hospital's play-state pieces of "lunvek_gameplay": the nurse's picture with her
cart and the wheelchair she pushes on a wheelchair trip, the hands-full texts, the play-state
record "Hospital_player" that draws them, the two request sofas and the cash desk.
scenes/README.md gives the reasons for the choices."""

from hospital2_hall import cash_desk as hall2_cash_desk, sofas as hall2_sofas
from hospital2_people import cart_item_pictures, hand_full_texts
from scene_builder import animator, comp, obj, sprite
import hospital_layout as L

HALL_MARKS = L.HALL_MARKS_LAYER
CHAIR_COLOUR = "#566573"

NURSE_STATES = ["front_walk_cart", "back_walk_cart", "idle_stand_left", "idle_stand_right", "idle_stand_front"]


def _wheelchair_picture(name, picture):
    """One side of the wheelchair: its picture, the wheels' animator (on while she walks) and
    the seat a patient is put on."""
    return obj(name, active=False, children=[obj("Sitting_Pos", pos=(0.0, 0.45))], comps=[
        sprite(picture, (1.1, 1.1), CHAIR_COLOUR, "Default", -1200),
        animator(["wheel_move"], default="wheel_move", enabled=False)])


def nurse_children():
    """Under "Player": the nurse picture with the cart, the wheelchair group and the hands-full
    texts."""
    cart = obj("cart", pos=(1.0, -0.8), children=cart_item_pictures(),
               comps=[sprite("cart1_front", (1.3, 0.9), "#d5d8dc", "Default", -1200)])
    wheel_chair = obj("wheel_chair", pos=(1.0, -0.7), active=False, children=[
        _wheelchair_picture("Wheel_chair_front", "wheelchair front"),
        _wheelchair_picture("Wheel_chair_back", "wheelchair back")])
    p_img = obj("p_img", pos=(0, 1.4), children=[cart, wheel_chair], comps=[
        sprite("nurse", (1.2, 2.8), "#fadbd8", "Default", -1700),
        animator(NURSE_STATES, default="idle_stand_front")])
    hand_full = hand_full_texts(HALL_MARKS)
    return [p_img, hand_full]


def player_record(all_rooms):
    """The play-state record on "Player"; the scene lists every room (the record drops the rooms
    not bought)."""
    base = "Player/p_img"
    return comp("Hospital_player", p_img=base,
                cart1_front="cart1_front", cart1_back="cart1_back", cart2_front="cart2_front",
                cart2_back="cart2_back", cart3_front="cart3_front", cart3_back="cart3_back",
                Wheel_chair_front=base + "/wheel_chair/Wheel_chair_front",
                Wheel_chair_back=base + "/wheel_chair/Wheel_chair_back", wheel_chair=base + "/wheel_chair",
                cart=base + "/cart", player_cart=base + "/cart", all_rooms=all_rooms, disable_room=[],
                room_black_screen="room_black_screen", hand_full_anim="Player/hand_full_anim")


def sofas():
    """The request sofas "sofa30" and "sofa31" (their names carry their nurse stops)."""
    return hall2_sofas(L.SOFAS, "Hospital_sofa")


def cash_desk():
    """The cash desk "Exit_reception" (a child of "floor_Counters"); its receptionist idles in
    "rec_ideal"."""
    return hall2_cash_desk(L.CASH_DESK, "Hospital_Collectmoney", "rec_ideal", HALL_MARKS)


def add_cash_desk(roots):
    """Puts the cash desk under "floor_Counters", making the group when the hall has none."""
    for r in roots:
        if r["name"] == "floor_Counters":
            r.setdefault("children", []).append(cash_desk())
            return roots
    return roots + [obj("floor_Counters", children=[cash_desk()])]

"""The tutorial panels of the first hospital's first level (and its level-21 soup steps), under
the object "tutorial". The panels are the second hospital's kinds (hospital2_tutorial.py): a step
panel darkens the screen and its dark tap area calls its step on "UI Root"; a pointer panel
leaves a window over the one thing to tap, and its shade swallows every other tap. The stations
and the nurse show and hide the panels; placement reasons are in scenes/README.md.
"""

from hospital2_tutorial import TEXTS as SECOND_HOSPITAL_TEXTS, pointer_panel, step_panel, thank_you_panel
from scene_builder import obj
import hospital_layout as L
import hospital_patient_ways as ways

# The patient at the desk: its tap box stands above its feet at the desk point, scaled 0.7.
_DESK_PATIENT = (ways.DESK_POINT[0] + 0.62 * 0.7, ways.DESK_POINT[1] + 1.76 * 0.7)
_ROOM_11 = (L.ROOM_X[11], L.ROOM_CENTER_Y)
_COUNTER = lambda n: (L.COUNTERS[n][0], L.COUNTERS[n][1] + 0.1)
_CASH_DESK = (L.CASH_DESK[0], L.CASH_DESK[1] + 0.3)
# The first slot of the 3-slot cart panel.
_CART_SLOT_1 = (L.CART_PANEL[0] - 0.9, L.CART_PANEL[1])
_CARPET = L.CARPET_LOOK

# Step panels: the step their dark tap area calls.
STEP_PANELS = {
    "tut_itemRequest": "tut_itemRequest_false",
    "tut_vipRoom": "vipTut_false",
    "tut_itemRequest_soup": "tut_itemRequest_soup_Close",
}

# Pointer panels: (centre, size) of the window the shade leaves open over the target.
POINTER_PANELS = {
    "tut_tapKey": (_DESK_PATIENT, (1.8, 2.6)),
    "tut_selectRoom": (_ROOM_11, (2.6, 3.5)),
    "tut_waterTap": (_COUNTER(3), (1.6, 1.6)),
    "tut_itemRequest2": (_ROOM_11, (2.6, 3.5)),
    "tut_collectMoney": (_CASH_DESK, (2.2, 2.0)),
    # Only the medicine: a newspaper picked here would not lead on to the cart step.
    "tut_itemAdd": (_COUNTER(3), (1.6, 1.6)),
    "tut_itemcart_Panel": (_CART_SLOT_1, (1.0, 1.0)),
    "tut_itemRequest_soup2": (_COUNTER(4), (1.6, 1.6)),
    "tut_itemRequest_soup3": (_COUNTER(4), (1.6, 1.6)),
    "tut_itemRequest_soup4": (_COUNTER(4), (1.6, 1.6)),
    # The first garbage holds the game here; the dustbin's tap takes it down.
    "tut_tapDustbin": (L.DUSTBIN, (1.0, 1.2)),
    # The level's first luggage holds the game here; the piece's tap takes it down.
    "tut_tapLug": (_CARPET, (2.6, 1.7)),
}

# Hints that point without holding up any tap (the luggage's hand-over in the room takes the
# clinic's down).
HINT_PANELS = {
    "tut_tapRoom1": (_ROOM_11, (2.6, 3.5)),
}

# The call-out texts the scene carries (the English ones; the language step rewrites them).
# Panels the language table leaves without text get a short one of ours; the rows both
# hospitals' tables share are the second hospital's.
SHARED_TEXTS = ["tut_collectMoney", "tut_Tankyou_Panel", "tut_itemRequest_soup", "tut_itemRequest_soup2",
                "tut_itemRequest_soup3", "tut_itemRequest_soup4"]
TEXTS = {name: SECOND_HOSPITAL_TEXTS[name] for name in SHARED_TEXTS}
TEXTS.update({
    "tut_tapKey": "Here is our 1st patient. The blinking icon represents the disease of patient.",
    "tut_selectRoom": "Help her to go to the concern doctor.",
    "tut_itemRequest": "Medicine is required to cure patient.",
    "tut_itemRequest2": "Now, tap on the clinic to deliver it.",
    "tut_waterTap": "Tap on the medical store to get the medicine.",
    "tut_itemAdd": "Pick the medicine from medical store.",
    "tut_itemcart_Panel": "You can remove items from cart. It will be automatically added back to the medical store.",
    "tut_vipRoom": "VIP patients pay a bonus in room 16.",
    "tut_tapLug": "Tap on the luggage to pick it up.",
    "tut_tapRoom1": "Tap on the clinic to bring the luggage.",
    "tut_tapDustbin": "Tap on the dustbin to empty the cart.",
})


def tutorial():
    panels = [step_panel(n, m, TEXTS) for n, m in STEP_PANELS.items()]
    panels += [pointer_panel(n, c, s, TEXTS) for n, (c, s) in POINTER_PANELS.items()]
    panels += [pointer_panel(n, c, s, TEXTS, swallows=False) for n, (c, s) in HINT_PANELS.items()]
    return obj("tutorial", children=panels + [thank_you_panel(TEXTS)])

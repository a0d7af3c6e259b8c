"""The tutorial panels of the second hospital's first level, under the object "tutorial".

Two kinds of panel:
- a step panel darkens the whole screen; its dark tap area ("black_screen") calls the panel's
  step on "UI Root" by name, and nothing behind it takes a tap while it shows;
- a pointer panel points at the one thing to tap next (a patient, a room, a spot, a shelf, a
  counter, the exit button); a shade with a window over that thing swallows every other tap,
  and tapping the thing itself (its own collider) moves the tutorial on.
Each panel carries its call-out text in "call_out/Label". Placement reasons: scenes/README.md.
"""

import hospital2_layout as L
from scene_builder import BACKDROP, collider3d, comp, label, obj, sprite

# Over the mini-game panels too: the skin game's steps are shown on top of its panel.
LAYER = "Top"
SHADE_ORDER = 40
TEXT_ORDER = 42
SCREEN_W, SCREEN_H = 17.8, 10.0
SHADE = [0, 0, 0, 0.55]
CALL_OUT_SIZE = (9.0, 1.2)
CALL_OUT_FONT = 0.3
CALL_OUT_MAX_TEXT_W = 16.2
# Call-outs sit low on the screen, or high when what they point at is low.
CALL_OUT_LOW_Y = -3.6
CALL_OUT_HIGH_Y = 3.3

_SPOT = lambda n: L.INTERIOR_SPOTS[str(n)]
_SHELF_11 = (L.INTERIOR_SHELF_X0, L.INTERIOR_SHELF_Y)
# The patient at the reception desk: its tap box stands above its feet at the desk point.
_DESK_PATIENT = (L.PATIENT_POINTS["way 0"][0], L.PATIENT_POINTS["way 0"][1] + 1.2)
_EXIT_BUTTON = L.INTERIOR_EXIT
_SOFAS = ((L.SOFAS[30][0] + L.SOFAS[31][0]) / 2, L.SOFAS[30][1])

# Step panels: the step their dark tap area calls.
STEP_PANELS = {
    "tut_1": "tut1_false", "tut_2": "tut2_false", "tut_3": "tut3_false", "tut_4": "tut_4_false",
    "tut_6": "tut_6_false", "tut_8": "tut_8_false", "tut_9": "tut_9_false", "tut_10": "tut_10_false",
    "tut_12": "tut_12_false", "tut_13": "tut_13_false", "tut_14": "tut_14_false",
    "tut_16_1": "tut_16_1_false", "tut_17": "tut_17_false", "tut_18": "tut_18_false",
    "tut_19": "tut_19_false", "tut_itemRequest_soup": "tut_itemRequest_soup_Close",
}

# Pointer panels: (centre, size) of the window the shade leaves open over the target.
POINTER_PANELS = {
    "tut_tapKey": (_DESK_PATIENT, (3.0, 3.4)),
    "tut_5": ((L.ROOM_X[11], L.ROOM_CENTER_Y), (3.3, 3.3)),
    "tut_7": (_SPOT(30), (1.8, 1.8)),
    "tut_9_1": (_SHELF_11, (1.3, 1.3)),
    "tut_9_2": (_SPOT(30), (1.8, 1.8)),
    "tut_9_3": (_SPOT(20), (1.8, 1.8)),
    "tut_11": (_EXIT_BUTTON, (1.4, 1.3)),
    "tut_collectMoney": (L.CASH_DESK, (2.4, 2.2)),
    "tut_15": (_SPOT(40), (1.6, 1.6)),
    "tut_16": (L.ICU_ENTER, (1.6, 2.4)),
    "tut_20": (_DESK_PATIENT, (3.0, 3.4)),
    "tut_21": (_EXIT_BUTTON, (1.4, 1.3)),
    "tut_22": (L.COUNTERS[5], (1.8, 1.6)),
    "tut_23": (_SOFAS, (3.6, 1.8)),
    "tut_24": (_SPOT(20), (1.8, 1.8)),
    "tut_itemRequest_soup2": (L.COUNTERS[4], (1.8, 1.6)),
    "tut_itemRequest_soup3": (L.COUNTERS[4], (1.8, 1.6)),
    "tut_itemRequest_soup4": (L.COUNTERS[4], (1.8, 1.6)),
}

# The call-out texts the scene carries (the English ones; the language step rewrites them).
# Panels the language table leaves without text get a short one of ours.
TEXTS = {
    "tut_1": "Hospital have two diffrent sections",
    "tut_2": "Let's start with the outside first.",
    "tut_3": "Here comes the first patient.",
    "tut_4": "this icon represent that patient want your attention.",
    "tut_5": "Now tap on the cabin go inside cabin.",
    "tut_6": "Now look for patient request. This patient needs to go to bed.",
    "tut_7": "Tap on the bed to send him on bed.",
    "tut_8": "Cure the patient with desired medicine.",
    "tut_9": "Help your doctor to treat him well.",
    "tut_9_1": "Tap on the medicine.",
    "tut_9_2": "Tap on the bed so the doctor brings it.",
    "tut_9_3": "Tap on the chair so the doctor brings it.",
    "tut_10": "This exit button will allow you to go back to outside.",
    "tut_11": "You are done with the patient. Tap on exit.",
    "tut_12": "You can go inside any cabin at any time whenever a patient inside.",
    "tut_13": "Now treat the next patient.",
    "tut_14": "Some patient need special attention.",
    "tut_15": "Send them to the lab to treat them.",
    "tut_16": "Tap on the door to enter into the lab.",
    "tut_16_1": "Treat the patient before time runs out to receive extra coin bonus.",
    "tut_17": "Put band-aid on wound that looks similar to band-aid shape.",
    "tut_18": "Now put it on its wound.",
    "tut_19": "Good!!! Let's complete the Dermatology test.",
    "tut_20": "Some times a patient come along with an attendant, Don't forget to take care of them too.",
    "tut_21": "Tap on exit.",
    "tut_22": "Tap on the newspaper stand.",
    "tut_23": "Tap on the sofa to bring it.",
    "tut_24": "Tap on the chair to send him there.",
    "tut_tapKey": "Tap on patients to call them up and guide them to desired cabin.",
    "tut_collectMoney": "Collect the payment from patient by tapping on cash counter.",
    "tut_Tankyou_Panel": ("Thank You for curing our patients. Now you can manage this hospital according to your "
                          "skills. I am always here to assist you."),
    "tut_itemRequest_soup": "People are hungry. They want soup to get refresh",
    "tut_itemRequest_soup2": "tap on machine.It will take some time for preparing soup.",
    "tut_itemRequest_soup3": "wait while it is getting ready.",
    "tut_itemRequest_soup4": "Now soup is ready. Tap on the machine & serve it.",
}


def call_out(name, y, texts=TEXTS):
    # Labels draw one line: a long text gets a smaller font and a wider box (a character is
    # about half the font size wide); a translation longer than the box is drawn smaller.
    text = texts[name]
    font = min(CALL_OUT_FONT, round(CALL_OUT_MAX_TEXT_W / (0.5 * len(text)), 3))
    width = min(SCREEN_W - 0.6, max(CALL_OUT_SIZE[0], round(0.5 * font * len(text) + 0.8, 2)))
    return obj("call_out", pos=(0, y), children=[
        obj("Label", comps=[label(text, font, "#ffffff", LAYER, TEXT_ORDER + 1, max_width=round(width - 0.4, 2))])],
        comps=[sprite(BACKDROP, (width, CALL_OUT_SIZE[1]), "#154360", LAYER, TEXT_ORDER)])


def step_panel(name, method, texts=TEXTS):
    black = obj("black_screen", comps=[sprite(BACKDROP, (SCREEN_W, SCREEN_H), SHADE, LAYER, SHADE_ORDER),
                                       collider3d((SCREEN_W, SCREEN_H)),
                                       comp("Button", target="UI Root", method=method)])
    tap_hint = obj("tap_hint", pos=(0, CALL_OUT_LOW_Y - 0.95),
                   comps=[label("Tap to continue", 0.24, "#d6eaf8", LAYER, TEXT_ORDER + 1)])
    return obj(name, active=False, children=[black, call_out(name, CALL_OUT_LOW_Y, texts), tap_hint])


def shade_around(centre, size, swallows=True):
    """Four dark pieces covering the screen but for a window over `centre`; each swallows taps
    unless `swallows` is false (a hint that must never hold up the game)."""
    cx, cy = centre
    x0, x1 = cx - size[0] / 2, cx + size[0] / 2
    y0, y1 = cy - size[1] / 2, cy + size[1] / 2
    left, right, bottom, top = -SCREEN_W / 2, SCREEN_W / 2, -SCREEN_H / 2, SCREEN_H / 2
    pieces = [("shade_left", (left, bottom, x0, top)), ("shade_right", (x1, bottom, right, top)),
              ("shade_bottom", (x0, bottom, x1, y0)), ("shade_top", (x0, y1, x1, top))]
    out = []
    for piece, (a, b, c, d) in pieces:
        w, h = round(c - a, 3), round(d - b, 3)
        if w <= 0 or h <= 0:
            continue
        out.append(obj(piece, pos=(round((a + c) / 2, 3), round((b + d) / 2, 3)),
                       comps=[sprite(BACKDROP, (w, h), SHADE, LAYER, SHADE_ORDER)] +
                       ([collider3d((w, h))] if swallows else [])))
    return out


def pointer_panel(name, centre, size, texts=TEXTS, swallows=True):
    text_y = CALL_OUT_HIGH_Y if centre[1] < 0 else CALL_OUT_LOW_Y
    # The arrow stands just above (or below, near the top edge) the window, pointing at it.
    above = centre[1] + size[1] / 2 + 0.45 < SCREEN_H / 2 - 0.3
    arrow_y = centre[1] + (size[1] / 2 + 0.35) * (1 if above else -1)
    arrow = obj("pointer", pos=(centre[0], round(arrow_y, 3)),
                comps=[sprite("tutorial arrow down" if above else "tutorial arrow up", (0.5, 0.6), "#f4d03f", LAYER,
                              TEXT_ORDER)])
    shade = shade_around(centre, size, swallows)
    return obj(name, active=False, children=shade + [arrow, call_out(name, text_y, texts)])


def thank_you_panel(texts=TEXTS):
    # The tap area turns on a moment after the panel shows (the thank-you step).
    black = obj("black_screen", comps=[sprite(BACKDROP, (SCREEN_W, SCREEN_H), SHADE, LAYER, SHADE_ORDER),
                                       collider3d((SCREEN_W, SCREEN_H), enabled=False),
                                       comp("Button", target="UI Root", method="Tutorial_thankyou")])
    return obj("tut_Tankyou_Panel", active=False, children=[black, call_out("tut_Tankyou_Panel", 0.0, texts)])


def tutorial():
    panels = [step_panel(n, m) for n, m in STEP_PANELS.items()]
    panels += [pointer_panel(n, c, s) for n, (c, s) in POINTER_PANELS.items()]
    # tut_7's call-out is its own child: later patients see the pointer without the text.
    return obj("tutorial", children=panels + [thank_you_panel()])

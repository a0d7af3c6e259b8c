"""Furniture, rooms, counters, items and the mini-games' pieces, in the shared style."""

import math
import re

from style import P, Svg, dark, light, mix

LEVEL = P["level"]  # bronze, silver, gold, diamond trims of upgrade levels 1 to 4

# What each counter serves, by its name in the scenes.
ITEM_OF = {
    "cold drink": "drink", "cold drinks": "drink", "chips": "chips", "patties": "patty", "coffee": "coffee",
    "newspaper": "news", "newspapers": "news", "glucose": "glucose", "injections": "syringe",
    "medical store": "pills", "soup": "soup", "microwave": "patty",
}
# Request numbers: the hall counters 1 to 5 (second hospital) and the rooms' medicines.
COUNTER_ITEMS = {1: "drink", 2: "chips", 3: "patty", 4: "coffee", 5: "news"}
MEDICINES = ["bottle", "pills", "tube", "jar", "drops", "capsule"]
MEDICINE_COLOURS = [P["red"], P["blue"], P["green"], P["purple"]]

# Each kind of room: wall colour and emblem.
ROOMS = {
    "ambulatory": (P["wall"]["mint"], "aid"), "cardiology": (P["wall"]["peach"], "heart"),
    "ecg": (P["wall"]["sky"], "ecg"), "skin": (P["wall"]["lemon"], "bandage"),
    "dental": (P["wall"]["sky"], "tooth"), "lungs": (P["wall"]["mint"], "lungs"),
    "nephrology": (P["wall"]["lilac"], "kidney"), "neurology": (P["wall"]["lilac"], "brain"),
    "x-ray": (P["wall"]["cream"], "bone"),
}
# The hall's rooms by number, with the kind of care they give.
ROOM_NUMBERS = {7: "x-ray", 11: "ambulatory", 12: "cardiology", 14: "dental", 16: "skin", 17: "ecg",
                18: "lungs", 19: "neurology"}


# ---------------------------------------------------------------- items and emblems

def item(s, kind, cx, cy, r, tone=None):
    """An item icon in a circle of radius r around cx, cy."""
    o = r / 40.0
    if kind == "drink":
        s.poly([(cx - 18 * o, cy - 22 * o), (cx + 18 * o, cy - 22 * o), (cx + 13 * o, cy + 30 * o),
                (cx - 13 * o, cy + 30 * o)], P["red"])
        s.rect(cx - 20 * o, cy - 30 * o, 40 * o, 9 * o, P["white"], r=3 * o)
        s.line_([(cx + 4 * o, cy - 30 * o), (cx + 12 * o, cy - 42 * o)], P["ink"], width=4 * o)
        s.rect(cx - 12 * o, cy - 4 * o, 24 * o, 12 * o, P["white"], r=3 * o, shade=False, outline=False)
    elif kind == "chips":
        s.path("M%.1f %.1f L%.1f %.1f Q%.1f %.1f %.1f %.1f L%.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (
            cx - 22 * o, cy - 30 * o, cx + 22 * o, cy - 30 * o, cx + 28 * o, cy, cx + 22 * o, cy + 30 * o,
            cx - 22 * o, cy + 30 * o, cx - 28 * o, cy, cx - 22 * o, cy - 30 * o), P["yellow"])
        s.circle(cx, cy, 11 * o, P["orange"], shade=False)
    elif kind == "patty":
        s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (cx - 30 * o, cy - 4 * o, cx, cy - 40 * o, cx + 30 * o,
                                                       cy - 4 * o), P["bronze"])
        s.rect(cx - 32 * o, cy - 6 * o, 64 * o, 10 * o, P["green"], r=4 * o, shade=False)
        s.rect(cx - 30 * o, cy + 3 * o, 60 * o, 11 * o, P["wood_dark"], r=5 * o)
        s.rect(cx - 28 * o, cy + 13 * o, 56 * o, 12 * o, P["bronze"], r=5 * o)
    elif kind == "coffee":
        s.rect(cx - 20 * o, cy - 16 * o, 40 * o, 40 * o, P["white"], r=8 * o)
        s.circle(cx + 24 * o, cy + 2 * o, 9 * o, None, outline=P["outline"], width=5 * o)
        s.ellipse(cx, cy - 14 * o, 16 * o, 4 * o, P["wood_dark"], shade=False, outline=False)
        for dx in (-8, 6):
            s.curve("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (cx + dx * o, cy - 24 * o, cx + (dx + 6) * o, cy - 32 * o,
                                                          cx + dx * o, cy - 40 * o), P["metal_dark"], width=3 * o)
    elif kind == "news":
        s.rect(cx - 28 * o, cy - 24 * o, 56 * o, 48 * o, P["paper"], r=4 * o)
        s.rect(cx - 22 * o, cy - 17 * o, 44 * o, 9 * o, P["ink"], r=2 * o, shade=False, outline=False)
        for k in range(3):
            s.line_([(cx - 22 * o, cy + (0 + k * 8) * o), (cx + 22 * o, cy + (0 + k * 8) * o)], P["metal_dark"], width=3 * o)
    elif kind == "glucose":
        s.rect(cx - 18 * o, cy - 30 * o, 36 * o, 44 * o, light(P["blue"], 0.55), r=10 * o)
        s.rect(cx - 12 * o, cy - 12 * o, 24 * o, 22 * o, P["blue"], r=5 * o, shade=False)
        s.line_([(cx, cy + 14 * o), (cx, cy + 34 * o)], P["outline"], width=4 * o)
    elif kind == "syringe":
        s.rect(cx - 30 * o, cy - 9 * o, 46 * o, 18 * o, light(P["blue"], 0.6), r=3 * o)
        s.rect(cx - 26 * o, cy - 5 * o, 26 * o, 10 * o, P["red"], r=2 * o, shade=False, outline=False)
        s.line_([(cx + 16 * o, cy), (cx + 36 * o, cy)], P["metal_dark"], width=3 * o)
        s.rect(cx - 38 * o, cy - 13 * o, 8 * o, 26 * o, P["metal"], r=2 * o)
    elif kind == "pills":
        s.rect(cx - 18 * o, cy - 20 * o, 36 * o, 46 * o, tone or P["orange"], r=6 * o)
        s.rect(cx - 20 * o, cy - 32 * o, 40 * o, 14 * o, P["white"], r=4 * o)
        s.cross(cx, cy + 3 * o, 9 * o, P["white"], outline=False)
    elif kind == "soup":
        s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (cx - 32 * o, cy - 6 * o, cx, cy + 50 * o, cx + 32 * o,
                                                       cy - 6 * o), P["white"])
        s.ellipse(cx, cy - 6 * o, 30 * o, 7 * o, P["orange"], shade=False)
        for dx in (-10, 8):
            s.curve("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (cx + dx * o, cy - 16 * o, cx + (dx + 6) * o, cy - 24 * o,
                                                          cx + dx * o, cy - 32 * o), P["metal_dark"], width=3 * o)
    elif kind == "bottle":
        s.rect(cx - 16 * o, cy - 16 * o, 32 * o, 44 * o, tone, r=8 * o)
        s.rect(cx - 8 * o, cy - 30 * o, 16 * o, 16 * o, P["white"], r=3 * o)
        s.rect(cx - 11 * o, cy - 2 * o, 22 * o, 16 * o, P["white"], r=3 * o, shade=False)
    elif kind == "tube":
        s.poly([(cx - 14 * o, cy - 26 * o), (cx + 14 * o, cy - 26 * o), (cx + 10 * o, cy + 24 * o),
                (cx - 10 * o, cy + 24 * o)], tone)
        s.rect(cx - 7 * o, cy + 22 * o, 14 * o, 10 * o, P["white"], r=2 * o)
        s.line_([(cx - 12 * o, cy - 26 * o), (cx + 12 * o, cy - 26 * o)], P["outline"], width=4 * o)
    elif kind == "jar":
        s.rect(cx - 22 * o, cy - 16 * o, 44 * o, 40 * o, light(tone, 0.3), r=10 * o)
        s.rect(cx - 24 * o, cy - 26 * o, 48 * o, 12 * o, tone, r=4 * o)
        s.heart(cx, cy + 4 * o, 10 * o, P["white"], shade=False, outline=False)
    elif kind == "drops":
        s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (
            cx, cy - 34 * o, cx + 30 * o, cy + 4 * o, cx, cy + 28 * o, cx - 30 * o, cy + 4 * o, cx, cy - 34 * o), tone)
        s.shine(cx - 8 * o, cy + 2 * o, 5 * o, 8 * o)
    elif kind == "capsule":
        s.rect(cx - 30 * o, cy - 12 * o, 60 * o, 24 * o, P["white"], r=12 * o)
        s.rect(cx - 30 * o, cy - 12 * o, 30 * o, 24 * o, tone, r=12 * o)
    elif kind == "clipboard":
        s.rect(cx - 22 * o, cy - 28 * o, 44 * o, 58 * o, P["wood"], r=5 * o)
        s.rect(cx - 16 * o, cy - 20 * o, 32 * o, 44 * o, P["white"], r=3 * o, shade=False)
        s.rect(cx - 10 * o, cy - 34 * o, 20 * o, 10 * o, P["metal"], r=3 * o)
        s.heart(cx, cy + 2 * o, 9 * o, tone or P["red"], shade=False, outline=False)
    else:
        emblem(s, kind.replace("emblem:", ""), cx, cy, r)


def emblem(s, kind, cx, cy, r):
    o = r / 40.0
    if kind == "heart":
        s.heart(cx, cy, 30 * o, P["red"])
    elif kind == "ecg":
        s.heart(cx, cy, 30 * o, light(P["red"], 0.3))
        s.line_([(cx - 34 * o, cy), (cx - 12 * o, cy), (cx - 5 * o, cy - 18 * o), (cx + 4 * o, cy + 16 * o),
                 (cx + 10 * o, cy), (cx + 34 * o, cy)], P["white"], width=5 * o)
    elif kind == "bandage":
        s.rect(cx - 34 * o, cy - 12 * o, 68 * o, 24 * o, P["bronze"], r=12 * o)
        s.rect(cx - 12 * o, cy - 12 * o, 24 * o, 24 * o, light(P["bronze"], 0.45), r=3 * o, shade=False)
    elif kind == "tooth":
        s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (
            cx - 26 * o, cy - 14 * o, cx - 26 * o, cy - 34 * o, cx, cy - 26 * o, cx + 26 * o, cy - 34 * o,
            cx + 26 * o, cy - 14 * o, cx + 16 * o, cy + 32 * o, cx + 6 * o, cy + 8 * o, cx - 6 * o, cy + 8 * o,
            cx - 16 * o, cy + 32 * o, cx - 30 * o, cy, cx - 26 * o, cy - 14 * o), P["white"])
    elif kind == "lungs":
        s.ellipse(cx - 15 * o, cy + 4 * o, 13 * o, 26 * o, P["pink"] if "pink" in P else P["cheek"])
        s.ellipse(cx + 15 * o, cy + 4 * o, 13 * o, 26 * o, P["cheek"])
        s.line_([(cx, cy - 30 * o), (cx, cy - 8 * o)], P["outline"], width=5 * o)
    elif kind == "kidney":
        s.ellipse(cx - 14 * o, cy, 12 * o, 24 * o, P["red_dark"])
        s.ellipse(cx + 14 * o, cy, 12 * o, 24 * o, P["red_dark"])
    elif kind == "brain":
        for dx, dy in ((-12, -8), (10, -10), (-16, 10), (14, 8), (0, 0)):
            s.circle(cx + dx * o, cy + dy * o, 16 * o, P["cheek"], shade=False)
        s.curve("M%.1f %.1f L%.1f %.1f" % (cx, cy - 24 * o, cx, cy + 22 * o), P["outline"], width=3 * o)
    elif kind == "bone":
        s.rect(cx - 24 * o, cy - 7 * o, 48 * o, 14 * o, P["white"], r=5 * o)
        for dx in (-26, 26):
            for dy in (-8, 8):
                s.circle(cx + dx * o, cy + dy * o, 9 * o, P["white"])
    else:  # aid: the first-aid cross
        s.circle(cx, cy, 32 * o, P["white"])
        s.cross(cx, cy, 20 * o, P["cross"])


def item_of_number(n):
    """The request picture of a counter, room or medicine number (None: a plain number). A room's
    number shows its emblem, as on its sign in the hall, so a patient's request at the desk
    points at its room."""
    if n in ROOM_NUMBERS:
        return "emblem:" + ROOMS[ROOM_NUMBERS[n]][1], None
    if n in COUNTER_ITEMS:
        return COUNTER_ITEMS[n], None
    if 11 <= n <= 49 and n % 10:
        return MEDICINES[(n % 10 - 1) % len(MEDICINES)], MEDICINE_COLOURS[(n // 10 - 1) % 4]
    if n in (10, 20, 30, 40, 111):
        return "clipboard", MEDICINE_COLOURS[(n // 10 - 1) % 4]
    return None


def number_picture(s, n):
    W, H = s.w, s.h
    found = item_of_number(n)
    if found:
        kind, tone = found
        s.circle(W / 2, H / 2, min(W, H) * 0.46, P["white"])
        item(s, kind, W / 2, H / 2, min(W, H) * 0.36, tone)
        return
    s.circle(W / 2, H / 2, min(W, H) * 0.46, P["red"])
    s.digits(str(n), W / 2, H / 2, min(W, H) * 0.5)


# ---------------------------------------------------------------- furniture and places

def counter(s, kind, level=None, label_colour=None):
    """A hall counter with what it serves on top; its trim tells the upgrade level."""
    W, H = s.w, s.h
    trim = LEVEL[(level or 1) - 1]
    s.shadow(W / 2, H * 0.95, W * 0.45, H * 0.05)
    s.rect(W * 0.06, H * 0.45, W * 0.88, H * 0.48, P["wood"], r=H * 0.06)
    s.rect(W * 0.03, H * 0.4, W * 0.94, H * 0.1, trim, r=H * 0.04)
    s.rect(W * 0.12, H * 0.56, W * 0.76, H * 0.26, light(P["wood"], 0.25), r=H * 0.04, shade=False)
    r = min(W, H) * 0.22
    for k, dx in enumerate((-0.26, 0, 0.26)):
        item(s, kind, W * (0.5 + dx), H * 0.4 - r * 0.75, r * (1.0 if k == 1 else 0.8))
    if level:
        for k in range(level):
            s.star(W * (0.5 + (k - (level - 1) / 2) * 0.12), H * 0.69, min(W, H) * 0.06, P["gold"])


def room_front(s, number, level):
    """A treatment room seen from the hall: wall, window, door place and its emblem sign."""
    W, H = s.w, s.h
    kind = ROOM_NUMBERS.get(number, "ambulatory")
    wall, mark = ROOMS[kind]
    s.rect(2, 2, W - 4, H - 4, wall, r=8)
    s.rect(2, H * 0.78, W - 4, H * 0.2, P["floor"]["tile"], r=6, shade=False)
    s.rect(W * 0.1, H * 0.14, W * 0.32, H * 0.3, P["glass"], r=6)
    s.line_([(W * 0.26, H * 0.14), (W * 0.26, H * 0.44)])
    s.rect(W * 0.6, H * 0.1, W * 0.3, W * 0.3, P["white"], r=10)
    emblem(s, mark, W * 0.75, H * 0.1 + W * 0.15, W * 0.11)
    trim = LEVEL[level - 1]
    s.rect(2, 2, W - 4, H * 0.05, trim, r=4)
    if level >= 2:
        s.rect(W * 0.06, H * 0.58, W * 0.12, H * 0.2, P["bronze"], r=6)
        s.circle(W * 0.12, H * 0.54, W * 0.07, P["green"])
    if level >= 3:
        s.rect(W * 0.78, H * 0.5, W * 0.14, H * 0.12, P["gold"], r=4)


def room_card(s, kind, level, medicine=False):
    """An upgrade screen's card of a room (or its medicine cabinet) at a level."""
    W, H = s.w, s.h
    wall, mark = ROOMS.get(kind, (P["wall"]["cream"], "aid"))
    trim = LEVEL[level - 1]
    s.rect(3, 3, W - 6, H - 6, wall, r=min(W, H) * 0.1)
    s.rect(3, H * 0.7, W - 6, H * 0.27, P["floor"]["wood"], r=min(W, H) * 0.08, shade=False)
    if medicine:
        s.rect(W * 0.25, H * 0.12, W * 0.5, H * 0.66, P["white"], r=8)
        for row in range(2):
            s.line_([(W * 0.27, H * (0.34 + row * 0.22)), (W * 0.73, H * (0.34 + row * 0.22))])
            for k in range(min(level + 1, 4)):
                item(s, MEDICINES[(k + row) % 6], W * (0.33 + k * 0.12), H * (0.26 + row * 0.22), min(W, H) * 0.07,
                     MEDICINE_COLOURS[(k + row + level) % 4])
    else:
        s.rect(W * 0.12, H * 0.5, W * 0.42, H * 0.2, P["white"], r=6)
        s.rect(W * 0.12, H * 0.44, W * 0.12, H * 0.1, P["white"], r=5)
        s.rect(W * 0.6, H * 0.12, W * 0.28, W * 0.28 * 0.8, P["white"], r=8)
        emblem(s, mark, W * 0.74, H * 0.12 + W * 0.11, W * 0.09)
        if level >= 2:
            s.circle(W * 0.86, H * 0.62, W * 0.06, P["green"])
            s.rect(W * 0.83, H * 0.64, W * 0.06, H * 0.1, P["bronze"], r=3)
        if level >= 3:
            s.rect(W * 0.2, H * 0.16, W * 0.22, H * 0.18, P["glass"], r=5)
    s.rect(3, 3, W - 6, H * 0.08, trim, r=6)
    for k in range(level):
        s.star(W * (0.12 + k * 0.1), H * 0.86, min(W, H) * 0.06, P["gold"])


def floor_card(s, what, level):
    """A floor item at a level. The carpet, entry floor and reception's trim also lie in the
    level's hall, stretched to the place they cover, so they fill their box without a card."""
    W, H = s.w, s.h
    trim = LEVEL[level - 1]
    m = min(W, H)
    if what == "carpet":
        rug = light([P["red"], P["blue"], P["green"], P["purple"]][level - 1], 0.5)
        s.rect(3, 3, W - 6, H - 6, rug, r=m * 0.2)
        s.rect(m * 0.1, m * 0.1, W - m * 0.2, H - m * 0.2, None, r=m * 0.14, outline=trim, width=m * 0.04)
        s.ellipse(W / 2, H / 2, W * 0.28, H * 0.26, light(rug, 0.25), shade=False)
        return
    if what == "entry":
        n = 4
        for k in range(n):
            for j in range(n):
                tile = P["floor"]["tile"] if (k + j) % 2 else [P["floor"]["blue"], P["floor"]["green"], P["wall"]["lilac"],
                                                              P["wall"]["lemon"]][level - 1]
                s.rect(k * W / n, j * H / n, W / n, H / n, tile, r=0, shade=False, outline=False)
        s.rect(2, 2, W - 4, H - 4, None, r=m * 0.06, outline=trim, width=m * 0.04)
        return
    if what == "reception":
        s.rect(2, 2, W - 4, H - 4, [P["wood"], P["blue"], P["purple"], P["gem"]][level - 1], r=m * 0.3)
        s.rect(W * 0.03, H * 0.3, W * 0.94, H * 0.25, trim, r=m * 0.1, shade=False, outline=False)
        return
    s.rect(3, 3, W - 6, H - 6, P["wall"]["cream"], r=m * 0.1)
    if what == "sofas":
        sofa(s, W * 0.12, H * 0.3, W * 0.76, H * 0.5, [P["orange"], P["green"], P["purple"], P["gem"]][level - 1])
    elif what == "cart":
        nurse_cart(s, W * 0.15, H * 0.25, W * 0.7, H * 0.55, level)
    s.rect(3, 3, W - 6, H * 0.08, trim, r=6)
    for k in range(level):
        s.star(W * (0.12 + k * 0.1), H * 0.86, m * 0.06, P["gold"])


def sofa(s, x, y, w, h, colour):
    s.rect(x, y, w, h * 0.6, colour, r=h * 0.2)
    s.rect(x - w * 0.04, y + h * 0.35, w * 0.16, h * 0.55, dark(colour, 0.08), r=h * 0.12)
    s.rect(x + w * 0.88, y + h * 0.35, w * 0.16, h * 0.55, dark(colour, 0.08), r=h * 0.12)
    s.rect(x + w * 0.1, y + h * 0.5, w * 0.8, h * 0.35, light(colour, 0.12), r=h * 0.12)
    s.line_([(x + w * 0.5, y + h * 0.52), (x + w * 0.5, y + h * 0.84)])


def nurse_cart(s, x, y, w, h, level=1, back=False):
    body = [P["blue"], P["green"], P["purple"], P["gem"]][(level - 1) % 4]
    s.rect(x, y + h * 0.1, w, h * 0.62, P["white"], r=h * 0.1)
    s.rect(x + w * 0.05, y + h * 0.2, w * 0.9, h * 0.2, body, r=h * 0.06)
    s.rect(x + w * 0.05, y + h * 0.46, w * 0.9, h * 0.2, body, r=h * 0.06)
    if not back:
        s.cross(x + w * 0.5, y + h * 0.3, h * 0.07, P["white"], outline=False)
    s.line_([(x + w * 0.98, y + h * 0.14), (x + w * 1.08, y - h * 0.05)], P["metal_dark"], width=s.line * 1.6)
    for dx in (0.12, 0.88):
        s.circle(x + w * dx, y + h * 0.86, h * 0.12, P["ink"], shade=False)
        s.circle(x + w * dx, y + h * 0.86, h * 0.05, P["metal"], shade=False, outline=False)


def wheelchair(s, x, y, w, h, view="side"):
    if view == "side":
        s.rect(x + w * 0.25, y + h * 0.15, w * 0.12, h * 0.5, P["metal_dark"], r=4)
        s.rect(x + w * 0.3, y + h * 0.45, w * 0.45, h * 0.12, P["blue"], r=4)
        s.circle(x + w * 0.42, y + h * 0.68, h * 0.28, None, outline=P["ink"], width=s.line * 1.6)
        s.circle(x + w * 0.42, y + h * 0.68, h * 0.06, P["metal"], shade=False)
        s.circle(x + w * 0.8, y + h * 0.88, h * 0.1, P["ink"], shade=False)
        s.line_([(x + w * 0.72, y + h * 0.55), (x + w * 0.84, y + h * 0.8)], P["metal_dark"])
    else:
        s.rect(x + w * 0.2, y + h * 0.05, w * 0.6, h * 0.5, P["blue"] if view == "back" else P["metal_dark"], r=8)
        s.rect(x + w * 0.22, y + h * 0.48, w * 0.56, h * 0.16, P["blue"], r=6)
        for dx in (0.1, 0.9):
            s.rect(x + w * dx - w * 0.07, y + h * 0.35, w * 0.14, h * 0.6, P["ink"], r=w * 0.06, shade=False)
            s.circle(x + w * dx, y + h * 0.65, w * 0.04, P["metal"], shade=False, outline=False)


def bed(s, x, y, w, h):
    s.rect(x, y + h * 0.05, w * 0.08, h * 0.9, P["metal_dark"], r=4)
    s.rect(x + w * 0.92, y + h * 0.3, w * 0.08, h * 0.65, P["metal_dark"], r=4)
    s.rect(x + w * 0.04, y + h * 0.4, w * 0.92, h * 0.3, P["white"], r=8)
    s.rect(x + w * 0.35, y + h * 0.32, w * 0.58, h * 0.28, P["clothes"]["blue"], r=8)
    s.ellipse(x + w * 0.2, y + h * 0.4, w * 0.1, h * 0.12, P["white"])


def door(s, colour=None, glass=True, sign=None):
    W, H = s.w, s.h
    c = colour or P["wood"]
    s.rect(W * 0.06, H * 0.04, W * 0.88, H * 0.94, dark(c, 0.15), r=min(W, H) * 0.06)
    s.rect(W * 0.12, H * 0.09, W * 0.76, H * 0.89, c, r=min(W, H) * 0.05)
    if glass:
        s.rect(W * 0.24, H * 0.15, W * 0.52, H * 0.28, P["glass"], r=min(W, H) * 0.05)
    s.circle(W * 0.76, H * 0.58, min(W, H) * 0.05, P["gold"])
    if sign:
        s.rect(W * 0.3, H * 0.5, W * 0.4, W * 0.4, P["white"], r=4)
        s.cross(W * 0.5, H * 0.5 + W * 0.2, W * 0.13, sign, outline=False)


def interior(s, number):
    """A treatment room from inside: a striped back wall in the room's colour, its skirting and
    a wooden floor. The room's furniture, posters and people are the scene's own pictures."""
    W, H = s.w, s.h
    kind = ROOM_NUMBERS.get(number, "ambulatory")
    wall, mark = ROOMS[kind]
    floor = H * 0.42
    s.rect(0, 0, W, H, wall, r=0, shade=False, outline=False)
    for k in range(18):
        s.rect(k * W / 18, 0, W / 36, floor, light(wall, 0.25), r=0, shade=False, outline=False)
    s.rect(0, floor - H * 0.03, W, H * 0.03, P["wood"], r=0, shade=False, outline=False)
    s.rect(0, floor, W, H - floor, P["floor"]["wood"], r=0, shade=False, outline=False)
    for k in range(9):
        s.line_([(k * W / 8, floor), (k * W / 8 - W * 0.06, H)], dark(P["floor"]["wood"], 0.12), width=6)
    s.circle(W * 0.95, floor - H * 0.09, W * 0.03, P["green"])
    s.rect(W * 0.93, floor - H * 0.08, W * 0.04, H * 0.08, P["bronze"], r=8)


def hall_floor(s, colour):
    W, H = s.w, s.h
    s.rect(0, 0, W, H, colour, r=0, shade=False, outline=False)
    n = max(2, int(W / 100))
    for k in range(n + 1):
        s.line_([(k * W / n, 0), (k * W / n, H)], dark(colour, 0.06), width=3)


def panel(s, colour=None, edge=None, title=None):
    W, H = s.w, s.h
    c = colour or P["panel"]
    r = min(W, H) * 0.08
    s.rect(6, 10, W - 12, H - 14, P["shadow"], r=r, shade=False, outline=False, opacity=0.18)
    s.rect(4, 4, W - 8, H - 12, edge or P["panel_edge"], r=r)
    s.rect(4 + min(W, H) * 0.03, 4 + min(W, H) * 0.03, W - 8 - min(W, H) * 0.06, H - 12 - min(W, H) * 0.06, c,
           r=r * 0.8, shade=False, outline=False)
    if title:
        s.rect(W * 0.25, 4, W * 0.5, H * 0.12, title, r=H * 0.05)


def button(s, colour):
    W, H = s.w, s.h
    r = H * 0.38
    s.rect(4, 8, W - 8, H - 10, dark(colour, 0.3), r=r, shade=False)
    s.rect(4, 4, W - 8, H - 14, colour, r=r)
    s.shine(W * 0.22, H * 0.28, W * 0.12, H * 0.08)


def bar(s, colour, back=False):
    W, H = s.w, s.h
    r = min(W, H) * 0.45
    if back:
        s.rect(2, 2, W - 4, H - 4, P["night"], r=r)
        s.rect(2 + H * 0.12, 2 + H * 0.12, W - 4 - H * 0.24, H - 4 - H * 0.24, dark(P["night"], 0.3), r=r * 0.8,
               shade=False, outline=False)
    else:
        s.rect(1, 1, W - 2, H - 2, colour, r=r, outline=False)
        if W > H:
            s.rect(W * 0.04, H * 0.18, W * 0.92, H * 0.2, light(colour, 0.4), r=H * 0.1, shade=False,
                   outline=False, opacity=0.8)
        else:
            s.rect(W * 0.18, H * 0.06, W * 0.25, H * 0.86, light(colour, 0.4), r=W * 0.1, shade=False,
                   outline=False, opacity=0.8)

#!/usr/bin/env python3
"""Writes assets/sprites/NAME.svg for every picture name the game's scenes use.

    python3 assets/gen/pictures.py          # (re)writes every picture
    python3 assets/gen/pictures.py --check  # only lists names no family draws

Names come from the scene files (every sprite's picture, and the component fields that name
pictures shown later) and from the few defaults the code holds. Each name is drawn by the first
family whose pattern matches it, at the aspect the scenes show it at (its most common size)."""

import collections
import json
import math
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from style import P, Svg, dark, light, mix  # noqa: E402
import people  # noqa: E402
import things as T  # noqa: E402
import scenes_art  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(HERE))
OUT = os.path.join(ROOT, "assets", "sprites")

# The scenes a player goes through.
LIVE_SCENES = ["engine", "story", "first_language", "home", "Hospital_Mode2_Store", "lunvek_store",
               "hospital2_gameplay", "lunvek_gameplay"]
# Component fields whose text (or list of texts) names a picture shown at run time.
PICTURE_FIELDS = {"happy_bar", "normal_bar", "sad_bar", "happy_smile", "normal_smile", "sad_smile",
                  "alert_blue", "alert_red", "counting", "invoice_img", "total_food_sprite", "total_food_sprite2",
                  "total_food_sprite3", "total_food_sprite4", "cart1_back", "cart1_front", "cart2_back",
                  "cart2_front", "cart3_back", "cart3_front", "room_black_screen", "brown_star1", "yellow_star1",
                  "DiseaseType", "wounded_sprite", "bp_low", "bp_normal", "bp_high", "pressed", "unpressed",
                  "single_bandage_sprite", "cross_bandage_sprite", "round_bandage_sprite", "square_bandage_sprite",
                  }
# Pictures the code shows by its own default names.
CODE_PICTURES = ["bp low", "bp normal", "bp high", "bulb pressed", "bulb unpressed", "single bandage",
                 "cross bandage", "round bandage", "square bandage"]
# A sprite whose picture is blank is a plain coloured shape by design, and so are the see-through
# screens laid over a level or a prompt: the rectangle in the scene's own colour is their look.
BLANK = {"", " ", "shade", "prompt_shade", "room_black_screen", "no touch"}


def collect():
    sizes = collections.defaultdict(collections.Counter)

    def walk(x):
        if isinstance(x, dict):
            if x.get("type") == "Sprite" and isinstance(x.get("picture"), str):
                size = x.get("size", [1, 1])
                sizes[x["picture"]][(float(size[0]), float(size[1]))] += 1
            for k, v in x.items():
                if k in PICTURE_FIELDS:
                    for n in (v if isinstance(v, list) else [v]):
                        if isinstance(n, str):
                            sizes[n]
                walk(v)
        elif isinstance(x, list):
            for v in x:
                walk(v)

    for scene in LIVE_SCENES:
        path = os.path.join(ROOT, "scenes", scene + ".json")
        if os.path.exists(path):
            with open(path) as f:
                walk(json.load(f))
    for n in CODE_PICTURES:
        sizes[n]
    return {n: (c.most_common(1)[0][0] if c else None) for n, c in sizes.items() if n not in BLANK}


# ---------------------------------------------------------------- families

FAMILIES = []


def family(pattern, size=(1, 1)):
    def register(f):
        FAMILIES.append((re.compile(pattern + r"\Z"), size, f))
        return f
    return register


PATIENT_NAMES = "|".join(people.PATIENTS)
POSES = {"": "front", "2D": "2D", "side": "side", "back": "back sitting", "sitting": "sitting",
         "seated": "seated", "in bed": "in bed"}


@family(r"(%s)(?: (2D|side|back|sitting|seated|in bed))?" % PATIENT_NAMES, (1.2, 2.8))
def _patient(s, m):
    people.patient(s, m.group(1), POSES[m.group(2) or ""])


@family(r"(nurse|receptionist|cashier|desk nurse)", (1.0, 1.6))
def _staff(s, m):
    people.staff(s, m.group(1))


@family(r"doctor(?: (walk|Side_idle|Back_idle|Dr_sitting))?", (0.7, 1.33))
def _doctor(s, m):
    pose = {None: "front", "walk": "walk", "Side_idle": "side", "Back_idle": "back", "Dr_sitting": "sitting"}[m.group(1)]
    people.staff(s, "doctor", pose)


@family(r"doctor cart", (2.0, 1.0))
def _doctor_cart(s, m):
    W, H = s.w, s.h
    s.shadow(W / 2, H * 0.94, W * 0.4, H * 0.05)
    s.rect(W * 0.12, H * 0.25, W * 0.76, H * 0.5, P["white"], r=10)
    s.rect(W * 0.08, H * 0.18, W * 0.84, H * 0.1, P["metal"], r=5)
    for k, kind in enumerate(["bottle", "syringe", "pills"]):
        T.item(s, kind, W * (0.3 + k * 0.2), H * 0.08 + 4, H * 0.1, T.MEDICINE_COLOURS[k])
    s.rect(W * 0.18, H * 0.38, W * 0.64, H * 0.14, P["blue"], r=5)
    for dx in (0.18, 0.82):
        s.circle(W * dx, H * 0.85, H * 0.08, P["ink"], shade=False)


@family(r"cart(\d)_(front|back)", (1.3, 0.9))
def _cart(s, m):
    T.nurse_cart(s, s.w * 0.05, s.h * 0.12, s.w * 0.86, s.h * 0.8, int(m.group(1)), back=m.group(2) == "back")


@family(r"cart", (0.6, 0.5))
def _cart_icon(s, m):
    T.nurse_cart(s, s.w * 0.05, s.h * 0.1, s.w * 0.82, s.h * 0.8, 1)


@family(r"nurse's cart", (3.9, 0.85))
def _cart_panel(s, m):
    W, H = s.w, s.h
    s.rect(3, 3, W - 6, H - 6, P["white"], r=H * 0.3)
    s.rect(H * 0.2, H * 0.2, W - H * 0.4, H * 0.6, light(P["blue"], 0.7), r=H * 0.22, shade=False)


@family(r"wheelchair(?: (front|back))?", (1.1, 1.1))
def _wheelchair(s, m):
    T.wheelchair(s, s.w * 0.05, s.h * 0.05, s.w * 0.9, s.h * 0.9, m.group(1) or "side")


@family(r"(\d+)", (0.6, 0.6))
def _number(s, m):
    T.number_picture(s, int(m.group(1)))


# Request pictures named by what they ask for.
NAMED_ITEMS = {"glucose": "glucose", "injections": "syringe", "medicine": "pills", "soup": "soup",
               "newspaper": "news", "newspapers": "news", "cold drink": "drink", "chips": "chips",
               "patties": "patty", "coffee": "coffee", "x-ray": "emblem:bone"}


@family(r"(%s)" % "|".join(NAMED_ITEMS), (0.6, 0.6))
def _named_item(s, m):
    W, H = s.w, s.h
    s.circle(W / 2, H / 2, min(W, H) * 0.46, P["white"])
    T.item(s, NAMED_ITEMS[m.group(1)], W / 2, H / 2, min(W, H) * 0.36)


@family(r"room ?(\d+) \(level (\d)\)", (3.1, 3.1))
def _room(s, m):
    T.room_front(s, int(m.group(1)), int(m.group(2)))


@family(r"room (\d+) inside", (17.8, 10.0))
def _interior(s, m):
    T.interior(s, int(m.group(1)))


@family(r"(Ambulatory|Cardiology|ECG|Skin|Dental|Lungs|Nephrology|Neurology|X-ray) room( medicine)? \(level (\d)\)",
        (1.6, 1.2))
def _room_card(s, m):
    T.room_card(s, m.group(1).lower(), int(m.group(3)), medicine=bool(m.group(2)))


@family(r"(Chips|Coffee|Cold drinks|Microwave|Glucose|Injections|Medical store|Soup|Newspapers) \(level (\d)\)",
        (1.6, 1.2))
def _counter_card(s, m):
    level = int(m.group(2))
    W, H = s.w, s.h
    s.rect(3, 3, W - 6, H - 6, P["wall"]["cream"], r=min(W, H) * 0.1)
    T.counter(s, T.ITEM_OF[m.group(1).lower()], level)
    s.rect(3, 3, W - 6, H * 0.08, T.LEVEL[level - 1], r=6)


@family(r"(Carpet|Entry floor|Sofas|Reception|Nurse's cart) \(level (\d)\)", (1.6, 1.2))
def _floor_card(s, m):
    what = {"Carpet": "carpet", "Entry floor": "entry", "Sofas": "sofas", "Reception": "reception",
            "Nurse's cart": "cart"}[m.group(1)]
    T.floor_card(s, what, int(m.group(2)))


@family(r"Food(\d) (cold drink|chips|patties|coffee|newspapers?|glucose|injections|medical store|soup)", (1.15, 0.8))
def _hall_counter(s, m):
    T.counter(s, T.ITEM_OF[m.group(2)])


@family(r"Food(\d)(\d)", (0.45, 0.45))
def _medicine(s, m):
    n = int(m.group(1) + m.group(2))
    kind, tone = T.item_of_number(n)
    T.item(s, kind, s.w / 2, s.h / 2, min(s.w, s.h) * 0.45, tone)


@family(r"shelf (\d)(\d)", (0.9, 0.9))
def _shelf(s, m):
    W, H = s.w, s.h
    n = int(m.group(1) + m.group(2))
    kind, tone = T.item_of_number(n)
    s.rect(W * 0.05, H * 0.1, W * 0.9, H * 0.82, P["wood"], r=8)
    s.rect(W * 0.1, H * 0.16, W * 0.8, H * 0.7, light(P["wood"], 0.35), r=6, shade=False)
    s.line_([(W * 0.1, H * 0.52), (W * 0.9, H * 0.52)], P["wood_dark"], width=s.line * 1.5)
    for k in range(3):
        T.item(s, kind, W * (0.27 + k * 0.23), H * 0.38, W * 0.1, tone)
        T.item(s, kind, W * (0.27 + k * 0.23), H * 0.72, W * 0.1, tone)


@family(r"item(\d)", (0.22, 0.2))
def _cart_item(s, m):
    n = int(m.group(1))
    T.item(s, T.COUNTER_ITEMS.get(n, "pills"), s.w / 2, s.h / 2, min(s.w, s.h) * 0.48)


@family(r"luggage (\d+)", (0.45, 0.35))
def _luggage(s, m):
    W, H = s.w, s.h
    c = [P["purple"], P["orange"], P["teal"] if "teal" in P else P["green"], P["blue"]][int(m.group(1)) % 4]
    s.rect(W * 0.35, H * 0.06, W * 0.3, H * 0.22, None, r=6, width=s.line * 1.5)
    s.rect(W * 0.08, H * 0.2, W * 0.84, H * 0.74, c, r=10)
    s.line_([(W * 0.3, H * 0.24), (W * 0.3, H * 0.9)], dark(c, 0.2))
    s.line_([(W * 0.7, H * 0.24), (W * 0.7, H * 0.9)], dark(c, 0.2))


@family(r"spot( \d+)?", (1.1, 0.8))
def _spot(s, m):
    W, H = s.w, s.h
    if m.group(1) is None:
        s.circle(W / 2, H / 2, min(W, H) * 0.4, P["yellow"], opacity=0.9)
        s.circle(W / 2, H / 2, min(W, H) * 0.18, P["white"], shade=False)
        return
    n = int(m.group(1))
    s.ellipse(W / 2, H * 0.6, W * 0.45, H * 0.3, light(P["blue"], 0.6))
    kind, tone = T.item_of_number(n) or ("clipboard", P["red"])
    T.item(s, kind, W / 2, H * 0.45, min(W, H) * 0.35, tone)


SIMPLE = {}


def simple(*names, size=(1, 1)):
    def register(f):
        for n in names:
            SIMPLE[n] = (size, f)
        return f
    return register


def draw_simple(name):
    return SIMPLE.get(name)


scenes_art.register(simple, T, people)


def draw(name, size):
    if name in SIMPLE:
        default, f = SIMPLE[name]
        w, h = size or default
        s = Svg(w, h)
        f(s, name)
        return s
    for pattern, default, f in FAMILIES:
        m = pattern.match(name)
        if m:
            w, h = size or default
            s = Svg(w, h)
            f(s, m)
            return s
    return None


def main():
    names = collect()
    missing = [n for n in sorted(names) if not (n in SIMPLE or any(p.match(n) for p, _, _ in FAMILIES))]
    if "--check" in sys.argv:
        for n in missing:
            print(n)
        return 1 if missing else 0
    os.makedirs(OUT, exist_ok=True)
    written = set()
    for n, size in sorted(names.items()):
        s = draw(n, size)
        if s is None:
            continue
        with open(os.path.join(OUT, n + ".svg"), "w") as f:
            f.write(s.text())
        written.add(n + ".svg")
    for old in os.listdir(OUT):
        if old.endswith(".svg") and old not in written:
            os.remove(os.path.join(OUT, old))
    print("%d pictures written" % len(written))
    for n in missing:
        print("no family draws %r" % n, file=sys.stderr)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())

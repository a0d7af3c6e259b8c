"""Patients and staff: one figure builder, a look per person (skin, hair, clothes) and the poses
the scenes switch between. Figures are drawn in a box 100 steps wide (the Svg is scaled to it)."""

from style import P, Svg, dark, light, mix

SK = P["skin"]
HAIR = P["hair"]
CL = P["clothes"]

# Each patient told apart at a glance: skin, hair colour and cut, top, trousers, extras.
PATIENTS = {
    "bruno": dict(skin=SK[2], hair=HAIR["black"], cut="short", top=CL["orange"], legs=CL["denim"], beard=True),
    "grant": dict(skin=SK[0], hair=HAIR["grey"], cut="bald", top=CL["navy"], legs=CL["khaki"], glasses=True),
    "kappy": dict(skin=SK[1], hair=HAIR["brown"], cut="curly", top=CL["green"], legs=CL["charcoal"], glasses=True),
    "kari": dict(skin=SK[4], hair=HAIR["red"], cut="long", top=CL["purple"], legs=CL["denim"], bow=CL["yellow"]),
    "milie": dict(skin=SK[0], hair=HAIR["blond"], cut="ponytail", top=CL["pink"], legs=CL["navy"]),
    "nikki": dict(skin=SK[3], hair=HAIR["black"], cut="bun", top=CL["yellow"], legs=CL["brown"]),
    "otto": dict(skin=SK[1], hair=HAIR["brown"], cut="spiky", top=CL["teal"], legs=CL["grey"]),
    "peppy": dict(skin=SK[4], hair=HAIR["pink"], cut="bob", top=CL["blue"], legs=CL["charcoal"]),
    "ravi": dict(skin=SK[2], hair=HAIR["black"], cut="cap", top=CL["red"], legs=CL["khaki"], cap=CL["blue"]),
    "shiwi": dict(skin=SK[3], hair=HAIR["blue"], cut="long", top=CL["teal"], legs=CL["purple"]),
    "grandma": dict(skin=SK[0], hair=HAIR["grey"], cut="bun", top=CL["purple"], legs=CL["brown"], glasses=True),
    "grandpa": dict(skin=SK[1], hair=HAIR["grey"], cut="bald", top=CL["khaki"], legs=CL["charcoal"], beard=True),
    "lily": dict(skin=SK[2], hair=HAIR["brown"], cut="ponytail", top=CL["yellow"], legs=CL["pink"], bow=CL["red"]),
}

STAFF = {
    "nurse": dict(skin=SK[0], hair=HAIR["brown"], cut="bun", top=P["uniform"]["nurse"], legs=P["uniform"]["nurse"],
                  nurse_cap=True, trim=P["uniform"]["nurse_trim"]),
    "doctor": dict(skin=SK[1], hair=HAIR["black"], cut="short", top=P["uniform"]["coat"], legs=CL["navy"],
                   coat=True, glasses=True, steth=True),
    "receptionist": dict(skin=SK[4], hair=HAIR["brown"], cut="long", top=P["uniform"]["desk"], legs=CL["navy"],
                         headset=True),
    "cashier": dict(skin=SK[2], hair=HAIR["black"], cut="bob", top=P["uniform"]["cashier"], legs=CL["charcoal"],
                    tie=True),
    "desk nurse": dict(skin=SK[3], hair=HAIR["black"], cut="ponytail", top=P["uniform"]["scrubs"],
                       legs=P["uniform"]["scrubs"], nurse_cap=True, trim=P["uniform"]["nurse_trim"]),
}


def scaled(s, design_w=100.0):
    """Starts a group in which the picture is `design_w` steps wide; returns its height."""
    k = s.w / design_w
    s.body.append('<g transform="scale(%.5f)">' % k)
    s._saved_line = s.line
    s.line = s.line / k * 0.8
    return s.h / k


def end(s):
    s.body.append("</g>")
    s.line = s._saved_line


def hair_back(s, L, cx, hy, r):
    cut = L["cut"]
    if cut in ("long",):
        s.rect(cx - r - 5, hy - r * 0.3, 2 * r + 10, r * 2.1, L["hair"], r=r * 0.6)
    elif cut == "bob":
        s.rect(cx - r - 5, hy - r * 0.4, 2 * r + 10, r * 1.45, L["hair"], r=r * 0.5)
    elif cut == "ponytail":
        s.ellipse(cx + r * 1.05, hy + r * 0.3, r * 0.42, r * 0.85, L["hair"])
    elif cut == "bun":
        s.circle(cx, hy - r * 1.05, r * 0.45, L["hair"])


def hair_front(s, L, cx, hy, r):
    cut, c = L["cut"], L["hair"]
    if cut == "bald":
        s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (cx - r * 0.95, hy - r * 0.1, cx - r * 1.1, hy - r * 0.6,
                                                      cx - r * 0.6, hy - r * 0.75), None, outline=c, width=r * 0.28)
        s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (cx + r * 0.95, hy - r * 0.1, cx + r * 1.1, hy - r * 0.6,
                                                      cx + r * 0.6, hy - r * 0.75), None, outline=c, width=r * 0.28)
        return
    if cut == "curly":
        for k in range(7):
            x = cx - r + k * r / 3
            s.circle(x, hy - r * 0.75 + (0 if k % 2 else -r * 0.12), r * 0.36, c, shade=False)
        return
    if cut == "spiky":
        pts = [(cx - r - 2, hy)]
        for k in range(6):
            x = cx - r + k * (2 * r / 5)
            pts += [(x, hy - r * 0.55), (x + r * 0.2, hy - r * 1.35)]
        pts += [(cx + r + 2, hy - r * 0.5), (cx + r + 2, hy)]
        s.poly(pts, c, shade=False)
        return
    if cut == "cap":
        s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (cx - r - 2, hy - r * 0.25, cx, hy - r * 1.9, cx + r + 2,
                                                       hy - r * 0.25), L.get("cap", c))
        s.rect(cx - r * 0.2, hy - r * 0.45, r * 1.6, r * 0.32, dark(L.get("cap", c), 0.1), r=r * 0.15)
        return
    # short, long, bob, ponytail, bun: a cap of hair with a side fringe
    s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (
        cx - r - 2, hy + r * 0.15, cx - r * 1.15, hy - r * 1.25, cx, hy - r * 1.08,
        cx + r * 1.15, hy - r * 1.25, cx + r + 2, hy + r * 0.15,
        cx + r * 0.75, hy - r * 0.5, cx - r * 0.1, hy - r * 0.55,
        cx - r * 0.7, hy - r * 0.4, cx - r - 2, hy + r * 0.15), c, shade=False)


def face(s, L, cx, hy, r, eyes=True, mood="happy", side=False):
    if side:
        ex = cx + r * 0.45
        if eyes:
            s.ellipse(ex, hy - r * 0.05, r * 0.11, r * 0.16, P["ink"], shade=False, outline=False)
        s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (cx + r * 0.95, hy + r * 0.05, cx + r * 1.2, hy + r * 0.2,
                                                     cx + r * 0.95, hy + r * 0.32), L["skin"], shade=False)
        s.curve("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (cx + r * 0.45, hy + r * 0.5, cx + r * 0.65, hy + r * 0.62,
                                                      cx + r * 0.8, hy + r * 0.48), width=r * 0.09)
        s.circle(cx + r * 0.35, hy + r * 0.35, r * 0.16, P["cheek"], shade=False, outline=False, opacity=0.6)
        return
    if eyes:
        for dx in (-0.38, 0.38):
            s.ellipse(cx + r * dx, hy + r * 0.02, r * 0.12, r * 0.17, P["ink"], shade=False, outline=False)
            s.circle(cx + r * dx + r * 0.04, hy - r * 0.05, r * 0.05, P["white"], shade=False, outline=False)
    for dx in (-0.6, 0.6):
        s.circle(cx + r * dx, hy + r * 0.35, r * 0.15, P["cheek"], shade=False, outline=False, opacity=0.6)
    if mood == "happy":
        s.curve("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (cx - r * 0.3, hy + r * 0.4, cx, hy + r * 0.68,
                                                      cx + r * 0.3, hy + r * 0.4), width=r * 0.1)
    else:
        s.curve("M%.1f %.1f L%.1f %.1f" % (cx - r * 0.22, hy + r * 0.5, cx + r * 0.22, hy + r * 0.5), width=r * 0.1)


def head(s, L, cx, hy, r, eyes=True, back=False, side=False):
    hair_back(s, L, cx, hy, r)
    s.circle(cx, hy, r, L["skin"])
    if back:
        if L["cut"] == "bald":
            s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (cx - r, hy + r * 0.1, cx, hy + r * 0.45, cx + r,
                                                         hy + r * 0.1), None, outline=L["hair"], width=r * 0.3)
        else:
            s.circle(cx, hy - r * 0.05, r * 1.02, L["hair"], shade=False)
            if L["cut"] == "cap":
                s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (cx - r - 2, hy - r * 0.2, cx, hy - r * 1.9, cx + r + 2,
                                                               hy - r * 0.2), L.get("cap", L["hair"]))
        return
    if side:
        if L["cut"] != "bald":
            s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (
                cx - r - 2, hy + r * 0.4, cx - r * 1.1, hy - r * 1.2, cx + r * 0.3, hy - r * 1.05,
                cx + r * 0.95, hy - r * 0.8, cx + r * 0.6, hy - r * 0.45,
                cx - r * 0.1, hy - r * 0.4, cx - r - 2, hy + r * 0.4), L["hair"], shade=False)
        face(s, L, cx, hy, r, eyes, side=True)
    else:
        face(s, L, cx, hy, r, eyes)
        hair_front(s, L, cx, hy, r)
    if L.get("glasses") and eyes:
        if side:
            s.circle(cx + r * 0.45, hy, r * 0.27, None)
        else:
            for dx in (-0.38, 0.38):
                s.circle(cx + r * dx, hy, r * 0.27, None)
            s.line_([(cx - r * 0.12, hy), (cx + r * 0.12, hy)])
    if L.get("beard") and not side:
        s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (
            cx - r * 0.9, hy + r * 0.25, cx - r * 0.6, hy + r * 1.15, cx, hy + r * 1.1,
            cx + r * 0.6, hy + r * 1.15, cx + r * 0.9, hy + r * 0.25,
            cx, hy + r * 0.85, cx - r * 0.9, hy + r * 0.25), L["hair"], shade=False)
        s.curve("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (cx - r * 0.25, hy + r * 0.5, cx, hy + r * 0.7,
                                                      cx + r * 0.25, hy + r * 0.5), P["white"], width=r * 0.09)
    if L.get("bow") and not back:
        bx, by = cx + r * 0.7, hy - r * 0.8
        s.poly([(bx, by), (bx - r * 0.4, by - r * 0.25), (bx - r * 0.4, by + r * 0.25)], L["bow"], shade=False)
        s.poly([(bx, by), (bx + r * 0.4, by - r * 0.25), (bx + r * 0.4, by + r * 0.25)], L["bow"], shade=False)
    if L.get("nurse_cap"):
        cy = hy - r * 1.0
        s.rect(cx - r * 0.6, cy - r * 0.42, r * 1.2, r * 0.5, P["white"], r=r * 0.12)
        s.cross(cx, cy - r * 0.17, r * 0.16, L.get("trim", P["cross"]), outline=False)
    if L.get("headset") and not back:
        s.curve("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (cx - r * 1.02, hy, cx, hy - r * 1.5, cx + r * 1.02, hy),
                P["ink"], width=r * 0.12)
        s.circle(cx - r * 1.0, hy + r * 0.05, r * 0.2, P["ink"], shade=False)
        s.curve("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (cx - r * 1.0, hy + r * 0.2, cx - r * 0.8, hy + r * 0.7,
                                                      cx - r * 0.3, hy + r * 0.65), P["ink"], width=r * 0.08)


def torso(s, L, cx, top, bottom, half, back=False, side=False):
    s.rect(cx - half, top, half * 2, bottom - top, L["top"], r=half * 0.55)
    if L.get("coat") and not side:
        if not back:
            s.poly([(cx - half * 0.35, top + 2), (cx, top + (bottom - top) * 0.35), (cx + half * 0.35, top + 2)],
                   P["clothes"]["blue"], shade=False)
            s.line_([(cx, top + (bottom - top) * 0.35), (cx, bottom - 3)])
            s.rect(cx + half * 0.25, top + (bottom - top) * 0.45, half * 0.5, half * 0.35, light(P["metal"], 0.3),
                   r=2, shade=False)
    if L.get("trim") and not back:
        s.line_([(cx - half * 0.85, bottom - (bottom - top) * 0.18), (cx + half * 0.85, bottom - (bottom - top) * 0.18)],
                L["trim"], width=s.line * 2.2)
        if not side:
            s.cross(cx - half * 0.45, top + (bottom - top) * 0.3, half * 0.16, L["trim"], outline=False)
    if L.get("steth") and not back and not side:
        s.curve("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (cx - half * 0.45, top + 2, cx - half * 0.55, top + (bottom - top) * 0.6,
                                                      cx - half * 0.05, top + (bottom - top) * 0.6), P["ink"], width=s.line * 1.2)
        s.circle(cx - half * 0.05, top + (bottom - top) * 0.62, half * 0.12, P["metal"], shade=False)
    if L.get("tie") and not back and not side:
        s.poly([(cx - half * 0.12, top + 2), (cx + half * 0.12, top + 2), (cx + half * 0.18, top + (bottom - top) * 0.55),
                (cx, top + (bottom - top) * 0.68), (cx - half * 0.18, top + (bottom - top) * 0.55)], P["red"], shade=False)


def standing(s, L, Hd, pose="front", eyes=True, wave=False):
    cx = 50.0
    r = min(25.0, Hd * 0.13)
    hy = r + 9
    feet = Hd - 5
    hip = hy + r + (feet - hy - r) * 0.52
    s.shadow(cx, feet - 1, 30, 5)
    back, side = pose == "back", pose in ("side", "walk")
    # legs
    if side and pose == "walk":
        s.poly([(cx - 6, hip), (cx + 6, hip), (cx + 20, feet - 6), (cx + 10, feet - 2)], L["legs"], shade=False)
        s.poly([(cx - 6, hip), (cx + 6, hip), (cx - 8, feet - 2), (cx - 18, feet - 6)], dark(L["legs"], 0.12), shade=False)
        s.ellipse(cx + 18, feet - 3, 9, 4, P["ink"], shade=False)
        s.ellipse(cx - 14, feet - 3, 9, 4, P["ink"], shade=False)
    elif side:
        s.rect(cx - 9, hip - 4, 18, feet - hip, L["legs"], r=6)
        s.ellipse(cx + 5, feet - 3, 11, 4, P["ink"], shade=False)
    else:
        for dx in (-11, 11):
            s.rect(cx + dx - 8, hip - 4, 16, feet - hip, L["legs"], r=6)
            s.ellipse(cx + dx, feet - 3, 10, 4.5, P["ink"], shade=False)
    half = 16 if side else 26
    top = hy + r - 4
    # arms behind (side view: the far arm)
    if side:
        s.rect(cx - 6, top + 6, 12, (hip - top) * 0.85, dark(L["top"], 0.12), r=6)
    else:
        s.rect(cx - half - 9, top + 6, 12, (hip - top) * 0.85, L["top"], r=6)
        if wave:
            s.poly([(cx + half - 2, top + 10), (cx + half + 8, top + 4), (cx + half + 22, top - 22),
                    (cx + half + 12, top - 26)], L["top"], shade=False)
            s.circle(cx + half + 18, top - 28, 6, L["skin"])
        else:
            s.rect(cx + half - 3, top + 6, 12, (hip - top) * 0.85, L["top"], r=6)
        s.circle(cx - half - 3, top + 6 + (hip - top) * 0.85, 6, L["skin"])
        if not wave:
            s.circle(cx + half + 3, top + 6 + (hip - top) * 0.85, 6, L["skin"])
    torso(s, L, cx, top, hip + 6, half, back, side)
    if side:
        s.rect(cx - 4, top + 8, 12, (hip - top) * 0.8, L["top"], r=6)
        s.circle(cx + 2, top + 8 + (hip - top) * 0.8, 6, L["skin"])
    head(s, L, cx, hy, r, eyes=eyes, back=back, side=side)


def sitting(s, L, Hd, eyes=True, back=False, head_x=50.0, head_y=None, wheelchair=False):
    cx = head_x
    r = min(25.0, Hd * 0.14)
    hy = head_y if head_y is not None else r + 9
    feet = Hd - 5
    hip = feet - (feet - hy) * 0.38
    s.shadow(cx, feet - 1, 32, 5)
    if wheelchair:
        s.rect(cx - 32, hy + r - 6, 64, hip - hy - r + 6, P["metal_dark"], r=8)
    # lap and shins
    s.rect(cx - 27, hip - 10, 54, 20, L["legs"], r=8)
    for dx in (-13, 13):
        s.rect(cx + dx - 8, hip + 4, 16, feet - hip - 4, L["legs"], r=6)
        s.ellipse(cx + dx, feet - 3, 10, 4.5, P["ink"], shade=False)
    top = hy + r - 4
    half = 25
    s.rect(cx - half - 8, top + 6, 12, (hip - top) * 0.8, L["top"], r=6)
    s.rect(cx + half - 4, top + 6, 12, (hip - top) * 0.8, L["top"], r=6)
    torso(s, L, cx, top, hip + 2, half, back)
    if not back:
        s.circle(cx - half - 2, top + 6 + (hip - top) * 0.8, 6, L["skin"])
        s.circle(cx + half + 2, top + 6 + (hip - top) * 0.8, 6, L["skin"])
    head(s, L, cx, hy, r, eyes=eyes, back=back)
    if wheelchair:
        for dx in (-36, 36):
            s.circle(cx + dx, feet - 22, 20, None, outline=P["ink"], width=5)
            s.circle(cx + dx, feet - 22, 4, P["metal"], shade=False)
            s.line_([(cx + dx - 14, feet - 22), (cx + dx + 14, feet - 22)], P["metal_dark"], width=2)
            s.line_([(cx + dx, feet - 36), (cx + dx, feet - 8)], P["metal_dark"], width=2)


def in_bed(s, L):
    W, H = 240.0, 240.0 * s.h / s.w
    r = H * 0.24
    s.rect(4, H * 0.62, W - 8, H * 0.3, P["white"], r=8)
    s.ellipse(W * 0.16, H * 0.5, W * 0.13, H * 0.2, P["white"])
    head(s, L, W * 0.16, H * 0.42, r)
    s.rect(W * 0.3, H * 0.36, W * 0.66, H * 0.46, P["clothes"]["blue"], r=14)
    s.curve("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (W * 0.34, H * 0.5, W * 0.6, H * 0.44, W * 0.92, H * 0.52),
            light(P["clothes"]["blue"], 0.4), width=3)
    s.rect(W * 0.3, H * 0.38, W * 0.2, H * 0.12, L["top"], r=6)
    s.circle(W * 0.5, H * 0.44, 7, L["skin"])


def portrait(s, L):
    """The round picture of a person for badges and prompts."""
    Hd = scaled(s)
    s.circle(50, Hd / 2, 46, light(L["top"], 0.5))
    head(s, L, 50, Hd / 2 - 4, 26)
    end(s)


def person(s, L, pose):
    if pose == "in bed":
        k = s.w / 240.0
        s.body.append('<g transform="scale(%.5f)">' % k)
        saved = s.line
        s.line = saved / k * 0.8
        in_bed(s, L)
        s.body.append("</g>")
        s.line = saved
        return
    Hd = scaled(s)
    if pose == "sitting":
        sitting(s, L, Hd)
    elif pose == "seated":
        # Its eyes are drawn by the scene's own blinking eyes, placed right of the centre.
        sitting(s, L, Hd, eyes=False, head_x=58.0, head_y=Hd * 0.2)
    elif pose == "back sitting":
        sitting(s, L, Hd, back=True)
    elif pose == "wheelchair":
        sitting(s, L, Hd, wheelchair=True)
    elif pose == "2D":
        standing(s, L, Hd, "front", wave=True)
    else:
        standing(s, L, Hd, pose)
    end(s)


def patient(s, name, pose):
    person(s, PATIENTS[name], pose)


def staff(s, who, pose="front"):
    person(s, STAFF[who], pose)

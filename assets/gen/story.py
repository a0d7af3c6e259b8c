"""The seven story panels, each a small illustrated scene told by its caption:
1 the doctor gets the hospital's keys, 2 the old quiet hospital, 3 the first patients at the door,
4 what patients need, 5 the nurse at the stations, 6 coins for better wards, 7 the first shift."""

from style import P, dark, light, mix

MIRA = dict(skin=P["skin"][4], hair=P["hair"]["red"], cut="long", top=P["uniform"]["coat"],
            legs=P["clothes"]["navy"], coat=True, steth=True)


def figure(s, people, look, pose, x, feet, height):
    """A person standing (or sitting) with the middle of the feet at x, feet."""
    k = height / 233.0
    s.body.append('<g transform="translate(%.1f %.1f) scale(%.5f)">' % (x - 50 * k, feet - height, k))
    saved = s.line
    s.line = saved / k * 0.8
    if pose in ("sitting",):
        people.sitting(s, look, 233.0)
    else:
        people.standing(s, look, 233.0, pose, wave=pose == "2D")
    s.body.append("</g>")
    s.line = saved


def sky(s, colour, ground_colour, ground):
    W, H = s.w, s.h
    s.rect(4, 4, W - 8, H - 8, colour, r=30, shade=False)
    s.rect(4, ground, W - 8, H - 4 - ground, ground_colour, r=26, shade=False, outline=False)
    s.rect(4, 4, W - 8, H - 8, None, r=30)


def cloud(s, x, y, k, colour=None):
    c = colour or P["white"]
    for dx, dy, r in ((0, 0, 30), (34, -12, 36), (70, 0, 28), (34, 10, 30)):
        s.circle(x + dx * k, y + dy * k, r * k, c, shade=False, outline=False)


def panel(s, k, T, people):
    from scenes_art import scenes_hospital
    W, H = s.w, s.h
    ground = H * 0.78
    pats = people.PATIENTS
    nurse = people.STAFF["nurse"]
    if k == 1:
        sky(s, P["wall"]["sky"], P["green"], ground)
        s.circle(W * 0.88, H * 0.18, 40, P["yellow"], shade=False)
        cloud(s, W * 0.1, H * 0.16, 1.0)
        scenes_hospital(s, W * 0.62, ground, W * 0.5, H * 0.5)
        figure(s, people, MIRA, "2D", W * 0.2, ground + 14, H * 0.62)
        # the keys in her raised hand
        kx, ky = W * 0.2 + 44, ground + 14 - H * 0.62 - 2
        s.circle(kx, ky, 12, None, outline=P["gold"], width=6)
        s.line_([(kx + 10, ky + 8), (kx + 30, ky + 28)], P["gold"], width=6)
        s.line_([(kx + 24, ky + 24), (kx + 30, ky + 18)], P["gold"], width=5)
        s.star(kx + 40, ky - 14, 12, P["yellow"])
    elif k == 2:
        sky(s, mix(P["wall"]["sky"], P["metal"], 0.6), mix(P["green"], P["metal_dark"], 0.5), ground)
        cloud(s, W * 0.12, H * 0.2, 1.2, P["metal"])
        cloud(s, W * 0.6, H * 0.14, 0.9, P["metal"])
        s.rect(W * 0.25, ground - H * 0.48, W * 0.5, H * 0.48, mix(P["wall"]["cream"], P["metal_dark"], 0.35), r=12)
        for j in range(4):
            s.rect(W * (0.29 + j * 0.115), ground - H * 0.4, W * 0.07, H * 0.14, mix(P["glass"], P["metal_dark"], 0.4), r=5)
        s.line_([(W * 0.3, ground - H * 0.36), (W * 0.34, ground - H * 0.3), (W * 0.32, ground - H * 0.27)], width=3)
        s.rect(W * 0.42, ground - H * 0.2, W * 0.16, H * 0.2, P["wood_dark"], r=5)
        s.rect(W * 0.36, ground - H * 0.56, W * 0.28, H * 0.1, P["metal_dark"], r=8)
        s.line_([(W * 0.38, ground - H * 0.6), (W * 0.36, ground - H * 0.66)], P["metal_dark"], width=4)
        for x in (0.12, 0.86):
            s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (W * x - 30, ground, W * x, ground - 70, W * x + 30, ground),
                   mix(P["green_dark"], P["metal_dark"], 0.5))
    elif k == 3:
        sky(s, P["wall"]["sky"], P["green"], ground)
        s.circle(W * 0.1, H * 0.18, 36, P["yellow"], shade=False)
        cloud(s, W * 0.7, H * 0.12, 1.0)
        scenes_hospital(s, W * 0.34, ground, W * 0.5, H * 0.5)
        for j, name in enumerate(("otto", "milie", "bruno")):
            figure(s, people, pats[name], "front", W * (0.66 + j * 0.11), ground + 20 + (j % 2) * 8, H * 0.52)
    elif k == 4:
        s.rect(4, 4, W - 8, H - 8, P["wall"]["mint"], r=30, shade=False)
        figure(s, people, pats["kari"], "front", W * 0.5, H * 0.94, H * 0.74)
        icons = (("bed", P["wall"]["sky"]), ("pills", P["wall"]["peach"]), ("clipboard", P["wall"]["lilac"]),
                 ("soup", P["wall"]["lemon"]))
        for j, (kind, colour) in enumerate(icons):
            cx = W * (0.14 if j < 2 else 0.86)
            cy = H * (0.3 if j % 2 == 0 else 0.7)
            s.circle(cx, cy, H * 0.17, colour)
            if kind == "bed":
                T.bed(s, cx - H * 0.12, cy - H * 0.07, H * 0.24, H * 0.14)
            else:
                T.item(s, kind, cx, cy, H * 0.12, P["red"])
            s.line_([(cx + (H * 0.19 if j < 2 else -H * 0.19), cy), (W * (0.4 if j < 2 else 0.6), H * 0.45)],
                    P["white"], width=6)
        s.rect(4, 4, W - 8, H - 8, None, r=30)
    elif k == 5:
        s.rect(4, 4, W - 8, H - 8, P["wall"]["cream"], r=30, shade=False)
        s.rect(4, ground, W - 8, H - 4 - ground, P["floor"]["wood"], r=26, shade=False, outline=False)
        for j, kind in enumerate(("drink", "coffee", "news")):
            x = W * (0.08 + j * 0.17)
            s.rect(x, ground - H * 0.26, W * 0.14, H * 0.26, P["wood"], r=8)
            T.item(s, kind, x + W * 0.07, ground - H * 0.34, H * 0.08)
        T.nurse_cart(s, W * 0.6, ground - H * 0.2, W * 0.18, H * 0.24)
        figure(s, people, nurse, "walk", W * 0.84, ground + 20, H * 0.66)
        for j in range(3):
            s.line_([(W * (0.92 + j * 0.015), H * (0.35 + j * 0.1)), (W * (0.96 + j * 0.015), H * (0.35 + j * 0.1))],
                    P["metal_dark"], width=5)
        s.rect(4, 4, W - 8, H - 8, None, r=30)
    elif k == 6:
        s.rect(4, 4, W - 8, H - 8, P["wall"]["lemon"], r=30, shade=False)
        figure(s, people, pats["peppy"], "2D", W * 0.24, H * 0.94, H * 0.74)
        for j, (x, y) in enumerate(((0.4, 0.3), (0.48, 0.48), (0.44, 0.66), (0.56, 0.36), (0.54, 0.2))):
            r = H * 0.06
            s.circle(W * x, H * y, r, P["gold"])
            s.cross(W * x, H * y, r * 0.4, light(P["gold"], 0.5), outline=False)
        s.rect(W * 0.64, H * 0.2, W * 0.28, H * 0.6, P["wall"]["peach"], r=14)
        s.rect(W * 0.64, H * 0.2, W * 0.28, H * 0.08, P["gold"], r=8)
        T.emblem(s, "heart", W * 0.78, H * 0.44, H * 0.1)
        for j in range(3):
            s.star(W * (0.7 + j * 0.08), H * 0.68, H * 0.05, P["gold"])
        s.poly([(W * 0.58, H * 0.5), (W * 0.62, H * 0.44), (W * 0.62, H * 0.56)], P["green"], shade=False)
        s.rect(4, 4, W - 8, H - 8, None, r=30)
    else:
        sky(s, P["wall"]["peach"], P["green"], ground)
        s.circle(W * 0.5, H * 0.3, 70, P["yellow"], shade=False, opacity=0.9)
        for j in range(5):
            s.star(W * (0.1 + j * 0.2), H * (0.16 + (j % 2) * 0.08), 16, P["gold"])
        scenes_hospital(s, W * 0.5, ground, W * 0.36, H * 0.42)
        figure(s, people, MIRA, "2D", W * 0.2, ground + 16, H * 0.62)
        figure(s, people, nurse, "2D", W * 0.8, ground + 16, H * 0.6)

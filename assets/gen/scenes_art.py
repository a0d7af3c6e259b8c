"""Pictures with names of their own: the screens' pieces (bars, badges, stars, coins, gems,
buttons, panels, pointers), the hall's furniture, the mini-games' pieces and the story panels."""

import math

from style import P, Svg, dark, light, mix


def register(simple, T, people):
    # ------------------------------------------------------------ bars
    for name, colour in (("green_bar", P["green"]), ("bar_green", P["green"]), ("bar_yellow", P["yellow"]),
                         ("bar_red", P["red"]), ("bar", P["green"]), ("loading_bar", P["green"]),
                         ("green_bar1", P["green"]), ("green_bar2", P["green"]), ("green_bar3", P["green"]),
                         ("green_bar4", P["green"]), ("yellow_bar1", P["yellow"]), ("yellow_bar2", P["yellow"]),
                         ("yellow_bar3", P["yellow"]), ("yellow_bar4", P["yellow"]), ("time bar", P["blue"])):
        simple(name, size=(0.1, 0.28))(lambda s, n, c=colour: T.bar(s, c))
    for name in ("bar_base", "loading_bar_bg"):
        simple(name, size=(1.1, 0.25))(lambda s, n: T.bar(s, None, back=True))

    @simple("timer badge", size=(1.0, 0.42))
    def _timer(s, n):
        W, H = s.w, s.h
        s.rect(3, 3, W - 6, H - 6, P["night"], r=H * 0.45)
        s.circle(H * 0.5, H * 0.5, H * 0.36, P["white"])
        s.line_([(H * 0.5, H * 0.5), (H * 0.5, H * 0.28)], P["ink"], width=H * 0.07)
        s.line_([(H * 0.5, H * 0.5), (H * 0.66, H * 0.56)], P["ink"], width=H * 0.07)

    # ------------------------------------------------------------ stars, coins, gems, energy
    for name, colour in (("star_on", P["gold"]), ("star_yellow", P["gold"]), ("yellow_star", P["gold"]),
                         ("star fill", P["gold"]), ("star_off", P["metal_dark"]), ("star_grey", P["metal"]),
                         ("star_brown", P["bronze"]), ("brown_star", P["bronze"])):
        @simple(name, size=(0.45, 0.45))
        def _star(s, n, c=colour):
            W, H = s.w, s.h
            s.star(W / 2, H * 0.53, min(W, H) * 0.46, c)
            if c == P["gold"]:
                s.shine(W * 0.4, H * 0.38, W * 0.07, H * 0.05)

    def coin(s, n):
        W, H = s.w, s.h
        r = min(W, H) * 0.44
        s.circle(W / 2, H / 2 + r * 0.06, r, P["gold_dark"], shade=False)
        s.circle(W / 2, H / 2 - r * 0.04, r * 0.94, P["gold"])
        s.circle(W / 2, H / 2 - r * 0.04, r * 0.66, None, outline=P["gold_dark"], width=r * 0.1)
        s.cross(W / 2, H / 2 - r * 0.04, r * 0.34, light(P["gold"], 0.5), outline=False)
        s.shine(W / 2 - r * 0.4, H / 2 - r * 0.45, r * 0.16, r * 0.1)
    for name in ("coin", "coin_icon", "gold", "watch_coin"):
        simple(name, size=(0.5, 0.5))(coin)

    def gem(s, n):
        W, H = s.w, s.h
        r = min(W, H) * 0.44
        cx, cy = W / 2, H / 2
        s.poly([(cx - r, cy - r * 0.3), (cx - r * 0.5, cy - r * 0.8), (cx + r * 0.5, cy - r * 0.8),
                (cx + r, cy - r * 0.3), (cx, cy + r * 0.9)], P["gem"])
        s.poly([(cx - r * 0.5, cy - r * 0.3), (cx + r * 0.5, cy - r * 0.3), (cx, cy + r * 0.9)],
               P["gem_dark"], shade=False, outline=False, opacity=0.6)
        s.line_([(cx - r, cy - r * 0.3), (cx + r, cy - r * 0.3)], width=s.line * 0.7)
        s.shine(cx - r * 0.4, cy - r * 0.5, r * 0.2, r * 0.1)
    for name in ("gem", "gem_icon"):
        simple(name, size=(0.5, 0.5))(gem)

    def energy(s, n):
        W, H = s.w, s.h
        k = min(W, H)
        x0, y0 = (W - k) / 2, (H - k) / 2
        s.poly([(x0 + k * 0.58, y0 + k * 0.04), (x0 + k * 0.18, y0 + k * 0.56), (x0 + k * 0.46, y0 + k * 0.56),
                (x0 + k * 0.38, y0 + k * 0.96), (x0 + k * 0.82, y0 + k * 0.4), (x0 + k * 0.54, y0 + k * 0.4)],
               P["yellow"])
    for name in ("energy", "energy_icon"):
        simple(name, size=(0.4, 0.4))(energy)

    # ------------------------------------------------------------ buttons and panels
    for name, colour in (("button_green", P["green"]), ("button_blue", P["blue"]), ("button_red", P["red"]),
                         ("button_yellow", P["orange"])):
        simple(name, size=(2.2, 0.9))(lambda s, n, c=colour: T.button(s, c))

    @simple("watch_earncoin", "watch_eargems", size=(2.6, 0.7))
    def _watch(s, n):
        W, H = s.w, s.h
        T.button(s, P["purple"])
        # a play mark and the reward
        cx, cy, r = H * 0.55, H * 0.45, H * 0.26
        s.circle(cx, cy, r, P["white"])
        s.poly([(cx - r * 0.3, cy - r * 0.45), (cx - r * 0.3, cy + r * 0.45), (cx + r * 0.5, cy)], P["purple"],
               shade=False, outline=False)

    @simple("prompt_bg", size=(9, 4))
    def _prompt(s, n):
        T.panel(s)

    @simple("privacy_panel", size=(12, 7.4))
    def _privacy(s, n):
        T.panel(s)

    for name, colour in (("comp_prompt1", P["gold"]), ("comp_prompt2", P["gold"]), ("comp_prompt3", P["gold"]),
                         ("fail_prompt", P["metal_dark"])):
        simple(name, size=(6, 3))(lambda s, n, c=colour: T.panel(s, title=c))

    @simple("privacy_bg", "loading_bg", "play_loading", size=(17.8, 10))
    def _backdrop(s, n):
        W, H = s.w, s.h
        s.rect(0, 0, W, H, P["wall"]["sky"], r=0, shade=False, outline=False)
        for k in range(12):
            x = (k * 173) % W
            y = (k * 97) % (H * 0.7)
            s.cross(x, y, 30 + (k % 3) * 12, light(P["blue"], 0.75), outline=False)
        scenes_hospital(s, W * 0.5, H * 0.92, W * 0.5, H * 0.45)
        s.rect(0, H * 0.9, W, H * 0.1, P["green"], r=0, shade=False, outline=False)

    @simple("call_out", size=(7.6, 0.9))
    def _call_out(s, n):
        W, H = s.w, s.h
        s.rect(3, 3, W - 6, H - 6, P["white"], r=H * 0.35, opacity=0.95)

    @simple("callout", size=(1.4, 0.6))
    def _callout(s, n):
        W, H = s.w, s.h
        s.poly([(W * 0.4, H * 0.7), (W * 0.5, H * 0.98), (W * 0.6, H * 0.7)], P["white"], shade=False)
        s.rect(3, 3, W - 6, H * 0.7, P["white"], r=H * 0.3)

    @simple("invoice", size=(0.6, 0.5))
    def _invoice(s, n):
        W, H = s.w, s.h
        s.rect(W * 0.18, H * 0.06, W * 0.64, H * 0.88, P["white"], r=4)
        for k in range(3):
            s.line_([(W * 0.28, H * (0.28 + k * 0.16)), (W * 0.72, H * (0.28 + k * 0.16))], P["metal_dark"])
        s.circle(W * 0.74, H * 0.8, min(W, H) * 0.18, P["gold"])

    @simple("slot", size=(0.8, 0.8))
    def _slot(s, n):
        W, H = s.w, s.h
        s.rect(4, 4, W - 8, H - 8, light(P["blue"], 0.75), r=min(W, H) * 0.2)

    @simple("bandage slot", size=(0.7, 0.45))
    def _bandage_slot(s, n):
        W, H = s.w, s.h
        s.rect(4, 4, W - 8, H - 8, light(P["wood"], 0.5), r=min(W, H) * 0.2)

    # ------------------------------------------------------------ marks and pointers
    @simple("tick", size=(0.4, 0.4))
    def _tick(s, n):
        W, H = s.w, s.h
        s.circle(W / 2, H / 2, min(W, H) * 0.44, P["green"])
        s.line_([(W * 0.28, H * 0.52), (W * 0.44, H * 0.68), (W * 0.74, H * 0.34)], P["white"], width=min(W, H) * 0.12)

    @simple("cross", "closed", size=(0.25, 0.25))
    def _cross(s, n):
        W, H = s.w, s.h
        s.circle(W / 2, H / 2, min(W, H) * 0.44, P["red"])
        k = min(W, H) * 0.2
        s.line_([(W / 2 - k, H / 2 - k), (W / 2 + k, H / 2 + k)], P["white"], width=min(W, H) * 0.12)
        s.line_([(W / 2 + k, H / 2 - k), (W / 2 - k, H / 2 + k)], P["white"], width=min(W, H) * 0.12)

    for name, colour in (("alert", P["red"]), ("alert_red", P["red"]), ("alert_blue", P["blue"])):
        @simple(name, size=(0.3, 0.3))
        def _alert(s, n, c=colour):
            W, H = s.w, s.h
            s.poly([(W / 2, H * 0.06), (W * 0.96, H * 0.92), (W * 0.04, H * 0.92)], c)
            s.line_([(W / 2, H * 0.36), (W / 2, H * 0.62)], P["white"], width=min(W, H) * 0.1)
            s.circle(W / 2, H * 0.78, min(W, H) * 0.05, P["white"], shade=False, outline=False)

    def arrow(s, down):
        W, H = s.w, s.h
        pts = [(W * 0.5, H * 0.04), (W * 0.94, H * 0.5), (W * 0.66, H * 0.5), (W * 0.66, H * 0.96),
               (W * 0.34, H * 0.96), (W * 0.34, H * 0.5), (W * 0.06, H * 0.5)]
        if down:
            pts = [(x, H - y) for x, y in pts]
        s.poly(pts, P["orange"])
    simple("tutorial arrow down", size=(0.5, 0.6))(lambda s, n: arrow(s, True))
    simple("tutorial arrow up", "arrow", size=(0.5, 0.6))(lambda s, n: arrow(s, False))

    @simple("entry_arrow", size=(0.6, 0.6))
    def _entry(s, n):
        W, H = s.w, s.h
        s.circle(W / 2, H / 2, min(W, H) * 0.44, P["green"])
        s.poly([(W * 0.3, H * 0.3), (W * 0.72, H * 0.5), (W * 0.3, H * 0.7)], P["white"], shade=False)

    @simple("pointer", size=(0.5, 0.5))
    def _pointer(s, n):
        W, H = s.w, s.h
        s.path("M%.1f %.1f L%.1f %.1f Q%.1f %.1f %.1f %.1f L%.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (
            W * 0.38, H * 0.08, W * 0.38, H * 0.55, W * 0.2, H * 0.5, W * 0.22, H * 0.64, W * 0.44, H * 0.94,
            W * 0.9, H * 0.94, W * 0.82, H * 0.48), P["skin"][0])
        s.line_([(W * 0.38, H * 0.12), (W * 0.52, H * 0.12), (W * 0.52, H * 0.5)], width=s.line * 0.8)

    for name, colour in (("touch hint", P["yellow"]), ("hint", P["yellow"]), ("blink spot", P["yellow"]),
                         ("ring", P["yellow"])):
        @simple(name, size=(0.4, 0.4))
        def _ring(s, n, c=colour):
            W, H = s.w, s.h
            s.ellipse(W / 2, H / 2, W * 0.42, H * 0.42, None, outline=c, width=min(W, H) * 0.1)
            if n != "ring":
                s.ellipse(W / 2, H / 2, W * 0.2, H * 0.2, c, opacity=0.8)

    @simple("pop", size=(0.5, 0.5))
    def _pop(s, n):
        W, H = s.w, s.h
        for k in range(8):
            a = k * math.pi / 4
            s.line_([(W / 2 + math.cos(a) * W * 0.2, H / 2 + math.sin(a) * H * 0.2),
                     (W / 2 + math.cos(a) * W * 0.44, H / 2 + math.sin(a) * H * 0.44)], P["yellow"], width=min(W, H) * 0.08)

    @simple("star glint", size=(0.4, 0.4))
    def _glint(s, n):
        W, H = s.w, s.h
        cx, cy, r = W / 2, H / 2, min(W, H) * 0.46
        s.poly([(cx, cy - r), (cx + r * 0.18, cy - r * 0.18), (cx + r, cy), (cx + r * 0.18, cy + r * 0.18),
                (cx, cy + r), (cx - r * 0.18, cy + r * 0.18), (cx - r, cy), (cx - r * 0.18, cy - r * 0.18)],
               P["white"], shade=False, outline=False, opacity=0.9)

    @simple("ribbon", size=(4.0, 0.9))
    def _ribbon(s, n):
        W, H = s.w, s.h
        for x0, x1 in ((0.02, 0.16), (0.98, 0.84)):
            s.poly([(W * x0, H * 0.3), (W * x1, H * 0.3), (W * x1, H * 0.95), (W * x0, H * 0.95),
                    (W * (x0 + (x1 - x0) * 0.35), H * 0.62)], P["red_dark"], shade=False)
        s.rect(W * 0.1, H * 0.08, W * 0.8, H * 0.7, P["red"], r=H * 0.12)

    @simple("glow", size=(0.9, 1.1))
    def _glow(s, n):
        W, H = s.w, s.h
        for k, a in ((0.48, 0.25), (0.34, 0.35), (0.2, 0.5)):
            s.ellipse(W / 2, H / 2, W * k, H * k, P["yellow"], shade=False, outline=False, opacity=a)

    @simple("bubbles", size=(0.4, 0.4))
    def _bubbles(s, n):
        W, H = s.w, s.h
        for cx, cy, r in ((0.35, 0.6, 0.22), (0.68, 0.38, 0.16), (0.7, 0.74, 0.1)):
            s.circle(W * cx, H * cy, min(W, H) * r, light(P["blue"], 0.7), opacity=0.85)
            s.shine(W * (cx - r * 0.35), H * (cy - r * 0.35), min(W, H) * r * 0.25, min(W, H) * r * 0.15)

    @simple("heart", size=(0.5, 0.5))
    def _heart(s, n):
        s.heart(s.w / 2, s.h / 2, min(s.w, s.h) * 0.42, P["red"])

    @simple("hearts", size=(0.4, 0.4))
    def _hearts(s, n):
        k = min(s.w, s.h)
        s.heart(s.w * 0.38, s.h * 0.55, k * 0.26, P["red"])
        s.heart(s.w * 0.7, s.h * 0.32, k * 0.17, P["cheek"])

    for name, mood in (("happy", "happy"), ("normal", "normal"), ("sad", "sad")):
        @simple(name, size=(0.45, 0.45))
        def _mood(s, n, m=mood):
            W, H = s.w, s.h
            r = min(W, H) * 0.44
            colour = {"happy": P["green"], "normal": P["yellow"], "sad": P["red"]}[m]
            s.circle(W / 2, H / 2, r, colour)
            for dx in (-0.35, 0.35):
                s.ellipse(W / 2 + r * dx, H / 2 - r * 0.15, r * 0.1, r * 0.16, P["ink"], shade=False, outline=False)
            y = H / 2 + r * 0.35
            bend = {"happy": r * 0.35, "normal": 0, "sad": -r * 0.3}[m]
            s.curve("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (W / 2 - r * 0.4, y, W / 2, y + bend, W / 2 + r * 0.4, y),
                    width=r * 0.12)

    @simple("eye", size=(0.35, 0.12))
    def _eye(s, n):
        W, H = s.w, s.h
        for cx in (0.3, 0.7):
            s.ellipse(W * cx, H / 2, min(W * 0.1, H * 0.34), H * 0.42, P["ink"], shade=False, outline=False)
            s.circle(W * cx + W * 0.025, H * 0.35, H * 0.12, P["white"], shade=False, outline=False)

    @simple("glass", size=(0.45, 0.15))
    def _glass(s, n):
        W, H = s.w, s.h
        for cx in (0.3, 0.7):
            s.ellipse(W * cx, H / 2, W * 0.16, H * 0.4, P["glass"], shade=False, opacity=0.35)
            s.ellipse(W * cx, H / 2, W * 0.16, H * 0.4, None, width=H * 0.09)
        s.line_([(W * 0.46, H / 2), (W * 0.54, H / 2)], width=H * 0.09)

    @simple("store", size=(1.8, 1.8))
    def _store(s, n):
        W, H = s.w, s.h
        s.rect(W * 0.1, H * 0.35, W * 0.8, H * 0.58, P["white"], r=10)
        s.path("M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f Z" % (W * 0.05, H * 0.38, W * 0.15, H * 0.12, W * 0.85,
                                                                   H * 0.12, W * 0.95, H * 0.38), P["red"])
        for k in range(4):
            s.rect(W * (0.15 + k * 0.2), H * 0.12, W * 0.1, H * 0.26, P["white"], r=0, shade=False, outline=False,
                   opacity=0.7)
        s.rect(W * 0.4, H * 0.6, W * 0.2, H * 0.33, P["wood"], r=6)
        s.rect(W * 0.16, H * 0.5, W * 0.18, H * 0.18, P["glass"], r=6)
        s.rect(W * 0.66, H * 0.5, W * 0.18, H * 0.18, P["glass"], r=6)

    # ------------------------------------------------------------ home's street
    @simple("car", size=(1.2, 0.5))
    def _car(s, n):
        # Drawn light: each car's sprite colour tints its body.
        W, H = s.w, s.h
        s.rect(W * 0.04, H * 0.35, W * 0.92, H * 0.4, P["white"], r=H * 0.12)
        s.rect(W * 0.25, H * 0.08, W * 0.45, H * 0.34, P["white"], r=H * 0.1)
        s.rect(W * 0.3, H * 0.13, W * 0.16, H * 0.24, P["glass"], r=H * 0.05, shade=False)
        s.rect(W * 0.5, H * 0.13, W * 0.16, H * 0.24, P["glass"], r=H * 0.05, shade=False)
        for cx in (0.25, 0.75):
            s.circle(W * cx, H * 0.78, H * 0.17, P["metal_dark"])

    @simple("street", size=(17.8, 0.7))
    def _street(s, n):
        W, H = s.w, s.h
        s.rect(0, H * 0.05, W, H * 0.9, P["white"], r=0, outline=False)
        for k in range(24):
            x = W * (k + 0.25) / 24
            s.rect(x, H * 0.47, W / 48, H * 0.06, P["white"], r=0, shade=False, outline=False, opacity=0.8)

    # ------------------------------------------------------------ the hall's furniture
    @simple("bed", size=(0.9, 0.45))
    def _bed(s, n):
        T.bed(s, 2, 2, s.w - 4, s.h - 4)

    @simple("blanket", size=(0.85, 0.3))
    def _blanket(s, n):
        s.rect(3, 3, s.w - 6, s.h - 6, P["clothes"]["blue"], r=s.h * 0.3)
        s.curve("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (s.w * 0.1, s.h * 0.5, s.w * 0.5, s.h * 0.3, s.w * 0.9, s.h * 0.55),
                light(P["clothes"]["blue"], 0.4), width=s.h * 0.06)

    @simple("brain chair", size=(0.6, 0.35))
    def _brain_chair(s, n):
        W, H = s.w, s.h
        s.rect(W * 0.05, H * 0.1, W * 0.25, H * 0.6, P["purple"], r=8)
        s.rect(W * 0.2, H * 0.45, W * 0.75, H * 0.3, P["purple"], r=8)
        s.line_([(W * 0.3, H * 0.75), (W * 0.3, H * 0.95)], P["metal_dark"])
        s.line_([(W * 0.8, H * 0.75), (W * 0.8, H * 0.95)], P["metal_dark"])

    def desk(s, n, top=None):
        W, H = s.w, s.h
        s.shadow(W / 2, H * 0.95, W * 0.46, H * 0.06)
        s.rect(W * 0.03, H * 0.18, W * 0.94, H * 0.76, P["wood"], r=min(W, H) * 0.12)
        s.rect(0, H * 0.08, W, H * 0.2, top or P["blue"], r=min(W, H) * 0.1)
        s.rect(W * 0.08, H * 0.4, W * 0.84, H * 0.38, light(P["wood"], 0.25), r=min(W, H) * 0.08, shade=False)
        s.cross(W / 2, H * 0.59, H * 0.12, P["cross"], outline=False)
    simple("reception desk", size=(3.0, 0.8))(desk)
    simple("interior desk", size=(1.8, 0.7))(lambda s, n: desk(s, n, P["green"]))

    @simple("cash desk", size=(1.7, 0.8))
    def _cash(s, n):
        desk(s, n, P["gold"])
        W, H = s.w, s.h
        s.rect(W * 0.62, -2 + H * 0.0, W * 0.26, H * 0.16, P["metal_dark"], r=4)

    for k in range(1, 6):
        @simple("chair %d" % k, size=(0.9, 0.7))
        def _chair(s, n):
            W, H = s.w, s.h
            s.rect(W * 0.1, H * 0.05, W * 0.8, H * 0.55, P["teal"] if "teal" in P else P["clothes"]["teal"], r=10)
            s.rect(W * 0.05, H * 0.5, W * 0.9, H * 0.25, dark(P["clothes"]["teal"], 0.1), r=8)
            s.line_([(W * 0.2, H * 0.75), (W * 0.16, H * 0.96)], P["metal_dark"], width=s.line * 1.4)
            s.line_([(W * 0.8, H * 0.75), (W * 0.84, H * 0.96)], P["metal_dark"], width=s.line * 1.4)

    for name, colour in (("sofa30", P["orange"]), ("sofa31", P["clothes"]["green"])):
        @simple(name, size=(1.3, 0.7))
        def _sofa(s, n, c=colour):
            T.sofa(s, s.w * 0.06, s.h * 0.08, s.w * 0.88, s.h * 0.86, c)

    simple("door", size=(0.8, 0.9))(lambda s, n: T.door(s))
    simple("interior door", size=(1.1, 2.0))(lambda s, n: T.door(s, P["wood"], True))
    simple("ICU door", size=(1.0, 1.8))(lambda s, n: T.door(s, P["metal"], True, P["cross"]))
    simple("exit", size=(0.9, 0.9))(lambda s, n: T.door(s, P["green"], True))

    @simple("entrance", size=(0.9, 1.6))
    def _entrance(s, n):
        W, H = s.w, s.h
        s.rect(W * 0.04, H * 0.04, W * 0.92, H * 0.94, P["metal_dark"], r=8)
        s.rect(W * 0.1, H * 0.1, W * 0.38, H * 0.86, P["glass"], r=4)
        s.rect(W * 0.52, H * 0.1, W * 0.38, H * 0.86, P["glass"], r=4)
        s.rect(W * 0.15, H * 0.15, W * 0.08, H * 0.5, P["white"], r=2, shade=False, outline=False, opacity=0.6)

    @simple("lift door", size=(0.62, 1.5))
    def _lift(s, n):
        W, H = s.w, s.h
        s.rect(W * 0.04, H * 0.02, W * 0.92, H * 0.96, P["metal"], r=6)
        s.line_([(W / 2, H * 0.04), (W / 2, H * 0.96)], P["metal_dark"])
        s.rect(W * 0.3, H * 0.05, W * 0.4, H * 0.06, P["night"], r=3)

    @simple("dustbin", size=(0.6, 0.8))
    def _bin(s, n):
        W, H = s.w, s.h
        s.poly([(W * 0.15, H * 0.2), (W * 0.85, H * 0.2), (W * 0.76, H * 0.96), (W * 0.24, H * 0.96)], P["green"])
        s.rect(W * 0.08, H * 0.1, W * 0.84, H * 0.12, P["green_dark"], r=4)
        for x in (0.38, 0.5, 0.62):
            s.line_([(W * x, H * 0.34), (W * x, H * 0.84)], P["green_dark"])

    @simple("garbage", size=(0.5, 0.4))
    def _garbage(s, n):
        W, H = s.w, s.h
        s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (
            W * 0.5, H * 0.1, W * 1.05, H * 0.5, W * 0.5, H * 0.95, W * -0.05, H * 0.5, W * 0.5, H * 0.1), P["ink"])
        s.poly([(W * 0.42, H * 0.14), (W * 0.5, H * 0.02), (W * 0.58, H * 0.14)], P["ink"], shade=False)

    @simple("trolley carpet", size=(2.4, 1.5))
    def _trolley_carpet(s, n):
        s.ellipse(s.w / 2, s.h / 2, s.w * 0.46, s.h * 0.42, light(P["purple"], 0.3))
        s.ellipse(s.w / 2, s.h / 2, s.w * 0.34, s.h * 0.3, None, outline=P["gold"], width=6)

    @simple("microwave", size=(0.45, 0.35))
    def _microwave(s, n):
        W, H = s.w, s.h
        s.rect(3, 3, W - 6, H - 6, P["white"], r=6)
        s.rect(W * 0.1, H * 0.18, W * 0.56, H * 0.64, P["night"], r=4)
        for k in range(3):
            s.circle(W * 0.82, H * (0.28 + k * 0.22), min(W, H) * 0.06, P["metal_dark"], shade=False)

    for name, colour in (("coffee light", P["green"]), ("soup light", P["green"])):
        @simple(name, size=(0.2, 0.2))
        def _light(s, n, c=colour):
            s.circle(s.w / 2, s.h / 2, min(s.w, s.h) * 0.4, c)
            s.shine(s.w * 0.4, s.h * 0.38, s.w * 0.1, s.h * 0.07)

    # ------------------------------------------------------------ mini-games
    for name, colour, mark in (("Skin test", P["wall"]["lemon"], "bandage"), ("BP test", P["wall"]["peach"], "heart"),
                               ("ECG test", P["wall"]["sky"], "ecg"), ("ECHO test", P["wall"]["mint"], "heart")):
        @simple(name, size=(9.0, 6.4))
        def _game(s, n, c=colour, m=mark):
            W, H = s.w, s.h
            # A dark board, so the game's white step texts read on it.
            T.panel(s, mix(P["night"], c, 0.12), mix(P["night"], c, 0.45))
            s.rect(W * 0.04, H * 0.04, W * 0.92, H * 0.1, dark(P["night"], 0.3), r=H * 0.04, shade=False)
            T.emblem(s, m, W * 0.08, H * 0.09, H * 0.035)

    @simple("chest", size=(2.0, 2.4))
    def _chest(s, n):
        W, H = s.w, s.h
        skin = P["skin"][1]
        s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f L%.1f %.1f L%.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (
            W * 0.08, H * 0.2, W * 0.5, H * 0.02, W * 0.92, H * 0.2, W * 0.86, H * 0.98, W * 0.14, H * 0.98,
            W * 0.5, H * 0.9, W * 0.08, H * 0.2), skin)
        s.curve("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (W * 0.2, H * 0.36, W * 0.35, H * 0.44, W * 0.48, H * 0.36),
                dark(skin, 0.2), width=s.line)
        s.curve("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (W * 0.52, H * 0.36, W * 0.65, H * 0.44, W * 0.8, H * 0.36),
                dark(skin, 0.2), width=s.line)

    @simple("lead", size=(0.8, 0.8))
    def _lead(s, n):
        W, H = s.w, s.h
        s.circle(W / 2, H / 2, min(W, H) * 0.4, P["white"])
        s.circle(W / 2, H / 2, min(W, H) * 0.18, P["red"])

    @simple("wire", size=(0.2, 0.6))
    def _wire(s, n):
        s.curve("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (s.w / 2, 0, s.w, s.h / 2, s.w / 2, s.h), P["ink"], width=s.w * 0.25)

    @simple("probe", size=(0.5, 0.9))
    def _probe(s, n):
        W, H = s.w, s.h
        s.rect(W * 0.32, H * 0.05, W * 0.36, H * 0.6, P["metal"], r=W * 0.15)
        s.rect(W * 0.18, H * 0.6, W * 0.64, H * 0.34, P["blue"], r=W * 0.2)

    @simple("nerve", size=(1.6, 0.3))
    def _nerve(s, n):
        W, H = s.w, s.h
        s.curve("M%.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f S%.1f %.1f %.1f %.1f" % (
            W * 0.02, H * 0.5, W * 0.2, H * 0.05, W * 0.35, H * 0.95, W * 0.5, H * 0.5, W * 0.8, H * 0.05, W * 0.98,
            H * 0.5), P["yellow"], width=H * 0.22)

    @simple("germ", size=(0.25, 0.25))
    def _germ(s, n):
        W, H = s.w, s.h
        r = min(W, H) * 0.3
        for k in range(8):
            a = k * math.pi / 4
            s.line_([(W / 2, H / 2), (W / 2 + math.cos(a) * r * 1.5, H / 2 + math.sin(a) * r * 1.5)], P["green_dark"])
        s.circle(W / 2, H / 2, r, P["green"])
        s.circle(W / 2 - r * 0.3, H / 2 - r * 0.1, r * 0.18, P["white"], shade=False, outline=False)
        s.circle(W / 2 + r * 0.3, H / 2 - r * 0.1, r * 0.18, P["white"], shade=False, outline=False)

    @simple("wave", size=(2.0, 0.3))
    def _wave(s, n):
        W, H = s.w, s.h
        pts = [(0, H / 2), (W * 0.3, H / 2), (W * 0.36, H * 0.1), (W * 0.44, H * 0.9), (W * 0.5, H / 2), (W, H / 2)]
        s.line_(pts, P["green"], width=H * 0.12)

    @simple("syringe", size=(1.2, 0.35))
    def _syringe(s, n):
        T.item(s, "syringe", s.w / 2, s.h / 2, s.h * 0.5 * 1.0 if s.w < s.h * 2 else s.w * 0.4)

    @simple("syringe contents", size=(0.9, 0.15))
    def _contents(s, n):
        s.rect(2, 2, s.w - 4, s.h - 4, P["red"], r=s.h * 0.3, outline=False)

    for name, colour in (("bp normal", P["green"]), ("bp low", P["blue"]), ("bp high", P["red"])):
        @simple(name, size=(1.6, 0.4))
        def _bp(s, n, c=colour):
            T.bar(s, c)

    for name, pressed in (("bulb", False), ("bulb unpressed", False), ("bulb pressed", True)):
        @simple(name, size=(0.7, 0.7))
        def _bulb(s, n, p=pressed):
            W, H = s.w, s.h
            s.line_([(W / 2, 0), (W / 2, H * 0.3)], P["ink"], width=s.line * 1.5)
            s.ellipse(W / 2, H * 0.62, W * (0.44 if p else 0.34), H * (0.26 if p else 0.34), P["red"])

    def wound(s, n):
        W, H = s.w, s.h
        s.ellipse(W / 2, H / 2, W * 0.42, H * 0.3, light(P["red"], 0.45), shade=False, outline=False, opacity=0.8)
        shape = n.split("_")[0]
        if shape == "cross":
            s.line_([(W * 0.25, H * 0.3), (W * 0.75, H * 0.7)], P["red_dark"], width=min(W, H) * 0.1)
            s.line_([(W * 0.75, H * 0.3), (W * 0.25, H * 0.7)], P["red_dark"], width=min(W, H) * 0.1)
        elif shape == "circle":
            s.circle(W / 2, H / 2, min(W, H) * 0.18, P["red_dark"])
        elif shape == "squre":
            s.rect(W * 0.32, H * 0.32, W * 0.36, H * 0.36, P["red_dark"], r=4)
        else:
            s.line_([(W * 0.2, H * 0.5), (W * 0.8, H * 0.5)], P["red_dark"], width=min(W, H) * 0.1)
    for name in ("circle_2_wound", "cross_4_wound", "single_1_wound", "squre_3_wound"):
        simple(name, size=(0.5, 0.5))(wound)

    def bandage(s, n):
        W, H = s.w, s.h
        shape = n.split(" ")[0]
        c = P["bronze"]
        if shape == "cross":
            s.rect(W * 0.1, H * 0.35, W * 0.8, H * 0.3, c, r=H * 0.15)
            s.rect(W * 0.42, H * 0.04, W * 0.16, H * 0.92, c, r=H * 0.15)
        elif shape == "round":
            s.circle(W / 2, H / 2, min(W, H) * 0.44, c)
            s.circle(W / 2, H / 2, min(W, H) * 0.22, light(c, 0.45), shade=False)
        elif shape == "square":
            s.rect(W * 0.3, H * 0.06, W * 0.4, H * 0.88, c, r=6)
            s.rect(W * 0.38, H * 0.25, W * 0.24, H * 0.5, light(c, 0.45), r=4, shade=False)
        else:
            s.rect(W * 0.06, H * 0.25, W * 0.88, H * 0.5, c, r=H * 0.25)
            s.rect(W * 0.38, H * 0.25, W * 0.24, H * 0.5, light(c, 0.45), r=3, shade=False)
    for name in ("single bandage", "cross bandage", "round bandage", "square bandage"):
        simple(name, size=(0.6, 0.3))(bandage)

    # ------------------------------------------------------------ the story
    import story
    for k in range(1, 8):
        simple("story_%d" % k, size=(8, 4.2))(lambda s, n, k=k: story.panel(s, k, T, people))


def scenes_hospital(s, cx, ground, w, h):
    """The hospital building seen from outside (story and loading screens)."""
    x = cx - w / 2
    s.rect(x, ground - h, w, h, P["wall"]["cream"], r=12)
    s.rect(x + w * 0.38, ground - h * 1.22, w * 0.24, h * 0.3, P["wall"]["cream"], r=10)
    s.circle(cx, ground - h * 1.07, h * 0.1, P["white"])
    s.cross(cx, ground - h * 1.07, h * 0.07, P["cross"], outline=False)
    for row in range(2):
        for k in range(6):
            if k in (2, 3) and row == 1:
                continue
            s.rect(x + w * (0.06 + k * 0.155), ground - h * (0.86 - row * 0.38), w * 0.1, h * 0.22, P["glass"], r=6)
    s.rect(cx - w * 0.1, ground - h * 0.42, w * 0.2, h * 0.42, P["glass"], r=6)
    s.line_([(cx, ground - h * 0.42), (cx, ground)])

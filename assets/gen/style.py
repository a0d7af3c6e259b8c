"""The one look of the game's pictures: a flat, friendly style with a dark rounded outline of one
colour, and a shading rule shared by every filled shape (a lighter top and a darker lower band of
the shape's own colour, as soft light from above). Every picture is written through Svg, so the
rules hold everywhere; colours come from palette.json only."""

import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
with open(os.path.join(HERE, "palette.json")) as f:
    P = json.load(f)

OUTLINE = P["outline"]
# Pixels per world unit at which a picture's own size is written (the window's 1280 x 720 view).
PIXELS_PER_UNIT = 72


def _rgb(c):
    c = c.lstrip("#")
    return [int(c[i:i + 2], 16) for i in (0, 2, 4)]


def _hex(rgb):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in rgb)


def mix(a, b, t):
    """Colour between a and b (t = 0: a, 1: b)."""
    ra, rb = _rgb(a), _rgb(b)
    return _hex([ra[i] + (rb[i] - ra[i]) * t for i in range(3)])


def light(c, t=0.22):
    return mix(c, "#ffffff", t)


def dark(c, t=0.2):
    return mix(c, "#1c1420", t)


class Svg:
    """A picture of w x h world units, drawn in a view box of 100 steps per unit."""

    def __init__(self, w, h):
        self.w, self.h = w * 100.0, h * 100.0
        self.px_w = max(1, int(round(w * PIXELS_PER_UNIT)))
        self.px_h = max(1, int(round(h * PIXELS_PER_UNIT)))
        self.defs = {}
        self.body = []
        m = min(self.w, self.h)
        # One outline weight for every shape of a picture, set by its smaller side.
        self.line = max(1.2, min(5.0, m * 0.045))

    # ---- the shading rule ----
    def shaded(self, colour):
        """Fill of a shape: its colour, lighter at the top, a darker band below."""
        gid = "s" + colour.lstrip("#")
        if gid not in self.defs:
            top, base, low = light(colour, 0.18), colour, dark(colour, 0.16)
            self.defs[gid] = (
                '<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1">'
                '<stop offset="0" stop-color="%s"/><stop offset="0.45" stop-color="%s"/>'
                '<stop offset="0.72" stop-color="%s"/><stop offset="0.73" stop-color="%s"/>'
                '<stop offset="1" stop-color="%s"/></linearGradient>' % (gid, top, base, base, low, low))
        return "url(#%s)" % gid

    def _paint(self, fill, shade, outline, width, opacity):
        a = []
        if fill is None:
            a.append('fill="none"')
        else:
            a.append('fill="%s"' % (self.shaded(fill) if shade else fill))
        if outline:
            a.append('stroke="%s" stroke-width="%.2f" stroke-linejoin="round" stroke-linecap="round"'
                     % (OUTLINE if outline is True else outline, self.line if width is None else width))
        if opacity is not None and opacity < 1:
            a.append('opacity="%.2f"' % opacity)
        return " ".join(a)

    # ---- shapes (coordinates in view-box steps, y down) ----
    def rect(self, x, y, w, h, fill, r=None, shade=True, outline=True, width=None, opacity=None):
        r = min(w, h) * 0.18 if r is None else r
        self.body.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f" ry="%.1f" %s/>'
                         % (x, y, w, h, r, r, self._paint(fill, shade, outline, width, opacity)))

    def circle(self, cx, cy, r, fill, shade=True, outline=True, width=None, opacity=None):
        self.body.append('<circle cx="%.1f" cy="%.1f" r="%.1f" %s/>'
                         % (cx, cy, r, self._paint(fill, shade, outline, width, opacity)))

    def ellipse(self, cx, cy, rx, ry, fill, shade=True, outline=True, width=None, opacity=None):
        self.body.append('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" %s/>'
                         % (cx, cy, rx, ry, self._paint(fill, shade, outline, width, opacity)))

    def path(self, d, fill, shade=True, outline=True, width=None, opacity=None):
        self.body.append('<path d="%s" %s/>' % (d, self._paint(fill, shade, outline, width, opacity)))

    def poly(self, points, fill, shade=True, outline=True, width=None, opacity=None):
        d = "M" + " L".join("%.1f %.1f" % p for p in points) + " Z"
        self.path(d, fill, shade, outline, width, opacity)

    def line_(self, points, colour=OUTLINE, width=None, opacity=None):
        d = "M" + " L".join("%.1f %.1f" % p for p in points)
        self.body.append('<path d="%s" fill="none" stroke="%s" stroke-width="%.2f" stroke-linecap="round" '
                         'stroke-linejoin="round"%s/>' % (d, colour, self.line if width is None else width,
                                                           "" if opacity is None else ' opacity="%.2f"' % opacity))

    def curve(self, d, colour=OUTLINE, width=None, opacity=None):
        self.body.append('<path d="%s" fill="none" stroke="%s" stroke-width="%.2f" stroke-linecap="round" '
                         'stroke-linejoin="round"%s/>' % (d, colour, self.line if width is None else width,
                                                           "" if opacity is None else ' opacity="%.2f"' % opacity))

    def shine(self, x, y, w, h):
        """The small white highlight of glossy things (coins, gems, buttons)."""
        self.ellipse(x, y, w, h, P["white"], shade=False, outline=False, opacity=0.55)

    def shadow(self, cx, cy, rx, ry):
        """The soft shadow a thing casts on the floor."""
        self.ellipse(cx, cy, rx, ry, P["shadow"], shade=False, outline=False, opacity=0.18)

    def star(self, cx, cy, r, fill, shade=True, outline=True):
        pts = []
        for k in range(10):
            a = -math.pi / 2 + k * math.pi / 5
            rr = r if k % 2 == 0 else r * 0.48
            pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
        self.poly(pts, fill, shade, outline)

    def heart(self, cx, cy, s, fill, shade=True, outline=True):
        d = ("M%.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f "
             "C%.1f %.1f %.1f %.1f %.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f Z" % (
                 cx, cy + s * 0.9,
                 cx - s * 0.2, cy + s * 0.65, cx - s, cy + s * 0.2, cx - s, cy - s * 0.25,
                 cx - s, cy - s * 0.8, cx - s * 0.25, cy - s * 0.9, cx, cy - s * 0.4,
                 cx + s * 0.25, cy - s * 0.9, cx + s, cy - s * 0.8, cx + s, cy - s * 0.25,
                 cx + s, cy + s * 0.2, cx + s * 0.2, cy + s * 0.65, cx, cy + s * 0.9))
        self.path(d, fill, shade, outline)

    def cross(self, cx, cy, s, fill, outline=True):
        t = s * 0.34
        self.poly([(cx - t, cy - s), (cx + t, cy - s), (cx + t, cy - t), (cx + s, cy - t), (cx + s, cy + t),
                   (cx + t, cy + t), (cx + t, cy + s), (cx - t, cy + s), (cx - t, cy + t), (cx - s, cy + t),
                   (cx - s, cy - t), (cx - t, cy - t)], fill, False, outline)

    def digits(self, text, cx, cy, height, colour=None, width=None, outline=True):
        """A number drawn with rounded strokes (pictures carry no font)."""
        colour = colour or P["white"]
        w = height * 0.55
        gap = height * 0.22
        total = len(text) * w + (len(text) - 1) * gap
        x0 = cx - total / 2
        sw = width or height * 0.2
        for i, ch in enumerate(text):
            for stroke in DIGIT_STROKES.get(ch, []):
                pts = [(x0 + i * (w + gap) + px * w, cy - height / 2 + py * height) for px, py in stroke]
                if outline:
                    self.line_(pts, OUTLINE, sw + self.line * 1.4)
        for i, ch in enumerate(text):
            for stroke in DIGIT_STROKES.get(ch, []):
                pts = [(x0 + i * (w + gap) + px * w, cy - height / 2 + py * height) for px, py in stroke]
                self.line_(pts, colour, sw)

    def text(self):
        defs = "".join(self.defs.values())
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %.1f %.1f" '
                'preserveAspectRatio="none">\n%s%s\n</svg>\n' % (
                    self.px_w, self.px_h, self.w, self.h,
                    ("<defs>%s</defs>\n" % defs) if defs else "", "\n".join(self.body)))


# Strokes of the digits in a 1 x 1 box, y down.
DIGIT_STROKES = {
    "0": [[(0.5, 0), (0.05, 0.2), (0.05, 0.8), (0.5, 1), (0.95, 0.8), (0.95, 0.2), (0.5, 0)]],
    "1": [[(0.2, 0.2), (0.6, 0), (0.6, 1)], [(0.25, 1), (0.95, 1)]],
    "2": [[(0.05, 0.22), (0.5, 0), (0.95, 0.22), (0.9, 0.45), (0.05, 1), (0.95, 1)]],
    "3": [[(0.05, 0.1), (0.5, 0), (0.95, 0.22), (0.45, 0.48), (0.95, 0.74), (0.5, 1), (0.05, 0.9)]],
    "4": [[(0.7, 1), (0.7, 0), (0.05, 0.68), (0.95, 0.68)]],
    "5": [[(0.95, 0), (0.1, 0), (0.05, 0.45), (0.6, 0.4), (0.95, 0.7), (0.5, 1), (0.05, 0.9)]],
    "6": [[(0.85, 0.05), (0.3, 0.2), (0.05, 0.7), (0.5, 1), (0.95, 0.72), (0.5, 0.45), (0.08, 0.6)]],
    "7": [[(0.05, 0), (0.95, 0), (0.35, 1)]],
    "8": [[(0.5, 0.47), (0.1, 0.25), (0.5, 0), (0.9, 0.25), (0.5, 0.47), (0.05, 0.75), (0.5, 1), (0.95, 0.75),
           (0.5, 0.47)]],
    "9": [[(0.92, 0.4), (0.5, 0.55), (0.05, 0.28), (0.5, 0), (0.95, 0.3), (0.7, 0.8), (0.15, 0.95)]],
}

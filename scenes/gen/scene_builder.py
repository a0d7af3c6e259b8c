"""Small helpers that the scene generators share: objects, looks, colliders, route points, and
the rule that keeps a scene loadable while some of its component classes are still to come.

A scene names components by their class names. A class that the source tree does not register
yet is written with its type only (no fields): the game registers such names as empty stand-ins
(level/pending_components.cpp), so the scene loads. Once the class is in, running the generator
again writes the fields it holds for it.
"""

import json
import os
import re
import sys

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SOURCE_FOLDERS = ["engine", "platform", "shell", "level", "visits", "staff", "hud", "progression", "ads"]


def registered_component_names():
    """Every class name that some source file registers as a component."""
    names = set()
    pattern = re.compile(r"WS_REGISTER_COMPONENT\((\w+)\)")
    for folder in SOURCE_FOLDERS:
        root = os.path.join(REPO, folder)
        for dirpath, _, files in os.walk(root):
            for f in files:
                if f.endswith(".cpp"):
                    with open(os.path.join(dirpath, f), encoding="utf-8") as src:
                        names.update(pattern.findall(src.read()))
    return names


REGISTERED = registered_component_names()
# Types the scene used whose classes are not in yet: reported by the generator.
PENDING_USED = set()


def comp(type_name, enabled=True, **fields):
    """A component; its fields are dropped while its class is still a stand-in."""
    c = {"type": type_name}
    if not enabled:
        c["enabled"] = False
    if type_name in REGISTERED:
        c.update({k: v for k, v in fields.items() if v is not None})
    else:
        PENDING_USED.add(type_name)
    return c


def obj(name, pos=None, children=None, comps=None, active=True, tag=None, scale=None):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if not active:
        o["active"] = False
    if pos is not None:
        o["position"] = [round(float(v), 4) for v in pos]
    if scale is not None:
        o["scale"] = [round(float(v), 4) for v in scale]
    if comps:
        o["components"] = list(comps)
    if children:
        o["children"] = list(children)
    return o


def rgba(hex_text, alpha=1.0):
    h = hex_text.lstrip("#")
    return [round(int(h[i:i + 2], 16) / 255.0, 3) for i in (0, 2, 4)] + [alpha]


# A picture name for plain coloured shapes (floors, frames, panels): without a picture file the
# window writes a sprite's picture name on it, and a blank name writes nothing.
BACKDROP = " "


def sprite(picture, size, color=None, layer="Floor", order=0, enabled=True):
    return comp("Sprite", enabled=enabled, picture=picture, size=[size[0], size[1]],
                color=rgba(color) if isinstance(color, str) else color,
                sorting_layer=layer, sorting_order=order)


def label(text, font_size=0.32, color="#ffffff", layer="UI", order=10, text_mesh=False, align=None, max_width=None):
    """A label; with `max_width` (world units) a longer line, as a translation may be, is drawn smaller."""
    return comp("TextMesh" if text_mesh else "Label", text=text, font_size=font_size, color=rgba(color),
                sorting_layer=layer, sorting_order=order, align=align, max_width=max_width)


def collider2d(size, center=(0, 0), enabled=True):
    return comp("BoxCollider2D", enabled=enabled, size=[size[0], size[1]], center=[center[0], center[1]])


def collider3d(size, center=(0, 0), enabled=True):
    return comp("BoxCollider", enabled=enabled, size=[size[0], size[1]], center=[center[0], center[1]])


def animator(states, default=None, update_mode=None, enabled=True):
    """Animator whose states are plain named clips (name, length[, loop, effect])."""
    out = []
    for s in states:
        if isinstance(s, str):
            out.append({"name": s, "length": 0.5})
        else:
            out.append(dict(s))
    return comp("Animator", enabled=enabled, states=out, default_state=default, update_mode=update_mode)


def animation(clips, default=None, play_automatically=False):
    out = [{"name": c, "length": 0.6} if isinstance(c, str) else dict(c) for c in clips]
    return comp("Animation", clips=out, clip=default, play_automatically=play_automatically)


def way_point(name, pos, call1="", call2="", exit_fn="", delay=0.0, speed=0.0):
    """A route point object at world position `pos` (its parents stand at the origin)."""
    return obj(name, pos=pos, comps=[comp("wayPoint", delay=delay or None, callFunction=call1 or None,
                                          callFunction_2=call2 or None, callExitFunction=exit_fn or None,
                                          newMoverSpeed=speed or None)])


def write_scene(path, roots):
    with open(path, "w", encoding="utf-8") as f:
        json.dump({"objects": roots}, f, indent=1, ensure_ascii=False)
        f.write("\n")


def write_level_scene(path, roots):
    """Writes a level scene after checking that its top-level names are unique (components find
    them by name), and says which classes it carries by type only."""
    names = [r["name"] for r in roots]
    duplicates = sorted({n for n in names if names.count(n) > 1})
    if duplicates:
        sys.exit(f"top-level names must be unique: {duplicates}")
    write_scene(path, roots)
    print(f"wrote {os.path.relpath(path, REPO)} ({len(roots)} top-level objects)")
    if PENDING_USED:
        print("written without fields (classes not in yet): " + ", ".join(sorted(PENDING_USED)))

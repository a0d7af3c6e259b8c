"""The decorations of both hospitals' level scenes that show what the player bought on the
upgrade screen: the carpet, the entry floor and the reception. Each is a child of the root
"decorations" carrying its hospital's decoration component, with the looks "upgrade1" to
"upgrade" + top level; the component shows the look of the stored level. A look's picture is
named as the upgrade screen names that item's level ("Carpet (level 2)"), so one picture serves
both, and the top levels come from the upgrade screens' item tables."""

from scene_builder import comp, obj, sprite
from upgrade_screens import HOSPITAL2_ITEMS, HOSPITAL_ITEMS

# Item -> (centre, size, sorting layer, order, colour of each level).
HOSPITAL2_PLACES = {
    "carpet": ((5.4, -2.75), (3.8, 3.0), "Floor", 1, ["#f9e79f", "#f5b041", "#dc7633"]),
    "entry_floor": ((7.4, -3.6), (2.0, 1.6), "Background", 2, ["#d5dbdb", "#a9cce3", "#a2d9ce", "#d2b4de"]),
    "reception": ((1.8, -1.95), (2.8, 0.3), "Floor", 6, ["#6e2c00", "#1a5276", "#7d3c98"]),
}
HOSPITAL_PLACES = {
    "carpet": ((-1.1, -2.8), (2.2, 1.3), "Floor", 1, ["#f9e79f", "#f5b041", "#dc7633"]),
    "entry_floor": ((7.4, -3.6), (2.0, 1.6), "Background", 2, ["#d5dbdb", "#a9cce3", "#a2d9ce"]),
    "reception": ((1.2, -1.9), (2.8, 0.3), "Floor", 6, ["#6e2c00", "#1a5276", "#7d3c98"]),
}


def item_entry(items, name):
    """(caption, top level) of the upgrade item named `name`."""
    for entry in items.values():
        if entry[0] == name:
            return entry[1], entry[2]
    raise KeyError(name)


def looks(caption, top, place):
    pos, size, layer, order, colours = place
    assert len(colours) >= top, f"{caption}: a colour for each level"
    return [obj(f"upgrade{k}", pos=pos, active=(k == 1), comps=[sprite(f"{caption} (level {k})", size, colours[k - 1], layer, order)])
            for k in range(1, top + 1)]


def add_decorations(roots, component, items, places):
    """Gives the root "decorations" (made when missing) the decorations of `places`; a decoration
    object that is already there (the carpet with its sitting spots) keeps its children."""
    group = next((r for r in roots if r["name"] == "decorations"), None)
    if group is None:
        group = obj("decorations")
        roots.append(group)
    children = group.setdefault("children", [])
    for name, place in places.items():
        caption, top = item_entry(items, name)
        target = next((c for c in children if c["name"] == name), None)
        if target is None:
            target = obj(name)
            children.append(target)
        target["children"] = looks(caption, top, place) + target.get("children", [])
        target.setdefault("components", []).append(comp(component, name=name, max_upgrade=top))
    return roots


def hospital2_decorations(roots):
    return add_decorations(roots, "Hospital2_dec_upgrade", HOSPITAL2_ITEMS, HOSPITAL2_PLACES)


def hospital_decorations(roots):
    return add_decorations(roots, "Hospital_dec_upgrade", HOSPITAL_ITEMS, HOSPITAL_PLACES)

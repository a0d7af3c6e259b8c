"""The stars of a level's result panel, shared by both hospitals' in-level screens.

Each star "Panel/star" + k grows in when the in-level screen enables its animator (earned stars
only). Star k first waits STAR_GAP * (k - 1) seconds unseen, so that the stars come one after the
other, then grows over STAR_GROW seconds; as it is full its clip event `play_star_sound` + k
calls its own `star_sound`, which lights the glint "level_comp_stars/level_star" + k and asks the
sound bus for the star's sound."""

from scene_builder import comp, obj, sprite

STAR_GROW = 0.4
STAR_GAP = 0.5
STAR_SIZE = (0.9, 0.9)
GLINT_SIZE = (1.2, 1.2)


def star_x(k):
    return -1.6 + 1.6 * (k - 1)


STAR_Y = 1.35


def star_states(k):
    grow = {"name": "star", "length": STAR_GROW, "effect": "scale", "from": [0, 0], "to": [1, 1],
            "events": [{"time": STAR_GROW, "name": f"play_star_sound{k}"}]}
    if k == 1:
        return [grow]
    wait = {"name": "wait", "length": round(STAR_GAP * (k - 1), 4), "effect": "scale", "from": [0, 0], "to": [0, 0],
            "next": "star"}
    return [wait, grow]


def result_star(k, layer, order, animator):
    """Star k of a result panel; `animator` is the scene builder's animator()."""
    states = star_states(k)
    return obj(f"star{k}", pos=(star_x(k), STAR_Y), comps=[
        sprite("brown_star", STAR_SIZE, "#a04000", layer, order),
        animator(states, default=states[0]["name"], enabled=False),
        comp("star_sound")])


def level_comp_stars(layer, order):
    """The glints behind the stars of the success panel, lit one by one as each star sounds."""
    return obj("level_comp_stars", children=[
        obj(f"level_star{k}", pos=(star_x(k), STAR_Y), active=False,
            comps=[sprite("star glint", GLINT_SIZE, [1.0, 0.95, 0.6, 0.6], layer, order)])
        for k in (1, 2, 3)])

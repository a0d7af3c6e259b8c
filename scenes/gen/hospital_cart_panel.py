"""The cart panel "player_cart_panel" of both hospitals: three panels of 3, 4 and 5 slots, the one
of the nurse's cart level shown, each slot with its background, give-back cross and tap; the
slider paints the carried items on the nurse's cart too."""

from hospital2_people import cart_item_paths
from scene_builder import collider2d, comp, obj, sprite
import hospital_layout as L

UI = "UI"


def cart_panel_object(item_class, slider_class, parent_path=""):
    """The panel under `parent_path` ("" for the scene's top level)."""
    panels = []
    for level, slots in ((1, 3), (2, 4), (3, 5)):
        items = []
        for i in range(1, slots + 1):
            items.append(obj("cart_item%d" % i, pos=(-0.9 * (slots - 1) / 2 + 0.9 * (i - 1), 0), children=[
                obj("base%d" % i, active=False, comps=[sprite("slot", (0.8, 0.8), "#d5dbdb", UI, 1)]),
                obj("Cross", pos=(0.3, 0.3), active=False, comps=[sprite("cross", (0.25, 0.25), "#e74c3c", UI, 3)]),
            ], comps=[sprite("", (0.6, 0.6), None, UI, 2), collider2d((0.8, 0.8)), comp(item_class)]))
        panels.append(obj("cart_panel%d" % level, active=(level == 1), children=items,
                          comps=[sprite("nurse's cart", (0.9 * slots + 0.3, 0.85), "#566573", UI, 0)]))
    p = parent_path + "player_cart_panel"
    slider = comp(slider_class, player_cart_panel=p + "/cart_panel1",
                  cart_panel1=p + "/cart_panel1", cart_panel2=p + "/cart_panel2", cart_panel3=p + "/cart_panel3",
                  player_cart_img=cart_item_paths())
    return obj("player_cart_panel", pos=L.CART_PANEL, children=panels, comps=[slider])


def cart_panel():
    """The first hospital's, at the scene's top level."""
    return cart_panel_object("Hospital_cart_item_press", "Hospital_cart_slider")

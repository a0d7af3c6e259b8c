"""The shop window ("INAppHandler" with its window and confirmation panel) and the rewarded-video
prompt ("VideoAddCongoPrompt"), as the home screen and the upgrade screens carry them under
"UI Root". Both are drawn on the "Top" layer, over every prompt of their screen, since a prompt
that finds the player short of coins or gems opens the shop over itself.

The amounts and prices are listed in scenes/README.md ("Shop window and reward prompt").
"""

from scene_builder import BACKDROP, animator, collider2d, comp, label, obj, sprite

LAYER = "Top"
FULL = (17.8, 10.0)
UI = "UI Root"
SHOP = UI + "/INAppHandler"
WINDOW = SHOP + "/In_appPrompt"

# The coin page: coins given for a gem price.
EXCHANGES = [(500, 5), (1200, 10), (3000, 20)]
# The gem page: the store's product id, the gems it gives (the game's own table holds the same
# numbers and is what pays), and the price shown.
GEM_PACKS = [("gems_pack_20", 20, "0.99"), ("gems_pack_60", 60, "2.49"), ("gems_pack_150", 150, "4.99")]


def closing_panel(size, order, children):
    """A window's "Panel": it scales in when shown and shrinks away once "exit" is set."""
    return obj("Panel", children=children, comps=[
        sprite(BACKDROP, size, "#fdf8ee", LAYER, order),
        animator([{"name": "open", "length": 0.2, "effect": "scale", "from": [0.8, 0.8], "to": [1, 1],
                   "transitions": [{"when": "exit", "value": True, "to": "close"}]},
                  {"name": "close", "length": 0.4, "effect": "scale", "from": [1, 1], "to": [0.2, 0.2]}],
                 default="open")])


def text(name, value, pos, size, order, colour="#1d4e5f"):
    return obj(name, pos=pos, comps=[label(value, size, colour, LAYER, order)])


def button(name, caption, pos, size, colour, target, method, order, pass_pressed=None, children=()):
    return obj(name, pos=pos, children=[text("Label", caption, (0, 0), 0.3, order + 1, "#ffffff")] + list(children),
               comps=[sprite(BACKDROP, size, colour, LAYER, order), collider2d(size),
                      comp("Button", target=target, method=method, pass_pressed=pass_pressed)])


def shade(order):
    """Dims the screen and takes every tap behind the window."""
    return [sprite(BACKDROP, FULL, [0, 0, 0, 0.55], LAYER, order), collider2d(FULL)]


def entry_row(name, x, top_caption, button_caption, method, order, entry_children):
    caption = button("buy", button_caption, (0, -0.9), (1.7, 0.6), "#4caf50", SHOP, method, order + 2, pass_pressed=True)
    return obj(name, pos=(x, -0.1), children=[
        obj("card", comps=[sprite(BACKDROP, (2.3, 2.7), "#e8f1f5", LAYER, order)]),
        text("caption", top_caption, (0, 0.8), 0.28, order + 1)] + entry_children(order) + [caption])


def coin_page(order):
    entries = []
    for k, (coins, gems) in enumerate(EXCHANGES):
        def parts(o, coins=coins, gems=gems):
            return [obj("coin", pos=(0, 0.25), comps=[sprite("coin", (0.5, 0.5), "#f5c518", LAYER, o + 1)]),
                    text("coin_amount", str(coins), (0, -0.3), 0.36, o + 1)]
        row = entry_row(f"coin_pack{k + 1}", -2.7 + 2.7 * k, "Coins", str(gems), "coin_Pack", order, parts)
        # The gem price on the button is its child "amount", read when pressed.
        row["children"][-1]["children"][0]["name"] = "amount"
        entries.append(row)
    return obj("CoinInApp", children=entries)


def gem_page(order):
    entries = []
    for k, (product, gems, price) in enumerate(GEM_PACKS):
        def parts(o, gems=gems):
            return [obj("gem", pos=(0, 0.25), comps=[sprite("gem", (0.5, 0.5), "#4fc3f7", LAYER, o + 1)]),
                    text("gem_amount", str(gems), (0, -0.3), 0.36, o + 1)]
        entries.append(entry_row(product, -2.7 + 2.7 * k, "Gems", price, "gem_Pack", order, parts))
    return obj("GemsInApp", active=False, children=entries)


def shop_handler(money_label, gem_label, energy_label, order=10):
    """"INAppHandler": the shop component with its window and its confirmation panel."""
    panel = closing_panel((9.6, 6.4), order + 1, [
        text("text", "Shop", (0, 2.6), 0.6, order + 2),
        button("cross", "X", (4.3, 2.75), (0.8, 0.8), "#d9534f", SHOP, "cross_btn", order + 2),
        coin_page(order + 2), gem_page(order + 2),
        button("backBtn", "<", (-4.35, -0.1), (0.7, 1.2), "#3b7dd8", SHOP, "moneyBuy_fun", order + 2),
        button("nextBtn", ">", (4.35, -0.1), (0.7, 1.2), "#3b7dd8", SHOP, "gemsBuy_fun", order + 2),
        text("swipe_hint", "Swipe to change the page", (0, -2.05), 0.24, order + 2, "#7f8c8d"),
        # The window's watch-video button: its picture follows the open page.
        button("video_btn", "Watch", (0, -2.65), (2.6, 0.7), "#8e44ad", UI, "onVideoAddCalling", order + 2),
    ])
    window = obj("In_appPrompt", active=False, children=[panel], comps=shade(order))
    confirmation = obj("In_appConfirmationPrompt", active=False, comps=shade(order + 20), children=[
        closing_panel((6.0, 3.0), order + 21, [
            obj("notGemsLbl", pos=(0, 0.4), active=False,
                comps=[label("Not enough Gems!", 0.45, "#c0392b", LAYER, order + 22)]),
            button("close_btn", "OK", (0, -0.8), (1.8, 0.6), "#4caf50", SHOP, "cross_btnCon", order + 22)])])
    looks = obj("looks", active=False, children=[
        obj("watch_earncoin", comps=[sprite("watch_earncoin", (2.6, 0.7), "#e0a526", LAYER, order + 3)]),
        obj("watch_eargems", comps=[sprite("watch_eargems", (2.6, 0.7), "#3b7dd8", LAYER, order + 3)])])
    return obj("INAppHandler", children=[window, confirmation, looks], comps=[comp(
        "inAppScript", money_label=money_label, gem_label=gem_label, energy_label=energy_label,
        In_appPrompt=WINDOW, In_appConfirmationPrompt=SHOP + "/In_appConfirmationPrompt",
        watch_earncoin=SHOP + "/looks/watch_earncoin", watch_eargems=SHOP + "/looks/watch_eargems",
        shop_video_btn=WINDOW + "/Panel/video_btn")])


def reward_prompt(claim_method, order=40):
    """"VideoAddCongoPrompt": what a watched video brings; its claim button takes it."""
    bg = obj("videoBg", comps=[sprite(BACKDROP, (6.4, 4.6), "#fdf8ee", LAYER, order + 1)], children=[
        text("lbl_2", "You have received", (0, 1.6), 0.42, order + 2),
        obj("coin_ing", pos=(-0.8, 0.45), comps=[sprite("coin", (0.9, 0.9), "#f5c518", LAYER, order + 2)]),
        text("videoAmount", "0", (0.6, 0.45), 0.6, order + 2),
        text("lbl", "Rewards!", (0, -0.6), 0.42, order + 2),
        button("okBtn", "Claim", (0, -1.6), (2.2, 0.7), "#4caf50", UI, claim_method, order + 2)])
    return obj("VideoAddCongoPrompt", active=False, children=[bg], comps=shade(order))


def reward_pictures(order=40):
    """The reward pictures the prompt takes its look from."""
    return obj("reward_pictures", active=False, children=[
        obj("coin_img", comps=[sprite("coin", (0.9, 0.9), "#f5c518", LAYER, order + 2)]),
        obj("gem_img", comps=[sprite("gem", (0.9, 0.9), "#4fc3f7", LAYER, order + 2)])])


def reward_calling(watch_button, claim_label=None, exit_button=None):
    """The reward prompt component's fields for a screen's "UI Root"."""
    return comp("AdCoVideoAdCalling", AdCoButton=watch_button, AdCoButton_exit=exit_button,
                VideoAddCongoPrompt=UI + "/VideoAddCongoPrompt", homeCoinsLbl=claim_label,
                coin_img=UI + "/reward_pictures/coin_img", gem_img=UI + "/reward_pictures/gem_img")

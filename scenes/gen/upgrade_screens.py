"""The two upgrade screens: "Hospital_Mode2_Store" (second hospital) and "lunvek_store" (first).

Each screen is the hospital seen from above: the upgrade items ("all_counters/counterN") stand
where their stations, rooms and decorations stand in the levels, the rooms not yet bought are
for-sale spots, and "UI Root" carries the top bar, Play, the briefing and the prompts. The
prices and minutes of every upgrade step and the room prices are chosen here (PRICES below);
scenes/README.md lists them with their reasons, and tests/progression checks that a player who
earns each level's target can pay for them at the pace the levels open them.

Run: python3 scenes/gen/upgrade_screens.py
"""

import os

from scene_builder import BACKDROP, REPO, animation, animator, collider2d, collider3d, comp, label, obj, sprite, write_scene
import shop_window

UI = "UI"
PROMPT = "Prompt"
TOP = "Top"
FULL = (17.8, 10.0)


def minutes(price):
    """A step runs about a minute per hundred coins (2 to 60): the wait matches the saving."""
    return max(2, min(60, (price + 50) // 100))


# Per hospital, slot -> (item name, caption, top level, prices of the steps from level 1, 2, 3,
# first level at which the item is on the screen). Rooms of the second hospital are bought at
# once in the room prompt, so their steps have no minutes.
HOSPITAL2_ITEMS = {
    1: ("Food1", "Cold drinks", 3, [250, 900], 4),
    2: ("Food2", "Chips", 3, [500, 1400], 13),
    3: ("Food3", "Microwave", 2, [1700], 33),
    4: ("Food4", "Coffee", 2, [1400], 27),
    5: ("Food5", "Newspapers", 3, [150, 700], 1),
    6: ("room1", "Skin room", 3, [300, 1100], 1),
    7: ("room2", "ECG room", 3, [600, 1600], 5),
    8: ("room3", "Cardiology room", 3, [800, 2100], 15),
    9: ("room4", "Ambulatory room", 3, [1300, 2400], 28),
    10: ("carpet", "Carpet", 3, [150, 600], 1),
    11: ("entry_floor", "Entry floor", 4, [200, 700, 1800], 1),
    12: ("reception", "Reception", 3, [400, 1300], 1),
    13: ("sofa", "Sofas", 3, [250, 900], 1),
    14: ("player", "Nurse's cart", 3, [400, 1700], 1),
}
HOSPITAL2_INSTANT = {"room1", "room2", "room3", "room4"}
# Spot -> (upgrade slot, price, first level, room number for its texts).
HOSPITAL2_SPOTS = {"room12": (7, 1000, 5, 12), "room17": (8, 1500, 15, 17), "room16": (9, 3000, 28, 16)}
# The screen's food counter list, in the order of its flags: food5, food1, food2, food4, food3.
HOSPITAL2_FOOD_ORDER = [5, 1, 2, 4, 3]

HOSPITAL_ITEMS = {
    1: ("Food1", "Glucose", 4, [600, 2500, 6000], 15),
    2: ("Food2", "Injections", 4, [400, 2000, 5000], 9),
    3: ("Food3", "Medical store", 4, [200, 1200, 3500], 1),
    4: ("Food4", "Soup", 3, [900, 5000], 21),
    5: ("Food5", "Newspapers", 3, [150, 1500], 1),
    6: ("room1", "Dental room", 3, [300, 2500], 1),
    7: ("room2", "Lungs room", 3, [400, 3000], 1),
    8: ("room3", "Nephrology room", 3, [700, 4000], 5),
    9: ("room4", "Cardiology room", 3, [1800, 9000], 25),
    10: ("room5", "Neurology room", 3, [1000, 6000], 12),
    11: ("room6", "X-ray room", 3, [1400, 7500], 19),
    12: ("carpet", "Carpet", 3, [150, 1200], 1),
    13: ("entry_floor", "Entry floor", 3, [200, 1600], 1),
    14: ("reception", "Reception", 3, [400, 2600], 1),
    15: ("sofa", "Sofas", 3, [250, 1800], 1),
    16: ("player", "Nurse's cart", 3, [500, 3500], 1),
}
HOSPITAL_SPOTS = {"room14": (8, 1000, 5, 14), "room18": (10, 1800, 12, 18), "room19": (11, 2500, 19, 19),
                  "room16": (9, 3500, 25, 16)}
HOSPITAL_FOOD_ORDER = [1, 2, 3, 4, 5]

# The pictures of the eight upgrade notices (levels 3, 6, 9, 18, 25, 32, 35, 40), as (slot,
# level) of the picture library. The second hospital's notices ask for a room's medicine: the
# picture is that medicine at the level it asks for. The first hospital's show an item the
# player has by then, one step up; level 6 is the medical store its pointer then points at.
HOSPITAL2_NOTICE_PICTURES = [(15, 2), (15, 3), (16, 2), (16, 3), (17, 2), (17, 3), (18, 2), (18, 3)]
HOSPITAL_NOTICE_PICTURES = [(6, 2), (3, 2), (2, 2), (10, 2), (11, 2), (9, 2), (1, 3), (4, 3)]

# Where each item stands (the hospital from above: rooms along the top, the hall below).
HOSPITAL2_PLACES = {
    6: (-5.4, 2.2), 7: (-1.8, 2.2), 8: (1.8, 2.2), 9: (5.4, 2.2),
    1: (-7.3, -0.9), 2: (-7.3, -2.3), 3: (-7.3, -3.7), 4: (-4.9, -0.5), 5: (-3.1, -0.5),
    14: (-4.6, -2.8), 12: (0.0, -1.1), 13: (-0.6, -3.7), 10: (3.2, -2.7), 11: (6.6, -1.4),
}
HOSPITAL_PLACES = {
    6: (-7.2, 2.2), 7: (-4.3, 2.2), 8: (-1.45, 2.2), 9: (1.45, 2.2), 10: (4.3, 2.2), 11: (7.2, 2.2),
    1: (-7.3, -0.9), 2: (-7.3, -2.3), 3: (-7.3, -3.7), 4: (-4.9, -0.5), 5: (-3.1, -0.5),
    16: (-4.6, -2.8), 14: (0.0, -1.1), 15: (-0.6, -3.7), 12: (3.2, -2.7), 13: (6.6, -1.4),
}

ROOM_SIZE2 = (3.2, 2.2)
ROOM_SIZE1 = (2.6, 2.0)
ITEM_SIZE = (1.5, 1.0)
LEVEL_COLOURS = ["#aab7b8", "#76d7c4", "#5dade2", "#af7ac5"]
MARKER_GREEN = "#2ecc71"
MARKER_YELLOW = "#f4d03f"


def check_prices(items):
    for slot, (name, _, top, prices, _) in items.items():
        assert len(prices) == top - 1, f"slot {slot}: one price per step below the top"
        assert top in (2, 3, 4), f"slot {slot}: top level 2, 3 or 4"


# The picture library: inactive sources that the screen and the items copy pictures from.
def picture(name, colour, size=(1.0, 1.0)):
    return obj(name, comps=[sprite(name, size, colour, PROMPT, 6)])


def slot_picture_name(items, slot, level):
    if slot in items:
        return f"{items[slot][1]} (level {level})"
    # The second hospital's slots 15 to 18 are the medicines of rooms 1 to 4.
    return f"{items[slot - 9][1]} medicine (level {level})"


def picture_library(items, slot_count):
    children = [picture("star_on", "#f4d03f", (0.45, 0.45)), picture("star_off", "#7f8c8d", (0.45, 0.45))]
    for k in range(1, 5):
        children.append(picture(f"green_bar{k}", MARKER_GREEN, (0.1, 0.28)))
        children.append(picture(f"yellow_bar{k}", MARKER_YELLOW, (0.1, 0.28)))
    for slot in range(1, slot_count + 1):
        for level in range(1, 5):
            children.append(picture(f"slot{slot}_level{level}", LEVEL_COLOURS[level - 1], (1.6, 1.2)))
    for c in children[-4 * slot_count:]:
        slot, level = c["name"][4:].split("_level")
        c["components"][0]["picture"] = slot_picture_name(items, int(slot), int(level))
    return obj("pictures", active=False, children=children)


def list_of(slot_count, level):
    return [f"pictures/slot{s}_level{level}" for s in range(1, slot_count + 1)]


def upgrade_item(slot, entry, place, size, detail_type, instant):
    name, caption, top, prices, _ = entry
    w, h = size
    looks = [obj(f"upgrade{k}", active=(k == 1), comps=[sprite(f"{caption} (level {k})", size, LEVEL_COLOURS[k - 1], "Floor", 2)])
             for k in range(1, top + 1)]
    bars = [obj(f"New Sprite{k}", pos=(-0.18 + 0.12 * (k - 1), 0),
                comps=[sprite("green_bar", (0.1, 0.28), MARKER_GREEN, UI, 5)]) for k in range(1, 5)]
    children = looks + [
        obj("upgrade_anim", pos=(w / 2 - 0.35, h / 2 - 0.25), active=False, children=bars,
            comps=[animator([{"name": "bounce", "length": 0.8, "loop": True, "effect": "pulse", "to": [1.15, 1.15]}])]),
        obj("tick", pos=(w / 2 - 0.3, h / 2 - 0.25), active=False, comps=[sprite("tick", (0.4, 0.4), "#27ae60", UI, 5)]),
        obj("timer_on", pos=(0, 0.05), active=False, children=[
            obj("timer_value", comps=[label("0:00", 0.3, "#ffffff", UI, 7, text_mesh=True)])],
            comps=[sprite("timer badge", (1.0, 0.42), "#1f618d", UI, 6)]),
        obj("already_anim", pos=(0, h / 2 + 0.25), children=[
            obj("anim1", active=False, comps=[label("Already Upgraded", 0.26, "#c0392b", UI, 9, text_mesh=True)]),
            obj("anim2", pos=(0.02, -0.02), active=False, comps=[label("Already Upgraded", 0.26, "#ffffff", UI, 8, text_mesh=True)]),
        ]),
        obj("upgrade_effect_particle", active=False,
            comps=[comp("Particles", count=16, color=[1, 0.9, 0.3, 1], sorting_layer=UI, sorting_order=10)]),
    ]
    minutes_list = [0 if instant else minutes(p) for p in prices]
    bar_refs = {f"green_bar{'' if k == 1 else k}": f"pictures/green_bar{k}" for k in range(1, 5)}
    bar_refs.update({f"yellow_bar{'' if k == 1 else k}": f"pictures/yellow_bar{k}" for k in range(1, 5)})
    return obj(f"counter{slot}", pos=place, children=children, comps=[
        collider2d(size),
        comp(detail_type, counter_name=name, max_upgrade=top, upgrade_amount_arr=prices, gems_arr=minutes_list, **bar_refs),
    ])


def button(name, text, pos, method, target="UI Root", size=(1.6, 0.6), colour="#2e86c1", layer=PROMPT, order=5,
           pass_pressed=None, three_d=False, children=(), active=True):
    col = collider3d(size) if three_d else collider2d(size)
    return obj(name, pos=pos, active=active, children=list(children), comps=[
        sprite(BACKDROP, size, colour, layer, order), col,
        comp("Button", target=target, method=method, pass_pressed=pass_pressed),
        label(text, 0.28, "#ffffff", layer, order + 1)])


def closing_panel(size, colour="#1f618d", children=()):
    """A prompt's "Panel": its animator plays the closing clip when "exit" is set."""
    return obj("Panel", children=list(children), comps=[
        sprite(BACKDROP, size, colour, PROMPT, 1),
        animator([{"name": "open", "length": 0.2, "effect": "scale", "from": [0.8, 0.8], "to": [1, 1],
                   "transitions": [{"when": "exit", "value": True, "to": "close"}]},
                  {"name": "close", "length": 0.3, "effect": "scale", "from": [1, 1], "to": [0.2, 0.2]}], default="open")])


def text(name, value, pos, size=0.3, colour="#ffffff", layer=PROMPT, order=3):
    return obj(name, pos=pos, comps=[label(value, size, colour, layer, order)])


def picture_slot(name, pos, size=(1.8, 1.3)):
    return obj(name, pos=pos, comps=[sprite(BACKDROP, size, "#d5dbdb", PROMPT, 3)])


def stars(name, count, pos, active=True):
    return obj(name, pos=pos, active=active, children=[
        obj(f"star{k}", pos=(-0.55 * (count - 1) / 2 + 0.55 * (k - 1), 0), comps=[sprite("star_off", (0.45, 0.45), "#7f8c8d", PROMPT, 4)])
        for k in range(1, count + 1)])


def top_bar():
    def backing(name, x, value_name, value, buy_name, buy_method, extra=()):
        # The coin and gem "+" open the shop window's pages; energy never runs out, so its "+"
        # (hidden by the screen) opens nothing.
        buy = (button(buy_name, "+", (1.15, 0), buy_method, target="UI Root/INAppHandler", size=(0.5, 0.5),
                      colour="#27ae60", layer=UI, order=4, three_d=True) if buy_method else
               obj(buy_name, pos=(1.15, 0), comps=[sprite(BACKDROP, (0.5, 0.5), "#27ae60", UI, 4)]))
        return obj(name, pos=(x, 4.45), children=[obj("bg", children=[
            obj(value_name, pos=(0.1, 0), comps=[label(value, 0.32, "#ffffff", UI, 4)]), buy] + list(extra),
            comps=[sprite(BACKDROP, (2.9, 0.6), "#154360", UI, 2)])])
    return obj("base_ui", children=[
        button("home_btn", "Home", (-8.0, 4.45), "home_back", size=(1.4, 0.6), colour="#922b21", layer=UI, order=3, three_d=True),
        backing("money_bg", -4.6, "money_label", "0", "buy_coin", "moneyBuy_fn_call",
                [obj("coin", pos=(-1.1, 0), comps=[sprite("coin", (0.4, 0.4), "#f1c40f", UI, 4)])]),
        backing("diamond_bg", -1.1, "gem_label", "0", "buy_gems", "gemsBuy_fun_call",
                [obj("gem", pos=(-1.1, 0), comps=[sprite("gem", (0.4, 0.4), "#5dade2", UI, 4)])]),
        backing("energy_bg", 2.4, "energy_label", "15/15", "buy_energy", None,
                [obj("energy", pos=(-1.1, 0), comps=[sprite("energy", (0.4, 0.4), "#e67e22", UI, 4)])]),
        button("start_btn", "Play", (7.3, -4.2), "start_game", size=(2.4, 0.9), colour="#1e8449", layer=UI, order=6,
               pass_pressed=True, three_d=True, children=[
                   obj("Label", pos=(0, 0.08), comps=[label("Play", 0.4, "#ffffff", UI, 8)]),
                   obj("Energy_Label", pos=(0.85, -0.25), comps=[label("0", 0.22, "#f9e79f", UI, 8)])]),
    ])


def briefing():
    rows = [("level_text", "Level", "level_no", "1", 1.0), ("Target_text", "Target :", "target_value", "0", 0.2),
            ("customer_text", "Patients :", "customer_value", "0", -0.6), ("Time_text", "Time :", "Time_value", "0:00", -1.4)]
    children = [text("Briefing_text", "Briefing", (0, 2.0), 0.5)]
    for left, left_text, right, right_text, y in rows:
        children += [text(left, left_text, (-1.2, y), 0.34, "#d6eaf8"), text(right, right_text, (1.4, y), 0.34)]
    children.append(button("close", "OK", (0, -2.3), "close_brief1", size=(1.8, 0.6), colour="#1e8449"))
    return obj("briefing", children=[closing_panel((6.4, 5.4), children=children)])


def item_prompt():
    children = [text("upgrade", "Upgrades", (0, 2.3), 0.45)]
    children += [stars(f"type{m}", m, (0, 1.65), active=(m == 3)) for m in (2, 3, 4)]
    children += [
        text("utt1", "Upgrade-", (-2.4, 0.95), 0.28), text("Upgrade_Text1", "1", (-1.55, 0.95), 0.28),
        picture_slot("upgrade_img1", (-2.2, -0.2)),
        text("arrow", ">", (0, -0.2), 0.6),
        text("utt2", "Upgrade-", (1.9, 0.95), 0.28), text("Upgrade_Text2", "2", (2.75, 0.95), 0.28),
        picture_slot("upgrade_img2", (2.2, -0.2)),
        text("up_text", "Upgrade will increase your profit by 25%", (0, -1.35), 0.26, "#f9e79f"),
        button("buy_btn", "", (-1.4, -2.3), "buy_yes", size=(2.0, 0.6), colour="#1e8449", children=[
            obj("coin", pos=(-0.6, 0), comps=[sprite("coin", (0.3, 0.3), "#f1c40f", PROMPT, 7)]),
            text("upgrade_amount_label", "0", (0.15, 0), 0.3, order=7)]),
        button("close_btn", "Close", (1.6, -2.3), "close_upgrade", colour="#922b21"),
    ]
    return obj("upgrade_prompt", active=False, children=[closing_panel((7.4, 5.6), children=children)])


def room_part(name, x, kind_text, with_arrow):
    children = [
        text("title", name, (0, 1.75), 0.34, "#f9e79f"),
        stars("type3", 3, (0, 1.25)),
        text("utt1", "Upgrade-", (-1.35, 0.75), 0.24), text(f"{name}_level1", "1", (-0.65, 0.75), 0.24),
        text("utt2", "Upgrade-", (0.85, 0.75), 0.24), text(f"{name}_level2", "2", (1.55, 0.75), 0.24),
        picture_slot("img1", (-1.0, -0.05), (1.5, 1.0)), picture_slot("img2", (1.0, -0.05), (1.5, 1.0)),
        text("up_text", kind_text, (0, -0.95), 0.2, "#f9e79f"),
        # Shown in place of the buy button once the part is at its top.
        obj("full_upgrade", pos=(0, -1.7), active=False, comps=[label("Full Upgrade", 0.3, "#58d68d", PROMPT, 3)]),
    ]
    buy = button("buy_btn", "", (0, -1.7), "room_upgrade_yes", size=(1.8, 0.55), colour="#1e8449", pass_pressed=True,
                 children=[text("upgrade_amount_label", "0", (0.1, 0), 0.28, order=7)])
    if with_arrow:
        buy["components"].append(animation([{"name": "pulse", "length": 0.6, "loop": True, "effect": "pulse"}],
                                           default="pulse"))
        children.append(obj("arrow", pos=(0, -1.15), active=False, comps=[sprite("arrow", (0.4, 0.4), "#e74c3c", PROMPT, 8)]))
    children.append(buy)
    return obj(name, pos=(x, 0), children=children)


def room_prompt():
    children = [text("upgrade", "Upgrades", (0, 2.75), 0.45),
                room_part("Room", -2.45, "Upgrade will give you extra 20 coins for each treatment.", False),
                room_part("Medicine", 2.45, "Upgrade will give you new medicine.", True),
                button("close_btn", "Close", (0, -2.8), "close_room_upgrade", colour="#922b21")]
    return obj("room_prompt", active=False, children=[closing_panel((9.8, 6.4), children=children)])


def finish_now_prompt():
    children = [text("finish_text", "Finish Now", (0, 2.0), 0.45), picture_slot("counter_img", (0, 0.7)),
                text("text", "Do You Want To Finish Now ?", (0, -0.4), 0.3),
                text("time", "0:00", (-1.2, -1.1), 0.34), text("gems", "1", (1.2, -1.1), 0.34, "#85c1e9"),
                button("finish_btn", "Finish", (-1.2, -2.0), "finish_gem_fn", colour="#1e8449"),
                button("close_btn", "Close", (1.2, -2.0), "close_finish_now", colour="#922b21")]
    return obj("finish_now_prompt", active=False, children=[closing_panel((6.4, 5.0), children=children)])


def upgraded_prompt():
    children = [text("up_text", "", (0, 1.6), 0.32), picture_slot("image", (0, 0.2)),
                button("close_btn", "OK", (0, -1.6), "close_upgraded_panel", colour="#1e8449")]
    return obj("upgraded_prompt", active=False, children=[closing_panel((6.0, 4.4), children=children)])


def notice_prompt(with_upgrade):
    caption = "Upgrade" if with_upgrade else "OK"
    children = [text("upgrade", "Upgrade", (0, 1.8), 0.45), picture_slot("img", (0, 0.5)),
                text("text", "you need to upgrade this counter", (0, -0.6), 0.3),
                button("close_ac_panel", "", (0, -1.6), "close_notifyPanel", size=(2.2, 0.6), colour="#1e8449",
                       children=[text("Upgrade_text", caption, (0, 0), 0.3, order=7)])]
    return obj("notify_prompt", active=False, children=[closing_panel((6.0, 4.6), children=children)])


def shortfall(name, caption, method):
    return obj(name, active=False, children=[closing_panel((5.0, 2.6), children=[
        text("text", caption, (0, 0.4), 0.32), button("close_btn", "OK", (0, -0.7), method, colour="#1e8449")])])


def purchase_prompt(spot, slot, room_no, language_type, caption):
    panel = closing_panel((6.0, 3.4), children=[
        text("title", "Buy", (0, 1.1), 0.45),
        text("dec", f"you need to buy {caption}", (0, 0.3), 0.3),
        button("Buy_Btn", "", (0, -0.9), "Room_Buy_Btn", target=f"{spot}/buy_area", size=(2.2, 0.6), colour="#1e8449",
               children=[obj("coin", pos=(-0.7, 0), comps=[sprite("coin", (0.3, 0.3), "#f1c40f", PROMPT, 7)]),
                         text("Buy_text", "0", (0.15, 0), 0.3, order=7)]),
        # Leaving without buying: back to the home screen.
        button("home_btn", "Later", (2.3, -0.9), "home_back", size=(1.1, 0.5), colour="#922b21")])
    panel["position"] = [0, -1.6, 0]
    return obj(f"{spot}Purchase", active=False, children=[panel], comps=[
        comp(language_type, Room_no=room_no, title=f"UI Root/{spot}Purchase/Panel/title", dec=f"UI Root/{spot}Purchase/Panel/dec")])


def spot_object(spot, slot, price, level, place, size, buy_type, caption):
    return obj(spot, pos=place, children=[
        obj("sign", comps=[label(f"{caption} for sale", 0.26, "#ffffff", "Floor", 4, text_mesh=True)]),
        obj("buy_area", comps=[collider2d(size), comp(buy_type, amount=price, counter_no=slot, RoomBuy_at_Level=level)]),
    ], comps=[sprite(BACKDROP, size, "#566573", "Floor", 2)])


def loading_captions():
    children = [obj("no_touch", active=False, comps=[sprite("play_loading", FULL, [0.05, 0.1, 0.15, 0.85], TOP, 0),
                                                     collider2d(FULL)])]
    for k, caption in enumerate(["Opening Hospital...", "Filling store...", "Loading counters...", "Getting Ready..."], start=1):
        children.append(obj(f"Label{k}", active=False, comps=[label(caption, 0.6, "#ffffff", TOP, 2)]))
    return obj("play_loading", children=children)


def call_out(name, pos, caption, method=None):
    """A tutorial step: its call-out and a bobbing pointer. With a method, a tap on the
    call-out presses the screen's button of that name."""
    press = [collider2d((7.6, 0.9)), comp("Button", target="UI Root", method=method)] if method else []
    return obj(name, pos=pos, active=False, children=[
        obj("call_out", children=[obj("Label", comps=[label(caption, 0.26, "#1b2631", TOP, 3)])],
            comps=[sprite("call_out", (7.6, 0.9), "#fdebd0", TOP, 2)] + press),
        obj("pointer", pos=(0, 0.75), comps=[sprite("pointer", (0.5, 0.5), "#e74c3c", TOP, 2),
                                             animator([{"name": "bob", "length": 0.8, "loop": True, "effect": "pulse"}])])])


def tutorial(first_hospital):
    steps = [call_out("tut_briefingStore", (0, -3.6), "Here you will get the current level target. Try to treat patients within given time."),
             call_out("tut_welcomeStore", (3.0, -3.0), "Tap Play to open the hospital for the day.", "Start_game_tuto"),
             call_out("tut_vipRoom", (0, 2.6), "VIP patients pay more: keep their room ready.")]
    if first_hospital:
        steps.append(call_out("tut_upgrade_tablet", (-4.2, -3.2), "Tap on medical store to upgrade it."))
        steps.append(call_out("tut_roombuy_kidney", (0, -3.8), "Tap on Buy button to purchase it."))
    return obj("tutorial", children=steps)


def ui_root(screen_type, spots, items, slot_count, food_order, language_type, second_hospital):
    prompts = [briefing(), item_prompt(), finish_now_prompt()]
    fields = dict(
        money_label="UI Root/base_ui/money_bg/bg/money_label", gem_label="UI Root/base_ui/diamond_bg/bg/gem_label",
        energy_label="UI Root/base_ui/energy_bg/bg/energy_label", briefing_panel="UI Root/briefing",
        upgrade_panel="UI Root/upgrade_prompt", finish_now_panel="UI Root/finish_now_prompt",
        sprite_no_touch="UI Root/sprite_no_touch", star_enable="pictures/star_on", star_disable="pictures/star_off",
        upgrade_amount_label="UI Root/upgrade_prompt/Panel/buy_btn/upgrade_amount_label",
        finish_time_label="UI Root/finish_now_prompt/Panel/time", finish_gem_val="UI Root/finish_now_prompt/Panel/gems",
        upgrade_img1="UI Root/upgrade_prompt/Panel/upgrade_img1", upgrade_img2="UI Root/upgrade_prompt/Panel/upgrade_img2",
        Upgrade_Text1="UI Root/upgrade_prompt/Panel/Upgrade_Text1", Upgrade_Text2="UI Root/upgrade_prompt/Panel/Upgrade_Text2",
        First_upgrade=list_of(slot_count, 1), second_upgrade=list_of(slot_count, 2),
        third_upgrade=list_of(slot_count, 3), forth_upgrade=list_of(slot_count, 4),
        home_btn="UI Root/base_ui/home_btn", money_bg="UI Root/base_ui/money_bg", diamond_bg="UI Root/base_ui/diamond_bg",
        energy_bg="UI Root/base_ui/energy_bg", start_btn="UI Root/base_ui/start_btn", INAppHandler="UI Root/INAppHandler",
        foodCounter=[f"all_counters/counter{n}" for n in food_order], notify_panel="UI Root/notify_prompt",
    )
    if second_hospital:
        prompts += [room_prompt(), upgraded_prompt()]
        room = "UI Root/room_prompt/Panel/"
        fields.update(
            Roomupgrade_panel="UI Root/room_prompt", upgraded_panel="UI Root/upgraded_prompt",
            room_upgrade_img1=room + "Room/img1", room_upgrade_img2=room + "Room/img2",
            medicine_upgrade_img1=room + "Medicine/img1", medicine_upgrade_img2=room + "Medicine/img2",
            Room_Upgrade_Text1=room + "Room/Room_level1", Room_Upgrade_Text2=room + "Room/Room_level2",
            Medicine_Upgrade_Text1=room + "Medicine/Medicine_level1", Medicine_Upgrade_Text2=room + "Medicine/Medicine_level2",
            upgraded_image="UI Root/upgraded_prompt/Panel/image")
    prompts.append(notice_prompt(second_hospital))
    prompts += [shortfall("no_enough_coins", "Not enough coins", "close_enough_coin"),
                shortfall("no_enough_gems", "Not enough gems", "close_enough_gems")]
    prompts += [purchase_prompt(spot, slot, room_no, language_type, items[slot][1])
                for spot, (slot, _, _, room_no) in spots.items()]
    blocker = obj("sprite_no_touch", comps=[sprite("shade", FULL, [0, 0, 0, 0.45], PROMPT, 0), collider2d(FULL)])
    shop = [shop_window.shop_handler(fields["money_label"], fields["gem_label"], fields["energy_label"]),
            shop_window.reward_prompt("videoOkyBtn1"), shop_window.reward_pictures()]
    children = [top_bar(), blocker] + prompts + shop
    notices = HOSPITAL2_NOTICE_PICTURES if second_hospital else HOSPITAL_NOTICE_PICTURES
    notice_type = "Hospital2_store_notifyChk" if second_hospital else "Hospital_store_notifyChk"
    notice = comp(notice_type, notify_panel="UI Root/notify_prompt",
                  all_img=[f"pictures/slot{slot}_level{level}" for slot, level in notices])
    # The shop window's watch-video button is the screen's; a watched video here brings a gem.
    reward = shop_window.reward_calling(shop_window.WINDOW + "/Panel/video_btn")
    return obj("UI Root", children=children, comps=[comp(screen_type, **fields), notice, reward])


def floor_plan():
    parts = [obj("hall", pos=(0, -2.3), comps=[sprite(BACKDROP, (17.8, 5.4), "#f2f3f4", "Background", 0)]),
             obj("upper_floor", pos=(0, 2.2), comps=[sprite(BACKDROP, (17.8, 3.0), "#e5e8e8", "Background", 0)])]
    return obj("store_floor", children=parts)


def build(second_hospital):
    if second_hospital:
        items, spots, places, food = HOSPITAL2_ITEMS, HOSPITAL2_SPOTS, HOSPITAL2_PLACES, HOSPITAL2_FOOD_ORDER
        slot_count, room_size, prefix = 18, ROOM_SIZE2, "Hospital2"
    else:
        items, spots, places, food = HOSPITAL_ITEMS, HOSPITAL_SPOTS, HOSPITAL_PLACES, HOSPITAL_FOOD_ORDER
        slot_count, room_size, prefix = 16, ROOM_SIZE1, "Hospital"
    check_prices(items)
    detail = f"{prefix}_upgrade_detail"
    counters = []
    for slot, entry in items.items():
        is_room = entry[0].startswith("room")
        instant = second_hospital and entry[0] in HOSPITAL2_INSTANT
        counters.append(upgrade_item(slot, entry, places[slot], room_size if is_room else ITEM_SIZE, detail, instant))
    spot_objects = [spot_object(spot, slot, price, level, places[slot], room_size, f"{prefix}_buy_rooms_script", items[slot][1])
                    for spot, (slot, price, level, _) in spots.items()]
    roots = [ui_root(f"{prefix}_upgrade_ui", spots, items, slot_count, food, f"{prefix}_roompurchase_language", second_hospital),
             floor_plan(), obj("all_counters", children=counters)] + spot_objects + [
        loading_captions(), tutorial(not second_hospital), obj("lunvek_upgrade"), picture_library(items, slot_count)]
    return roots


if __name__ == "__main__":
    scenes = os.path.join(REPO, "scenes")
    write_scene(os.path.join(scenes, "Hospital_Mode2_Store.json"), build(True))
    write_scene(os.path.join(scenes, "lunvek_store.json"), build(False))

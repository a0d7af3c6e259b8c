"""Builds the shell's screens: "home" (hub and level map), "story" (the seven story panels) and
"first_language" (the first language screen). Run: python3 scenes/gen/shell_scenes.py

The chosen positions, sizes and colours are listed in scenes/README.md with their reasons.
"""

import json
import os

import shop_window

SCENES = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))

VIEW_W, VIEW_H = 17.8, 10.0
LANGUAGES = [("english", "English"), ("france", "Français"), ("german", "Deutsch"),
             ("spanish", "Español"), ("italian", "Italiano"), ("portuguese", "Português"),
             ("russian", "Русский"), ("japenese", "日本語"), ("korean", "한국어")]


# ---------------------------------------------------------------- small builders

def rgba(hex_text, alpha=1.0):
    h = hex_text.lstrip("#")
    return [round(int(h[i:i + 2], 16) / 255.0, 3) for i in (0, 2, 4)] + [alpha]


def obj(name, pos=None, comps=None, children=None, active=True):
    o = {"name": name}
    if not active:
        o["active"] = False
    if pos is not None:
        o["position"] = [round(float(v), 3) for v in pos] + ([0] if len(pos) == 2 else [])
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    return o


def sprite(picture, size, color, layer, order, enabled=True):
    c = {"type": "Sprite", "picture": picture, "size": list(size), "color": rgba(color) if isinstance(color, str) else color,
         "sorting_layer": layer, "sorting_order": order}
    if not enabled:
        c["enabled"] = False
    return c


def label(text, size, color, layer, order):
    return {"type": "Label", "text": text, "font_size": size, "color": rgba(color), "sorting_layer": layer,
            "sorting_order": order}


def collider(size, enabled=True):
    c = {"type": "BoxCollider2D", "size": [size[0], size[1], 1]}
    if not enabled:
        c["enabled"] = False
    return c


def button(target, method, pass_pressed=False):
    c = {"type": "Button", "target": target, "method": method}
    if pass_pressed:
        c["pass_pressed"] = True
    return c


def push_button(name, pos, size, color, text, target, method, layer, order, font=0.45, collider_on=True,
                picture=" ", extra_children=None):
    """A coloured button with its caption in the child "Label"."""
    return obj(name, pos, [sprite(picture, size, color, layer, order), collider(size, collider_on),
                           button(target, method)],
               [obj("Label", comps=[label(text, font, "#ffffff", layer, order + 1)])] + (extra_children or []))


def shade(order, layer="Prompt", alpha=0.6):
    """A full-screen dimming picture with a collider: nothing behind it takes a tap."""
    return [sprite(" ", (VIEW_W, VIEW_H), [0, 0, 0, alpha], layer, order), collider((VIEW_W, VIEW_H))]


def write(name, roots):
    with open(os.path.join(SCENES, name + ".json"), "w", encoding="utf-8") as f:
        json.dump({"objects": roots}, f, indent=1, ensure_ascii=False)
        f.write("\n")


# ---------------------------------------------------------------- home

UI = "UI Root"
PANEL = UI + "/Level_prompt_mode1/mode1_panel"
TOP_Y = 4.35
STAR_COLOURS = {"yellow_star": ("star_yellow", "#f5c518"), "brown_star": ("star_brown", "#8a5a2b"),
                "grey_star": ("star_grey", "#9e9e9e")}
LOCKED = [0.451, 0.431, 0.431, 1]
BUTTON_XS = [-4.4, -2.2, 0.0, 2.2, 4.4]
BUTTON_YS = [1.3, -1.5]


def level_button(n, index):
    x, y = BUTTON_XS[index % 5], BUTTON_YS[index // 5]
    pulse = {"type": "Animator", "enabled": False, "default_state": "pulse",
             "states": [{"name": "pulse", "length": 0.8, "loop": True, "effect": "pulse", "to": 1.2}]}
    stars = [obj("star%d" % (k + 1), (-0.45 + 0.45 * k, -0.5), [sprite("star_grey", (0.38, 0.38), "#9e9e9e", "Prompt", 4)])
             for k in range(3)]
    text = dict(label(str(n), 0.62, "#736e6e", "Prompt", 4))
    text["color"] = LOCKED
    return obj(str(n), (x, y), [sprite(" ", (1.7, 1.7), "#e8f1f5", "Prompt", 3), collider((1.7, 1.7)),
                                button(UI, "level_press_mode1", pass_pressed=True)],
               [obj("level_text", (0, 0.2), [text, pulse])] + stars)


def exit_animator():
    """A prompt panel's looks: it scales in when shown and fades out once its bool "exit" is set,
    inside the 0.5 s before the prompt is hidden."""
    return {"type": "Animator", "default_state": "open", "states": [
        {"name": "open", "length": 0.25, "effect": "scale", "from": 0.85, "to": 1, "next": "idle",
         "transitions": [{"when": "exit", "value": True, "to": "exit"}]},
        {"name": "idle", "length": 1, "loop": True, "transitions": [{"when": "exit", "value": True, "to": "exit"}]},
        {"name": "exit", "length": 0.4, "effect": "fade", "from": 1, "to": 0}]}


def level_map():
    pages = []
    for page in range(1, 6):
        buttons = [level_button(10 * (page - 1) + i + 1, i) for i in range(10)]
        pages.append(obj("screen%d" % page, comps=None, children=buttons, active=False))
    animator = exit_animator()
    panel = obj("mode1_panel", (0, -0.2), [sprite(" ", (13.4, 8.6), "#fdf8ee", "Prompt", 1), animator],
                [obj("select_level", (0, 3.55), [label("Level Screen", 0.7, "#1d4e5f", "Prompt", 2)]),
                 push_button("close_btn", (6.1, 3.7), (0.9, 0.9), "#d9534f", "X", UI, "mode1_close", "Prompt", 2, 0.5),
                 push_button("back_mode1", (-6.0, -0.1), (0.9, 1.4), "#3b7dd8", "<", UI, "mode1_back", "Prompt", 2, 0.7),
                 push_button("next_mode1", (6.0, -0.1), (0.9, 1.4), "#3b7dd8", ">", UI, "mode1_next", "Prompt", 2, 0.7)]
                + pages)
    return obj("Level_prompt_mode1", comps=shade(0), children=[panel], active=False)


def wallet_bar(name, x, icon, icon_color, label_name, text, buy_name, shine, particle, shop_page):
    """A wallet counter. `shine` is a copy of the icon over it that pulses while the number counts
    up, and `particle` the glints shown meanwhile. The "+" opens the shop window on `shop_page`
    once the top bar has come in."""
    shine_clip = {"type": "Animation", "play_automatically": False, "clip": shine,
                  "clips": [{"name": shine, "length": 0.4, "loop": True, "effect": "pulse", "to": 1.3}]}
    glints = {"type": "Particles", "count": 10, "color": rgba(icon_color), "size": [1.2, 0.7, 0],
              "sorting_layer": "UI", "sorting_order": 4}
    return obj(name, (x, TOP_Y), [sprite(" ", (3.2, 0.8), "#0f3b48", "UI", 1)],
               [obj("icon", (-1.3, 0), [sprite(icon, (0.6, 0.6), icon_color, "UI", 2)]),
                obj(shine, (-1.3, 0), [sprite(icon, (0.6, 0.6), icon_color, "UI", 2), shine_clip]),
                obj(particle, (-1.3, 0), [glints], active=False),
                obj(label_name, (0.0, 0), [label(text, 0.45, "#ffffff", "UI", 3)]),
                obj("bg", children=[obj(buy_name, (1.35, 0), [sprite(" ", (0.55, 0.55), "#4caf50", "UI", 2),
                                                              collider((0.55, 0.55), enabled=False),
                                                              button(shop_window.SHOP, shop_page)],
                                        [obj("Label", comps=[label("+", 0.45, "#ffffff", "UI", 3)])])])])


def top_bar():
    energy = obj("energy_bg", (0.9, TOP_Y), [sprite(" ", (3.2, 0.8), "#0f3b48", "UI", 1)],
                 [obj("icon", (-1.3, 0), [sprite("energy_icon", (0.6, 0.6), "#ffb300", "UI", 2)]),
                  obj("energy_label", (0.0, 0), [label("15/15", 0.45, "#ffffff", "UI", 3)]),
                  obj("Energy_Full_Text", (0, -0.62), [label("Energy Full", 0.32, "#0f3b48", "UI", 3)]),
                  obj("Energy_Text", (-0.4, -0.62), [label("Next in", 0.32, "#0f3b48", "UI", 3)], active=False),
                  obj("Energy_timer_text", (0.7, -0.62), [label("", 0.32, "#0f3b48", "UI", 3)])])
    side = []
    for i, (name, method, text, colour) in enumerate([("setting_btn_go", "setting_btn", "Set", "#607d8b"),
                                                      ("leader_btn", "score_btn", "Top", "#8e44ad"),
                                                      ("achivement_btn", "Achivement_Btn", "Win", "#e67e22"),
                                                      ("language_btn", "select_lang", "Abc", "#16a085")]):
        extra = []
        if name == "achivement_btn":
            extra = [obj("icon", (0.35, 0.35), [sprite(" ", (0.4, 0.4), "#d9534f", "UI", 4)],
                         [obj("Number", comps=[label("0", 0.28, "#ffffff", "UI", 5)])], active=False)]
        side.append(push_button(name, (8.15, TOP_Y - 1.1 * i), (0.95, 0.95), colour, text, UI, method, "UI", 2, 0.32,
                                collider_on=(name == "language_btn"), extra_children=extra))
    return [wallet_bar("money_bg", -6.4, "coin_icon", "#f5c518", "coin_label", "0", "buy_coin", "gold", "coin_particle",
                       "moneyBuy_fn_call"),
            wallet_bar("diamond_bg", -2.75, "gem_icon", "#4fc3f7", "gem_label", "0", "buy_gems", "gem", "gem_particle",
                       "gemsBuy_fun_call"),
            energy] + side


def welcome_step(n, text):
    return obj("tut_welcome%d" % n, comps=shade(20), active=False, children=[
        obj("call_out", (0, 0.4), [sprite(" ", (11, 3.2), "#fdf8ee", "Prompt", 21)],
            [obj("Label", (0, 0.5), [label(text, 0.5, "#1d4e5f", "Prompt", 22)]),
             push_button("ok_btn", (0, -0.8), (2.4, 0.85), "#4caf50", "OK", UI, "tut_welcome%d_false" % n, "Prompt", 22)])])


def pointer(name, pos, text, text_offset):
    ring = {"type": "Animator", "default_state": "pulse", "update_mode": "unscaled",
            "states": [{"name": "pulse", "length": 0.9, "loop": True, "effect": "pulse", "to": 1.25}]}
    return obj(name, pos, active=False, children=[
        obj("tutorial_circle", comps=[sprite(" ", (2.0, 2.0), [1, 0.85, 0.1, 0.55], "Prompt", 30), ring,
                                      {"type": "tutorial_circle"}]),
        obj("call_out", text_offset, [sprite(" ", (6.4, 0.9), "#fff3c4", "Prompt", 31)],
            [obj("Label", comps=[label(text, 0.4, "#1d4e5f", "Prompt", 32)])])])


def tutorial():
    level1 = (BUTTON_XS[0], BUTTON_YS[0] - 0.2)
    return obj("Tutorial", active=False, children=[
        welcome_step(1, "Welcome to Hospital."),
        welcome_step(2, "This is your new hospital."),
        welcome_step(3, "Let me teach you some basics of the hospital."),
        pointer("tut1", (0, -3.4), "Here is your new hospital.", (0, 1.4)),
        pointer("tut2", level1, "Tap level 1 to start.", (2.0, -1.42)),
        pointer("tut4", (8.15, TOP_Y - 3.3), "Choose your language.", (-4.2, 0))])


def closing_panel(size, children, order=41):
    """A prompt's "Panel", with the closing looks of exit_animator()."""
    return obj("Panel", comps=[sprite(" ", size, "#fdf8ee", "Prompt", order), exit_animator()], children=children)


def prompt_text(name, pos, text, size=0.45):
    return obj(name, pos, [label(text, size, "#1d4e5f", "Prompt", 42)])


def exit_prompt():
    data = obj("exit_data", children=[
        prompt_text("more_cust_text", (0, 1.0), "More Customers to come", 0.5),
        prompt_text("want_exit_text", (0, 0.2), "Do you want to exit?"),
        push_button("rate_btn", (0, -0.9), (2.6, 0.8), "#e0a526", "", UI, "rate_us", "Prompt", 42,
                    extra_children=[obj("rate_us_text", comps=[label("Rate Us", 0.42, "#ffffff", "Prompt", 43)])]),
        push_button("yes_btn", (-2.0, -2.0), (2.4, 0.85), "#d9534f", "Yes", UI, "exit_yes", "Prompt", 42),
        push_button("no_btn", (2.0, -2.0), (2.4, 0.85), "#4caf50", "No", UI, "exit_no", "Prompt", 42),
        push_button("Reward_btn", (4.3, 1.9), (1.3, 1.1), "#8e44ad", "+50", UI, "onVideoAddCalling", "Prompt", 42,
                    0.4)])
    data["children"][-1]["active"] = False  # the reward prompt component shows it while a video is ready
    panel = closing_panel((10.6, 6.2), [prompt_text("exit_text", (0, 2.4), "Exit", 0.7), data])
    return obj("exit_prompt", comps=shade(40), children=[panel], active=False)


def privacy_prompt():
    bar = {"type": "Slider", "value": 0}
    panel = closing_panel((12.4, 7.8), [
        prompt_text("title", (0, 3.3), "Privacy Policy", 0.6),
        prompt_text("policy_text", (0, 1.0), "Ward Shift keeps your progress on this device", 0.36),
        prompt_text("policy_text2", (0, 0.4), "and, when you sign in, in your cloud save.", 0.36),
        prompt_text("policy_text3", (0, -0.2), "Nothing else about you is collected.", 0.36),
        obj("scrollbar", (5.7, 0), [sprite(" ", (0.3, 5.6), "#b0bec5", "Prompt", 42), collider((0.3, 5.6)), bar]),
        push_button("close_btn", (5.6, 3.4), (0.9, 0.9), "#d9534f", "X", UI, "Privacy_Close", "Prompt", 42, 0.5)])
    return obj("PrivacyPolicy_Prompt", comps=shade(40), children=[panel], active=False)


def save_data_prompt():
    box = obj("box", (0, 0.2), [sprite(" ", (10.2, 5.0), "#fdf8ee", "Prompt", 41)])
    return obj("SaveData_Prompt", comps=shade(40), active=False, children=[
        box,
        prompt_text("DataValue", (0, 1.4), "A saved game was found in your cloud save.", 0.45),
        prompt_text("bundle_name", (0, 0.5), "Load it on this device?", 0.45),
        push_button("YesBtn", (-2.0, -1.2), (2.4, 0.85), "#4caf50", "Yes", UI, "Load_SaveData", "Prompt", 42),
        push_button("NoBtn", (2.0, -1.2), (2.4, 0.85), "#d9534f", "No", UI, "SaveData_Prompt_Close", "Prompt", 42)])


# The achievements prompt: ten rows in two columns of five, in the achievements table's order.
ACHIEVEMENT_ROWS = ["Earn Coin", "Served Medicin", "Cure Patients", "Lost Patients", "Unlock Levels",
                    "Dermatology Test", "ECG Test", "Cardiology Test", "BP Test", "Serve Attendant"]
ACHIEVEMENTS = UI + "/achivement_Prompt"


def achievement_row(i):
    """Row i: "achive_" + i (the Claim button's parent is named by seven characters and the index)."""
    x, y = (-4.15 if i < 5 else 4.15), 2.35 - 1.5 * (i % 5)
    row = "achive_%d" % i
    path = ACHIEVEMENTS + "/Panel/" + row + "/"
    stars = [obj("star%d" % (k + 1), (0.55 + 0.45 * k, 0.38), [sprite("star_grey", (0.38, 0.38), "#9e9e9e", "Prompt", 44)])
             for k in range(3)]
    reward = obj("reward", (1.0, -0.3), children=[
        obj("Reward_text", (-0.35, 0), [label("Reward :", 0.26, "#1d4e5f", "Prompt", 44)]),
        obj("amount_bg", (0.45, 0), [sprite("gem_icon", (0.5, 0.4), "#4fc3f7", "Prompt", 44)],
            [obj("amount", comps=[label("2", 0.26, "#0f3b48", "Prompt", 45)])])])
    bar = obj("bar", (-1.9, -0.42), [sprite(" ", (3.6, 0.28), "#cfd8dc", "Prompt", 43)],
              [obj("Bar", comps=[dict(sprite(" ", (3.6, 0.28), "#4caf50", "Prompt", 44), fill_amount=0)])])
    claim = obj("claim_btn", (3.05, 0), [sprite(" ", (1.5, 0.62), "#e0a526", "Prompt", 44), collider((1.5, 0.62)),
                                         button(ACHIEVEMENTS, "Achivement_Claim_Btn", pass_pressed=True)],
                [obj("Label", comps=[label("Claim", 0.3, "#ffffff", "Prompt", 45)])], active=False)
    children = [
        obj("title", (-1.9, 0.42), [label("", 0.32, "#1d4e5f", "Prompt", 44)]),
        obj("desc", (-1.9, 0.02), [label("", 0.24, "#37474f", "Prompt", 44)]),
        bar,
        obj("stage", (-1.9, -0.42), [label("0/0", 0.22, "#0f3b48", "Prompt", 45)]),
    ] + stars + [reward, claim,
                 obj("complete", (3.0, 0), [label("Achivement Complete", 0.24, "#2e7d32", "Prompt", 44)], active=False)]
    record = {"Achiv_Name": ACHIEVEMENT_ROWS[i], "Title_text": path + "title", "Desc_text": path + "desc",
              "Complete_text": path + "complete", "Reward_text": path + "reward/Reward_text",
              "Reward_Amount_text": path + "reward/amount_bg/amount", "achive_stage_text": path + "stage",
              "Claim_Btn": path + "claim_btn", "Bar": path + "bar", "Star_1": path + "star1", "Star_2": path + "star2",
              "Star_3": path + "star3"}
    return obj(row, (x, y), [sprite(" ", (8.0, 1.4), "#eef4f7", "Prompt", 42)], children), record


def achievements_prompt():
    rows = [achievement_row(i) for i in range(len(ACHIEVEMENT_ROWS))]
    pictures = obj("star_pictures", active=False, children=[
        obj("star_fill", comps=[sprite("star_yellow", (0.38, 0.38), "#f5c518", "Prompt", 44)]),
        obj("star_unfill", comps=[sprite("star_grey", (0.38, 0.38), "#9e9e9e", "Prompt", 44)])])
    panel = closing_panel((17.0, 9.4), [
        prompt_text("title", (0, 4.2), "Achivements", 0.6),
        push_button("close_btn", (7.9, 4.1), (0.9, 0.9), "#d9534f", "X", UI, "Achivement_Close", "Prompt", 42, 0.5),
        push_button("services_btn", (-7.2, 4.1), (2.2, 0.8), "#3b7dd8", "All", ACHIEVEMENTS, "Acive_Btn", "Prompt", 42,
                    0.36)] + [r for r, _ in rows])
    panel["position"] = [0, -0.25, 0]
    screen = {"type": "Hospital_Achivements", "Star_Fill": ACHIEVEMENTS + "/star_pictures/star_fill",
              "Star_Unfill": ACHIEVEMENTS + "/star_pictures/star_unfill", "Gem_icon": ACHIEVEMENTS + "/gem_fly",
              "Prompt_Name": ACHIEVEMENTS + "/Panel/title", "achivement": [record for _, record in rows]}
    gem = obj("gem_fly", comps=[sprite("gem_icon", (0.6, 0.6), "#4fc3f7", "Prompt", 60)], active=False)
    return obj("achivement_Prompt", comps=shade(40) + [screen], children=[panel, pictures, gem], active=False)


# ---------------------------------------------------------------- home: daily bonus, settings, languages, rate-us

COIN_PICTURE, GEM_PICTURE = ("coin_icon", "#f5c518"), ("gem_icon", "#4fc3f7")
GEM_DAYS = {4, 7, 11, 14, 15}
BONUS_ORDER = 50     # the daily bonus and the video offer come up over everything at start
SETTINGS_ORDER = 34  # settings and languages: over the tutorial's pointers, under the exit prompt
RATE_ORDER = 44      # opened from the exit prompt, so over it
FORM_ORDER = 47      # the feedback prompts open over the rate-us prompt


# The feedback box holds at most this many characters (a few sentences), and shows the last 32
# of a longer text, which is what fits in its width.
FEEDBACK_MAX_LENGTH = 300
FEEDBACK_VISIBLE_LENGTH = 32


def text_box(label_path):
    """The text field that the feedback form's box is, showing its text in `label_path`."""
    return {"type": "TextField", "label": label_path, "max_length": FEEDBACK_MAX_LENGTH,
            "visible_length": FEEDBACK_VISIBLE_LENGTH}


def text_at(name, pos, text, size, order, colour="#1d4e5f"):
    return obj(name, pos, [label(text, size, colour, "Prompt", order)])


def pressed_button(name, pos, size, colour, method, order, children, target=UI):
    """A button that passes itself to `method`."""
    return obj(name, pos, [sprite(" ", size, colour, "Prompt", order), collider(size), button(target, method, True)],
               children)


def daily_bonus_panel():
    o = BONUS_ORDER
    slots = []
    for j in range(1, 15):
        x, y = -2.1 + 1.3 * ((j - 1) % 7), 1.3 if j <= 7 else -0.8
        # The file shows day 1 on offer, so slot j lists day j + 1; the home screen fills them in.
        picture, colour = GEM_PICTURE if j + 1 in GEM_DAYS else COIN_PICTURE
        slots += [obj("day_img%d" % j, (x, y), [sprite(picture, (0.9, 0.9), colour, "Prompt", o + 2)]),
                  text_at("day_text%d" % j, (x, y - 0.75), "Day %d" % (j + 1), 0.3, o + 2),
                  obj("tick%d" % j, (x + 0.35, y + 0.35), [sprite("tick", (0.45, 0.45), "#4caf50", "Prompt", o + 3)],
                      active=False)]
    panel = closing_panel((14.2, 8.6), [
        text_at("daily_rew_text", (0, 3.6), "Daily Rewards", 0.7, o + 2),
        push_button("close_btn", (6.6, 3.8), (0.9, 0.9), "#d9534f", "X", UI, "daily_reward_close", "Prompt", o + 2, 0.5),
        obj("offer_bg", (-4.8, 0.3), [sprite(" ", (3.2, 4.4), "#fff3c4", "Prompt", o + 1)]),
        text_at("day_no", (-4.8, 1.9), "Day 1", 0.55, o + 2),
        obj("reward_img", (-4.8, 0.5), [sprite(COIN_PICTURE[0], (1.4, 1.4), COIN_PICTURE[1], "Prompt", o + 2)]),
        text_at("day_amount", (-4.8, -0.9), "50", 0.6, o + 2),
        push_button("claim_btn", (-4.8, -2.6), (2.8, 0.9), "#4caf50", "", UI, "claim_daily_bonus", "Prompt", o + 2,
                    extra_children=[obj("claim_text", comps=[label("Claim", 0.45, "#ffffff", "Prompt", o + 3)])]),
        text_at("come_back_text", (1.8, -2.6), "Come back tomorrow for more rewards", 0.38, o + 2)] + slots, o + 1)
    return obj("daily_bonus_panel", comps=shade(o), children=[panel], active=False)


def watch_video_prompt():
    o = BONUS_ORDER
    video = obj("videoBg", children=[
        text_at("lbl", (0, 1.4), "Get Free Coins", 0.6, o + 2),
        text_at("lbl_2", (0, 0.3), "Watch this video ad and earn additional coins!!", 0.4, o + 2),
        push_button("okBtn", (0, -1.3), (3.0, 0.9), "#4caf50", "Watch Now", UI, "watch_now_btn", "Prompt", o + 2)])
    panel = closing_panel((10.0, 5.4), [
        video, push_button("close_btn", (4.5, 2.2), (0.9, 0.9), "#d9534f", "X", UI, "close_watch_video", "Prompt", o + 2, 0.5)],
        o + 1)
    return obj("watch_video_prompt", comps=shade(o), children=[panel], active=False)


def setting_switch(name, pos, key, caption, method, order):
    size = (2.6, 0.9)
    return obj(name, pos, [sprite(" ", size, "#e8f1f5", "Prompt", order), collider(size),
                           {"type": "SettingSwitch", "key": key}, button(UI, method)], [
        text_at("Label", (-0.4, 0), caption, 0.4, order + 1),
        obj("on", (0.85, 0), [sprite(" ", (0.7, 0.5), "#4caf50", "Prompt", order + 1)],
            [text_at("Label", None, "On", 0.28, order + 2, "#ffffff")]),
        obj("off", (0.85, 0), [sprite(" ", (0.7, 0.5), "#9e9e9e", "Prompt", order + 1)],
            [text_at("Label", None, "Off", 0.28, order + 2, "#ffffff")], active=False)])


def volume_slider(name, y, caption, order):
    prompt = UI + "/settings_prompt/Panel/" + name
    return obj(name, (0.9, y), [sprite(" ", (5.0, 0.35), "#b0bec5", "Prompt", order), collider((5.0, 0.7)),
                                {"type": "Slider", "value": 1, "foreground": prompt + "/fill"}], [
        obj("fill", comps=[sprite(" ", (5.0, 0.35), "#3b7dd8", "Prompt", order + 1)]),
        text_at("caption", (-3.6, 0), caption, 0.36, order + 1)])


def settings_prompt():
    o = SETTINGS_ORDER
    panel = closing_panel((10.0, 6.8), [
        text_at("set_text", (0, 2.8), "Settings", 0.7, o + 2),
        push_button("close_btn", (4.5, 2.9), (0.9, 0.9), "#d9534f", "X", UI, "setting_crossBtn", "Prompt", o + 2, 0.5),
        setting_switch("sound_btn", (-2.2, 1.5), "Sound", "Sound", "sound_btn", o + 2),
        setting_switch("music_btn", (2.2, 1.5), "music", "Music", "music_btn", o + 2),
        volume_slider("sound_slider", 0.2, "Sound", o + 2),
        volume_slider("music_slider", -0.8, "Music", o + 2),
        push_button("privacy_btn", (0, -2.4), (3.6, 0.85), "#607d8b", "Privacy Policy", UI, "Privacy_Btn", "Prompt", o + 2,
                    0.4)], o + 1)
    sliders = {"type": "Hospital2_sound", "music": UI + "/settings_prompt/Panel/music_slider",
               "sound": UI + "/settings_prompt/Panel/sound_slider"}
    return obj("settings_prompt", comps=shade(o) + [sliders], children=[panel], active=False)


def language_prompt():
    o = SETTINGS_ORDER
    entries = []
    for i, (value, native) in enumerate(LANGUAGES):
        x, y = -3.9 + 3.9 * (i % 3), 1.5 - 1.25 * (i // 3)
        entries.append(obj(value, (x, y), [sprite(" ", (3.6, 1.0), "#ffe082", "Prompt", o + 2, enabled=False)], [
            obj("frame", comps=[sprite(" ", (3.4, 0.85), "#e8f1f5", "Prompt", o + 3)]),
            obj("tick_l", (-1.35, 0), [sprite("tick", (0.45, 0.45), "#4caf50", "Prompt", o + 5)], active=False),
            pressed_button("btn", (0.2, 0), (3.4, 0.85), [0, 0, 0, 0], "lang_set", o + 3,
                           [text_at("Label", None, native, 0.42, o + 4)])]))
    panel = closing_panel((12.6, 7.4), [text_at("language_text", (0, 2.9), "Languages", 0.7, o + 2)] + entries + [
        push_button("close_btn", (0, -2.8), (2.6, 0.95), "#4caf50", "OK", UI, "close_lang", "Prompt", o + 2, 0.5)], o + 1)
    return obj("language_prompt", comps=shade(o), children=[panel], active=False)


def rate_us_prompts():
    o = RATE_ORDER
    stars = [pressed_button(str(k), (-2.8 + 1.4 * (k - 1), 0.6), (1.1, 1.1), "#cfd8dc", "rateUsStarsTap", o + 2,
                            [obj("fill", comps=[sprite("star_yellow", (0.9, 0.9), "#f5c518", "Prompt", o + 3)], active=False)])
             for k in range(1, 6)]
    hint = obj("Label2", (0, 0.8), [label("Choose the stars first", 0.32, "#d9534f", "Prompt", o + 3),
                                    {"type": "Animation", "clip": "hint", "play_automatically": True,
                                     "clips": [{"name": "hint", "length": 0.6, "effect": "pulse", "to": 1.2}]}], active=False)
    rate = pressed_button("rate_btn", (-1.6, -1.6), (2.6, 0.85), "#e0a526", "rate_yes_fn", o + 2,
                          [text_at("Label", None, "Rate", 0.42, o + 3, "#ffffff"), hint])
    rate_panel = closing_panel((9.0, 5.6), [text_at("rate_title", (0, 2.2), "Rate Us", 0.6, o + 2)] + stars + [
        rate, push_button("later_btn", (1.6, -1.6), (2.6, 0.85), "#607d8b", "Later", UI, "rate_later_fn", "Prompt", o + 2)],
        o + 1)
    f = FORM_ORDER
    feedback = closing_panel((8.0, 4.6), [
        text_at("title", (0, 1.5), "Thank you for your feedback", 0.45, f + 2),
        obj("rate_submit", (0, 0.2), children=[text_at("feedBackText", None, "We read every message.", 0.36, f + 2)]),
        push_button("close_btn", (0, -1.4), (2.4, 0.85), "#4caf50", "OK", UI, "feedBack_close", "Prompt", f + 2)], f + 1)
    form_path = UI + "/rate_us_submit_prompt"
    send = pressed_button("rate_submit", (-1.6, -1.9), (2.6, 0.85), "#4caf50", "SendEmail", f + 2, [
        text_at("Label", None, "Send", 0.42, f + 3, "#ffffff"),
        text_at("feedBackText", (0, 0.75), "Please write your feedback first", 0.3, f + 3, "#d9534f"),
        text_at("submitText", (0, 1.4), "Submitting.", 0.34, f + 3)], target=form_path)
    send["children"][1]["active"] = False
    send["children"][2]["active"] = False
    form_panel = closing_panel((10.0, 6.0), [
        text_at("title", (0, 2.4), "Tell us what to improve", 0.5, f + 2),
        obj("mail_box", (0, 0.5), [sprite(" ", (8.0, 2.2), "#ffffff", "Prompt", f + 2), collider((8.0, 2.2)),
                                   text_box(form_path + "/Panel/mail_box/Label")],
            [text_at("Label", None, "Press here to Write", 0.36, f + 3)]),
        send, push_button("close", (1.6, -1.9), (2.6, 0.85), "#607d8b", "Close", form_path, "close_form", "Prompt", f + 2)],
        f + 1)
    form = {"type": "rateUs_feedBack", "rate_us_prompt_new": UI + "/rate_us_prompt_new",
            "submitting_text": form_path + "/Panel/rate_submit/submitText"}
    return [obj("rate_us_prompt_new", comps=shade(o), children=[rate_panel], active=False),
            obj("rate_us_Feedback_prompt", comps=shade(f), children=[feedback], active=False),
            obj("rate_us_submit_prompt", comps=shade(f) + [form], children=[form_panel], active=False)]


def quiet_prompts():
    """The upgrade-bonus and mode-unlock prompts, which nothing opens, and the test buttons,
    which stay hidden: only a test or a debugging session calls them."""
    o = BONUS_ORDER
    upgrade = closing_panel((9.0, 4.6), [
        text_at("text", (0, 0.8), "The hospital has been updated!", 0.5, o + 2),
        push_button("close_btn", (0, -1.3), (2.4, 0.85), "#4caf50", "OK", UI, "Upgrade_reward_close", "Prompt", o + 2)], o + 1)
    unlock = closing_panel((9.0, 4.6), [
        text_at("text", (0, 0.8), "A new hospital is open!", 0.5, o + 2),
        push_button("close_btn", (0, -1.3), (2.4, 0.85), "#4caf50", "OK", UI, "disable_unlockmode", "Prompt", o + 2)], o + 1)
    tests = obj("test_buttons", (-7.2, -3.6), active=False, children=[
        push_button("Temp_Btn", (0, 0), (1.6, 0.7), "#8e44ad", "+500", UI, "Temp_Btn", "UI", 2, 0.32),
        pressed_button("Temp_Btn1", (0, -0.9), (1.6, 0.7), "#8e44ad", "Temp_Btn1", 2,
                       [text_at("Label", None, "Speed", 0.32, 3, "#ffffff")]),
        text_at("Speed_Text", (1.4, -0.9), "5", 0.36, 3)])
    pictures = obj("reward_pictures", active=False, children=[
        obj("coin_img", comps=[sprite(COIN_PICTURE[0], (0.9, 0.9), COIN_PICTURE[1], "Prompt", 0)]),
        obj("gem_img", comps=[sprite(GEM_PICTURE[0], (0.9, 0.9), GEM_PICTURE[1], "Prompt", 0)])])
    return [obj("upgrade_bonus_panel", comps=shade(o), children=[upgrade], active=False),
            obj("unlockMode_Prompt", comps=shade(o), children=[unlock], active=False), tests, pictures]


HOME_PROMPT_FIELDS = {
    "settings_prompt": UI + "/settings_prompt", "language_prompt": UI + "/language_prompt",
    "daily_bonus_panel": UI + "/daily_bonus_panel", "watch_video_prompt": UI + "/watch_video_prompt",
    "rate_us_prompt": UI + "/rate_us_prompt_new", "rate_us_Feedback_prompt": UI + "/rate_us_Feedback_prompt",
    "rate_us_submit_prompt": UI + "/rate_us_submit_prompt", "upgrade_bonus_panel": UI + "/upgrade_bonus_panel",
    "unlockMode_Prompt": UI + "/unlockMode_Prompt",
    "coin_img": UI + "/reward_pictures/coin_img", "gem_img": UI + "/reward_pictures/gem_img"}


def home_service_prompts():
    return [settings_prompt(), language_prompt(), daily_bonus_panel(), watch_video_prompt()] + rate_us_prompts() + quiet_prompts()


def first_hospital_button():
    """The way into the first hospital, right of the map's button: its name, and the level it
    opens in "level_text" (home_script writes it)."""
    size = (3.6, 1.2)
    return obj("first_hospital_btn", (5.0, -3.4), [sprite(" ", size, "#2e86c1", "UI", 2), collider(size),
                                                   button(UI, "select_mode3")],
               [obj("Label", (0, 0.2), [label("First Hospital", 0.42, "#ffffff", "UI", 3)]),
                obj("level_text", (0, -0.3), [label("Level 1", 0.32, "#ffffff", "UI", 3)])])


# The street in front of the hospital, where the level map's cars drive. Each car: (its lane's
# height, the way it drives (1 to the right, -1 to the left), seconds to cross, colour).
ROAD_Y = -2.4
ROAD_SIZE = (VIEW_W, 0.7)
CAR_SIZE = (1.2, 0.5)
CAR_FROM_X, CAR_TO_X = -10.0, 10.0
CARS = [(-2.55, 1, 5.0, "#e74c3c"), (-2.25, -1, 6.0, "#3498db"), (-2.55, 1, 7.0, "#f1c40f"),
        (-2.25, -1, 5.5, "#9b59b6"), (-2.55, 1, 6.5, "#1abc9c")]
SCREEN = UI + "/BG_prompt/level_screen"


def drive_clip(seconds, way):
    """A crossing from one side beyond the view to the other. The car enters the map's street as
    it comes into sight and leaves it once out of sight, then is free for the next draw."""
    width = CAR_TO_X - CAR_FROM_X
    edge = VIEW_W / 2 + CAR_SIZE[0] / 2
    enter = round(seconds * (CAR_TO_X - edge) / width, 3)
    leave = round(seconds * (CAR_TO_X + edge) / width, 3)
    start, end = (CAR_FROM_X, CAR_TO_X) if way > 0 else (CAR_TO_X, CAR_FROM_X)
    return {"type": "Animation", "clip": "drive", "play_automatically": True, "clips": [
        {"name": "drive", "length": seconds, "effect": "move", "from": [start, 0], "to": [end, 0],
         "events": [{"time": enter, "name": "Car_Enter"}, {"time": leave, "name": "Car_Exit"},
                    {"time": seconds, "name": "StartCar"}]}]}


def level_screen():
    """"BG_prompt/level_screen": the level map's street with its cars. The street lies in the
    map's first item ("Scroll View/UIGrid/Item 1"), whose "ExtraItems" a car rides in while it
    crosses; all of them stand at the origin, so a car's drawing does not jump when it changes
    parent. The cars start hidden; `carHandling` sends one out at once and one every 15 s."""
    holders = []
    for k, (y, way, seconds, colour) in enumerate(CARS, start=1):
        car = obj("car", (0, y), [sprite("car", CAR_SIZE, colour, "Floor", 3), {"type": "car"}, drive_clip(seconds, way)],
                  [obj("window", (0.15 * way, 0.12), [sprite(" ", (0.4, 0.2), "#d6eaf8", "Floor", 4)])], active=False)
        if way < 0:
            car["scale"] = [-1, 1, 1]
        holders.append(obj("car_holder%d" % k, (0, 0), children=[car]))
    street = obj("Scroll View", (0, 0), children=[obj("UIGrid", (0, 0), children=[obj("Item 1", (0, 0), children=[
        obj("road", (0, ROAD_Y), [sprite("street", ROAD_SIZE, "#7f8c8d", "Floor", 0)],
            [obj("line", (0, 0), [sprite(" ", (VIEW_W, 0.05), "#f7f9f9", "Floor", 1)])]),
        obj("ExtraItems", (0, 0))])])])
    handling = {"type": "carHandling", "cars": [SCREEN + "/car_holder%d/car" % k for k in range(1, len(CARS) + 1)]}
    return obj("BG_prompt", children=[obj("level_screen", (0, 0), [handling], [street] + holders)])


def home():
    stars = obj("star_pictures", active=False, children=[
        obj(name, comps=[sprite(picture, (0.38, 0.38), colour, "Prompt", 4)]) for name, (picture, colour) in STAR_COLOURS.items()])
    fields = {
        "type": "home_script",
        "Level_prompt_mode1": UI + "/Level_prompt_mode1", "mode1_panel": PANEL,
        "yellow_star": UI + "/star_pictures/yellow_star", "brown_star": UI + "/star_pictures/brown_star",
        "grey_star": UI + "/star_pictures/grey_star",
        "money_bg": UI + "/money_bg", "coin_label": UI + "/money_bg/coin_label",
        "diamond_bg": UI + "/diamond_bg", "gem_label": UI + "/diamond_bg/gem_label",
        "energy_bg": UI + "/energy_bg", "energy_label": UI + "/energy_bg/energy_label",
        "Energy_Full_Text": UI + "/energy_bg/Energy_Full_Text", "Energy_Text": UI + "/energy_bg/Energy_Text",
        "Energy_timer_text": UI + "/energy_bg/Energy_timer_text",
        "setting_btn_go": UI + "/setting_btn_go", "leader_btn": UI + "/leader_btn",
        "achivement_btn": UI + "/achivement_btn", "language_btn": UI + "/language_btn",
        "Tutorial": UI + "/Tutorial",
        "first_hospital_level": UI + "/first_hospital_btn/level_text",
        "exit_prompt": UI + "/exit_prompt", "PrivacyPolicy_Prompt": UI + "/PrivacyPolicy_Prompt",
        "scrollbar": UI + "/PrivacyPolicy_Prompt/Panel/scrollbar", "SaveData_Prompt": UI + "/SaveData_Prompt",
        "achivement_Prompt": ACHIEVEMENTS,
        "In_appPrompt": shop_window.WINDOW, "In_appConfirmationPrompt": shop_window.SHOP + "/In_appConfirmationPrompt"}
    fields.update(HOME_PROMPT_FIELDS)
    # The shop window's watch-video button is the home screen's; the exit prompt's joins it
    # while that prompt is open. The reward pictures are the home screen's own "reward_pictures".
    reward = shop_window.reward_calling(shop_window.WINDOW + "/Panel/video_btn", claim_label=UI + "/money_bg/coin_label")
    shop = [shop_window.shop_handler(UI + "/money_bg/coin_label", UI + "/diamond_bg/gem_label",
                                     UI + "/energy_bg/energy_label"),
            shop_window.reward_prompt("videoOkyBtn")]
    hall = [
        obj("hospital", (0, 0.3), [sprite(" ", (9, 4.6), "#cfe8ef", "Floor", 0)],
            [obj("roof", (0, 2.55), [sprite(" ", (9.6, 0.6), "#2e7d8c", "Floor", 1)]),
             obj("sign", (0, 1.5), [label("Ward Shift Hospital", 0.6, "#1d4e5f", "Floor", 2)]),
             obj("door", (0, -1.5), [sprite(" ", (1.6, 1.6), "#7fb3c2", "Floor", 1)])]),
        push_button("map_btn", (0, -3.4), (4.2, 1.2), "#4caf50", "Play", UI, "select_mode1", "UI", 2, 0.6),
        first_hospital_button()]
    root = obj(UI, comps=[fields, reward], children=[level_screen()] + hall + top_bar() + [stars, level_map(), tutorial(), exit_prompt(),
                                                                       privacy_prompt(), save_data_prompt(),
                                                                       achievements_prompt()]
               + home_service_prompts() + shop)
    background = obj("BG", comps=[sprite(" ", (VIEW_W, VIEW_H), "#9fd3c7", "Background", 0)])
    write("home", [background, root])


# ---------------------------------------------------------------- story

STORY = [
    ("Dr. Mira has just been handed the keys", "to Ward Shift Hospital.", "#5d9cec"),
    ("The old hospital has seen better days:", "quiet wards and an empty reception.", "#967adc"),
    ("But the town needs it, and the first", "patients are already at the door.", "#48cfad"),
    ("Every patient needs care: a room,", "medicine, a test or a warm meal.", "#ffce54"),
    ("Nurse Ava runs between the stations.", "Tap where she is needed most.", "#fc6e51"),
    ("Serve quickly and patients pay well.", "Spend the coins on better wards.", "#a0d468"),
    ("Your first shift starts now.", "Good luck, Doctor!", "#4fc1e9"),
]


def story():
    panels = []
    for k, (line1, line2, colour) in enumerate(STORY, start=1):
        states = [{"name": "start%d" % k, "length": 0.5, "effect": "fade", "from": 0, "to": 1, "next": "idle"},
                  {"name": "idle", "length": 1, "loop": True},
                  {"name": "exit", "length": 0.5, "effect": "fade", "from": 1, "to": 0}]
        order = 10 * k
        panels.append(obj("panel%d" % k, active=False, comps=[
            sprite(" ", (VIEW_W, VIEW_H), "#1d2b3a", "UI", order), collider((VIEW_W, VIEW_H)),
            button("Story", "p%d_false_btn" % k), {"type": "Animator", "default_state": "start%d" % k, "states": states}],
            children=[
                obj("picture", (0, 1.2), [sprite("story_%d" % k, (8, 4.2), colour, "UI", order + 1)]),
                obj("page", (7.9, -4.4), [label("%d / 7" % k, 0.32, "#aab7c4", "UI", order + 2)]),
                obj("line1", (0, -1.9), [label(line1, 0.48, "#ffffff", "UI", order + 2)]),
                obj("line2", (0, -2.6), [label(line2, 0.48, "#ffffff", "UI", order + 2)]),
                obj("tap_hint", (0, -4.3), [label("Tap to continue", 0.32, "#aab7c4", "UI", order + 2)])]))
    root = obj("Story", comps=[{"type": "story_script", "story_panel": ["Story/panel%d" % k for k in range(1, 8)]}],
               children=panels + [push_button("skip_btn", (7.6, 4.3), (2.0, 0.8), "#e0a526", "Skip", "Story", "skip",
                                              "Prompt", 0, 0.42)])
    write("story", [root])


# ---------------------------------------------------------------- first language screen

def first_language():
    entries = []
    for i, (value, native) in enumerate(LANGUAGES):
        x, y = -3.9 + 3.9 * (i % 3), 1.5 - 1.25 * (i // 3)
        entries.append(obj(value, (x, y), [sprite(" ", (3.6, 1.0), "#ffe082", "Prompt", 2, enabled=False)], [
            obj("frame", comps=[sprite(" ", (3.4, 0.85), "#e8f1f5", "Prompt", 3)]),
            obj("tick_l", (-1.35, 0), [sprite("tick", (0.45, 0.45), "#4caf50", "Prompt", 5)], active=False),
            obj("btn", (0.2, 0), [label(native, 0.42, "#1d4e5f", "Prompt", 4), collider((3.4, 0.85)),
                                 button(UI, "lang_set", pass_pressed=True)])]))
    panel = obj("Panel", comps=[sprite(" ", (12.6, 7.4), "#fdf8ee", "Prompt", 1)], children=[
        obj("language_text", (0, 2.9), [label("Languages", 0.7, "#1d4e5f", "Prompt", 2)])] + entries + [
        push_button("ok_btn", (0, -2.8), (2.6, 0.95), "#4caf50", "OK", UI, "close_lang", "Prompt", 2, 0.5)])
    prompt = obj("language_prompt", comps=shade(0, alpha=0.35), children=[panel])
    root = obj(UI, comps=[{"type": "start_language", "language_prompt": UI + "/language_prompt",
                           "ok_button_label": UI + "/language_prompt/Panel/ok_btn/Label"}], children=[prompt])
    background = obj("BG", comps=[sprite(" ", (VIEW_W, VIEW_H), "#9fd3c7", "Background", 0)])
    write("first_language", [background, root])


if __name__ == "__main__":
    home()
    story()
    first_language()

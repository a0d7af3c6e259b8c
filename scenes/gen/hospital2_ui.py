"""The second hospital's in-level screen on "UI Root" (coin counter, clock, pause, prompts,
result images and panels, the nurse's cart panel, the diagnostic mini-games) and the tutorial
steps of the first level."""

from hospital_cart_panel import cart_panel_object
from hospital2_tutorial import tutorial
from result_stars import level_comp_stars, result_star
from scene_builder import (BACKDROP, animation, animator, collider2d, collider3d, comp, label, obj, sprite)

UI = "UI"
PROMPT = "Prompt"
TOP = "Top"
FULL = (17.8, 10.0)


def button(name, text, pos, method, target="UI Root", size=(1.6, 0.6), colour="#2e86c1", layer=PROMPT, active=True,
           pass_pressed=None):
    return obj(name, pos=pos, active=active, comps=[
        sprite(BACKDROP, size, colour, layer, 5), collider2d(size),
        comp("Button", target=target, method=method, pass_pressed=pass_pressed),
        label(text, 0.28, "#ffffff", layer, 6)])


def captioned_button(name, text, pos, method, target="UI Root", size=(1.6, 0.6), colour="#2e86c1", pass_pressed=None):
    """A button whose caption is its child "Label", which the language step rewrites."""
    return obj(name, pos=pos, children=[obj("Label", comps=[label(text, 0.28, "#ffffff", PROMPT, 6, max_width=round(size[0] - 0.2, 2))])], comps=[
        sprite(BACKDROP, size, colour, PROMPT, 5), collider2d(size),
        comp("Button", target=target, method=method, pass_pressed=pass_pressed)])


def prompt(name, title, children=(), active=False, title_name="text", size=(8.0, 6.0)):
    """A prompt: a shade and its "Panel", whose title label (named `title_name`; none when the
    title is None) the language step rewrites."""
    heading = [] if title is None else [obj(title_name, pos=(0, 2.2), comps=[
        label(title, 0.45, "#ffffff", PROMPT, 3, max_width=round(size[0] - 0.6, 2))])]
    return obj(name, active=active, children=[
        obj("shade", comps=[sprite("shade", FULL, [0, 0, 0, 0.5], PROMPT, 0)]),
        obj("Panel", children=heading + list(children), comps=[sprite(BACKDROP, size, "#1f618d", PROMPT, 1)]),
    ])


def rate_button():
    """The rate button passes itself; its child "Label2" is the hint to choose stars first."""
    b = captioned_button("rate_yes", "Yes", (-1.4, -2.2), "rate_yes_fn", pass_pressed=True)
    b["children"].append(obj("Label2", pos=(0, 0.6), active=False,
                             comps=[label("Please Select  Stars first", 0.26, "#f7dc6f", PROMPT, 7, max_width=5.0)]))
    return b


def rate_star(n):
    """Star n is named by its number, which the tap reads; its child "fill" lights it."""
    b = button(str(n), str(n), (-2.4 + 1.2 * (n - 1), 0), "rateUsStarsTap", size=(0.9, 0.9), pass_pressed=True)
    b["children"] = [obj("fill", active=False, comps=[sprite("star fill", (0.7, 0.7), "#f4d03f", PROMPT, 7)])]
    return b


FORM = "UI Root/rate_us_submit_prompt"
# The feedback box holds at most this many characters (a few sentences), and shows the last 26
# of a longer text, which is what fits in its width.
FEEDBACK_MAX_LENGTH = 300
FEEDBACK_VISIBLE_LENGTH = 26


def feedback_form():
    """The feedback form of one to three stars, which is the level's feedback prompt too: the
    text field, the send button (passing itself; its children are its caption "submit_lbl", the
    hint to write first and the "Submitting..." label) and a close button."""
    send = button("rate_submit", "", (-1.4, -2.2), "SendEmail", target=FORM, pass_pressed=True)
    send["children"] = [
        obj("submit_lbl", comps=[label("Submit", 0.28, "#ffffff", PROMPT, 6, max_width=1.4)]),
        obj("feedBackText", pos=(0, 0.6), active=False,
            comps=[label("Please write your suggestion", 0.26, "#f7dc6f", PROMPT, 7, max_width=5.0)]),
        obj("submitText", pos=(0, 1.3), active=False, comps=[label("Submitting.", 0.3, "#ffffff", PROMPT, 7)])]
    form = prompt("rate_us_submit_prompt", "Feedback", title_name="rate_us_text", children=[
        obj("mail_box", pos=(0, 0.6), children=[obj("Label", comps=[
            label("Press here to Write", 0.3, "#1b2631", PROMPT, 4, max_width=6.0)])],
            comps=[sprite(BACKDROP, (6.4, 2.0), "#fdfefe", PROMPT, 3), collider2d((6.4, 2.0)),
                   comp("TextField", label=FORM + "/Panel/mail_box/Label", max_length=FEEDBACK_MAX_LENGTH,
                        visible_length=FEEDBACK_VISIBLE_LENGTH)]),
        send, button("close", "Close", (1.4, -2.2), "close_form", target=FORM)])
    form["components"] = [comp("rateUs_feedBack", rate_us_prompt_new="UI Root/rate_us_prompt_new",
                          submitting_text=FORM + "/Panel/rate_submit/submitText")]
    return form


def result_panel(name, title, with_next):
    # The stars sit between the title (2.2) and the rows, clear of both; the rows end above the buttons.
    rows = [("earning_value", 0.45), ("bonus_value", -0.1), ("served_value", -0.65), ("lost_value", -1.2)]
    children = [obj(n, pos=(1.5, y), comps=[label("0", 0.35, "#ffffff", PROMPT, 4)]) for n, y in rows]
    # Captions: "Patients" and "medicated" side by side name the served row.
    captions = [("text1", "Earnings", (-1.5, 0.45), 2.6), ("text2", "Bonus", (-1.5, -0.1), 2.6),
                ("text3", "Patients", (-2.5, -0.65), 1.5), ("text4", "medicated", (-0.9, -0.65), 1.5),
                ("text5", "Lost", (-1.5, -1.2), 2.6)]
    children += [obj(n, pos=p, comps=[label(t, 0.3, "#d6eaf8", PROMPT, 4, max_width=w)]) for n, t, p, w in captions]
    if with_next:
        children.append(level_comp_stars(PROMPT, 3))
    children += [result_star(i, PROMPT, 4, animator) for i in (1, 2, 3)]
    children += [button("restart", "Restart", (-2.4, -2.2), "restart"), button("home", "Home", (0, -2.2), "home")]
    if with_next:
        children.append(button("next_level", "Next", (2.4, -2.2), "next_level"))
    return prompt(name, title, children)


def result_images():
    """The result images; each one's caption is "Panel/2D Sprite/Label" (a ribbon and its text),
    and the failed one also says why in "Panel/ops_time_out"."""
    images = []
    for name, closer, text in (("comp_prompt1", "comp1_img_false", "Fantastic"), ("comp_prompt2", "comp2_img_false", "GOOD"),
                               ("comp_prompt3", "comp3_img_false", "Average"), ("fail_prompt", "fail_img_false", "Failed")):
        caption = [obj("2D Sprite", pos=(0, 0.3), children=[obj("Label", comps=[label(text, 0.6, "#ffffff", PROMPT, 12, max_width=4.4)])],
                       comps=[sprite("ribbon", (4.6, 1.0), "#d35400", PROMPT, 11)])]
        if name == "fail_prompt":
            caption.append(obj("ops_time_out", pos=(0, -0.8), comps=[label("Oops Time out!!", 0.4, "#ffffff", PROMPT, 12, max_width=5.8)]))
        images.append(obj(name, active=False, children=[
            obj("Panel", children=caption),
            # Its look only orders it: in front of the blocker, so its tap closes the image.
            obj("no_touch", comps=[sprite("", FULL, None, PROMPT, 13), collider3d(FULL, enabled=False),
                                   comp("Button", target="UI Root", method=closer)])],
            comps=[sprite(name, (6.0, 3.0), "#f5b041", PROMPT, 10)]))
    images.append(obj("excellent_particle", children=[
        obj("particle_show", active=False, comps=[comp("Particles", count=30, color=[1, 0.85, 0.2, 1], sorting_layer=PROMPT, sorting_order=12)])]))
    return images


BONUS = "UI Root/ICUBonus_coin_animation"


def bonus_effect():
    """A mini-game bonus: its coin with the bonus text drawn just above it, a coin that pops and
    removes itself as its clip ends, and one that turns as it flies to the coin counter's
    "targetPos" and is removed there. The in-level screen removes the whole clone after 5 s."""
    pop = obj("coin_pop", comps=[
        sprite("coin", (0.5, 0.5), "#f9e79f", UI, 7),
        animation([{"name": "pop", "length": 0.6, "effect": "scale", "from": [0.6, 0.6], "to": [1.6, 1.6],
                    "events": [{"time": 0.6, "name": "destroy_coin"}]}], default="pop", play_automatically=True),
        comp("coinanim_event")])
    flying = obj("flying_coin", pos=(0, 0.4), comps=[sprite("coin", (0.35, 0.35), "#f4d03f", UI, 10), comp("newCoinAnim"),
                                                    comp("Rotate")])
    text = obj("bonus_text", comps=[label("+30", 0.4, "#f4d03f", UI, 9),
                                    comp("FontLayer", mat=BONUS + "/bonus_text", sortingLayerName=UI)])
    return obj("ICUBonus_coin_animation", active=False, children=[text, pop, flying],
               comps=[sprite("coin", (0.5, 0.5), "#f4d03f", UI, 8)])


def cart_panels():
    """The cart panels with 3, 4 and 5 slots; the one of the cart level is shown."""
    return cart_panel_object("Hospital2_cart_item_press", "Hospital2_cart_slider", "UI Root/")


# The English title and step texts each game's panel carries; the game rewrites them in the
# player's language when the panel first starts.
MINI_GAME_TEXTS = {
    "ECG": ("ECG Lab", ["Place 1st lead", "Place 2nd lead", "Place 3rd lead", "Place 4th lead"]),
    "Skin": ("Dermatology Lab", ["Band-aid 1st.", "Band-aid 2nd.", "Band-aid 3rd.", "Band-aid 4th."]),
    "ECHO": ("Cardiology Lab", ["Clear 1st nerve", "Clear 2nd nerve", "Clear 3rd nerve"]),
    "BP": ("Blood Pressure Lab", ["Tap on pump", "Tap on injection", "Tap blink spot.", "Tap on pump."]),
}


def mini_game_frame(game, title_path):
    """What every mini-game panel has: title, time bar, tick marks and step texts."""
    name, step_texts = MINI_GAME_TEXTS[game]
    steps = len(step_texts)
    ticks = [obj(f"tick_{i}", pos=(-3.0, 1.6 - 0.7 * i), active=False, comps=[sprite("tick", (0.4, 0.4), "#2ecc71", TOP, 5)])
             for i in range(1, steps + 1)]
    texts = [obj(f"text{i}", pos=(-1.2, 1.6 - 0.7 * i), comps=[
        label(t, 0.28, "#ffffff", TOP, 5, max_width=4.4), animation([{"name": "highlight", "length": 0.6, "loop": True, "effect": "pulse", "to": [1.1, 1.1]}])])
        for i, t in enumerate(step_texts, start=1)]
    bar = obj("time_bar", pos=(0, -2.6), comps=[sprite("time bar", (6.0, 0.3), "#f4d03f", TOP, 5)])
    if "/" in title_path:
        head, _, leaf = title_path.rpartition("/")
        parts = head.split("/")
        title = obj(leaf, pos=(0, 2.6), comps=[label(name, 0.4, "#ffffff", TOP, 6, max_width=8.4)])
        for p in reversed(parts):
            title = obj(p, children=[title])
    else:
        title = obj(title_path, pos=(0, 2.6), comps=[label(name, 0.4, "#ffffff", TOP, 6, max_width=8.4)])
    return [title, bar] + ticks + texts


def mini_games():
    panel_comps = lambda game, colour: [sprite(game, (9.0, 6.4), colour, TOP, 1), comp("Panel"),
                                       animation([{"name": "close", "length": 1.0, "effect": "fade", "from": 1, "to": 0}])]
    frame_refs = lambda path, steps: dict(
        [(f"tick_{i}", f"{path}/tick_{i}") for i in range(1, steps + 1)] +
        [(f"text{i}", f"{path}/text{i}") for i in range(1, steps + 1)] + [("bar", f"{path}/time_bar")])
    ecg_path = "UI Root/mini_games/mini_game12"
    # A lead lies on the tray at half size (its look is drawn at its scale) and is tapped itself;
    # its child "lead_touch" only points at it. The spots sit on the chest, two by two.
    ecg_spots = [(-0.5, 0.6), (0.5, 0.6), (-0.5, -0.4), (0.5, -0.4)]
    ecg = obj("mini_game12", active=False, children=mini_game_frame("ECG", "Game_name") + [
        obj("Base_2", pos=(2.5, 0), children=[obj(f"lead_{i}", pos=(0, 1.2 - 0.8 * (i - 1)), scale=(0.5, 0.5, 0.5), children=[
            obj("lead_touch", pos=(0.5, 0), comps=[sprite("touch hint", (0.4, 0.4), "#f7dc6f", TOP, 9),
                animation([{"name": "hint", "length": 0.5, "loop": True, "effect": "pulse", "to": [1.3, 1.3]}],
                          default="hint", play_automatically=True)])],
            comps=[sprite("lead", (0.8, 0.8), "#e74c3c", TOP, 8), collider2d((0.9, 0.9)),
                   comp("Button", target=ecg_path, method="Lead", pass_pressed=True)])
            for i in range(1, 5)]),
        obj("skin", pos=(0.9, 0), children=[obj(f"spot_{i}", pos=p, children=[
            obj("Circle_particle", active=False, comps=[sprite("ring", (0.6, 0.6), "#f7dc6f", TOP, 6),
                animation([{"name": "ring", "length": 0.6, "loop": True, "effect": "pulse", "to": [1.2, 1.2]}],
                          default="ring", play_automatically=True)])],
            comps=[sprite("spot", (0.4, 0.4), "#fdebd0", TOP, 7), collider3d((0.5, 0.5)),
                   comp("Button", target=ecg_path, method="Lead_placed", pass_pressed=True)])
            for i, p in enumerate(ecg_spots, start=1)], comps=[sprite("chest", (2.0, 2.4), "#f5cba7", TOP, 5)]),
    ], comps=panel_comps("ECG test", "#1a5276") + [comp(
        "Hospital2_ECG_minigame", room="rooms/room12", lead_list=[f"{ecg_path}/Base_2/lead_{i}" for i in range(1, 5)],
        **frame_refs(ecg_path, 4))])
    wounds = [("single_1_wound", "single"), ("circle_2_wound", "round"), ("squre_3_wound", "square"),
              ("cross_4_wound", "cross")]
    skin_path = "UI Root/mini_games/mini_game11"
    # A bandage flies onto its wound (it fades from the tray); the wound's clip turns it covered
    # half-way and counts it done at its end.
    skin = obj("mini_game11", active=False, children=mini_game_frame("Skin", "Game_name") + [
        obj("Base_2", pos=(2.5, 0), children=[obj(f"bandage_{i}", pos=(0, 1.2 - 0.8 * (i - 1)), children=[
            obj("picture", comps=[sprite(f"{shape} bandage", (0.6, 0.3), "#fdebd0", TOP, 7)])],
            # The slot's look puts its tap in front of the touch blocker.
            comps=[sprite("bandage slot", (0.7, 0.45), "#f2f3f4", TOP, 6), collider2d((0.6, 0.4)),
                   comp("Button", target=skin_path, method=f"{shape}_bandage", pass_pressed=True),
                   animation([{"name": "place", "length": 0.5, "effect": "fade", "from": 1, "to": 0}])])
            for i, shape in enumerate(["single", "round", "square", "cross"], start=1)]),
        obj("skin", pos=(0.5, 0), children=[obj(w, pos=(0, 1.2 - 0.8 * i), children=[
            obj("Pop_up_Paticle", active=False, comps=[sprite("pop", (0.5, 0.5), "#f7dc6f", TOP, 7)])],
            comps=[sprite(w, (0.5, 0.5), "#cd6155", TOP, 6), collider2d((0.5, 0.5)),
                   comp("Button", target=skin_path, method=f"{shape}_bandage_wound", pass_pressed=True),
                   animation([{"name": "place", "length": 0.5, "events": [
                       {"time": 0.25, "name": "Skin_Object_Change"}, {"time": 0.5, "name": "Skin_Object_Placed"}]}]),
                   comp("Hospital2_Animation_Events")]) for i, (w, shape) in enumerate(wounds)]),
    ], comps=panel_comps("Skin test", "#7b241c") + [comp("Hospital2_Skin_minigame1", room="rooms/room11",
                                                         **frame_refs(skin_path, 4))])
    echo_path = "UI Root/mini_games/mini_game17"
    # A nerve's cleaning pulses it for 3 s and reports its end through the clip-event relay.
    def nerve(i):
        germs = ["Germ_1", "Germ_2"] + (["Germ_3"] if i == 3 else [])
        cleaning = {"name": "cleaning", "length": 3.0, "effect": "pulse", "to": [1.08, 1.08],
                    "events": [{"time": 3.0, "name": f"ECHO_Bone{i}_Complete"}]}
        return obj(f"nerve_{i}", pos=(1.6, 1.0 - 0.9 * i), children=[
            obj(f"Wire_{i}", pos=(0, 0.3), active=False, comps=[sprite("wire", (0.2, 0.6), "#d5dbdb", TOP, 7), animation([
                {"name": "Spring_pop_up", "length": 0.4, "effect": "scale", "from": [1, 0], "to": [1, 1]},
                {"name": "Spring_pop_up_reverse", "length": 0.4, "effect": "scale", "from": [1, 1], "to": [1, 0]}])]),
            obj("Bubbles_07", pos=(-1.0, 0), active=False, comps=[sprite("bubbles", (0.4, 0.4), "#aed6f1", TOP, 7)]),
            obj("Hearts_02", pos=(1.0, 0), active=False, comps=[sprite("hearts", (0.4, 0.4), "#f1948a", TOP, 7)]),
            obj("Circle_particle", active=False, comps=[sprite("ring", (1.8, 0.5), "#f7dc6f", TOP, 5)])] + [
            obj(g, pos=(-0.5 + 0.5 * k, 0), comps=[sprite("germ", (0.25, 0.25), "#ffffff", TOP, 8)])
            for k, g in enumerate(germs)],
            comps=[sprite("nerve", (1.6, 0.3), "#f5b7b1", TOP, 6), collider2d((1.6, 0.5)),
                   comp("Button", target=echo_path, method=f"Bone{i}_Btn", pass_pressed=True),
                   animator([cleaning], enabled=False), comp("Hospital2_Animation_Events")])
    # The probe sits after its glow, which the tool's tap lights (the first child of its holder).
    probe = obj("Spring", pos=(3.6, -0.8), children=[
        obj("Spring_glow", active=False, comps=[sprite("glow", (0.9, 1.1), "#f7dc6f", TOP, 6)]),
        obj("probe", comps=[sprite("probe", (0.5, 0.9), "#d5dbdb", TOP, 7), collider2d((0.6, 1.0)),
                            comp("Button", target=echo_path, method="Spring_Btn", pass_pressed=True),
                            animation([{"name": "probe_tap", "length": 0.3, "effect": "pulse", "to": [1.2, 1.2]}],
                                      default="probe_tap")])])
    # The trace runs between local x -200 and 200; the holder's scale makes that 4 units.
    wave_path = f"{echo_path}/wave"
    wave = obj("wave", pos=(1.8, 1.6), scale=(0.01, 0.01, 1), children=[
        obj(f"strip_{k}", pos=(x, 0), comps=[sprite("wave", (200, 30), "#58d68d", TOP, 5)])
        for k, x in ((1, 0), (2, -200))],
        comps=[comp("Hospital2_wave_movement", base1=f"{wave_path}/strip_1", base2=f"{wave_path}/strip_2")])
    hearts = [obj(f"heart_{k}", pos=(x, -2.0), active=False, comps=[sprite("heart", (0.5, 0.5), "#e74c3c", TOP, 7)])
              for k, x in ((1, -3.6), (2, 3.6))]
    echo_refs = {f"animator_Bone{i}": f"{echo_path}/nerve_{i}" for i in (1, 2, 3)}
    echo_refs.update({f"bone{i}_particle": f"{echo_path}/nerve_{i}/Circle_particle" for i in (1, 2, 3)})
    echo = obj("mini_game17", active=False, children=mini_game_frame("ECHO", "Hesder_Panel/Header/Game_name") + [
        nerve(i) for i in (1, 2, 3)] + [probe, wave] + hearts,
        comps=panel_comps("ECHO test", "#145a32") + [comp(
            "Hospital2_ECHO_minigame3", room="rooms/room17", Star_particle="UI Root/mini_games/Star_particle",
            heart1_particle=f"{echo_path}/heart_1", heart2_particle=f"{echo_path}/heart_2",
            **frame_refs(echo_path, 3), **echo_refs)])
    bp_path = "UI Root/mini_games/mini_game16"
    # One reading per pump stroke: a stroke (0.8 s) outlasts a reading (0.1 s wait + 0.54 s), so
    # the reading that settles the meter is the last to end. The injecting clip pops the needle
    # in, shows the contents and then drains them.
    bp = obj("mini_game16", active=False, children=mini_game_frame("BP", "Game_name") + [
        obj("meter", pos=(0.4, 1.0), comps=[sprite("bp normal", (1.6, 0.4), "#85c1e9", TOP, 6)]),
        obj("injection", pos=(2.6, -0.4), children=[
            obj("injection_fill", active=False, comps=[sprite("syringe contents", (0.9, 0.15), "#c0392b", TOP, 8)])],
            comps=[sprite("syringe", (1.2, 0.35), "#d5dbdb", TOP, 7), collider2d((1.2, 0.45)),
                   comp("Button", target=bp_path, method="Injection", pass_pressed=True),
                   animation([{"name": "injection_idle", "length": 0.6, "loop": True, "effect": "pulse", "to": [1.15, 1.15]},
                              {"name": "injection_false", "length": 1.0, "events": [
                                  {"time": 0.2, "name": "BP_Injection_Implode_Start"},
                                  {"time": 0.3, "name": "BP_Injection_Implode_Finish"},
                                  {"time": 0.4, "name": "Injection_start"}]}], default="injection_idle"),
                   comp("Hospital2_Animation_Events"),
                   comp("Hospital2_Injection_Anim", injection=f"{bp_path}/injection/injection_fill")]),
        obj("injection_placed_particle", pos=(1.2, -1.4), active=False, comps=[
            sprite("blink spot", (0.45, 0.45), "#f7dc6f", TOP, 7), collider2d((0.5, 0.5)),
            comp("Button", target=bp_path, method="Injection_Place", pass_pressed=True),
            animation([{"name": "blink", "length": 0.5, "loop": True, "effect": "pulse", "to": [1.3, 1.3]}],
                      default="blink", play_automatically=True)]),
        obj("bulb", pos=(0.4, -0.6), comps=[sprite("bulb", (0.7, 0.7), "#1b2631", TOP, 7), collider2d((0.7, 0.7)),
                                            comp("Button", target=bp_path, method="BP_Check", pass_pressed=True),
                                            animation([{"name": "pump", "length": 0.8, "loop": True, "effect": "pulse",
                                                        "to": [1.2, 1.2], "events": [{"time": 0.4, "name": "BP_Baloon"}]}],
                                                      default="pump"),
                                            comp("Hospital2_Animation_Events")]),
        obj("baloon_touch_particle", pos=(0.4, -0.1), comps=[sprite("hint", (0.3, 0.3), "#f7dc6f", TOP, 8),
            animation([{"name": "hint", "length": 0.5, "loop": True, "effect": "pulse", "to": [1.3, 1.3]}],
                      default="hint", play_automatically=True)]),
    ], comps=panel_comps("BP test", "#4a235a") + [comp(
        "Hospital2_BP_minigame4", room="rooms/room16", meter=f"{bp_path}/meter", injection=f"{bp_path}/injection",
        injection_fill=f"{bp_path}/injection/injection_fill",
        Injection_Implode_particle="UI Root/mini_games/Injection_Implode_particle",
        injection_placed_particle=f"{bp_path}/injection_placed_particle",
        baloon_touch_particle=f"{bp_path}/baloon_touch_particle", Star_particle="UI Root/mini_games/Star_particle",
        **frame_refs(bp_path, 4))])
    # A ticked step's star burst glints for half a second; its clone is removed a little later.
    particles = [obj("Star_particle", active=False, comps=[comp("Particles", count=12, color=[1, 0.9, 0.3, 1], sorting_layer=TOP, sorting_order=9),
                                                           comp("Hospital2_Particle_Deactivate", Duration=0.5)]),
                 obj("Injection_Implode_particle", active=False, comps=[comp("Particles", count=12, color=[0.8, 0.2, 0.2, 1], sorting_layer=TOP, sorting_order=9)])]
    return obj("mini_games", children=[ecg, skin, echo, bp] + particles)


def station_paths():
    # The first four entries follow the rooms' buy flags when the colliders come back on. The
    # cash desk is not one: the first level's tutorial keeps the stations off after its first
    # room visit and then asks for the cash desk.
    return ([f"rooms/room{n}" for n in (11, 12, 16, 17)] +
            [f"floor_Counters/Food{n}" for n in (1, 2, 3, 4, 5)] +
            ["sofa/sofa30", "sofa/sofa31"])


def hud_objects():
    """The top bar: the coin counter, the clock, the pause and briefing buttons (both hospitals)."""
    return [
        obj("money_bg", pos=(-6.9, 4.55), children=[
            obj("money_label", pos=(0.3, 0), comps=[label("0", 0.4, "#f7dc6f", UI, 2)]),
            # Shines while the counter counts up.
            obj("gold", pos=(-0.9, 0), children=[obj("targetPos")],
                comps=[sprite("gold", (0.45, 0.45), "#f4d03f", UI, 3),
                       animation([{"name": "shine", "length": 0.4, "loop": True, "effect": "pulse",
                                   "to": [1.25, 1.25]}], default="shine")])],
            comps=[sprite(BACKDROP, (2.6, 0.7), "#1b2631", UI, 0)]),
        obj("time_bg", pos=(0, 4.55), children=[obj("time_label", comps=[label("0:00", 0.4, "#ffffff", UI, 2)])],
            comps=[sprite(BACKDROP, (2.0, 0.7), "#1b2631", UI, 0)]),
        button("pause_btn", "II", (8.2, 4.55), "pause", size=(0.8, 0.7), layer=UI),
        button("brief_btn", "?", (7.2, 4.55), "brief_btn", size=(0.8, 0.7), layer=UI),
    ]


def level_prompts():
    """Pause, briefing, the two result panels, rate-us and feedback, and the closed sign and prompt
    (both hospitals)."""
    return [
        prompt("pause_panel", "Paused", [button("resume", "Resume", (0, -0.5), "resume")]),
        prompt("brief_panel", "Briefing", title_name="Briefing_text", children=[
            obj("target_value", pos=(1.5, 0.8), comps=[label("0", 0.35, "#ffffff", PROMPT, 4)]),
            obj("customer_value", pos=(1.5, 0.0), comps=[label("0", 0.35, "#ffffff", PROMPT, 4)]),
            obj("Target_text", pos=(-1.5, 0.8), comps=[label("Target :", 0.3, "#d6eaf8", PROMPT, 4, max_width=2.8)]),
            obj("customer_text", pos=(-1.5, 0.0), comps=[label("Patients  Left :", 0.3, "#d6eaf8", PROMPT, 4, max_width=2.8)]),
            button("close", "Close", (0, -2.2), "close_brief")]),
        result_panel("level_complete_panel", "Level Completed", True),
        result_panel("level_fail_panel", "Level   Failed", False),
        prompt("rate_us_prompt_new", "Rate Your Experience", title_name="rate_us_text", children=[
            obj("text2", pos=(0, 1.2), comps=[label("Would you like to rate us ?", 0.3, "#d6eaf8", PROMPT, 3, max_width=7.4)])] +
            [rate_star(i) for i in range(1, 6)] +
            [rate_button(), captioned_button("rate_later", "No", (1.4, -2.2), "rate_later_fn")]),
        feedback_form(),
        obj("Close_Stand", pos=(8.2, -2.4), active=False, comps=[sprite("closed", (1.2, 0.8), "#c0392b", UI, 4),
                                                                  label("Closed", 0.3, "#ffffff", UI, 5)]),
        # The closed notice is one long line: a wide panel and a small font hold it in every language.
        prompt("Hospital_Close_prompt", None, size=(12.0, 3.0), children=[obj("bg", children=[obj("text1", comps=[
            label("Hospital has been closed for today .Please serve the remaining patient quickly.", 0.2, "#ffffff",
                  PROMPT, 3, max_width=11.0)])], comps=[sprite(BACKDROP, (11.4, 1.4), "#154360", PROMPT, 2)])]),
    ]


def blockers():
    return [
        # Its look only orders it: above the hall and the interface, below the prompts' buttons.
        obj("sprite_no_touch", active=False, comps=[sprite("", FULL, None, PROMPT, -1), collider3d(FULL)]),
        obj("sprite_no_touch_top", active=False, comps=[sprite("no touch", FULL, [0, 0, 0, 0.35], TOP, 0), collider3d(FULL)]),
    ]


def coin_animation():
    return obj("coin_animation", active=False, comps=[sprite("coin", (0.4, 0.4), "#f4d03f", UI, 8)])


def screen_fields():
    """The in-level screen's object fields that both hospitals' screens hold."""
    return dict(cash_amount_label="UI Root/money_bg/money_label", time_label="UI Root/time_bg/time_label",
                level_comp_prompt="UI Root/level_complete_panel", pause_pmpt="UI Root/pause_panel",
                brief_panel="UI Root/brief_panel", level_fail_panel="UI Root/level_fail_panel",
                rate_us_prompt="UI Root/rate_us_prompt_new", sprite_no_touch="UI Root/sprite_no_touch",
                pause_btn="UI Root/pause_btn", money_bg="UI Root/money_bg", time_bg="UI Root/time_bg",
                yellow_star1="yellow_star", brown_star1="brown_star", coin_animation="UI Root/coin_animation",
                leaderboardname="Best Score", tutorial_panel="tutorial",
                Close_Stand="UI Root/Close_Stand", Hospital_Close_prompt="UI Root/Hospital_Close_prompt",
                rate_us_submit_prompt="UI Root/rate_us_submit_prompt",
                rate_us_Feedback_prompt="UI Root/rate_us_submit_prompt", Player="Player")


def ui_root():
    effects = [
        coin_animation(),
        bonus_effect(),
        obj("alert_sound", comps=[comp("AudioSource"), comp("Hospital2_alert_sound")]),
    ]
    manager = comp("Hospital2_UIManager", ICUBonus_coin_animation="UI Root/ICUBonus_coin_animation",
                   all_collider_go=station_paths(), foodCounter=[f"floor_Counters/Food{n}" for n in (5, 1, 2, 4, 3)],
                   **screen_fields())
    return obj("UI Root", children=hud_objects() + level_prompts() + result_images() + blockers() + effects +
               [cart_panels(), mini_games()],
               comps=[manager, comp("Hospital2LevelPrompts"), comp("Hospital2TutorialSteps")])


def ui_objects():
    return [ui_root(), tutorial()]

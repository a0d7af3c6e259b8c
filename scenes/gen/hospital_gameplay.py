#!/usr/bin/env python3
"""Writes scenes/lunvek_gameplay.json, the first hospital's level scene.

    python3 scenes/gen/hospital_gameplay.py

The layout lives in hospital_layout.py and the hall in hospital_hall.py; the characters, the
nurse's routes and the in-level screen get modules of their own as their classes come in.
Component classes that the source tree does not register yet are written by type only (see
scene_builder.py); run this again once they are in.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from scene_builder import REGISTERED, REPO, comp, obj, write_level_scene  # noqa: E402
from hospital_hall import hall_objects  # noqa: E402
from hospital_cart_panel import cart_panel  # noqa: E402
from hospital_patient_ways import patient_ways  # noqa: E402
from level_decorations import hospital_decorations  # noqa: E402
from hospital_people import people_objects  # noqa: E402
import hospital_layout as L  # noqa: E402
import hospital_nurse_routes as nurse_routes  # noqa: E402
import hospital_play_state as play_state  # noqa: E402

SCENE = os.path.join(REPO, "scenes", "lunvek_gameplay.json")

# Tutorial steps of the first level that the hall's stations and rooms show and hide.
TUTORIAL_STEPS = ["tut_tapLug", "tut_tapRoom1", "tut_tapDustbin", "tut_selectRoom", "tut_collectMoney",
                  "tut_itemRequest", "tut_itemRequest2", "tut_tapKey",
                  "tut_waterTap", "tut_itemAdd", "tut_itemcart_Panel", "tut_itemRequest_soup",
                  "tut_itemRequest_soup2", "tut_itemRequest_soup3", "tut_itemRequest_soup4"]


def staff_objects():
    """The nurse's object with the play-state record, and her route builder. Every room takes
    part in the level as far as the scene goes (the record drops the rooms not bought)."""
    all_rooms = ["rooms/room%d" % n for n in [L.WHEELCHAIR_ROOM] + L.ROOM_NUMBERS]
    return [obj("Player", pos=nurse_routes.START_POS, scale=(0.7, 0.7, 0.7), children=play_state.nurse_children(),
                comps=[play_state.player_record(all_rooms), nurse_routes.nurse_walker()]),
            nurse_routes.waypoints_holder()] + nurse_routes.lift_doors()


def tutorial():
    return obj("tutorial", children=[obj(step, active=False) for step in TUTORIAL_STEPS])


def main():
    roots = (play_state.add_cash_desk(hall_objects() + [play_state.sofas()]) + patient_ways() + staff_objects()
             + people_objects() + [cart_panel(), tutorial()])
    hospital_decorations(roots)
    if "Hospital_UIManager" not in REGISTERED or not any(r["name"] == "UI Root" for r in roots):
        # Until the in-level screen is in the scene, something must end the loading bar's
        # switch into it, as the screen does when the level starts.
        roots.append(obj("loading_panel_closer", comps=[comp("LoadingPanelCloser")]))
    write_level_scene(SCENE, roots)


if __name__ == "__main__":
    main()

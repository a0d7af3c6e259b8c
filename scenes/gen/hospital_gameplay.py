#!/usr/bin/env python3
"""Writes scenes/lunvek_gameplay.json, the first hospital's level scene.

    python3 scenes/gen/hospital_gameplay.py

The layout lives in hospital_layout.py and the hall in hospital_hall.py; the patients, their
ways, the nurse's routes, the play-state pieces, the in-level screen and the tutorial have
modules of their own.
Component classes that the source tree does not register yet are written by type only (see
scene_builder.py); run this again once they are in.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from scene_builder import REPO, obj, write_level_scene  # noqa: E402
from hospital_hall import hall_objects  # noqa: E402
from hospital_cart_panel import cart_panel  # noqa: E402
from hospital_patient_ways import patient_ways  # noqa: E402
from level_decorations import hospital_decorations  # noqa: E402
from hospital_people import people_objects  # noqa: E402
from hospital_ui import ui_objects  # noqa: E402
import hospital_layout as L  # noqa: E402
import hospital_nurse_routes as nurse_routes  # noqa: E402
import hospital_play_state as play_state  # noqa: E402

SCENE = os.path.join(REPO, "scenes", "lunvek_gameplay.json")


def staff_objects():
    """The nurse's object with the play-state record, and her route builder. Every room takes
    part in the level as far as the scene goes (the record drops the rooms not bought)."""
    all_rooms = ["rooms/room%d" % n for n in [L.WHEELCHAIR_ROOM] + L.ROOM_NUMBERS]
    return [obj("Player", pos=nurse_routes.START_POS, scale=(0.7, 0.7, 0.7), children=play_state.nurse_children(),
                comps=[play_state.player_record(all_rooms), nurse_routes.nurse_walker()]),
            nurse_routes.waypoints_holder()] + nurse_routes.lift_doors()


def main():
    roots = (play_state.add_cash_desk(hall_objects() + [play_state.sofas()]) + patient_ways() + staff_objects()
             + people_objects() + [cart_panel()] + ui_objects())
    hospital_decorations(roots)
    write_level_scene(SCENE, roots)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes scenes/hospital2_gameplay.json, the second hospital's level scene.

    python3 scenes/gen/hospital2_gameplay.py

The layout lives in hospital2_layout.py; the hall, the interiors, the characters and the
in-level screen each have their own module. Component classes that the source tree does not
register yet are written by type only (see scene_builder.py); run this again once they are in.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from scene_builder import REPO, write_level_scene  # noqa: E402
from hospital2_hall import hall_objects  # noqa: E402
from hospital2_interiors import interior_objects  # noqa: E402
from hospital2_people import people_objects  # noqa: E402
from hospital2_ui import ui_objects  # noqa: E402
from level_decorations import hospital2_decorations  # noqa: E402

SCENE = os.path.join(REPO, "scenes", "hospital2_gameplay.json")


def main():
    roots = hospital2_decorations(hall_objects()) + interior_objects() + people_objects() + ui_objects()
    write_level_scene(SCENE, roots)


if __name__ == "__main__":
    main()

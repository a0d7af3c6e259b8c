"""The first hospital's in-level screen on "UI Root": the second hospital's top bar, prompts,
result images and panels, tap blockers and coin effect (hospital2_ui.py), with the first
hospital's screen, prompts and tutorial steps; and the tutorial panels (hospital_tutorial.py)."""

from hospital2_ui import blockers, coin_animation, hud_objects, level_prompts, result_images, screen_fields
from hospital_tutorial import tutorial
from scene_builder import comp, obj
import hospital_layout as L


def station_paths():
    """The stations whose taps the screen switches. The first six follow the rooms' buy flags when
    they come back on; entries 20 on are what the first level's tutorial opens after the first
    patient's medicine is brought: the cash desk."""
    rooms = ["rooms/room%d" % n for n in L.ROOM_NUMBERS]
    counters = ["floor_Counters/Food%d" % n for n in (1, 2, 3, 4, 5)]
    sofas = ["sofa/sofa%d" % n for n in sorted(L.SOFAS)]
    luggage = ["trolly_on_carpet/lugg%d" % n for n in L.LUGGAGE_STOPS]
    return rooms + counters + sofas + [L.DUSTBIN_NAME] + luggage + ["floor_Counters/Exit_reception"]


def ui_root():
    manager = comp("Hospital_UIManager", all_collider_go=station_paths(),
                   foodCounter=["floor_Counters/Food%d" % n for n in (1, 2, 3, 4)], **screen_fields())
    return obj("UI Root", children=hud_objects() + level_prompts() + result_images() + blockers() + [coin_animation()],
               comps=[manager, comp("HospitalLevelPrompts"), comp("HospitalTutorialSteps")])


def ui_objects():
    return [ui_root(), tutorial()]

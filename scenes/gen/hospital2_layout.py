"""Where things stand in the second hospital's level scene (world units: the view is 17.8 x 10,
origin at the centre, y up). The hall has two floors: the lower one (y below 0) holds the
entrance, the reception desk and its chairs, the counters, the sofas and the cash desk; the
upper one holds the four treatment rooms along one corridor. Two lifts join the floors at the
left and right walls. scenes/README.md gives the reasons for each choice.
"""

# The hall's marks (request bubbles, patience bars, order badges, the nurse's hands-full texts):
# the highest room layer, above everything of the hall but under the interiors, which are drawn
# on "Characters" over the whole view.
HALL_MARKS_LAYER = "room20"

# Floors and lifts.
FLOOR_SPLIT_Y = 0.0
UPPER_CORRIDOR_Y = 0.45
LEFT_LIFT_X = -7.95
RIGHT_LIFT_X = 7.95
LIFT_DOOR_LOWER_Y = -1.15
LIFT_DOOR_UPPER_Y = 0.85

# Rooms, in the table order of the level data (rooms 1 to 4 are 11, 12, 17, 16).
ROOM_NUMBERS = [11, 12, 17, 16]
ROOM_X = {11: -5.4, 12: -2.0, 17: 1.4, 16: 4.8}
ROOM_CENTER_Y = 2.6
ROOM_SIZE = (3.1, 3.1)
ROOM_POINT_Y = 1.55          # the patient's stand inside the room on the floor
STORE_COUNTER_NUMBER = {11: 1, 12: 2, 17: 3, 16: 4}
PURCHASABLE_ROOMS = [12, 16, 17]
# Medicine shelves of each room's interior, by the item number they serve.
ROOM_SHELVES = {11: [11, 12, 13], 12: [21, 22, 23, 24], 17: [31, 32, 33, 34, 35], 16: [41, 42, 43, 44, 45, 46]}

# Patients' route points of the hall.
PATIENT_POINTS = {
    # Entrance to the reception desk.
    "way 0_1": (8.3, -3.1),
    "way 00_1": (3.1, -2.9),
    "way 0": (1.8, -2.6),
    "way 0_3": (9.9, -3.1),        # out again for a patient lost at the desk (off screen)
    # Desk to the left lift.
    "way 0_2": (0.5, -2.7),
    "way 6": (-0.2, -1.9),
    "way 5": (-1.4, -1.8),
    "way 4": (-5.0, -1.9),
    # Lifts: floor points and cabins.
    "way 1_1": (LEFT_LIFT_X, -2.2),
    "way 1_aaa": (LEFT_LIFT_X, -1.0),
    "way 1_bbb": (LEFT_LIFT_X, 1.0),
    "way 2_1": (LEFT_LIFT_X, UPPER_CORRIDOR_Y),
    "way 1_2": (RIGHT_LIFT_X, -2.2),
    "way 1_ccc": (RIGHT_LIFT_X, -1.0),
    "way 1_ddd": (RIGHT_LIFT_X, 1.0),
    "way 2_2": (RIGHT_LIFT_X, UPPER_CORRIDOR_Y),
    # Lift down to the pay point.
    "way 3": (-7.2, -2.75),
    "way 2": (-7.0, -3.55),
    "way 1": (-6.2, -3.8),
    "way 00": (-5.2, -3.45),
    "way Exit": (-4.45, -3.95),
    # Out of the building, past the sofas to the entrance.
    "way Exit 0": (2.2, -4.55),
    "way Exit 1": (9.9, -4.55),
    # Sofa approach.
    "way 3_1": (-2.9, -3.55),
    "way 30": (-1.85, -3.95),
    "way 3_2": (-1.05, -3.55),
    "way 31": (-0.25, -3.95),
}
CHAIR_POINTS = {1: (4.2, -2.15), 2: (5.4, -2.15), 3: (6.6, -2.15), 4: (4.8, -3.95), 5: (6.0, -3.95)}
# Where a seated patient's picture goes: the chair itself.
SITTING_POS = {1: (4.2, -1.75), 2: (5.4, -1.75), 3: (6.6, -1.75), 4: (4.8, -3.55), 5: (6.0, -3.55)}
CHAIR_LOOK = {1: (4.2, -1.45), 2: (5.4, -1.45), 3: (6.6, -1.45), 4: (4.8, -3.35), 5: (6.0, -3.35)}

# Pay queue: slot 0 of the game's rules, beside the cash desk.
PAY_SLOT_0 = (-4.21, -4.46)
CASH_DESK = (-5.55, -4.35)
RECEPTION_DESK = (1.8, -1.75)
RECEPTIONIST = (3.2, -1.05)
ENTRANCE_DOOR = (8.45, -3.5)

# Counters: Food1 to Food3 along the lower left wall, Food4 (coffee) and Food5 (newspaper) on
# the back counter behind the reception, where the nurse is drawn behind the reception walls.
COUNTERS = {1: (-6.05, -2.2), 2: (-4.8, -2.2), 3: (-3.55, -2.2), 4: (-3.4, -0.5), 5: (-1.95, -0.5)}
COUNTER_SIZE = (1.15, 0.8)
# Servings per look stage: stage k holds what the service data gives at item level k.
COUNTER_STAGE_SERVINGS = {1: [3, 6, 9], 2: [3, 6, 9], 3: [1, 2, 2], 4: [1, 2, 2], 5: [3, 6, 9]}
SOFAS = {30: (-1.85, -4.45), 31: (-0.25, -4.45)}
# What each counter serves.
COUNTER_ITEMS = {1: "cold drink", 2: "chips", 3: "patties", 4: "coffee", 5: "newspaper"}

# The nurse: holder groups (points in walking order; each group's first point lies toward the
# hubs), hub points and lift points.
NURSE_GROUPS = {
    "waypoint_holder_bottom_Left": [("waypoint 1_1", (-7.25, -1.9)), ("waypoint 1", (-6.05, -2.85)),
                                    ("waypoint 2", (-4.8, -2.85)), ("waypoint 3", (-3.55, -2.85))],
    "waypoint_holder_bottom_Right": [("waypoint 3_1", (-4.6, -1.05)), ("waypoint 4", (-3.4, -1.05)),
                                     ("waypoint 5", (-1.95, -1.05)), ("waypoint 6", (-0.85, -1.05))],
    "waypoint_holder_bottom2": [("waypoint 3_3", (-2.65, -3.0)), ("waypoint 30", (-1.85, -3.45)),
                                ("waypoint 31", (-0.25, -3.45))],
}
NURSE_HUBS = {"waypoint 0": (-5.75, -1.35), "waypoint 3_2": (0.05, -1.05)}
NURSE_LIFT_POINTS = {
    "waypoint 1_aaa": (LEFT_LIFT_X, -1.1), "waypoint 1_bbb": (LEFT_LIFT_X, 0.9),
    "waypoint 2_1": (-7.25, 0.35),
    "waypoint 1_2": (7.25, -1.9), "waypoint 1_ccc": (RIGHT_LIFT_X, -1.1),
    "waypoint 1_ddd": (RIGHT_LIFT_X, 0.9), "waypoint 2_2": (7.25, 0.35),
}
NURSE_START = "waypoint 3_2"

# Room interiors: one layout for all four (they share one set of route points). The interior
# door stands where the rules put it.
INTERIOR_DOOR = (-7.36, 2.393)
# In the top bar's free stretch between the coin counter (x -8.2 to -5.6) and the clock (x -1 to
# 1), which are drawn over the interiors: the exit button, then the room's name; right of the
# patience bar of a patient at the desk nurse (about x -4.9).
INTERIOR_EXIT = (-3.3, 4.5)
INTERIOR_TITLE = (-2.0, 4.55)
INTERIOR_PATIENT_POINTS = {
    100: (-8.5, 1.2), 0: (-7.36, 1.2), 1: (-6.2, 0.9), 2: (-2.7, 1.6), 3: (-4.4, 0.7),
    5: (-4.4, -1.0), 8: (-2.4, -1.5), 9: (-1.0, -2.1), 10: (-0.2, -2.5),
    18: (0.6, -0.9), 19: (2.2, -1.2), 20: (2.9, -2.5), 29: (4.3, -1.9), 30: (5.6, -2.7),
    38: (4.8, 0.3), 39: (6.1, 0.9), 40: (6.9, 2.0),
}
INTERIOR_DOCTOR_POINTS = {
    1: (-1.6, 2.7), 2: (-1.4, 1.7), 3: (-0.6, 1.2), 4: (0.8, 0.4), 8: (-0.9, -0.7),
    9: (0.0, -1.3), 10: (0.9, -1.9), 19: (2.4, -0.1), 20: (3.8, -1.9), 29: (4.4, -0.9),
    30: (5.1, -1.6), 39: (1.4, 1.6), 40: (1.8, 2.45), 50: (-0.3, 0.1),
}
INTERIOR_SEATS = {"Table_Sitting": (-2.7, 1.9), "LeftChair_Sitting": (-0.2, -2.3),
                  "RightChair_Sitting": (2.9, -2.3), "BedChair": (5.6, -2.4)}
INTERIOR_SPOTS = {"1": (-1.6, 2.3), "10": (-0.2, -2.6), "20": (2.9, -2.6), "30": (5.6, -2.6),
                  "40": (6.9, 2.2)}
INTERIOR_NURSE = (-4.4, 2.1)
INTERIOR_SHELF_Y = 3.7
INTERIOR_SHELF_X0 = -0.3
INTERIOR_SHELF_STEP = 1.05
ICU_ENTER = (6.2, 1.6)

"""Where things stand in the first hospital's level scene "lunvek_gameplay" (world units: the
view is 17.8 x 10, origin at the centre, y up). As in the second hospital the hall has two
floors: the upper one (y above 0) holds the five treatment rooms along one corridor; the lower
one holds the entrance, the reception, the wheelchair room "room7" with the store, the X-ray
room "room19" (its patients walk to it from the desk without the lift), the trolley carpet for
luggage and the dustbin. scenes/README.md
gives the reasons for each choice.
"""

# The hall's marks (order badges, call-outs): the highest room layer, over the whole hall.
HALL_MARKS_LAYER = "room20"

FLOOR_SPLIT_Y = 0.0

# Treatment rooms, left to right; "room7" (the wheelchair room) and "room19" (the X-ray room)
# are on the lower floor.
ROOM_NUMBERS = [11, 12, 14, 16, 18, 19]
UPPER_ROOMS = [11, 12, 14, 16, 18]
ROOM_X = {11: -5.9, 12: -3.55, 14: -1.2, 16: 1.2, 18: 3.55, 19: 7.2}
ROOM_CENTER_Y = 2.6
ROOM_SIZE = (2.2, 3.1)
# The X-ray room in the lower floor's right corner, between the sofas and the entrance, under
# the right lift's lower doors.
XRAY_ROOM_POS = (7.2, -1.85)
XRAY_ROOM_SIZE = (1.9, 1.5)
WHEELCHAIR_ROOM = 7
WHEELCHAIR_ROOM_POS = (-6.4, -1.9)
WHEELCHAIR_ROOM_SIZE = (2.4, 2.0)
# The room's place in the first hospital's upgrade list: its item is "room" + this number.
STORE_COUNTER_NUMBER = {11: 1, 12: 2, 14: 3, 16: 4, 18: 5, 19: 6, 7: 7}
# Rooms whose doctor walks from his chair to the bed; the others' doctors stay seated.
WALKING_DOCTOR_ROOMS = [16, 18]
BRAIN_CHAIR_ROOM = 18
# Rooms that are bought on the upgrade screen (grey until bought); 11 and 12 always take part.
PURCHASABLE_ROOMS = [14, 16, 18, 19]
# In a room's look: the doctor's chair, his standing place beside the bed, the bed; the door is
# at the bottom, where patients come in.
DOCTOR_CHAIR = (-0.7, 0.35)
DOCTOR_STAND = (0.05, 0.35)
BED = (0.55, 0.05)
BRAIN_CHAIR = (0.55, 0.55)
CALLOUT = (0.0, 1.1)
# The room stay: a seated patient sits on the bed's edge (in room 16 it lies on the bed, on the
# look's "bedchar"), its companion on the near side of the bed, facing it; in the wheelchair
# room the patient sits on the wheelchair.
BED_ROOM = 16
XRAY_ROOM = 19
SITTING_PLACE = (0.55, 0.2)
SITTING_PLACE_CHILD = (-0.05, -0.3)
WHEELCHAIR_SITTING_PLACE = (0.6, -0.3)

# Reception.
RECEPTION_DESK = (1.2, -1.7)
RECEPTIONIST = (2.3, -1.05)
ENTRANCE_DOOR = (8.45, -3.5)
# The request sofas (by nurse stop) right of the reception; the cash desk just above the pay
# point "way Exit" and the pay queue, clear of the item counters' tap areas below it.
SOFAS = {30: (4.2, -1.9), 31: (5.6, -1.9)}
CASH_DESK = (-3.7, -3.0)

# The store beside the wheelchair room, where a wheelchair stands from level 25 on.
STORE = (-3.9, -1.9)

# The trolley carpet: its look around the carpet slots that the rooms put luggage on (the slots
# are the rooms' own rule, local to "trolly_on_carpet", which stands at the origin).
CARPET_LOOK = (5.1, -4.2)
CARPET_LOOK_SIZE = (2.4, 1.5)
# The luggage pieces, one per treatment room, with the nurse stop for each.
LUGGAGE_STOPS = {11: 41, 12: 42, 14: 43, 16: 44, 18: 45, 19: 46}

# The dustbin (four letters and its nurse stop) and the garbage that points at it.
DUSTBIN_STOP = 32
DUSTBIN_NAME = "dust%d" % DUSTBIN_STOP
DUSTBIN = (-7.3, -4.2)
GARBAGE = (-6.2, -4.2)

# The item counters in a row along the bottom, between the garbage and the trolley carpet; each
# is its own nurse stop ("waypoint N").
COUNTERS = {1: (-4.6, -4.2), 2: (-3.3, -4.2), 3: (-2.0, -4.2), 4: (-0.7, -4.2), 5: (0.6, -4.2)}
COUNTER_SIZE = (1.15, 0.8)
# Servings shown on each look "upgrade" + level (the service data's capacities): Food1 to Food3
# have a fourth look; the soup machine's counter shows no stock of its own.
COUNTER_STAGE_SERVINGS = {1: [3, 6, 9, 15], 2: [3, 6, 9, 15], 3: [6, 12, 18, 30], 4: [0, 0, 0], 5: [3, 6, 9]}
COUNTER_ITEMS = {1: "glucose", 2: "injections", 3: "medical store", 4: "soup", 5: "newspapers"}

# The cart panel, above the rooms at the top right.
CART_PANEL = (4.0, 4.55)

"""A custom face for the tests and the benchmark: a needle, bars, digits and an animation."""

from artwork import RESOURCES, WHITE
from faces import Dial, Face

PEAK_BAR, SPECTRUM_BAR, PLAY_POSITION, PLAY_TIME_DIGIT, GRADIENT, ANIMATION, VU_NEEDLE = 1, 5, 7, 10, 12, 14, 19
FOREGROUND, BACKGROUND, LAMP_COLORS = 245, 246, 247
COMBINED, LEFT, RIGHT = range(3)
COLOR_3, COLOR_4, COLOR_5, RAMP_1_TO_3 = 6, 7, 8, 32

face = Face(300, 110, BACKGROUND)
face.palette[FOREGROUND : LAMP_COLORS + 5] = [
    (210, 214, 220), (10, 12, 16), (60, 230, 90), (255, 210, 40), (255, 64, 40), (70, 200, 255), (255, 170, 40),
]
table = []


def function(*heads, count=0):
    """Appends it to the table, and returns its first data entry."""
    table.extend(heads + ((0, 0, 0),) * count)
    return len(table) - count


def point(x, y):
    return x & 255, x >> 8 | (y & 15) << 4, y >> 4


ramp = function((GRADIENT, 16, 0), count=16)
ink = {1 - step / 15: ramp + step for step in range(16)}
marks, red = face.stencil(), face.stencil()

dial = Dial(64, 84, start=50, sweep=80)
function((VU_NEEDLE, COMBINED, 0), (0, 0, 0), point(0, 0), point(128, 62), point(*dial.pivot), (50, 0, 0), (80, 0, 0),
         (68, 0, 0))
dial.band(marks, 0, 10 ** (-4 / 20), 61, 62.3)
dial.band(red, 10 ** (-4 / 20), 1, 59, 62.3)
for vu in (-20, -10, -7, -5, -3, 0, 3):
    dial.tick(marks, 10 ** ((vu - 4) / 20), 62, 67)
    marks.caption(*dial.at(10 ** ((vu - 4) / 20), 73), f"+{vu}" if vu > 0 else str(-vu))
marks.lettering(64.5, 45, "VU", 14)
marks.box((6, 62, 122, 63), WHITE)

for band, frequency in enumerate((0, 1, 2, 3, 5, 7, 8, 9, 10, 11)):
    first = function((SPECTRUM_BAR, 8, 0), (COMBINED, frequency, RAMP_1_TO_3), count=8)
    for row in range(8):
        face.fill((134 + 16 * band, 57 - 7 * row, 148 + 16 * band, 62 - 7 * row), first + row)

for top, channel, name in ((70, LEFT, "L"), (81, RIGHT, "R")):
    first = function((PEAK_BAR, 0, 0), (channel, 0, RAMP_1_TO_3), count=14)
    marks.caption(8.5, top + 4.5, name)
    for i in range(14):
        face.fill((16 + 14 * i, top, 28 + 14 * i, top + 8), first + i)

for left, place in ((224, 0), (240, 2), (263, 4), (279, 5)):
    face.seven_segments(left, 68, 13, 23, function((PLAY_TIME_DIGIT, 0, 0), (place, 0, COLOR_4), count=7))
for top in (73, 83):
    face.fill((257, top, 260, top + 3), LAMP_COLORS + 3)

first = function((PLAY_POSITION, 20, 0), (0, 5, COLOR_5), count=20)
for i in range(20):
    face.fill((16 + 10 * i, 98, 24 + 10 * i, 102), first + i)

SWEEP = 20
first = function((ANIMATION, 10, COMBINED), (SWEEP, 20, COLOR_3), count=10)
for i in range(10):
    face.fill((224 + 7 * i, 98, 229 + 7 * i, 102), first + i)

face.stamp(red, LAMP_COLORS + 2)
face.paint(marks, ink)
face.palette[: len(table)] = table
face.save(RESOURCES.parent / "tests/fixtures/Console.CTF")

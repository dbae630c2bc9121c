"""The built-in faces. The standard ones are lit scales behind dark glass, the classic ones engraved metal plates."""

import math

from artwork import WHITE, resource_path
from faces import BACKGROUND, FOREGROUND, METAL, PLAYING, WARNING, Dial, Face

PIVOT_X, PIVOT_Y, NEEDLE_LENGTH, NEEDLE_LAMPS = 214, 215, 216, 217
DIM_SETTING_LAMPS, LAMPS_OUT_WHEN_STOPPED, DIM_PLAY_STATE, THEME_GRADIENT, FOREGROUND_GRADIENT = 2, 3, 4, 5, 6


class Scale:
    """Linear in the level, with `top` decibels at its right end."""

    def __init__(self, top, numbered, plain, red_from):
        self.top, self.numbered, self.plain, self.red_from = top, numbered, plain, red_from

    def deflection(self, db):
        return 10 ** ((db - self.top) / 20)

    def is_red(self, db):
        return db > self.red_from or db == self.red_from < 0


PEAK = Scale(0, (-20, -12, -9, -6, -4, -3, -2, -1, 0), (-30, -15, -8, -7, -5, -3.5, -2.5, -1.5, -0.5), red_from=-3)
VU = Scale(4, (-20, -10, -7, -5, -3, -2, -1, 0, 1, 2, 3, 4), (-15, -6, -4, -0.5, 0.5, 1.5, 2.5, 3.5), red_from=0)


def needle_face(width, height, pivot_y, length, gradient):
    face = Face(width, height)
    dial = Dial(width // 2, pivot_y)
    for entry, value in ((PIVOT_X, dial.pivot[0]), (PIVOT_Y, pivot_y), (NEEDLE_LENGTH, length)):
        face.set_value(entry, value)
    face.set_functions(DIM_SETTING_LAMPS, LAMPS_OUT_WHEN_STOPPED, DIM_PLAY_STATE, gradient)
    return face, dial


def lamp(face, x, y, entry, size=5):
    """A round one, by its top left corner."""
    face.fill((x + 1, y, x + size - 1, y + size), entry)
    face.fill((x, y + 1, x + size, y + size - 1), entry)


def lit_caption(face, x, y, text, entry):
    letters = face.stencil()
    letters.caption(x, y, text)
    face.stamp(letters, entry)


def standard_dial(scale, title, title_size):
    face, dial = needle_face(198, 78, pivot_y=170, length=153, gradient=FOREGROUND_GRADIENT)
    glow, rule, ink, faint, red, white = (face.stencil() for _ in range(6))

    glow.box((0, 0, *face.size), WHITE)
    face.paint(glow, FOREGROUND, lambda x, y: 0.27 * math.exp(-(((x - 99) / 80) ** 2) - ((y - 80) / 42) ** 2))

    turn = scale.deflection(scale.red_from)
    dial.band(ink, 0, turn, 143.5, 145)
    dial.band(red, turn, 1, 141, 145)
    dial.tick(ink, 0, 143.5, 151, 1.2)
    for db in scale.plain:
        dial.tick(red if scale.is_red(db) else ink, scale.deflection(db), 144, 148.5, 0.9)
    for db in scale.numbered:
        stencil = red if scale.is_red(db) else white
        dial.tick(stencil, scale.deflection(db), 144, 152, 1.4)
        stencil.lettering(*dial.at(scale.deflection(db), 159), str(abs(db)), 10)

    # Per cent of the level at 0 dB.
    full = scale.deflection(0)
    dial.band(rule, 0, full, 138, 139)
    for percent in range(0, 101, 10):
        dial.tick(rule, full * percent / 100, 135.5 if percent % 50 == 0 else 137, 139)
        if percent % 50 == 0:
            faint.caption(*dial.at(full * percent / 100, 130), "100%" if percent == 100 else str(percent))

    white.lettering(99.5, 62, title, title_size)
    white.box((5, 10, 12, 12), WHITE)
    if scale.top > 0:
        red.box((186, 10, 194, 12), WHITE)
        red.box((189, 7, 191, 15), WHITE)

    face.paint(rule, FOREGROUND, 0.55)
    face.paint(faint, FOREGROUND, 0.75)
    face.paint(ink, FOREGROUND)
    face.paint(white, FOREGROUND)
    face.paint(red, WARNING)
    return face


def analog_peak_default():
    face = standard_dial(PEAK, "PEAK", 14)
    unit, note = face.stencil(), face.stencil()
    unit.lettering(186, 10, "dB", 11)
    note.caption(25, 69.5, "POWER")
    face.paint(unit, FOREGROUND, 0.8)
    face.paint(note, FOREGROUND, 0.6)
    lamp(face, 6, 67, PLAYING[1])
    return face


def analog_vu_default():
    face = standard_dial(VU, "VU", 19)
    notes = face.stencil()
    for i, name in enumerate(("FAST", "NORM", "SLOW")):
        lamp(face, 188, 55 + 7 * i, NEEDLE_LAMPS + i)
        notes.caption((178, 175.5, 176)[i], 57.5 + 7 * i, name)
    notes.caption(25, 71.5, "POWER")
    face.paint(notes, FOREGROUND, 0.6)
    lamp(face, 6, 69, PLAYING[1])
    return face


def classic_dial(scale, numbered, title):
    face, dial = needle_face(130, 55, pivot_y=108, length=95, gradient=THEME_GRADIENT)
    plate, engraving, red, name = (face.stencil() for _ in range(4))

    dial.band(plate, -0.06, 1.06, 87, 105)
    face.paint(plate, METAL, lambda x, y: 1 - 0.3 * ((x - 65) / 60) ** 2 - 0.012 * abs(dial.radius_of(x, y) - 99))

    turn = scale.deflection(scale.red_from)
    dial.tick(engraving, 0, 88, 94)
    for db in scale.numbered:
        dial.tick(engraving, scale.deflection(db), 88, 95 if db in numbered else 92)
    for db in numbered:
        text = f"+{db}" if db > 0 else str(-db)
        engraving.caption(*dial.at(scale.deflection(db), 99.5), text)
    face.paint(engraving, METAL, 0)

    dial.band(red, turn, 1, 82, 85.5)
    face.paint(red, WARNING)
    rule = face.stencil()
    dial.band(rule, 0, turn - 0.01, 84.3, 85.5)
    face.paint(rule, PLAYING, 0.55)
    name.lettering(65.5, 42, title, 15 if len(title) < 3 else 12, "LiberationSerif-Bold")
    face.paint(name, PLAYING, 0.85)
    return face


def analog_peak_classic():
    face = classic_dial(PEAK, (-20, -12, -9, -6, -3, -2, -1, 0), "PEAK")
    lit_caption(face, 121, 49.5, "dB", FOREGROUND[1])
    lamp(face, 5, 47, PLAYING[1])
    return face


def analog_vu_classic():
    face = classic_dial(VU, (-20, -10, -7, -5, -3, -1, 0, 1, 2, 3), "VU")
    for i, name in enumerate("FNS"):
        lamp(face, 107 + 7 * i, 48, NEEDLE_LAMPS + i)
        lit_caption(face, 109.5 + 7 * i, 43.5, name, FOREGROUND[1])
    lamp(face, 5, 48, PLAYING[1])
    return face


SEGMENTS = 48
SEPARATORS = DIGITS = 144
MODE_LAMPS = 193
SENSITIVITY_LAMPS, CHANNEL_LAMPS, PEAK_SEGMENTS = 203, 206, 208
PEAK_LABELS = "~ 40 30 20 15 10 8 6 4 3 2 1 .5 0".split()


def segment_of(vu):
    """The meter cuts its full scale down to a whole level, which is 71 at the default of -9 dBFS for 0 VU."""
    return min(int(SEGMENTS * 128 * 10 ** ((vu - 9) / 20) / 71), SEGMENTS - 1)


def segment(face, index, left, right, top, bottom):
    """Lightest along its top, like a lit lens."""
    for tone, inset in enumerate((bottom - top, (bottom - top) // 2, 2)):
        face.fill((left, top, right, top + inset), SEGMENTS * tone + index)


def digital_vu_default():
    face = Face(225, 75)
    mode_lamps, dim_lamps, out_when_stopped, dim_play_state, gradient, digits = 3, 4, 5, 6, 10, 13
    face.set_functions(mode_lamps, dim_lamps, out_when_stopped, dim_play_state, gradient, digits)
    ink, faint, rule, red = (face.stencil() for _ in range(4))

    def left_of(index):
        return 25 + 4 * index

    for i in range(SEGMENTS):
        segment(face, i, left_of(i), left_of(i) + 3, 19, 33)
    zero = left_of(segment_of(0)) + 1
    ink.box((left_of(0), 16, zero + 1, 17), WHITE)
    red.box((zero + 2, 15, left_of(SEGMENTS) - 1, 17), WHITE)
    for vu in VU.numbered + (-15, -6, -4):
        stencil, x = red if VU.is_red(vu) else ink, left_of(segment_of(vu)) + 1
        stencil.box((x, 12 if vu in VU.numbered else 14, x + 1, 17), WHITE)
        if vu in VU.numbered:
            stencil.lettering(x + 0.5, 6.5, f"+{vu}" if vu > 0 else str(-vu), 10)
    ink.lettering(12.5, 26, "VU", 12)
    ink.box((19, 6, 24, 7), WHITE)

    faint.caption(12.5, 43.5, "PEAK")
    for i, label in enumerate(PEAK_LABELS):
        left = 25 + 9 * i
        face.fill((left, 41, left + 7, 46), PEAK_SEGMENTS + i)
        if label not in ("30", "15"):  # they would touch their neighbours
            faint.caption(left + 3.5, 50.5, label)

    rule.box((4, 57, 150, 58), WHITE)
    groups = (
        (CHANNEL_LAMPS, ((7.5, "L"), (15.5, "R"))),
        (SENSITIVITY_LAMPS, ((33.5, "FAST"), (55, "NORM"), (77.5, "SLOW"))),
        (MODE_LAMPS, ((102, "DOT"), (119.5, "BAR"), (139.5, "FADE"))),
    )
    for first, lamps in groups:
        for entry, (x, name) in enumerate(lamps, first):
            lit_caption(face, x, 65.5, name, entry)
    for x in (21, 91):
        rule.box((x, 62, x + 1, 69), WHITE)

    rule.box((155, 38, 222, 72), None, WHITE, radius=3)
    face.fill((159, 53, 168, 56), DIGITS)
    for top in (50, 56):
        face.fill((162, top, 165, top + 3), DIGITS + 1)
    face.fill((200, 64, 203, 67), DIGITS + 2)
    for i, left in enumerate((170, 186, 204)):
        face.seven_segments(left, 42, 13, 25, DIGITS + 3 + 7 * i)

    face.paint(rule, FOREGROUND, 0.3)
    face.paint(faint, FOREGROUND, 0.75)
    face.paint(ink, FOREGROUND)
    face.paint(red, WARNING)
    return face


def digital_vu_classic():
    face = Face(250, 71)
    dim_lamps, out_when_stopped, dim_play_state, theme_gradient = 4, 5, 6, 9
    face.set_functions(dim_lamps, out_when_stopped, dim_play_state, theme_gradient)
    plate, engraving, red, name, divider, notes = (face.stencil() for _ in range(6))

    def left_of(index):
        return 5 + 5 * index

    def top_of(index):
        return 23 - round(20 * index / (SEGMENTS - 1))

    for i in range(SEGMENTS):
        segment(face, i, left_of(i), left_of(i) + 4, top_of(i), 31)
    for i in range(SEGMENTS + 1):
        face.fill((left_of(i) - 1, top_of(max(i - 1, 0)), left_of(i), 31), SEPARATORS + i)

    plate.box((2, 35, 248, 50), WHITE, radius=2)
    face.paint(plate, METAL, lambda x, y: 1 - 0.28 * ((x - 125) / 123) ** 2 - 0.015 * abs(y - 40))
    for vu in VU.numbered + (-15, -6, -4):
        x = left_of(segment_of(vu)) + 1
        engraving.box((x, 35, x + 2, 39 if vu in VU.numbered else 37), WHITE)
        if vu in VU.numbered:
            engraving.lettering(min(x + 1, 240), 44.5, f"+{vu}" if vu > 0 else str(-vu), 10)
    face.paint(engraving, METAL, 0)
    red.box((left_of(segment_of(0)), 32, left_of(SEGMENTS) - 1, 34), WHITE)
    face.paint(red, WARNING)
    name.lettering(17, 10, "VU", 16, "LiberationSerif-Bold")
    face.paint(name, PLAYING, 0.85)

    for i, side in enumerate("LR"):
        lamp(face, 36 + 16 * i, 7, CHANNEL_LAMPS + i)
        notes.caption(44.5 + 16 * i, 9.5, side)
    notes.caption(12.5, 57.5, "PEAK")
    for i, label in enumerate(PEAK_LABELS):
        lamp(face, 25 + 10 * i, 54, PEAK_SEGMENTS + i, size=7)
        notes.caption(28.5 + 10 * i, 65.5, label)
    for i, speed in enumerate(("FAST", "NORM", "SLOW")):
        lamp(face, 182 + 25 * i, 54, SENSITIVITY_LAMPS + i, size=7)
        notes.caption(185.5 + 25 * i, 65.5, speed)
    divider.box((169, 54, 170, 68), WHITE)
    face.paint(divider, METAL, 0.4)
    face.stamp(notes, FOREGROUND[1])
    return face


def spectrum_bar_default():
    face = Face(23, 4)
    face.palette[0], face.palette[1], face.palette[BACKGROUND] = (255, 0, 0), (0, 255, 0), (0, 0, 128)
    face.set_value(255, 3)  # the gap between bands
    for y in (0, 2):
        for left, right, entry in ((0, 1, 0), (2, 11, 0), (12, 21, 1), (22, 23, 1)):
            face.fill((left, y, right, y + 1), entry)
    return face


FACES = {
    "apk_default": analog_peak_default,
    "apk_classic": analog_peak_classic,
    "avu_default": analog_vu_default,
    "avu_classic": analog_vu_classic,
    "dvu_default": digital_vu_default,
    "dvu_classic": digital_vu_classic,
    "spb_default": spectrum_bar_default,
}

for file_name, make in FACES.items():
    make().save(resource_path(f"faces/{file_name}.bmp"))

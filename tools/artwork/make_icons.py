"""The icons of the meter kinds and of the channels, the hand cursors and the program's icon."""

import struct
from math import cos, radians, sin

from PIL import Image, ImageFilter

from artwork import (AMBER, BLUE, BRASS, GREEN, INK, RED, SILVER, SLATE, WHITE, Sketch, bottom_up, info_header,
                     resource_path, save_alpha_bitmap, save_bitmap)


def heat(fraction):
    return GREEN if fraction < 0.6 else AMBER if fraction < 0.85 else RED


def curve(s, color, function):
    s.line([(x / 2, function(x / 2)) for x in range(6, 71)], color)


def segments(s, top, height, count, lit, color=heat):
    pitch = 32 // count
    for i in range(count):
        left = 3 + i * pitch
        s.box((left, top, left + pitch - 1, top + height), color(i / count) if i < lit else SLATE)


def dial(s, needle, label):
    s.arc(19, 30, 26, 236, 288, SILVER)
    s.arc(19, 30, 26, 288, 304, RED, 2)
    s.line([(19 + r * sin(radians(needle)), 30 - r * cos(radians(needle))) for r in (15, 27)], GREEN, 1.3)
    s.text(29 if needle < 0 else 9, 13, label, 7, SILVER)


def ruler(s, tilt=0):
    for y in range(3, 16, 3):
        for left in (4, 30):
            s.box((left, y, left + 4, y + 1), SILVER)
    s.line([(10, 9.5 + tilt), (28, 9.5 - tilt)], GREEN, 1.4)


def peak(s):
    segments(s, 4, 4, 8, 8)
    segments(s, 10, 4, 8, 5)


def digital_vu(s):
    segments(s, 3, 5, 16, 11, lambda _: BLUE)
    s.text(19, 13, "VU", 7, SILVER)


def spectrum_bar(s):
    for i, rows in enumerate((4, 6, 5, 3, 4, 5, 2, 1)):
        for row in range(rows):
            s.box((3 + i * 4, 14 - row * 2, 6 + i * 4, 15 - row * 2), heat(row / 5.5))


def spectrogram(s):
    for x in range(3, 35, 2):
        for y in range(3, 15, 2):
            power = y / 14 + 0.3 * sin(x * 0.7 + y)
            s.box((x, y, x + 2, y + 2), heat(power - 0.1) if power > 0.5 else (30, 50, 150))


def piano_roll(s):
    s.box((3, 3, 11, 15), WHITE)
    for y in (4, 8, 12):
        s.box((3, y, 8, y + 2), INK)
    for left, top, width in ((13, 4, 7), (18, 8, 9), (26, 12, 8), (29, 5, 5)):
        s.box((left, top, left + width, top + 2), heat(left / 32))


def peak_vu_graph(s):
    curve(s, BLUE, lambda x: 5.5 + 2 * sin(x * 1.1) * cos(x / 4))
    curve(s, GREEN, lambda x: 12 + 1.5 * sin(x / 3))


def frequency_graph(s):
    for color, base in ((RED, 5), (AMBER, 9), (GREEN, 13)):
        curve(s, color, lambda x, base=base: base + 1.6 * sin(x / 2.2 + base))


def xy_scope(s):
    s.line([(19, 2), (19, 16)], SLATE)
    s.line([(19 + 11 * sin(radians(2 * t)), 9 + 6 * sin(radians(3 * t))) for t in range(0, 361, 3)], GREEN, 0.9)


def spectrum_balance(s):
    for radius in (7, 13):
        s.arc(19, 16, radius, 180, 360, SLATE)
    for i in range(9):
        angle, radius = radians(55 * sin(i * 2.1)), 4 + i * 1.1
        s.disc(19 + radius * sin(angle), 16 - radius * cos(angle), 1.1, heat(1 - i / 8))


def compressional_scope(s):
    for x in range(3, 35):
        power = (1 + sin(x * 0.8)) / 2
        s.box((x, 3, x + 1, 15), tuple(round(c * power) for c in BLUE))


def flexible_bar(s):
    s.box((3, 5, 35, 13), SLATE)
    for x in range(3, 27):
        s.box((x, 5, x + 1, 13), (min(255, x * 13), min(230, 500 - x * 16), 50))


def custom(s):
    s.arc(11, 14, 9, 200, 340, SILVER)
    s.line([(11, 14), (14, 6)], GREEN, 1.2)
    s.text(28, 9, "88", 10, AMBER)


def text_lines(s, lines):
    for i, (left, right, color) in enumerate(lines):
        s.box((left, 4 + i * 4, right, 6 + i * 4), color)


def lyrics(s):
    text_lines(s, ((9, 29, SILVER), (5, 33, AMBER), (11, 27, SILVER)))
    s.box((5, 8, 19, 10), RED)


def info(s):
    s.disc(9, 9, 6, BLUE)
    s.text(9, 9, "i", 10, WHITE)
    text_lines(s, ((18, 34, SILVER), (18, 29, SILVER), (18, 32, SILVER)))


def picture(s):
    s.box((3, 3, 35, 15), BLUE)
    s.disc(29, 6.5, 2.2, AMBER)
    s.polygon([(3, 15), (12, 6), (18, 12), (22, 9), (30, 15)], (30, 140, 60))


def vu_balance(s):
    for x in range(4, 35, 3):
        s.box((x, 12, x + 1, 15), SILVER)
    s.polygon([(20, 4), (26, 4), (23, 11)], GREEN)


def time_scale(s):
    s.disc(19, 9, 6.5, outline=SILVER)
    s.line([(19, 4.5), (19, 9), (22.5, 10.5)], GREEN, 1.2)
    for y in range(3, 16, 3):
        s.box((4, y, 8, y + 1), SILVER)
        s.box((30, y, 34, y + 1), SILVER)


def other_effect(s):
    for i, color in enumerate((RED, AMBER, GREEN, BLUE) * 3):
        s.line([(19 + 2 * r * cos(radians(i * 30)), 9 + r * sin(radians(i * 30))) for r in (2, 7)], color)


def shape(s):
    s.box((4, 5, 12, 13), outline=GREEN)
    s.disc(19, 9, 4.5, AMBER)
    s.polygon([(25, 13), (30, 4), (35, 13)], RED)


KINDS = {
    "peak": peak,
    "analogpeak": lambda s: dial(s, 14, "dB"),
    "vu": digital_vu,
    "analogvu": lambda s: dial(s, -14, "VU"),
    "spectrumbar": spectrum_bar,
    "wavescope": lambda s: curve(s, GREEN, lambda x: 9 + 5 * sin(x * 0.6)),
    "spectrumscope": lambda s: curve(s, GREEN, lambda x: 5 + x / 4 + 2 * sin(x * 1.2) * cos(x / 3)),
    "xyscope": xy_scope,
    "spectrumbalance": spectrum_balance,
    "compressinalscope": compressional_scope,
    "spectrogram": spectrogram,
    "pianorollgraph": piano_roll,
    "peakvugraph": peak_vu_graph,
    "frequencygraph": frequency_graph,
    "vuscale": ruler,
    "vubalance": vu_balance,
    "vutiltscale": lambda s: ruler(s, 4),
    "timescale": time_scale,
    "flexiblebar": flexible_bar,
    "custom": custom,
    "lyrics": lyrics,
    "picture": picture,
    "info": info,
    "othereffect": other_effect,
    "shape": shape,
}


def make_kind_icons():
    for name, draw in KINDS.items():
        s = Sketch(38, 18, INK)
        draw(s)
        s.box((0, 0, 38, 18), outline=BRASS)
        save_bitmap(s.image(), f"icons/{name}.bmp")

    # An overlay: black is left out.
    s = Sketch(38, 18, (0, 0, 0))
    s.box((27, 7, 38, 18), (30, 90, 200), WHITE)
    s.line([(29.5, 12.5), (31.7, 15), (35.7, 9.8)], WHITE, 1.5)
    save_bitmap(s.image(), "icons/designed.bmp")


def make_channel_icons():
    dim = (110, 116, 128)
    for name, width, letters in (
        ("l", 16, ((8, "L", GREEN),)),
        ("r", 16, ((8, "R", RED),)),
        ("multi", 26, ((6.5, "L", GREEN), (12.5, "+", WHITE), (19.5, "R", RED))),
        ("comp", 26, ((13, "LR", AMBER),)),
        ("ind_l", 26, ((8, "L", GREEN), (18, "R", dim))),
        ("ind_r", 26, ((8, "L", dim), (18, "R", RED))),
    ):
        s = Sketch(width, 16)
        s.box((0, 0, width, 16), INK + (220,), SILVER, radius=4)
        for x, letter, color in letters:
            s.text(x, 8, letter, 11, color)
        save_alpha_bitmap(s.image(), f"channels/channel_{name}.bmp")


def make_hand(name, finger_tops, thumb_tip):
    s = Sketch(32, 32)
    s.box((10, 14, 24, 25), WHITE, radius=4)
    s.line([thumb_tip, (12, 21)], WHITE, 3)
    for i, top in enumerate(finger_tops):
        s.box((10 + i * 3.7, top, 12.9 + i * 3.7, 19), WHITE, radius=1.4)
    hand = s.image()
    cursor = Image.new("RGBA", hand.size)
    cursor.putalpha(hand.getchannel("A").filter(ImageFilter.MaxFilter(3)))
    cursor.alpha_composite(hand)

    mask = cursor.getchannel("A").point(lambda alpha: 255 * (alpha < 128)).convert("1")
    data = info_header(32, 64) + bottom_up(cursor, "BGRA") + bottom_up(mask, "1")
    directory = struct.pack("<HHHBBBBHHII", 0, 2, 1, 32, 32, 0, 0, 16, 16, len(data), 22)
    resource_path(f"cursors/{name}.cur").write_bytes(directory + data)


def make_program_icon():
    s = Sketch(48, 48)
    s.box((1, 1, 47, 47), INK, BRASS, radius=8, width=3)
    for start, end, color in ((220, 278, GREEN), (281, 299, AMBER), (302, 320, RED)):
        s.arc(24, 35, 23, start, end, color, 5)
    s.line([(24, 36), (31, 14)], WHITE, 2.5)
    s.disc(24, 36, 4, BRASS)
    s.image().save(resource_path("icons/main.ico"), sizes=[(16, 16), (32, 32), (48, 48)], bitmap_format="bmp")


make_kind_icons()
make_channel_icons()
make_hand("hand1", (7, 5, 6, 9), (6, 14))
make_hand("hand2", (12, 11, 11, 12), (8, 17))
make_program_icon()

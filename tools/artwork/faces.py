"""Paints faces: palette pictures whose entries the meters recolour, and in which they find their parameters."""

import math
import struct

from PIL import Image, ImageDraw, ImageFont

from artwork import WHITE, Sketch

BACKGROUND = 254
FUNCTION_MASK = 255

# An ink is a set of entries by their strength, through which its edges are smoothed.
FOREGROUND = {1 - step / 15: 237 + step for step in range(1, 15)} | {1: 253, 0: BACKGROUND}
PLAYING = {1: 222, 0.76: 229, 0.51: 230, 0.31: 231, 0.16: 232, 0: BACKGROUND}
WARNING = {1: 223, 0.76: 233, 0.51: 234, 0.31: 235, 0.16: 236, 0: BACKGROUND}
# From the frame's light colour through its dark one into the background.
METAL = {1 - step / 15 * 0.72: 237 + step for step in range(16)} | {0: BACKGROUND}

# Five rows for each character of the small capitals.
GLYPHS = {
    "0": "### #.# #.# #.# ###", "1": ".#. ##. .#. .#. ###", "2": "### ..# ### #.. ###", "3": "### ..# .## ..# ###",
    "4": "#.# #.# ### ..# ..#", "5": "### #.. ### ..# ###", "6": "### #.. ### #.# ###", "7": "### ..# ..# .#. .#.",
    "8": "### #.# ### #.# ###", "9": "### #.# ### ..# ###", "+": "... .#. ### .#. ...", "-": "... ... ### ... ...",
    ".": ". . . . #", " ": ". . . . .", "%": "##..# ##.#. ..#.. .#.## #..##", "~": "..... .#.#. #.#.# .#.#. .....",
    "A": ".#. #.# ### #.# #.#", "B": "##. #.# ##. #.# ##.", "D": "##. #.# #.# #.# ##.", "E": "### #.. ##. #.. ###",
    "F": "### #.. ##. #.. #..", "H": "#.# #.# ### #.# #.#", "I": "# # # # #", "K": "#.# #.# ##. #.# #.#",
    "L": "#.. #.. #.. #.. ###", "M": "#...# ##.## #.#.# #...# #...#", "N": "#..# ##.# #.## #..# #..#",
    "O": ".##. #..# #..# #..# .##.", "P": "##. #.# ##. #.. #..", "R": "##. #.# ##. #.# #.#",
    "S": ".## #.. .#. ..# ##.", "T": "### .#. .#. .#. .#.", "U": "#.# #.# #.# #.# ###", "V": "#.# #.# #.# #.# .#.",
    "W": "#...# #...# #.#.# ##.## #...#", "X": "#.# #.# .#. #.# #.#", "d": "..# ..# ### #.# ###",
}

DITHER = ((0, 8, 2, 10), (12, 4, 14, 6), (3, 11, 1, 9), (15, 7, 13, 5))


class Stencil(Sketch):
    """Tells how much of each pixel is covered. Small letters are set on whole pixels, so that they stay crisp."""

    def __init__(self, size):
        super().__init__(*size)
        self._letters = Image.new("L", size)

    def caption(self, x, y, text):
        """In the small capitals, centred on the point."""
        rows = [".".join(GLYPHS[character].split()[row] for character in text) for row in range(5)]
        left, top = round(x - len(rows[0]) / 2), round(y - 2.5)
        dots = [(left + i, top + j) for j, row in enumerate(rows) for i, dot in enumerate(row) if dot == "#"]
        ImageDraw.Draw(self._letters).point(dots, 255)

    def lettering(self, x, y, text, size, family="LiberationSans-Bold"):
        """In a hinted font, centred on the point."""
        font = ImageFont.truetype(family + ".ttf", size)
        left, top, right, bottom = font.getmask(text).getbbox()
        offset = font.getmask2(text)[1]
        at = (round(x - (left + right) / 2) - offset[0], round(y - (top + bottom) / 2) - offset[1])
        ImageDraw.Draw(self._letters).text(at, text, 255, font)

    def coverage(self):
        shapes = self.image().getchannel("A")
        for y in range(self.size[1]):
            for x in range(self.size[0]):
                if value := max(shapes.getpixel((x, y)), self._letters.getpixel((x, y))):
                    yield (x, y), value / 255


class Dial:
    """Places marks around a pivot. A deflection runs from 0 to 1 over the needle's sweep."""

    def __init__(self, x, y, start=58, sweep=64):
        self.pivot, self._start, self._sweep = (x, y), start, sweep

    def at(self, deflection, radius):
        angle = math.radians(self._start + self._sweep * deflection)
        return self.pivot[0] + 0.5 - radius * math.cos(angle), self.pivot[1] + 0.5 - radius * math.sin(angle)

    def radius_of(self, x, y):
        return math.dist((x, y), self.pivot)

    def tick(self, stencil, deflection, inner, outer, width=1):
        stencil.line([self.at(deflection, inner), self.at(deflection, outer)], WHITE, width)

    def band(self, stencil, first, last, inner, outer):
        steps = [first + (last - first) * i / 64 for i in range(65)]
        stencil.polygon([self.at(s, inner) for s in steps] + [self.at(s, outer) for s in reversed(steps)], WHITE)


class Face:
    def __init__(self, width, height, background=BACKGROUND):
        self.size = (width, height)
        self.palette = [(0, 0, 0)] * 256
        self._pixels = Image.new("L", self.size, background)
        self._inks = {}

    def stencil(self):
        return Stencil(self.size)

    def set_value(self, entry, value):
        self.palette[entry] = tuple(value.to_bytes(3, "little"))

    def set_functions(self, *bits):
        self.set_value(FUNCTION_MASK, sum(1 << bit for bit in bits))

    def fill(self, box, entry):
        """The right and bottom edges lie outside."""
        self._pixels.paste(entry, box)

    def stamp(self, stencil, entry):
        """With a single entry, and so with hard edges."""
        for point, covered in stencil.coverage():
            if covered >= 0.5:
                self._pixels.putpixel(point, entry)

    def paint(self, stencil, ink, strength=1):
        """A strength that is a function of x and y shades the area, and is dithered."""
        for (x, y), covered in stencil.coverage():
            under_ink, under = self._inks.get((x, y), (ink, 0))
            if under_ink is not ink:
                if covered < 0.2:
                    continue
                under = 0
            value = under + ((strength(x, y) if callable(strength) else strength) - under) * covered
            self._inks[x, y] = (ink, value)
            if callable(strength):
                value += (DITHER[y % 4][x % 4] - 7.5) / 16 / len(ink)
            self._pixels.putpixel((x, y), ink[min(ink, key=lambda level: abs(level - value))])

    def seven_segments(self, left, top, width, height, first_entry, stroke=3):
        """Upper right, lower right, top, middle, bottom, upper left, lower left; each with pointed ends."""
        reach = stroke // 2
        xs = (left + reach, left + width - 1 - reach)
        ys = (top + reach, top + height // 2, top + height - 1 - reach)
        ends = [(1, 0, 1, 1), (1, 1, 1, 2), (0, 0, 1, 0), (0, 1, 1, 1), (0, 2, 1, 2), (0, 0, 0, 1), (0, 1, 0, 2)]
        for entry, (i0, j0, i1, j1) in enumerate(ends, first_entry):
            for side in range(-reach, reach + 1):
                inset = abs(side) + 1
                if i0 == i1:
                    self.fill((xs[i0] + side, ys[j0] + inset, xs[i0] + side + 1, ys[j1] - inset + 1), entry)
                else:
                    self.fill((xs[0] + inset, ys[j0] + side, xs[1] - inset + 1, ys[j0] + side + 1), entry)

    def save(self, path):
        width, height = self.size
        stride = (width + 3) // 4 * 4
        bits = self._pixels.tobytes("raw", "L", stride, -1)
        colors = b"".join(bytes((blue, green, red, 0)) for red, green, blue in self.palette)
        header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 8, 0, len(bits), 0, 0, 256, 0)
        start = 14 + len(header) + len(colors)
        path.write_bytes(struct.pack("<2sIII", b"BM", start + len(bits), 0, start) + header + colors + bits)

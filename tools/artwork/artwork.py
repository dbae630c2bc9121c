"""What the picture scripts share: the house colours, a smooth sketch pad and the file formats."""

import struct
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

RESOURCES = Path(__file__).resolve().parents[2] / "resources"

INK = (18, 20, 24)
SLATE = (70, 76, 88)
SILVER = (200, 204, 212)
WHITE = (255, 255, 255)
GREEN = (70, 230, 70)
AMBER = (255, 196, 40)
RED = (255, 72, 48)
BLUE = (80, 150, 255)
BRASS = (214, 178, 120)


def font(size):
    return ImageFont.truetype("LiberationSans-Bold.ttf", round(size))


class Sketch:
    """A picture drawn in pixel units at several times its size, so that its edges come out smooth."""

    ZOOM = 8

    def __init__(self, width, height, ground=(0, 0, 0, 0)):
        self.size = (width, height)
        self._image = Image.new("RGBA", (width * self.ZOOM, height * self.ZOOM), ground)
        self._draw = ImageDraw.Draw(self._image)

    def _box(self, left, top, right, bottom):
        return (left * self.ZOOM, top * self.ZOOM, right * self.ZOOM - 1, bottom * self.ZOOM - 1)

    def _points(self, points):
        return [(x * self.ZOOM, y * self.ZOOM) for x, y in points]

    def _width(self, width):
        return round(width * self.ZOOM)

    def box(self, box, fill=None, outline=None, radius=0, width=1):
        self._draw.rounded_rectangle(self._box(*box), self._width(radius), fill, outline, self._width(width))

    def disc(self, x, y, radius, fill=None, outline=None, width=1):
        box = self._box(x - radius, y - radius, x + radius, y + radius)
        self._draw.ellipse(box, fill, outline, self._width(width))

    def arc(self, x, y, radius, start, end, color, width=1):
        """Angles are in degrees, clockwise from three o'clock."""
        self._draw.arc(self._box(x - radius, y - radius, x + radius, y + radius), start, end, color, self._width(width))

    def line(self, points, color, width=1):
        self._draw.line(self._points(points), color, self._width(width), joint="curve")

    def polygon(self, points, color):
        self._draw.polygon(self._points(points), color)

    def text(self, x, y, text, size, color):
        """Centred on the point."""
        self._draw.text((x * self.ZOOM, y * self.ZOOM), text, color, font(size * self.ZOOM), anchor="mm")

    def image(self, size=None):
        return self._image.resize(size or self.size, Image.BOX)


def resource_path(name):
    path = RESOURCES / name
    path.parent.mkdir(parents=True, exist_ok=True)
    return path


def bottom_up(image, layout):
    return image.transpose(Image.FLIP_TOP_BOTTOM).tobytes("raw", layout)


def info_header(width, height):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, 32, 0, 0, 0, 0, 0, 0)


def save_alpha_bitmap(image, name):
    """A 32-bit bitmap file with premultiplied alpha."""
    pixels = bottom_up(image.convert("RGBa"), "BGRa")
    header = struct.pack("<2sIII", b"BM", 54 + len(pixels), 0, 54)
    resource_path(name).write_bytes(header + info_header(*image.size) + pixels)


def save_bitmap(image, name):
    image.convert("RGB").save(resource_path(name))

"""The pictures of the settings editor: the logo, the preview's icons, the tree's nodes and the buttons' glyphs."""
from PIL import Image

from artwork import AMBER, BLUE, BRASS, GREEN, INK, RED, SILVER, SLATE, WHITE, Sketch, resource_path, save_alpha_bitmap

FOLDER_BACK = (214, 160, 44)
FOLDER_FRONT = (252, 212, 104)
ACCENT = (36, 110, 210)
ICON_SIZES = (16, 20, 24, 32)


def save_icon(sketch, name):
    """A sketch of 16 x 16, at the sizes that the usual screen resolutions ask for."""
    images = [sketch.image((size, size)) for size in reversed(ICON_SIZES)]
    images[0].save(resource_path(f"editor/{name}.ico"), sizes=[image.size for image in images],
                   append_images=images[1:], bitmap_format="bmp")


def make_logo():
    s = Sketch(300, 98, (0, 0, 0, 255))
    for start, end, color in ((215, 280, GREEN), (283, 303, AMBER), (306, 325, RED)):
        s.arc(48, 72, 48, start, end, color, 7)
    s.line([(48, 70), (63, 28)], WHITE, 2.5)
    s.disc(48, 70, 6, BRASS)
    s.text(198, 42, "SORVEX", 44, WHITE)
    for i in range(20):
        color = GREEN if i < 13 else AMBER if i < 17 else RED
        s.box((106 + i * 9.3, 68, 113.3 + i * 9.3, 74), color if i < 18 else SLATE)
    s.image().convert("RGB").quantize(256, Image.MAXCOVERAGE).save(resource_path("editor/logo.bmp"))


def make_preview_icons():
    def plate():
        s = Sketch(36, 26)
        s.box((0, 0, 36, 26), INK + (200,), SILVER, radius=6)
        return s

    s = plate()
    s.polygon([(13, 6), (26, 13), (13, 20)], GREEN)
    save_alpha_bitmap(s.image(), "editor/preview_play.bmp")
    s = plate()
    s.box((12, 7, 24, 19), WHITE, radius=1)
    save_alpha_bitmap(s.image(), "editor/preview_stop.bmp")

    s = Sketch(24, 30)
    s.polygon([(3, 3), (15, 3), (21, 9), (21, 27), (3, 27)], WHITE)
    s.polygon([(15, 3), (21, 9), (15, 9)], SILVER)
    for y in (13, 17, 21):
        s.box((6, y, 18, y + 1), SLATE)
    save_alpha_bitmap(s.image(), "editor/preview_doc.bmp")


def make_nodes():
    s = Sketch(16, 16)
    s.box((1, 2, 8, 8), FOLDER_BACK, radius=1)
    s.box((1, 4, 15, 14), FOLDER_BACK, radius=1)
    s.box((1, 6, 15, 14), FOLDER_FRONT, radius=1)
    save_icon(s, "node_plain")

    s = Sketch(16, 16)
    s.box((1, 2, 15, 14), INK, radius=1.5)
    for i, (top, color) in enumerate(((8, GREEN), (4, AMBER), (6, GREEN))):
        s.box((4 + 3 * i, top, 6 + 3 * i, 12), color)
    save_icon(s, "node_fixed_preset")

    s = Sketch(16, 16)
    s.box((1, 2, 15, 14), INK, radius=1.5)
    for box, color in (((3, 4, 8, 8), BLUE), ((9, 4, 13, 8), AMBER), ((3, 9, 13, 12), GREEN)):
        s.box(box, color)
    save_icon(s, "node_user_preset")

    s = Sketch(16, 16)
    for y, x in ((3, 10), (8, 5), (13, 9)):
        s.box((1, y - 1, 15, y), SLATE)
        s.disc(x, y - 0.5, 2.6, AMBER, SLATE, 0.8)
    save_icon(s, "node_settings")

    s = Sketch(16, 16)
    s.disc(8, 8, 7.5, ACCENT, WHITE, 0.5)
    s.box((7, 7, 9, 12), WHITE)
    s.box((7, 4, 9, 6), WHITE)
    save_icon(s, "node_about")


def make_glyphs():
    left = [(2, 8), (8, 2), (8, 6), (14, 6), (14, 10), (8, 10), (8, 14)]
    arrows = {"add": (left, ACCENT), "delete": ([(16 - x, y) for x, y in left], ACCENT),
              "up": ([(y, x) for x, y in left], SLATE), "down": ([(y, 16 - x) for x, y in left], SLATE),
              "menu": ([(4, 6), (12, 6), (8, 11)], SLATE),
              "filter": ([(2, 3), (14, 3), (9.5, 8), (9.5, 14), (6.5, 12), (6.5, 8)], SLATE)}
    for name, (points, color) in arrows.items():
        s = Sketch(16, 16)
        s.polygon(points, color)
        save_icon(s, f"glyph_{name}")

    s = Sketch(16, 16)
    for x in (2, 9):
        for y in (2, 9):
            s.box((x, y, x + 5, y + 5), SLATE)
    save_icon(s, "glyph_icon_view")


make_logo()
make_preview_icons()
make_nodes()
make_glyphs()

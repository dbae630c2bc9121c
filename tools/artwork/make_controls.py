"""The play-control buttons with their rate digits and resource script, and the images of the design menu."""

from PIL import Image

from artwork import AMBER, BLUE, INK, SILVER, SLATE, WHITE, Sketch, resource_path, save_alpha_bitmap

# Ground, rim and sign of a button that is off, half on and on. The ground is opaque, as the digits need it.
OFF = (INK, SILVER, WHITE)
ARMED = (INK, AMBER, AMBER)
ON = (AMBER, WHITE, INK)


def arrow(s, x, y, length, half_height, color):
    """Points to the right, or with a negative length to the left."""
    s.polygon([(x, y - half_height), (x + length, y), (x, y + half_height)], color)


def intro_play(s, color):
    arrow(s, 7, 13.5, 8, 6, color)
    s.box((16, 7.5, 18, 19.5), color)
    for x in (20, 23):
        s.disc(x + 0.4, 13.5, 1, color)


def skip(direction):
    def draw(s, color):
        for start in (-7.5, 0.5):
            arrow(s, 14.5 + start * direction, 13.5, 8 * direction, 6, color)

    return draw


def repeat(s, color):
    s.line([(7, 14), (7, 9), (19, 9)], color, 2)
    arrow(s, 18, 9, 5, 3.8, color)
    s.line([(22, 13), (22, 18), (10, 18)], color, 2)
    arrow(s, 11, 18, -5, 3.8, color)


def ab_repeat(s, color):
    # While only A is marked, B waits in grey.
    s.text(9, 13.5, "A", 12, color)
    s.box((13.2, 13, 16.2, 14.6), color)
    s.text(20.7, 13.5, "B", 12, SLATE if color == AMBER else color)


def gauge(s, color):
    s.arc(14.5, 11.5, 7, 205, 335, color, 1.4)
    s.line([(14.5, 9.6), (16.5, 5.5)], color, 1.2)


def speed_step(plus):
    def draw(s, color):
        gauge(s, color)
        s.box((9.5, 16, 19.5, 18), color)
        if plus:
            s.box((13.5, 12, 15.5, 22), color)

    return draw


def info(s, color):
    s.disc(14.5, 13.5, 8.5, outline=color, width=1.6)
    s.disc(14.5, 9.4, 1.3, color)
    s.box((13.4, 12, 15.6, 18.5), color)


def setting(s, color):
    for y, knob in ((8, 11), (13.5, 18.5), (19, 13)):
        s.box((6, y - 0.8, 23, y + 0.8), color)
        s.disc(knob, y, 2.4, color)


BUTTONS = {
    "INTROPLAY": intro_play,
    "REWIND_SEC": skip(-1),
    "FORWARD_SEC": skip(1),
    "REPEAT": repeat,
    "ABREPEAT": ab_repeat,
    "SPEED_DOWN": speed_step(False),
    "SPEED": gauge,
    "SPEED_UP": speed_step(True),
    "INFO": info,
    "SETTING": setting,
}


def play_controls():
    """Yields every bitmap with its name."""
    for name, draw in BUTTONS.items():
        for state, (ground, rim, sign) in enumerate((OFF, ARMED, ON) if name == "ABREPEAT" else (OFF, ON)):
            s = Sketch(29, 27)
            s.box((0, 0, 29, 27), (0, 0, 0, 170), radius=6)
            s.box((1, 1, 28, 26), ground, rim, radius=5)
            draw(s, sign)
            yield f"{name}_{state}", s.image()

    for state, (ground, _, sign) in enumerate((OFF, ON)):
        for digit in range(4):
            s = Sketch(9, 13, ground)
            s.text(4.5, 6.8, str(digit), 13, sign)
            yield f"NUM{digit}_{state}", s.image()
        # The whole digit covers the first two columns of these.
        for digit in range(10):
            s = Sketch(13, 13, ground)
            s.box((2, 9.3, 4, 11.3), sign)
            s.text(8.5, 6.8, str(digit), 13, sign)
            yield f"DOT{digit}_{state}", s.image()


def make_play_controls():
    script = ["// Written by tools/artwork/make_controls.py."]
    for name, image in play_controls():
        path = f"controls/{name.lower()}.bmp"
        save_alpha_bitmap(image, path)
        script.append(f'ICON_{name} RCDATA "{path}"')
    resource_path("PlayControls.rc").write_text("\n".join(script) + "\n")


# For the horizontal axis: the meters, the lines that they keep to, and whether the screen's border takes part.
ALIGN_COMMANDS = (
    ([(6, 5, 20, 10), (6, 14, 14, 19)], [(4, 3, 5, 21)], False),
    ([(4, 5, 20, 10), (8, 14, 16, 19)], [(11, 2, 13, 22)], False),
    ([(6, 8, 18, 16)], [(11, 2, 13, 22)], True),
    ([(2, 6, 6, 18), (10, 8, 14, 16), (18, 5, 22, 19)], [(6, 11, 10, 13), (14, 11, 18, 13)], False),
    ([(6, 7, 10, 17), (14, 7, 18, 17)], [(2, 11, 6, 13), (10, 11, 14, 13), (18, 11, 22, 13)], True),
    ([(3, 6, 11, 18), (13, 6, 21, 14)], [(11, 4, 13, 20)], False),
    ([(4, 5, 18, 10), (10, 14, 18, 19)], [(19, 3, 20, 21)], False),
)
SIZE_COMMANDS = (
    ([(8, 5, 16, 10), (8, 14, 16, 19)], [(6, 3, 7, 21), (17, 3, 18, 21), (2, 16, 6, 17), (18, 16, 22, 17)], False),
    ([(4, 5, 20, 10), (4, 14, 20, 19)], [(2, 3, 3, 21), (21, 3, 22, 21)], False),
    ([(3, 7, 11, 17), (13, 7, 21, 17)], [(11, 2, 13, 22)], True),
)


def command_image(meters, lines, screen):
    s = Sketch(24, 24, INK)
    if screen:
        s.box((1, 1, 23, 23), outline=BLUE)
    for box in meters:
        s.box(box, SILVER)
    for box in lines:
        s.box(box, AMBER)
    return s.image()


def make_design_commands():
    images = []
    for commands in (ALIGN_COMMANDS, SIZE_COMMANDS):
        horizontal = [command_image(*command) for command in commands]
        images += horizontal + [image.transpose(Image.TRANSPOSE) for image in horizontal]
    strip = Image.new("RGBA", (24 * len(images), 24))
    for i, image in enumerate(images):
        strip.paste(image, (24 * i, 0))
    save_alpha_bitmap(strip, "design/commands.bmp")


make_play_controls()
make_design_commands()

"""Takes the README's pictures with the stand-in player. ./dev screenshots runs it: take.py WINE BUILD_FOLDER"""

import os
import shutil
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from tempfile import TemporaryDirectory

from PIL import Image, ImageGrab

HERE = Path(__file__).resolve().parent
IMAGES = HERE.parents[1] / "docs" / "images"
WINE, BUILD = sys.argv[1], Path(sys.argv[2])

FIXED_PRESETS, COLUMNS, GAP = 16, 4, 4
CELL = (640, 300)
DIGITAL_VU_DEFAULT_SET = 1927149936  # its property ID


def play(folder, preset, size, frames, settings):
    picture = folder / f"{preset}.png"
    subprocess.run([WINE, folder / "tools" / "Player.exe", "--preset", str(preset), "--size", "%dx%d" % size,
                    "--frames", str(frames), "--settings", settings, "--png", picture],
                   check=True, stdout=subprocess.DEVNULL)
    return Image.open(picture).convert("RGB")


def take_presets(folder):
    face = "Z:" + str(shutil.copy(folder / "tools" / "Console.CTF", folder / "bin")).replace("/", "\\\\")
    settings = folder / "face.reg"
    settings.write_text("Windows Registry Editor Version 5.00\n\n"
                        "[HKEY_CURRENT_USER\\Software\\Velmora\\Sorvex\\Settings\\Meter\\Custom\\0]\n"
                        f'"Face"="{face}"\n')
    width, height = CELL[0] + GAP, CELL[1] + GAP
    sheet = Image.new("RGB", (COLUMNS * width - GAP, FIXED_PRESETS // COLUMNS * height - GAP), "#30343c")
    with ThreadPoolExecutor(COLUMNS) as pool:
        for i, picture in enumerate(pool.map(lambda n: play(folder, n, CELL, 305, settings), range(FIXED_PRESETS))):
            sheet.paste(picture, (i % COLUMNS * width, i // COLUMNS * height))
    return sheet


def take_editor(folder):
    editor = subprocess.Popen([WINE, folder / "bin" / "PropDeck.exe", "/PROP", str(DIGITAL_VU_DEFAULT_SET)])
    try:
        time.sleep(8)
        screen = ImageGrab.grab(xdisplay=os.environ["DISPLAY"])
    finally:
        editor.terminate()
    return screen.crop(screen.getbbox())


with TemporaryDirectory() as name:
    scratch = Path(name)
    for part in ("bin", "tools"):
        shutil.copytree(BUILD / part, scratch / part)
    IMAGES.mkdir(parents=True, exist_ok=True)
    play(scratch, "user1", (960, 540), 485, HERE / "page.reg").save(IMAGES / "page.png", optimize=True)
    take_presets(scratch).save(IMAGES / "presets.png", optimize=True)
    take_editor(scratch).save(IMAGES / "editor.png", optimize=True)

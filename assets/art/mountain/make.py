#!/usr/bin/env python3
"""Writes the mountain pass tile set into this folder: the meadow's tile
shapes (assets/art/tiles) in the colours of a high pass — slate rock under
a crust of snow, frost-blue tufts, violet alpine flowers — and its atlas.json.

The SVGs are the atlas sources; this script only saves repainting them by
hand. Edit the palette and run it again (python3 make.py).
"""
import json
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
MEADOW = os.path.join(HERE, "..", "tiles")

PALETTE = {
    "#b0703f": "#6a6774",  # soil -> slate
    "#c98e5a": "#8b8896",  # pebbles
    "#81502e": "#45424f",  # soil shadow
    "#8a5530": "#524e5c",
    "#e2aa6a": "#a6a3b1",
    "#c7894b": "#7d7a88",
    "#6cc24a": "#e9f1f8",  # grass -> snow
    "#3f8f34": "#9db3c9",  # grass shade -> snow shade
    "#9be06a": "#ffffff",  # grass light -> sparkle
    "#ff5d73": "#b38cff",  # petals -> alpine violet
    "#ffd23f": "#ffe88a",
}


def repaint(text):
    return re.sub(r"#[0-9a-fA-F]{6}", lambda m: PALETTE.get(m.group(0).lower(), m.group(0)), text)


def main():
    with open(os.path.join(MEADOW, "atlas.json"), encoding="utf-8") as fh:
        atlas = json.load(fh)
    for entry in atlas["sprites"].values():
        with open(os.path.join(MEADOW, entry["file"]), encoding="utf-8") as fh:
            text = repaint(fh.read())
        with open(os.path.join(HERE, entry["file"]), "w", encoding="utf-8") as fh:
            fh.write(text)
    with open(os.path.join(HERE, "atlas.json"), "w", encoding="utf-8") as fh:
        json.dump(atlas, fh, indent=1)
        fh.write("\n")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the mountain pass tile set into this folder: the meadow's tile
shapes (assets/art/tiles) in the colours of a high pass — slate rock under
a crust of snow, frost-blue tufts, violet alpine flowers — and its atlas.json.

The SVGs are the atlas sources; this script only saves repainting them by
hand. Edit the palette and run it again (python3 make.py).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import repaint_tileset  # noqa: E402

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


def main():
    repaint_tileset(MEADOW, HERE, PALETTE)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the forest tile set into this folder: the meadow's tile shapes
(assets/art/tiles) in the colours of a deep wood — dark loam under a mat of
moss, fern-green tufts, pale wood anemones — and its atlas.json.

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
    "#b0703f": "#5a3d28",  # soil -> dark loam
    "#c98e5a": "#7a5d44",  # pebbles -> roots and stones
    "#81502e": "#3a2616",  # soil shadow
    "#8a5530": "#4f3422",
    "#e2aa6a": "#a58462",
    "#c7894b": "#7a5a3c",
    "#6cc24a": "#2f7d43",  # grass -> moss
    "#3f8f34": "#1f5230",  # grass shade -> moss shade
    "#9be06a": "#5fae5a",  # grass light -> lit moss
    "#ff5d73": "#f4efe0",  # petals -> wood anemone
    "#ffd23f": "#ffd86b",
}


def main():
    repaint_tileset(MEADOW, HERE, PALETTE)


if __name__ == "__main__":
    main()

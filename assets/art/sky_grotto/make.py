#!/usr/bin/env python3
"""Writes level 8's backdrop into this folder: the caves' cavern wall
(assets/art/sky_caves) repainted in the sunken grotto's colours — deep sea
green, its crystal veins rose, the shaft of light a warm gold; and atlas.json.
Run it again after editing (python3 make.py)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import repaint_tileset  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))

PALETTE = {
    "#0d0a18": "#061214", "#1a1428": "#0b2022", "#1d1630": "#0e2628", "#2a2140": "#143234", "#241c38": "#11302e",
    "#e8f0ff": "#fff2d8", "#8fe8f0": "#ffb0d0", "#d8e8ff": "#ffe8c8", "#4fd0e0": "#ff7ab0", "#3a8fb0": "#b04a80",
    "#9fb8e0": "#e0c890",
}


def main():
    repaint_tileset(os.path.join(HERE, "..", "sky_caves"), HERE, PALETTE)


if __name__ == "__main__":
    main()

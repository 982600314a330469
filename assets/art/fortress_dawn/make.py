#!/usr/bin/env python3
"""Writes level 17's tile set into this folder: the frozen fortress's tiles
(assets/art/fortress) repainted in the light of a polar sunrise — mauve
masonry under a rose-lit ice crust, amber frost flowers — and atlas.json.
Run it again after editing the palette (python3 make.py)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import repaint_tileset  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))

PALETTE = {
    "#5b6f8c": "#866a80",  # masonry
    "#7a8eab": "#b39aa8",  # paler blocks
    "#3d4c66": "#5a4660",  # stone shadow
    "#44536e": "#62495f",
    "#6a7e9b": "#9a7c90",
    "#9fb2cc": "#d8b8c0",
    "#6c7290": "#8a6f86",
    "#9aa0b8": "#b898a8",
    "#c0c6da": "#f0d8d8",
    "#b7bfcf": "#d8c0c8",
    "#9aa3b5": "#b8a0b0",
    "#2c3a55": "#4a3048",
    "#1c2638": "#2a1a2c",
    "#bfe6f5": "#ffd9d2",  # ice crust, lit rose by the low sun
    "#7fb2d0": "#e3a7b4",  # its shade
    "#f2fbff": "#fff6ee",  # glints
    "#e6f4ff": "#fff0e0",
    "#a8dcf2": "#ffc8c0",  # ice crystals
    "#d6f1fb": "#ffe8e0",
    "#6fc3ff": "#ffb06a",  # frost flowers turned amber
    "#8fd0ff": "#ffc890",
}


def main():
    repaint_tileset(os.path.join(HERE, "..", "fortress"), HERE, PALETTE)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes level 17's far and middle backdrops into this folder: the frozen
fortress's keeps and ramparts (assets/art/bg_fortress) repainted in the
sunrise — mauve walls, snow lit peach and rose — and atlas.json.
Run it again after editing (python3 make.py)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import repaint_tileset  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))

PALETTE = {
    "#6f90b8": "#a07898", "#e8fbff": "#ffe6da", "#eef7ff": "#fff0e4", "#7fa2c8": "#b88aa8",
    "#4f6d94": "#7a5878", "#5e7fa6": "#8c6888",
    "#cdeaf8": "#f4cfc8", "#e6f4ff": "#fff0e6", "#3f5a7e": "#6a4a6a", "#334b6b": "#583c5a",
}


def main():
    repaint_tileset(os.path.join(HERE, "..", "bg_fortress"), HERE, PALETTE)


if __name__ == "__main__":
    main()

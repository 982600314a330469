#!/usr/bin/env python3
"""Writes level 14's tile set into this folder: the mountain pass's tile
shapes (assets/art/mountain) repainted as a volcano's flank — black basalt
under a crust of glowing embers where the pass had snow, fire-lilies for
its alpine flowers, and its pits full of lava; and atlas.json.
Edit the palette and run it again (python3 make.py)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import repaint_tileset  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))

# The pass's colours, each for its volcano colour.
PALETTE = {
    "#45424f": "#2b2024",  # rock
    "#2a1a2c": "#140a0c",  # outline
    "#8b8896": "#5a4440",  # rock light
    "#524e5c": "#36282a",
    "#6a6774": "#44343a",
    "#7d7a88": "#4c3a3a",
    "#a6a3b1": "#6a5450",
    "#6c7290": "#3c2a2a",
    "#4b4f66": "#30242a",
    "#e9f1f8": "#ff9a3a",  # snow -> a crust of embers
    "#ffffff": "#ffe0a0",
    "#c0c6da": "#ff7a2a",
    "#9db3c9": "#c2461c",
    "#b7bfcf": "#e0602a",
    "#9aa0b8": "#a83a1a",
    "#9aa3b5": "#c04a20",
    "#8fd0ff": "#ff5020",
    "#b38cff": "#ffcc40",  # violet flowers -> fire-lilies
    "#ffe88a": "#fff0a0",
}


def main():
    repaint_tileset(os.path.join(HERE, "..", "mountain"), HERE, PALETTE)


if __name__ == "__main__":
    main()
